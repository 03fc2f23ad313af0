// What the host calls on the sink of one of its PDF views: the view-event
// entry points, and the shell interface that joins them to an action target.
// Each answers S_CMD_NOTHANDLED for input the sink leaves to the host. The
// sink takes input only when its view had panes and a document when it was
// made (entry/entry.h, step 6).
#pragma once

#include <cstdint>

#include "framework/host/command.h"
#include "framework/host/view_input.h"
#include "platform/com/com.h"

namespace zpt {
class PainterExt;
}
struct PdfGestureEvent;

// OnEvent (from IGeneralEvent) takes the view's events, zview::ViewEventId,
// with their two 32-bit values in place of the two map pointers.
struct IViewEvent : IGeneralEvent {
    virtual HRESULT ViewSlot4() = 0;
    // zview::PointerMessage, PointerButton and PointerFlag bits; x and y in
    // view coordinates.
    virtual HRESULT OnPointer(
        uint32_t message, uint32_t button, uint32_t flags, int32_t x, int32_t y)
        = 0;
    virtual HRESULT ViewSlot6() = 0;
    virtual HRESULT OnGesture(PdfGestureEvent* record, uint8_t* handled) = 0;
    virtual HRESULT OnPenTouch(PdfGestureEvent* record, uint8_t* handled) = 0;
    virtual HRESULT OnTouchPoints(PdfGestureEvent* record) = 0;
    // zview::KeyMessage, KeyCode and KeyModifier bits.
    virtual HRESULT OnKey(uint32_t message, uint32_t key, uint32_t modifiers) = 0;
    virtual HRESULT OnPaint(zpt::PainterExt* painter) = 0;
    virtual HRESULT ViewSlot13() = 0;
    virtual HRESULT ViewSlot14() = 0;
    virtual HRESULT ViewSlot15() = 0;
    virtual HRESULT ViewSlot16() = 0;
    virtual HRESULT ForwardToHandler(uint32_t command) = 0;
    virtual HRESULT GetCaretPosition(float* x, float* y) = 0;
    virtual HRESULT ViewSlot19() = 0;
    virtual HRESULT ViewSlot20() = 0;
    virtual HRESULT ViewSlot21() = 0;
};
constexpr IID IID_IViewEvent = guidFromString("{9EC7A020-4E4D-4AEE-B84D-924CC86DA69C}");

// The view sink's one host interface: an action target and the view events.
struct IShellViewEvent : IActionTarget, IViewEvent { };
