// Text selection by pointer.
// Not built yet: every handler passes the event on.
#include "view/view_event.h"

HRESULT ZPdfViewEvent::onTextSelectTool(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onTextSelectPress(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onTextSelectDragStart(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onTextSelectMove(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onTextSelectRelease(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onTextSelectClick(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onTextSelectDoubleClick(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }
