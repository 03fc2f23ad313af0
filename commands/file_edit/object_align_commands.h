// Object alignment and distribution.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_ObjectAlignment, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_ObjectAlignToGroup, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_ObjectAlignToPage, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_ObjectAlignToLastObject, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_ObjectDistribute, ZCommandDocument);
