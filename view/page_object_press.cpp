// The left press on page objects, form fields and free text.
// Not built yet: every handler passes the event on.
#include "view/view_event.h"

HRESULT ZPdfViewEvent::pressOnPageObject(int32_t, int32_t, PdfHitRecord*, uint32_t) { return S_OK; }
