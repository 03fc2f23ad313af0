// Putting host objects back to their defaults, for a host that lives through
// many runs (the fuzz targets). Each object is built anew at its own address,
// so a pointer the library keeps to it stays good, and the references the
// library holds on it are kept: scripted results and answers, fields and
// wiring all start over.
#pragma once

#include <new>
#include <type_traits>
#include <utility>

#include "testhost/services.h"
#include "testhost/testhost.h"

namespace testhost {

// `object` as a new one of its type is: built with `args`, or with its own
// name where the type takes one and no arguments are given.
template <typename T, typename... Args> void renew(T* object, Args&&... args)
{
    if (!object)
        return;
    const int held = object->refCount() - 1;
    const HostObject::Renewal renewal(object, sizeof(T));
    if constexpr (sizeof...(Args) == 0 && std::is_constructible_v<T, const QString&>) {
        const QString name = object->objectName();
        object->~T();
        new (object) T(name);
    } else {
        object->~T();
        new (object) T(std::forward<Args>(args)...);
    }
    for (int i = 0; i < held; ++i)
        object->addRef();
}

// The main window, its service provider and host command target back to their
// defaults, wired to the host's application again.
void resetMainWindow(TestHost& host, const MainWindowRig& rig);

} // namespace testhost
