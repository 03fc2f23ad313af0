#include "services/tessel_bridge.h"

#include "platform/suite/zsuite.h"

ZTesselLibrary::ZTesselLibrary()
    : m_fileName(zos::modulePathIn(
        zrt::dirs::frameworks(QString(), 0), zrt::getLibFileName(QStringLiteral("tessel"))))
{
}

ZTesselLibrary* ZTesselLibrary::instance()
{
    static ZTesselLibrary library;
    return &library;
}

void ZTesselLibrary::setApplication(IZApplication* app) { m_application.store(app); }

IZApplication* ZTesselLibrary::application() const { return m_application.load(); }

void ZTesselLibrary::resolve(const char* name, zos::FunctionPtr* out)
{
    if (!application())
        return;
    std::lock_guard<std::mutex> lock(m_loadMutex);
    if (!m_library) {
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
    if (m_settled.load(std::memory_order_acquire))
        return m_function;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_settled.load(std::memory_order_relaxed)) {
        ZTesselLibrary* library = ZTesselLibrary::instance();
        if (!library->application())
            return nullptr;
        library->resolve(m_name, &m_function);
        m_settled.store(true, std::memory_order_release);
    }
    return m_function;
}
