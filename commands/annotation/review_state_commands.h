// Review states, annotation visibility and highlight export.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_SetStateNone, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_SetStateAccept, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_SetStateFinish, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_SetStateReject, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_SetStateCancel, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_SuperNoteMode, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_HideAnnotations, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_AddSignFiled, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_ExportHighlight, ZCommandDocument);
