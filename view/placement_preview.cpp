// Placing things on a page: where a signature field goes. The marks and
// previews of form filling are not built yet.
#include "framework/host/editing.h"
#include "framework/host/view.h"
#include "services/app_settings.h"
#include "view/view_event.h"

namespace {
// A new signature field is 150 by 32 points, shown at 96 pixels per inch.
constexpr float kFieldWidthPt = 150.0f;
constexpr float kFieldHeightPt = 32.0f;
constexpr float kPointsPerInch = 72.0f;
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
    *pageArea = pageRect.toRect();

    if (mode == 0) {
        const float pixelsPerInch = float(moranehelper::DpiScaledValue(96.0));
        const float zoom = float(layout->GetZoom());
        const float w = pixelsPerInch * kFieldWidthPt * zoom / kPointsPerInch;
        const float h = pixelsPerInch * kFieldHeightPt * zoom / kPointsPerInch;
        *field = QRect(point.x(), point.y(), int(w), int(h));
        // Keep the whole field on the page.
        if (field->x() < pageRect.left())
            field->moveLeft(int(pageRect.left()));
        if (field->x() + field->width() > pageRect.right())
            field->moveLeft(int(pageRect.right() - w));
        if (field->y() < pageRect.top())
            field->moveTop(int(pageRect.top()));
        if (field->y() + field->height() > pageRect.bottom())
            field->moveTop(int(pageRect.bottom() - h));
    } else if (mode == 1) {
        // A dragged field: its far corner stays on the page.
        const int right = field->x() + field->width();
        if (right > pageRect.right())
            field->setWidth(int(pageRect.right()) - field->x());
        else if (right < pageRect.left())
            field->setWidth(int(pageRect.left()) - field->x());
        const int bottom = field->y() + field->height();
        if (bottom > pageRect.bottom())
            field->setHeight(int(pageRect.bottom()) - field->y());
        else if (bottom < pageRect.top())
            field->setHeight(int(pageRect.top()) - field->y());
    }
    return true;
}

void ZPdfViewEvent::paintToolPreview(zpt::PainterExt*) { }
