// Auto-scroll commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_AutoWheel, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_NegativeOneTimesSpeed, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_NegativeTwoTimesSpeed, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_OneTimesSpeed, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_TwoTimesSpeed, ZCommandDocument);
