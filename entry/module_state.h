// Process-wide values, built when the library is loaded.
#pragma once

#include <QString>
#include <cstdint>

namespace morane {
extern QString g_lastMediaFolder;
extern QString g_lastImageFolder;
extern const QString g_compressionBatchPluginId;
extern const QString g_compressionPluginId;
extern const QString g_pageNumberPluginId;

// Shared by every view sink: the cursor in place before the super-note layer
// set its own (212 at load), and whether the layer's cursor is showing.
extern int32_t g_superNoteSavedCursor;
extern bool g_superNoteCursorSet;
} // namespace morane
