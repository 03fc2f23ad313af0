// Makes every command of the table known to a dispatcher.
#pragma once

#include "framework/host/command.h"

// Registers each row's properties, in row order, with the row's handler.
// Pairs the dispatcher holds already stay as they are.
void RegisterAllCommands(ICommandDispatcherEx* dispatcher);
