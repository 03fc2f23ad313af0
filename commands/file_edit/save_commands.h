// Save commands.
#pragma once

#include "framework/command_decl.h"

// Carries the repeat guard without reading it.
MORANE_GUARDED_COMMAND(ZCommand_SaveAs_CompressBridge, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_PENDING_UPDATESTATE);
MORANE_PENDING_COMMAND(ZCommand_SaveFile, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_SaveAllFiles, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_SaveAs, ZCommandDocument);
