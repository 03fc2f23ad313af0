// Reading order commands: the reading-order display and its three modes.
#pragma once

#include <cstdint>

#include "framework/command_decl.h"

namespace moranehelper {
// Opens the reading-order tab of the active view's navigation panel, or closes
// the panel when it is open on that tab, and brings the document's display
// flag in line. Nothing changes while automatic labelling runs. Always 0.
uint32_t ToggleReadingOrderPanel(IZApplication* app);
} // namespace moranehelper

MORANE_COMMAND(ZCommand_ReadingOrder, ZCommandDocument, MORANE_BODIES);
// The three modes: one body, the mode by row.
MORANE_ROW_FAMILY(ZReadingOrderModeCommand, ZCommandDocument);
MORANE_ROW_COMMAND(ZCommand_NoneReadingOrder, ZReadingOrderModeCommand, 42565);
MORANE_ROW_COMMAND(ZCommand_StructReadingOrder, ZReadingOrderModeCommand, 42566);
MORANE_ROW_COMMAND(ZCommand_ContentReadingOrder, ZReadingOrderModeCommand, 42567);
