#include "platform/os/module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace zos {
namespace {

// Links followed before a path counts as a loop.
constexpr int kMaxLinks = 40;

bool ownerIsTrusted(const struct stat& st) { return st.st_uid == 0 || st.st_uid == ::geteuid(); }

// Why a folder on the way to the code could let someone else put other code
// in its place; empty when it cannot.
QString unsafeFolderReason(const QString& path, const struct stat& st)
{
    if (!ownerIsTrusted(st))
        return QStringLiteral("folder %1 is owned by another user").arg(path);
    // A root-owned folder with the sticky bit (the system's temporary folder)
    // lets nobody replace what another user put in it.
    const bool sticky = (st.st_mode & S_ISVTX) && st.st_uid == 0;
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) && !sticky)
        return QStringLiteral("folder %1 is writable by others").arg(path);
    return QString();
}

QString unsafeFileReason(const QString& path, const struct stat& st)
{
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("%1 is not a regular file").arg(path);
    if (!ownerIsTrusted(st))
        return QStringLiteral("%1 is owned by another user").arg(path);
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return QStringLiteral("%1 is writable by others").arg(path);
    return QString();
}

struct Walk {
    QString reason; // empty when every step is safe
    struct stat file { }; // the file the path leads to
};

// Follows an absolute path one name at a time, as the system does, and checks
// every folder it passes, every link it follows and the file it ends on.
Walk walkPath(const QString& absolutePath)
{
    Walk walk;
    QStringList pending = absolutePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList current; // the folders walked so far, from the root
    int links = 0;
    auto folderPath = [&current] { return QLatin1Char('/') + current.join(QLatin1Char('/')); };

    struct stat st { };
    if (::lstat("/", &st) != 0) {
        walk.reason = QStringLiteral("/ cannot be examined");
        return walk;
    }
    walk.reason = unsafeFolderReason(QStringLiteral("/"), st);
    if (!walk.reason.isEmpty())
        return walk;
    if (pending.isEmpty()) {
        walk.reason = unsafeFileReason(QStringLiteral("/"), st);
        return walk;
    }
    while (!pending.isEmpty()) {
        const QString name = pending.takeFirst();
        if (name == QLatin1String("."))
            continue;
        if (name == QLatin1String("..")) {
            if (!current.isEmpty())
                current.removeLast();
            continue;
        }
        const QString path
            = current.isEmpty() ? QLatin1Char('/') + name : folderPath() + QLatin1Char('/') + name;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
            walk.reason = QStringLiteral("%1 cannot be examined").arg(path);
            return walk;
        }
        if (S_ISLNK(st.st_mode)) {
            // Whoever owns a link can point it elsewhere.
            if (!ownerIsTrusted(st)) {
                walk.reason = QStringLiteral("link %1 is owned by another user").arg(path);
                return walk;
            }
            if (++links > kMaxLinks) {
                walk.reason = QStringLiteral("%1 has too many links").arg(path);
                return walk;
            }
            const QByteArray target = QFile::encodeName(path);
            QByteArray buffer(PATH_MAX, '\0');
            const ssize_t n = ::readlink(target.constData(), buffer.data(), size_t(buffer.size()));
            if (n <= 0 || n >= buffer.size()) {
                walk.reason = QStringLiteral("link %1 cannot be read").arg(path);
                return walk;
            }
            buffer.truncate(int(n));
            const QString to = QFile::decodeName(buffer);
            if (to.startsWith(QLatin1Char('/')))
                current.clear();
            pending = to.split(QLatin1Char('/'), Qt::SkipEmptyParts) + pending;
            continue;
        }
        if (pending.isEmpty()) {
            walk.reason = unsafeFileReason(path, st);
            walk.file = st;
            return walk;
        }
        if (!S_ISDIR(st.st_mode)) {
            walk.reason = QStringLiteral("%1 cannot be examined").arg(path);
            return walk;
        }
        walk.reason = unsafeFolderReason(path, st);
        if (!walk.reason.isEmpty())
            return walk;
        current.append(name);
    }
    // The path ended on a folder ("/a/b/.." and the like).
    walk.reason = QStringLiteral("%1 is not a regular file").arg(folderPath());
    return walk;
}

// Modules loaded here are loaded through their descriptor, so the system
// knows them by that name; these are the names they were asked for by.
struct LoadedByUs {
    std::mutex mutex;
    QHash<QString, void*> byFileName;
};
LoadedByUs& loadedByUs()
{
    static LoadedByUs loaded;
    return loaded;
}

std::function<void(const QString&)>& checkedHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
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

void setCheckedHook(std::function<void(const QString& path)> hook)
{
    checkedHook() = std::move(hook);
}

bool isAbsoluteModulePath(const QString& path) { return path.startsWith(QLatin1Char('/')); }

QString unsafeModuleReason(const QString& path)
{
    if (!isAbsoluteModulePath(path))
        return QStringLiteral("not an absolute path: %1").arg(path);
    return walkPath(path).reason;
}

QString modulePathIn(const QString& folder, const QString& fileName)
{
    if (!isAbsoluteModulePath(folder) || fileName.isEmpty())
        return QString();
    return QDir(folder).absoluteFilePath(fileName);
}

LoadResult loadModule(const QString& absolutePath)
{
    LoadResult result;
    if (!isAbsoluteModulePath(absolutePath)) {
        result.status = LoadStatus::NotAbsolute;
        result.error = QStringLiteral("not an absolute path: %1").arg(absolutePath);
        return result;
    }
    const QByteArray encoded = QFile::encodeName(absolutePath);
    // Opened once: what is checked below and what is loaded is this very file,
    // whatever happens to the path in between.
    const int fd = ::open(encoded.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat opened { };
    if (fd < 0 || ::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        result.status = LoadStatus::Missing;
        result.error = QStringLiteral("no such file: %1").arg(absolutePath);
        return result;
    }
    QString reason = unsafeFileReason(absolutePath, opened);
    if (reason.isEmpty()) {
        const Walk walk = walkPath(absolutePath);
        reason = walk.reason;
        if (reason.isEmpty()
            && (walk.file.st_dev != opened.st_dev || walk.file.st_ino != opened.st_ino))
            reason = QStringLiteral("%1 was replaced while it was checked").arg(absolutePath);
    }
    if (!reason.isEmpty()) {
        ::close(fd);
        result.status = LoadStatus::Unsafe;
        result.error = reason;
        return result;
    }
    if (checkedHook())
        checkedHook()(absolutePath);
    const QByteArray viaDescriptor = "/proc/self/fd/" + QByteArray::number(fd);
    result.handle = ::dlopen(viaDescriptor.constData(), RTLD_NOW | RTLD_LOCAL);
    if (result.handle) {
        result.status = LoadStatus::Loaded;
        LoadedByUs& loaded = loadedByUs();
        std::lock_guard<std::mutex> lock(loaded.mutex);
        // The loader knows the module by its descriptor's name: closing the
        // descriptor would let the next load reuse that name and be handed
        // this module again. Modules stay loaded, so the descriptor stays open,
        // unless the file was already in (then the first descriptor holds it).
        const bool known = std::find(loaded.byFileName.cbegin(), loaded.byFileName.cend(),
                               result.handle)
            != loaded.byFileName.cend();
        if (known)
            ::close(fd);
        loaded.byFileName.insert(QFileInfo(absolutePath).fileName(), result.handle);
    } else {
        ::close(fd);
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
    {
        LoadedByUs& loaded = loadedByUs();
        std::lock_guard<std::mutex> lock(loaded.mutex);
        if (void* handle = loaded.byFileName.value(fileName))
            return handle;
    }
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
