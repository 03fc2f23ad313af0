/*
 * Carries out undo and redo, the hand and selection pointers, search and replace, the side panel
 * and the translation page, and works out how their items look. The methods look up the view, main
 * window and document on each call; what lasts between calls lives in those objects, such as the
 * pointer mode and tool in the window and the edit modes in the document and its editor. Undo and
 * redo run one body over a table row, and the two pointer commands leave competing modes before
 * reporting the change. The search commands share one pane, so each sets its replace mode when
 * opening it.
 */
#include "commands/viewing/undo_tool_commands.h"

#include <QVariantMap>

#include "commands/annotation/annotation_tools.h"
#include "commands/file_edit/file_helpers.h"
#include "commands/viewing/plugin_ids.h"
#include "framework/host/annotmanager.h"
#include "framework/host/content_edit.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/settings.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/app_settings.h"
#include "services/command_helpers.h"
#include "services/host_query.h"
#include "services/notify_records.h"
#include "services/settings_schema.h"
#include "services/usage_events.h"

MORANE_COMMAND_INSTANCE(ZCommand_Undo)
MORANE_COMMAND_INSTANCE(ZCommand_Redo)
MORANE_COMMAND_INSTANCE(ZCommand_TaskPane)
MORANE_COMMAND_INSTANCE(ZCommand_HandTool)
MORANE_COMMAND_INSTANCE(ZCommand_SelectionTool)
MORANE_COMMAND_INSTANCE(ZCommand_TextQuery)
MORANE_COMMAND_INSTANCE(ZCommand_ShortcutTextQuery)
MORANE_COMMAND_INSTANCE(ZCommand_StartTranslation)
MORANE_COMMAND_INSTANCE(ZCommand_ShortcutTextReplace)
MORANE_COMMAND_INSTANCE(ZCommand_DRQEdocTvoCmd)
MORANE_COMMAND_INSTANCE(ZCommand_DRQEAndEncryptdocTvoCmd)

using namespace moranehelper;

namespace {

constexpr int32_t kSearchPage = 9216;
constexpr int32_t kTranslationPage = 8707;
constexpr uint32_t kShowTaskPaneSetting = 0xE0020003;

// Fixes the translation context, so a row needs to hold only the source text and its id.
QString tr(const char* text, const char* id) { return zrt::zCachedTr("pdf_morane", text, id, -1); }

// ---- undo and redo: one body, a row each

struct UndoRow {
    // Goes into the record the document is notified with after the step.
    uint32_t notifyCode;
    const char* route;
    const char* click;
    // Shown while the step is possible; refusedText takes its place when it is not.
    const char* text;
    const char* textId;
    const char* refusedText;
    const char* refusedId;
    // step and can are pointers to members of the undo stack, so the same body can call Undo or
    // Redo without a branch.
    HRESULT (IZPdfUndoStack::*step)();
    int (IZPdfUndoStack::*can)();
};
const UndoRow kUndo { 20738, "ZUndoCommand", "Undo", "Undo", "TxUndo_pdf", "Can't Undo",
    "TxNotUndo_pdf", &IZPdfUndoStack::Undo, &IZPdfUndoStack::CanUndo };
const UndoRow kRedo { 20739, "ZRedoCommand", "Redo", "Redo", "TxRedo_pdf", "Can't Redo",
    "TxNotRedo_pdf", &IZPdfUndoStack::Redo, &IZPdfUndoStack::CanRedo };

int32_t stepUndo(const UndoRow& row, IZCommandParams* params, IZApplication* app)
{
    // Without a document nothing is undone or notified, but the two usage reports below still go
    // out and the command returns 0.
    if (const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app)) {
        // The result of the step is not looked at: the notification follows whether or not it
        // succeeded, and also when the document has no stack.
        if (IZPdfUndoStack* stack = document->GetUndoStack())
            (stack->*row.step)();
        // The record gets a plain pointer; document, held by the if statement, keeps the object
        // alive until Notify has returned.
        tvoNotify record(row.notifyCode, document.get());
        document->Notify(&record);
    }
    SendTriggerRoutinesInfo(QString::fromLatin1(row.route));
    SendNormalUseEvent(params, QString::fromLatin1(row.click));
    return 0;
}

int32_t undoState(const UndoRow& row, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    IZPdfUndoStack* stack = document ? document->GetUndoStack() : nullptr;
    // A missing document or stack counts as not possible, so the undo item is then disabled and
    // reads "Can't Undo" in translation.
    const bool can = stack && (stack->*row.can)() != 0;
    item->SetEnabled(can ? 1 : 0);
    const QString text = can ? tr(row.text, row.textId) : tr(row.refusedText, row.refusedId);
    item->SetText(wstr(text));
    return 0;
}

// The text edit tab gets an additional event of its own, in which the hand reports "0" and the
// selection pointer "1"; the general event follows for every source.
void mouseChangeEvents(const QString& source, const char* type, const char* editClick)
{
    if (source == QLatin1String("tab_textedit"))
        SendUsageEventField(QStringLiteral("pdf_addevalue_pdfedit_mouse"), QStringLiteral("click"),
            QString::fromLatin1(editClick));
    SendUsageEventFields(QStringLiteral("pdf_basicfunc_mousechange"), QStringLiteral("source"),
        source, QStringLiteral("type"), QString::fromLatin1(type));
}

// Reports source and type as two separate events, in addition to what mouseChangeEvents sends, and
// only while a form is being filled in. The document must not be null.
void formFillEvents(IZPdfDocument* document, const char* type)
{
    if (!document->IsFormFillMode())
        return;
    SendUsageEventField(QStringLiteral("pdf_basicfunc_mousechange"), QStringLiteral("source"),
        QStringLiteral("FillForm"));
    SendUsageEventField(QStringLiteral("pdf_basicfunc_mousechange"), QStringLiteral("type"),
        QString::fromLatin1(type));
}

// Ends a running measurement when the pointer changes; type names the pointer command that ended
// it. If nothing is being measured, neither the mode nor the usage count is touched.
void stopMeasuring(IZPdfDocument* document, const char* type)
{
    IZPdfMeasureController* measure = document->GetMeasureController();
    if (!measure || !measure->IsMeasuring())
        return;
    measure->SetMode(0);
    SendUsageEventField(QStringLiteral("pdf_basicfunc_measure_options"), QStringLiteral("type"),
        QString::fromLatin1(type));
}

void setCursor(IZPdfView* view, int32_t id)
{
    if (IZCursorService* cursor = view->GetCursorService())
        cursor->SetCursor(id);
}

// The pointer mode, with the document's preference while the window has none.
int pointerMode(IZMainWindow* mainWindow, IZPdfDocument* document)
{
    // Mode 1 is the hand, 0 the selection pointer and -1 no choice yet: -1 with a document that
    // prefers the hand gives 1. This only reads the mode, whereas the state update of the hand
    // tool also stores it.
    const int mode = mainWindow->GetPointerMode();
    return mode == -1 ? (document->IsHandToolPreferred() != 0 ? 1 : 0) : mode;
}

// The view shows page thumbnails.
bool inThumbnailMode(IZPdfView* view)
{
    IZPdfViewLayout* layout = view->GetViewLayout();
    return layout && layout->GetPageLayout() == 4 && view->IsPaneShown(7);
}

// The active view and main window, thumbnails left and the search pane made
// ready; false without the view or the main window.
bool readySearch(IZApplication* app, IZPdfView** view, IZMainWindow** mainWindow)
{
    *view = app ? app->GetActiveView() : nullptr;
    *mainWindow = app ? app->GetMainWindow() : nullptr;
    // Both out pointers are already written here, so after a false result one of them may be set
    // and the other null; callers must go by the return value.
    if (!*view || !*mainWindow)
        return false;
    // Thumbnails are left before the pane is prepared. This happens for every caller, even if it
    // then opens no search page.
    if (inThumbnailMode(*view))
        (*mainWindow)->ExitThumbnailMode();
    (*mainWindow)->PrepareSearchPane();
    return true;
}

QString scanFile(IZPdfDocument* document)
{
    return document->IsScannedByContent(5, 80, 20, 200, false, 1000, false) ? QStringLiteral("yes")
                                                                            : QStringLiteral("no");
}

void searchEnterEvent(IZPdfDocument* document, const QString& source)
{
    // The scan test is made only to fill in the event, so without a document both are skipped.
    if (document)
        SendUsageEventFields(QStringLiteral("pdf_basicfunc_search_enter"), QStringLiteral("source"),
            source, QStringLiteral("scan_file"), scanFile(document));
}

// Offers recognition for a document that is a scan without a text layer. The
// switch comes from the suite's configuration; nothing is fetched here.
void offerOcrForScan(IZApplication* app, IZMainWindow* mainWindow, const QString& entrance)
{
    if (!zrt::zcmc::support(QStringLiteral("PdfTextQuery2Scan")))
        return;
    QVariant value;
    // A missing parameter ends the offer just as any value other than "on" does; the case of the
    // letters does not matter, so "ON" passes.
    if (!zrt::onlineparams::getParam_extra(
            QStringLiteral("aiocr2pdf_switch"), QStringLiteral("comment_switch"), value)
        || value.toString().compare(QLatin1String("on"), Qt::CaseInsensitive) != 0)
        return;
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    if (!document || !document->IsScanned(1) || document->IsDoubleLayer(5))
        return;
    const QVariantMap options { { QStringLiteral("entrance"), entrance },
        { QStringLiteral("dialogType"), QStringLiteral("copy") } };
    mainWindow->StartAiOcrToPdf(nullptr, 0, QVariant(options));
}

// Only ever disables the item and never enables it. With encrypt set, security type 2 also needs
// permission bit 8: permissions of 4 disable the item, while 12 contains the bit and leaves it
// alone.
int32_t drqeState(IZApplication* app, ICommandItem* item, bool encrypt)
{
    if (!item || !app)
        return 1;
    IZDocument* document = app->GetActiveDocument();
    if (!document)
        return 0;
    if (document->IsXfa()
        || (encrypt && document->GetSecurityType() == 2 && !(document->GetPermissions() & 8)))
        item->SetEnabled(0);
    return 0;
}

} // namespace

namespace moranehelper {

// Does nothing when app is null or the settings service cannot be had, and the caller is not told.
void StoreSetting(IZApplication* app, uint32_t id, int64_t value)
{
    ComPtr<IZSettingsService> settings;
    if (!app || FAILED(app->QueryService(IID_IZSettingsService, settings.putVoid())) || !settings)
        return;
    GetPdfSettingsSchema();
    settings->SetValue(id, value);
}

void ResetToSelectionPointer(IZApplication* app, IZPdfView* view, IZDocument* document)
{
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    IZCursorService* cursor = view ? view->GetCursorService() : nullptr;
    // Both are required before anything changes, so the edit mode is never ended without the
    // pointer being reset too. The document may be null; then only the tool, the cursor and the
    // pointer mode are reset.
    if (!mainWindow || !cursor)
        return;
    IZPdfEditor* editor = document ? document->GetEditor() : nullptr;
    if (editor && (editor->GetEditMode() == 2 || editor->GetEditMode() == 3)) {
        // Read before it is reset, so pending input is committed, not dropped.
        const int kind = document->GetEditKind();
        document->SetEditKind(0);
        // Asks for the pointer mode while it is still the old one. It is set to 0 at the end of
        // this function; done earlier, that would make this test true even for the hand.
        if (mainWindow->GetPointerMode() != 1 && kind != 0)
            document->FinishFreeTextInput(true, true);
        document->SetTextEditing(false);
        editor->SetEditMode(0);
    }
    // Reached in every edit mode, including those that needed no clean-up above.
    mainWindow->SetTool(0);
    cursor->SetCursor(201);
    mainWindow->SetPointerMode(0);
}

} // namespace moranehelper

// ---- undo and redo

int32_t ZCommand_Undo::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    return stepUndo(kUndo, params, app);
}

int32_t ZCommand_Undo::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    return undoState(kUndo, app, item);
}

int32_t ZCommand_Redo::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    return stepUndo(kRedo, params, app);
}

int32_t ZCommand_Redo::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    return undoState(kRedo, app, item);
}

// ---- the hand and the selection pointer

int32_t ZCommand_HandTool::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    // A missing view counts as nothing to do and returns 0, while a missing window, document or
    // editor returns 1.
    if (!view)
        return 0;
    IZMainWindow* mainWindow = app->GetMainWindow();
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    if (!mainWindow || !document)
        return 1;
    IZPdfEditor* editor = document->GetEditor();
    if (!editor)
        return 1;
    const int type = document->GetDocumentType();
    // The last refusal: up to here no state has changed, so a refused call leaves the current
    // pointer and tool as they were.
    if (type == 1 || type == 2)
        return 1;
    app->SetHandToolActive(true);
    IZPdfAnnotationManager* annotations = document->GetAnnotationManager();
    // While the manager is busy, its annotation and selection are left alone. The tool is still
    // reset in that case, by the later SetTool(0) that runs on every path.
    if (annotations && !annotations->IsEditingBusy()) {
        view->SetActiveObject(0, 0);
        // An empty handle stands for no annotation being edited.
        annotations->SetEditingAnnotation(PdfAnnotationHandle());
        annotations->ClearSelection();
        mainWindow->SetTool(0);
    }
    // Edit kind 7 is cleared and the hand is switched on in both the document and the editor. For
    // other kinds, text input is finished unless the editor is already in hand mode.
    if (document->GetEditKind() == 7) {
        document->SetEditKind(0);
        document->SetHandTool(true, true);
        editor->SetHandMode(true);
    } else if (!editor->IsHandMode()) {
        editor->FinishTextInput();
    }
    if (IZPdfImageTool* imageTool = view->GetImageTool()) {
        document->SetImageEditing(false);
        imageTool->Deactivate();
    }
    document->SetPathEditing(false);
    document->SetMode10Editing(false);
    if (editor->GetPathShapeKind() != 0)
        editor->SetPathShapeKind(0);
    // From here on UpdateState sees mode 1 and tool 0, which is what it needs to show the hand as
    // checked unless the edit state is 4.
    mainWindow->SetPointerMode(1);
    setCursor(view, 206);
    mainWindow->SetTool(0);
    // Selected text is dropped as well; the selection pointer command has no such step.
    if (IZPdfTextSelection* selection = document->GetTextSelection())
        selection->Clear();
    QString source;
    GetShellEntryType(source, params);
    mouseChangeEvents(source, "Handtool", "0");
    // The page split tool, measuring and fill and sign are each ended only if present, so a view
    // or document without them passes straight through.
    IZPdfPageSplitTool* splitTool = view->GetPageSplitTool();
    if (splitTool && splitTool->IsActive())
        splitTool->Deactivate();
    stopMeasuring(document.get(), "handtool");
    formFillEvents(document.get(), "Handtool");
    if (IZPdfFillSignManager* fillSign = document->GetFillSignManager()) {
        fillSign->SetCurrentKind(0);
        fillSign->Deactivate();
    }
    return 0;
}

int32_t ZCommand_HandTool::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    // A missing document or window returns 1 even when item is null; a null item alone returns 0.
    if (!document || !mainWindow)
        return 1;
    if (!item)
        return 0;
    item->SetEnabled(HasActiveDocument(app) && IsCommandAllowedInThumbnailMode(cmdId, app) ? 1 : 0);
    int mode = mainWindow->GetPointerMode();
    if (mode == -1) {
        // The document's preference, stored so the window has chosen.
        mode = document->IsHandToolPreferred() != 0 ? 1 : 0;
        // This makes a state query change the window: once stored, a later change of the
        // document's preference no longer affects the mode, and pointerMode returns the stored
        // value.
        mainWindow->SetPointerMode(mode);
    }
    const int tool = mainWindow->GetTool();
    // Mode 1 alone is not enough: with tool 2 the hand is shown unchecked, because another tool is
    // then in use.
    item->SetChecked(
        mode == 1 && (tool == 0 || tool == 36) && document->GetEditState() != 4 ? 1 : 0);
    item->SetVisible(mainWindow->ShouldHideViewCommands() ? 0 : 1);
    return 0;
}

int32_t ZCommand_SelectionTool::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    IZPdfEditor* editor = document ? document->GetEditor() : nullptr;
    // A view that is not null also proves that app is not null, so app is used below without
    // another check.
    if (!view || !mainWindow || !editor)
        return 1;
    app->SetHandToolActive(false);
    if (editor->IsHandMode())
        document->SetHandTool(false, true);
    // A chosen path shape is cleared together with path editing, and the hand is switched off in
    // the document even if the editor was not in hand mode.
    if (editor->GetPathShapeKind() != 0) {
        editor->SetPathShapeKind(0);
        document->SetPathEditing(false);
        document->SetHandTool(false, true);
    }
    mainWindow->SetTool(0);
    document->SetEditKind(0);
    mainWindow->SetPointerMode(0);
    setCursor(view, 200);
    // Cursor 201 is set last, the same id that ResetToSelectionPointer sets.
    setCursor(view, 201);
    stopMeasuring(document.get(), "selecttool");
    QString source;
    GetShellEntryType(source, params);
    mouseChangeEvents(source, "Selecttool", "1");
    formFillEvents(document.get(), "Selecttool");
    return 0;
}

int32_t ZCommand_SelectionTool::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    // The order of the tests matters: app is used in the last one only after a window has been
    // found, which cannot happen with a null app.
    if (!mainWindow || !document || !app->GetActiveView())
        return 1;
    if (!item)
        return 0;
    item->SetEnabled(HasActiveDocument(app));
    const int mode = pointerMode(mainWindow, document.get());
    const int tool = mainWindow->GetTool();
    const int editState = document->GetEditState();
    // Edit state 4 and the range 22 to 25 with both ends count as editing: 22 and 25 clear the
    // check mark, 21 and 26 do not.
    const bool editing = editState == 4 || (editState >= 22 && editState <= 25);
    // Tools 2 and 33 fit only during form filling: with tool 33 the pointer shows as checked while
    // a form is filled in and as unchecked otherwise.
    const bool toolFits
        = tool == 0 || tool == 36 || ((tool == 2 || tool == 33) && document->IsFormFillMode());
    item->SetChecked(mode == 0 && !editing && toolFits ? 1 : 0);
    item->SetVisible(mainWindow->ShouldHideViewCommands() ? 0 : 1);
    return 0;
}

// ---- search and replace

int32_t ZCommand_TextQuery::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZPdfView* view = nullptr;
    IZMainWindow* mainWindow = nullptr;
    if (!readySearch(app, &view, &mainWindow))
        return 1;
    IZSearchPane* pane = mainWindow->GetSearchPane();
    // State 2 makes the command work as a switch: the pane is closed and the view notified. The
    // early return keeps closing from being counted as a new search and from offering recognition.
    if (pane && pane->GetState() == 2) {
        pane->Close();
        tvoPdfTaskPaneNotify record(6689, view, 1, kSearchPage);
        view->Notify(&record);
        return 0;
    }
    view->OpenTaskPage(kSearchPage);
    // The replace command uses the same pane and leaves it in replace mode, so a plain search has
    // to switch that off. The page above is opened even when there is no pane object.
    if (pane)
        pane->SetReplaceMode(false);
    // The temporary smart pointer lives until the end of this statement, so the plain pointer
    // taken from it stays valid for the whole call.
    searchEnterEvent(ActivePdfDocumentOf(app).get(), QStringLiteral("tab_start"));
    offerOcrForScan(app, mainWindow, QStringLiteral("ScanFileSearchHome"));
    return 0;
}

int32_t ZCommand_TextQuery::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    if (!view || !mainWindow)
        return 1;
    IZSearchPane* pane = mainWindow->GetSearchPane();
    if (!pane || !item)
        return 0;
    // Both the search pane and the view's task pane must report state 2; the search pane alone
    // does not check the item.
    item->SetChecked(pane->GetState() == 2 && view->GetTaskPaneState() == 2 ? 1 : 0);
    return 0;
}

int32_t ZCommand_ShortcutTextQuery::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZPdfView* view = nullptr;
    IZMainWindow* mainWindow = nullptr;
    if (!readySearch(app, &view, &mainWindow))
        return 1;
    // Reading mode gets the find dialog instead of the pane, and no usage event is sent on this
    // way out.
    if (view->IsReadingMode()) {
        mainWindow->ShowFindDialog();
        return 0;
    }
    IZSearchPane* pane = mainWindow->GetSearchPane();
    if (!pane)
        return 0;
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    QString id;
    // The trigger properties tell a call from the function search apart from the key shortcut.
    // Such a call never reaches the reactivation or the recognition offer below.
    if (mainWindow->GetCommandTriggerProperty(params, QStringLiteral("id"), &id) == S_OK
        && id == QLatin1String("FunctionSearch_TextQuery")) {
        QString keyword;
        // The page opens only if a keyword could be read, and the keyword is set after replace
        // mode is off. The event below is sent with or without one.
        if (mainWindow->GetCommandTriggerProperty(params, QStringLiteral("QueryKeyword"), &keyword)
            == S_OK) {
            view->OpenTaskPage(kSearchPage);
            pane->SetReplaceMode(false);
            pane->SetKeyword(keyword);
        }
        searchEnterEvent(document.get(), QStringLiteral("function_search"));
        return 0;
    }
    // Unlike ZCommand_TextQuery, which closes the pane in this state, the shortcut brings it back
    // into use and sends no event.
    if (pane->GetState() == 2) {
        pane->Reactivate();
        return 0;
    }
    view->OpenTaskPage(kSearchPage);
    pane->SetReplaceMode(false);
    searchEnterEvent(document.get(), QStringLiteral("shortcut"));
    offerOcrForScan(app, mainWindow, QStringLiteral("ScanFileSearchShortCut"));
    return 0;
}

int32_t ZCommand_ShortcutTextReplace::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    if (IsPdfReadOnlyModeSupported() || !IsPdfTextReplaceEnabled())
        return 0;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    if (!view || !mainWindow)
        return 1;
    IZDocument* document = app->GetActiveDocument();
    // Only document type 0 can go on to replace. A missing document does not stop the command
    // here.
    if (document && document->GetDocumentType() != 0)
        return 0;
    if (inThumbnailMode(view))
        mainWindow->ExitThumbnailMode();
    // Stands between leaving the thumbnails and preparing the pane, an order readySearch does not
    // offer: in reading mode the thumbnails are left but the pane is not prepared.
    if (view->IsReadingMode())
        return 0;
    mainWindow->PrepareSearchPane();
    IZSearchPane* pane = mainWindow->GetSearchPane();
    if (!pane)
        return 0;
    view->OpenTaskPage(kSearchPage);
    // Set after the page is opened, as in the search commands, which pass false at this point.
    pane->SetReplaceMode(true);
    SendUsageEvent(QStringLiteral("pdf_func_click"),
        { { QStringLiteral("funcname"), QStringLiteral("replace") },
            { QStringLiteral("source"), QStringLiteral("shortcut") },
            { QStringLiteral("type"), QStringLiteral("addevalue") } });
    return 0;
}

// ---- the side panel

int32_t ZCommand_TaskPane::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    if (!mainWindow)
        return int32_t(E_FAIL);
    IZSidePanelHost* host = mainWindow->GetSidePanelHost();
    const bool first = host && host->IsFirstKindAvailable() != 0;
    const int state = mainWindow->GetSidePanelState();
    // With the first kind available the states run 0, 1, 2 and back to 0. Without it state 1 is
    // skipped: 0, 2, 0. A panel found in state 1 goes on to 2 either way.
    const int next = state == 0 ? (first ? 1 : 2) : state == 1 ? 2 : 0;
    mainWindow->SetSidePanelState(next);
    // Stores the state just set, so the setting and the panel hold the same number.
    StoreSetting(app, kShowTaskPaneSetting, next);
    // The host reads E_FAIL on every path, also after the panel switched.
    return int32_t(E_FAIL);
}

int32_t ZCommand_TaskPane::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    item->SetEnabled(1);
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    if (!mainWindow)
        return 0;
    const int state = mainWindow->GetSidePanelState();
    IZSidePanelHost* host = mainWindow->GetSidePanelHost();
    // With the first kind available the item receives the state itself, 0, 1 or 2, as its check
    // value. Otherwise it is a plain check mark: state 2 gives 1 and any other state gives 0.
    item->SetChecked(host && host->IsFirstKindAvailable() != 0 ? state : (state == 2 ? 1 : 0));
    return 0;
}

// ---- the translation page

int32_t ZCommand_StartTranslation::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!view || !document)
        return 1;
    if (view->IsReadingMode())
        return 0;
    // The page is requested through a notification and not by calling OpenTaskPage. It is the same
    // code 6689 that the search command sends when it closes its page, with 2 here where that one
    // passes 1.
    tvoPdfTaskPaneNotify record(6689, view, 2, kTranslationPage, QStringLiteral("tab_start"));
    view->Notify(&record);
    // Done after the notification, so text editing still in progress ends and the selection
    // pointer is active for the translation page.
    ResetToSelectionPointer(app, view, document);
    return 0;
}

int32_t ZCommand_StartTranslation::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item || !app)
        return 1;
    // The document is asked only if a view is active; without one the item is disabled. Visibility
    // depends on the plugin alone, so the item can be visible and disabled at once.
    item->SetEnabled(app->GetActiveView() ? isCurrentDocumentEnable(app) : 0);
    item->SetVisible(IsPluginAvailable(app, QString::fromLatin1(pluginid::translation)) ? 1 : 0);
    return 0;
}

// ---- state only

int32_t ZCommand_DRQEdocTvoCmd::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    // Leaves out the permission test, so here only an XFA document disables the item.
    return drqeState(app, item, false);
}

int32_t ZCommand_DRQEAndEncryptdocTvoCmd::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    // Adds the test of security type and permission bit to the XFA test.
    return drqeState(app, item, true);
}
