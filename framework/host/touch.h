// Host objects and records that touch input works with: the page display of a
// view's layout with its page transforms, the scroll area, the interface the
// view calls on the touch handles, and the editor's and text selection's records.
#pragma once

#include <QPointF>
#include <QRectF>
#include <cstddef>
#include <cstdint>

#include "platform/com/com.h"
#include "services/text_segment.h"

namespace zpt {
class PainterExt;
}

// Maps page points of one page view to its own coordinates.
struct IZPdfPageTransform : IUnknown {
    virtual QPointF PageToView(double x, double y, const QRectF& pageRect, int32_t rotation) = 0;
};
constexpr IID IID_IZPdfPageTransform = guidFromString("{4D2B7E15-9A3C-4F68-8B21-5C7E0A9D3F84}");

// What the view calls on the touch handles of its sink.
class IZPdfTouchPointHelper {
public:
    virtual ~IZPdfTouchPointHelper() = default;
    virtual void OnTap(const QPointF& viewPoint) = 0;
    virtual void Paint(zpt::PainterExt* painter) = 0;
    virtual void Update() = 0;
};

// The text box the content editor is editing. Boxes are left, right, top,
// bottom in page coordinates.
struct PdfTextBoxInfo {
    uint8_t reserved00[0x24] = {};
    // Degrees.
    float angle = 0;
    uint32_t reserved28 = 0;
    // -1 when no text box is being edited.
    int32_t boxId = -1;
    float box[4] = {};
    // The rotation knob.
    float knob[4] = {};
};
static_assert(offsetof(PdfTextBoxInfo, angle) == 0x24, "host layout");
static_assert(offsetof(PdfTextBoxInfo, boxId) == 0x2C, "host layout");
static_assert(offsetof(PdfTextBoxInfo, box) == 0x30, "host layout");
static_assert(offsetof(PdfTextBoxInfo, knob) == 0x40, "host layout");
static_assert(sizeof(PdfTextBoxInfo) == 0x50, "host layout");

// The page object the content editor has selected.
struct PdfObjectBoxInfo {
    uint8_t reserved00[0x24] = {};
    // -1 when no object is selected.
    int32_t page = -1;
    uint8_t reserved28[8] = {};
    float box[4] = {};
    float knob1[4] = {};
    float knob2[4] = {};
    uint8_t reserved60[0x30] = {};
    // How far the box's touch area reaches beyond it, in 96-DPI pixels.
    float margin = 0;
};
static_assert(offsetof(PdfObjectBoxInfo, page) == 0x24, "host layout");
static_assert(offsetof(PdfObjectBoxInfo, box) == 0x30, "host layout");
static_assert(offsetof(PdfObjectBoxInfo, knob1) == 0x40, "host layout");
static_assert(offsetof(PdfObjectBoxInfo, knob2) == 0x50, "host layout");
static_assert(offsetof(PdfObjectBoxInfo, margin) == 0x90, "host layout");
static_assert(sizeof(PdfObjectBoxInfo) == 0x94, "host layout");
