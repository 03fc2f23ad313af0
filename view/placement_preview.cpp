// Placing things on a page: where a signature field goes and the form-fill
// marks a press places or takes. The previews are not built yet.
#include "framework/host/annotmanager.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/view.h"
#include "services/app_settings.h"
#include "view/int_range.h"
#include "view/view_event.h"

#include <algorithm>
#include <cmath>
#include <limits>

using zview::clampToInt;

namespace {
// A new signature field is 150 by 32 points, shown at 96 pixels per inch.
constexpr float kFieldWidthPt = 150.0f;
constexpr float kFieldHeightPt = 32.0f;
constexpr float kPointsPerInch = 72.0f;
constexpr uint16_t kHitMarkCategory = 12;
} // namespace

namespace {
bool isFinite(const QRectF& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width())
        && std::isfinite(r.height());
}

// A rectangle from its left, top and far edges (one past the last pixel), each
// held in the int range.
int32_t roundToInt(double value) { return clampToInt(std::floor(value + 0.5)); }

QRect rectFromEdges(double left, double top, double right, double bottom)
{
    QRect r;
    r.setCoords(clampToInt(left), clampToInt(top), clampToInt(double(clampToInt(right)) - 1),
        clampToInt(double(clampToInt(bottom)) - 1));
    return r;
}
} // namespace

bool ZPdfViewEvent::signFieldRectAt(QPoint point, QRect* field, QRect* pageArea, int mode)
{
    IZPdfViewLayout* layout = m_view ? m_view->GetViewLayout() : nullptr;
    if (!layout || !field || !pageArea)
        return false;
    int32_t page = -1;
    QPointF pagePoint;
    if (layout->PagePointAt(point, &page, &pagePoint) == 0 || page == -1)
        return false;
    QRectF pageRect;
    m_view->GetPageRect(&pageRect, page, false);
    // A page the host cannot place is no page.
    if (!isFinite(pageRect))
        return false;
    // Rounded as QRectF::toRect() rounds: each of position and size to the nearest.
    const double left = roundToInt(pageRect.left());
    const double top = roundToInt(pageRect.top());
    *pageArea = rectFromEdges(
        left, top, left + roundToInt(pageRect.width()), top + roundToInt(pageRect.height()));

    if (mode == 0) {
        const double hostZoom = layout->GetZoom();
        if (!std::isfinite(hostZoom))
            return false;
        const float pixelsPerInch = float(moranehelper::DpiScaledValue(96.0));
        const float zoom = float(std::clamp(hostZoom, double(-std::numeric_limits<float>::max()),
            double(std::numeric_limits<float>::max())));
        const float w = pixelsPerInch * kFieldWidthPt * zoom / kPointsPerInch;
        const float h = pixelsPerInch * kFieldHeightPt * zoom / kPointsPerInch;
        const double width = clampToInt(w);
        const double height = clampToInt(h);
        double x = point.x();
        double y = point.y();
        // Keep the whole field on the page.
        if (x < pageRect.left())
            x = clampToInt(pageRect.left());
        if (x + width > pageRect.right())
            x = clampToInt(pageRect.right() - w);
        if (y < pageRect.top())
            y = clampToInt(pageRect.top());
        if (y + height > pageRect.bottom())
            y = clampToInt(pageRect.bottom() - h);
        *field = rectFromEdges(x, y, x + width, y + height);
    } else if (mode == 1) {
        // A dragged field: its far corner stays on the page.
        double right = double(field->right()) + 1;
        if (right > pageRect.right())
            right = clampToInt(pageRect.right());
        else if (right < pageRect.left())
            right = clampToInt(pageRect.left());
        double bottom = double(field->bottom()) + 1;
        if (bottom > pageRect.bottom())
            bottom = clampToInt(pageRect.bottom());
        else if (bottom < pageRect.top())
            bottom = clampToInt(pageRect.top());
        *field = rectFromEdges(field->left(), field->top(), right, bottom);
    }
    return true;
}

bool ZPdfViewEvent::fillSignPress(int32_t x, int32_t y, PdfHitRecord* hit)
{
    if (!m_document || !m_document->IsFormFillMode())
        return false;
    IZPdfFillSignManager* fillSign = m_document->GetFillSignManager();
    if (!fillSign)
        return false;
    // Hit category 12: the pointer is over a mark.
    const bool overMark = hit && hit->flag == kHitMarkCategory;
    const int32_t kind = fillSign->GetCurrentKind();
    if (kind != 0 && !overMark) {
        if (!isPointOnPage(x, y))
            return true;
        IZPdfTextSelection* selection = m_document->GetTextSelection();
        IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
        if (selection && manager) {
            selection->Clear();
            if (manager->IsValid(manager->HitTest(QPoint(x, y), 0, 3))) {
                fillSign->EndInteraction();
                return false;
            }
        }
        fillSign->PlaceMark(kind, x, y);
        return true;
    }
    if (kind == 0 && !overMark) {
        fillSign->EndInteraction();
        return false;
    }
    int32_t a = -1;
    int32_t b = -1;
    if (fillSign->HitTestMark(x, y, &a, &b))
        fillSign->SelectMark(a, b);
    return true;
}

void ZPdfViewEvent::paintToolPreview(zpt::PainterExt*) { }
