// Text selection for the text-markup tools.
// Not built yet: every handler passes the event on.
#include "view/view_event.h"

HRESULT ZPdfViewEvent::onTextMarkupPointer(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onTextMarkupMove(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onTextMarkupClick(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }
