// Text markup commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_Highlight, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_SquigglyUnderline, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_Underline, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_Strikeout, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_ReplaceText, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_InsertText, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_UnderlineShape, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_HighlightAndAnnotation, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_UnderlineAndAnnotation, ZCommandDocument);
