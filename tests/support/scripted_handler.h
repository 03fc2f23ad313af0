// A command handler whose answers a test scripts, for driving a dispatcher
// that has no command table.
#pragma once

#include <functional>

#include "framework/host/command.h"

// Records what a dispatcher sends before answering it, so that a test can check both the arguments
// and the number of calls. Execute answers with a fixed number, while the two update calls hand
// the item to replaceable callbacks; these must hold a function, since calling an empty
// std::function throws. UpdateInterfaceState keeps a count but no arguments, and answers 0.
struct ScriptedHandler : ICommandHandle {
    std::function<int32_t(ICommandItem*)> update = [](ICommandItem*) { return 0; };
    std::function<void(ICommandItem*)> updateInterface = [](ICommandItem*) {};
    int32_t executeResult = 0;
    int updateCalls = 0;
    int interfaceCalls = 0;
    struct {
        int64_t hostArg = 0;
        uint32_t cmdId = 0, flags = 0;
        IZCommandParams* params = nullptr;
        IZApplication* app = nullptr;
        int calls = 0;
    } lastExecute;
    uint16_t lastUpdateId = 0;
    int64_t lastUpdateHostArg = 0;
    IZApplication* lastUpdateApp = nullptr;

    int32_t Execute(int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params,
                    IZApplication* app) override
    {
        // The braces build a complete new record first, so the old count is read before it is
        // overwritten: 0 becomes 1, then 2.
        lastExecute = {hostArg, cmdId, flags, params, app, lastExecute.calls + 1};
        return executeResult;
    }
    int32_t UpdateState(uint16_t cmdId, int64_t hostArg, IZApplication* app, ICommandItem* item) override
    {
        ++updateCalls;
        lastUpdateId = cmdId;
        lastUpdateHostArg = hostArg;
        lastUpdateApp = app;
        return update(item);
    }
    int32_t UpdateInterfaceState(uint16_t, int64_t, IZApplication*, ICommandItem* item) override
    {
        ++interfaceCalls;
        updateInterface(item);
        return 0;
    }
};
