// Left release: the page object under the pointer, the end of an object drag
// or hand pan, the tool families in their fixed order, the Ctrl-release that
// toggles an annotation in the selection, and the signature-field placement.
#include <algorithm>

#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "services/edit_modes.h"
#include "services/permissions.h"
#include "view/int_range.h"
#include "view/pointer_codes.h"
#include "view/tool_ids.h"
#include "view/view_event.h"

using namespace zview;

namespace {
// Hit kind of a form field's own area.
constexpr uint16_t kFieldHitKind = 40;
constexpr uint16_t kFieldWidgetHitKind = 73;
constexpr uint16_t kSelectionHitKind = 57;
// Media editing: state of the media manager, and the editor modes of video and audio.
constexpr int32_t kMediaEditing = 3;
constexpr int32_t kEditorModeVideo = 8;
constexpr int32_t kEditorModeAudio = 9;
// Annotation types that reading mode takes out of the selection on a Ctrl-release.
bool readingModeDeselects(int32_t type) { return type == 36 || type == 38; }
// A dragged signature-field rectangle smaller than this is taken as a click.
constexpr int kMinFieldDrag = 3;
} // namespace

bool ZPdfViewEvent::isAnnotationSelected(
    IZPdfAnnotationManager* manager, const PdfAnnotationHandle& handle)
{
    const PdfAnnotationSet& selected = manager->GetSelectedAnnotation();
    return std::any_of(selected.begin(), selected.end(),
        [&](const PdfAnnotationHandle& h) { return h.word1 == handle.word1; });
}

HRESULT ZPdfViewEvent::onLeftButtonUp(ZVIEW_POINTER_ARGS)
{
    if (!m_view || !m_document)
        return S_OK;
    IZPdfTextSelection* selection = m_document->GetTextSelection();
    if (!selection)
        return S_OK;
    IZPdfEditor* editor = m_document->GetEditor();
    const ComPtr<IZMainWindow> window = queryPdfMainWindow();
    if (!editor || !window)
        return S_OK;

    const int32_t tool = currentToolType();
    if (tool != ToolSignatureField && !m_document->IsPlacementMode())
        releaseOverPageObject(x, y, editor);

    if (m_dragPending)
        onLeftUpEndDrag(message, button, flags, x, y);
    else
        onLeftUpNoDrag(message, button, flags, x, y);

    if (m_dragAutoScroll && onTextMarkupPointer(message, button, flags, x, y) != S_CMD_NOTHANDLED)
        return S_OK;
    onToolRelease(x, y);
    // Ctrl alone toggles the selection instead.
    if (flags != FlagCtrl)
        onLeftUpCatalogSelect(message, button, flags, x, y);
    if (onAnnotationResize(message, button, flags, x, y) != S_CMD_NOTHANDLED)
        return S_OK;
    if (onAnnotationMove(message, button, flags, x, y) != S_CMD_NOTHANDLED)
        return S_OK;
    selection->SetInputPoint(QPoint(x, y));
    if (flags & FlagCtrl)
        onCtrlLeftUp(message, button, flags, x, y);
    onReadingOrderMove(message, button, flags, x, y);
    onSecondaryDrag(message, button, flags, x, y);
    onTextSelectTool(message, button, flags, x, y);
    onEraserTool(message, button, flags, x, y);
    if (onInkTool(message, button, flags, x, y) != S_CMD_NOTHANDLED)
        return S_OK;
    if (onInkEraserTool(message, button, flags, x, y) != S_CMD_NOTHANDLED)
        return S_OK;
    if (tool == ToolSignatureField || m_signFieldPlaceState == 0)
        placeSignatureField(x, y);
    updateFieldHover(x, y);
    return S_CMD_NOTHANDLED;
}

void ZPdfViewEvent::releaseOverPageObject(int32_t x, int32_t y, IZPdfEditor* editor)
{
    ZPdfObjectUnderPoint under(m_view, QPointF(x, y));
    auto* object = static_cast<IZObjectEditor*>(under.object());
    if (!object)
        object = m_view->GetObjectEditor();
    if (!object)
        return;

    const QPointF objectPoint = objectPointAt(object, x, y);

    bool selecting = m_hit.kind == kSelectionHitKind;
    if (!selecting) {
        IZViewTool* controller = m_view->GetToolController();
        selecting = controller && controller->IsSelecting();
    }
    IZPdfFormManager* forms = m_document->GetFormManager();
    // A selection drag leaves the object alone unless a form-fill mark waits.
    if (selecting && !(forms && forms->IsMarkPending()))
        return;

    if (IZPdfAnnotationManager* manager = m_document->GetAnnotationManager()) {
        const int32_t type = manager->GetAnnotationType(manager->HitTest(QPoint(x, y), 0, 3), 0);
        if (type != AnnotTypewriter && !manager->IsMoving() && mayAnnotate(type))
            object->ApplyToolAt(float(objectPoint.x()), float(objectPoint.y()));
    }
    editor->EndPointerAction();
    if (object->IsActive() && !m_document->IsSigned())
        moranehelper::SyncModifiedState(m_view, m_document);
}

HRESULT ZPdfViewEvent::onLeftUpEndDrag(ZVIEW_POINTER_ARGS)
{
    if (!m_view)
        return S_OK;
    if (!m_dragPending)
        return S_CMD_NOTHANDLED;
    m_dragPending = 0;
    updateCursor(message, button, flags, m_hit.kind, isPointOnPage(x, y), packPoint(x, y));
    pushViewHistory();
    finishDragOut(x, y);
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::onLeftUpNoDrag(ZVIEW_POINTER_ARGS)
{
    if (!m_view || m_dragPending)
        return S_OK;
    onReleaseOverObject(x, y, &m_hit);

    int32_t cursorX = 0;
    int32_t cursorY = 0;
    if (IZCursorService* cursor = m_view->GetCursorService()) {
        m_view->SyncCursor();
        cursorX = cursor->GetCursorPosX();
        cursorY = cursor->GetCursorPosY();
    }
    // A release anywhere but on the field being placed ends placement.
    if (m_document && m_document->IsPlacementMode() && m_hit.kind != kFieldHitKind)
        m_document->SetPlacementMode(false);

    const int32_t tool = currentToolType();
    if (tool == ToolTextBox || tool == ToolTypewriter || tool == ToolCallout)
        return S_CMD_NOTHANDLED;
    PdfHitRecord hit;
    m_view->HitTest(cursorX, cursorY, &hit);
    updateCursor(message, button, flags, hit.kind, isPointOnPage(x, y), packPoint(x, y));
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::onCtrlLeftUp(ZVIEW_POINTER_ARGS)
{
    if (!m_view || !m_document)
        return S_OK;
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!manager)
        return S_OK;
    if (!(flags & FlagCtrl))
        return S_CMD_NOTHANDLED;

    const PdfAnnotationHandle handle = manager->HitTest(QPoint(x, y), 0, 3);
    if (!manager->IsValid(handle))
        return S_CMD_NOTHANDLED;
    const int32_t type = manager->GetAnnotationType(handle, 0);

    IZPdfMediaManager* media = m_document->GetMediaManager();
    IZPdfEditor* editor = m_document->GetEditor();
    if (media && media->GetEditState() == kMediaEditing && editor) {
        // While media is edited only media of the edited kind joins the selection.
        if (!manager->IsMediaAnnotation(handle))
            return S_CMD_NOTHANDLED;
        const int32_t mode = editor->GetEditMode();
        if (mode == kEditorModeVideo && media->IsAudio(handle))
            return S_CMD_NOTHANDLED;
        if (mode == kEditorModeAudio && !media->IsAudio(handle))
            return S_CMD_NOTHANDLED;
    }
    if (type == AnnotSignatureField && !m_document->IsPlacementMode())
        return S_CMD_NOTHANDLED;
    if (manager->IsFormFieldType(type))
        return S_CMD_NOTHANDLED;

    if (isAnnotationSelected(manager, handle))
        manager->RemoveFromSelection(handle);
    else if (m_view->IsReadingMode() && readingModeDeselects(type))
        manager->RemoveFromSelection(handle);
    else
        manager->OpenPopupNote(handle, 0, 1);
    m_view->Refresh(0);
    return S_CMD_NOTHANDLED;
}

void ZPdfViewEvent::placeSignatureField(int32_t x, int32_t y)
{
    if (!m_document)
        return;
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!manager)
        return;
    if (currentToolType() == ToolSignatureField && !m_document->IsSigned()) {
        IZPdfTextSelection* selection = m_document->GetTextSelection();
        QPoint corner(x, y);
        QRect field;
        QRect pageArea;
        int mode = -1;
        if (m_signFieldPlaceState == 0) {
            if (selection)
                selection->Clear();
            mode = 0;
        } else if (m_signFieldPlaceState == 2 && selection) {
            // A rubber band whose size no int holds places nothing.
            if (const std::optional<QRect> dragged = zview::normalizedRect(selection->GetRect())) {
                corner = dragged->topLeft();
                if (dragged->width() < kMinFieldDrag || dragged->height() < kMinFieldDrag) {
                    mode = 0;
                } else {
                    field = *dragged;
                    mode = 1;
                }
            }
        }
        // A page of negative size can cut the field to one no int can size.
        if (mode != -1 && signFieldRectAt(corner, &field, &pageArea, mode)
            && zview::hasIntSize(field)) {
            manager->CreateAnnotationInRect(field, AnnotSignatureField);
            if (IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr)
                window->SetTool(ToolNone);
            m_document->SetPlacementMode(true);
            // The true centre: QRect::center() lies a pixel up and left of it.
            const QPoint centre(field.x() + field.width() / 2, field.y() + field.height() / 2);
            const PdfAnnotationHandle placed = manager->HitTest(centre, 0, 3);
            if (placed.word0 && placed.word1)
                manager->OpenPopupNote(placed, 0, 1);
        }
    }
    m_signFieldPlaceState = 0;
}

void ZPdfViewEvent::updateFieldHover(int32_t x, int32_t y)
{
    if (!m_document)
        return;
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!manager || m_document->IsFormEditMode())
        return;
    manager->ResetFieldHover();
    if (currentToolType() != ToolNone && !m_document->IsPlacementMode())
        return;
    if (m_hit.kind == kFieldHitKind || m_hit.kind == kFieldWidgetHitKind)
        manager->SetFieldHover(manager->HitTest(QPoint(x, y), 0, 3));
}
