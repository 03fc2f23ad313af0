// Review states, annotation visibility, super-note mode and highlight export.
#pragma once

#include "framework/command_decl.h"

#include <QString>
#include <QStringList>

#include "entry/helpers.h"
#include "framework/host/annotmanager.h"

namespace moranehelper {
// Flips the active document's super-note mode (not for e-books); callers of
// other families use it to leave the mode.
void ToggleSuperNoteMode(IZApplication* app, IZCommandParams* params);
// Writes every text, in list order and each in its font, to a new document
// of the suite's word processor; ends silently at the first failing step.
void ExportHighlightsToWordProcessor(const QStringList& texts, const QStringList& fontNames);
void SendSignFieldSourceEvent();
} // namespace moranehelper

// sendAnnotRMenuEvent and CheckEditeAuthorityAction are exported: entry/helpers.h.

// The five review states share one body; each class names its row.
class ZReviewStateCommand : public ZRowCommand<ZCommandDocument> {
public:
    int32_t Execute(int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params,
        IZApplication* app) override;
    int32_t UpdateState(
        uint16_t cmdId, int64_t hostArg, IZApplication* app, ICommandItem* item) override;
};
#define MORANE_REVIEW_STATE_COMMAND(Name, id) MORANE_ROW_COMMAND(Name, ZReviewStateCommand, id)

MORANE_REVIEW_STATE_COMMAND(ZCommand_SetStateNone, 3064);
MORANE_REVIEW_STATE_COMMAND(ZCommand_SetStateAccept, 3065);
MORANE_REVIEW_STATE_COMMAND(ZCommand_SetStateFinish, 3066);
MORANE_REVIEW_STATE_COMMAND(ZCommand_SetStateReject, 3067);
MORANE_REVIEW_STATE_COMMAND(ZCommand_SetStateCancel, 3068);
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
MORANE_COMMAND(ZCommand_AddSignFiled, ZCommandDocument,
               int32_t Execute(int64_t hostArg, uint32_t cmdId, uint32_t flags,
                   IZCommandParams* params, IZApplication* app) override;
               int32_t UpdateState(uint16_t cmdId, int64_t hostArg, IZApplication* app,
                   ICommandItem* item) override;);
MORANE_COMMAND(ZCommand_ExportHighlight, ZCommandDocument,
               int32_t Execute(int64_t hostArg, uint32_t cmdId, uint32_t flags,
                   IZCommandParams* params, IZApplication* app) override;
               int32_t UpdateState(uint16_t cmdId, int64_t hostArg, IZApplication* app,
                   ICommandItem* item) override;);
