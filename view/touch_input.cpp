// Touch and pen input: the gesture entry, the grabbed one-finger sequences,
// taps, press and hold, and text selection by touch. Touch becomes pointer
// events flagged as synthesized, sent to the sink's own pointer entry.
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/gesture.h"
#include "framework/host/touch.h"
#include "framework/host/view.h"
#include "platform/os/clock.h"
#include "platform/suite/zsuite.h"
#include "services/edit_modes.h"
#include "view/gesture_helper.h"
#include "view/int_range.h"
#include "view/pointer_codes.h"
#include "view/touch_handles.h"
#include "view/view_event.h"

using namespace zview;

namespace {
// A right release follows only a hold this short.
constexpr qint64 kHoldRightClickMs = 200;
// Overlay line looked up by this name. Finding it after a tap puts up the cursor handle and the
// input panel.
const QString kCaretLine = QStringLiteral("PDF_Edit_Text_Cursor");
// Everything synthesized moves the pointer with this button code.
constexpr uint32_t kMoveButton = 0xFFFFFFFF;
} // namespace

// Fractions are cut toward zero, so 10.9 becomes 10, and FlagTouch is set on the event.
void ZPdfViewEvent::sendTouchPointer(uint32_t message, uint32_t button, const QPointF& point)
{
    OnPointer(message, button, FlagTouch, int32_t(point.x()), int32_t(point.y()));
}

// Builds the two helpers on first use, then lets the gesture helper route the record.
// OnTouchPoints and OnPenTouch refuse to work until this has run once, because they need
// m_gestureHelper. The sink owns both helpers and deletes them in its destructor.
HRESULT ZPdfViewEvent::OnGesture(PdfGestureEvent* record, uint8_t* handled)
{
    if (!record)
        return E_POINTER;
    Hold hold(this);
    if (!m_gestureHelper)
        m_gestureHelper = new ZGestureHelper(static_cast<IViewEvent*>(this), m_view);
    // Tested apart from the gesture helper, so a sink that had no view at its first gesture still
    // gets its touch point helper on a later one.
    if (!m_touchPointHelper && m_view) {
        m_touchPointHelper = new ZPdfTouchPointHelper;
        m_touchPointHelper->init(m_view, static_cast<IShellViewEvent*>(this));
        m_view->RegisterTouchPointHelper(m_touchPointHelper);
    }
    return m_gestureHelper->route(record, handled);
}

// Offers the record in a fixed order: page swipe, grabbed object, touch handles, then a plain
// one-finger press, move and release. The first taker ends the search, so a finger on a grabbed
// object never reaches the handles. S_CMD_NOTHANDLED means nothing here took the record.
HRESULT ZPdfViewEvent::OnTouchPoints(PdfGestureEvent* record)
{
    if (!record)
        return E_POINTER;
    if (!m_gestureHelper || !m_view)
        return S_CMD_NOTHANDLED;
    Hold hold(this);
    if (record->kind == 0 && record->context && record->context->target)
        record->context->target->Touch(2);
    int32_t direction = 0;
    // A fling that turns the page is the pen entry's.
    if (isSwipePagingEnabled() && detectSwipe(record, &direction))
        return S_CMD_NOTHANDLED;
    if (dragObjectByTouch(record) == S_OK)
        return S_OK;
    if (m_touchPointHelper && m_touchPointHelper->onTouch(record) == S_OK)
        return S_OK;
    // Below this point only kind 0 becomes pointer events. Taps, holds, selection and pinches are
    // handled in OnPenTouch.
    if (record->kind != 0)
        return S_CMD_NOTHANDLED;
    const QPoint p = record->currentPoint();
    switch (record->phase) {
    case 1:
        if (touchHitTest(p.x(), p.y()))
            return S_CMD_NOTHANDLED;
        touchPress(p);
        return S_OK;
    case 2:
        touchMove(p);
        return S_OK;
    case 3:
        touchRelease(p);
        return S_OK;
    default:
        return S_OK;
    }
}

// Leaves the press position in m_touchPoint, where touchMove later takes its drag start from. If
// dragObjectByTouch has just snapped, m_touchPoint already holds the snapped point, so the press
// goes there and not under the finger. The flag serves one press only.
void ZPdfViewEvent::touchPress(const QPointF& point)
{
    if (!m_touchSnapPending) {
        m_touchPoint = QPoint(int32_t(point.x()), int32_t(point.y()));
        sendTouchPointer(MsgDown, ButtonLeft, m_touchPoint);
        return;
    }
    m_touchSnapPending = 0;
    sendTouchPointer(MsgDown, ButtonLeft, m_touchPoint);
}

// While m_isPress is set, asks the pointer entry whether a drag may start at the press point. An
// answer of 1 suppresses the drag start; the move itself is sent either way. m_touchPoint isn't
// updated here, so the drag starts where the finger landed, not where it is now.
void ZPdfViewEvent::touchMove(const QPointF& point)
{
    if (m_isPress) {
        const QPoint from = m_touchPoint;
        const HRESULT detected
            = OnPointer(MsgDragDetect, ButtonLeft, FlagTouch, from.x(), from.y());
        if (detected != 1)
            sendTouchPointer(MsgDragStart, ButtonLeft, from);
    }
    sendTouchPointer(MsgMove, kMoveButton, point);
}

// The drag end goes out before the button release, and also when no drag start was sent.
void ZPdfViewEvent::touchRelease(const QPointF& point)
{
    sendTouchPointer(MsgDragEnd, ButtonLeft, point);
    sendTouchPointer(MsgUp, ButtonLeft, point);
}

// Decides at phase 1 whether the finger has grabbed the active drag-out object. Later phases reuse
// that answer from m_touchCaptured until the next phase 1.
HRESULT ZPdfViewEvent::dragObjectByTouch(PdfGestureEvent* record)
{
    if (!m_view)
        return S_CMD_NOTHANDLED;
    const QPoint p = record->currentPoint();
    if (record->phase == 1) {
        IZDragOut* dragOut = m_view->GetDragOutObject();
        if (dragOut && dragOut->IsActive()) {
            const QRectF r = dragOut->GetObjectRect();
            const auto k = snapToQuadPoints(QPolygonF(r), p);
            m_touchPoint = k ? QPoint(int32_t(k->x()), int32_t(k->y())) : QPoint(0, 0);
            // A null point stands for "no snap point near". The finger then has to be inside the
            // rectangle to grab the object, whereas a snap grabs it even from just outside.
            if (m_touchPoint.isNull()) {
                m_touchCaptured = r.contains(p) ? 1 : 0;
            } else {
                m_touchSnapPending = 1;
                m_touchCaptured = 1;
            }
        } else {
            m_touchCaptured = 0;
        }
    }
    if (!m_touchCaptured)
        return S_CMD_NOTHANDLED;
    switch (record->kind) {
    case 0:
        if (record->phase == 1)
            touchPress(p);
        else if (record->phase == 2)
            touchMove(p);
        else if (record->phase == 3)
            touchRelease(p);
        return S_OK;
    // Taps and selection records are swallowed while the object is held, so they don't act on the
    // page beneath it. A pinch is still refused and stays available to others.
    case 1:
    case 3:
        return S_OK;
    default:
        return S_CMD_NOTHANDLED;
    }
}

// Sorts records by kind: 0 pans, 1 taps, 2 presses the right button, 3 selects text and 4 pinches.
// Any other kind returns 1.
HRESULT ZPdfViewEvent::OnPenTouch(PdfGestureEvent* record, uint8_t* handled)
{
    if (!record)
        return E_POINTER;
    if (!m_gestureHelper || !m_view)
        return E_FAIL;
    Hold hold(this);
    switch (record->kind) {
    case 0:
        onTouchPan(record, handled);
        return S_OK;
    case 1:
        onTouchTap(record);
        return S_OK;
    case 2:
        if (record->phase == 1) {
            m_tapStartMs = zos::monotonicMs();
            sendTouchPointer(MsgDown, ButtonRight, record->hotPoint());
        } else if (record->phase == 3) {
            // A press at 1000 ms released at 1200 ms still sends the right release; at 1201 ms it
            // doesn't. A start of -1 means no press is being timed.
            if (m_tapStartMs >= 0 && zos::monotonicMs() - m_tapStartMs <= kHoldRightClickMs)
                sendTouchPointer(MsgUp, ButtonRight, record->hotPoint());
            m_tapStartMs = -1;
        }
        return S_OK;
    case 3:
        return touchSelection(record);
    case 4:
        onTouchPinch(record, handled);
        return S_OK;
    default:
        return 1;
    }
}

// Maps a view point into the object's own coordinates, using the page rectangle and the layout's
// rotation (0 without a layout), then asks for the character there. A negative result counts as no
// character in touchSelection.
int32_t ZPdfViewEvent::objectCharIndexAt(IZObjectEditor* object, const QPoint& point) const
{
    QRectF pageRect;
    m_view->GetPageRect(&pageRect, object->GetPageIndex(1), false);
    IZPdfViewLayout* layout = m_view->GetViewLayout();
    const QPointF at = object->ViewToObject(
        point.x(), point.y(), pageRect, layout ? layout->GetRotation() : 0, false);
    // A page far off the view puts the object point beyond the int range.
    return object->CharIndexAt(zview::clampToInt(at.x()), zview::clampToInt(at.y()));
}

// Selects text by touch. Phase 1 records the anchor character, phase 2 moves the pointer and picks
// the handle being dragged, and phase 3 cleans up. No selection is set directly here; only pointer
// events and handle state are sent out.
HRESULT ZPdfViewEvent::touchSelection(PdfGestureEvent* record)
{
    const QPoint current = record->currentPoint();
    if (record->phase == 1) {
        m_touchPoint = current;
        // A pinch leaves its two-finger mark behind; this drag selects only
        // if it begins on a character.
        m_touchGestureActive = 0;
        {
            // The inner block ends this lookup's lifetime before touchPress calls into the pointer
            // entry.
            ZPdfObjectUnderPoint under(m_view, QPointF(current));
            auto* object = static_cast<IZObjectEditor*>(under.object());
            if (object) {
                int32_t index = -1;
                // Content editing asks the object itself for the character; reading mode asks the
                // view by page.
                if (m_view->IsContentEditing()) {
                    index = objectCharIndexAt(object, current);
                } else {
                    int32_t scratch = 0;
                    index = m_view->CharIndexAtPoint(object->GetPageIndex(1), current, &scratch);
                }
                m_touchAnchorIndex = index;
                if (index >= 0 && !m_view->IsPlayingSlides()) {
                    m_touchGestureActive = 1;
                    m_touchAnchorPage = m_view->PageAtPoint(&current);
                }
            }
        }
        touchPress(m_touchPoint);
        return S_OK;
    }

    if (record->phase == 2) {
        QPointF p = current;
        // While text is being edited, a finger that leaves the outline is pulled back to it, so
        // the move stays within the edited object.
        if (m_touchGestureActive && m_view->IsContentEditing() && m_touchPointHelper
            && !m_touchPointHelper->outlineContains(p))
            m_touchPointHelper->clampToOutline(p);
        touchMove(p);
        if (m_touchGestureActive)
            m_view->SetTouchDragging(true);
        // The pointer move has already gone out; this only skips the handle update.
        if (!m_view->IsTouchSelectionEnabled())
            return S_OK;
        if (!m_view->IsContentEditing()) {
            const int32_t page = m_view->PageAtPoint(&current);
            if (page < 0)
                return S_OK;
            IZPdfTextSelection* selection = m_document ? m_document->GetTextSelection() : nullptr;
            if (!selection)
                return 1;
            // 1 means the finger drags the last end, 0 the first, and -1 leaves the handles alone.
            // With characters 5 to 9 selected, an anchor of 5 gives 1 and an anchor of 9 gives 0.
            // A single selected character gives -1, since neither end can be told apart. Across
            // pages the page order decides: anchor on page 2, finger on page 3 gives 1.
            int32_t end = -1;
            if (page == m_touchAnchorPage) {
                if (!selection->IsEmpty()) {
                    const QVector<PdfTextSegment> segments = selection->GetSegments();
                    if (!segments.isEmpty()) {
                        const int32_t a = m_touchAnchorIndex;
                        const int32_t f = segments.first().firstIndex;
                        const int32_t l = segments.last().lastIndex;
                        if (a == f && a < l)
                            end = 1;
                        else if (a == l && f < a)
                            end = 0;
                    }
                }
            } else {
                end = m_touchAnchorPage < page ? 1 : 0;
            }
            if (m_touchPointHelper && end >= 0) {
                m_touchPointHelper->setDragging(true);
                m_touchPointHelper->setActiveHandle(end);
            }
            return S_OK;
        }
        if (IZObjectEditor* editor = m_view->GetObjectEditor()) {
            // Both indices come from the same object, so they can be compared directly. Equal
            // indices choose handle 1.
            const int32_t from = objectCharIndexAt(editor, m_touchPoint);
            const int32_t to = objectCharIndexAt(editor, QPoint(int32_t(p.x()), int32_t(p.y())));
            if (m_touchPointHelper) {
                m_touchPointHelper->setDragging(true);
                m_touchPointHelper->setActiveHandle(from <= to ? 1 : 0);
            }
        }
        return S_OK;
    }

    if (record->phase == 3) {
        // The release goes first, while the dragging marks are still set. The input panel test
        // must also come before m_touchGestureActive is cleared, or the panel would never open
        // here.
        touchRelease(record->hotPoint());
        if (m_touchGestureActive && m_view->IsContentEditing())
            zrt::showInputPanel();
        m_touchGestureActive = 0;
        if (m_touchPointHelper)
            m_touchPointHelper->setDragging(false);
        m_view->SetTouchDragging(false);
        m_view->Refresh(0);
    }
    return S_OK;
}

// Turns a tap into button events: phase 1 presses, phase 2 clicks, and any other phase clicks and
// releases.
void ZPdfViewEvent::onTouchTap(PdfGestureEvent* record)
{
    const QPoint at = record->tapPoint();
    const uint32_t tapClass = record->tapClass();
    if (record->phase == 1) {
        if (tapClass != 0)
            return;
        sendTouchPointer(MsgDown, ButtonLeft, at);
        // Asked after the press, so the handle follows the caret line as the press left it.
        if (m_view && m_touchPointHelper)
            m_touchPointHelper->showCursorHandle(m_view->GetOverlayLine(kCaretLine) != nullptr);
        return;
    }
    if (record->phase == 2) {
        // A plain click precedes the double or triple click, so tap class 1 sends two events and
        // class 2 also sends two.
        sendTouchPointer(MsgClick, ButtonLeft, at);
        if (tapClass == 1)
            sendTouchPointer(MsgDoubleClick, ButtonLeft, at);
        else if (tapClass == 2)
            sendTouchPointer(MsgTripleClick, ButtonLeft, at);
        return;
    }
    // In a slide show, these two hit kinds get no click, but the release still goes out.
    const bool slides = m_view && m_view->IsPlayingSlides();
    if (!(slides && (m_hit.kind == 32 || m_hit.kind == 33)))
        sendTouchPointer(MsgClick, ButtonLeft, at);
    sendTouchPointer(MsgUp, ButtonLeft, at);
    if (slides || !m_view || !m_view->IsContentEditing())
        return;
    // Checked after the click and release, so the panel follows the state they leave behind.
    if (m_view->GetOverlayLine(kCaretLine) || m_view->IsTextInputActive())
        zrt::showInputPanel();
    else
        zrt::hideInputPanel();
}
