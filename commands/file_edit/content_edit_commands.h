// Content-edit modes.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_EditText, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_EditImage, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_EditExit, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_EditInsertText, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_EditContent, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_EditContentInsertText, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_ShowContentFrame, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_CopyAsImage, ZCommandDocument);
