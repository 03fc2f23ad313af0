#include "platform/os/module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

namespace zos {
namespace {

bool othersMayWrite(const QString& path, bool* exists = nullptr)
{
    struct stat st { };
    const bool found = ::stat(QFile::encodeName(path).constData(), &st) == 0;
    if (exists)
        *exists = found;
    return found && (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

struct NameMatch {
    QString fileName;
    QByteArray found;
};

int matchLoadedObject(struct dl_phdr_info* info, size_t, void* data)
{
    auto* match = static_cast<NameMatch*>(data);
    if (!info->dlpi_name || !*info->dlpi_name)
        return 0;
    const QByteArray name(info->dlpi_name);
    if (QFileInfo(QFile::decodeName(name)).fileName() != match->fileName)
        return 0;
    match->found = name;
    return 1;
}

} // namespace

QString unsafeModuleReason(const QString& path)
{
    const QFileInfo given(path);
    if (othersMayWrite(given.absolutePath()))
        return QStringLiteral("folder %1 is writable by others").arg(given.absolutePath());
    // Through a link, the file and the folder that hold the code count as well.
    const QString real = given.canonicalFilePath();
    const QStringList checked = real.isEmpty() || real == given.absoluteFilePath()
        ? QStringList { given.absoluteFilePath() }
        : QStringList { real, QFileInfo(real).absolutePath() };
    for (const QString& p : checked) {
        bool exists = false;
        if (othersMayWrite(p, &exists))
            return QStringLiteral("%1 is writable by others").arg(p);
        if (!exists)
            return QStringLiteral("%1 cannot be examined").arg(p);
    }
    return QString();
}

QString modulePathIn(const QString& folder, const QString& fileName)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || fileName.isEmpty())
        return QString();
    return QDir(folder).absoluteFilePath(fileName);
}

LoadResult loadModule(const QString& absolutePath)
{
    LoadResult result;
    if (absolutePath.isEmpty() || !QDir::isAbsolutePath(absolutePath)) {
        result.status = LoadStatus::NotAbsolute;
        result.error = QStringLiteral("not an absolute path: %1").arg(absolutePath);
        return result;
    }
    const QByteArray encoded = QFile::encodeName(absolutePath);
    struct stat st { };
    if (::stat(encoded.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        result.status = LoadStatus::Missing;
        result.error = QStringLiteral("no such file: %1").arg(absolutePath);
        return result;
    }
    const QString reason = unsafeModuleReason(absolutePath);
    if (!reason.isEmpty()) {
        result.status = LoadStatus::Unsafe;
        result.error = reason;
        return result;
    }
    result.handle = ::dlopen(encoded.constData(), RTLD_NOW | RTLD_LOCAL);
    if (result.handle) {
        result.status = LoadStatus::Loaded;
    } else {
        const char* message = ::dlerror();
        result.status = LoadStatus::Failed;
        result.error = message ? QString::fromLocal8Bit(message) : QStringLiteral("load failed");
    }
    return result;
}

void* findLoadedModule(const QString& fileName)
{
    if (fileName.isEmpty())
        return nullptr;
    NameMatch match { fileName, {} };
    dl_iterate_phdr(&matchLoadedObject, &match);
    if (match.found.isEmpty())
        return nullptr;
    // The object is in the process, so this only looks it up; the reference
    // it adds is given back at once, as a module handle adds none.
    void* handle = ::dlopen(match.found.constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        ::dlclose(handle);
    return handle;
}

FunctionPtr resolveFunction(void* handle, const char* name)
{
    if (!handle || !name || !*name)
        return nullptr;
    return reinterpret_cast<FunctionPtr>(::dlsym(handle, name));
}

} // namespace zos
