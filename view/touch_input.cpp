// Touch and pen input.
// Not built yet: every handler passes the event on.
#include "view/view_event.h"

HRESULT ZPdfViewEvent::OnGesture(PdfGestureEvent*, uint8_t*) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::OnPenTouch(PdfGestureEvent*, uint8_t*) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::OnTouchPoints(PdfGestureEvent*) { return kPendingNotTaken; }
