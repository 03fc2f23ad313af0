// Ink commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_GraffitiAnnot, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_GraffitiDraw, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_GraffitiSline, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_GraffitiExit, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_GraffitiLineColor, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_GraffitiLineOpacity, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_GraffitiLineWidth, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_GraffitiEraserPartType, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_GraffitiEraserWholeType, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_GraffitiDeleteAll, ZCommandDocument);
