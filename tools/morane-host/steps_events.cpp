// Steps that show what left the library for the suite: usage events, log
// lines and diagnostics reports.
#include "platform/suite/zsuite_config.h"
#include "testhost/siblings.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

StepRegistrar events(QStringLiteral("events"), QStringLiteral("events"),
    QStringLiteral("the usage events, menu reports and routes the transaction "
                   "library received since the last 'events'"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 0, 0);
        for (const QString& line : testhost::siblings::takeTesselLines())
            r.print(line);
    });

StepRegistrar log(QStringLiteral("log"), QStringLiteral("log"),
    QStringLiteral("the suite logger's lines since the last 'log'"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 0, 0);
        for (const QString& line : zsuite::config::takeLogLines())
            r.print(QStringLiteral("log ") + line);
    });

// ---- text formatting: the monitoring plugin
StepRegistrar reports(QStringLiteral("reports"), QStringLiteral("reports"),
    QStringLiteral("the diagnostics reports the monitoring plugin received since the last "
                   "'reports'"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 0, 0);
        for (const QString& line : testhost::siblings::takeMonitorReports())
            r.print(line);
    });

} // namespace
} // namespace mhost
