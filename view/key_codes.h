// The key protocol between a view and its sink (its codes are the host's, in
// framework/host/view_input.h), and the steps the view's scrolling takes.
#pragma once

#include <cstdint>

#include "framework/host/view_input.h"

namespace zview {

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
