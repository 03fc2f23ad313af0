#include "entry/entry.h"

#include <QDir>
#include <atomic>
#include <map>

#include "entry/module_state.h"
#include "framework/boundary.h"
#include "framework/dispatcher.h"
#include "platform/suite/zsuite.h"
#include "services/tessel_bridge.h"

namespace morane {

// Built in this order at load; destroyed in reverse, so the folder and plugin
// strings outlive the dispatcher map.
QString g_lastMediaFolder = QDir::homePath();
QString g_lastImageFolder = QDir::homePath();
const QString g_compressionBatchPluginId = QStringLiteral("pdfbatchcompress");
const QString g_compressionPluginId = QStringLiteral("pdfcompress");
const QString g_pageNumberPluginId = QStringLiteral("pdfpagenumber");

namespace {
std::atomic<int> g_moduleObjectCount { 0 };

// Each entry holds the only reference to its dispatcher. Command objects are
// function-local statics built after this map, so they are gone before it
// releases the dispatchers at unload.
class AppDispatcherMap {
public:
    ~AppDispatcherMap()
    {
        for (auto& entry : m_map) {
            if (entry.second) {
                entry.second->Release();
                entry.second = nullptr;
            }
        }
    }
    std::map<IZApplication*, ZCommandDispatcherEx*> m_map;
};
AppDispatcherMap g_appDispatcherMap;
} // namespace

int IncrementModuleObjectCount() { return ++g_moduleObjectCount; }
int DecrementModuleObjectCount() { return --g_moduleObjectCount; }
int ComObjectCreatedHook(void*) { return 0; }
void ComObjectDestroyedHook(void*) { }
int moduleObjectCount() { return g_moduleObjectCount.load(); }

HRESULT _PdInitUIL(IZApplication* app, IZUilGlobal** out)
{
    return guardedResult([&]() -> HRESULT {
        if (!out)
            return E_POINTER;
        // Before anything else can fail, so usage events can go out from now on.
        if (ZTesselLibrary* tessel = ZTesselLibrary::instance())
            tessel->setApplication(app);
        const HRESULT hr = _tvo_CreateUilGlobal(app, out);
        if (FAILED(hr))
            return hr;
        return _PdInitializeUilGbl(*out);
    });
}

HRESULT _PdInitializeUilGbl(IZUilGlobal* global)
{
    return guardedResult([&]() -> HRESULT {
        if (!global)
            return E_POINTER;
        ComPtr<IZApplication> app;
        const HRESULT hr = global->GetApplication(app.put());
        if (FAILED(hr))
            return hr;
        if (!_PdGetCmdDispatcher(app.get()))
            return E_OUTOFMEMORY;
        return hr;
    });
}

HRESULT _PdTerminateUilGbl(IZUilGlobal* global)
{
    guardedResult([&]() -> HRESULT {
        // The host may free its application after this: usage events must no
        // longer reach it, and a later initialisation starts the bridge over.
        ComPtr<IZApplication> app;
        if (global && SUCCEEDED(global->GetApplication(app.put())) && app)
            ZTesselLibrary::instance()->forget(app.get());
        return S_OK;
    });
    return S_OK;
}

ICommandDispatcherEx* _PdGetCmdDispatcher(IZApplication* app) { return applicationDispatcher(app); }

ZCommandDispatcherEx* applicationDispatcher(IZApplication* app)
{
    return guardedValue<ZCommandDispatcherEx*>(nullptr, [&]() -> ZCommandDispatcherEx* {
        auto& map = g_appDispatcherMap.m_map;
        auto it = map.find(app);
        if (it != map.end())
            return it->second;
        // A failed allocation is not remembered, so the next request tries again.
        ComPtr<ZCommandDispatcherEx> d
            = ComPtr<ZCommandDispatcherEx>::adopt(ZCommandDispatcherEx::create(app));
        if (!d)
            return nullptr;
        map.emplace(app, d.get());
        return d.detach();
    });
}

HRESULT _PdGetPdfCmdDispatcher(IZApplication* app, ICommandDispatcherEx** out)
{
    return guardedResult([&]() -> HRESULT {
        if (!out)
            return E_POINTER;
        *out = ZCommandDispatcherEx::create(app);
        return *out ? S_OK : E_OUTOFMEMORY;
    });
}

HRESULT _PdConnectReviewPaneEvent(IZPdfView*, IActionTarget**) { return S_OK; }
HRESULT _PdConnectThumbnailsEvent(IZPdfView*, IActionTarget**) { return S_OK; }
HRESULT _PdDisconnectViewEvent(IZPdfView*, IActionTarget*) { return S_OK; }
HRESULT _PdRegisterViewCommand(ICommandDispatcherEx*) { return S_OK; }
HRESULT _PdRegisterCreateShapeCommand(ICommandDispatcherEx*) { return S_OK; }
HRESULT _PdRegisterTarvoDrawingCommand(ICommandDispatcherEx*) { return S_OK; }

} // namespace morane
