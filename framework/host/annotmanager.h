// The document's annotation manager.
#pragma once

#include "framework/host/annotation_set.h"
#include "platform/com/com.h"

struct IZPdfAnnotationManager : IUnknown {
    // ---- permission checks and view/edit helpers
    virtual void ClearSelection() = 0;
    virtual const PdfAnnotationSet& GetSelectedAnnotation() = 0;
    // The PdfAnnotationType of an annotation.
    virtual int GetAnnotationType(const PdfAnnotationHandle& handle, int flags) = 0;

    // ---- usage events, engine loader, filters, backup
    // The kind of underline new underline annotations get (a PdfAnnotationType).
    virtual int GetUnderlineKind() = 0;
};
constexpr IID IID_IZPdfAnnotationManager = guidFromString("{A4C71E2D-5B93-4F08-9E6A-1C3D5B7F9021}");
