// Ink commands: the ink tool with its two pens, the two erasers, deleting all
// ink, leaving ink mode, and the pen's colour, opacity and width lists.
#pragma once

#include <QString>

#include "framework/command_decl.h"

// The two pens: one body, the pen by the row.
class ZInkPenCommand : public ZRowCommand<ZCommandDocument> {
public:
    MORANE_BODIES
};
// The three value lists: one body, the list by the row.
class ZInkValueCommand : public ZRowCommand<ZCommandDocument> {
public:
    MORANE_BODIES
};
// The two erasers: one body, the eraser by the row.
class ZInkEraserCommand : public ZRowCommand<ZCommandDocument> {
public:
    MORANE_BODIES
};

MORANE_COMMAND(ZCommand_GraffitiAnnot, ZCommandDocument, MORANE_BODIES);
MORANE_ROW_COMMAND(ZCommand_GraffitiDraw, ZInkPenCommand, 42509);
MORANE_ROW_COMMAND(ZCommand_GraffitiSline, ZInkPenCommand, 42510);
MORANE_COMMAND(ZCommand_GraffitiExit, ZCommandDocument, MORANE_BODIES);
MORANE_ROW_COMMAND(ZCommand_GraffitiLineColor, ZInkValueCommand, 42512);
MORANE_ROW_COMMAND(ZCommand_GraffitiLineOpacity, ZInkValueCommand, 42513);
MORANE_ROW_COMMAND(ZCommand_GraffitiLineWidth, ZInkValueCommand, 42514);
MORANE_ROW_COMMAND(ZCommand_GraffitiEraserPartType, ZInkEraserCommand, 42549);
MORANE_ROW_COMMAND(ZCommand_GraffitiEraserWholeType, ZInkEraserCommand, 42550);
MORANE_COMMAND(ZCommand_GraffitiDeleteAll, ZCommandDocument, MORANE_BODIES);

namespace moranehelper {
// Tells the PDF main window the value a list command picked (record 1133,
// the parameter object in its pointer field, the text in its value).
void NotifyInkValue(IZApplication* app, IZCommandParams* params, const QString& value);
} // namespace moranehelper
