#include "services/tessel_bridge.h"

#include "platform/suite/zsuite.h"

namespace {
QString libraryFileName()
{
    return zos::modulePathIn(
        zrt::dirs::frameworks(QString(), 0), zrt::getLibFileName(QStringLiteral("tessel")));
}
} // namespace

ZTesselLibrary::ZTesselLibrary() = default;

ZTesselLibrary* ZTesselLibrary::instance()
{
    static ZTesselLibrary library;
    return &library;
}

void ZTesselLibrary::setApplication(IZApplication* app) { m_application.store(app); }

IZApplication* ZTesselLibrary::application() const { return m_application.load(); }

void ZTesselLibrary::forget(IZApplication* app)
{
    std::lock_guard<std::mutex> lock(m_loadMutex);
    if (!app || m_application.load() != app)
        return;
    m_application.store(nullptr);
    m_library = nullptr;
    m_fileNameKnown = false;
    m_generation.fetch_add(1, std::memory_order_acq_rel);
}

void ZTesselLibrary::resolve(const char* name, zos::FunctionPtr* out)
{
    if (!application())
        return;
    std::lock_guard<std::mutex> lock(m_loadMutex);
    if (!m_library) {
        if (!m_fileNameKnown) {
            m_fileName = libraryFileName();
            m_fileNameKnown = true;
        }
        const zos::LoadResult loaded = zos::loadModule(m_fileName);
        // A missing library is normal and stays quiet; one we refuse to run is not.
        if (loaded.status == zos::LoadStatus::Unsafe)
            ZxLoggerLite::writeError(QStringLiteral("tessel_dynamic_load"),
                QStringLiteral("[%1] %2").arg(QStringLiteral("ZTesselLibrary::resolve"),
                    QStringLiteral("tessel library refused: ") + loaded.error));
        if (!loaded.handle)
            return;
        m_library = loaded.handle;
    }
    if (out)
        *out = zos::resolveFunction(m_library, name);
}

zos::FunctionPtr ZTesselExport::function()
{
    ZTesselLibrary* library = ZTesselLibrary::instance();
    const unsigned generation = library->generation();
    if (m_settledIn.load(std::memory_order_acquire) == generation)
        return m_function.load(std::memory_order_acquire);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_settledIn.load(std::memory_order_relaxed) != generation) {
        if (!library->application())
            return nullptr;
        zos::FunctionPtr found = nullptr;
        library->resolve(m_name, &found);
        m_function.store(found, std::memory_order_release);
        m_settledIn.store(generation, std::memory_order_release);
    }
    return m_function.load(std::memory_order_acquire);
}
