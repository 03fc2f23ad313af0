// Rotate, split and crop page commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_RotatePages, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_RotateDoc, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_ClipPage, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_SplitPage, ZCommandDocument);
