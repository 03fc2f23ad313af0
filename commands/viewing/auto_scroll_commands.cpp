/*
 * Turns automatic scrolling of the active view on and off and sets its speed. The speed travels
 * through a setting: a speed command stores it, and startScrolling reads it back and hands it to
 * the host's scroll tool, so storing must come before starting. Before a start, two helpers end
 * annotation, text, image and path editing and put the tool and pointer back, since scrolling
 * needs a view that is not being edited. Whether scrolling is on is asked of the host's tool each
 * time and not remembered here.
 */
#include "commands/viewing/auto_scroll_commands.h"

#include "commands/annotation/annotation_tools.h"
#include "commands/file_edit/content_edit_commands.h"
#include "framework/host/annotmanager.h"
#include "framework/host/content_edit.h"
#include "framework/host/editing.h"
#include "framework/host/settings.h"
#include "framework/host/view_services.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/host_query.h"
#include "services/settings_schema.h"
#include "services/usage_events.h"

using namespace moranehelper;

MORANE_COMMAND_INSTANCE(ZCommand_AutoWheel)
MORANE_COMMAND_INSTANCE(ZCommand_NegativeOneTimesSpeed)
MORANE_COMMAND_INSTANCE(ZCommand_NegativeTwoTimesSpeed)
MORANE_COMMAND_INSTANCE(ZCommand_OneTimesSpeed)
MORANE_COMMAND_INSTANCE(ZCommand_TwoTimesSpeed)

namespace {

constexpr uint32_t kAutoWheel = 42534;
// The one place the speed is kept: written by the speed commands, read at each start and compared
// for their check marks.
constexpr uint32_t kSpeedSetting = 0xE00200F8;
constexpr int kAutoScrollPane = 15;
constexpr int kUnreadableSpeed = -1;
constexpr int kEditKindMixed = 7;
constexpr int kEditorLeaveOnly = 5;
constexpr int kEditorImage = 4;
constexpr int kEditorPath = 7;
constexpr int kEditorOther = 10;
constexpr int kToolNone = 0;
// Selecting this tool does not count as a state to leave in LeaveStatesForAutoScroll.
constexpr int kToolKeptWhileScrolling = 26;
constexpr int kPointerHand = 1;
constexpr int kCursorBusy = 200;
constexpr int kCursorArrow = 201;
constexpr int kCursorHand = 206;
const QString kAutoScrollEvent = QStringLiteral("pdf_basicfunc_read_autoscroll");

// Gives a null pointer when there is no view or no pane collection, so every caller tests the
// result before using it.
ComPtr<IZPdfAutoScrollTool> autoScrollTool(IZPdfView* view)
{
    IZPdfViewPanes* panes = view ? view->GetPanes() : nullptr;
    return panes
        ? queryHost<IZPdfAutoScrollTool>(panes->GetPane(kAutoScrollPane), IID_IZPdfAutoScrollTool)
        : ComPtr<IZPdfAutoScrollTool>();
}

ComPtr<IZSettingsService> settingsOf(IZApplication* app)
{
    // An empty result covers both a missing application and a failed query. The schema is
    // requested only when a store was found, before the caller uses it.
    ComPtr<IZSettingsService> settings;
    if (!app || FAILED(app->QueryService(IID_IZSettingsService, settings.putVoid())))
        settings.reset();
    if (settings)
        GetPdfSettingsSchema();
    return settings;
}

// The stored speed; one that cannot be read is -1.
int storedSpeed(IZApplication* app)
{
    int32_t status = 0;
    // The status has to be looked at, because the value alone does not show that the read failed.
    const int64_t speed = GetSettingValue(app, kSpeedSetting, &status);
    return status != 0 ? kUnreadableSpeed : int(speed);
}

// Neither the super-note mode nor reading mode scrolls.
bool viewMayScroll(IZPdfView* view, IZDocument* document)
{
    // Both pointers must be non-null; callers check them first.
    return !document->IsSuperNoteMode() && !view->IsReadingMode();
}

void startScrolling(IZApplication* app, IZPdfView* view, IZPdfAutoScrollTool* tool)
{
    // Speed and continuous layout are set before Start, so that the tool begins with both in
    // place. A missing layout object does not prevent scrolling.
    const int speed = storedSpeed(app);
    if (IZPdfViewLayout* layout = view->GetViewLayout())
        layout->SetContinuousRead(true);
    tool->SetSpeed(speed);
    tool->Start(true);
}

void sendStart(const QString& source)
{
    SendUsageEventFields(kAutoScrollEvent, QStringLiteral("source"), source,
        QStringLiteral("action"), QStringLiteral("enter"));
}

void setCursor(IZCursorService* cursor, int second)
{
    // The busy cursor is replaced at once, so the second one is what stays.
    cursor->SetCursor(kCursorBusy);
    cursor->SetCursor(second);
}

} // namespace

namespace moranehelper {

// Ends whatever the user was doing and tells whether one of the tracked states was found. The
// first part works on the given view and is skipped when that is null; the second works on the
// active view.
bool LeaveStatesForAutoScroll(IZApplication* app, IZCommandParams*, IZPdfView* view)
{
    if (!app)
        return false;
    IZMainWindow* mainWindow = app->GetMainWindow();
    IZDocument* document = app->GetActiveDocument();
    bool left = false;
    if (view) {
        IZPdfAnnotationManager* manager = document ? document->GetAnnotationManager() : nullptr;
        // Without a window or an annotation manager nothing is left, not even the states handled
        // by the second part.
        if (!mainWindow || !manager)
            return false;
        IZPdfEditor* editor = document->GetEditor();
        const int tool = mainWindow->GetTool();
        // Only the first matching state is ended in this chain, so the order sets the priority:
        // annotation editing, then edit kind 7, then editor mode 5, then a selected tool.
        if (manager->IsAnnotationEditing()) {
            manager->EndAnnotationEditing();
            left = true;
        } else if (document->GetEditKind() == kEditKindMixed) {
            LeaveAllEditModes(mainWindow, document, false);
            left = true;
        } else if (editor && editor->GetEditMode() == kEditorLeaveOnly) {
            editor->LeaveEditMode5();
            left = true;
        } else if (tool != kToolNone && tool != kToolKeptWhileScrolling) {
            left = true;
            IZApplication* viewApp = view->GetApplication();
            IZMainWindow* viewWindow = viewApp ? viewApp->GetMainWindow() : nullptr;
            IZCursorService* cursor = view->GetCursorService();
            if (viewWindow && cursor) {
                // The ink tool has its own way out; setting the tool to 0 serves for the others.
                if (tool == InkTool)
                    ExitGraffitiMode(viewWindow, document, view, true);
                else
                    viewWindow->SetTool(0);
                // Read after the tool was dropped. Mode 1 gets the hand, mode 0 the arrow, and any
                // other mode keeps its cursor.
                const int pointer = viewWindow->GetPointerMode();
                if (pointer == kPointerHand)
                    setCursor(cursor, kCursorHand);
                else if (pointer == 0)
                    setCursor(cursor, kCursorArrow);
            }
        }
        // Stands outside the chain, so the graffiti tab is handled whichever branch ran. It does
        // not change the result.
        if (mainWindow->GetContextualTab() == QLatin1String("CT_Graffiti"))
            ExitGraffitiMode(mainWindow, document, view, true);
    }
    IZPdfView* activeView = app->GetActiveView();
    if (document && activeView && mainWindow) {
        IZPdfEditor* editor = document->GetEditor();
        // Asked again because an earlier branch of the chain may have won while the editor was in
        // mode 5. The early return skips the steps below.
        if (editor && editor->GetEditMode() == kEditorLeaveOnly) {
            editor->LeaveEditMode5();
            return true;
        }
        // These run whether or not anything is active and do not affect the result, so false does
        // not mean that nothing was touched.
        EndFreeTextEditing(mainWindow, document, activeView, true);
        LeaveFreeTextMode(mainWindow, document);
        LeavePathEditMode(mainWindow, document);
        if (IZPdfPathMaskTool* mask = activeView->GetPathMaskTool(); mask && mask->IsActive())
            mask->Deactivate();
        activeView->Refresh(0);
    }
    return left;
}

// Puts the document and view into a plain reading state with the hand pointer. Unlike
// LeaveStatesForAutoScroll it reports nothing, and most steps run even if no editing was active.
void ResetEditingForAutoScroll(IZApplication* app, IZPdfView* view)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!view || !document)
        return;
    IZMainWindow* mainWindow = app->GetMainWindow();
    IZPdfAnnotationManager* manager = document->GetAnnotationManager();
    IZPdfEditor* editor = document->GetEditor();
    if (document->IsTextEditing() && mainWindow && mainWindow->GetPointerMode() == 0) {
        // A busy manager keeps its selection and the current tool for now, but the text input is
        // finished in either case.
        if (manager && !manager->IsEditingBusy()) {
            view->SetActiveObject(0, 0);
            manager->SetEditingAnnotation(PdfAnnotationHandle());
            manager->ClearSelection();
            mainWindow->SetTool(0);
        }
        document->FinishFreeTextInput(true, true);
        document->SetTextEditing(false);
    }
    // Still true when the block above was skipped, for example because the pointer mode was not 0.
    if (document->IsTextEditing()) {
        document->SetEditKind(0);
        view->Refresh(0);
    }
    if (IZObjectEditor* object = view->GetObjectEditor(); object && editor) {
        // Kinds 6, 7 and 8 have text input to finish; others are left alone.
        const int kind = object->GetObjectKind();
        if (kind >= 6 && kind <= 8)
            editor->FinishTextInput();
    }
    // From here to the text selection the steps do not depend on what was being edited. The tool
    // goes back to 0 even if the busy check above passed it over.
    document->SetEditKind(0);
    if (mainWindow)
        mainWindow->SetPointerMode(kPointerHand);
    if (IZCursorService* cursor = view->GetCursorService())
        cursor->SetCursor(kCursorHand);
    if (mainWindow)
        mainWindow->SetTool(0);
    if (IZPdfTextSelection* selection = document->GetTextSelection())
        selection->Clear();
    if (!editor)
        return;
    if (IZPdfImageTool* image = view->GetImageTool()) {
        PdfObjectRef selected;
        // The image tool is closed in mode 4, or in any other mode when an image is still
        // selected. The selection is queried only if the mode test fails, and counts only with
        // both a page and an object.
        if (editor->GetEditMode() == kEditorImage
            || (image->GetSelectedObject(&selected), selected.page && selected.object)) {
            document->SetImageEditing(false);
            image->Deactivate();
            view->Refresh(0);
        }
    }
    // Read afresh, after the image tool has been closed.
    const int mode = editor->GetEditMode();
    if (mode == kEditorPath) {
        document->SetPathEditing(false);
        editor->SetPathShapeKind(0);
        view->Refresh(0);
    } else if (mode == kEditorOther) {
        document->SetMode10Editing(false);
        view->Refresh(0);
    }
}

// Starts scrolling at the speed already in the setting. It does nothing when the view may not
// scroll or the tool is missing, unavailable or already running, so it never stops a running
// scroll.
void StartAutoScrollWithSpeed(IZApplication* app, IZCommandParams* params)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZDocument* document = view ? view->GetDocument() : nullptr;
    if (!document || !viewMayScroll(view, document))
        return;
    const ComPtr<IZPdfAutoScrollTool> tool = autoScrollTool(view);
    if (!tool || !tool->IsAvailable() || tool->IsRunning() != 0)
        return;
    ResetEditingForAutoScroll(app, view);
    LeaveStatesForAutoScroll(app, params, view);
    startScrolling(app, view, tool.get());
    sendStart(QStringLiteral("tabstart"));
}

} // namespace moranehelper

// ---- on and off

int32_t ZCommand_AutoWheel::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    if (!mainWindow || !view)
        return 0;
    IZDocument* document = view->GetDocument();
    if (!document)
        return 1;
    const int type = document->GetDocumentType();
    // Document types 1 and 2 are turned away with 1, whereas a view that may not scroll gives 0.
    if (type == 1 || type == 2)
        return 1;
    IZPdfViewLayout* layout = view->GetViewLayout();
    if (!viewMayScroll(view, document) || (layout && layout->GetPageLayout() == ThumbnailPageLayout)
        || view->IsPaneShown(ThumbnailPane))
        return 0;
    // Image editing and page clipping are ended before the tool is looked up, so they end even
    // when this run then stops scrolling.
    if (IZPdfEditor* editor = document->GetEditor();
        editor && editor->GetEditMode() == kEditorImage)
        LeaveImageEditMode(mainWindow, document);
    if (IZPdfPageClipTool* clip = view->GetPageClipTool(); clip && clip->IsActive())
        clip->SetActive(false, true);
    const ComPtr<IZPdfAutoScrollTool> tool = autoScrollTool(view);
    if (!tool || !tool->IsAvailable())
        return 0;
    // The source is the tab unless the parameters report a non-zero entrance for this command.
    QString source = QStringLiteral("tabstart");
    if (params && GetEntrance(params, kAutoWheel) != 0)
        source = QStringLiteral("shortcut");
    // The second use of the command is the off switch. The source goes to Stop, and no start event
    // is sent.
    if (tool->IsRunning() != 0) {
        tool->Stop(false, true, source);
        return 0;
    }
    // Must come before the reset: that sets the tool to 0, after which the tool branch could no
    // longer report true. The answer is handed to the tool once it has started.
    const bool left = LeaveStatesForAutoScroll(app, params, view);
    ResetEditingForAutoScroll(app, view);
    startScrolling(app, view, tool.get());
    tool->SetStatesLeft(left);
    sendStart(source);
    return 0;
}

int32_t ZCommand_AutoWheel::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZDocument* document = view ? view->GetDocument() : nullptr;
    if (!document || !item)
        return 1;
    const ComPtr<IZPdfAutoScrollTool> tool = autoScrollTool(view);
    // Refreshing the item also has an effect on the view: scrolling that is under way when reading
    // mode or super-note mode begins is stopped here.
    if (!viewMayScroll(view, document)) {
        if (tool && tool->IsScrolling())
            tool->Stop(false, true, QStringLiteral("other"));
        item->SetChecked(0);
        item->SetEnabled(0);
        return 0;
    }
    if (!tool)
        return 1;
    item->SetEnabled(IsCommandAllowedInThumbnailMode(cmdId, app));
    // The mark follows IsOn, while Execute decides by IsRunning and the stop above by IsScrolling;
    // these are separate questions to the tool.
    item->SetChecked(tool->IsOn() ? 1 : 0);
    return 0;
}

// ---- the speeds

struct ZAutoScrollSpeedCommand::Spec {
    uint32_t id;
    int speed;
};
namespace {
// Pairs each command id with the signed speed it stores; the sign tells the two directions apart.
constexpr ZAutoScrollSpeedCommand::Spec kSpeedSpecs[]
    = { { 42535, 1 }, { 42536, 2 }, { 42537, -1 }, { 42538, -2 } };
} // namespace

int32_t ZAutoScrollSpeedCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    // Stays S_OK without a settings store, so scrolling is still tried. A failed write does not
    // prevent the start either, but its code is returned.
    HRESULT stored = S_OK;
    if (const ComPtr<IZSettingsService> settings = settingsOf(app))
        stored = settings->SetValue(kSpeedSetting, specRow(kSpeedSpecs, rowId()).speed);
    // Follows the write because the start reads the setting back. If scrolling is already running,
    // this call changes nothing.
    StartAutoScrollWithSpeed(app, params);
    return stored;
}

int32_t ZAutoScrollSpeedCommand::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    item->SetEnabled(HasActiveDocument(app) && IsCommandAllowedInThumbnailMode(cmdId, app));
    if (const ComPtr<IZSettingsService> settings = settingsOf(app)) {
        int32_t status = 0;
        const int64_t speed = settings->GetValue(kSpeedSetting, &status);
        // Marked only on an exact match: a stored 2 checks the item of 42536 and clears the other
        // three. A failed read clears the mark, and without a store it is left as it was.
        item->SetChecked(status == 0 && speed == specRow(kSpeedSpecs, rowId()).speed ? 1 : 0);
    }
    return 0;
}
