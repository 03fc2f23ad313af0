// Routes the gesture records of a view to the sink's two touch entries and
// keeps the host's kinetic scroller out of the way of a grabbed sequence.
#pragma once

#include <cstdint>

#include "platform/com/com.h"

struct IViewEvent;
struct IZPdfView;
struct IZGestureScroller;
struct PdfGestureEvent;

class ZGestureHelper {
public:
    // Both borrowed: the sink owns the helper and outlives it.
    ZGestureHelper(IViewEvent* target, IZPdfView* view);
    virtual ~ZGestureHelper() = default;
    ZGestureHelper(const ZGestureHelper&) = delete;
    ZGestureHelper& operator=(const ZGestureHelper&) = delete;

    virtual HRESULT route(PdfGestureEvent* record, uint8_t* handled);
    // To OnPenTouch.
    virtual HRESULT forwardGesture(PdfGestureEvent* record, uint8_t* handled);
    // To OnTouchPoints.
    virtual HRESULT forwardTouch(PdfGestureEvent* record);

    static void setBothAxes(IZGestureScroller* scroller, int32_t mode);

private:
    IViewEvent* m_target;
    IZPdfView* m_view;
    // The current sequence belongs to OnTouchPoints.
    uint8_t m_captured = 0;
    uint8_t m_enabled = 1;
};
