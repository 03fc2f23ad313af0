#pragma once

#include <map>

#include "framework/cmditem.h"
#include "framework/host/command.h"
#include "platform/com/zcomobject.h"

// Table work shared by dispatchers: lookup and registration. The calls into
// the handlers are left to the concrete class.
template <typename Base>
class ZCommandDispatcherImpl : public Base {
public:
    HRESULT QueryCommandState(int64_t, uint32_t key, int64_t hostArg, void* out) override
    {
        // Looked up by the low half of the key only; every registered id is below 65536.
        auto it = m_table.find(key & 0xFFFF);
        if (it == m_table.end())
            return S_CMD_NOTHANDLED;
        return InvokeQuery(&it->second, key, hostArg, out);
    }

    HRESULT ExecuteCommand(int64_t hostArg, uint32_t cmdId, uint32_t flags,
                           IZCommandParams* params) override
    {
        auto it = m_table.find(cmdId);
        if (it == m_table.end())
            return S_CMD_NOTHANDLED;
        return InvokeExecute(it->second.handler, hostArg, cmdId, flags, params);
    }

    HRESULT RegisterCommand(uint32_t cmdId, uint32_t propId, ICommandHandle* handler,
                            int32_t defaultValue) override;

    virtual ~ZCommandDispatcherImpl() = default;
    virtual HRESULT InvokeExecute(ICommandHandle* handler, int64_t hostArg, uint32_t cmdId,
                                  uint32_t flags, IZCommandParams* params) = 0;
    virtual HRESULT InvokeQuery(ZCmdItem* item, uint32_t key, int64_t hostArg, void* out) = 0;

    void setContext(IZApplication* app) { m_context = app; }
    IZApplication* context() const { return m_context; }

protected:
    std::map<uint32_t, ZCmdItem> m_table;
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
