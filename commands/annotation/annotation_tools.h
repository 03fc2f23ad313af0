// Switching the annotation tool: apply a type to the selected text or the
// selected annotations at once, or make it the main window's tool; showing
// and hiding every annotation; the filter of the page-thumbnail mode.
#pragma once

#include <QString>
#include <cstdint>

#include "framework/host/annotation_set.h"
#include "framework/host/application.h"
#include "framework/host/command.h"
#include "framework/host/document.h"

namespace moranehelper {

// Annotation types the commands pass.
enum AnnotationType {
    AnnotNone = 0,
    AnnotHighlight = 4,
    AnnotUnderline = 5,
    AnnotSquiggly = 6,
    AnnotStrikeout = 7,
    AnnotInsertText = 8,
    AnnotReplaceText = 9,
    AnnotNote = 10,
    AnnotLine = 13,
    AnnotSignatureField = 34,
};

// Main-window tools the commands test directly.
enum MainWindowTool {
    ToolNone = 0,
    ToolNote = 3,
    ToolHighlight = 4,
    ToolHighlightWithNote = 5,
    ToolSquiggly = 6,
    ToolUnderline = 7,
    ToolUnderlineWithNote = 8,
    ToolStrikeout = 9,
    ToolReplaceText = 10,
    ToolInsertText = 11,
    ToolLine = 13,
    ToolFirstShape = 13,
    ToolLastShape = 19,
    ToolStamp = 20,
};

inline bool IsShapeTool(int tool) { return tool >= ToolFirstShape && tool <= ToolLastShape; }

// Marks the selected text, converts the selected annotations (interactive
// callers only) or switches the main window's tool. Always 0.
int SetAnnotationTool(IZApplication* app, int type, bool interactive);
// The same; mayAnnotate tells whether the document let the type be applied
// (annotating allowed, not read-only).
int SetAnnotationTool(IZApplication* app, int type, bool interactive, bool* mayAnnotate);
// The main window's tool follows the type; nothing without a view. Always 0.
int SyncMainWindowTool(IZApplication* app, int type);
// Each selected annotation becomes the type, in a batch of its own. Always 0.
int ApplyTypeToSelectedAnnotations(IZApplication* app, int type);
void SetAllAnnotationsHidden(bool hidden, IZApplication* app);
// 0 for the drawing and mode commands while the view shows page thumbnails.
int IsCommandAllowedInThumbnailMode(uint32_t commandId, IZApplication* app);
// Whether every handle is of the type (replace text counts as strikeout, a
// wavy underline as an underline); an empty set is.
bool AreAnnotationsOfType(IZPdfDocument* document, int type, const PdfAnnotationSet& handles);

// The Enabled and Checked rule shared by the annotation tool commands.
struct AnnotationToolStateRule {
    enum Enable : uint8_t {
        // Enabled needs an active document, always.
        NotInThumbnailMode = 1,
        MayAnnotate = 2,
        // The annotate bit is asked only of a permission-password document.
        MayAnnotateUnderPassword = 4,
        TextSelected = 8,
        // Without a document or over thumbnails Enabled keeps its default.
        LeaveUnsetWhenOff = 16,
    };
    uint8_t enable;
    // Checked when the main window's tool is one of these (0: not set).
    int checkedTool;
    int otherCheckedTool;
    // Checked for any shape tool; without an application or a main window
    // the item keeps its defaults (1).
    bool shapeGroup;
};
// 0, or 1 when the item keeps its defaults; nothing is set on a null item.
int32_t AnnotationToolState(const AnnotationToolStateRule& rule, uint32_t commandId,
    IZApplication* app, ICommandItem* item);

// The usage report "pdf_basicfunc_comments_insert" with its source, the
// type's name and the document's file type, when both texts are non-empty.
void SendAnnotationInsertEvent(IZPdfDocument* document, const QString& source, const QString& type);

} // namespace moranehelper
