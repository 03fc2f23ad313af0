// Placing things on a page: where a signature field goes, the form-fill
// marks a press places or takes, and the previews painted over the view for
// a field about to be placed, a markup selection and the image tool.
#include <QPainter>
#include <QPen>

#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "platform/os/pointer.h"
#include "platform/suite/zsuite.h"
#include "services/app_settings.h"
#include "view/int_range.h"
#include "view/tool_ids.h"
#include "view/view_event.h"

#include <algorithm>
#include <cmath>
#include <limits>

using zview::clampToInt;
using namespace zview;

namespace {
// A new signature field is 150 by 32 points, shown at 96 pixels per inch.
constexpr float kFieldWidthPt = 150.0f;
constexpr float kFieldHeightPt = 32.0f;
constexpr float kPointsPerInch = 72.0f;
// This is compared with a hit record's flag, not with its kind.
constexpr uint16_t kHitMarkCategory = 12;
constexpr int32_t kSignFieldDragging = 2;
constexpr int32_t kToolAreaHighlight = 12;
constexpr char kGuideColour[] = "#417FF9";
// Qt reads eight hex digits with the alpha first, so 1A is an alpha of 26 out of 255: the guide's
// own colour at about a tenth of full strength.
constexpr char kFieldFillColour[] = "#1A417FF9";
} // namespace

namespace {
// Rectangles with a NaN or infinite member are turned away before any arithmetic. Tests such as x
// < left are false for NaN, so the page limits alone would let it through.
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
    // The far edges come in exclusive while QRect stores its last pixel, hence the minus one: left
    // 10 and right 110 give right() 109 and width 100. The subtraction is done in double and
    // clamped again, so a far edge already at the smallest int cannot wrap around.
    r.setCoords(clampToInt(left), clampToInt(top), clampToInt(double(clampToInt(right)) - 1),
        clampToInt(double(clampToInt(bottom)) - 1));
    return r;
}
} // namespace

// Finds the page under the point and settles the field's rectangle on it. Mode 0 builds a new
// field with its top-left corner at the point; mode 1 reads the dragged rectangle from field and
// writes it back trimmed, the point only choosing the page. On false, field is unchanged, though
// pageArea may already be written.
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
    // Position and size are rounded apart and then added: a top of 10.4 and a height of 100.4 give
    // a far edge of 110, where rounding the bottom of 110.8 itself would give 111.
    const double top = roundToInt(pageRect.top());
    *pageArea = rectFromEdges(
        left, top, left + roundToInt(pageRect.width()), top + roundToInt(pageRect.height()));

    if (mode == 0) {
        const double hostZoom = layout->GetZoom();
        if (!std::isfinite(hostZoom))
            return false;
        const float pixelsPerInch = float(moranehelper::DpiScaledValue(96.0));
        // A finite double can still lie outside the float range, and converting such a value is
        // undefined, so it is clamped first.
        const float zoom = float(std::clamp(hostZoom, double(-std::numeric_limits<float>::max()),
            double(std::numeric_limits<float>::max())));
        // Points divided by 72 are inches, which are then scaled by pixels per inch and zoom. At
        // 96 pixels per inch and a zoom of 1 the field is 200 wide and about 42.67 high.
        const float w = pixelsPerInch * kFieldWidthPt * zoom / kPointsPerInch;
        const float h = pixelsPerInch * kFieldHeightPt * zoom / kPointsPerInch;
        const double width = clampToInt(w);
        const double height = clampToInt(h);
        // Held as double so that adding the field's size to a point near the int limit cannot
        // overflow.
        double x = point.x();
        double y = point.y();
        // Keep the whole field on the page.
        if (x < pageRect.left())
            x = clampToInt(pageRect.left());
        // With the page's right edge at 800 and a field 200 wide, a pointer at 700 moves the field
        // to 600. This test follows the left one, so it has the last word when both apply.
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
        // The edge here is one past the last pixel. A field with right() 819 has its edge at 820;
        // on a page that ends at 800 it is cut to 800, so right() becomes 799. The near corner is
        // not moved.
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

// Returns true when the press ends here, false when it is left to the caller. A mark under the
// pointer is selected even with a kind chosen; otherwise the chosen kind is placed, unless an
// annotation lies there.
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
    // With a kind chosen, a press off every page neither places nor selects a mark.
    if (kind != 0 && !isPointOnPage(x, y))
        return true;
    if (kind != 0 && !overMark) {
        IZPdfTextSelection* selection = m_document->GetTextSelection();
        IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
        if (selection && manager) {
            selection->Clear();
            // An annotation under the pointer wins over a new mark and the press is handed back.
            // The text selection has been cleared by then either way.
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
    // A miss here still returns true, because the hit record has already put the press on a mark.
    if (fillSign->HitTestMark(x, y, &a, &b))
        fillSign->SelectMark(a, b);
    return true;
}

// The dashed lines cross at the field's top-left corner and span the whole page area. The painter
// must not be null; paintToolPreview checks that.
void ZPdfViewEvent::drawSignFieldGuide(
    zpt::PainterExt* painter, const QRect& field, const QRect& area)
{
    QPainter* qp = painter->painter();
    if (!qp)
        return;
    const QPen guide(QColor(kGuideColour), 1, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin);
    // Only the pen needs putting back, since fillRect takes its colour as an argument.
    const QPen previous = qp->pen();
    painter->setPen(guide);
    qp->drawLine(area.left(), field.y(), area.right(), field.y());
    qp->drawLine(field.x(), area.top(), field.x(), area.bottom());
    qp->fillRect(field, QColor(kFieldFillColour));
    painter->setPen(previous);
}

void ZPdfViewEvent::drawSelectionRectangle(zpt::PainterExt* painter)
{
    IZPdfTextSelection* selection = m_document ? m_document->GetTextSelection() : nullptr;
    QPainter* qp = painter->painter();
    if (!selection || !qp || !m_view)
        return;
    const QRect rect = selection->GetRect();
    if (m_view->HasDisplayColorMapping()) {
        // The mapped pen is for this one outline, so the painter's state is saved around it.
        qp->save();
        QPen pen = qp->pen();
        pen.setColor(m_view->MapDisplayColor(pen.color(), 1));
        painter->setPen(pen);
        qp->drawRects(&rect, 1);
        qp->restore();
    } else {
        qp->drawRects(&rect, 1);
    }
}

// Asks the platform for the position at the time of the call, so a repaint without a pointer event
// still follows the pointer. m_view must be set.
QPoint ZPdfViewEvent::pointerInView() const
{
    const QPoint screen = zos::pointerPos();
    int32_t x = screen.x();
    int32_t y = screen.y();
    m_view->ScreenToClient(&x, &y);
    return QPoint(x, y);
}

void ZPdfViewEvent::paintToolPreview(zpt::PainterExt* painter)
{
    if (!m_view || !m_document || !painter || !painter->painter())
        return;
    IZPdfTextSelection* selection = m_document->GetTextSelection();
    if (!selection)
        return;
    const int32_t tool = currentToolType();
    if (tool == ToolSignatureField) {
        QRect field;
        QRect area;
        // While dragging, the selection's rectangle is the field, so it is trimmed to the page
        // rather than built from the pointer.
        if (m_signFieldPlaceState == kSignFieldDragging) {
            field = selection->GetRect();
            if (signFieldRectAt(field.topLeft(), &field, &area, 1))
                drawSignFieldGuide(painter, field, area);
            return;
        }
        if (m_document->IsSigned())
            return;
        // Cleared first, so the flag stays 0 when no page lies under the pointer.
        m_signFieldPreviewShown = 0;
        if (signFieldRectAt(pointerInView(), &field, &area, 0)) {
            drawSignFieldGuide(painter, field, area);
            m_signFieldPreviewShown = 1;
        }
        return;
    }
    if (m_dragAutoScroll && isTextSelectionAllowed()) {
        auto overText = [](uint16_t kind) { return kind == 1 || kind == 52; };
        if (overText(m_dragHitKind) || overText(m_markupStartHitKind)) {
            // When the drag began over one of these kinds, the rectangle shows only for tools that
            // work on an area.
            if (tool == kToolAreaHighlight || tool == ToolTextBox || tool == ToolTypewriter)
                drawSelectionRectangle(painter);
        } else {
            IZObjectEditor* editor = m_view->GetObjectEditor();
            if (!editor || !editor->IsActive())
                drawSelectionRectangle(painter);
        }
        return;
    }
    if (tool != ToolImagePlacement)
        return;
    m_imagePreviewShown = 0;
    IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
    if (!window)
        return;
    const QPoint p = pointerInView();
    int32_t page = -1;
    QRectF target;
    QRectF imageRect;
    if (!window->GetImagePlacement(p.x(), p.y(), &page, &target, &imageRect))
        return;
    QImage image;
    window->GetPlacementImage(&image);
    IZPdfPageView* pageView = m_view->GetPageView(page);
    // Nothing to draw from, or nothing to scale by.
    if (!pageView || image.isNull() || !isFinite(imageRect) || imageRect.width() <= 0
        || imageRect.height() <= 0)
        return;
    const QRectF visible = imageRect.intersected(pageView->GetClipRect());
    // The part of the image that falls into the visible part of the page.
    QRectF source(0, 0, image.width(), image.height());
    // Maps page units to image pixels. For an image 400 pixels wide shown from 100 with width 200,
    // a visible part from 150 with width 150 gives a source from 100 with width 300. setLeft keeps
    // the right edge and so alters the width, which is why setWidth must follow it; the same holds
    // for top and height.
    source.setLeft(image.width() * (visible.left() - imageRect.left()) / imageRect.width());
    source.setWidth(visible.width() * image.width() / imageRect.width());
    source.setTop(image.height() * (visible.top() - imageRect.top()) / imageRect.height());
    source.setHeight(visible.height() * image.height() / imageRect.height());
    painter->drawImage(visible, image, source, Qt::AutoColor);
    m_imagePreviewShown = 1;
}
