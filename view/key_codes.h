// The key protocol between a view and its sink, and the steps the view's
// scrolling takes.
#pragma once

#include <cstdint>

namespace zview {

enum KeyMessage : uint32_t {
    KeyPress = 0x201,
    // Every other message counts as a release where the handlers tell them apart.
    KeyRelease = 0x202,
};

// Windows virtual-key codes the sink reacts to.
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

enum KeyModifier : uint32_t {
    ModShift = 1,
    // Another bit of the host's; only compared.
    ModOther = 2,
    ModCtrl = 4,
    ModCtrlShift = 5,
};

// What one line or page step of the view does.
enum ScrollStepFlag : uint32_t {
    ScrollLeft = 1,
    ScrollUp = 2,
    ScrollRight = 4,
    ScrollDown = 8,
    ScrollLine = 16,
    // Turn the page when the document fits along the step's axis.
    ScrollTurnPage = 32,
    ScrollPage = 64,
};

} // namespace zview
