#include "services/diagnostics_report.h"

#include <mutex>

#include "platform/os/module.h"
#include "platform/suite/zsuite.h"

namespace moranehelper {

monitor::SREMonitorPostFn ResolveMonitorPost()
{
    static std::mutex loadMutex;
    std::lock_guard<std::mutex> lock(loadMutex);
    const QString id = QString::fromLatin1(monitor::kPluginId);
    const QString path
        = zos::modulePathIn(zpluginconfig::getPluginPath(id, QString()), zrt::getLibFileName(id));
    if (path.isEmpty())
        return nullptr;
    const zos::LoadResult loaded = zos::loadModule(path);
    if (!loaded.handle)
        return nullptr;
    return reinterpret_cast<monitor::SREMonitorPostFn>(
        zos::resolveFunction(loaded.handle, monitor::kPostExport));
}

void PostDiagnosticReport(const QString& component, const QString& module, const QString& message)
{
    PdfMonitorReport report;
    report.component = component;
    report.module = module;
    report.message = message;
    if (ZDcInfoCDetail::isFirebasePlatform())
        return;
    // Resolved on the first report and kept, a missing plugin included.
    static const monitor::SREMonitorPostFn post = ResolveMonitorPost();
    if (post)
        post(report);
}

} // namespace moranehelper
