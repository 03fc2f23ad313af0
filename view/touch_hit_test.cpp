// Whether a touch grabs what lies under it or is left to scrolling, and the
// hot points a grabbing press is moved onto.
#include <QLineF>
#include <QTransform>
#include <QVector2D>
#include <cmath>
#include <limits>

#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/touch.h"
#include "framework/host/view.h"
#include "services/app_settings.h"
#include "view/int_range.h"
#include "view/view_event.h"

namespace {
// Annotation types whose snap points a touch is moved onto.
bool snapsByType(int32_t type)
{
    switch (type) {
    case 11:
    case 13:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 34:
    case 36:
    case 38:
        return true;
    default:
        return false;
    }
}

bool within(const QPointF& a, const QPointF& b, double tolerance)
{
    return QLineF(a, b).length() <= tolerance;
}

// Four points, where QPolygonF makes five of a rectangle by repeating the first. snapToQuadPoints
// therefore declines this quad, and snapToPolygon goes straight to the nearest edge point.
QPolygonF openQuad(const QRectF& r)
{
    return QPolygonF({ r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft() });
}

QPoint truncated(const QPointF& p) { return QPoint(int(p.x()), int(p.y())); }

// Hit kinds that grab outside content editing; 75 to 80 only in form editing.
bool grabsHitKind(uint16_t kind)
{
    return (kind >= 6 && kind <= 9) || kind == 33 || kind == 48 || (kind >= 53 && kind <= 55)
        || (kind >= 67 && kind <= 69);
}
} // namespace

// Cut to a whole number, so a scaled 18.75 gives 18.
double ZPdfViewEvent::snapTolerance() { return std::trunc(moranehelper::DpiScaledValue(15.0)); }

std::optional<QPointF> ZPdfViewEvent::snapToQuadPoints(const QPolygonF& polygon, const QPointF& p)
{
    // Takes closed quads alone, four corners and the first one again.
    if (polygon.size() != 5)
        return std::nullopt;
    const double t = snapTolerance();
    // Corners come before edge middles, and the first within reach wins, not the nearest. On a
    // side 20 long with tolerance 15, a touch at its middle is 10 from both corners and snaps to a
    // corner.
    for (const QPointF& corner : polygon) {
        if (within(corner, p, t))
            return corner;
    }
    for (int i = 0; i < 4; ++i) {
        const QPointF middle = (polygon[i] + polygon[(i + 1) % 4]) / 2.0;
        if (within(middle, p, t))
            return middle;
    }
    return std::nullopt;
}

// Projects p onto each edge and keeps the closest foot. For the edge (0, 0) to (100, 0), p at (30,
// 40) gives s = 0.3 and the foot (30, 0), 40 away. A polygon without points gives (0, 0).
QPointF ZPdfViewEvent::nearestPointOnPolygon(const QPolygonF& polygon, const QPointF& p)
{
    double best = std::numeric_limits<double>::max();
    QPointF result(0, 0);
    const int n = polygon.size();
    for (int i = 0; i < n; ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % n];
        const double length = QLineF(a, b).length();
        QPointF q = a;
        // A closed polygon's wrap from last point to first has no length; it counts as the point
        // a, which avoids dividing by zero.
        if (length * length != 0) {
            double s
                = QVector2D::dotProduct(QVector2D(p - a), QVector2D(b - a)) / (length * length);
            s = std::min(s, 1.0);
            // Written as a negation so that a NaN ends at 0 as well.
            if (!(s > 0))
                s = 0;
            q = a + (b - a) * s;
        }
        const double distance = QLineF(p, q).length();
        if (distance < best) {
            best = distance;
            result = q;
        }
    }
    return result;
}

QPointF ZPdfViewEvent::snapToPolygon(const QPolygonF& polygon, const QPointF& p)
{
    if (const auto corner = snapToQuadPoints(polygon, p))
        return *corner;
    return nearestPointOnPolygon(polygon, p);
}

QRectF ZPdfViewEvent::mapPageBoxToView(
    const float (&box)[4], IZObjectEditor* pageObject, const QRectF& pageRect) const
{
    // The box holds two x values, then two y values. Rotation can swap which corner comes out on
    // top or left, hence the normalizing below.
    if (!pageObject || !m_view)
        return QRectF();
    IZPdfViewLayout* layout = m_view->GetViewLayout();
    const int rotation = layout ? layout->GetRotation() : 0;
    const QPointF a
        = pageObject->PageToView(box[0], box[2], pageRect, rotation) + pageRect.topLeft();
    const QPointF b
        = pageObject->PageToView(box[1], box[3], pageRect, rotation) + pageRect.topLeft();
    return QRectF(a, b).normalized();
}

std::optional<QPoint> ZPdfViewEvent::snapToSelectedAnnotation(int32_t x, int32_t y)
{
    if (!m_view || !m_document)
        return std::nullopt;
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!manager)
        return std::nullopt;
    // A copy: the manager may change its selection while it is asked.
    const PdfAnnotationSet selected = manager->GetSelectedAnnotation();
    for (const PdfAnnotationHandle& handle : selected) {
        const int32_t type = manager->GetAnnotationType(handle, 0);
        const bool qualifies = snapsByType(type) || manager->HasVertexHandles(type)
            || (m_document->IsFormEditMode() && manager->IsFormFieldType(type))
            || manager->IsMediaAnnotation(handle);
        // The first annotation that qualifies settles the answer, even if it has no snap point;
        // later ones aren't asked.
        if (!qualifies)
            continue;
        const QPoint snap = manager->GetSnapPoint(handle, x, y, int32_t(snapTolerance()));
        // QPoint is null at (0, 0), so that point stands for no snap.
        if (snap.isNull())
            return std::nullopt;
        return snap;
    }
    return std::nullopt;
}

// Returns false, the grab answer of touchHitTest, so callers can return it directly.
bool ZPdfViewEvent::grabAt(const QPointF& point)
{
    m_touchPoint = truncated(point);
    m_touchSnapPending = 1;
    return false;
}

bool ZPdfViewEvent::touchHitTest(int32_t x, int32_t y)
{
    // The result reads backwards: false grabs the touch, true leaves it to scrolling. Checks run
    // from active tools to page content, and the first to decide returns, so their order is their
    // priority.
    constexpr bool kGrab = false;
    constexpr bool kPass = true;
    const QPoint p(x, y);
    if (!m_document || !m_view)
        return kGrab;
    Hold hold(this);
    IZApplication* app = m_view->GetApplication();
    IZMainWindow* window = app ? app->GetMainWindow() : nullptr;
    if (!window)
        return kGrab;

    if (IZPdfLinkTool* link = m_view->GetLinkTool(); link && link->IsActive())
        return kGrab;

    if (IZPdfPageClipTool* clip = m_view->GetPageClipTool(); clip && clip->HasClipRect()) {
        const QRect r = clip->GetClipRect();
        const auto k = snapToQuadPoints(QPolygonF(zview::toRectF(r)), p);
        // (0, 0) means no hot point here. A press near a corner or edge middle is moved onto it,
        // one elsewhere inside the rectangle grabs where it is, and one outside goes on to the
        // checks below.
        m_touchPoint = k ? truncated(*k) : QPoint(0, 0);
        if (!m_touchPoint.isNull())
            return grabAt(m_touchPoint);
        if (r.contains(p))
            return kGrab;
    }

    const int32_t page = m_view->PageAtPoint(&p);
    if (page == -1)
        return kPass;

    if (IZPdfSplitTool* split = m_view->GetSplitTool();
        split && split->IsEditing() && split->HitTest(x, y))
        return kGrab;

    IZPdfEditor* editor = m_document->GetEditor();
    if (!editor)
        return kPass;

    const int32_t tool = window->GetTool();
    // These tools grab on a page whether or not a snap point is near; the snap just moves the
    // press.
    if (tool >= 3 && tool != 33 && tool != 36) {
        const auto k = snapToSelectedAnnotation(x, y);
        m_touchPoint = k ? *k : QPoint(0, 0);
        if (k)
            return grabAt(*k);
        return kGrab;
    }

    // The ComPtr releases the queried interface on each of the returns below.
    ComPtr<IZObjectEditor> pageObject;
    IZPdfPageObject* object = m_view->GetPageObject(page);
    if (!object || FAILED(object->QueryInterface(IID_IZObjectEditor, pageObject.putVoid())))
        return kPass;
    if ((tool == 1 || tool == 33) && !pageObject->IsActive())
        return kGrab;

    const bool pathEditing = editor->GetEditMode() == 7;

    if (m_view->IsContentEditing())
        return touchHitTestContentEditing(p, pageObject.get(), pathEditing);

    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    const bool anySelected = manager && !manager->GetSelectedAnnotation().empty();
    // With nothing selected and no form editing there is nothing to grab, so the hit test is
    // skipped.
    if (!anySelected && !m_document->IsFormEditMode())
        return kPass;
    PdfHitRecord hit;
    m_view->HitTest(x, y, &hit);
    // Tested before the snap, so a press on these kinds isn't moved.
    if (hit.kind == 4 || hit.kind == 22 || hit.kind == 24)
        return kGrab;
    const auto k = snapToSelectedAnnotation(x, y);
    m_touchPoint = k ? *k : QPoint(0, 0);
    if (k)
        return grabAt(*k);
    if (grabsHitKind(hit.kind))
        return kGrab;
    if (hit.kind >= 75 && hit.kind <= 80)
        return m_document->IsFormEditMode() ? kGrab : kPass;
    return kPass;
}

bool ZPdfViewEvent::touchHitTestContentEditing(
    const QPoint& p, IZObjectEditor* pageObject, bool pathEditing)
{
    constexpr bool kGrab = false;
    constexpr bool kPass = true;
    const double t = snapTolerance();
    if (!pageObject->IsActive() && !pathEditing)
        return kPass;
    QRectF pageRect;
    m_view->GetPageRect(&pageRect, pageObject->GetPageIndex(1), false);
    IZPdfEditor* editor = m_document->GetEditor();

    PdfTextBoxInfo text;
    editor->GetTextBoxInfo(&text);
    // A text box settles the touch alone: each path in this block returns, so the object box,
    // bounds and mask aren't looked at.
    if (text.boxId != -1) {
        const QRectF box = mapPageBoxToView(text.box, pageObject, pageRect);
        QTransform turn;
        turn.translate(box.center().x(), box.center().y());
        turn.rotate(text.angle);
        turn.translate(-box.center().x(), -box.center().y());
        int32_t editKind = 0;
        ComPtr<IZPdfDocument> pdfDocument;
        // If the document doesn't offer the interface, editKind stays 0 and the test below turns
        // the text box down.
        if (SUCCEEDED(m_document->QueryInterface(IID_IZPdfDocument, pdfDocument.putVoid())))
            editKind = pdfDocument->GetEditKind();
        if (editKind != 7 && editKind != 1)
            return pathEditing ? kGrab : kPass;
        // With t at 15, a box of 200 by 100 has an inner quad of 170 by 70 and an outer one of 230
        // by 130. Inside the inner one the object kind decides; the ring between them snaps to the
        // box's edge. All three turn about the same centre.
        const QPolygonF inner = turn.map(QPolygonF(box.adjusted(t, t, -t, -t)));
        if (inner.containsPoint(p, Qt::OddEvenFill))
            return pageObject->GetObjectKind() == 1 ? kPass : kGrab;
        const QPolygonF outer = turn.map(QPolygonF(box.adjusted(-t, -t, t, t)));
        if (outer.containsPoint(p, Qt::OddEvenFill))
            return grabAt(snapToPolygon(turn.map(QPolygonF(box)), p));
        // Reached outside the ring only. The knob is turned with the box, or it would be looked
        // for at its unturned place.
        const QPointF knob = turn.map(mapPageBoxToView(text.knob, pageObject, pageRect).center());
        if (within(p, knob, t))
            return grabAt(knob);
        return pathEditing ? kGrab : kPass;
    }
    if (pathEditing)
        return kGrab;

    PdfObjectBoxInfo selected;
    editor->GetObjectBoxInfo(&selected);
    if (selected.page != -1) {
        // The selected object may be on a page scrolled out of view, and then the touch scrolls.
        if (!m_view->GetVisiblePages().contains(selected.page))
            return kPass;
        // Knobs go before the area, whose plain grab would otherwise take a press on a knob inside
        // it without moving it.
        const QPointF k1 = mapPageBoxToView(selected.knob1, pageObject, pageRect).center();
        if (within(p, k1, t))
            return grabAt(k1);
        const QPointF k2 = mapPageBoxToView(selected.knob2, pageObject, pageRect).center();
        if (within(p, k2, t))
            return grabAt(k2);
        const double margin = moranehelper::DpiScaledValue(selected.margin);
        const QRectF area = mapPageBoxToView(selected.box, pageObject, pageRect)
                                .adjusted(-margin, -margin, margin, margin);
        if (area.contains(p))
            return kGrab;
    }

    float bounds[4] = { 0, 0, 0, 0 };
    if (pageObject->GetBounds(&bounds)) {
        // Turns x, upper y, width and height into the order mapPageBoxToView reads, grown by 3
        // page units: { 10, 100, 40, 20 } becomes { 7, 53, 77, 103 }.
        const float grown[4] = { bounds[0] - 3, bounds[0] + bounds[2] + 3,
            bounds[1] - bounds[3] - 3, bounds[1] + 3 };
        const QRectF r = mapPageBoxToView(grown, pageObject, pageRect);
        const auto k = snapToQuadPoints(QPolygonF(r), p);
        m_touchPoint = k ? truncated(*k) : QPoint(0, 0);
        if (!m_touchPoint.isNull())
            return grabAt(m_touchPoint);
        return r.contains(p) ? kGrab : kPass;
    }

    IZPdfPathMaskTool* mask = m_view->GetPathMaskTool();
    if (!mask || !mask->IsActive())
        return kPass;
    const QRectF m = mask->GetMaskRect();
    if (m.isNull())
        return kPass;
    const QPointF knob = mask->GetKnobRect().center();
    if (within(p, knob, t))
        return grabAt(knob);
    // The mask uses the same two nested quads as the text box, but unturned, and its ring snaps to
    // the nearest edge point with no pull toward the corners.
    if (openQuad(m.adjusted(t, t, -t, -t)).containsPoint(p, Qt::OddEvenFill))
        return kGrab;
    if (openQuad(m.adjusted(-t, -t, t, t)).containsPoint(p, Qt::OddEvenFill))
        return grabAt(snapToPolygon(openQuad(m), p));
    return kPass;
}
