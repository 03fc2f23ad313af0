// The document's annotation manager.
#pragma once

#include "platform/com/com.h"

struct IZPdfAnnotationManager : IUnknown {
    // ---- usage events, engine loader, filters, backup
    // The kind of underline new underline annotations get (a PdfAnnotationType).
    virtual int GetUnderlineKind() = 0;
};
constexpr IID IID_IZPdfAnnotationManager = guidFromString("{A4C71E2D-5B93-4F08-9E6A-1C3D5B7F9021}");
