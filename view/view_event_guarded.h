// The view sink as the host sees it: each entry point with a body runs inside
// a boundary, so no exception reaches the host. Later families come in
// through the same entry points and are covered with them.
#pragma once

#include "framework/boundary.h"
#include "platform/com/zcomobject.h"
#include "view/view_event.h"

class ZGuardedViewEvent : public ZPdfViewEvent {
public:
    HRESULT OnEvent(uint32_t eventId, IROStringsMap* args, IROStringsMap* namedArgs) override
    {
        return morane::guardedResult(
            [&] { return ZPdfViewEvent::OnEvent(eventId, args, namedArgs); });
    }
    HRESULT OnPointer(ZVIEW_POINTER_ARGS) override
    {
        return morane::guardedResult(
            [&] { return ZPdfViewEvent::OnPointer(message, button, flags, x, y); });
    }
    HRESULT OnGesture(PdfGestureEvent* record, uint8_t* handled) override
    {
        return morane::guardedResult([&] { return ZPdfViewEvent::OnGesture(record, handled); });
    }
    HRESULT OnPenTouch(PdfGestureEvent* record, uint8_t* handled) override
    {
        return morane::guardedResult([&] { return ZPdfViewEvent::OnPenTouch(record, handled); });
    }
    HRESULT OnTouchPoints(PdfGestureEvent* record) override
    {
        return morane::guardedResult([&] { return ZPdfViewEvent::OnTouchPoints(record); });
    }
    HRESULT OnKey(ZVIEW_KEY_ARGS) override
    {
        return morane::guardedResult([&] { return ZPdfViewEvent::OnKey(message, key, modifiers); });
    }
    HRESULT OnPaint(zpt::PainterExt* painter) override
    {
        return morane::guardedResult([&] { return ZPdfViewEvent::OnPaint(painter); });
    }
    HRESULT ForwardToHandler(uint32_t command) override
    {
        return morane::guardedResult([&] { return ZPdfViewEvent::ForwardToHandler(command); });
    }
    HRESULT GetCaretPosition(float* x, float* y) override
    {
        return morane::guardedResult([&] { return ZPdfViewEvent::GetCaretPosition(x, y); });
    }
};
using ZViewEventObject = zbase::ZComObject<ZGuardedViewEvent>;
