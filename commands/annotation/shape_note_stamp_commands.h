// Shape, note and stamp tool commands: each makes its drawing tool current,
// or switches it off when it is current already.
#pragma once

#include "framework/command_decl.h"

// One body for the family; each class names its row of the table.
class ZDrawingToolCommand : public ZRowCommand<ZCommandDocument> {
public:
    int32_t Execute(int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params,
        IZApplication* app) override;
    int32_t UpdateState(
        uint16_t cmdId, int64_t hostArg, IZApplication* app, ICommandItem* item) override;
};

#define MORANE_DRAWING_TOOL_COMMAND(Name, id) MORANE_ROW_COMMAND(Name, ZDrawingToolCommand, id)

MORANE_DRAWING_TOOL_COMMAND(ZCommand_Note, 42117);
MORANE_DRAWING_TOOL_COMMAND(ZCommand_Line, 42131);
MORANE_DRAWING_TOOL_COMMAND(ZCommand_Square, 42137);
MORANE_DRAWING_TOOL_COMMAND(ZCommand_Circle, 42138);
MORANE_DRAWING_TOOL_COMMAND(ZCommand_Polygon, 42139);
MORANE_DRAWING_TOOL_COMMAND(ZCommand_PolyLine, 42140);
MORANE_DRAWING_TOOL_COMMAND(ZCommand_Arrow, 42141);
MORANE_DRAWING_TOOL_COMMAND(ZCommand_Cloudy, 42142);
MORANE_DRAWING_TOOL_COMMAND(ZCommand_AnnotShape, 42143);
MORANE_COMMAND(ZCommand_ShapeFillColor, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(alwaysEnabled));
MORANE_COMMAND(ZCommand_ShapeBorderColor, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(alwaysDisabled));
MORANE_DRAWING_TOOL_COMMAND(ZCommand_Stamp, 42146);
