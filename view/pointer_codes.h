// The pointer protocol between a view and its sink: messages, buttons and
// flags (the host's, in framework/host/view_input.h) and the code
// button << 16 | message that the handlers are chosen by.
#pragma once

#include <cstdint>

#include "framework/host/view_input.h"

namespace zview {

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
