// E-book commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_EbookSelfAdaptionPage, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_EbookSinglePage, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_EbookDoublePage, ZCommandDocument);
MORANE_COMMAND(ZCommand_EbookOpenFile, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(alwaysEnabled));
MORANE_COMMAND(ZCommand_EbookSaveAs, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(alwaysEnabled));
MORANE_COMMAND(ZCommand_EbookExit, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(alwaysEnabled));
MORANE_COMMAND(
    ZCommand_EbookReserve, ZCommandDocument, MORANE_EXECUTE_NOTHING(0) MORANE_PENDING_UPDATESTATE);
