// Text formatting commands: character toggles, paragraph alignment and
// indent, the format brush, clear format, font size steps (of the selected
// text, or of the e-book view's reading font), the line-spacing and alignment
// menus and the font replacement dialog. One family and one table.
#pragma once

#include "framework/command_decl.h"

namespace moranehelper {
// One font size step of the selected text in content editing.
int GrowSelectedTextFont(IZCommandParams* params, IZApplication* app);
int ShrinkSelectedTextFont(IZCommandParams* params, IZApplication* app);
// One point larger or smaller reading font of the e-book view, between 10
// and 56; guard is the command's repeat guard.
int GrowReadingFont(ZPreventMultiExec* guard, IZCommandParams* params, IZApplication* app);
int ShrinkReadingFont(ZPreventMultiExec* guard, IZCommandParams* params, IZApplication* app);
} // namespace moranehelper

class ZTextFormatCommand : public ZRowCommand<ZCommandDocument> {
public:
    struct Spec;
    MORANE_BODIES

protected:
    // The repeat guard of the commands that have one.
    virtual ZPreventMultiExec* repeatGuard() { return nullptr; }
};

#define MORANE_TEXT_FORMAT_COMMAND(Name, id) MORANE_ROW_COMMAND(Name, ZTextFormatCommand, id)
#define MORANE_GUARDED_TEXT_FORMAT_COMMAND(Name, id)                                               \
    MORANE_GUARDED_COMMAND(                                                                        \
        Name, ZTextFormatCommand, protected                                                        \
        : uint32_t rowId() const override { return id; } ZPreventMultiExec* repeatGuard()          \
            override { return this; })

MORANE_GUARDED_TEXT_FORMAT_COMMAND(ZCommand_GrowFontPrismo, 1043);
MORANE_GUARDED_TEXT_FORMAT_COMMAND(ZCommand_ShrinkFontPrismo, 1044);
MORANE_TEXT_FORMAT_COMMAND(ZCommand_ClearFormatsPrismo, 1045);
MORANE_TEXT_FORMAT_COMMAND(ZCommand_TextBold, 1046);
MORANE_TEXT_FORMAT_COMMAND(ZCommand_TextItalic, 1047);
MORANE_TEXT_FORMAT_COMMAND(ZCommand_TextUnderline, 1048);
MORANE_TEXT_FORMAT_COMMAND(ZCommand_TextStrikethought, 1049);
MORANE_TEXT_FORMAT_COMMAND(ZCommand_Superscript, 1050);
MORANE_TEXT_FORMAT_COMMAND(ZCommand_Subscript, 1051);
MORANE_TEXT_FORMAT_COMMAND(ZCommand_FormatAlignLeft, 1053);
MORANE_TEXT_FORMAT_COMMAND(ZCommand_FormatAlignCenter, 1054);
MORANE_TEXT_FORMAT_COMMAND(ZCommand_FormatAlignRight, 1055);
MORANE_TEXT_FORMAT_COMMAND(ZCommand_DecreaseIndent, 1056);
MORANE_TEXT_FORMAT_COMMAND(ZCommand_IncreaseIndent, 1057);
MORANE_TEXT_FORMAT_COMMAND(ZCommand_PopMenuFormatAlign, 1058);
MORANE_TEXT_FORMAT_COMMAND(ZCommand_PopMenuLineSpaceMultiple, 1059);
MORANE_TEXT_FORMAT_COMMAND(ZCommand_FormatAlignment, 1060);
MORANE_TEXT_FORMAT_COMMAND(ZCommand_FormatAlignJustify, 1088);
MORANE_TEXT_FORMAT_COMMAND(ZCommand_PopMenuLineSpace, 42518);
MORANE_TEXT_FORMAT_COMMAND(ZCommand_FormatBrush, 42519);
MORANE_TEXT_FORMAT_COMMAND(ZCommand_PDFFontReplace, 42579);
