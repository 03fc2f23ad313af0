// Process-wide values, built when the library is loaded.
#pragma once

#include <QString>

namespace morane {
extern QString g_lastMediaFolder;
extern QString g_lastImageFolder;
extern const QString g_compressionBatchPluginId;
extern const QString g_compressionPluginId;
extern const QString g_pageNumberPluginId;
} // namespace morane
