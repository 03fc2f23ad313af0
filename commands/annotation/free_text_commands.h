// Free text, text box and callout commands.
#pragma once

#include "framework/command_decl.h"

MORANE_COMMAND(
    ZCommand_FontColor, ZCommandDocument, MORANE_EXECUTE_NOTHING(0) MORANE_PENDING_UPDATESTATE);
MORANE_PENDING_COMMAND(ZCommand_FreeText, ZCommandDocument);
MORANE_COMMAND(
    ZCommand_FontItatic, ZCommandDocument, MORANE_EXECUTE_NOTHING(0) MORANE_PENDING_UPDATESTATE);
MORANE_COMMAND(
    ZCommand_FontBold, ZCommandDocument, MORANE_EXECUTE_NOTHING(0) MORANE_PENDING_UPDATESTATE);
MORANE_COMMAND(
    ZCommand_FontUnderLine, ZCommandDocument, MORANE_EXECUTE_NOTHING(0) MORANE_PENDING_UPDATESTATE);
MORANE_COMMAND(ZCommand_FontCenterLine, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_PENDING_UPDATESTATE);
MORANE_COMMAND(ZCommand_HighlightColor, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_PENDING_UPDATESTATE);
MORANE_PENDING_COMMAND(ZCommand_TextCommentBox, ZCommandDocument);
MORANE_COMMAND(ZCommand_TextBoxBkColor, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(alwaysEnabled));
MORANE_PENDING_COMMAND(ZCommand_TextBoxBorderColor, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_InstructBox, ZCommandDocument);
MORANE_COMMAND(ZCommand_InstructBoxBkColor, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(alwaysEnabled));
MORANE_PENDING_COMMAND(ZCommand_InstructBoxBorderColor, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_FormBoxBorderColor, ZCommandDocument);
