// Steps that prepare the parameter object of the next execute.
#include <climits>
#include <limits>

#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// Numbers become ints, any other text a string; the value may hold spaces.
QVariant valueOf(const QStringList& words)
{
    // The words were split at spaces, so they are joined again with one space each.
    const QString text = words.join(QLatin1Char(' '));
    try {
        // Runner::number throws a StepError for text that is no number; the catch below swallows
        // it, so such text falls through to the string result.
        const qint64 n = Runner::number(text);
        // The range covers signed and unsigned 32-bit input. 4294967295 passes and is stored as
        // the int -1, while 5000000000 is too large and stays a string.
        if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<uint32_t>::max())
            return int32_t(n);
    } catch (const StepError&) {
    }
    return text;
}

StepRegistrar setParam(QStringLiteral("set param"), QStringLiteral("set param NAME VALUE"),
    QStringLiteral("a named value of the next execute's parameter object "
                   "(GetValue); numbers become ints, other text strings"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 2, INT_MAX);
        r.pendingParams()->values.insert(args[0], valueOf(args.mid(1)));
    });

StepRegistrar setProp(QStringLiteral("set prop"), QStringLiteral("set prop KEY VALUE"),
    QStringLiteral("a property of the control invoking the next execute: by "
                   "name as the main window's trigger property; by a number up to 0xFFFF as "
                   "the property id the parameter object's QueryProperty answers for every "
                   "command; by a larger number as the whole key (property << 16 | command, "
                   "0x04320432) it answers for that one command; numbers become ints, other "
                   "text strings"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 2, INT_MAX);
        const QVariant value = valueOf(args.mid(1));
        testhost::TestCommandParams* params = r.pendingParams();
        // The first character decides: a key that starts with a digit must be a number, any other
        // key is a trigger property name.
        if (!args[0].at(0).isDigit()) {
            params->triggerProperties.insert(args[0], value);
            return;
        }
        const uint32_t key = Runner::u32(args[0]);
        // 260 (0x104) lands in properties and so holds for every command; 0x04320432 exceeds
        // 0xFFFF and lands in keyed, for property 0x0432 of command 0x0432 alone.
        if (key > 0xFFFF)
            params->keyed.insert(key, value);
        else
            params->properties.insert(key, value);
    });

} // namespace
} // namespace mhost
