// Measurement commands: the measuring mode, its three tools, the result
// panel, the scale dialog and the four snapping switches.
#pragma once

#include "framework/command_decl.h"

struct IZCommandParams;
struct IZApplication;

namespace moranehelper {
// Leaves measuring when it runs, else ends other editing and starts it.
void ToggleMeasureMode(IZCommandParams* params, struct IZMainWindow* mainWindow,
    struct IZDocument* document, struct IZPdfView* view);
} // namespace moranehelper

MORANE_ROW_FAMILY(ZMeasureToolCommand, ZCommandDocument);
MORANE_ROW_FAMILY(ZMeasureSnapCommand, ZCommandDocument);

MORANE_COMMAND(ZCommand_MeasureTool, ZCommandDocument, MORANE_BODIES);
MORANE_ROW_COMMAND(ZCommand_MeasureDistance, ZMeasureToolCommand, 42525);
MORANE_ROW_COMMAND(ZCommand_MeasurePerimeter, ZMeasureToolCommand, 42526);
MORANE_ROW_COMMAND(ZCommand_MeasureArea, ZMeasureToolCommand, 42527);
MORANE_COMMAND(ZCommand_MeasureScale, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_MeasureResultPanel, ZCommandDocument, MORANE_BODIES);
MORANE_ROW_COMMAND(ZCommand_AdsorptionEndpoint, ZMeasureSnapCommand, 42530);
MORANE_ROW_COMMAND(ZCommand_AdsorptionMidpoint, ZMeasureSnapCommand, 42531);
MORANE_ROW_COMMAND(ZCommand_AdsorptionPath, ZMeasureSnapCommand, 42532);
MORANE_ROW_COMMAND(ZCommand_AdsorptionIntersection, ZMeasureSnapCommand, 42533);
MORANE_COMMAND(ZCommand_MeasureToolExit, ZCommandDocument, MORANE_BODIES);
