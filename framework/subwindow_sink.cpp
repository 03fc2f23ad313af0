/*
 * Creates a sub-window's sink and serves its event and action interfaces from one object.
 */
#include "framework/subwindow_sink.h"

#include "entry/entry.h"
#include "platform/com/zcomobject.h"

HRESULT ZPdfWindowEvent::QueryInterface(REFIID iid, void** out)
{
    if (!out)
        return E_POINTER;
    // COM identity needs one pointer for IUnknown on each request, so it comes from the
    // IGeneralEvent base.
    if (iid == IID_IGeneralEvent || iid == IID_IUnknown) {
        *out = static_cast<IGeneralEvent*>(this);
    } else if (iid == IID_IActionTarget) {
        *out = static_cast<IActionTarget*>(this);
    } else {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    static_cast<IGeneralEvent*>(this)->AddRef();
    return S_OK;
}

HRESULT ZPdfWindowEvent::OnEvent(uint32_t eventId, IROStringsMap*, IROStringsMap*)
{
    return eventId == 784 ? S_FALSE : S_CMD_NOTHANDLED;
}

namespace morane {
HRESULT _PdCreateSubWindowEvent(IZWindow*, IActionTarget** out)
{
    if (!out)
        return E_POINTER;
    auto* sink = zbase::ZComObject<ZPdfWindowEvent>::CreateInstance();
    // On this path *out stays unwritten, so the caller must go by the result.
    if (!sink)
        return E_OUTOFMEMORY;
    *out = static_cast<IActionTarget*>(sink);
    return S_OK;
}
} // namespace morane
