// Prompts for scanned documents, and the text-markup tools on a selection.
// Not built yet: every handler passes the event on.
#include "view/view_event.h"

HRESULT ZPdfViewEvent::onTextMarkupTool(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }
