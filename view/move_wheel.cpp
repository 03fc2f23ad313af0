// Pointer moves, the wheel, the right button and the fill-and-sign object.
// Not built yet: every handler passes the event on.
#include "view/view_event.h"

HRESULT ZPdfViewEvent::onAnnotationHover(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onWheel(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onMouseMove(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onMoveOverPageObject(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onRightButtonDown(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onRightButtonUp(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onFillSignTool(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onFillSignDragStart(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onFillSignDragEnd(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onFillSignMove(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }
