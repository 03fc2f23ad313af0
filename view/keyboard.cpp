// Keyboard input: the key entry, the key pre-dispatch and the space, arrow and Esc steps of the
// tools. Not built yet: every handler passes the event on.
#include "view/view_event.h"

HRESULT ZPdfViewEvent::OnKey(ZVIEW_KEY_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::preDispatchKey(ZVIEW_KEY_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onSpaceKey(ZVIEW_KEY_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onArrowKey(ZVIEW_KEY_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onEscapeFormTool() { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onEscapeFillSign() { return kPendingNotTaken; }
