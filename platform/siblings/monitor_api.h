// The suite's monitoring plugin, as the library reaches it: one export that
// takes a diagnostics report.
#pragma once

#include <QMap>
#include <QString>
#include <cstdint>

struct PdfMonitorReport {
    QString component;
    QString module;
    QString message;
    QMap<QString, QString> extra;
    QString reserved1;
    QString reserved2;
    int32_t reserved3 = 0;
    int32_t level = 4;
    int64_t kind = 3;
};

namespace monitor {
// The plugin's identifier: its folder among the plugins and its library's base name.
constexpr char kPluginId[] = "ztoolbox";
constexpr char kPostExport[] = "SREMonitorPost";
using SREMonitorPostFn = void (*)(const PdfMonitorReport& report);
} // namespace monitor
