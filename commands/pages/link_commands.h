// Link commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_LinkMode, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_EnterLinkMode, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_DeleteAllHyperLink, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_CreateLink, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_EditLink, ZCommandDocument);
