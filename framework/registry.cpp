#include "framework/registry.h"

#include "framework/command_table.h"

void RegisterAllCommands(ICommandDispatcherEx* dispatcher)
{
    if (!dispatcher)
        return;
    ICommandDispatcher* target = dispatcher;
    for (const morane::CommandRow& row : morane::commandTable()) {
        ICommandHandle* handler = row.instance();
        // Results are not read: a pair that exists already is left alone.
        for (int i = 0; i < row.propertyCount; ++i)
            target->RegisterCommand(
                row.id, row.properties[i].propId, handler, row.properties[i].defaultValue);
    }
}
