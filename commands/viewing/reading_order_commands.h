// Reading order commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_ReadingOrder, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_NoneReadingOrder, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_StructReadingOrder, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_ContentReadingOrder, ZCommandDocument);
