// Rotate, split and crop page commands.
#pragma once

#include "framework/command_decl.h"

MORANE_COMMAND_OWN_BODIES(ZCommand_RotatePages, ZCommandDocument);
MORANE_COMMAND_OWN_BODIES(ZCommand_RotateDoc, ZCommandDocument);
MORANE_COMMAND_OWN_BODIES(ZCommand_ClipPage, ZCommandDocument);
MORANE_COMMAND_OWN_BODIES(ZCommand_SplitPage, ZCommandDocument);

namespace moranehelper {

// Whether the split-page command is shown: the "ShowSplitPageEntrance" setting.
bool IsSplitPageEntranceShown(IZApplication* app);

} // namespace moranehelper
