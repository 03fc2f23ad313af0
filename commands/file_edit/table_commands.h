// Table commands: inserting a table from the dialog or the ribbon grid, the
// cell alignment and border controls, and the two recognition switches.
#pragma once

#include "framework/command_decl.h"

MORANE_COMMAND(ZCommand_TableCellFillColor, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(alwaysEnabled));
MORANE_COMMAND(
    ZCommand_InsertTable, ZCommandDocument, MORANE_EXECUTE_BODY MORANE_SHARED_STATE(alwaysEnabled));
MORANE_COMMAND(ZCommand_InsertTablePalette, ZCommandDocument, MORANE_BODIES);

// The palette and the two popups: one body; each row names its entries.
class ZCellAlignmentCommand : public ZRowCommand<ZCommandDocument> {
public:
    MORANE_BODIES
};
MORANE_ROW_COMMAND(ZCommand_TableCellAlignmentPalette, ZCellAlignmentCommand, 42583);
MORANE_ROW_COMMAND(ZCommand_TableCellHAlignPopup, ZCellAlignmentCommand, 42584);
MORANE_ROW_COMMAND(ZCommand_TableCellVAlignPopup, ZCellAlignmentCommand, 42585);

MORANE_COMMAND(ZCommand_TableBorderDisplay, ZCommandDocument,
    MORANE_EXECUTE_BODY MORANE_SHARED_STATE(registeredDefaults));

// Table recognition and text pre-recognition: one body for both switches.
class ZRecognitionSwitchCommand : public ZRowCommand<ZCommandDocument> {
public:
    MORANE_BODIES
};
MORANE_ROW_COMMAND(ZCommand_EditRecognizeTable, ZRecognitionSwitchCommand, 42587);
MORANE_ROW_COMMAND(ZCommand_PrevRecognizeText, ZRecognitionSwitchCommand, 42593);
