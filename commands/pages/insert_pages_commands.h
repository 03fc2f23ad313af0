// Insert-pages commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_InsertBlankPages, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_InsertPagesFromDoc, ZCommandDocument);
MORANE_COMMAND(ZCommand_InsertPagesFromDragFile, ZCommandDocument, MORANE_PENDING_EXECUTE);
MORANE_PENDING_COMMAND(ZCommand_InsertPagesFromPic, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_InsertPagesFromScan, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_InsertPagesFromClipboard, ZCommandDocument);
