// What the host (the test host, the host program) sets so the suite's runtime
// answers as it should. Defaults are the plain ones: switches off, translation
// = source text, folders under the build's output.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "zsuite.h"

namespace zsuite {
namespace config {
ZSUITE_API void reset();

ZSUITE_API void setSwitch(const QString& name, bool on);
ZSUITE_API void setGroupValue(const QString& group, const QString& key, bool value);
ZSUITE_API void setTranslation(const QString& context, const QString& source, const QString& text);

enum class Folder { Frameworks, Launch, Utility };
ZSUITE_API void setFolder(Folder which, const QString& path);
ZSUITE_API void setDpiScale(double factor);
ZSUITE_API void setLogicalDpiX(int dpi);
ZSUITE_API void setProductVersion(const QString& version);
ZSUITE_API void setEntryHidden(const QString& entry, bool hidden);
ZSUITE_API void setPluginPath(const QString& pluginName, const QString& path);
ZSUITE_API void setFeatureState(int id, int state);
// The INI file every ZBaseSettings opens; empty = the suite's per-user file.
ZSUITE_API void setSettingsFile(const QString& path);

// Document-security answers, per document (null = every document).
ZSUITE_API void setOutwardDoc(IZDocument* document, bool outward);
ZSUITE_API void setOperationEnable(IZDocument* document, int operation, bool enabled);

// Answers of the suite's file, print and edition queries, by key ("vesk",
// "printenable"...); an unset key answers the query's plain default.
ZSUITE_API void setAnswer(const QString& key, const QVariant& value);
ZSUITE_API QVariant answer(const QString& key, const QVariant& fallback);

using UilGlobalFactory = std::function<HRESULT(IZApplication*, IZUilGlobal**)>;
ZSUITE_API void setUilGlobalFactory(UilGlobalFactory factory);
// Automation objects by ProgID; a null factory removes the registration.
using AutomationFactory = std::function<HRESULT(IZAutomationObject**)>;
ZSUITE_API void setAutomationFactory(const QString& progId, AutomationFactory factory);
using ExecGuardFactory = std::function<HRESULT(IZExecGuard**)>;
ZSUITE_API void setExecGuardFactory(ExecGuardFactory factory);

// Process start: by default a real detached start; a host may take it over.
using ProcessStarter = std::function<bool(const QString& program, const QStringList& arguments,
    const QString& workingFolder, qint64* processId)>;
ZSUITE_API void setProcessStarter(ProcessStarter starter);

// What the built-in execution guards saw since the last reset; alive counts
// the built-in guards not yet released.
struct ExecGuardStats {
    int enters = 0;
    int leaves = 0;
    int alive = 0;
};
ZSUITE_API ExecGuardStats execGuardStats();

// Logger lines written since the last take, as "INFO [module] text" / "ERROR [module] text".
ZSUITE_API QStringList takeLogLines();

// Sees every show (true) and hide (false) of the soft keyboard; null = none.
using InputPanelObserver = std::function<void(bool shown)>;
ZSUITE_API void setInputPanelObserver(InputPanelObserver observer);

// Bytes handed out by _XFastAllocate and not yet freed.
ZSUITE_API long long liveAllocatedBytes();
// Blocks handed out by _XFastAllocate and not yet freed: the library's live
// reference-counted objects, which are all allocated there.
ZSUITE_API long long liveAllocations();
} // namespace config
} // namespace zsuite
