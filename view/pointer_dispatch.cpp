// The pointer entry: the fixed order in which an event is offered to the
// host's tools, the active pane, the tool pre-processing and the sink's own
// handlers, the code map, and the resize-handle step that closes the chain.
#include <QtGlobal>

#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/edit_modes.h"
#include "view/int_range.h"
#include "view/pointer_codes.h"
#include "view/view_module_state.h"
#include "view/view_event.h"

using namespace zview;

namespace {
// The view's own handler object.
constexpr int32_t kActivePane = 15;
// Hit kinds the tool controller leaves alone.
bool controllerSkipsKind(uint16_t kind) { return kind == 66 || kind == 1 || kind == 51; }
// Hit kinds with a hover tooltip.
bool hasTooltip(const PdfHitRecord& hit)
{
    // hoverTimerStep starts its timer, and keeps a tooltip up, only for such a hit.
    return hit.flag == 1 && (hit.kind == 2 || hit.kind == 3 || hit.kind == 50);
}
constexpr int32_t kSuperNoteCursor = 61;
// Cursor of each resize handle, clockwise from the top-left corner.
int32_t resizeCursor(int32_t handle)
{
    // Handles half a turn apart share a cursor: 0 and 4, the top-left and bottom-right corners,
    // both give 15. The result 0, which -1 for no handle also gives, tells onResizeCursor to leave
    // the cursor alone.
    switch (handle) {
    case 0:
    case 4:
        return 15;
    case 2:
    case 6:
        return 16;
    case 1:
    case 5:
        return 13;
    case 3:
    case 7:
        return 14;
    default:
        return 0;
    }
}
} // namespace

// Offers one event to each stage in turn until one takes it. Whatever ends the chain early also
// skips the bookkeeping at the end, so m_lastCode holds the last event that went all the way
// through, not simply the last one received.
HRESULT ZPdfViewEvent::OnPointer(ZVIEW_POINTER_ARGS)
{
    if (!m_document || !m_view)
        return S_OK;
    Hold hold(this);
    if (!m_view->IsInputEnabled())
        return S_OK;
    // The button fills the high half: message 0x101 with button 0 is CodeLeftDown, and with button
    // 1 it is 0x10101, CodeRightDown.
    const uint32_t code = pointerCode(message, button);

    m_view->SetCurrentButton(button);
    // Emptied before the test so that nothing from the previous event's hit lingers. The stages
    // below read m_hit, so it must be filled before any of them runs.
    m_hit = PdfHitRecord();
    m_view->HitTest(x, y, &m_hit);
    // A move with any flag set passes no hit, so hover is fed only by plain moves.
    if (message == MsgMove)
        m_view->UpdateHover(flags == 0 ? &m_hit : nullptr, x, y);
    m_isPress = code == CodeLeftDown;

    if (preDispatchPointer(message, button, flags, x, y) != S_CMD_NOTHANDLED)
        return S_OK;

    if (IZPdfViewPanes* panes = m_view->GetPanes()) {
        ComPtr<IZPdfViewPane> pane;
        IUnknown* candidate = panes->GetPane(kActivePane);
        // The pane has to offer the interface, report the expected id and be enabled. Its answer
        // is not looked at, so the event goes on to the later stages even when the pane acts on
        // it.
        if (candidate && SUCCEEDED(candidate->QueryInterface(IID_IZPdfViewPane, pane.putVoid()))
            && pane->GetId() == kActivePane && !pane->IsDisabled())
            pane->OnPointer(message, button, flags, x, y);
    }

    preprocessTools(message, button, flags, x, y);

    if (dispatchPointerCode(message, button, flags, x, y) != S_CMD_NOTHANDLED)
        return S_OK;
    // Has to run before m_lastCode is overwritten below, because it recognises a drag by the press
    // recorded there. Its result does not matter to the chain.
    onResizeCursor(message, button, flags, x, y);
    if (m_document->GetResizableSelection() < 0)
        updateResizeCursor(x, y);

    m_lastCode = code;
    // The collected codes start afresh after a left release that gets this far, and also whenever
    // insert returns false.
    if (!m_recentCodes.insert(int32_t(code)) || code == CodeLeftUp)
        m_recentCodes.clear();
    return S_OK;
}

namespace {
// Only S_OK counts as taken, so a failure code passes the event on. Stages that compare with
// S_CMD_NOTHANDLED instead stop the chain on a failure code too.
template <typename Tool> bool activeToolTakes(Tool* tool, ZVIEW_POINTER_ARGS)
{
    return tool && tool->IsActive() && tool->OnPointer(message, button, flags, x, y) == S_OK;
}
} // namespace

// S_OK tells OnPointer to stop, S_CMD_NOTHANDLED to carry on. The order is the priority: a stage
// sees an event only if those before it let it pass, so moving one changes which tool wins when
// several are active.
HRESULT ZPdfViewEvent::preDispatchPointer(ZVIEW_POINTER_ARGS)
{
    if (!m_document || !m_view)
        return S_OK;
    // Placing a field: a double click would leave placement before the field is down.
    if (message == MsgDoubleClick && button == ButtonLeft && m_document->IsPlacementMode())
        return S_OK;

    IZPdfAssistTool* assist = m_view->GetAssistTool();
    if (assist && assist->IsActive()
        && assist->OnPointer(message, button, flags, x, y) != S_CMD_NOTHANDLED)
        return S_OK;

    if (IZPdfViewPanes* panes = m_view->GetPanes()) {
        if (panes->OnPointer(message, button, flags, x, y) != S_CMD_NOTHANDLED)
            return S_OK;
    }

    IZPdfFormEditTool* formTool = m_document->GetFormEditTool();
    if (formTool && m_document->IsFormEditMode()) {
        // The tool is told the hit kind before it gets the event, as the pointer arguments do not
        // carry it.
        formTool->SetHitKind(m_hit.kind);
        if (formTool->OnPointer(message, button, flags, x, y) != S_CMD_NOTHANDLED)
            return S_OK;
    }

    if (IZPdfAnnotationManager* manager = m_document->GetAnnotationManager()) {
        if (manager->OnPointer(message, button, flags, x, y) != S_CMD_NOTHANDLED)
            return S_OK;
    }

    if (IZPdfEditor* editor = m_document->GetEditor()) {
        if (editor->OnPointer(message, button, flags, x, y) == S_OK)
            return S_OK;
    }

    if (!m_document->IsPlacementMode() && !m_document->IsFormEditMode()) {
        // The handler runs whatever the switch says. With the switch off, an event it took still
        // goes on to the stages below.
        const HRESULT r = onFormFillPointer(message, button, flags, x, y);
        // The switch is read only where its answer counts.
        if (r == S_OK && zrt::zcmc::support(QStringLiteral("NewFormFill")))
            return S_OK;
    }

    if (onEbookPointer(message, button, flags, x, y) == S_OK)
        return S_OK;

    // The layer is checked here because superNoteStep uses it without a test of its own.
    if (m_document->IsSuperNoteMode() && m_view->GetSuperNoteLayer()) {
        if (superNoteStep(message, button, flags, x, y) == 1)
            return S_OK;
    }

    IZPdfPageClipTool* clip = m_view->GetPageClipTool();
    IZPdfPathMaskTool* mask = m_view->GetPathMaskTool();
    IZPdfLinkTool* link = m_view->GetLinkTool();
    IZPdfSplitTool* split = m_view->GetSplitTool();
    IZDragOut* dragOut = m_view->GetDragOutObject();
    IZPdfOverlayTool* overlay = m_view->GetOverlayTool();
    IZPdfReadingOrderTool* readingOrder = m_view->GetReadingOrderTool();

    const int32_t mode = currentPointerMode();
    const int32_t tool = currentToolType();
    // With the plain pointer the active page tools come first, then the controller, drag-out and
    // the overlay tool. The first to answer S_OK ends the event.
    if (mode != PointerModeHand && tool == 0) {
        if (activeToolTakes(clip, message, button, flags, x, y)
            || activeToolTakes(mask, message, button, flags, x, y)
            || activeToolTakes(link, message, button, flags, x, y)
            || activeToolTakes(split, message, button, flags, x, y))
            return S_OK;
        IZViewTool* controller = m_view->GetToolController();
        if (controller && !controllerSkipsKind(m_hit.kind)
            && controller->OnPointer(message, button, flags, x, y) == S_OK)
            return S_OK;
        if (dragOut && !m_dragOutArmed && !m_view->IsPlayingSlides()
            && dragOut->OnPointer(message, button, flags, x, y) == S_OK)
            return S_OK;
        if (activeToolTakes(overlay, message, button, flags, x, y))
            return S_OK;
    } else if (mode != PointerModeHand && tool == 45) {
        // Tool 45 shares the controller but not its full skip list: kinds 1 and 51 reach it here,
        // and only 66 is held back. The clip and split tools get no events in this branch, yet
        // they are not ended either.
        IZViewTool* controller = m_view->GetToolController();
        if (controller && m_hit.kind != 66
            && controller->OnPointer(message, button, flags, x, y) == S_OK)
            return S_OK;
    } else {
        // The page tools belong to the plain pointer: another tool or the hand ends them.
        if (clip && clip->IsActive())
            clip->SetActive(false, true);
        if (split && split->IsActive())
            split->Deactivate();
    }

    // Outside the branches above, so an active reading-order tool gets the event under any tool
    // and in hand mode too.
    if (activeToolTakes(readingOrder, message, button, flags, x, y))
        return S_OK;
    return S_CMD_NOTHANDLED;
}

// Passes the event to the note layer in page coordinates and looks after the note cursor. Returns
// 1 to stop the chain and 0 to let it continue. A drag detection is swallowed before the layer
// sees it.
int32_t ZPdfViewEvent::superNoteStep(ZVIEW_POINTER_ARGS)
{
    if (pointerCode(message, button) == CodeLeftDragDetect)
        return 1;
    IZSuperNoteLayer* layer = m_view->GetSuperNoteLayer();
    const QPoint point(x, y);
    const int32_t page = m_view->PageAtPoint(&point);

    const int32_t notePage = layer->GetCurrentPage();
    int32_t pageIndex = -1;
    bool redraw = false;
    // A current note page keeps the event even when the pointer is over another page. If that page
    // is no longer visible, the note is deselected and no page is chosen, so the event falls
    // through with 0. Without a current note page, the page under the pointer is used.
    if (notePage != -1) {
        if (m_view->GetVisiblePages().contains(notePage))
            pageIndex = notePage;
        else
            redraw = layer->Deselect();
    } else {
        pageIndex = page;
    }
    IZPdfPageView* pageView = pageIndex != -1 ? m_view->GetPageView(pageIndex) : nullptr;
    if (!pageView) {
        if (redraw)
            m_view->Refresh(0);
        return 0;
    }

    const QRectF rect = pageView->GetRect();
    // Relative to the page view's corner: x 250 on a page whose left edge is at 100 becomes 150.
    const int32_t localX = clampToInt(x - rect.left());
    const int32_t localY = clampToInt(y - rect.top());
    const int32_t r = layer->OnPointer(message, button, flags, localX, localY, pageIndex);

    if (message == MsgMove) {
        IZCursorService* cursor = m_view->GetCursorService();
        if (layer->HitTest(localX, localY, pageIndex)) {
            if (cursor) {
                const int32_t current = cursor->GetCursor();
                // The old cursor is saved only on entry. Saving it again while the note cursor is
                // up would store the note cursor itself, and leaving the note would then restore
                // nothing.
                if (current != kSuperNoteCursor) {
                    viewModuleState().superNoteSavedCursor = current;
                    cursor->SetCursor(kSuperNoteCursor);
                }
            }
            viewModuleState().superNoteCursorSet = true;
            m_view->Refresh(0);
            // A move over a note stops here whatever the layer answered; otherwise later stages
            // could replace the cursor just set.
            return 1;
        }
        // The flag makes the restore happen once, on the first move off the note, so later moves
        // do not override cursors set by others.
        if (viewModuleState().superNoteCursorSet) {
            if (cursor)
                cursor->SetCursor(viewModuleState().superNoteSavedCursor);
            viewModuleState().superNoteCursorSet = false;
        }
    }
    m_view->Refresh(0);
    return r == 0 ? 1 : 0;
}

// Sets the cursor and the tooltip timer ahead of the handlers. It returns nothing and so cannot
// stop the event.
void ZPdfViewEvent::preprocessTools(ZVIEW_POINTER_ARGS)
{
    if (!m_view || !m_document || !m_document->GetAnnotationManager())
        return;
    const uint64_t point = packPoint(x, y);
    // During a drag the cursor follows the kind the drag began on, not whatever passes under the
    // pointer, and the hover timer is left alone.
    if (m_dragPending) {
        updateCursor(message, button, flags, m_dragHitKind, isPointOnPage(x, y), point);
        return;
    }

    hoverTimerStep(message, x, y);

    ZPdfObjectUnderPoint under(m_view, QPointF(x, y));
    auto* object = static_cast<IZObjectEditor*>(under.object());
    IZPdfEditor* editor = m_document->GetEditor();
    if (editor && editor->GetPathShapeKind() != 0) {
        // A path shape tool keeps its own cursor over objects and while drawing.
        if (object || editor->IsDrawingShape())
            return;
        if (IZCursorService* cursor = m_view->GetCursorService())
            cursor->SetCursor(0);
        return;
    }
    const int32_t tool = currentToolType();
    // Tool 1 gets its cursor updated only over an object, and not over one of kind 6.
    if (tool == 1 && (!object || object->GetObjectKind() == 6))
        return;
    if (tool != 2 && tool != 33)
        updateCursor(message, button, flags, m_hit.kind, isPointOnPage(x, y), point);
}

void ZPdfViewEvent::hoverTimerStep(uint32_t message, int32_t x, int32_t y)
{
    if (message != MsgMove) {
        m_tooltip.hide();
        m_tooltip.killTimer();
        return;
    }
    if (!m_tooltip.isShown()) {
        // Each move restarts the wait, so the tooltip timer can run out only once the pointer has
        // rested for the whole delay.
        m_tooltip.killTimer();
        if (m_tooltip.window && m_tooltip.timerService && hasTooltip(m_hit))
            m_tooltip.timerService->SetTimer(&m_tooltip.timerId, m_tooltip.delay);
        return;
    }
    // Copies, because tooltipTextAt takes the coordinates by pointer. A tooltip already up stays
    // as long as there is still text under the pointer.
    int32_t textX = x;
    int32_t textY = y;
    if (!hasTooltip(m_hit) || !tooltipTextAt(nullptr, &textX, &textY))
        m_tooltip.hide();
}

// Runs the handler for the code. S_CMD_NOTHANDLED lets OnPointer go on to the resize step and
// record the code, which is why most cases return it even after their handler has run.
HRESULT ZPdfViewEvent::dispatchPointerCode(ZVIEW_POINTER_ARGS)
{
    if (!m_document || !m_view)
        return S_OK;
    const uint32_t code = pointerCode(message, button);

    // In a portfolio the view only reacts while its own cursor is up; the wheel always scrolls.
    if (m_document->IsCollection() && !isWheelCode(code)) {
        IZCursorService* cursor = m_view->GetCursorService();
        if (!cursor || cursor->GetCursor() != PortfolioViewCursor)
            return S_OK;
    }

    // The object being edited as a path keeps the pointer to itself.
    if (m_document->GetEditKind() == 7) {
        ZPdfObjectUnderPoint under(m_view, QPointF(x, y));
        auto* object = static_cast<IZObjectEditor*>(under.object());
        IZPdfEditor* editor = m_document->GetEditor();
        if (object && editor && object->GetObjectId(1) == editor->GetCurrentObjectId()) {
            // A release or a move over the edited object lets go of it; other events over it are
            // dropped without reaching a handler.
            if (code == CodeLeftUp || code == CodeMove)
                editor->ReleaseCurrentObject(0);
            return S_OK;
        }
    }

    switch (code) {
    case CodeLeftDown: {
        const HRESULT r = onLeftButtonDown(message, button, flags, x, y);
        // Every result but S_CMD_NOTHANDLED becomes S_OK, a failure included.
        return r == S_CMD_NOTHANDLED ? r : S_OK;
    }
    case CodeLeftUp:
        return onLeftButtonUp(message, button, flags, x, y);
    case CodeLeftClick:
        onLeftClick(message, button, flags, x, y);
        return S_CMD_NOTHANDLED;
    case CodeLeftDoubleClick:
        onLeftDoubleClick(message, button, flags, x, y);
        return S_CMD_NOTHANDLED;
    case CodeLeftDragStart:
        onLeftDragStart(message, button, flags, x, y);
        return S_CMD_NOTHANDLED;
    case CodeLeftDragEnd:
        if (zrt::zcmc::support(QStringLiteral("PdfFormFillShape")))
            onLeftDragEnd(message, button, flags, x, y);
        return S_CMD_NOTHANDLED;
    case CodeLeftDragDetect:
        // A drag counts only straight after a left press that went through the whole chain. If a
        // press was taken by an earlier stage, m_lastCode is not CodeLeftDown and the drag is
        // passed over.
        if (m_lastCode == CodeLeftDown)
            return onLeftDragDetect(message, button, flags, x, y);
        return S_CMD_NOTHANDLED;
    case CodeLeftTripleClick:
        onLeftTripleClick(message, button, flags, x, y);
        return S_CMD_NOTHANDLED;
    case CodeMove:
        return onMouseMove(message, button, flags, x, y);
    case CodeWheelDown:
    case CodeWheelUp:
        onWheel(message, button, flags, x, y);
        return S_CMD_NOTHANDLED;
    case CodeRightDown:
        onRightButtonDown(message, button, flags, x, y);
        return S_CMD_NOTHANDLED;
    case CodeRightUp:
        onRightButtonUp(message, button, flags, x, y);
        return S_CMD_NOTHANDLED;
    default:
        return S_CMD_NOTHANDLED;
    }
}

// Tracks the handle under the pointer, starts a resize drag from a press on it and resizes as the
// pointer moves. The steps depend on their order: the handle is settled first, then the drag is
// started, then the size is changed.
HRESULT ZPdfViewEvent::onResizeCursor(ZVIEW_POINTER_ARGS)
{
    if (!m_document || !m_view)
        return S_OK;
    const uint32_t code = pointerCode(message, button);
    const bool resizable = m_document->GetResizableSelection() >= 0;

    // The handle under the pointer is looked up again on every event without
    // a drag, so it is still known when a press turns into a drag; the drag
    // keeps the handle it was pressed on (the pointer has moved off a small
    // handle by the time the drag is detected), and during a drag it stays fixed.
    const bool dragFromPress = code == CodeLeftDragDetect && m_lastCode == CodeLeftDown;
    const bool keepEdge = m_resizeEdge != -1 && (m_dragPending || dragFromPress);
    if (resizable && !keepEdge)
        m_resizeEdge = m_view->HitTestResizeHandle(x, y);

    if (dragFromPress && m_resizeEdge != -1) {
        m_dragLastPoint = QPoint(x, y);
        // The kind is kept for the length of the drag, and preprocessTools picks the cursor by it.
        m_dragHitKind = m_hit.kind;
        m_dragPending = 1;
        armDragOut(x, y);
        saveViewSnapshot();
    }

    if (!resizable) {
        // With a drag pending the handle is kept even though there is no resizable selection at
        // this moment.
        if (!m_dragPending)
            m_resizeEdge = -1;
        return S_CMD_NOTHANDLED;
    }
    // m_dragPending may have been set just above, so the event that starts the drag already
    // resizes the selection.
    if (m_dragPending && m_resizeEdge != -1)
        m_view->ResizeSelection(x, y, m_resizeEdge);
    if (const int32_t cursor = resizeCursor(m_resizeEdge)) {
        if (IZCursorService* service = m_view->GetCursorService())
            service->SetCursor(cursor);
    }
    return S_CMD_NOTHANDLED;
}
