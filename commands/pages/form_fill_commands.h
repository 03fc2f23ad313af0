// Form filling commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_FormFilling, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FormCheck, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FormTick, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FormCross, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FormCircle, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FormRectangle, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FormRhombus, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FormStar, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FormDate, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FormDateCh, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FormDateTransverse, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FormDatePoint, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FormDateBackslash, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FormExit, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FormDateBackslashMMDD, ZCommandDocument);
