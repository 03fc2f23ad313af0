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

ZCommandDispatcherEx* ZCommandDispatcherEx::create(IZApplication* app)
{
    ZCommandDispatcherObject* d = ZCommandDispatcherObject::CreateInstance();
    if (d)
        d->setContext(app);
    return d;
}
