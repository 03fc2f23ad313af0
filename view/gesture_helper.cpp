/*
 * Sends each gesture record to the sink's OnPenTouch or OnTouchPoints and switches the kinetic
 * scroller to match. A phase 1 record that gets past the early checks is offered to OnTouchPoints
 * first; S_OK sets m_captured, and later records then try that entry before the other. The flag
 * holds until another phase 1 record is offered. Records that are not taken go through
 * forwardGesture, which frees the scroller at phase 1, while forwardTouch holds it still during
 * the offer.
 */
#include "view/gesture_helper.h"

#include "framework/host/application.h"
#include "framework/host/gesture.h"
#include "framework/host/view.h"
#include "framework/host/view_event.h"
#include "services/notify_records.h"

namespace {
constexpr uint32_t kScrollerMovedCode = 12332;
constexpr uint32_t kTouchEndedCode = 42;
// Axis modes: 6 lets the scroller move, 0 holds it still.
constexpr int32_t kAxisFree = 6;
constexpr int32_t kAxisHeld = 0;
constexpr int32_t kHoldFlag = 2;

IZGestureScroller* scrollerOf(const PdfGestureEvent* record)
{
    return record->context ? record->context->scroller : nullptr;
}
} // namespace

ZGestureHelper::ZGestureHelper(IViewEvent* target, IZPdfView* view)
    : m_target(target)
    , m_view(view)
{
}

void ZGestureHelper::setBothAxes(IZGestureScroller* scroller, int32_t mode)
{
    if (!scroller)
        return;
    scroller->SetAxisMode(0, mode);
    scroller->SetAxisMode(1, mode);
}

HRESULT ZGestureHelper::route(PdfGestureEvent* record, uint8_t* handled)
{
    if (!m_target || !record)
        return E_FAIL;
    // Both cases leave m_captured as it was, so a kind 6 record in the middle of a grabbed
    // sequence does not end the grab.
    if (!m_enabled || record->kind == 6)
        return forwardGesture(record, handled);
    if (record->kind == 7)
        return forwardTouch(record);
    if (record->kind == 0 && record->context && record->context->tracker) {
        const int32_t tracker = record->context->tracker->GetKind();
        if (tracker == 7 || tracker == 6)
            return forwardGesture(record, handled);
    }
    if (record->phase != 2 && m_view) {
        if (IZCursorService* cursor = m_view->GetCursorService())
            cursor->ClearCursor(0);
    }
    if (record->kind == 0 && record->direct)
        return forwardGesture(record, handled);

    // Starts as a failure, so a record that was never offered to OnTouchPoints cannot pass for an
    // accepted one.
    HRESULT r = E_FAIL;
    if (record->phase == 1) {
        m_captured = 0;
        r = forwardTouch(record);
    } else if (m_captured) {
        r = forwardTouch(record);
    }
    if (m_captured) {
        // Within a grab every other result becomes S_OK: an E_FAIL from OnTouchPoints is dropped
        // and OnPenTouch does not see the record.
        if (r != E_ABORT)
            return S_OK;
        // The touch entry gives the sequence up: the scroller takes it from here.
        if (record->kind == 0 && record->context) {
            // Needed because forwardTouch left the scroller disabled when phase 1 was accepted,
            // and it restores only at phase 1.
            if (IZGestureScroller* scroller = scrollerOf(record)) {
                scroller->SetScrollEnabled(true);
                setBothAxes(scroller, kAxisFree);
            }
        }
        return forwardGesture(record, handled);
    }
    // Kind 5 with tap class 1 is grabbed at phase 1 even if OnTouchPoints declined, for instance
    // with E_FAIL.
    if ((record->phase == 1 && r == S_OK)
        || (record->kind == 5 && record->tapClass() == 1 && record->phase == 1)) {
        m_captured = 1;
        return S_OK;
    }
    return forwardGesture(record, handled);
}

HRESULT ZGestureHelper::forwardGesture(PdfGestureEvent* record, uint8_t* handled)
{
    IZGestureScroller* scroller = record->kind == 0 ? scrollerOf(record) : nullptr;
    const bool scrollerDriven = record->kind == 0 && record->context;
    if (scrollerDriven && record->phase == 1 && scroller) {
        scroller->SetScrollEnabled(true);
        setBothAxes(scroller, kAxisFree);
    }
    // m_target is not checked here; route() has done that, so a direct caller must make sure of
    // it.
    const HRESULT r = m_target->OnPenTouch(record, handled);
    if (scrollerDriven && m_view) {
        tvoScrollerNotify notify(kScrollerMovedCode, m_view, record->context->scroller);
        m_view->Notify(&notify);
    }
    return r;
}

HRESULT ZGestureHelper::forwardTouch(PdfGestureEvent* record)
{
    // Only the start of a kind 0 sequence saves state; later phases leave the scroller alone.
    const bool save = record->kind == 0 && record->context && record->phase == 1;
    IZGestureScroller* scroller = save ? record->context->scroller : nullptr;
    IZGestureTarget* target = save ? record->context->target : nullptr;
    bool flagWasSet = false;
    bool wasEnabled = false;
    int32_t axis0 = 0;
    int32_t axis1 = 0;
    if (save) {
        if (target)
            flagWasSet = target->TestFlag(kHoldFlag);
        if (scroller) {
            wasEnabled = scroller->IsScrollEnabled();
            axis0 = scroller->GetAxisMode(0);
            axis1 = scroller->GetAxisMode(1);
        }
        // The scroller stands still while the touch entry decides.
        if (target)
            target->SetFlag(kHoldFlag);
        if (scroller) {
            scroller->SetScrollEnabled(false);
            setBothAxes(scroller, kAxisHeld);
        }
    }

    const HRESULT r = m_target->OnTouchPoints(record);

    if ((record->phase == 3 || record->phase == 4) && m_view) {
        if (IZApplication* app = m_view->GetApplication()) {
            tvoNotify notify(kTouchEndedCode, app);
            app->Notify(&notify);
        }
    }
    // S_OK keeps the scroller held beyond this call. Any other result, S_FALSE included, puts back
    // the flag, the enabled state and both axis modes.
    if (save && r != S_OK) {
        if (target) {
            if (flagWasSet)
                target->SetFlag(kHoldFlag);
            else
                target->ClearFlag(kHoldFlag);
        }
        if (scroller) {
            scroller->SetScrollEnabled(wasEnabled);
            scroller->SetAxisMode(0, axis0);
            scroller->SetAxisMode(1, axis1);
        }
    }
    return r;
}
