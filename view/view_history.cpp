// View scrolling, zoom, rotation and the navigation history.
// Not built yet: every handler passes the event on.
#include "view/view_event.h"

void ZPdfViewEvent::saveViewSnapshot() { }

void ZPdfViewEvent::pushViewHistory() { }

void ZPdfViewEvent::saveWheelSnapshot() { }

void ZPdfViewEvent::onWheelStop() { }

HRESULT ZPdfViewEvent::onReadingOrderMove(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }
