// Link commands: the link tool on and off, a link over the selected text or
// page objects, editing the selected link, removing every link.
#pragma once

#include "framework/command_decl.h"

MORANE_COMMAND_OWN_BODIES(ZCommand_LinkMode, ZCommandDocument);
MORANE_COMMAND_OWN_BODIES(ZCommand_EnterLinkMode, ZCommandDocument);
MORANE_COMMAND_OWN_BODIES(ZCommand_DeleteAllHyperLink, ZCommandDocument);
MORANE_COMMAND_OWN_BODIES(ZCommand_CreateLink, ZCommandDocument);
MORANE_COMMAND_OWN_BODIES(ZCommand_EditLink, ZCommandDocument);
