// Host events, the paint overlay and the hover tooltips they drive.
// Not built yet: every handler passes the event on.
#include "view/view_event.h"

HRESULT ZPdfViewEvent::OnEvent(uint32_t, IROStringsMap*, IROStringsMap*)
{
    return kPendingNotTaken;
}

HRESULT ZPdfViewEvent::OnPaint(zpt::PainterExt*) { return kPendingNotTaken; }

bool ZPdfViewEvent::tooltipTextAt(BSTR*, int32_t*, int32_t*) { return false; }
