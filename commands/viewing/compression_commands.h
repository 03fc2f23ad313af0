// Save-before-operation confirmation, compression and page extraction.
#pragma once

#include "framework/command_decl.h"

// Hands compression to the host's PDF main window.
MORANE_GUARDED_COMMAND(ZCommand_CompressBridge, ZCommandSystem, MORANE_BODIES);
// Opens the host's page-extraction dialog on the selected pages.
MORANE_COMMAND(ZCommand_PDFExtractPage, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_DocExcerpt, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(registeredDefaults));
// Its repeat guard is set up and never consulted.
MORANE_GUARDED_COMMAND(ZCommand_Compress, ZCommandDocument, MORANE_EXECUTE_NOTHING(1));
// Returns 1 from UpdateState, so the host always reads its registered
// defaults: hidden and disabled.
class ZCommand_SaveAsPDFCompressBridge : public ZCommandDocument {
public:
    static ICommandHandle* Instance();
    MORANE_EXECUTE_NOTHING(1)
    int32_t UpdateState(uint16_t, int64_t, IZApplication*, ICommandItem*) override { return 1; }
};
