// One piece of the document's text selection, as the host hands it out.
#pragma once

#include <QVector>
#include <cstddef>
#include <cstdint>

struct PdfTextSegment {
    int32_t page = -1;
    // The piece's rectangle on its page.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    // The host's character range; -1 in segments the library builds.
    int32_t firstIndex = -1;
    int32_t lastIndex = -1;
    // Top-left, top-right, bottom-right, bottom-left, each x then y, page coordinates.
    float corners[8] = { 0, 0, 0, 0, 0, 0, 0, 0 };
};
static_assert(offsetof(PdfTextSegment, firstIndex) == 0x14, "host layout");
static_assert(offsetof(PdfTextSegment, corners) == 0x1C, "host layout");
static_assert(sizeof(PdfTextSegment) == 60, "the host's segment is 60 bytes");

using PdfTextSegments = QVector<PdfTextSegment>;
