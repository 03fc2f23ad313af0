// Image insertion.
#pragma once

#include "framework/command_decl.h"

MORANE_COMMAND(ZCommand_EditContentInsertImage, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(registeredDefaults));
MORANE_PENDING_COMMAND(ZCommand_AddImage, ZCommandDocument);
