// Moving and resizing media annotations, and the secondary drag.
// Not built yet: every handler passes the event on.
#include "view/view_event.h"

HRESULT ZPdfViewEvent::onAnnotationMove(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::beginAnnotationMove(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onAnnotationResize(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onSecondaryDrag(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }
