// The cursor of the view, chosen from the tool, the mode and what lies under the pointer.
// Not built yet: every handler passes the event on.
#include "view/view_event.h"

void ZPdfViewEvent::updateCursor(uint32_t, uint32_t, uint32_t, uint16_t, bool, uint64_t) { }

void ZPdfViewEvent::updateResizeCursor(int32_t, int32_t) { }
