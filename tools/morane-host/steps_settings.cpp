// Steps on the host's settings store: set a value, print a value.
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// Lets a scenario write and read the host's settings store and make its reads fail. Both steps
// reach the store through the host's installSettings() and turn the ID text into a number here.
// This helper accepts 0 to 4294967295 and throws a StepError beyond that, so a larger number is
// not silently cut to another setting's ID.
uint32_t settingId(const QString& text)
{
    const qint64 id = Runner::number(text);
    if (id < 0 || id > qint64(UINT32_MAX))
        throw StepError { QStringLiteral("not a setting id: '%1'").arg(text) };
    return uint32_t(id);
}

// The store's own reads and writes: they are not library calls, so they stay out of the call log.
StepRegistrar setSetting(QStringLiteral("set setting"),
    QStringLiteral("set setting ID VALUE | fail on|off"),
    QStringLiteral("stores VALUE for the setting ID in the host's settings store; fail on: "
                   "every read of the store fails from now on (value 0, status 1)"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 2, 2);
        testhost::TestSettingsService* settings = r.host().installSettings();
        // ---- failing reads
        if (args[0] == QLatin1String("fail")) {
            if (args[1] == QLatin1String("on"))
                settings->setResult(QStringLiteral("GetValue"), E_FAIL);
            else if (args[1] == QLatin1String("off"))
                settings->clearResult(QStringLiteral("GetValue"));
            else
                throw StepError { QStringLiteral("on or off needed") };
            r.print(QStringLiteral("settings reads %1")
                        .arg(args[1] == QLatin1String("on") ? "fail" : "succeed"));
            return;
        }
        // ID and value are both parsed before the store is written, so an error in either changes
        // nothing.
        const uint32_t id = settingId(args[0]);
        const qint64 value = Runner::number(args[1]);
        r.printResult(settings->store(id, value));
    });

StepRegistrar setting(QStringLiteral("setting"), QStringLiteral("setting ID"),
    QStringLiteral("the value the host's settings store holds for ID (its schema "
                   "default when never written) and the read status"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 1);
        int64_t value = 0;
        // An ID the lookup does not know prints value 0 and status 1; a known one prints its value
        // and status 0.
        const bool known = r.host().installSettings()->lookup(settingId(args[0]), &value);
        r.print(QStringLiteral("value %1 status %2").arg(known ? value : 0).arg(known ? 0 : 1));
    });

} // namespace
} // namespace mhost
