// Failures of the content editor, posted to the suite's monitoring plugin.
#pragma once

#include <QString>

#include "platform/siblings/monitor_api.h"

namespace moranehelper {
// Posts one report; nothing on the platform that takes no reports, or when
// the plugin or its export is missing.
void PostDiagnosticReport(const QString& component, const QString& module, const QString& message);
// Loads the plugin from its absolute path and resolves its report export;
// null when either is missing or the file fails the loader's checks.
monitor::SREMonitorPostFn ResolveMonitorPost();
} // namespace moranehelper
