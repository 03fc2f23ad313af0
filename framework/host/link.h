// The record the link dialog is handed: the area of a new link, or the link
// to edit.
#pragma once

#include <cstdint>

#include "services/annotation_handle.h"
#include "services/text_segment.h"

struct PdfLinkDialogData {
    int32_t mode = 0; // 0 create, 1 edit
    PdfTextSegments rects; // the area of a new link; empty when editing
    PdfAnnotationHandle link; // the link to edit; the empty handle when creating
};
