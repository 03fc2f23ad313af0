// The pointer protocol between a view and its sink: messages, buttons and the
// code button << 16 | message that the handlers are chosen by.
#pragma once

#include <cstdint>

namespace zview {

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

enum PointerButton : uint32_t {
    ButtonLeft = 0,
    ButtonRight = 1,
    ButtonNone = 0xFFFF,
};

// Modifier bits of the flags, as in the host's key events.
enum PointerFlag : uint32_t {
    FlagShift = 1,
    FlagCtrl = 4,
    // Synthesized from touch or pen input.
    FlagTouch = 0x400,
};

constexpr uint32_t pointerCode(uint32_t message, uint32_t button) { return button << 16 | message; }

enum PointerCode : uint32_t {
    CodeLeftDown = 0x101,
    CodeLeftUp = 0x102,
    CodeLeftClick = 0x104,
    CodeLeftDoubleClick = 0x105,
    CodeLeftDragStart = 0x106,
    CodeLeftDragEnd = 0x107,
    CodeLeftDragDetect = 0x10A,
    CodeLeftTripleClick = 0x10B,
    CodeMove = 0xFFFF0103,
    CodeWheelDown = 0xFFFF0108,
    CodeWheelUp = 0xFFFF0109,
    CodeRightDown = 0x10101,
    CodeRightUp = 0x10102,
};

constexpr bool isWheelCode(uint32_t code) { return code == CodeWheelDown || code == CodeWheelUp; }

// A view point as one word, x in the low half.
constexpr uint64_t packPoint(int32_t x, int32_t y)
{
    return uint64_t(uint32_t(y)) << 32 | uint32_t(x);
}

// Main-window pointer modes.
enum PointerMode : int32_t {
    PointerModeSelect = 0,
    PointerModeHand = 1,
    PointerModePageCapture = 3,
};

// The cursor a portfolio view shows while the view itself takes the pointer.
constexpr int32_t PortfolioViewCursor = 203;

} // namespace zview
