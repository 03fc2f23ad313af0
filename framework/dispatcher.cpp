#include "framework/dispatcher.h"

#include <cstring>

#include "framework/guarded.h"

template <typename Base>
HRESULT ZCommandDispatcherImpl<Base>::RegisterCommand(uint32_t cmdId, uint32_t propId,
                                                      ICommandHandle* handler, int32_t defaultValue)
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
    const uint64_t stored = uint64_t(int64_t(defaultValue));
    auto [it, inserted] = m_table.try_emplace(cmdId);
    ZCmdItem& item = it->second;
    if (inserted) {
        item.handler = handler;
        item.props[0] = ZCmdItem::Slot{0, 0, propId, stored};
        item.count = 1;
        return S_OK;
    }
    if (item.findSlot(propId))
        return S_OK;
    if (item.count >= ZCmdItem::MaxProperties)
        return S_FALSE;
    item.props[item.count++] = ZCmdItem::Slot{0, 0, propId, stored};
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

HRESULT ZCommandDispatcherEx::InvokeExecute(ICommandHandle* handler, int64_t hostArg,
                                            uint32_t cmdId, uint32_t flags,
                                            IZCommandParams* params)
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
        for (int i = 0; i < item->count; ++i) {
            ZCmdItem::Slot& s = item->props[i];
            if (!s.present && propertyType(s.propId) != 4) {
                s.value = s.defaultValue;
                s.present = 1;
            }
        }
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

    ZCmdItem::Slot* s = item->findSlot(propId);
    if (!s)
        return item->unsupported ? S_CMD_NOTHANDLED : S_OK;
    if (!s->present) {
        if (item->unsupported)
            return S_CMD_NOTHANDLED;
        if (propertyType(propId) == 4) {
            item->handler->UpdateInterfaceState(cmdId, hostArg, m_context, item);
            if (!s->present) {
                s->value = s->defaultValue;
                s->present = 1;
            }
        }
    }
    if (out) {
        if (propertyType(propId) == 2) {
            const int32_t v = int32_t(s->value);
            std::memcpy(out, &v, sizeof v);
        } else {
            std::memcpy(out, &s->value, sizeof s->value);
        }
    } else {
        // Nobody takes the value, so it must not leak.
        ZCmdItem::freeValue(propId, s->value);
    }
    s->value = 0;
    s->present = 0;
    return S_OK;
}

ZCommandDispatcherEx* ZCommandDispatcherEx::create(IZApplication* app)
{
    ZCommandDispatcherObject* d = ZCommandDispatcherObject::CreateInstance();
    if (d)
        d->setContext(app);
    return d;
}
