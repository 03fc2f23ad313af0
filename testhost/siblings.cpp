#include "testhost/siblings.h"

#include "platform/os/module.h"
#include "platform/suite/zsuite.h"

namespace testhost {
namespace siblings {
namespace {

template <typename Fn> Fn loadedExport(const char* base, const char* name)
{
    void* module = zos::findLoadedModule(zrt::getLibFileName(QString::fromLatin1(base)));
    return reinterpret_cast<Fn>(zos::resolveFunction(module, name));
}

QString quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

} // namespace

QVector<TesselCall> takeTesselCalls()
{
    QVector<TesselCall> calls;
    if (auto take
        = loadedExport<::siblings::TesselTakeCallsFn>("tessel", ::siblings::kTesselTakeCalls))
        take(&calls);
    return calls;
}

QString describe(const TesselCall& call)
{
    if (call.exportName == QLatin1String("postPdfMenuShowEvent"))
        return QStringLiteral("menu %1 %2").arg(quoted(call.name), quoted(call.kind));
    if (call.exportName == QLatin1String("SendTriggerRoutinesInfo"))
        return QStringLiteral("route ") + quoted(QString::fromLocal8Bit(call.route));
    QStringList keys = call.fields.keys();
    keys.sort();
    QString line = QStringLiteral("event ") + call.name;
    for (const QString& key : keys)
        line += QLatin1Char(' ') + key + QLatin1Char('=') + quoted(call.fields.value(key));
    return line;
}

QStringList takeTesselLines()
{
    QStringList lines;
    for (const TesselCall& call : takeTesselCalls())
        lines.append(describe(call));
    return lines;
}

QStringList takeOstrelCalls()
{
    QStringList calls;
    if (auto take
        = loadedExport<::siblings::OstrelTakeCallsFn>("ostrel", ::siblings::kOstrelTakeCalls))
        take(&calls);
    return calls;
}

bool setOstrelFactoryAnswers(const char* factory, bool answers)
{
    auto set = loadedExport<::siblings::OstrelSetFactoryAnswersFn>(
        "ostrel", ::siblings::kOstrelSetFactoryAnswers);
    if (!set)
        return false;
    set(factory, answers);
    return true;
}

QStringList takeMonitorReports()
{
    QVector<PdfMonitorReport> reports;
    if (auto take = loadedExport<::siblings::MonitorTakeReportsFn>(
            monitor::kPluginId, ::siblings::kMonitorTakeReports))
        take(&reports);
    QStringList lines;
    for (const PdfMonitorReport& r : reports) {
        QString line = QStringLiteral("report %1 %2 %3 level=%4 kind=%5")
                           .arg(r.component, r.module, quoted(r.message))
                           .arg(r.level)
                           .arg(r.kind);
        for (auto it = r.extra.constBegin(); it != r.extra.constEnd(); ++it)
            line += QLatin1Char(' ') + it.key() + QLatin1Char('=') + quoted(it.value());
        if (r.reserved3 || !r.reserved1.isEmpty() || !r.reserved2.isEmpty())
            line += QStringLiteral(" reserved");
        lines << line;
    }
    return lines;
}

bool resetOstrel()
{
    auto reset = loadedExport<::siblings::OstrelResetFn>("ostrel", ::siblings::kOstrelReset);
    if (!reset)
        return false;
    reset();
    return true;
}

} // namespace siblings
} // namespace testhost
