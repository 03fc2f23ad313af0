#include "framework/dispatcher.h"

#include "framework/guarded.h"

template <typename Base>
HRESULT ZCommandDispatcherImpl<Base>::RegisterCommand(
    uint32_t cmdId, uint32_t propId, ICommandHandle* handler, int32_t defaultValue)
{
    if (!handler)
        return S_FALSE;
    // A default of a string, interface or array type would later be freed as a pointer.
    switch (propertyType(propId)) {
    case 1:
    case 4:
    case 5:
    case 6:
        if (defaultValue != 0)
            return S_FALSE;
        break;
    default:
        break;
    }
    bool added = false;
    ZCmdItem* item = m_table.findOrAdd(cmdId, &added);
    if (!item)
        return E_OUTOFMEMORY;
    // A known id keeps its first handler.
    if (added)
        item->handler = handler;
    return item->addProperty(propId, defaultValue) ? S_OK : S_FALSE;
}

template class ZCommandDispatcherImpl<ICommandDispatcherEx>;

HRESULT ZCommandDispatcherEx::QueryInterface(REFIID iid, void** out)
{
    if (!out)
        return E_POINTER;
    if (iid == IID_ICommandDispatcherEx || iid == IID_IUnknown) {
        *out = static_cast<ICommandDispatcherEx*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

HRESULT ZCommandDispatcherEx::InvokeExecute(ICommandHandle* handler, int64_t hostArg,
    uint32_t cmdId, uint32_t flags, IZCommandParams* params)
{
    return handler->Execute(hostArg, cmdId, flags, params, m_context);
}

HRESULT ZCommandDispatcherEx::InvokeQuery(ZCmdItem* item, uint32_t key, int64_t hostArg, void* out)
{
    const uint32_t propId = key >> 16;
    const uint16_t cmdId = uint16_t(key & 0xFFFF);

    if (propId == PropRefresh) {
        item->unsupported = 0;
        item->clearValues();
        const HRESULT r = item->handler->UpdateState(cmdId, hostArg, m_context, item);
        item->fillDefaults();
        if (r == S_CMD_NOTHANDLED) {
            item->clearValues();
            item->unsupported = 1;
        }
        return r;
    }

    if (propId == PropRelease) {
        item->clearValues();
        return item->unsupported ? S_CMD_NOTHANDLED : S_OK;
    }

    const int slot = item->findSlot(propId);
    if (slot < 0)
        return item->unsupported ? S_CMD_NOTHANDLED : S_OK;
    if (!item->isFilled(slot)) {
        if (item->unsupported)
            return S_CMD_NOTHANDLED;
        if (item->isOnDemand(slot)) {
            item->handler->UpdateInterfaceState(cmdId, hostArg, m_context, item);
            item->fillDefault(slot);
        }
    }
    item->takeValue(slot, out);
    return S_OK;
}

ZCommandDispatcherEx* ZCommandDispatcherEx::create(IZApplication* app)
{
    ZCommandDispatcherObject* d = ZCommandDispatcherObject::CreateInstance();
    if (d)
        d->setContext(app);
    return d;
}
