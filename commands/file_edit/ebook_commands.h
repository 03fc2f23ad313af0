// E-book commands: the reader's three page modes, opening another e-book,
// saving under another name and leaving the reader.
#pragma once

#include "framework/command_decl.h"

// The page modes: one body; each row names its layout.
class ZEbookPageModeCommand : public ZRowCommand<ZCommandDocument> {
public:
    MORANE_BODIES
};
MORANE_ROW_COMMAND(ZCommand_EbookSelfAdaptionPage, ZEbookPageModeCommand, 42182);
MORANE_ROW_COMMAND(ZCommand_EbookSinglePage, ZEbookPageModeCommand, 42183);
MORANE_ROW_COMMAND(ZCommand_EbookDoublePage, ZEbookPageModeCommand, 42184);

class ZCommand_EbookOpenFile : public ZCommandDocument {
public:
    static ICommandHandle* Instance();
    MORANE_EXECUTE_BODY
    MORANE_SHARED_STATE(alwaysEnabled)
    // The open loop of the open command, without its per-file open source.
    uint32_t openChosenEbooks(int64_t hostArg, uint32_t cmdId, uint32_t flags,
        IZCommandParams* params, IZApplication* app);
};
MORANE_COMMAND(
    ZCommand_EbookSaveAs, ZCommandDocument, MORANE_EXECUTE_BODY MORANE_SHARED_STATE(alwaysEnabled));
MORANE_COMMAND(
    ZCommand_EbookExit, ZCommandDocument, MORANE_EXECUTE_BODY MORANE_SHARED_STATE(alwaysEnabled));
MORANE_COMMAND(ZCommand_EbookReserve, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(alwaysDisabled));
