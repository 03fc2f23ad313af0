// Free text, text box and callout commands: each switches the document, its
// editor and the main window into the creation mode of one kind, or out.
#pragma once

#include "entry/helpers.h"
#include "framework/command_decl.h"
#include "framework/host/document.h"

// FreeTextExecAction is exported: entry/helpers.h.

namespace moranehelper {
// On only for type 1 (text box) and 47 (callout); always 0.
int ToggleTextBoxMode(IZApplication* app, int type);
int ToggleCalloutMode(IZApplication* app, int type);
// Hands the manager's defaults of the kind to its named default appearance.
void SyncTextBoxDefaultStyle(IZApplication* app);
void SyncCalloutDefaultStyle(IZApplication* app);
// Ends form-fill activity when a text tool starts.
void EndFormFillAfterTextTool(IZApplication* app, IZPdfDocument* document);
void ShowSignedDocEditedTip(IZApplication* app);
} // namespace moranehelper

#define MORANE_FREE_TEXT_COMMAND(Name) MORANE_COMMAND_OWN_BODIES(Name, ZCommandDocument)

// Format commands that only report whether an annotation's text is edited.
#define MORANE_TEXT_FORMAT_STATE_COMMAND(Name)                                                     \
    MORANE_COMMAND(Name, ZCommandDocument,                                                         \
                   MORANE_EXECUTE_NOTHING(0) int32_t UpdateState(uint16_t cmdId, int64_t hostArg,  \
                       IZApplication* app, ICommandItem* item) override;)

// The border-colour commands: they ask for the right to annotate and leave it there.
#define MORANE_BORDER_COLOR_COMMAND(Name)                                                          \
    MORANE_COMMAND(Name, ZCommandDocument,                                                         \
                   int32_t Execute(int64_t hostArg, uint32_t cmdId, uint32_t flags,                \
                       IZCommandParams* params, IZApplication* app) override;                      \
                   MORANE_SHARED_STATE(documentOpen))

MORANE_TEXT_FORMAT_STATE_COMMAND(ZCommand_FontColor);
MORANE_FREE_TEXT_COMMAND(ZCommand_FreeText);
MORANE_TEXT_FORMAT_STATE_COMMAND(ZCommand_FontItatic);
MORANE_TEXT_FORMAT_STATE_COMMAND(ZCommand_FontBold);
MORANE_TEXT_FORMAT_STATE_COMMAND(ZCommand_FontUnderLine);
MORANE_TEXT_FORMAT_STATE_COMMAND(ZCommand_FontCenterLine);
MORANE_TEXT_FORMAT_STATE_COMMAND(ZCommand_HighlightColor);
MORANE_FREE_TEXT_COMMAND(ZCommand_TextCommentBox);
MORANE_COMMAND(ZCommand_TextBoxBkColor, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(alwaysEnabled));
MORANE_BORDER_COLOR_COMMAND(ZCommand_TextBoxBorderColor);
MORANE_FREE_TEXT_COMMAND(ZCommand_InstructBox);
MORANE_COMMAND(ZCommand_InstructBoxBkColor, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(alwaysEnabled));
MORANE_BORDER_COLOR_COMMAND(ZCommand_InstructBoxBorderColor);
MORANE_BORDER_COLOR_COMMAND(ZCommand_FormBoxBorderColor);
