// Shape, note and stamp tool commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_Note, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_Line, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_Square, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_Circle, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_Polygon, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_PolyLine, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_Arrow, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_Cloudy, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AnnotShape, ZCommandDocument);
MORANE_COMMAND(ZCommand_ShapeFillColor, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(alwaysEnabled));
MORANE_COMMAND(ZCommand_ShapeBorderColor, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(alwaysDisabled));
MORANE_PENDING_COMMAND(ZCommand_Stamp, ZCommandDocument);
