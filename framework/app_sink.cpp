#include "framework/app_sink.h"

#include <cstring>

#include "entry/entry.h"
#include "framework/host/application.h"
#include "framework/host/mainwindow.h"
#include "framework/host/services.h"
#include "framework/host/view.h"
#include "framework/registry.h"
#include "platform/com/zcomobject.h"

namespace {
constexpr GUID kGroupNotHandledA = guidFromString("{00050010-0000-4583-A6CE-16D4FC87A9A8}");
constexpr GUID kGroupNotHandledB = guidFromString("{00040003-0000-4583-A6CE-16D4FC87A9A8}");
constexpr GUID kGroupSeven = guidFromString("{00050008-0000-4583-A6CE-16D4FC87A9A8}");

bool sameKey(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }
} // namespace

ZPdfAppEvent::ZPdfAppEvent(IZApplication* app, IZMainWindow* mainWindow)
    : m_app(app)
    , m_mainWindow(mainWindow)
{
}

ZPdfAppEvent::~ZPdfAppEvent() { m_mainWindow = nullptr; }

HRESULT ZPdfAppEvent::QueryInterface(REFIID iid, void** out)
{
    if (!out)
        return E_POINTER;
    if (iid == IID_IDataPump || iid == IID_IUnknown || iid == IID_IActionTarget) {
        *out = static_cast<IActionTarget*>(this);
    } else if (iid == IID_IGeneralEvent) {
        *out = static_cast<IGeneralEvent*>(this);
    } else {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    static_cast<IActionTarget*>(this)->AddRef();
    return S_OK;
}

HRESULT ZPdfAppEvent::QueryCommandState(int64_t unused, uint32_t key, int64_t hostArg, void* out)
{
    if (!m_dispatcher)
        return S_CMD_NOTHANDLED;
    return m_dispatcher->QueryCommandState(unused, key, hostArg, out);
}

HRESULT ZPdfAppEvent::RegisterCommand(
    uint32_t cmdId, uint32_t propId, ICommandHandle* handler, int32_t defaultValue)
{
    if (!m_dispatcher)
        return S_FALSE;
    return static_cast<ICommandDispatcher*>(m_dispatcher)
        ->RegisterCommand(cmdId, propId, handler, defaultValue);
}

HRESULT ZPdfAppEvent::ExecuteCommand(
    int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params)
{
    // The active view's own target first: it takes what it handles.
    if (IZPdfView* view = m_app ? m_app->GetActiveView() : nullptr) {
        if (IActionTarget* target = view->GetActionTarget()) {
            if (target->ExecuteCommand(hostArg, cmdId, flags, params) == S_OK)
                return S_OK;
        }
    }
    // Then the host's own chain; any other answer passes the command on.
    if (m_hostTarget) {
        const HRESULT r = m_hostTarget->Execute(hostArg, cmdId, flags, params);
        if (r == 0 || r == 1 || r == 2 || r == DISP_E_MEMBERNOTFOUND_2)
            return r;
    }
    if (!m_dispatcher)
        return S_CMD_NOTHANDLED;
    return m_dispatcher->ExecuteCommand(hostArg, cmdId, flags, params);
}

HRESULT ZPdfAppEvent::QueryGroupState(const GUID* key, int* state)
{
    if (!key)
        return S_CMD_GROUPNOTHANDLED;
    int value = 5;
    HRESULT result = S_OK;
    if (sameKey(*key, kGroupNotHandledA) || sameKey(*key, kGroupNotHandledB)) {
        value = 0;
        result = S_CMD_GROUPNOTHANDLED;
    } else if (sameKey(*key, kGroupSeven)) {
        value = 7;
    }
    if (!state)
        return E_POINTER;
    *state = value;
    return result;
}

HRESULT ZPdfAppEvent::OnEvent(uint32_t, IROStringsMap*, IROStringsMap*) { return S_OK; }

namespace morane {
HRESULT _PdCreateMainWindowEvent(IZMainWindow* mainWindow, IActionTarget** out)
{
    if (!mainWindow || !out)
        return E_INVALIDARG;
    IZApplication* app = mainWindow->GetApplication();
    auto* sink = zbase::ZComObject<ZPdfAppEvent>::CreateInstance(app, mainWindow);
    if (!sink)
        return E_OUTOFMEMORY;
    IZServiceProvider* provider = app ? app->GetServiceProvider() : nullptr;
    if (!provider) {
        sink->Release();
        return E_INVALIDARG;
    }
    IZHostCommandTarget* target = nullptr;
    const HRESULT hr
        = provider->QueryService(IID_IZHostCommandTarget, reinterpret_cast<void**>(&target));
    if (FAILED(hr)) {
        if (target)
            target->Release();
        sink->Release();
        return hr;
    }
    // The host keeps its command target alive; the sink holds no reference.
    if (target) {
        sink->setHostCommandTarget(target);
        target->Release();
    }

    ICommandDispatcherEx* dispatcher = _PdGetCmdDispatcher(app);
    sink->setDispatcher(dispatcher);
    RegisterAllCommands(dispatcher);

    IActionTarget* queried = nullptr;
    const HRESULT r = sink->QueryInterface(IID_IActionTarget, reinterpret_cast<void**>(&queried));
    *out = static_cast<IActionTarget*>(sink);
    if (queried)
        queried->Release();
    return r;
}
} // namespace morane
