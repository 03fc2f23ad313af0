// Loading native modules at run time. Code is loaded only from an absolute
// path, and only when nobody but root or this process's user could have put
// it there: the file, every folder above it and every link on the way. The
// folders we load from are updated from outside.
#pragma once

#include <QString>
#include <functional>

#include "platform/com/zole_export.h"

namespace zos {

// An exported function, as a generic function pointer; callers cast it to its type.
using FunctionPtr = void (*)();

enum class LoadStatus {
    Loaded,
    NotAbsolute, // a bare or relative name: never searched for
    Missing, // no regular file at the path
    Unsafe, // another user could have changed the file, a folder or a link on the way
    Failed, // the system loader refused it
};

struct LoadResult {
    void* handle = nullptr;
    LoadStatus status = LoadStatus::Failed;
    // The system loader's message, or why the file was refused.
    QString error;
};

// Only a path that begins with "/" is absolute here (not Qt's ":" resources).
ZOLE_API bool isAbsoluteModulePath(const QString& path);

// The absolute path of fileName in folder; empty when the folder is not an
// absolute path, so nothing is ever looked for relative to the working folder.
ZOLE_API QString modulePathIn(const QString& folder, const QString& fileName);

// Loads the module at an absolute path and keeps it loaded. The file is
// opened once, checked through that descriptor and loaded through it, so no
// rename between the check and the load gets another file loaded.
ZOLE_API LoadResult loadModule(const QString& absolutePath);

// The handle of a module already in the process whose file name (without
// folder) is fileName, or null; nothing is loaded. A module loadModule loaded
// is found by the file name of the path it was given. Like a module handle that
// adds no reference: it is valid while the module stays loaded.
ZOLE_API void* findLoadedModule(const QString& fileName);

// An exported symbol of a loaded module, or null.
ZOLE_API FunctionPtr resolveFunction(void* handle, const char* name);

// Empty when the file at path may be loaded; else the reason it may not.
// Links are followed one at a time, each checked on the way.
ZOLE_API QString unsafeModuleReason(const QString& path);

// Runs after a file passed its checks and before it is loaded, with the path
// it was asked for by; a seam for tests that replace the file at that moment.
ZOLE_API void setCheckedHook(std::function<void(const QString& path)> hook);

} // namespace zos
