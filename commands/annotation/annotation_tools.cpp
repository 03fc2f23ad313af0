/*
 * Carries out the choice of an annotation tool and works out how the tool commands appear. A
 * choice passes permission and read-only checks, then takes one of three paths: mark the selected
 * text, convert the selected annotations, or set the main window's tool. Hiding all annotations
 * goes through the same tool setter to switch drawing off. Tools, selections and visibility are
 * read from the host's objects on each call; nothing is cached here.
 */
#include "commands/annotation/annotation_tools.h"

#include <algorithm>
#include <iterator>

#include "framework/host/annotmanager.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/permissions.h"
#include "services/usage_events.h"

namespace moranehelper {

namespace {
// The drawing and mode commands that make no sense over page thumbnails.
constexpr uint32_t kThumbnailModeDisabled[33] = { 3084, 42111, 42127, 42131, 42141, 42137, 42138,
    42117, 42113, 42114, 42116, 42115, 42139, 42143, 42142, 42140, 42509, 42510, 42152, 42508, 3112,
    42104, 3094, 3090, 3091, 3081, 3083, 3089, 42534, 42536, 42535, 42537, 42538 };

constexpr int kCursorReset = 200;
constexpr int kCursorArrow = 201;
constexpr int kCursorHand = 206;
constexpr int kPointerArrow = 0;
constexpr int kPointerHand = 1;

// Gives null for a null application, for no active document, and for an active document that does
// not offer the PDF interface.
ComPtr<IZPdfDocument> activePdfDocument(IZApplication* app)
{
    ComPtr<IZPdfDocument> document;
    if (IZDocument* active = app ? app->GetActiveDocument() : nullptr) {
        if (FAILED(active->QueryInterface(IID_IZPdfDocument, document.putVoid())))
            document.reset();
    }
    return document;
}
} // namespace

int SetAnnotationTool(IZApplication* app, int type, bool interactive)
{
    return SetAnnotationTool(app, type, interactive, nullptr);
}

// Each path returns 0, so a caller learns of a refusal only through mayAnnotate. That flag is
// cleared on entry and set once the permission and read-only checks pass; it does not say that a
// tool was changed.
int SetAnnotationTool(IZApplication* app, int type, bool interactive, bool* mayAnnotate)
{
    if (mayAnnotate)
        *mayAnnotate = false;
    if (!app)
        return 0;
    ComPtr<IZPdfDocument> document = activePdfDocument(app);
    IZMainWindow* mainWindow = app->GetMainWindow();
    // A main window alone is enough to go on, because the refusal path below may still have to
    // switch off its shape tool.
    if (!document && !mainWindow)
        return 0;
    if (!CheckDocumentPermission(app->GetActiveDocument(), PermAnnotate, true)) {
        // A shape tool left on would draw on a document that may not be annotated.
        if (mainWindow && IsShapeTool(mainWindow->GetTool()))
            mainWindow->SetTool(ToolNone);
        return 0;
    }
    if (!document || document->IsReadOnly())
        return 0;
    if (mayAnnotate)
        *mayAnnotate = true;

    IZPdfAnnotationManager* manager = document->GetAnnotationManager();
    // Choosing no type ends an edit in progress. Any other type first shows hidden annotations, so
    // that the user can see what the tool adds.
    if (type == AnnotNone) {
        if (manager && manager->IsAnnotationEditing())
            manager->EndAnnotationEditing();
    } else {
        SetAllAnnotationsHidden(false, app);
    }
    document->SetEditKind(0);

    // Selected text comes before selected annotations: when both exist, only the text is acted on.
    IZPdfTextSelection* text = document->GetTextSelection();
    if (manager && text) {
        const PdfTextSegments segments = text->GetSegments();
        if (!segments.empty()) {
            // These two types are not applied to the text: the selection is dropped and the tool
            // is set for placing them. Other types mark the segments at once and leave the main
            // window's tool as it is.
            if (type == AnnotNote || type == AnnotSignatureField) {
                text->Clear();
                return SyncMainWindowTool(app, type);
            }
            manager->MarkSelection(segments, type);
            text->Clear();
            return 0;
        }
    }
    // Without the interactive flag, selected annotations keep their type and only the tool
    // changes.
    if (manager && interactive && !manager->GetSelectedAnnotation().empty())
        return ApplyTypeToSelectedAnnotations(app, type);
    return SyncMainWindowTool(app, type);
}

int SyncMainWindowTool(IZApplication* app, int type)
{
    if (!app || !app->GetActiveView())
        return 0;
    IZMainWindow* mainWindow = app->GetMainWindow();
    if (!mainWindow)
        return 0;
    const int tool = AnnotationTypeToTool(type);
    // Setting the tool only on a difference makes a repeated call harmless to the one in use.
    if (mainWindow->GetTool() != tool)
        mainWindow->SetTool(tool);
    return 0;
}

int ApplyTypeToSelectedAnnotations(IZApplication* app, int type)
{
    ComPtr<IZPdfDocument> document = activePdfDocument(app);
    IZPdfAnnotationManager* manager = document ? document->GetAnnotationManager() : nullptr;
    if (!manager)
        return 0;
    // Converting changes the host's set; walk a copy.
    const PdfAnnotationSet handles = manager->GetSelectedAnnotation();
    // Each annotation gets a batch of its own, so converting three makes three batches.
    for (const PdfAnnotationHandle& handle : handles) {
        manager->BeginBatchEdit(0, 0);
        manager->ChangeAnnotationType(handle, type, true);
        manager->EndBatchEdit();
    }
    return 0;
}

// Does nothing without a view and document, or when the state already matches. The two directions
// differ: showing only flips the flag, while hiding also drops the selection, edit kind and tool.
void SetAllAnnotationsHidden(bool hidden, IZApplication* app)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZDocument* document = view ? view->GetDocument() : nullptr;
    if (!document || hidden == document->AreAnnotationsHidden())
        return;
    if (!hidden) {
        document->SetAnnotationsHidden(false);
        return;
    }
    // Cleared before hiding, so that no invisible annotation stays selected.
    if (IZPdfAnnotationManager* manager = document->GetAnnotationManager())
        manager->ClearSelection();
    document->SetAnnotationsHidden(true);
    document->SetEditKind(0);
    SyncMainWindowTool(app, AnnotNone);

    IZMainWindow* mainWindow = app->GetMainWindow();
    IZCursorService* cursor = view->GetCursorService();
    if (!mainWindow || !cursor)
        return;
    // Sets the cursor of the current pointer mode again after a reset. Modes other than these two
    // leave the cursor alone.
    const int mode = mainWindow->GetPointerMode();
    if (mode == kPointerHand) {
        cursor->SetCursor(kCursorReset);
        cursor->SetCursor(kCursorHand);
    } else if (mode == kPointerArrow) {
        cursor->SetCursor(kCursorReset);
        cursor->SetCursor(kCursorArrow);
    }
}

// Answers 0 only when the page layout is thumbnails, the thumbnail pane is shown and the id is in
// the list; a missing view or layout counts as allowed. With both conditions met, 3084 gives 0 and
// 42100 gives 1.
int IsCommandAllowedInThumbnailMode(uint32_t commandId, IZApplication* app)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    if (!view)
        return 1;
    IZPdfViewLayout* layout = view->GetViewLayout();
    if (!layout || layout->GetPageLayout() != ThumbnailPageLayout)
        return 1;
    if (!view->IsPaneShown(ThumbnailPane))
        return 1;
    // A linear search, so the list needs no order. Its declared size must follow its entries: a
    // size left too large adds zeros, which would match command id 0.
    return std::find(
               std::begin(kThumbnailModeDisabled), std::end(kThumbnailModeDisabled), commandId)
            == std::end(kThumbnailModeDisabled)
        ? 1
        : 0;
}

// An empty set gives true, so callers that need a selection must test for one themselves. A
// missing document or manager gives false.
bool AreAnnotationsOfType(IZPdfDocument* document, int type, const PdfAnnotationSet& handles)
{
    IZPdfAnnotationManager* manager = document ? document->GetAnnotationManager() : nullptr;
    if (!manager)
        return false;
    // Replace-text annotations are recognised by their strikeout.
    const int wanted = type == AnnotReplaceText ? AnnotStrikeout : type;
    for (const PdfAnnotationHandle& handle : handles) {
        const int t = manager->GetAnnotationType(handle, 0);
        // Squiggly passes as underline, but not the reverse: asking for squiggly rejects a plain
        // underline.
        if (t != wanted && !(wanted == AnnotUnderline && t == AnnotSquiggly))
            return false;
    }
    return true;
}

// Returns 1, with the item untouched, only for a shape-group rule without a main window. Otherwise
// it returns 0 after setting the enabled and checked states that the rule covers.
int32_t AnnotationToolState(
    const AnnotationToolStateRule& rule, uint32_t commandId, IZApplication* app, ICommandItem* item)
{
    using Rule = AnnotationToolStateRule;
    if (!item)
        return 0;
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    if (rule.shapeGroup && !mainWindow)
        return 1;
    const bool open = HasActiveDocument(app);
    const bool filtered = (rule.enable & Rule::NotInThumbnailMode)
        && !IsCommandAllowedInThumbnailMode(commandId, app);
    IZDocument* document = open ? app->GetActiveDocument() : nullptr;
    // With LeaveUnsetWhenOff, a closed document or a thumbnail-mode block skips SetEnabled
    // altogether; without it, the same cases disable the item. The tests inside can only turn the
    // state off, and each is skipped once it is off.
    if (!(rule.enable & Rule::LeaveUnsetWhenOff) || (open && !filtered)) {
        bool enabled = open && !filtered;
        if (enabled && (rule.enable & Rule::MayAnnotate))
            enabled = HasDocumentPermission(document, PermAnnotate);
        // Asks for the permission only under security type 2; other documents pass this test
        // unasked.
        if (enabled && (rule.enable & Rule::MayAnnotateUnderPassword)
            && document->GetSecurityType() == 2)
            enabled = HasDocumentPermission(document, PermAnnotate);
        if (enabled && (rule.enable & Rule::TextSelected)) {
            IZPdfTextSelection* text = document->GetTextSelection();
            enabled = text && !text->GetSegments().isEmpty();
        }
        item->SetEnabled(enabled ? 1 : 0);
    }
    if (mainWindow && (rule.checkedTool || rule.shapeGroup)) {
        const int tool = mainWindow->GetTool();
        // A shape group ignores checkedTool and accepts any shape tool. A zero otherCheckedTool
        // means there is no second tool, so it cannot match a tool value of 0.
        const bool checked = rule.shapeGroup
            ? IsShapeTool(tool)
            : tool == rule.checkedTool || (rule.otherCheckedTool && tool == rule.otherCheckedTool);
        item->SetChecked(checked ? 1 : 0);
    }
    return 0;
}

void SendAnnotationInsertEvent(IZPdfDocument* document, const QString& source, const QString& type)
{
    if (source.isEmpty() || type.isEmpty() || !document)
        return;
    SendUsageEvent(QStringLiteral("pdf_basicfunc_comments_insert"),
        { { QStringLiteral("source"), source }, { QStringLiteral("type"), type },
            { QStringLiteral("filetype"),
                document->IsScanned(0) ? QStringLiteral("scanfile")
                                       : QStringLiteral("commonfile") } });
}

} // namespace moranehelper
