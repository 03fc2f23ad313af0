// Form filling in the view.
// Not built yet: every handler passes the event on.
#include "view/view_event.h"

HRESULT ZPdfViewEvent::onFormFillPointer(ZVIEW_POINTER_ARGS) { return kPendingNotTakenOne; }

HRESULT ZPdfViewEvent::onFormFillPress(ZVIEW_POINTER_ARGS) { return kPendingNotTakenOne; }

HRESULT ZPdfViewEvent::onFormFillRelease(ZVIEW_POINTER_ARGS) { return kPendingNotTakenOne; }
