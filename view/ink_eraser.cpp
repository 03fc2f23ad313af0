// The eraser, ink and ink-eraser tools.
// Not built yet: every handler passes the event on.
#include "view/view_event.h"

HRESULT ZPdfViewEvent::onInkTool(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onInkPress(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onInkRelease(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onInkMove(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onEraserTool(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onEraserPress(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onEraserRelease(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onEraserMove(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onEraserRightPress(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onInkEraserTool(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onInkEraserPress(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onInkEraserRelease(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onInkEraserMove(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onEscapeDrawingTool(ZVIEW_KEY_ARGS) { return kPendingNotTaken; }
