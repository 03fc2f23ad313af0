// Placing things on a page: where a signature field goes. The marks and
// previews of form filling are not built yet.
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

void ZPdfViewEvent::paintToolPreview(zpt::PainterExt*) { }
