// Review states, annotation visibility, super-note mode and highlight export.
#pragma once

#include "framework/command_decl.h"

namespace moranehelper {
// Flips the active document's super-note mode (not for e-books); callers of
// other families use it to leave the mode.
void ToggleSuperNoteMode(IZApplication* app, IZCommandParams* params);
} // namespace moranehelper

MORANE_PENDING_COMMAND(ZCommand_SetStateNone, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_SetStateAccept, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_SetStateFinish, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_SetStateReject, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_SetStateCancel, ZCommandDocument);
MORANE_COMMAND(ZCommand_SuperNoteMode, ZCommandDocument,
               int32_t Execute(int64_t hostArg, uint32_t cmdId, uint32_t flags,
                   IZCommandParams* params, IZApplication* app) override;
               int32_t UpdateState(uint16_t cmdId, int64_t hostArg, IZApplication* app,
                   ICommandItem* item) override;);
MORANE_COMMAND(ZCommand_HideAnnotations, ZCommandDocument,
               int32_t Execute(int64_t hostArg, uint32_t cmdId, uint32_t flags,
                   IZCommandParams* params, IZApplication* app) override;
               int32_t UpdateState(uint16_t cmdId, int64_t hostArg, IZApplication* app,
                   ICommandItem* item) override;);
MORANE_PENDING_COMMAND(ZCommand_AddSignFiled, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_ExportHighlight, ZCommandDocument);
