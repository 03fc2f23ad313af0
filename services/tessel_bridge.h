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

    // The host terminated the library for app: forget app (it may be gone
    // soon) and what was looked up for it, so a later initialisation looks
    // the library up again in the framework folder of then. Whatever was
    // loaded stays loaded. Another application than the stored one changes
    // nothing.
    void forget(IZApplication* app);
    // Counts the forgets; an export resolved in an earlier one is stale.
    unsigned generation() const { return m_generation.load(std::memory_order_acquire); }

    // Looks one export up, loading the library on the first need. The target
    // of out is written only when an application is stored and the library is
    // (or gets) loaded; it is null when the export is missing.
    void resolve(const char* name, zos::FunctionPtr* out);

private:
    ZTesselLibrary();

    // The absolute path the library is loaded from; empty when the framework
    // folder is not an absolute path. Taken from the framework folder at the
    // first load after creation or after a forget.
    QString m_fileName;
    bool m_fileNameKnown = false;
    std::mutex m_loadMutex;
    void* m_library = nullptr;
    std::atomic<IZApplication*> m_application { nullptr };
    std::atomic<unsigned> m_generation { 0 };
};

// One export's process-wide function pointer. It is looked up once an
// application is known and kept from then on, found or not, until the host
// terminates the library. A lookup that comes before the application is known
// is tried again later, so only what is sent before initialisation is lost.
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
    // The library's generation the pointer was looked up in; none at first.
    std::atomic<unsigned> m_settledIn { ~0u };
    std::atomic<zos::FunctionPtr> m_function { nullptr };
};
