// Gestures that act on the layout directly: one-finger pan, pinch zoom and
// two-finger pan, and swipe page turns in paged layouts and slide shows.
#include <QLineF>
#include <cmath>

#include "framework/host/editing.h"
#include "framework/host/gesture.h"
#include "framework/host/mainwindow.h"
#include "framework/host/touch.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "view/view_event.h"

namespace {
// Set on the gesture target while slides play and cleared otherwise.
constexpr int32_t kHoldFlag = 2;
constexpr int32_t kFlingTracker = 7;
constexpr int32_t kSwipeThreshold = 120;
constexpr float kMinPinchZoom = 0.1f;
constexpr float kMaxPinchZoom = 64.0f;
// A stepped page display zooms only once the pinch has moved this far.
constexpr float kStepDeadBand = 0.25f;
constexpr int32_t kSteppedDisplay = 4;
// Numbering starts at 1 because detectSwipe uses 0 for no direction.
enum Swipe { SwipeUp = 1, SwipeDown = 2, SwipeLeft = 3, SwipeRight = 4 };

// The view's one-second tip, translated.
void showTip(ZPdfViewEvent* sink, const char* source)
{
    const QString text = zCachedTr("pdf_ostrel", source);
    // The pointer borrows the buffer of text, which lives only until this function returns. A null
    // translation is passed on as nullptr.
    sink->showViewTip(text.isNull() ? nullptr : reinterpret_cast<const WCHAR*>(text.utf16()));
}

// Relative comparison to one part in 100000 of the smaller value. 1.0 and 1.000005 count as equal,
// 1.0 and 1.00005 don't. Against zero, only zero itself is equal.
bool fuzzyEqual(float a, float b)
{
    return std::fabs(a - b) * 100000.f <= std::min(std::fabs(a), std::fabs(b));
}
} // namespace

bool ZPdfViewEvent::isInkToolActive()
{
    if (!m_view)
        return false;
    const ComPtr<IZMainWindow> window = queryPdfMainWindow();
    if (!window)
        return false;
    const int tool = window->GetTool();
    return tool == 24 || tool == 26;
}

// An active ink tool turns swiping off, even in a slide show. Otherwise slides always allow it,
// while a document needs a non-continuous layout and more than one page.
bool ZPdfViewEvent::isSwipePagingEnabled()
{
    if (!m_view || isInkToolActive())
        return false;
    if (m_view->IsPlayingSlides())
        return true;
    IZPdfViewLayout* layout = m_view->GetViewLayout();
    return layout && !layout->IsContinuous() && m_view->GetPageCount() > 1;
}

// Recognises a fling (kind 0, phase 4) that runs close enough to an axis and names its direction.
// The caller may pass a null direction to learn only whether there was one.
bool ZPdfViewEvent::detectSwipe(PdfGestureEvent* record, int32_t* direction)
{
    if (!record || record->kind != 0 || record->phase != 4 || !record->context
        || !record->context->tracker)
        return false;
    const QPointF velocity = record->context->tracker->GetVelocity();
    // Without a velocity a fling has no direction.
    if (velocity.isNull())
        return false;
    // QLineF measures counter-clockwise with up as 90, although y grows downward in the view. A
    // velocity of (0, -500) gives 90 and so SwipeUp; (-500, 0) gives 180 and so SwipeLeft.
    const double angle = QLineF(QPointF(0, 0), velocity).angle();
    IZGestureScroller* scroller = record->context->scroller;
    // Without a scroller the tolerance is 0, and only a fling exactly along an axis counts.
    const double tolerance = scroller ? scroller->GetSwipeAngleTolerance() : 0.0;
    int32_t found = 0;
    if (std::fabs(angle - 90) <= tolerance)
        found = SwipeUp;
    else if (std::fabs(angle - 270) <= tolerance)
        found = SwipeDown;
    else if (std::fabs(angle - 180) <= tolerance)
        found = SwipeLeft;
    else if (angle <= tolerance || 360 - angle < tolerance)
        found = SwipeRight;
    if (!found)
        return false;
    if (direction)
        *direction = found;
    return true;
}

// A recognised swipe turns the page. Any other record that comes here adjusts the target's
// snapping instead. onTouchPan calls this for phases 1 and 4 only, and phase 1 is never a swipe.
void ZPdfViewEvent::handleSwipePaging(PdfGestureEvent* record)
{
    if (!m_view || !record)
        return;
    IZPdfViewLayout* layout = m_view->GetViewLayout();
    IZPdfViewPanes* panes = m_view->GetPanes();
    int32_t direction = 0;
    if (detectSwipe(record, &direction)) {
        // Read before GotoPage, so the slide show checks below know which page the swipe started
        // from.
        const int32_t current = m_view->GetCurrentPage();
        const bool forward = direction == SwipeUp || direction == SwipeLeft;
        int32_t page = -1;
        if (layout)
            layout->GetAdjacentPage(!forward, &page);
        // -1: the layout has no page that way.
        if (page >= 0)
            m_view->GotoPage(page, true, true);
        if (!m_view->IsPlayingSlides() || !panes)
            return;
        if (forward) {
            const int32_t last = m_view->GetPageCount() - 1;
            if (page < last || current < last)
                return;
            if (panes->IsEndReached()) {
                panes->PassEnd(1);
                panes->SetEndReached(false);
            } else {
                showTip(this, "TranslateToDocBottom");
                panes->SetEndReached(true);
            }
        } else if (page > 0 || current > 0) {
            // Going back withdraws the end mark, and PassEnd is called only while that mark is
            // set.
            panes->SetEndReached(false);
        } else {
            showTip(this, "TranslateToDocTop");
        }
        return;
    }

    // A pan that begins, or a fling without a clear direction: keep the
    // scroller's snapping to the page or spread on screen.
    if (!layout || layout->IsContinuous() || m_view->GetPageCount() <= 1 || !record->context
        || !record->context->third || !record->context->target)
        return;
    QRectF rect;
    // Layout 2 snaps to the current page and layout 3 to the first spread rectangle. Others keep
    // the range they have.
    const int pageLayout = layout->GetPageLayout();
    if (pageLayout == 2) {
        if (IZPdfPageView* pageView = m_view->GetPageView(m_view->GetCurrentPage()))
            rect = pageView->GetRect();
    } else if (pageLayout == 3) {
        if (IZPdfPageDisplay* display = layout->GetPageDisplay())
            rect = display->GetSpreadRect(0);
    } else {
        return;
    }
    IZPdfScrollArea* scrollArea = m_view->GetScrollArea();
    if (rect.isNull() || !scrollArea)
        return;
    int32_t offset = 0;
    scrollArea->GetOffset(&offset);
    // The scroll offset is added to the rectangle's top. A top of -300 with offset 1000 and height
    // 800 gives 700 and 1500.
    const int32_t top = int32_t(rect.top() + offset);
    const int32_t bottom = int32_t(rect.height() + top);
    IZGestureTarget* target = record->context->target;
    double range[8] = {};
    // The range is read first because only entries 3 and 5 are replaced; the rest must go back
    // unchanged.
    if (!target->GetSnapRange(range, true))
        return;
    range[3] = bottom;
    range[5] = top;
    target->SetSnapRange(range);
    double origin[4] = {};
    if (target->GetSnapOrigin(origin, true)) {
        origin[2] = range[0];
        origin[3] = range[1];
        target->SetSnapOrigin(origin);
    }
}

// Prepares the scroller and target for the current mode, lets a starting pan or a fling reach the
// paging code, and scrolls the layout on phase 2.
void ZPdfViewEvent::onTouchPan(PdfGestureEvent* record, uint8_t* handled)
{
    if (!m_view || !m_view->GetPanes())
        return;
    PdfGestureContext* context = record->context;
    if (context && record->kind == 0) {
        const bool swipes = isSwipePagingEnabled();
        IZGestureScroller* scroller = context->scroller;
        if (context->tracker && scroller) {
            if (swipes && context->tracker->GetKind() == kFlingTracker)
                scroller->SetSwipeThreshold(kSwipeThreshold);
            if (isInkToolActive())
                scroller->SetOvershoot(0.0);
        }
        if (context->target) {
            // Both cases are written on each record, so the flag doesn't outlast the slide show.
            if (m_view->IsPlayingSlides())
                context->target->SetFlag(kHoldFlag);
            else
                context->target->ClearFlag(kHoldFlag);
        }
        if (scroller)
            scroller->SetScrollEnabled(true);
        if ((record->phase == 1 || record->phase == 4) && swipes)
            handleSwipePaging(record);
    }
    if (handled)
        *handled = 1;
    if (record->phase == 2) {
        const QPoint d = PdfGestureEvent::locked(
            record->word18, record->word1C, record->lockHorizontal, record->lockVertical);
        if (IZPdfViewLayout* layout = m_view->GetViewLayout())
            layout->ScrollBy(d.x(), d.y(), true, false, true);
    }
}

// Phase 1 stores the starting zoom, phase 2 zooms or scrolls according to pinchKind, and later
// phases report whether two fingers panned.
void ZPdfViewEvent::onTouchPinch(PdfGestureEvent* record, uint8_t* handled)
{
    if (!m_view)
        return;
    IZPdfViewLayout* layout = m_view->GetViewLayout();
    if (record->phase == 1) {
        const float zoom = layout ? float(layout->GetZoom()) : 0.f;
        m_pinchStartZoom = zoom;
        m_pinchZoom = zoom;
        m_touchGestureActive = 0;
        return;
    }
    if (record->phase == 2) {
        if (record->pinchKind == 2) {
            // The scale applies to the starting zoom, not the last one, so steps don't multiply
            // up. A start of 1.5 with scale 2 gives 3; scale 100 would give 150 and is held at 64.
            const float target = std::clamp(
                float(double(m_pinchStartZoom) * record->scale), kMinPinchZoom, kMaxPinchZoom);
            if (fuzzyEqual(target, m_pinchZoom) || !layout)
                return;
            IZPdfPageDisplay* display = layout->GetPageDisplay();
            if (!display)
                return;
            const QPoint centre = record->centre();
            if (display->GetKind() == kSteppedDisplay) {
                // Measured from the last zoom acted on. From 1.0, a target of 1.2 does nothing and
                // 1.3 makes one step; the next then needs about 1.55.
                if (std::fabs(target - m_pinchZoom) < kStepDeadBand)
                    return;
                layout->ZoomStepAt(target <= m_pinchZoom, centre.x(), centre.y());
            } else {
                layout->SetZoom(target, target, centre.x(), centre.y(), true, true, false);
            }
            // Reached only after the layout was asked to zoom, so ignored small movements add up
            // until they pass the dead band.
            m_pinchZoom = target;
        } else if (record->pinchKind == 1) {
            // Marks a two-finger pan for the final phase. The next pinch or touchSelection press
            // clears it.
            m_touchGestureActive = 1;
            if (!m_view->IsPlayingSlides() && layout) {
                const QPoint d = PdfGestureEvent::locked(
                    record->panX, record->panY, record->lockHorizontal, record->lockVertical);
                layout->ScrollBy(d.x(), d.y(), true, false, true);
            }
        }
        return;
    }
    // A pinch that only zoomed leaves handled as the caller set it.
    if (m_touchGestureActive && handled)
        *handled = 1;
}
