// Signature fields in the view.
// Not built yet: every handler passes the event on.
#include "view/view_event.h"

void ZPdfViewEvent::onClickSignField(PdfAnnotationHandle) { }

void ZPdfViewEvent::showSignatureInfo() { }
