// Free text, notes, drag-out and the release over an annotation.
// Not built yet: every handler passes the event on.
#include "view/view_event.h"

HRESULT ZPdfViewEvent::onEscapeFreeText(ZVIEW_KEY_ARGS) { return kPendingNotTaken; }

void ZPdfViewEvent::armDragOut(int32_t, int32_t) { }

void ZPdfViewEvent::finishDragOut(int32_t, int32_t) { }

HRESULT ZPdfViewEvent::onReleaseOverObject(int32_t, int32_t, PdfHitRecord*)
{
    return kPendingNotTaken;
}

void ZPdfViewEvent::onToolRelease(int32_t, int32_t) { }

void ZPdfViewEvent::endFreeTextEditing() { }

void ZPdfViewEvent::onFreeTextEditEnded(int32_t, int32_t) { }

void ZPdfViewEvent::notifyFreeTextAt(int32_t, int32_t, const PdfAnnotationHandle&) { }

int32_t ZPdfViewEvent::mayAnnotate(int32_t) { return 0; }

HRESULT ZPdfViewEvent::onAnnotationDoubleClick(int32_t, int32_t, PdfHitRecord*)
{
    return kPendingNotTaken;
}
