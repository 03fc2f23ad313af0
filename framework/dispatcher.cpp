#include "framework/dispatcher.h"

#include "framework/guarded.h"

namespace {
// A default of a string, interface or array type would later be freed as a pointer.
bool acceptsDefault(uint32_t propId, int32_t defaultValue)
{
    switch (propertyType(propId)) {
    case 1:
    case 4:
    case 5:
    case 6:
        return defaultValue == 0;
    default:
        return true;
    }
}
} // namespace

template <typename Base>
ZCmdItem* ZCommandDispatcherImpl<Base>::itemFor(uint32_t cmdId, ICommandHandle* handler)
{
    bool added = false;
    ZCmdItem* item = m_table.findOrAdd(cmdId, &added);
    // A known id keeps its first handler.
    if (item && added)
        item->handler = handler;
    return item;
}

template <typename Base>
HRESULT ZCommandDispatcherImpl<Base>::RegisterCommand(
    uint32_t cmdId, uint32_t propId, ICommandHandle* handler, int32_t defaultValue)
{
    if (!handler || !acceptsDefault(propId, defaultValue))
        return S_FALSE;
    ZCmdItem* item = itemFor(cmdId, handler);
    if (!item)
        return E_OUTOFMEMORY;
    return item->addProperty(propId, defaultValue) ? S_OK : S_FALSE;
}

template <typename Base>
HRESULT ZCommandDispatcherImpl<Base>::registerProperties(uint32_t cmdId, ICommandHandle* handler,
    const morane::CommandRegistration* properties, int count)
{
    if (!handler)
        return S_OK;
    ZCmdItem* item = nullptr;
    for (int i = 0; i < count; ++i) {
        const morane::CommandRegistration& p = properties[i];
        if (!acceptsDefault(p.propId, p.defaultValue))
            continue;
        if (!item && !(item = itemFor(cmdId, handler)))
            return E_OUTOFMEMORY;
        item->addProperty(p.propId, p.defaultValue);
    }
    return S_OK;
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
