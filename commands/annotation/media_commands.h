// Audio and video commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_Video, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_Audio, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_InsertVideo, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_InsertAudio, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_ClickPlay, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AutoPlay, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AddPoster, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_DeleteMedia, ZCommandDocument);
MORANE_COMMAND(ZCommand_ExitMediaEdit, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(registeredDefaults));
