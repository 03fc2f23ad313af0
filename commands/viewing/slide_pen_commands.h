// Slide-show pointer and pen commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_Arrowhead, ZCommandSystem);
MORANE_PENDING_COMMAND(ZCommand_LaserPen, ZCommandSystem);
MORANE_PENDING_COMMAND(ZCommand_PdfBallpointPen, ZCommandSystem);
MORANE_PENDING_COMMAND(ZCommand_PdfWatercolorPen, ZCommandSystem);
MORANE_PENDING_COMMAND(ZCommand_PdfHighlighter, ZCommandSystem);
MORANE_PENDING_COMMAND(ZCommand_InkColor, ZCommandSystem);
MORANE_PENDING_COMMAND(ZCommand_PdfEraserOne, ZCommandSystem);
MORANE_PENDING_COMMAND(ZCommand_PdfEraserAll, ZCommandSystem);
MORANE_PENDING_COMMAND(ZCommand_ArrowType, ZCommandSystem);
