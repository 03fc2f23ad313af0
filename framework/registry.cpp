#include "framework/registry.h"

#include "framework/command_table.h"

HRESULT RegisterAllCommands(ICommandDispatcherEx* dispatcher)
{
    if (!dispatcher)
        return S_OK;
    ICommandDispatcher* target = dispatcher;
    for (const morane::CommandRow& row : morane::commandTable()) {
        ICommandHandle* handler = row.instance();
        // A refusal is not a failure: a pair that exists already is left alone.
        for (int i = 0; i < row.propertyCount; ++i) {
            const HRESULT r = target->RegisterCommand(
                row.id, row.properties[i].propId, handler, row.properties[i].defaultValue);
            if (FAILED(r))
                return r;
        }
    }
    return S_OK;
}
