// Context menus and their reports.
// Not built yet: every handler passes the event on.
#include "view/view_event.h"

HRESULT ZPdfViewEvent::onLeftUpCatalogSelect(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::showAnnotationMenu(int32_t, int32_t) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::showEditModeMenu(int32_t, int32_t) { return kPendingNotTaken; }
