#pragma once

#include "framework/cmditem.h"
#include "framework/command_index.h"
#include "framework/host/command.h"
#include "platform/com/zcomobject.h"

// Table work shared by dispatchers: lookup and registration. The calls into
// the handlers are left to the concrete class.
template <typename Base> class ZCommandDispatcherImpl : public Base {
public:
    HRESULT QueryCommandState(int64_t unused, uint32_t key, int64_t hostArg, void* out) override
    {
        return queryState(key, hostArg, out);
    }

    HRESULT ExecuteCommand(
        int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params) override
    {
        return executeCommand(hostArg, cmdId, flags, params);
    }

    HRESULT RegisterCommand(
        uint32_t cmdId, uint32_t propId, ICommandHandle* handler, int32_t defaultValue) override;

    // The two operations without a virtual call, for the library's own sinks.
    // A plain read of a value the item holds or of an integer is answered
    // here; the rest of the protocol goes to the concrete class.
    HRESULT queryState(uint32_t key, int64_t hostArg, void* out)
    {
        // Looked up by the low half of the key only; every registered id is below 65536.
        ZCmdItem* item = m_table.find(key & 0xFFFF);
        if (!item)
            return S_CMD_NOTHANDLED;
        const uint32_t propId = key >> 16;
        if (propId != PropRefresh && propId != PropRelease) {
            const int slot = item->findSlot(propId);
            if (slot < 0)
                return item->unsupported ? S_CMD_NOTHANDLED : S_OK;
            if (item->isFilled(slot)) {
                item->takeValue(slot, out);
                return S_OK;
            }
            if (item->unsupported)
                return S_CMD_NOTHANDLED;
            if (!item->isOnDemand(slot)) {
                item->takeValue(slot, out);
                return S_OK;
            }
        }
        return InvokeQuery(item, key, hostArg, out);
    }
    HRESULT executeCommand(int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params)
    {
        ZCmdItem* item = m_table.find(cmdId);
        if (!item)
            return S_CMD_NOTHANDLED;
        return InvokeExecute(item->handler, hostArg, cmdId, flags, params);
    }

    virtual ~ZCommandDispatcherImpl() = default;
    virtual HRESULT InvokeExecute(ICommandHandle* handler, int64_t hostArg, uint32_t cmdId,
        uint32_t flags, IZCommandParams* params)
        = 0;
    virtual HRESULT InvokeQuery(ZCmdItem* item, uint32_t key, int64_t hostArg, void* out) = 0;

    void setContext(IZApplication* app) { m_context = app; }
    IZApplication* context() const { return m_context; }

protected:
    ZCommandIndex m_table;
    IZApplication* m_context = nullptr;
};

class ZCommandDispatcherEx : public ZCommandDispatcherImpl<ICommandDispatcherEx> {
public:
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT InvokeExecute(ICommandHandle* handler, int64_t hostArg, uint32_t cmdId, uint32_t flags,
        IZCommandParams* params) override;
    HRESULT InvokeQuery(ZCmdItem* item, uint32_t key, int64_t hostArg, void* out) override;

    // A new dispatcher with reference count 1 and the application as context.
    static ZCommandDispatcherEx* create(IZApplication* app);
};
