// Measurement commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_MeasureTool, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_MeasureDistance, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_MeasurePerimeter, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_MeasureArea, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_MeasureScale, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_MeasureResultPanel, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AdsorptionEndpoint, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AdsorptionMidpoint, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AdsorptionPath, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AdsorptionIntersection, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_MeasureToolExit, ZCommandDocument);
