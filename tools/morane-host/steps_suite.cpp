// Answers of the suite's runtime: set suite, set printers.
#include <QRegularExpression>

#include "platform/suite/zsuite_config.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// Feeds the suite configuration the answers that the commands will get from the suite's runtime.
// Both steps check their input, store one value under a text key with setAnswer and print what was
// set. The first takes a fixed list of keys and the numbered operations; the second has a step of
// its own for the printer count, which is limited to a range.
StepRegistrar setSuite(QStringLiteral("set suite"), QStringLiteral("set suite KEY VALUE"),
    QStringLiteral("an answer of the suite's runtime (VALUE a number or on|off): printenable "
                   "(this document may be printed), outwardprint (secured documents from "
                   "outside may be printed), saveasenable, userinfo (the About dialog gets the "
                   "user's information), help (the help call's result), vesk (the Vesk mode), "
                   "forbidsaveas (a secured document may not be saved as an ordinary one), "
                   "op:N (the secured edition allows operation N), qnversion (the secured "
                   "edition), firebaseplatform (diagnostics reports are not posted)"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 2, 2);
        static const QStringList keys { "printenable", "outwardprint", "saveasenable", "userinfo",
            "help", "vesk", "forbidsaveas", "qnversion", "firebaseplatform" };
        // Accepts one to three digits and nothing after them: op:12 matches, op: and op:1234 do
        // not.
        static const QRegularExpression operation(QStringLiteral("^op:[0-9]{1,3}$"));
        // An unknown key is refused here, so a misspelt one fails the step instead of storing an
        // answer under the wrong name.
        if (!keys.contains(args[0]) && !operation.match(args[0]).hasMatch())
            throw StepError { QStringLiteral("unknown suite answer '%1'").arg(args[0]) };
        // on and off are stored as a bool, a number as an int, so "on" and "1" give values of
        // different types.
        QVariant value;
        if (args[1] == QLatin1String("on") || args[1] == QLatin1String("off"))
            value = args[1] == QLatin1String("on");
        else
            value = int(Runner::number(args[1]));
        zsuite::config::setAnswer(args[0], value);
        r.print(QStringLiteral("suite %1 = %2").arg(args[0], args[1]));
    });

StepRegistrar setPrinters(QStringLiteral("set printers"), QStringLiteral("set printers N"),
    QStringLiteral("the number of installed printers the suite reports"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 1);
        const qint64 n = Runner::number(args[0]);
        if (n < 0 || n > 100)
            throw StepError { QStringLiteral("N must be 0 to 100") };
        // The key printers is missing from the list above, so "set suite printers 2" is refused
        // and the range check cannot be bypassed that way.
        zsuite::config::setAnswer(QStringLiteral("printers"), int(n));
        r.print(QStringLiteral("printers %1").arg(n));
    });

} // namespace
} // namespace mhost
