// Free text, notes and annotation state: notes, inserted text and file
// attachments placed where a tool is released, the text editing of free-text
// annotations and its Esc, the double click and release over page objects,
// the drag-out of a page object, and whether typing may start here.
#include <QFileInfo>
#include <QPoint>
#include <QPointF>

#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/ui.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/notify_records.h"
#include "services/permissions.h"
#include "services/string_maps.h"
#include "services/usage_events.h"
#include "view/view_event.h"

namespace {
constexpr int32_t kToolNote = 3;
constexpr int32_t kToolInsertText = 11;
constexpr int32_t kToolFileAttachment = 30;
constexpr int32_t kToolImagePlacement = 34;
constexpr int32_t kToolSignatureField = 37;
constexpr uint32_t kNotifyNotePlaced = 782;
constexpr uint32_t kNotifyFreeTextEdit = 554;
constexpr uint32_t kNotifyFreeTextEmpty = 555;
constexpr uint32_t kNotifyBeforeFreeTextEdit = 1141;
constexpr uint32_t kNotifyReleaseOverObject = 539;
constexpr uint32_t kNotifyDoubleClickOverObject = 540;
constexpr uint32_t kNotifyDragOutDropped = 584;
constexpr uint32_t kNotifyDragOutDone = 791;
constexpr uint32_t kDialogTips = 0x4008;
// The picker's option bits: overwrite prompt, hide read-only, several files,
// share aware, no network button, explorer style.
constexpr uint32_t kPickerFlags = 0xA4206;
constexpr int32_t kTypeChild = 7;
constexpr int32_t kTypeTextBox = 1;
constexpr int32_t kTypeFormField29 = 29;
constexpr int32_t kObjectKindNoDragOut = 5;
constexpr uint32_t kAnnotatePermission = 32;
constexpr float kNoPoint = -1000000.0f;

bool canPlaceOver(uint16_t kind) { return kind == 0 || kind == 1 || kind == 52 || kind == 57; }

// Hit kinds whose release is forwarded to the object under the pointer.
bool forwardsObjectRelease(uint16_t kind)
{
    return (kind >= 3 && kind <= 9) || (kind >= 16 && kind <= 25) || (kind >= 32 && kind <= 41)
        || (kind >= 48 && kind <= 50) || kind == 54 || kind == 55 || (kind >= 67 && kind <= 69);
}

// An attachment must be an existing regular file; links of either kind are refused.
bool isAttachableFile(const QString& path)
{
    // The name is tested as well as the file system, so a shortcut is refused by its ending on
    // every platform, in any letter case.
    if (path.endsWith(QLatin1String(".lnk"), Qt::CaseInsensitive))
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isSymLink();
}

QString moraneText(const char* text) { return zCachedTr("pdf_morane", text); }
} // namespace

// ---- notes, inserted text and attachments

bool ZPdfViewEvent::canPlaceAnnotationHere()
{
    // Judges by the recorded hit in m_hit, not by a fresh hit test. A move, resize or secondary
    // drag in progress blocks placing, and so does a signed or XFA document.
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!manager || !canPlaceOver(m_hit.kind))
        return false;
    if (manager->IsMoving() || manager->IsResizing() || manager->IsSecondaryDragging())
        return false;
    return !m_document->IsSigned() && !m_document->IsXfa();
}

// Carries out the selected tool at the release point; tools without a case here do nothing.
void ZPdfViewEvent::onToolRelease(int32_t x, int32_t y)
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
    if (!manager || !window)
        return;
    switch (currentToolType()) {
    case kToolNote:
        // The order matters: pending edits are finished only once placing is known to be possible,
        // and a result other than 1 stops the placement. The attachment case follows the same
        // rule.
        if (canPlaceAnnotationHere() && manager->FinishPendingEdits(1, 0, 0) == 1)
            placeNote(x, y);
        break;
    case kToolInsertText:
        // Inserted text works on page text, so it asks only for hit kind 1 and skips the placement
        // checks of the other two tools.
        if (m_hit.kind == 1)
            m_document->ApplyInsertTextTool();
        break;
    case kToolFileAttachment:
        if (canPlaceAnnotationHere() && manager->FinishPendingEdits(1, 0, 0) == 1)
            placeFileAttachment(x, y);
        break;
    default:
        break;
    }
}

// Expects the checks of onToolRelease, which has already found the annotation manager and the main
// window, so document and application are used here without a test.
void ZPdfViewEvent::placeNote(int32_t x, int32_t y)
{
    const QPoint point(x, y);
    const int32_t page = m_view->PageAtPoint(&point);
    if (page < 0)
        return;
    // A refused annotate right places nothing and keeps the tool.
    if (!moranehelper::CheckDocumentPermission(m_document, kAnnotatePermission, true))
        return;
    PdfAnnotationHandle handle;
    // When creation fails the tool stays selected and no notification goes out, so the user can
    // click again. After success the tool is reset first and the view is told about the new handle
    // last.
    if (!m_document->GetAnnotationManager()->CreateNoteAt(page, x, y, &handle))
        return;
    if (IZMainWindow* window = m_application->GetMainWindow())
        window->SetTool(0);
    tvoPdfNoteNofity record(kNotifyNotePlaced, m_view);
    record.setPage(page);
    record.handle = handle;
    m_view->Notify(&record);
}

// Cancelling the picker or choosing an unsuitable file puts the tool back to 0. A point off the
// pages, a refused right or a failed insertion leaves it selected.
void ZPdfViewEvent::placeFileAttachment(int32_t x, int32_t y)
{
    const QPoint point(x, y);
    const int32_t page = m_view->PageAtPoint(&point);
    if (page < 0)
        return;
    if (!moranehelper::CheckDocumentPermission(m_document, kAnnotatePermission, true))
        return;
    IZMainWindow* window = m_application->GetMainWindow();
    const QString filter = moraneText("All Files (*.*)");
    // The string from the picker is owned here and must be released once the path has been read.
    // SysFreeString accepts null, so the release needs no test when nothing was chosen.
    BSTR chosen = nullptr;
    m_application->BrowseForFiles(&chosen, kPickerFlags, wstr(filter), 1, 0);
    const QString path = fromBstr(chosen);
    SysFreeString(chosen);
    if (path.isEmpty()) {
        if (window)
            window->SetTool(0);
        return;
    }
    if (!isAttachableFile(path)) {
        ZROStringsMapImpl params;
        params.add(u"Tips", wstr(moraneText("This file type is not supported")));
        IZUiService* ui = m_application->GetUiService();
        ComPtr<IZDialog> dialog;
        // The message is optional: without a UI service or a dialog it is skipped, but the tool is
        // still reset and nothing is attached.
        if (ui && SUCCEEDED(ui->CreateDialog(kDialogTips, &params, 0, 0, nullptr, dialog.put()))
            && dialog)
            dialog->Exec();
        if (window)
            window->SetTool(0);
        return;
    }
    if (m_document->GetAnnotationManager()->AddFileAttachmentAt(page, x, y, wstr(path)) && window)
        window->SetTool(0);
}

// ---- free-text editing

namespace {
// The defaults describe a bare notice: with an empty handle and kNotifyFreeTextEdit it tells the
// view that no annotation is being edited any more. The record lives on the stack for the duration
// of the Notify call.
void sendFreeTextEdit(IZPdfView* view, uint32_t code, const PdfAnnotationHandle& handle,
    uint32_t tag = 0, float px = 0, float py = 0, int32_t a = 0, int32_t b = 0, uint8_t flag = 0)
{
    tvoEditFreeTextNotify record(code, view);
    record.tag = tag;
    record.handle = handle;
    record.x = px;
    record.y = py;
    record.value1 = a;
    record.value2 = b;
    record.flag = flag;
    view->Notify(&record);
}

void notifyMainWindow(IZApplication* app, uint32_t code)
{
    IZMainWindow* window = app ? app->GetMainWindow() : nullptr;
    if (!window)
        return;
    tvoPdfMainWindowNotify record(code, window);
    window->Notify(&record);
}

// Makes the annotation the one in text editing; true when it now is.
bool beginEditing(IZPdfAnnotationManager* manager, const PdfAnnotationHandle& handle)
{
    // The manager is asked again after setting, because the caller must not announce an edit that
    // was not accepted. An invalid handle fails even if it reads back equal.
    manager->SetEditingAnnotation(handle);
    const PdfAnnotationHandle now = manager->GetEditingAnnotation();
    return now == handle && manager->IsValid(handle);
}
} // namespace

// Starts editing for a free-text annotation under the pointer. A signed document or an empty list
// of pending edits ends it before anything is sent.
void ZPdfViewEvent::notifyFreeTextAt(int32_t x, int32_t y, const PdfAnnotationHandle& handle)
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!manager || !m_view || m_document->IsSigned())
        return;
    QStringList pending;
    manager->GetPendingTextEdits(&pending);
    if (pending.isEmpty())
        return;
    // The main window hears of the edit before the editing annotation changes. That notice goes
    // out even if beginEditing then fails.
    notifyMainWindow(m_application, kNotifyBeforeFreeTextEdit);
    if (!beginEditing(manager, handle))
        return;
    // An annotation with text is announced with its tag and the point; an empty one gets a
    // different code and the handle alone.
    if (!manager->GetAnnotationText(handle).isEmpty())
        sendFreeTextEdit(m_view, kNotifyFreeTextEdit, handle, manager->GetAnnotationTag(handle),
            float(x), float(y));
    else
        sendFreeTextEdit(m_view, kNotifyFreeTextEmpty, handle);
}

void ZPdfViewEvent::onFreeTextEditEnded(int32_t a, int32_t b)
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!manager)
        return;
    // A signature alone does not stop this path; editing must be restricted too. notifyFreeTextAt
    // is stricter and stops at any signed document.
    if (m_document->IsSigned() && m_document->IsEditingRestricted())
        return;
    QStringList pending;
    manager->GetPendingTextEdits(&pending);
    if (pending.isEmpty())
        return;
    PdfAnnotationHandle handle;
    QVariant value;
    // The handle has to be fetched while the text session is still open, since it identifies the
    // annotation that is selected again after the session is closed.
    manager->GetEditedFreeText(&handle, &value);
    manager->CloseTextEditSession();
    notifyMainWindow(m_application, kNotifyBeforeFreeTextEdit);
    if (!m_view || !beginEditing(manager, handle))
        return;
    // No pointer position belongs to the end of an edit, so kNoPoint fills both coordinates. The
    // two arguments travel as value1 and value2, and the flag of 1 sets this notice apart from the
    // one notifyFreeTextAt sends.
    if (!manager->GetAnnotationText(handle).isEmpty())
        sendFreeTextEdit(m_view, kNotifyFreeTextEdit, handle, manager->GetAnnotationTag(handle),
            kNoPoint, kNoPoint, a, b, 1);
    else
        sendFreeTextEdit(m_view, kNotifyFreeTextEmpty, handle);
}

void ZPdfViewEvent::endFreeTextEditing()
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    // With no valid annotation in editing there is nothing to end, so a repeated call sends no
    // second notice.
    if (!manager || !m_view || !manager->IsValid(manager->GetEditingAnnotation()))
        return;
    // Cleared before the notice, so a listener that asks the manager no longer finds the old
    // annotation.
    manager->SetEditingAnnotation(PdfAnnotationHandle());
    sendFreeTextEdit(m_view, kNotifyFreeTextEdit, PdfAnnotationHandle());
}

// Works in two stages: first the current edit mode is ended, then one of engaged tool, form
// filling or content editing. S_OK comes back when an object is missing or when content editing
// returns early; otherwise the box modes are reset and S_CMD_NOTHANDLED is returned.
HRESULT ZPdfViewEvent::onEscapeFreeText(ZVIEW_KEY_ARGS)
{
    if (!m_view || !m_document)
        return S_OK;
    IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
    IZPdfEditor* editor = m_document->GetEditor();
    if (!window || !editor)
        return S_OK;
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    const int mode = editor->GetEditMode();
    if (mode == 5) {
        editor->ExitMode5();
    } else if (mode == 2 || mode == 3 || mode == 6) {
        // For these modes the annotation and selection are dropped before the tool and mode go,
        // and the view is told last with an empty handle.
        if (manager) {
            manager->SetEditingAnnotation(PdfAnnotationHandle());
            manager->ClearSelection();
        }
        window->SetTool(0);
        moranehelper::LeaveFreeTextMode(window, m_document);
        sendFreeTextEdit(m_view, kNotifyFreeTextEdit, PdfAnnotationHandle());
    } else if (mode == 8 || mode == 9) {
        editor->ExitMediaEditing();
    }

    IZViewTool* controller = m_view->GetToolController();
    // The else-if chain ends one layer per Esc. With a tool engaged during form filling, the first
    // Esc disengages the tool and the next one leaves the filling.
    if (controller && controller->IsEngaged()) {
        controller->Disengage();
        m_view->Refresh(0);
    } else if (m_document->IsFormFillMode()) {
        moranehelper::LeaveAllEditModes(window, m_document, false);
        // The form manager normally ends the mode; without one the document's flag is cleared
        // directly so that form filling cannot stay on.
        if (IZPdfFormManager* forms = m_document->GetFormManager())
            forms->EndFormTool();
        else
            m_document->SetFormFillMode(false);
    } else if (m_document->GetEditKind() == 7) {
        // An active format brush is switched off by itself, and the content edit stays open until
        // another Esc.
        if (editor->IsFormatBrushActive()) {
            editor->SetFormatBrush(false);
        } else {
            // The mode is read afresh because the first stage may have changed it. A pending path
            // step is cancelled alone and the early return keeps the path mode, so leaving it
            // takes one more Esc.
            if (editor->GetEditMode() == 7 && editor->IsPathStepPending()) {
                editor->CancelPathStep(0);
                return S_OK;
            }
            // The usage event depends on the mode, so it has to be sent before LeaveAllEditModes.
            if (editor->GetEditMode() == 1)
                moranehelper::SendUsageEventField(QStringLiteral("pdf_addevalue_pdfedit_closeedit"),
                    QStringLiteral("click"), QStringLiteral("2"));
            moranehelper::LeaveAllEditModes(window, m_document, false);
            m_view->Refresh(0);
            return S_OK;
        }
    }
    // Reached also when none of the branches above applied. The box modes are kept on the window
    // and on the editor, and both sides must be cleared together or they would disagree.
    m_signFieldPlaceState = 0;
    window->SetFreeTextBoxMode(false);
    editor->SetTypewriterMode(false);
    window->SetTextCommentBoxMode(false);
    editor->SetTextBoxMode(false);
    window->SetInstructBoxMode(false);
    editor->SetCalloutMode(false);
    return S_CMD_NOTHANDLED;
}

// ---- double click and release over page objects

namespace {
// The annotation at the point; a child annotation stands for its parent.
PdfAnnotationHandle annotationOrParentAt(IZPdfAnnotationManager* manager, int32_t x, int32_t y)
{
    PdfAnnotationHandle handle = manager->HitTest(QPoint(x, y), 0, 3);
    if (manager->GetAnnotationType(handle, 0) == kTypeChild) {
        const PdfAnnotationHandle parent = manager->GetParentAnnotation(handle);
        // A child whose parent is not valid keeps its own handle, so callers still get what was
        // hit.
        if (manager->IsValid(parent))
            handle = parent;
    }
    return handle;
}
} // namespace

// Shared by double click and release, which differ only in the code they pass. Both callers have
// checked m_view, which is used here without a test.
void ZPdfViewEvent::notifySuperNoteState(uint32_t code, int32_t x, int32_t y)
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!manager)
        return;
    const PdfAnnotationHandle handle = annotationOrParentAt(manager, x, y);
    if (!m_document->IsSuperNoteMode() || !manager->IsValid(handle))
        return;
    tvoPdfAnnotationUpdateStateNotify record(code, m_view, handle, m_view->GetClickValue());
    m_view->Notify(&record);
}

HRESULT ZPdfViewEvent::onAnnotationDoubleClick(int32_t x, int32_t y, PdfHitRecord*)
{
    if (!m_view)
        return S_OK;
    IZPdfPageClipTool* clip = m_view->GetPageClipTool();
    // While the page clip tool is active, a double click belongs to it: neither the click point
    // nor any object is touched.
    if (clip && clip->IsActive())
        return S_OK;
    // Stored before the object lookup, so the click point is updated even when there is no object
    // under it.
    m_view->SetClickPoint(QPoint(x, y));
    ZPdfObjectUnderPoint under(m_view, QPointF(x, y));
    auto* object = static_cast<IZObjectEditor*>(under.object());
    if (!object)
        return S_OK;
    const QPointF p = objectPointAt(object, x, y);
    // The note state is announced before the object acts on the double click; the object's own
    // result is what the caller receives.
    notifySuperNoteState(kNotifyDoubleClickOverObject, x, y);
    return HRESULT(object->OnDoubleClick(float(p.x()), float(p.y())));
}

// S_OK means that something at the point took the release. A null hit is allowed and counts as
// kind 0, which leaves the decision to the annotation manager.
HRESULT ZPdfViewEvent::onReleaseOverObject(int32_t x, int32_t y, PdfHitRecord* hit)
{
    if (!m_view || !m_document)
        return S_OK;
    HRESULT result = S_CMD_NOTHANDLED;
    const uint16_t kind = hit ? hit->kind : 0;
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (hit && hit->flag == 1 && currentToolType() != kToolSignatureField && kind == 2) {
        // A link release is taken whatever the annotation manager says.
        m_view->ForwardLinkRelease(0x102, x, y);
        // Forwarding requires flag 1 and a tool other than the signature field tool. A link with
        // flag 0 therefore goes to the last branch, where HitsTarget decides.
        result = S_OK;
    } else if (hit && hit->flag == 1 && currentToolType() != kToolSignatureField
        && forwardsObjectRelease(kind)) {
        m_view->ForwardObjectRelease(0x102, x, y);
        result = S_OK;
    } else if (manager && manager->HitsTarget(QPointF(x, y))) {
        result = S_OK;
    }
    // Done for taken and untaken releases alike. The note state sent afterwards does not alter the
    // result.
    m_view->SetClickPoint(QPoint(x, y));
    ZPdfObjectUnderPoint under(m_view, QPointF(x, y));
    if (under.object())
        notifySuperNoteState(kNotifyReleaseOverObject, x, y);
    return result;
}

// ---- drag-out of a page object

int32_t ZPdfViewEvent::editedObjectKind() const
{
    // With no object in the editor the kind is 0, which differs from kObjectKindNoDragOut, so an
    // idle editor never prevents a drag-out.
    IZObjectEditor* edited = m_view ? m_view->GetObjectEditor() : nullptr;
    return edited ? edited->GetObjectKind() : 0;
}

// Prepares a drag-out on press; it needs no other editing mode, pointer mode 0, tool 0 and a hit
// of kind 0 or 57. A failed condition leaves everything unarmed.
void ZPdfViewEvent::armDragOut(int32_t x, int32_t y)
{
    if (!m_document || !m_view)
        return;
    IZPdfEditor* editor = m_document->GetEditor();
    if (!editor || m_document->GetEditKind() == 7 || m_document->IsPlacementMode()
        || m_document->IsFormEditMode() || editor->IsContentEditing())
        return;
    IZPdfSplitTool* selectionTool = m_view->GetSplitTool();
    IZDragOut* dragOut = m_view->GetDragOutObject();
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!selectionTool || !dragOut || !manager || manager->IsResizing())
        return;
    if (currentPointerMode() != 0 || currentToolType() != 0)
        return;
    if ((m_hit.kind != 0 && m_hit.kind != 57) || selectionTool->IsActive())
        return;
    // The drag object is asked last, after all the checks on modes and tools have passed.
    if (editedObjectKind() == kObjectKindNoDragOut || !dragOut->CanStartAt(x, y))
        return;
    // Two marks are set together: the object's own armed state and the member that finishDragOut
    // tests on release. Setting one without the other would leave the release ignored or the
    // object unprepared.
    dragOut->SetArmed(true);
    m_dragOutArmed = 1;
}

void ZPdfViewEvent::finishDragOut(int32_t x, int32_t y)
{
    IZDragOut* dragOut = m_view ? m_view->GetDragOutObject() : nullptr;
    if (!dragOut || !m_dragOutArmed)
        return;
    // Used up before the remaining checks, so a second release cannot drop the same drag again,
    // whatever happens below.
    m_dragOutArmed = 0;
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!manager)
        return;
    // Checked again although armDragOut tested the same conditions, since an object may have been
    // opened or a resize begun between press and release. In that case the drag is cancelled.
    if (editedObjectKind() != kObjectKindNoDragOut && !manager->IsResizing()) {
        ComPtr<IZApplication> pdfApp;
        if (m_application)
            m_application->QueryInterface(IID_IZPdfApplication, pdfApp.putVoid());
        // Without the PDF application interface the first notice is left out but the drop still
        // happens. The order is: application told, object dropped, object disarmed, view told,
        // tool controller cleared.
        if (pdfApp) {
            tvoPdfAppNotify record(kNotifyDragOutDropped, pdfApp.get(), m_document);
            pdfApp->Notify(&record);
        }
        dragOut->DropAt(x, y);
        dragOut->SetArmed(false);
        tvoPdfViewNotify done(kNotifyDragOutDone, m_view);
        m_view->Notify(&done);
        if (IZViewTool* controller = m_view->GetToolController())
            controller->Clear();
    } else {
        dragOut->Cancel();
    }
}

// ---- may typing start here

int32_t ZPdfViewEvent::mayAnnotate(int32_t type)
{
    // Returns 1 when typing may start and 0 when not. The early refusals here and below leave
    // m_typewriterAllowed as it is, so a refusal set by a release is still waiting for a later
    // call.
    if (!m_view || m_view->IsPlayingSlides())
        return 0;
    const int32_t tool = currentToolType();
    // The image-placement tool never types into page objects.
    if (moranehelper::IsPdfReadOnlyModeSupported() || tool == kToolImagePlacement
        || (m_document && m_document->IsFormEditMode()))
        return 0;
    int32_t result = 1;
    // Tools 0 and 2 can type into a text box, other tools cannot. For example, type 1 with tool 3
    // gives 0, while type 29 with tool 3 keeps 1.
    if (!m_typewriterAllowed || (tool != 0 && tool != 2 && type == kTypeTextBox))
        result = 0;
    // A form field of this type takes over from the selected tool: edit state, tool, pointer mode
    // and active date kind are all put back to 0. This does not change the answer already
    // computed.
    if (tool != 0 && type == kTypeFormField29 && m_document) {
        m_document->SetEditState(0);
        m_document->SetEditKind(0);
        if (IZPdfEditor* editor = m_document->GetEditor()) {
            editor->SetEditMode(0);
            editor->SetTypewriterMode(false);
        }
        if (IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr) {
            window->SetTool(0);
            window->SetPointerMode(0);
        }
        IZPdfFormManager* forms = m_document->GetFormManager();
        if (forms && forms->GetActiveDateKind() != 0)
            forms->SetActiveDateKind(0);
    }
    // The refusal set by onFormFillRelease holds for one answer. That call returns 0, and typing
    // is allowed again from the next one.
    m_typewriterAllowed = 1;
    return result;
}
