// Path editing commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_PathShape, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_PathLine, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_PathRectangle, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_PathRoundRect, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_PathEllipse, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_PathLeftRotate90, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_PathRightRotate90, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_PathHorizontalFlip, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_PathVerticalFlip, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_EditPathVertex, ZCommandDocument);
MORANE_COMMAND(ZCommand_PathFillColor, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(alwaysEnabled));
MORANE_PENDING_COMMAND(ZCommand_EditPathMask, ZCommandDocument);
