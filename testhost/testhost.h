// The in-memory host: one application with what the library calls on it.
#pragma once

#include <memory>
#include <vector>

#include "testhost/application.h"
#include "testhost/document.h"
#include "testhost/mainwindow.h"
#include "testhost/ui.h"
#include "testhost/view.h"
#include "testhost/hostobject.h"
#include "testhost/params.h"
#include "testhost/settings.h"

namespace testhost {

class TestHost {
public:
    TestHost();
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    TestApplication* app() const { return m_app; }
    TestUilGlobal* global() const { return m_global; }

    // A parameter object owned by the host.
    TestCommandParams* newParams();

    // Takes ownership of a host object made by a test or a later part of the host.
    template <typename T>
    T* adopt(T* object)
    {
        m_objects.emplace_back(object);
        return object;
    }

    // Leaked or over-released references of every live host object.
    QStringList audit() const { return HostObject::auditAll(); }

    // ---- helpers (command helpers, string maps, notification records)

    // ---- commands and application sink

    // ---- permission checks and view/edit helpers

    // ---- settings
    // Installs the settings store once, answering the application's QueryService;
    // its defaults come from the library's schema unless another source is given.
    TestSettingsService* installSettings(
        TestSettingsService::SchemaSource schema = librarySettingsSchema);
    TestSettingsService* settings = nullptr;

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink

    // Global the next _tvo_CreateUilGlobal hands out; result it answers with.
    HRESULT createGlobalResult = S_OK;

private:
    TestApplication* m_app;
    TestUilGlobal* m_global;
    std::vector<std::unique_ptr<HostObject>> m_objects;
};

} // namespace testhost
