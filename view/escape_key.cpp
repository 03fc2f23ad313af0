// The Esc key.
// Not built yet: every handler passes the event on.
#include "view/view_event.h"

HRESULT ZPdfViewEvent::onEscapeKey(ZVIEW_KEY_ARGS) { return kPendingNotTaken; }
