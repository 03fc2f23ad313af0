// Stand-in of the suite's monitoring plugin: it keeps the reports it is
// posted until the test host or the host program takes them.
#include <mutex>
#include <type_traits>
#include <utility>

#include "platform/siblings/monitor_api.h"
#include "platform/siblings/sibling_probe.h"

#define MONITOR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
std::mutex g_mutex;
QVector<PdfMonitorReport> g_reports;
} // namespace

MONITOR_EXPORT void SREMonitorPost(const PdfMonitorReport& report)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_reports.append(report);
}

MONITOR_EXPORT void MonitorTakeReports(QVector<PdfMonitorReport>* out)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (out)
        *out = std::exchange(g_reports, {});
}

static_assert(std::is_same<decltype(&SREMonitorPost), monitor::SREMonitorPostFn>::value, "");
static_assert(
    std::is_same<decltype(&MonitorTakeReports), siblings::MonitorTakeReportsFn>::value, "");
