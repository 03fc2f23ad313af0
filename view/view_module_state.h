// Values all view sinks of the process share. They live for the process;
// tests start each case from a fresh state.
#pragma once

#include <QtGlobal>
#include <cstdint>

namespace zview {

struct ViewModuleState {
    // When the scroll areas last resynced the layout (clock seam, ms); unset
    // until the first scroll-area event, which always resyncs.
    bool scrollSynced = false;
    qint64 scrollEventLastTick = 0;
    // Wheel rotation gathered while a single-page view stands at a page edge.
    double wheelEdgeRotation = 0.0;
    // How far the wheel step of an e-book selection moves the system pointer;
    // negated after each use, so it goes one pixel left, then right.
    int32_t ebookPointerNudge = -1;
    // The cursor in place before the super-note layer set its own, and
    // whether the layer's cursor is showing.
    qint32 superNoteSavedCursor = 212;
    bool superNoteCursorSet = false;
};

ViewModuleState& viewModuleState();
void resetViewModuleState();

} // namespace zview
