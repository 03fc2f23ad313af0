// Reading mode and panel commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_ReadingMode, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_ExitReadingMode, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_ReadingModeBookMark, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AnnoToolBox, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_NavigationBarVisible, ZCommandSystem);
MORANE_COMMAND(ZCommand_FloatToolBarVisible, ZCommandDocument, MORANE_PENDING_EXECUTE);
MORANE_PENDING_COMMAND(ZCommand_ChangeBackGround, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_BackGroundEyeShield, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_HideNavigationPanel, ZCommandDocument);
