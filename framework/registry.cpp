/*
 * Walks the command table and hands its rows to a dispatcher, one property at a time through the
 * host's interface or a whole row at once for the library's own class.
 */
#include "framework/registry.h"

#include "framework/command_table.h"
#include "framework/dispatcher.h"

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
            // FAILED holds only for negative codes, so S_FALSE lets the loop go on.
            if (FAILED(r))
                return r;
        }
    }
    return S_OK;
}

HRESULT RegisterCommandTable(ZCommandDispatcherEx* dispatcher)
{
    if (!dispatcher || dispatcher->holdsCommandTable())
        return S_OK;
    for (const morane::CommandRow& row : morane::commandTable()) {
        const HRESULT r = dispatcher->registerProperties(
            row.id, row.instance(), row.properties, row.propertyCount);
        if (FAILED(r))
            return r;
    }
    // Set only after the last row went in, so a call after a failure starts again from the first
    // row.
    dispatcher->setHoldsCommandTable();
    return S_OK;
}
