// Path editing commands: the drawing tools, the quarter turns and flips of
// the selected path, vertex editing and the crop mask.
#pragma once

#include "framework/command_decl.h"
#include "framework/host/document.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"

// The five drawing tools: one body; each row names its shape kind.
class ZPathToolCommand : public ZRowCommand<ZCommandDocument> {
public:
    MORANE_BODIES
};
MORANE_ROW_COMMAND(ZCommand_PathShape, ZPathToolCommand, 3133);
MORANE_ROW_COMMAND(ZCommand_PathLine, ZPathToolCommand, 3134);
MORANE_ROW_COMMAND(ZCommand_PathRectangle, ZPathToolCommand, 3135);
MORANE_ROW_COMMAND(ZCommand_PathRoundRect, ZPathToolCommand, 3136);
MORANE_ROW_COMMAND(ZCommand_PathEllipse, ZPathToolCommand, 3137);

// The two quarter turns and the two flips: one body.
class ZPathTransformCommand : public ZRowCommand<ZCommandDocument> {
public:
    MORANE_BODIES
};
MORANE_ROW_COMMAND(ZCommand_PathLeftRotate90, ZPathTransformCommand, 3138);
MORANE_ROW_COMMAND(ZCommand_PathRightRotate90, ZPathTransformCommand, 3139);
MORANE_ROW_COMMAND(ZCommand_PathHorizontalFlip, ZPathTransformCommand, 3140);
MORANE_ROW_COMMAND(ZCommand_PathVerticalFlip, ZPathTransformCommand, 3141);

MORANE_COMMAND(ZCommand_EditPathVertex, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_PathFillColor, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(alwaysEnabled));
MORANE_COMMAND(ZCommand_EditPathMask, ZCommandDocument, MORANE_BODIES);

namespace moranehelper {
// Makes kind (0 none, 1 line, 2 rectangle, 3 rounded rectangle, 4 ellipse)
// the editor's drawing tool, leaving the other content-edit modes and
// switching path editing on; insert: started from the insert tab.
void SetPathTool(
    IZPdfMainWindow* mainWindow, IZPdfDocument* document, IZPdfView* view, int kind, bool insert);
// "pdf_func_result" for a chosen kind (1 to 4); nothing for any other.
void SendPathToolResultEvent(bool insert, int kind);
} // namespace moranehelper
