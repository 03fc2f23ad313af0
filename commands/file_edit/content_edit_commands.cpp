/*
 * Switches the active document between text, insertion, image and mixed content editing, toggles
 * the content frames and copies the selection as an image. The Execute bodies that start a mode
 * gather the host objects, report usage, check the modify permission, close competing tools and
 * then set the new mode. That mode is spread over the document's flags and edit kind, the editor's
 * edit mode and the main window's mode switches, which have to be changed together. EnterTextEdit,
 * EndFreeTextEditing and ExitEditMode are the shared steps, and the UpdateState bodies read the
 * mode back to set the command items.
 */
#include "commands/file_edit/content_edit_commands.h"

#include <QVariantMap>

#include "commands/annotation/review_state_commands.h"
#include "framework/host/annotmanager.h"
#include "framework/host/content_edit.h"
#include "framework/host/editing.h"
#include "framework/host/view_services.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/event_names.h"
#include "services/notify_records.h"
#include "services/permissions.h"
#include "services/usage_events.h"

using namespace moranehelper;

MORANE_COMMAND_INSTANCE(ZCommand_EditText)
MORANE_COMMAND_INSTANCE(ZCommand_EditImage)
MORANE_COMMAND_INSTANCE(ZCommand_EditExit)
MORANE_COMMAND_INSTANCE(ZCommand_EditInsertText)
MORANE_COMMAND_INSTANCE(ZCommand_EditContent)
MORANE_COMMAND_INSTANCE(ZCommand_EditContentInsertText)
MORANE_COMMAND_INSTANCE(ZCommand_ShowContentFrame)
MORANE_COMMAND_INSTANCE(ZCommand_CopyAsImage)

namespace {

// These numbers belong to different scales, so equal values are not interchangeable: 4 is the
// image mode for GetEditMode, the insertion kind for GetEditKind and the inserting state for
// GetEditState. The kBegin values are passed only to BeginEdit.
constexpr int kEditorTextEditing = 1;
constexpr int kEditorTypewriter = 3;
constexpr int kEditorImage = 4;
constexpr int kEditorLeaveOnly = 5;
constexpr int kEditKindInsert = 4;
constexpr int kEditKindMixed = 7;
constexpr int kEditStateInserting = 4;
constexpr int kBeginText = 1;
constexpr int kBeginInsert = 13;
constexpr int kBeginImage = 7;
constexpr int kPointerHand = 1;
constexpr int kCursorArrow = 201;
constexpr uint32_t kMixedEditViewNotify = 795;
constexpr uint32_t kEditFreeTextNotify = 554;
// The exit reads the entrance of the image-edit menu's command.
constexpr uint32_t kExitEntranceCommand = 1022;
constexpr int kExitFromImageMenu = 2;

// Shared by mixed editing, its text insertion and the content frames; the "source" field tells
// them apart.
const QString kMixEditEvent = QStringLiteral("pdf_addevalue_pdfmixedit_enter");
const QString kEditSourceEvent = QStringLiteral("pdf_addevalue_pdfeditsource");

// Process-wide: mixed content editing was on at the last state refresh of 1083.
bool g_mixedEditingWasOn = false;

// What every command of the family works on.
struct EditRig {
    // Borrowed pointers, fetched once for each Execute call and not released here.
    IZDocument* document = nullptr;
    IZMainWindow* mainWindow = nullptr;
    IZPdfView* view = nullptr;
    IZPdfEditor* editor = nullptr;

    // Without an application all four pointers stay null, and without a document the editor does
    // too, so complete() is the one test needed before any of them is used.
    explicit EditRig(IZApplication* app)
    {
        if (!app)
            return;
        document = app->GetActiveDocument();
        mainWindow = app->GetMainWindow();
        view = app->GetActiveView();
        editor = document ? document->GetEditor() : nullptr;
    }
    bool complete() const { return document && mainWindow && view && editor; }
};

QString fileType(IZDocument* document)
{
    return document->IsScanned(0) ? QStringLiteral("scanfile") : QStringLiteral("commonfile");
}

// A view without the tool, or with an idle one, is left alone, so callers need no test of their
// own.
void deactivateClipTool(IZPdfView* view)
{
    if (IZPdfPageClipTool* clip = view->GetPageClipTool()) {
        if (clip->IsActive())
            clip->SetActive(false, true);
    }
}

void deactivateInteractionTool(IZPdfView* view)
{
    if (IZPdfInteractionTool* tool = view->GetInteractionTool()) {
        if (tool->IsActive())
            tool->Deactivate();
    }
}

// A hand pointer would compete with the edit tools.
void resetHandPointer(IZMainWindow* mainWindow, IZPdfView* view)
{
    // Any other pointer mode leaves the cursor and the current tool untouched. EnterTextEdit
    // differs here: it resets the tool in every case.
    if (mainWindow->GetPointerMode() != kPointerHand)
        return;
    mainWindow->SetPointerMode(0);
    if (IZCursorService* cursor = view->GetCursorService())
        cursor->SetCursor(kCursorArrow);
    mainWindow->SetTool(0);
}

// Pending annotation edits; a document without a manager has none.
bool finishPendingEdits(IZDocument* document)
{
    // False comes only from a manager whose FinishPendingEdits failed; the callers then return 1
    // before they switch any mode.
    IZPdfAnnotationManager* manager = document->GetAnnotationManager();
    return !manager || manager->FinishPendingEdits(true, 0, 0);
}

QString triggerId(IZMainWindow* mainWindow, IZCommandParams* params)
{
    QString id;
    // Anything but S_OK, S_FALSE included, gives an empty id, so callers can compare the result
    // with known ids and need no error path.
    if (mainWindow->GetCommandTriggerProperty(params, QStringLiteral("id"), &id) != S_OK)
        id.clear();
    return id;
}

// Sent from state refreshes, so it can go out again and again while the view reports itself as a
// mixed edit view. The record lives on the stack and is valid only during the Notify call.
void notifyMixedEditView(IZPdfView* view)
{
    tvoPdfViewNotify record(kMixedEditViewNotify, view);
    view->Notify(&record);
}

} // namespace

namespace moranehelper {

// Clears the selections and tools of other modes first, then switches text editing on, and
// refreshes last so that the view is drawn in the new state. With no window, view or editor it
// returns before changing anything, and the caller is not told.
void EnterTextEdit(
    IZPdfMainWindow* mainWindow, IZPdfDocument* document, IZPdfView* view, bool insert)
{
    IZPdfEditor* editor = document ? document->GetEditor() : nullptr;
    if (!mainWindow || !view || !editor)
        return;
    if (IZPdfAttachmentPanel* attachments = document->GetAttachmentPanel())
        attachments->ClearSelection();
    if (IZPdfAnnotationManager* manager = document->GetAnnotationManager())
        manager->ClearSelection();
    deactivateClipTool(view);
    deactivateInteractionTool(view);

    mainWindow->SetTool(0);
    if (mainWindow->GetPointerMode() == kPointerHand) {
        mainWindow->SetPointerMode(0);
        if (IZCursorService* cursor = view->GetCursorService())
            cursor->SetCursor(kCursorArrow);
    }
    // The other editing flags are dropped before the text flag is raised, so that the document is
    // not marked for two modes at once.
    document->SetInteractionPending(false);
    document->SetImageEditing(false);
    document->SetPathEditing(false);
    document->SetOtherEditing(false);
    if (IZPdfImageTool* image = view->GetImageTool())
        image->Deactivate();
    editor->ResetObjectSelection(0, true);
    // Mixed editing keeps its hand settings; for any other kind the hand is switched off on both
    // the document and the editor.
    if (document->GetEditKind() != kEditKindMixed) {
        document->SetHandTool(false, true);
        editor->SetHandMode(false);
    }
    // Skipped when text editing is already on, so a second call neither restarts the edit nor
    // turns plain text editing into insertion. Callers that need a certain kind or start code set
    // it themselves afterwards, as the insert commands and ZCommand_EditText do.
    if (!document->IsTextEditing()) {
        document->SetTextEditing(true);
        // The insert argument changes only this start code, 13 against 1; the option, kind, editor
        // mode and window switch below are the same for both.
        editor->BeginEdit(insert ? kBeginInsert : kBeginText);
        document->SetEditOption(8);
        document->SetEditKind(kEditKindInsert);
        editor->SetEditMode(kEditorTextEditing);
        mainWindow->SetTextEditMode(true);
    }
    view->Refresh(0);
}

// Works without a document or a manager: the tool is then still reset and the requested
// notification still sent.
void EndFreeTextEditing(
    IZPdfMainWindow* mainWindow, IZPdfDocument* document, IZPdfView* view, bool notify)
{
    if (!mainWindow || !view)
        return;
    IZPdfAnnotationManager* manager = document ? document->GetAnnotationManager() : nullptr;
    // A busy manager stops everything here: the annotation stays in editing, the tool is kept and
    // no notification goes out. The caller is not told and carries on with its own switch.
    if (manager && manager->IsEditingBusy())
        return;
    if (manager) {
        manager->SetEditingAnnotation(PdfAnnotationHandle());
        manager->ClearSelection();
    }
    if (document)
        document->SetInteractionPending(false);
    mainWindow->SetTool(0);
    if (notify) {
        tvoEditFreeTextNotify record(kEditFreeTextNotify, view);
        view->Notify(&record);
    }
}

// Takes the view from the document rather than from the application, so that view, editor and
// manager belong to the same document. All of them are checked before the first change, so a
// return of 1 means nothing was touched.
int ExitEditMode(IZApplication* app, IZCommandParams* params)
{
    if (!app)
        return 1;
    IZMainWindow* mainWindow = app->GetMainWindow();
    IZDocument* document = app->GetActiveDocument();
    IZPdfView* view = document ? document->GetView() : nullptr;
    IZPdfEditor* editor = document ? document->GetEditor() : nullptr;
    IZPdfAnnotationManager* manager = document ? document->GetAnnotationManager() : nullptr;
    if (!mainWindow || !view || !editor || !manager)
        return 1;

    manager->ClearSelection();
    // The edit mode is read again below, so a change made by leaving the typewriter is seen by the
    // test for mode 5.
    if (editor->GetEditMode() == kEditorTypewriter)
        editor->SetTypewriterMode(false);
    mainWindow->SetFreeTextBoxMode(false);
    mainWindow->SetTextCommentBoxMode(false);
    mainWindow->SetInstructBoxMode(false);
    // Mode 5 has its own way out: no usage event is sent, the other modes are not unwound and the
    // view is not refreshed from here.
    if (editor->GetEditMode() == kEditorLeaveOnly) {
        editor->LeaveEditMode5();
        return 0;
    }
    const int entrance = GetEntrance(params, kExitEntranceCommand);
    // The one call among these commands that asks for the notification; those that go on to
    // another mode or only toggle the frames pass false.
    EndFreeTextEditing(mainWindow, document, view, true);
    if (document->IsImageEditing()) {
        // Entrance 2 only suppresses the quit event; the image flag is cleared whichever way the
        // exit was reached.
        if (entrance != kExitFromImageMenu)
            SendTriggerRoutinesInfo(QStringLiteral("EditPic|quit"));
        document->SetImageEditing(false);
    }
    SendUsageEventField(QStringLiteral("pdf_addevalue_pdfedit_closeedit"), QStringLiteral("click"),
        QStringLiteral("1"));
    if (IZPdfImageTool* image = view->GetImageTool())
        image->Deactivate();
    if (IZPdfPathMaskTool* mask = view->GetPathMaskTool()) {
        if (mask->IsActive())
            mask->Deactivate();
    }
    LeaveAllEditModes(mainWindow, document, false);
    LeaveFreeTextMode(mainWindow, document);
    LeavePathEditMode(mainWindow, document);
    view->Refresh(0);
    return 0;
}

} // namespace moranehelper

// Acts by the current edit kind: in kind 7 it leaves all edit modes, otherwise it turns the hand
// tool off and may offer recognition. Usage is reported before the permission check, so refused
// attempts are counted too.
int32_t ZCommand_EditContent::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const EditRig rig(app);
    if (!rig.complete() || !rig.view->GetImageTool())
        return 1;
    SendUsageEventField(kMixEditEvent, QStringLiteral("source"), QStringLiteral("pdfmixedit"));
    if (!CheckDocumentPermission(rig.document, PermModify, true))
        return 1;
    // Comes before any tool is closed, so a failure here leaves the user's current mode as it was.
    if (!finishPendingEdits(rig.document))
        return 1;
    deactivateClipTool(rig.view);
    if (rig.editor->GetPathShapeKind() != 0)
        rig.editor->SetPathShapeKind(0);
    EndFreeTextEditing(rig.mainWindow, rig.document, rig.view, false);
    resetHandPointer(rig.mainWindow, rig.view);

    if (rig.document->GetEditKind() != kEditKindMixed) {
        rig.document->SetHandTool(false, true);
        if (!rig.view->IsFullScreen())
            rig.mainWindow->SetThumbnailViewMode(true);
        // The recognition offer for a scan; the switch comes from the suite's
        // configuration, nothing is fetched here.
        QVariant offer;
        // The tests run from left to right and stop at the first that fails, so the switch is
        // looked up only for a supported scan that is not double-layered. The lookup fills offer,
        // which is compared without regard to case: "ON" starts the dialog, "off" does not.
        if (zrt::zcmc::support(QStringLiteral("AiOcr2Pdf")) && rig.document->IsScanned(1)
            && !rig.document->IsDoubleLayer(5)
            && zrt::onlineparams::getParam_extra(
                QStringLiteral("aiocr2pdf_switch"), QStringLiteral("edit_switch"), offer)
            && offer.toString().compare(QLatin1String("on"), Qt::CaseInsensitive) == 0) {
            const QVariantMap options { { QStringLiteral("entrance"),
                                            QStringLiteral("editContent") },
                { QStringLiteral("dialogType"), QStringLiteral("edit") } };
            rig.mainWindow->StartAiOcrToPdf(nullptr, 0, QVariant(options));
        }
    } else {
        LeaveAllEditModes(rig.mainWindow, rig.document, false);
    }
    rig.view->Refresh(0);
    return 0;
}

// Finds the end of mixed editing by comparing this refresh with the last one. If it was on and is
// now off, the item is unchecked and the editor is told once, because the flag then becomes false.
// If it was off and is now on in an ordinary view, the item is checked and the flag becomes true.
int32_t ZCommand_EditContent::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (document) {
        bool on = document->GetEditKind() == kEditKindMixed;
        bool forced = false;
        IZPdfView* active = app->GetActiveView();
        // Newly on while the active view is already a mixed edit view: the view is notified, the
        // item stays unchecked and the end notification is forced. The flag remains false, so the
        // same steps run at the next refresh as long as both conditions hold.
        if (!g_mixedEditingWasOn && on && active && active->IsMixedEditView()) {
            notifyMixedEditView(active);
            on = false;
            forced = true;
        }
        item->SetChecked(on ? 1 : 0);
        IZPdfEditor* editor = document->GetEditor();
        if (editor && ((g_mixedEditingWasOn && !on) || forced))
            editor->NotifyContentEditEnded();
        // Has to follow the comparison above, which still needs the previous value.
        g_mixedEditingWasOn = on;
        // The missing permission counts only for security type 2. The item is then disabled and
        // the reading-mode test below is not reached.
        if (document->GetSecurityType() == 2 && !(document->GetPermissions() & PermModify)) {
            item->SetEnabled(0);
            return 0;
        }
    }
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    if (!app || !app->GetMainWindow() || !view)
        return 1;
    if (view->IsReadingMode())
        item->SetVisible(0);
    return 0;
}

int32_t ZCommand_EditContentInsertText::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const EditRig rig(app);
    if (!params || !rig.complete())
        return 1;
    // The id decides how the insertion is reported: the right-menu id has its own source, the
    // replace id sends nothing, and any other id, an empty one included, counts as
    // pdfmixedit_addtext.
    const QString id = triggerId(rig.mainWindow, params);
    if (id == QLatin1String("Insert_AddText_RightMenu"))
        SendUsageEventField(
            kMixEditEvent, QStringLiteral("source"), QStringLiteral("rightmenu_addtext"));
    else if (id != QLatin1String("PDFReplace_EditContentInsertText"))
        SendUsageEventField(
            kMixEditEvent, QStringLiteral("source"), QStringLiteral("pdfmixedit_addtext"));
    if (!CheckDocumentPermission(rig.document, PermModify, true))
        return 1;
    EnterTextEdit(rig.mainWindow, rig.document, rig.view, true);
    // Set here as well because EnterTextEdit leaves the kind alone when text editing was already
    // on.
    rig.document->SetEditKind(kEditKindInsert);
    rig.editor->SetFormatBrush(false);
    return 0;
}

int32_t ZCommand_EditContentInsertText::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document || !item)
        return 0;
    // Follows the same rule as the mixed editing command: only security type 2 without the modify
    // permission disables the item.
    if (document->GetSecurityType() == 2 && !(document->GetPermissions() & PermModify))
        item->SetEnabled(0);
    return 0;
}

// Toggles insertion: while it is running, another call sets the kind back to 0; otherwise text
// insertion starts.
int32_t ZCommand_EditInsertText::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const EditRig rig(app);
    if (!params || !rig.complete())
        return 1;
    const QString source = triggerId(rig.mainWindow, params) == QLatin1String("Edit_InsertText")
        ? QStringLiteral("tab_edit")
        : QStringLiteral("text_tab_insert");
    SendUsageEvent(kEditSourceEvent,
        { { QStringLiteral("source"), source },
            { QStringLiteral("filetype"), fileType(rig.document) } });
    // Read once, before EnterTextEdit can change the state, since the event, the permission check
    // and the final kind all depend on the same answer.
    const bool running = rig.document->GetEditState() == kEditStateInserting;
    SendUsageEventField(QStringLiteral("pdf_addevalue_pdfedit_addtext"), QStringLiteral("click"),
        running ? QStringLiteral("1") : QStringLiteral("0"));
    BSTR path = nullptr;
    rig.document->GetFileInfo(&path);
    // The text has to be taken over before the BSTR is freed, because file is still used
    // afterwards.
    const QString file = fromBstr(path);
    SysFreeString(path);
    if (!file.isEmpty()) {
        UsageFields fields { { QStringLiteral("app_name"), QStringLiteral("Edit_InsertText") },
            { QStringLiteral("app_action"), QStringLiteral("insert_text") } };
        SendDocumentInfoEvent(rig.document, fields, true, file);
    }
    // Only starting an insertion needs the permission; ending a running one is not held up by it.
    if (!running && !CheckDocumentPermission(rig.document, PermModify, true))
        return 1;
    if (!running)
        EnterTextEdit(rig.mainWindow, rig.document, rig.view, true);
    rig.document->SetEditKind(running ? 0 : kEditKindInsert);
    rig.editor->SetFormatBrush(false);
    return 0;
}

namespace {
// The state of the three editing commands: Visible, Checked by the mode, Enabled by bit 8.
int32_t editingState(IZApplication* app, ICommandItem* item, bool (*checked)(IZDocument*))
{
    // Without a document the item keeps its previous state, so the checked callback can rely on a
    // non-null document. The lambdas passed in capture nothing, which is what lets them convert to
    // a plain function pointer.
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document || !item)
        return 0;
    item->SetVisible(1);
    item->SetChecked(checked(document) ? 1 : 0);
    item->SetEnabled(HasDocumentPermission(document, PermModify));
    return 0;
}
} // namespace

int32_t ZCommand_EditInsertText::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    return editingState(
        app, item, [](IZDocument* d) { return d->GetEditState() == kEditStateInserting; });
}

// The steps that can refuse come first: the permission, the scan tip and the pending annotation
// edits, in that order. Reading mode and the other tools are left only after all three have
// passed.
int32_t ZCommand_EditText::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!mainWindow || !view || !document)
        return 1;
    const int entrance = GetEntrance(params, 1025);
    struct Entrance {
        const char* source;
        int code;
    };
    // Indexed by the entrance number, so the order of the rows matters. A null source sends no
    // event, and code 0 asks for no further BeginEdit. Entrance 2 gives "rightmenu" and code 2,
    // entrance 7 reports its source but has code 0, and entrance 1 does neither.
    static const Entrance kEntrances[] = { { "tab_edit", 1 }, { nullptr, 0 }, { "rightmenu", 2 },
        { "selecttext_rightmenu", 3 }, { "selecttext_floatmenu", 4 }, { "trcp", 5 },
        { "text_keyboard", 25 }, { "selecttext_rightmenu_readingmode", 0 },
        { "selecttext_floatmenu_readingmode", 0 } };
    // Nine rows allow 0 to 8. An entrance outside them, such as -1 or 9, is treated like the empty
    // row, and text editing still starts.
    const bool known = entrance >= 0 && entrance < int(std::size(kEntrances));
    const Entrance e = known ? kEntrances[entrance] : Entrance { nullptr, 0 };
    if (e.source)
        SendUsageEvent(kEditSourceEvent,
            { { QStringLiteral("source"), QString::fromLatin1(e.source) },
                { QStringLiteral("filetype"), fileType(document) } });
    if (!CheckDocumentPermission(document, PermModify, true))
        return 1;
    constexpr int kKeyboard = 6;
    // The tip takes the place of this run: the command returns 1 and text editing is not entered.
    // The keyboard entrance goes straight on.
    if (entrance != kKeyboard && zrt::zcmc::support(QStringLiteral("PdfScanEditTip"))
        && document->IsScanned(0) && mainWindow->ShouldShowScanEditTip()) {
        mainWindow->ShowScanEditTip();
        return 1;
    }
    if (!finishPendingEdits(document))
        return 1;
    if (view->IsReadingMode())
        view->ExitReadingMode();
    deactivateClipTool(view);
    deactivateInteractionTool(view);
    // The call is a toggle, so it is made only while the mode is on; otherwise it would switch the
    // mode on.
    if (document->IsSuperNoteMode())
        ToggleSuperNoteMode(app, params);
    EndFreeTextEditing(mainWindow, document, view, false);
    EnterTextEdit(mainWindow, document, view, false);
    if (IZPdfEditor* editor = document->GetEditor()) {
        // Runs even when EnterTextEdit found text editing already on. From a fresh start, entrance
        // 6 leads to BeginEdit(1) and then BeginEdit(25).
        if (e.code)
            editor->BeginEdit(e.code);
    }
    return 0;
}

int32_t ZCommand_EditText::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    return editingState(app, item, [](IZDocument* d) { return d->IsTextEditing(); });
}

// Toggles image editing; free-text and path editing are left in both directions.
int32_t ZCommand_EditImage::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const EditRig rig(app);
    if (!rig.complete())
        return 1;
    SendUsageEventEntrance(
        QStringLiteral("pdf_addevalue_editpic_enter"), QStringLiteral("source"), 3);
    SendUsageEventFields(QStringLiteral("pdf_addevalue_editpic_action"), QStringLiteral("click"),
        QStringLiteral("editpic"), QStringLiteral("source"), QStringLiteral("tab_edit"));
    if (!CheckDocumentPermission(rig.document, PermModify, true))
        return 1;
    deactivateClipTool(rig.view);
    deactivateInteractionTool(rig.view);
    LeaveFreeTextMode(rig.mainWindow, rig.document);
    LeavePathEditMode(rig.mainWindow, rig.document);
    EndFreeTextEditing(rig.mainWindow, rig.document, rig.view, false);
    resetHandPointer(rig.mainWindow, rig.view);
    rig.mainWindow->SetImageEditMode(true);
    // Read after the other modes have been left, and kept in a variable because the branches below
    // change the very mode it tests.
    const bool switchingOff = rig.editor->GetEditMode() == kEditorImage;
    // In both branches the document's flag is on only while the editor is in image mode: it is
    // cleared before the mode goes to 0 and raised after the mode becomes 4.
    if (switchingOff) {
        rig.document->SetImageEditing(false);
        rig.editor->SetEditMode(0);
    } else {
        rig.editor->SetEditMode(kEditorImage);
        rig.document->SetImageEditing(true);
    }
    // The hand tool comes back when image editing ends and goes away when it starts.
    rig.document->SetHandTool(switchingOff, true);
    IZPdfImageTool* image = rig.view->GetImageTool();
    // Asks the document rather than switchingOff, so the image tool follows the flag the document
    // really holds.
    if (rig.document->IsImageEditing()) {
        rig.editor->BeginEdit(kBeginImage);
        if (image) {
            PdfObjectRef selected;
            image->GetSelectedObject(&selected);
            // The tool is activated at once only if an object is already selected, which takes
            // both a page and an object.
            if (selected.page && selected.object)
                image->SetActive(true);
        }
    } else if (image) {
        image->Deactivate();
    }
    rig.view->Refresh(0);
    return 0;
}

int32_t ZCommand_EditImage::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    return editingState(app, item, [](IZDocument* d) {
        IZPdfEditor* editor = d->GetEditor();
        return editor && editor->GetEditMode() == kEditorImage;
    });
}

int32_t ZCommand_EditExit::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    return ExitEditMode(app, params);
}

int32_t ZCommand_EditExit::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item || !app)
        return 0;
    IZPdfView* view = app->GetActiveView();
    // A mixed edit view only gets its notification here; the item's enabled state is left as it
    // was.
    if (view && view->IsMixedEditView()) {
        notifyMixedEditView(view);
        return 0;
    }
    IZDocument* document = app->GetActiveDocument();
    IZPdfEditor* editor = document ? document->GetEditor() : nullptr;
    IZMainWindow* mainWindow = app->GetMainWindow();
    if (!editor || !mainWindow)
        return 0;
    // Edit mode 0 alone does not disable the exit, because the three box modes are kept by the
    // main window and ExitEditMode ends them as well.
    item->SetEnabled(editor->GetEditMode() != 0 || mainWindow->IsTextCommentBoxMode()
        || mainWindow->IsInstructBoxMode() || mainWindow->IsFreeTextBoxMode());
    return 0;
}

int32_t ZCommand_ShowContentFrame::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const EditRig rig(app);
    if (!rig.complete())
        return 1;
    // State 1 means that the frames are shown. Starting from 0 makes a call that writes nothing
    // count as hidden. The event names the action to come, so state 1 is reported as hideframe.
    int state = 0;
    rig.editor->GetContentFrameState(&state);
    SendUsageEventField(kMixEditEvent, QStringLiteral("source"),
        state == 1 ? QStringLiteral("pdfmixedit_hideframe")
                   : QStringLiteral("pdfmixedit_showframe"));
    if (!CheckDocumentPermission(rig.document, PermModify, true))
        return 1;
    deactivateClipTool(rig.view);
    EndFreeTextEditing(rig.mainWindow, rig.document, rig.view, false);
    resetHandPointer(rig.mainWindow, rig.view);
    if (rig.document->GetEditKind() != kEditKindMixed)
        rig.document->SetHandTool(false, true);
    // Uses the state read at the start: 1 becomes 2, while 2 and 0 both become 1.
    rig.editor->SetContentFrameState(state == 1 ? 2 : 1);
    rig.view->Refresh(0);
    return 0;
}

int32_t ZCommand_ShowContentFrame::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfEditor* editor = document ? document->GetEditor() : nullptr;
    if (!item || !editor)
        return 1;
    int state = 0;
    editor->GetContentFrameState(&state);
    item->SetChecked(state == 1 ? 1 : 0);
    return 0;
}

int32_t ZCommand_CopyAsImage::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZDocument* active = app ? app->GetActiveDocument() : nullptr;
    ComPtr<IZPdfDocument> document;
    // Both the result and the pointer are tested before use; the ComPtr releases its reference on
    // each way out.
    if (!active || FAILED(active->QueryInterface(IID_IZPdfDocument, document.putVoid()))
        || !document)
        return 1;
    IZPdfEditor* editor = document->GetEditor();
    // The window and the view only have to exist; the copy itself goes through the editor.
    if (!app->GetMainWindow() || !document->GetView() || !editor)
        return 1;
    return editor->CopySelectionAsImage(0, true) ? 0 : 1;
}

int32_t ZCommand_CopyAsImage::UpdateState(uint16_t, int64_t, IZApplication*, ICommandItem* item)
{
    if (!item)
        return 0;
    // The item is kept hidden yet enabled, whatever the document or its mode.
    item->SetVisible(0);
    item->SetEnabled(1);
    return 0;
}
