/*
 * Brings the engine into the process and hands out its interfaces by calling factory functions
 * looked up by name. The first instance() call runs init(), which keeps an engine that is already
 * loaded or else tries the plugin copy and then the framework copy. The module handle is not
 * stored: getFunc finds the engine among the loaded modules again whenever its cache has no
 * answer. A failed load is therefore not reported to the caller directly, but shows later as a
 * null function and a null interface.
 */
#include "services/ostrel_loader.h"

#include <QFile>
#include <mutex>

#include "platform/suite/zsuite.h"

namespace {

const QString kLogModule = QStringLiteral("ostrel_dynamic_load");

// Both values go in through one arg call, so a "%1" inside the tag or message stays plain text;
// chained calls would substitute into it.
QString logText(const QString& tag, const QString& message)
{
    return QStringLiteral("[%1] %2").arg(tag, message);
}

void logInfo(const QString& tag, const QString& message)
{
    ZxLoggerLite::writeInfo(kLogModule, logText(tag, message));
}

void logError(const QString& tag, const QString& message)
{
    ZxLoggerLite::writeError(kLogModule, logText(tag, message));
}

QString engineFileName() { return zrt::getLibFileName(QStringLiteral("ostrel")); }

// The engine as it is found among the modules already in the process.
void* loadedEngine() { return zos::findLoadedModule(engineFileName()); }

// Loads the candidate; refuses one that others than its owner could have changed.
bool loadCandidate(const QString& tag, const QString& path)
{
    const zos::LoadResult loaded = zos::loadModule(path);
    // Only a refusal gets an error line; any other failed load shows just as "ret: 0" in the line
    // below.
    if (loaded.status == zos::LoadStatus::Unsafe)
        logError(tag, QStringLiteral("ostrel library refused: %1").arg(loaded.error));
    logInfo(tag,
        QStringLiteral("ostrel library load path: %1, ret: %2.")
            .arg(path, loaded.handle ? QStringLiteral("1") : QStringLiteral("0")));
    return loaded.handle != nullptr;
}

// The cast is unchecked: factoryName has to name an export that takes no arguments and returns
// Api*.
template <typename Api>
Api* engineApi(const QString& tag, const QString& factoryName, const QString& interfaceName)
{
    using Factory = Api* (*)();
    // Going through instance() means the first request for an interface also triggers the load.
    const FARPROC factory = ZOstrelLoader::instance()->getFunc(factoryName);
    if (!factory)
        logError(tag, QStringLiteral("Failed to load function: %1").arg(factoryName));
    Api* api = factory ? reinterpret_cast<Factory>(factory)() : nullptr;
    if (!api)
        logError(tag, QStringLiteral("Failed to get interface: ") + interfaceName);
    logInfo(tag,
        QStringLiteral("Loding function: %1, loading ret: %2, calling ret: %3")
            .arg(factoryName, QString::number(factory ? 1 : 0), QString::number(api ? 1 : 0)));
    return api;
}

} // namespace

ZOstrelLoader* ZOstrelLoader::instance()
{
    static std::once_flag initOnce;
    static ZOstrelLoader loader;
    // Concurrent first callers wait here until the load attempt ends. An attempt that finds no
    // engine still counts as done and is not repeated. init() must not call instance(), as the
    // nested call_once would deadlock.
    std::call_once(initOnce, [] { loader.init(); });
    return &loader;
}

void ZOstrelLoader::init()
{
    const QString tag = QStringLiteral("ZOstrelLoader::init");
    if (loadedEngine()) {
        logInfo(tag, QStringLiteral("ostrel library already loaded."));
        return;
    }
    // The plugin copy is updated separately from the suite, so it goes first.
    const QString pluginPath = getOstrelLibraryPathInPlugin();
    // A plugin copy that exists but fails to load falls through to the framework copy.
    if (!pluginPath.isEmpty() && QFile::exists(pluginPath) && loadCandidate(tag, pluginPath))
        return;
    const QString frameworkPath = getOstrelLibraryPathInVireo6();
    if (!frameworkPath.isEmpty() && QFile::exists(frameworkPath))
        loadCandidate(tag, frameworkPath);
}

QString ZOstrelLoader::getOstrelLibraryPathInPlugin()
{
    const QString tag = QStringLiteral("ZOstrelLoader::getOstrelLibraryPathInPlugin");
    const QString path = zos::modulePathIn(
        zpluginconfig::getPluginPath(QStringLiteral("zostrelplugin"), QString()), engineFileName());
    if (!path.isEmpty() && QFile::exists(path)) {
        logInfo(tag, QStringLiteral("ostrel library exists in plugin path: %1").arg(path));
        return path;
    }
    logInfo(tag, QStringLiteral("ostrel library doesn't exists in plugin path"));
    return QString();
}

QString ZOstrelLoader::getOstrelLibraryPathInVireo6()
{
    const QString tag = QStringLiteral("ZOstrelLoader::getOstrelLibraryPathInVireo6");
    const QString path = zos::modulePathIn(zrt::dirs::frameworks(QString(), 0), engineFileName());
    if (!path.isEmpty() && QFile::exists(path)) {
        logInfo(tag, QStringLiteral("ostrel library exists in framework path: %1").arg(path));
        return path;
    }
    // An error here but only information for the plugin folder, because this is the last place
    // searched.
    logError(tag, QStringLiteral("ostrel library not found"));
    return QString();
}

FARPROC ZOstrelLoader::getFunc(const QString& name)
{
    // A name that failed before is not in the map, so it is looked up afresh and can succeed once
    // the engine is loaded.
    const auto cached = functions.constFind(name);
    if (cached != functions.constEnd())
        return cached.value();
    const QString tag = QStringLiteral("ZOstrelLoader::getFunc");
    void* module = loadedEngine();
    if (!module) {
        logError(tag, QStringLiteral("Failed to get module handle for ostrel.dll"));
        return nullptr;
    }
    // The temporary std::string lives until the end of the full expression, so the pointer stays
    // valid during the call.
    const FARPROC function = zos::resolveFunction(module, name.toStdString().c_str());
    if (!function) {
        logError(tag, QStringLiteral("Failed to load function: %1").arg(name));
        return nullptr;
    }
    // Cached pointers hold only while the engine stays loaded; nothing in this class unloads it.
    functions.insert(name, function);
    return function;
}

// In this getter and the two after it, the type argument and the export name belong together and
// must change together.
IZOstrelCommonApi* OstrelCommonApi()
{
    return engineApi<IZOstrelCommonApi>(QStringLiteral("OstrelCommonApi"),
        QStringLiteral("GetOstrelCommonApi"), QStringLiteral("IZOstrelCommonApi"));
}

IZOstrelMediaApi* OstrelMediaApi()
{
    return engineApi<IZOstrelMediaApi>(QStringLiteral("OstrelMediaApi"),
        QStringLiteral("GetOstrelMediaApi"), QStringLiteral("IZOstrelMediaApi"));
}

IZOstrelRegApi* OstrelRegApi()
{
    return engineApi<IZOstrelRegApi>(QStringLiteral("OstrelRegApi"),
        QStringLiteral("GetOstrelRegApi"), QStringLiteral("IZOstrelRegApi"));
}
