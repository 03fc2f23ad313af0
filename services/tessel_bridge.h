// The bridge to the suite's transaction library: loaded late from the
// framework folder and never linked, it takes usage events, menu-show reports
// and trigger routes through three exports looked up by name.
#pragma once

#include <QString>
#include <atomic>
#include <mutex>

#include "framework/host/application.h"
#include "platform/os/module.h"

class ZTesselLibrary {
public:
    // The process-wide object; never null. Creating it loads nothing.
    static ZTesselLibrary* instance();

    void setApplication(IZApplication* app);
    IZApplication* application() const;

    // Looks one export up, loading the library on the first need. The target
    // of out is written only when an application is stored and the library is
    // (or gets) loaded; it is null when the export is missing.
    void resolve(const char* name, zos::FunctionPtr* out);

    // The absolute path the library is loaded from; empty when the framework
    // folder is not an absolute path.
    QString fileName() const { return m_fileName; }

private:
    ZTesselLibrary();

    const QString m_fileName;
    std::mutex m_loadMutex;
    void* m_library = nullptr;
    std::atomic<IZApplication*> m_application { nullptr };
};

// One export's process-wide function pointer. It is looked up once an
// application is known and kept from then on, found or not. A lookup that
// comes before the application is known is tried again later, so only what is
// sent before initialisation is lost.
class ZTesselExport {
public:
    explicit ZTesselExport(const char* name)
        : m_name(name)
    {
    }

    template <typename Fn> Fn get() { return reinterpret_cast<Fn>(function()); }

private:
    zos::FunctionPtr function();

    const char* const m_name;
    std::mutex m_mutex;
    std::atomic<bool> m_settled { false };
    zos::FunctionPtr m_function = nullptr;
};
