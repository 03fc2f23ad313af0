// Makes every command of the table known to a dispatcher.
#pragma once

#include "framework/host/command.h"

// Registers each row's properties, in row order, with the row's handler.
// Pairs the dispatcher holds already stay as they are. Stops at the first
// registration that fails (a failure code, not a refusal) and answers it.
HRESULT RegisterAllCommands(ICommandDispatcherEx* dispatcher);
// The same for the library's own dispatcher, a row at a time; once the whole
// table is in, again on that dispatcher is at once S_OK.
class ZCommandDispatcherEx;
HRESULT RegisterCommandTable(ZCommandDispatcherEx* dispatcher);
