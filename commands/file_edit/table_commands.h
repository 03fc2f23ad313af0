// Table commands.
#pragma once

#include "framework/command_decl.h"

MORANE_COMMAND(ZCommand_TableCellFillColor, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(alwaysEnabled));
MORANE_COMMAND(ZCommand_InsertTable, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(alwaysEnabled));
MORANE_PENDING_COMMAND(ZCommand_InsertTablePalette, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_TableCellAlignmentPalette, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_TableCellHAlignPopup, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_TableCellVAlignPopup, ZCommandDocument);
MORANE_COMMAND(ZCommand_TableBorderDisplay, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(registeredDefaults));
MORANE_PENDING_COMMAND(ZCommand_EditRecognizeTable, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_PrevRecognizeText, ZCommandDocument);
