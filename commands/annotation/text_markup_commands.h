// Text markup commands: highlight, underline, wavy underline, strikeout,
// insert and replace text, the two that open a note, and the underline style.
#pragma once

#include "commands/annotation/annotation_tools.h"
#include "framework/command_decl.h"

namespace moranehelper {
// Which command's newer usage report to send.
enum class MarkupReport { Highlight, HighlightWithNote, Underline, Strikeout };
// "pdf_basicfunc_comments_insert" with source, type and file type; the
// entrances a variant does not know send nothing.
void SendMarkupInsertEvent(IZApplication* app, int entrance, MarkupReport variant);
} // namespace moranehelper

// One body for the family; each class names its row of the table.
class ZTextMarkupCommand : public ZRowCommand<ZCommandDocument> {
public:
    struct Spec;
    int32_t Execute(int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params,
        IZApplication* app) override;
    int32_t UpdateState(
        uint16_t cmdId, int64_t hostArg, IZApplication* app, ICommandItem* item) override;
};

#define MORANE_MARKUP_COMMAND(Name, id) MORANE_ROW_COMMAND(Name, ZTextMarkupCommand, id)

MORANE_MARKUP_COMMAND(ZCommand_Highlight, 42111);
MORANE_MARKUP_COMMAND(ZCommand_SquigglyUnderline, 42112);
MORANE_MARKUP_COMMAND(ZCommand_Underline, 42113);
MORANE_MARKUP_COMMAND(ZCommand_Strikeout, 42114);
MORANE_MARKUP_COMMAND(ZCommand_ReplaceText, 42115);
MORANE_MARKUP_COMMAND(ZCommand_InsertText, 42116);
MORANE_MARKUP_COMMAND(ZCommand_HighlightAndAnnotation, 42515);
MORANE_MARKUP_COMMAND(ZCommand_UnderlineAndAnnotation, 42516);

// The underline style drop-down: its own Execute, the family's state.
MORANE_COMMAND(
    ZCommand_UnderlineShape, ZTextMarkupCommand,
    int32_t Execute(int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params,
        IZApplication* app) override;
    protected
    : uint32_t rowId() const override { return 42119; });
