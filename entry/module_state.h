// Process-wide values, built when the library is loaded, and what the
// library's own sinks and its tests reach that the host does not.
#pragma once

#include <QString>

struct IZApplication;
class ZCommandDispatcherEx;

namespace morane {
extern QString g_lastMediaFolder;
extern QString g_lastImageFolder;
extern const QString g_compressionBatchPluginId;
extern const QString g_compressionPluginId;
extern const QString g_pageNumberPluginId;

// The application's dispatcher as the library's own sinks use it; made on
// first use. The host's borrowed view of it is _PdGetCmdDispatcher.
ZCommandDispatcherEx* applicationDispatcher(IZApplication* app);

// The module's count of live reference-counted objects. Nothing in the
// library reads it and it is not exported; the tests read it.
int moduleObjectCount();
} // namespace morane
