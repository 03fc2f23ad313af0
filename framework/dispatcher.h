#pragma once

#include "framework/cmditem.h"
#include "framework/command_index.h"
#include "framework/command_table.h"
#include "framework/host/command.h"
#include "platform/com/zcomobject.h"

// What every dispatcher shares: the table, registration and the state and
// execute protocol with the handlers.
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
    // Registers several properties of one command, as RegisterCommand would
    // one by one, with one lookup of the item. A refused pair is skipped;
    // answers the first failure, else S_OK.
    HRESULT registerProperties(uint32_t cmdId, ICommandHandle* handler,
        const morane::CommandRegistration* properties, int count);

    // The two operations without a virtual call, for the library's own sinks.
    // A plain read of a value the item holds or of an integer is answered
    // here with one lookup of the item and one of the slot. What calls a
    // handler keeps `caller` (a sink of the application's dispatcher) or
    // else the dispatcher alive through the call, since the host may drop
    // its last reference inside it.
    HRESULT queryState(uint32_t key, int64_t hostArg, void* out, IUnknown* caller = nullptr)
    {
        // Looked up by the low half of the key only; every registered id is below 65536.
        ZCmdItem* item = m_table.find(key & 0xFFFF);
        if (!item)
            return S_CMD_NOTHANDLED;
        const uint32_t propId = key >> 16;
        if (propId == PropRefresh)
            return refresh(item, uint16_t(key), hostArg, caller);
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
            if (item->isOnDemand(slot))
                return readOnDemand(item, slot, uint16_t(key), hostArg, out, caller);
        }
        item->takeValue(slot, out);
        return S_OK;
    }
    HRESULT executeCommand(int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params)
    {
        ZCmdItem* item = m_table.find(cmdId);
        if (!item)
            return S_CMD_NOTHANDLED;
        Keep keep(this, nullptr);
        return item->handler->Execute(hostArg, cmdId, flags, params, m_context);
    }

    virtual ~ZCommandDispatcherImpl() = default;

    void setContext(IZApplication* app) { m_context = app; }
    IZApplication* context() const { return m_context; }

protected:
    // A reference for the length of a handler call: on the calling sink,
    // whose dispatcher is the application's and lives as long as the
    // process, else on the dispatcher itself.
    class Keep {
    public:
        Keep(Base* dispatcher, IUnknown* caller)
            : m_kept(caller ? caller : dispatcher)
        {
            m_kept->AddRef();
        }
        ~Keep() { m_kept->Release(); }
        Keep(const Keep&) = delete;
        Keep& operator=(const Keep&) = delete;

    private:
        IUnknown* m_kept;
    };

    // A refresh: the item's values go, the handler sets what it knows and
    // the rest take their defaults; a handler that does not handle the
    // command marks it unsupported until the next refresh.
    HRESULT refresh(ZCmdItem* item, uint16_t cmdId, int64_t hostArg, IUnknown* caller)
    {
        item->unsupported = 0;
        item->clearValues();
        Keep keep(this, caller);
        const HRESULT r = item->handler->UpdateState(cmdId, hostArg, m_context, item);
        item->fillDefaults();
        if (r == S_CMD_NOTHANDLED) {
            item->clearValues();
            item->unsupported = 1;
        }
        return r;
    }
    // An interface slot is filled when it is read.
    HRESULT readOnDemand(
        ZCmdItem* item, int slot, uint16_t cmdId, int64_t hostArg, void* out, IUnknown* caller)
    {
        Keep keep(this, caller);
        item->handler->UpdateInterfaceState(cmdId, hostArg, m_context, item);
        item->fillDefault(slot);
        item->takeValue(slot, out);
        return S_OK;
    }

    ZCmdItem* itemFor(uint32_t cmdId, ICommandHandle* handler);

    ZCommandIndex m_table;
    IZApplication* m_context = nullptr;
};

class ZCommandDispatcherEx : public ZCommandDispatcherImpl<ICommandDispatcherEx> {
public:
    HRESULT QueryInterface(REFIID iid, void** out) override;

    // A new dispatcher with reference count 1 and the application as context.
    static ZCommandDispatcherEx* create(IZApplication* app);

    // Whether the library's table went in whole once. Items and properties
    // are never taken out, so registering it again would change nothing: each
    // further sink of the application skips it.
    bool holdsCommandTable() const { return m_holdsCommandTable; }
    void setHoldsCommandTable() { m_holdsCommandTable = true; }

private:
    bool m_holdsCommandTable = false;
};
