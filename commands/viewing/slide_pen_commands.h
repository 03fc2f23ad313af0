// Slide-show pointer and pen commands: the pointer tools, the ink colour and
// the pointer display.
#pragma once

#include "framework/command_decl.h"

// One body for the pointer tools and erasers; each class names its row.
MORANE_ROW_FAMILY(ZPlayPointerCommand, ZCommandSystem);

#define MORANE_PLAY_POINTER_COMMAND(Name, id) MORANE_ROW_COMMAND(Name, ZPlayPointerCommand, id)

MORANE_PLAY_POINTER_COMMAND(ZCommand_Arrowhead, 1063);
MORANE_PLAY_POINTER_COMMAND(ZCommand_LaserPen, 1064);
MORANE_PLAY_POINTER_COMMAND(ZCommand_PdfBallpointPen, 1065);
MORANE_PLAY_POINTER_COMMAND(ZCommand_PdfWatercolorPen, 1066);
MORANE_PLAY_POINTER_COMMAND(ZCommand_PdfHighlighter, 1067);
MORANE_PLAY_POINTER_COMMAND(ZCommand_PdfEraserOne, 1069);
MORANE_PLAY_POINTER_COMMAND(ZCommand_PdfEraserAll, 1070);
MORANE_COMMAND(ZCommand_InkColor, ZCommandSystem, MORANE_BODIES);
MORANE_COMMAND(ZCommand_ArrowType, ZCommandSystem, MORANE_BODIES);
