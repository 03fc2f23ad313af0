// Save-before-operation confirmation, compression and page extraction.
#pragma once

#include "framework/command_decl.h"

MORANE_GUARDED_COMMAND(
    ZCommand_CompressBridge, ZCommandSystem, MORANE_PENDING_EXECUTE MORANE_PENDING_UPDATESTATE);
MORANE_PENDING_COMMAND(ZCommand_PDFExtractPage, ZCommandDocument);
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
