// The objects the framework hands to the host, as the host sees them: each
// operation with a body runs inside a boundary, so no exception reaches the
// host, and the sinks and dispatchers hold a reference to themselves for the
// length of a call that reaches the host, since a host call may drop the
// host's last one.
#pragma once

#include "framework/app_sink.h"
#include "framework/boundary.h"
#include "framework/dispatcher.h"
#include "platform/com/zcomobject.h"

class ZGuardedCommandDispatcher : public ZCommandDispatcherEx {
public:
    HRESULT QueryCommandState(int64_t unused, uint32_t key, int64_t hostArg, void* out) override
    {
        return morane::guardedResult(
            [&] { return ZCommandDispatcherEx::QueryCommandState(unused, key, hostArg, out); });
    }
    HRESULT ExecuteCommand(
        int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params) override
    {
        return morane::guardedResult(
            [&] { return ZCommandDispatcherEx::ExecuteCommand(hostArg, cmdId, flags, params); });
    }
    HRESULT RegisterCommand(
        uint32_t cmdId, uint32_t propId, ICommandHandle* handler, int32_t defaultValue) override
    {
        return morane::guardedResult([&] {
            return ZCommandDispatcherEx::RegisterCommand(cmdId, propId, handler, defaultValue);
        });
    }
};
using ZCommandDispatcherObject = zbase::ZComObject<ZGuardedCommandDispatcher>;

class ZGuardedAppEvent : public ZPdfAppEvent {
public:
    using ZPdfAppEvent::ZPdfAppEvent;

    // A query holds the sink only while a handler runs (the dispatcher sees to it).
    HRESULT QueryCommandState(int64_t unused, uint32_t key, int64_t hostArg, void* out) override
    {
        return morane::guardedResult(
            [&] { return ZPdfAppEvent::QueryCommandState(unused, key, hostArg, out); });
    }
    HRESULT ExecuteCommand(
        int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params) override
    {
        Hold hold(this);
        return morane::guardedResult(
            [&] { return ZPdfAppEvent::ExecuteCommand(hostArg, cmdId, flags, params); });
    }
    HRESULT QueryGroupState(const GUID* key, int* state) override
    {
        return morane::guardedResult([&] { return ZPdfAppEvent::QueryGroupState(key, state); });
    }
    HRESULT OnEvent(uint32_t eventId, IROStringsMap* args, IROStringsMap* namedArgs) override
    {
        Hold hold(this);
        return morane::guardedResult(
            [&] { return ZPdfAppEvent::OnEvent(eventId, args, namedArgs); });
    }
    HRESULT RegisterCommand(
        uint32_t cmdId, uint32_t propId, ICommandHandle* handler, int32_t defaultValue) override
    {
        return morane::guardedResult(
            [&] { return ZPdfAppEvent::RegisterCommand(cmdId, propId, handler, defaultValue); });
    }

private:
    class Hold {
    public:
        explicit Hold(ZPdfAppEvent* sink)
            : m_sink(static_cast<IActionTarget*>(sink))
        {
            m_sink->AddRef();
        }
        ~Hold() { m_sink->Release(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        IActionTarget* m_sink;
    };
};
using ZAppEventObject = zbase::ZComObject<ZGuardedAppEvent>;
