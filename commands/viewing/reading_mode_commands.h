// Reading mode and panel commands.
#pragma once

#include "framework/command_decl.h"

MORANE_COMMAND(ZCommand_ReadingMode, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_ExitReadingMode, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_ReadingModeBookMark, ZCommandDocument, MORANE_BODIES);
// Remembers the toolbox style last shown (2 at load).
MORANE_COMMAND(ZCommand_AnnoToolBox, ZCommandDocument, MORANE_BODIES);
// Has ZCommandSystem as its base, unlike its neighbours: it works on the main window's side panel
// and needs no open document.
MORANE_COMMAND(ZCommand_NavigationBarVisible, ZCommandSystem, MORANE_BODIES);
// Declares an Execute body only, so the item's state is whatever the base class provides.
MORANE_COMMAND(ZCommand_FloatToolBarVisible, ZCommandDocument, MORANE_EXECUTE_BODY);
MORANE_COMMAND(ZCommand_ChangeBackGround, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_BackGroundEyeShield, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_HideNavigationPanel, ZCommandDocument, MORANE_BODIES);
