// The codes a view sink takes: the message, button and flag words of
// IViewEvent::OnPointer, those of OnKey, and the ids of the view's OnEvent.
#pragma once

#include <cstdint>

namespace zview {

// OnPointer's message.
enum PointerMessage : uint32_t {
    MsgDown = 0x101,
    MsgUp = 0x102,
    MsgMove = 0x103,
    MsgClick = 0x104,
    MsgDoubleClick = 0x105,
    MsgDragStart = 0x106,
    MsgDragEnd = 0x107,
    // Toward the end of the document.
    MsgWheelDown = 0x108,
    // Toward the start of the document.
    MsgWheelUp = 0x109,
    // The first message of a drag, sent after a press.
    MsgDragDetect = 0x10A,
    MsgTripleClick = 0x10B,
};

// OnPointer's button; moves and wheel steps carry ButtonNone.
enum PointerButton : uint32_t {
    ButtonLeft = 0,
    ButtonRight = 1,
    ButtonNone = 0xFFFF,
};

// Modifier bits of OnPointer's flags, as in the host's key events.
enum PointerFlag : uint32_t {
    FlagShift = 1,
    FlagCtrl = 4,
    // Synthesized from touch or pen input.
    FlagTouch = 0x400,
};

// OnKey's message.
enum KeyMessage : uint32_t {
    KeyPress = 0x201,
    // Every other message counts as a release where the handlers tell them apart.
    KeyRelease = 0x202,
};

// OnKey's key: the Windows virtual-key codes the sink reacts to.
enum KeyCode : uint32_t {
    KeyBackspace = 8,
    KeyTab = 9,
    KeyShift = 16,
    KeyCtrl = 17,
    KeyCapsLock = 20,
    KeyEsc = 27,
    KeySpace = 32,
    KeyPageUp = 33,
    KeyPageDown = 34,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyDelete = 46,
    KeyV = 86,
    KeyPadPlus = 107,
    KeyPadMinus = 109,
    KeyNumLock = 144,
    KeyPlus = 187,
    KeyMinus = 189,
};

// OnKey's modifiers.
enum KeyModifier : uint32_t {
    ModShift = 1,
    // Another bit of the host's; only compared.
    ModOther = 2,
    ModCtrl = 4,
    ModCtrlShift = 5,
};

// The ids of the view's host events (IGeneralEvent::OnEvent on the view sink).
// The host passes the event's two 32-bit values in place of the two map
// pointers; the sink never follows them.
enum ViewEventId : uint32_t {
    EventTooltipsOn = 770,
    EventTooltipsOff = 771,
    EventLayout776 = 776,
    EventHorizontalScroll = 777,
    EventVerticalScroll = 778,
    // The value: the id of the hover timer that expired.
    EventHoverTimer = 791,
    Event802 = 802,
    Event817 = 817,
    EventFreeTextEditEnded = 849,
    EventEndFreeTextEditing = 850,
};

} // namespace zview
