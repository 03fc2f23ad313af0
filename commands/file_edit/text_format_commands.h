// Text formatting commands.
#pragma once

#include "framework/command_decl.h"

MORANE_GUARDED_COMMAND(
    ZCommand_GrowFontPrismo, ZCommandDocument, MORANE_PENDING_EXECUTE MORANE_PENDING_UPDATESTATE);
MORANE_GUARDED_COMMAND(
    ZCommand_ShrinkFontPrismo, ZCommandDocument, MORANE_PENDING_EXECUTE MORANE_PENDING_UPDATESTATE);
MORANE_PENDING_COMMAND(ZCommand_ClearFormatsPrismo, ZCommandDocument);
MORANE_COMMAND(ZCommand_TextBold, ZCommandDocument, MORANE_PENDING_EXECUTE);
MORANE_COMMAND(ZCommand_TextItalic, ZCommandDocument, MORANE_PENDING_EXECUTE);
MORANE_COMMAND(ZCommand_TextUnderline, ZCommandDocument, MORANE_PENDING_EXECUTE);
MORANE_COMMAND(ZCommand_TextStrikethought, ZCommandDocument, MORANE_PENDING_EXECUTE);
MORANE_PENDING_COMMAND(ZCommand_Superscript, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_Subscript, ZCommandDocument);
MORANE_COMMAND(ZCommand_FormatAlignLeft, ZCommandDocument, MORANE_PENDING_EXECUTE);
MORANE_COMMAND(ZCommand_FormatAlignCenter, ZCommandDocument, MORANE_PENDING_EXECUTE);
MORANE_COMMAND(ZCommand_FormatAlignRight, ZCommandDocument, MORANE_PENDING_EXECUTE);
MORANE_PENDING_COMMAND(ZCommand_DecreaseIndent, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_IncreaseIndent, ZCommandDocument);
MORANE_COMMAND(ZCommand_PopMenuFormatAlign, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_PENDING_UPDATESTATE);
MORANE_PENDING_COMMAND(ZCommand_PopMenuLineSpaceMultiple, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FormatAlignment, ZCommandDocument);
MORANE_COMMAND(ZCommand_FormatAlignJustify, ZCommandDocument, MORANE_PENDING_EXECUTE);
MORANE_PENDING_COMMAND(ZCommand_PopMenuLineSpace, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FormatBrush, ZCommandDocument);
MORANE_COMMAND(ZCommand_PDFFontReplace, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(registeredDefaults));
