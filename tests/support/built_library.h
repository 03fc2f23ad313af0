// The built libmorane.so, opened as a host opens it, to find exports by name.
#pragma once

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>
#include <QString>

// The handle, or null (dlerror() says why); the caller closes it.
inline void* openBuiltLibrary()
{
    QString folder = qEnvironmentVariable("MORANE_OUT_DIR");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    return dlopen(QFile::encodeName(folder + "/libmorane.so").constData(), RTLD_NOW | RTLD_LOCAL);
}
