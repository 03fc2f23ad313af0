// Loading native modules at run time. Code is loaded only from an absolute
// path, and only when neither the file nor its folder can be changed by
// anyone but the owner: the folders we load from are updated from outside.
#pragma once

#include <QString>

#include "platform/com/zole_export.h"

namespace zos {

// An exported function, as a generic function pointer; callers cast it to its type.
using FunctionPtr = void (*)();

enum class LoadStatus {
    Loaded,
    NotAbsolute, // a bare or relative name: never searched for
    Missing, // no regular file at the path
    Unsafe, // the file or its folder is writable by others than the owner
    Failed, // the system loader refused it
};

struct LoadResult {
    void* handle = nullptr;
    LoadStatus status = LoadStatus::Failed;
    // The system loader's message, or why the file was refused.
    QString error;
};

// The absolute path of fileName in folder; empty when the folder is not an
// absolute path, so nothing is ever looked for relative to the working folder.
ZOLE_API QString modulePathIn(const QString& folder, const QString& fileName);

// Loads the module at an absolute path and keeps it loaded.
ZOLE_API LoadResult loadModule(const QString& absolutePath);

// The handle of a module already in the process whose file name (without
// folder) is fileName, or null; nothing is loaded. Like a module handle that
// adds no reference: it is valid while the module stays loaded.
ZOLE_API void* findLoadedModule(const QString& fileName);

// An exported symbol of a loaded module, or null.
ZOLE_API FunctionPtr resolveFunction(void* handle, const char* name);

// Empty when the file at path may be loaded; else the reason it may not.
ZOLE_API QString unsafeModuleReason(const QString& path);

} // namespace zos
