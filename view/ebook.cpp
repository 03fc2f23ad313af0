// Pointer and key input of e-book documents.
// Not built yet: every handler passes the event on.
#include "view/view_event.h"

HRESULT ZPdfViewEvent::onEbookPointer(ZVIEW_POINTER_ARGS) { return kPendingNotTakenOne; }

HRESULT ZPdfViewEvent::onEbookTextSelection(uint32_t, int32_t, uint32_t, int32_t, int32_t)
{
    return kPendingNotTakenOne;
}

HRESULT ZPdfViewEvent::onEbookKey(ZVIEW_KEY_ARGS) { return kPendingNotTakenOne; }
