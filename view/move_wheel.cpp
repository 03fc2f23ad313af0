// Pointer moves, the wheel, the right button and the fill-and-sign object:
// moves go to the tool families in a fixed order, and what belongs to none
// of them (hover, hand pan, edge scrolling, the signature menu) happens here.
#include <algorithm>

#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/edit_modes.h"
#include "services/permissions.h"
#include "view/pointer_codes.h"
#include "view/tool_ids.h"
#include "view/view_event.h"

using namespace zview;

namespace {
// The object kind whose editing keeps the drag-out object still.
constexpr int32_t kObjectKindNoDragOut = 5;
// Hit kinds a hand pan may start on.
bool pansFrom(uint16_t kind) { return kind == 0 || kind == 1 || kind == 48 || kind == 57; }
// Both bounds count, so the shapes 13, 14, 15 and 16 are the ones that keep panByDrag from
// scrolling.
bool isResizeCursor(int32_t cursor) { return cursor >= 13 && cursor <= 16; }
bool overText(uint16_t kind) { return kind == 1 || kind == 51 || kind == 52; }
// Tools whose drag neither extends a text selection nor draws a rubber band.
bool toolSkipsRubberBand(int32_t tool)
{
    // The measure test is a range check, so it relies on the measure tool ids lying next to each
    // other between distance and area.
    return (tool >= 13 && tool <= 19) || tool == 22 || tool == ToolInk
        || (tool >= ToolMeasureDistance && tool <= ToolMeasureArea);
}
constexpr uint32_t kFlagsAutoScrollOff = 9;
constexpr int32_t kToolAreaHighlight = 12;
constexpr int32_t kToolNoContextMenu = 35;
// Passed with its sign to the object under the pointer: +50 for wheel up, -50 otherwise.
constexpr float kWheelObjectDelta = 50.0f;
// Shift with the wheel: a line to the left or right.
constexpr uint32_t kScrollLineLeft = 17;
constexpr uint32_t kScrollLineRight = 20;
} // namespace

// Offers one move to the tools in turn. Eraser, ink, ink eraser, text selection and hover can end
// the chain by returning anything but S_CMD_NOTHANDLED; the other handlers' results are ignored,
// so they run side by side. The order therefore decides who sees a move, and a handler placed
// lower never sees one taken above it.
HRESULT ZPdfViewEvent::onMouseMove(ZVIEW_POINTER_ARGS)
{
    if (!m_document || !m_view)
        return S_OK;
    const ComPtr<IZMainWindow> window = queryPdfMainWindow();
    if (!window)
        return S_OK;
    const bool formEditing = m_document->IsFormEditMode();
    if (!formEditing)
        onMoveOverPageObject(message, button, flags, x, y);
    // A plain S_OK also counts as taken here, including one that a handler returns because
    // something it needs is missing.
    if (onEraserTool(message, button, flags, x, y) != S_CMD_NOTHANDLED)
        return S_OK;
    if (onInkTool(message, button, flags, x, y) != S_CMD_NOTHANDLED)
        return S_OK;
    if (onInkEraserTool(message, button, flags, x, y) != S_CMD_NOTHANDLED)
        return S_OK;
    onReadingOrderMove(message, button, flags, x, y);

    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (IZDragOut* dragOut = m_view->GetDragOutObject()) {
        // The drag-out object follows the pointer only while armed, with no annotation being
        // resized and no slides playing. Without an annotation manager it stays where it is.
        if (manager && !manager->IsResizing() && m_dragOutArmed && !m_view->IsPlayingSlides()) {
            IZObjectEditor* edited = m_view->GetObjectEditor();
            if (!edited || edited->GetObjectKind() != kObjectKindNoDragOut) {
                dragOut->DropAt(x, y);
                m_view->Refresh(0);
                autoScrollAtEdge(x, y);
            }
        }
    }
    onSecondaryDrag(message, button, flags, x, y);
    // A missing manager counts as no annotation moving, so a pending hand drag can still pan.
    // While an annotation is being moved, the same drag must not scroll the page under it.
    if (m_dragPending && !(manager && manager->IsMoving()))
        panByDrag(x, y);
    if (!formEditing) {
        onAnnotationMove(message, button, flags, x, y);
        onAnnotationResize(message, button, flags, x, y);
    }
    // The result is dropped on purpose of the chain: a measuring move still reaches text
    // selection, markup and hover below.
    onMeasureTool(message, button, flags, x, y);
    if (onTextSelectTool(message, button, flags, x, y) != S_CMD_NOTHANDLED)
        return S_OK;

    const int32_t tool = currentToolType();
    // The signature field tool takes the place of text markup for this move, so the two never act
    // on the same one.
    if (tool != ToolSignatureField) {
        onTextMarkupPointer(message, button, flags, x, y);
    } else if (IZPdfTextSelection* selection = m_document->GetTextSelection()) {
        // Clear has to follow TrackTo: the pointer is tracked, but a selection made by the
        // tracking does not outlast the move.
        if (m_signFieldPlaceState == 2) {
            selection->TrackTo(x, y);
            selection->Clear();
            m_view->Refresh(0);
        } else if (m_signFieldPlaceState == 0) {
            // Before placing starts, the view is redrawn only if the preview is already up or an
            // object lies under the pointer. This spares a redraw on every move over empty space.
            ZPdfObjectUnderPoint under(m_view, QPointF(x, y));
            if (m_signFieldPreviewShown || under.object())
                m_view->Refresh(0);
        }
    }
    // The hover handler returns S_OK only when the view, the document or the annotation manager is
    // missing. Without a manager the move thus ends here, before fill-and-sign, the image preview
    // and the field hover.
    if (onAnnotationHover(message, button, flags, x, y) != S_CMD_NOTHANDLED)
        return S_OK;
    if (zrt::zcmc::support(QStringLiteral("PdfFormFillShape")))
        onFillSignTool(message, button, flags, x, y);
    if (tool == ToolImagePlacement) {
        // With the preview up, each move redraws wherever the pointer is, even off the page. The
        // page test below serves only the moves before it is shown.
        if (m_imagePreviewShown) {
            m_view->Refresh(0);
        } else if (IZPdfViewLayout* layout = m_view->GetViewLayout()) {
            // Redraw only when the pointer is over a page's shown content.
            int page = -1;
            QPointF pagePoint;
            if (layout->PagePointAt(QPoint(x, y), &page, &pagePoint) && page != -1) {
                IZPdfPageView* pageView = m_view->GetPageView(page);
                if (pageView && pageView->GetClipRect().contains(QPointF(x, y)))
                    m_view->Refresh(0);
            }
        }
    }
    updateFieldHover(x, y);
    return S_CMD_NOTHANDLED;
}

// Keeps the manager's hover annotation in step with the pointer. While an edit kind is set the
// hover is left as it was, neither changed nor cleared.
HRESULT ZPdfViewEvent::onAnnotationHover(ZVIEW_POINTER_ARGS)
{
    if (!m_view || !m_document)
        return S_OK;
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!manager)
        return S_OK;
    if (m_document->GetEditKind() != 0)
        return S_CMD_NOTHANDLED;
    const PdfAnnotationHandle handle = manager->HitTest(QPoint(x, y), 0, 3);
    if (manager->IsValid(handle))
        manager->SetHoverAnnotation(handle);
    else if (manager->HasHoverAnnotation())
        manager->ClearHoverAnnotation();
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::onMoveOverPageObject(ZVIEW_POINTER_ARGS)
{
    if (!m_document || !m_view)
        return S_OK;
    const int32_t tool = currentToolType();
    // Page objects hear of moves only with no tool or with one of the three text tools.
    if (tool != ToolNone && tool != ToolTextBox && tool != ToolTypewriter && tool != ToolCallout)
        return S_CMD_NOTHANDLED;
    ZPdfObjectUnderPoint under(m_view, QPointF(x, y));
    if (auto* object = static_cast<IZObjectEditor*>(under.object())) {
        // Objects expect the point in their own coordinates, so the view point is converted before
        // it is narrowed to float.
        const QPointF p = objectPointAt(object, x, y);
        object->OnMoveAt(float(p.x()), float(p.y()), flags);
    }
    return S_CMD_NOTHANDLED;
}

// Scrolls by the distance from the last drag point to the current one, both held to the viewport.
// It pans only in hand mode or mode 2, with no tool chosen, from a start hit that pansFrom accepts
// and without a resize cursor. A missing cursor service yields cursor 0, which does not block the
// pan.
void ZPdfViewEvent::panByDrag(int32_t x, int32_t y)
{
    if (!m_view)
        return;
    IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
    const int32_t mode = window ? window->GetPointerMode() : 0;
    IZCursorService* cursorService = m_view->GetCursorService();
    const int32_t cursor = cursorService ? cursorService->GetCursor() : 0;
    if (!m_dragPending || (mode != PointerModeHand && mode != 2) || currentToolType() != ToolNone
        || !pansFrom(m_dragHitKind) || isResizeCursor(cursor))
        return;
    int32_t width = 0;
    int32_t height = 0;
    m_view->GetViewportSize(&width, &height);
    // In a view 800 wide, a move from x 790 to 830 is held at 800 and scrolls by 10, not 40. The
    // max with 0 keeps the upper bound from falling below the lower one, for which std::clamp is
    // undefined.
    const QPoint clamped(
        std::clamp(x, 0, std::max(width, 0)), std::clamp(y, 0, std::max(height, 0)));
    if (IZPdfViewLayout* layout = m_view->GetViewLayout())
        // In double: a drag begun far outside the view steps beyond the int range.
        layout->ScrollBy(double(clamped.x()) - m_dragLastPoint.x(),
            double(clamped.y()) - m_dragLastPoint.y(), true, false, false);
    // The held point is stored, not the raw one. In the example above a further move to 900 is
    // held at 800 again and scrolls by 0, and coming back to 795 scrolls by -5 at once.
    m_dragLastPoint = clamped;
}

// Scrolls one line step per call while the pointer is outside the viewport. The signs match
// panByDrag: above the view the vertical step is positive, below it negative. A pointer past a
// corner scrolls both ways in two calls.
void ZPdfViewEvent::autoScrollAtEdge(int32_t x, int32_t y)
{
    if (!m_view)
        return;
    int32_t width = 0;
    int32_t height = 0;
    m_view->GetViewportSize(&width, &height);
    IZPdfScrollArea* area = m_view->GetScrollArea();
    // Without a scroll area the step is 0, and the calls below then ask for no movement.
    const int32_t step = area ? area->GetLineStep() : 0;
    IZPdfViewLayout* layout = m_view->GetViewLayout();
    if (!layout)
        return;
    // The edge itself still counts as inside: at height 600, y 600 does not scroll and 601 does.
    if (y < 0)
        layout->ScrollBy(0, step, true, false, false);
    else if (y > height)
        layout->ScrollBy(0, -step, true, false, false);
    // The horizontal direction follows x alone.
    if (x < 0)
        layout->ScrollBy(step, 0, true, false, false);
    else if (x > width)
        layout->ScrollBy(-step, 0, true, false, false);
}

// One step of a selection drag: it extends the text selection or tracks the rubber band, redraws,
// and then scrolls at the edge if wanted.
void ZPdfViewEvent::dragSelectionStep(int32_t x, int32_t y, uint32_t flags)
{
    if (!m_document || !m_view)
        return;
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    IZPdfTextSelection* selection = m_document->GetTextSelection();
    if (!manager || !selection)
        return;
    // While the last code is still the left press, the selection moves only if the flags are
    // exactly 9. After any other code the flags do not matter. The edge scrolling below runs in
    // both cases.
    if (!(m_lastCode == CodeLeftDown && flags != kFlagsAutoScrollOff)) {
        const int32_t tool = currentToolType();
        const bool textTool
            = tool != ToolTextBox && tool != ToolTypewriter && tool != kToolAreaHighlight;
        // The start kind is tested as well, so a drag that began on kind 1 or 52 goes on extending
        // text even when the current hit is no longer text.
        if ((overText(m_hit.kind) || m_markupStartHitKind == 1 || m_markupStartHitKind == 52)
            && textTool) {
            manager->SetTextHover(false);
            selection->ExtendTo(x, y);
        } else if (!m_dragOutArmed && !toolSkipsRubberBand(tool)) {
            // For the area highlight tool the tracking is wanted without a lasting selection,
            // hence the Clear straight after it.
            selection->TrackTo(x, y);
            if (tool == kToolAreaHighlight)
                selection->Clear();
        }
        m_view->Refresh(0);
    }
    // A valid editing annotation is enough to scroll at the edge, even when the drag has not asked
    // for it.
    if (m_dragAutoScroll || manager->IsValid(manager->GetEditingAnnotation()))
        autoScrollAtEdge(x, y);
}

// Returns the object's own answer on whether it used the wheel, and false when no object lies
// under the pointer. onWheel relies on this to choose between the object and scrolling the view.
bool ZPdfViewEvent::wheelOverObject(uint32_t message, int32_t x, int32_t y)
{
    if (!m_view)
        return false;
    ZPdfObjectUnderPoint under(m_view, QPointF(x, y));
    auto* object = static_cast<IZObjectEditor*>(under.object());
    if (!object)
        return false;
    const QPointF p = objectPointAt(object, x, y);
    const float delta = message == MsgWheelUp ? kWheelObjectDelta : -kWheelObjectDelta;
    return object->OnWheelAt(float(p.x()), float(p.y()), delta);
}

HRESULT ZPdfViewEvent::onWheel(ZVIEW_POINTER_ARGS)
{
    // Kept as the host expects it: 1 when something is missing, which the
    // dispatcher ignores.
    if (!m_view || !m_document || !m_view->GetDragOutObject())
        return S_FALSE;
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!manager)
        return S_FALSE;
    IZDragOut* dragOut = m_view->GetDragOutObject();
    // The answer is ignored here: with an edit kind set the object hears of the wheel, and the
    // view may still zoom or scroll.
    if (m_document->GetEditKind() != 0)
        wheelOverObject(message, x, y);

    // Resizing is not part of this test; the plain wheel asks for it separately below.
    auto busy = [manager] {
        return manager->IsMoving() || manager->IsAnnotationEditing() || manager->IsInking()
            || manager->IsMeasuring() || manager->IsErasing();
    };
    // Tested as a bit, so Ctrl together with Shift or a held button still zooms and never reaches
    // the Shift branch.
    if (flags & FlagCtrl) {
        const bool blocked = manager->IsResizing() || manager->IsMoving() || m_dragOutArmed
            || dragOut->IsDragging() || manager->IsAnnotationEditing() || manager->IsInking()
            || manager->IsMeasuring() || manager->IsErasing();
        if (!blocked) {
            // The first argument is false for wheel up and true otherwise; the pointer position
            // goes along with the step.
            if (IZPdfViewLayout* layout = m_view->GetViewLayout())
                layout->ZoomStepAt(message != MsgWheelUp, x, y);
        }
        // Done for every Ctrl wheel, even when the zoom itself was blocked: the transient state is
        // cleared and free text editing ends.
        m_view->ClearTransientState(0);
        endFreeTextEditing();
        return S_CMD_NOTHANDLED;
    }
    // An exact comparison, unlike the one for Ctrl: Shift combined with another flag does not
    // scroll sideways.
    if (flags == FlagShift) {
        if (!busy()) {
            IZPdfScrollArea* horizontal = m_view->GetHorizontalScrollArea();
            // When there is nothing to scroll sideways, Shift with the wheel falls back to the
            // ordinary wheel step.
            if (horizontal && horizontal->CanScroll())
                scrollStep(message == MsgWheelUp ? kScrollLineLeft : kScrollLineRight);
            else
                wheelScrollStep(message);
        }
        return S_CMD_NOTHANDLED;
    }
    if (flags != 0 && flags != 8)
        return S_CMD_NOTHANDLED;
    if (busy() || manager->IsResizing())
        return S_CMD_NOTHANDLED;
    IZPdfFormManager* forms = m_document->GetFormManager();
    const bool formPending
        = forms && (forms->IsMarkPending() || forms->IsInputPending() || forms->IsEditPending());
    // While form input is pending, the object under the pointer has first claim. If it uses the
    // wheel the view must stay still; if it declines, the view scrolls as usual.
    if (formPending && wheelOverObject(message, x, y))
        return S_CMD_NOTHANDLED;
    wheelScrollStep(message);
    return S_CMD_NOTHANDLED;
}

// Prepares for the context menu that the button's release brings up: it stores the point, passes
// the press to the object there and gives the eraser its turn. Only a signed signature field opens
// its menu already on the press.
HRESULT ZPdfViewEvent::onRightButtonDown(ZVIEW_POINTER_ARGS)
{
    if (!m_document || !m_view || !m_application)
        return S_OK;
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!m_document->GetEditor() || !manager)
        return S_OK;
    if (m_view->IsPlayingSlides() || !m_application->GetMainWindow()
        || currentToolType() == kToolNoContextMenu)
        return S_CMD_NOTHANDLED;
    const QPoint point(x, y);
    m_view->SetContextPoint(point);
    {
        // The extra block ends the lookup object's life before the eraser and the hit test below
        // run.
        ZPdfObjectUnderPoint under(m_view, QPointF(x, y));
        auto* object = static_cast<IZObjectEditor*>(under.object());
        if (object && canEditForms()) {
            const QPointF p = objectPointAt(object, x, y);
            // An object that does not accept a context press here makes the view forward a null
            // object. With no object, or where forms may not be edited, nothing is forwarded at
            // all.
            m_view->ForwardPress(
                object->AcceptsContextAt(float(p.x()), float(p.y())) ? object : nullptr, 0);
        }
    }
    onEraserTool(message, button, flags, x, y);

    const PdfAnnotationHandle handle = manager->HitTestAt(point, 3);
    if (m_document->IsSigned() && manager->IsSignedSignatureField(handle)
        && !m_view->IsPlayingSlides()) {
        ComPtr<IZPdfDocument> document;
        // If the query fails the pointer stays null and no menu opens. Otherwise the ComPtr holds
        // the document until the block ends.
        m_document->QueryInterface(IID_IZPdfDocument, document.putVoid());
        IZPdfAnnotationManager* pdfManager = document ? document->GetAnnotationManager() : nullptr;
        if (pdfManager) {
            pdfManager->ClearSelection();
            // Hit-tested anew through the queried document's manager, after its selection is
            // cleared, rather than reusing the handle found above.
            const PdfAnnotationHandle field = pdfManager->HitTestAt(point, 3);
            pdfManager->ActivateSignatureAt(point);
            pdfManager->OpenPopupNote(field, 0, 1);
            showNamedMenu(u"DigitalSignature", x, y, false);
        }
    }
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::onRightButtonUp(ZVIEW_POINTER_ARGS)
{
    if (!m_document || !m_view)
        return S_OK;
    updateFieldHover(x, y);
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!manager)
        return S_OK;
    // A release that comes during moving, editing, inking or erasing opens no menu. Measuring is
    // not in the list, so a right click then still reaches showContextMenuAt.
    if (!manager->IsMoving() && !manager->IsAnnotationEditing() && !manager->IsInking()
        && !manager->IsErasing())
        showContextMenuAt(x, y);
    // Runs whether or not a menu was shown, but not when the annotation manager is missing.
    moranehelper::SyncModifiedState(m_view, m_document);
    return S_OK;
}

// ---- the fill-and-sign object, in form-fill mode only
HRESULT ZPdfViewEvent::onFillSignTool(ZVIEW_POINTER_ARGS)
{
    switch (pointerCode(message, button)) {
    case CodeLeftDragStart:
        return onFillSignDragStart(message, button, flags, x, y);
    case CodeLeftDragEnd:
        return onFillSignDragEnd(message, button, flags, x, y);
    case CodeMove:
        return onFillSignMove(message, button, flags, x, y);
    default:
        return S_CMD_NOTHANDLED;
    }
}

// Null outside form-fill mode or when the view or document is missing. The three handlers below
// make no checks of their own, so this is their only guard: a non-null result also proves that
// m_view can be used.
IZPdfFillSignManager* ZPdfViewEvent::activeFillSignManager() const
{
    if (!m_view || !m_document || !m_document->IsFormFillMode())
        return nullptr;
    return m_document->GetFillSignManager();
}

HRESULT ZPdfViewEvent::onFillSignDragStart(ZVIEW_POINTER_ARGS)
{
    const QPoint point(x, y);
    if (IZPdfFillSignManager* fillSign = activeFillSignManager()) {
        // The manager may refuse a drag. onFillSignMove then does nothing, since it asks
        // IsDragging before each step.
        if (fillSign->CanDrag())
            fillSign->BeginDrag(&point);
    }
    return S_OK;
}

HRESULT ZPdfViewEvent::onFillSignDragEnd(ZVIEW_POINTER_ARGS)
{
    const QPoint point(x, y);
    if (IZPdfFillSignManager* fillSign = activeFillSignManager())
        fillSign->EndDrag(&point);
    return S_OK;
}

HRESULT ZPdfViewEvent::onFillSignMove(ZVIEW_POINTER_ARGS)
{
    const QPoint point(x, y);
    if (IZPdfFillSignManager* fillSign = activeFillSignManager()) {
        if (fillSign->IsDragging()) {
            fillSign->DragTo(&point);
            // Only a drag in progress redraws; ordinary moves in form-fill mode cost nothing here.
            m_view->Refresh(0);
        }
    }
    return S_OK;
}
