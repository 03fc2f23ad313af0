// One handler for every command that does nothing and leaves each state at its
// default: what the allocation budgets and the dispatcher's benchmarks measure
// the dispatcher against, with no work of a handler's own.
#pragma once

#include "framework/host/command.h"

struct PlainHandler : ICommandHandle {
    int32_t Execute(int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication*) override
    {
        return 0;
    }
    int32_t UpdateState(uint16_t, int64_t, IZApplication*, ICommandItem*) override { return 0; }
    int32_t UpdateInterfaceState(uint16_t, int64_t, IZApplication*, ICommandItem*) override
    {
        return 0;
    }
};
