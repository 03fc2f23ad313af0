// Zoom and fit commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_UseMagnifier, ZCommandSystem);
MORANE_PENDING_COMMAND(ZCommand_ZoomIn, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_ZoomOut, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_ZoomCurrent100, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FitWidth, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FitPageSize, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FitVisible, ZCommandDocument);
