/*
 * Places one or two draggable knobs on the text being edited or selected, and turns touch records
 * on them into caret moves, selection changes and pointer messages. Update rebuilds both handles
 * from the editor or the document's text selection and sets m_mode, which Paint, OnTap and onTouch
 * go by. onTouch picks a handle at phase 1, follows it at phase 2 and lets go at phase 3, passing
 * drags to caretDrag or selectionDrag. While m_dragging is set, a layout gives a handle its knob
 * but no touch area. init has to come first, as it supplies the view, the sink and the document.
 */
#include "view/touch_handles.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTimer>
#include <QTransform>
#include <QVector2D>
#include <cfloat>
#include <cmath>

#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/gesture.h"
#include "framework/host/view.h"
#include "framework/host/view_event.h"
#include "platform/suite/zsuite.h"
#include "services/app_settings.h"
#include "view/int_range.h"
#include "view/pointer_codes.h"
#include "view/view_event.h"

using namespace zview;

namespace {
constexpr int kHideAfterMs = 5000;
const QString kCaretLine = QStringLiteral("PDF_Edit_Text_Cursor");
constexpr QRgb kHandleColour = 0x1F69E0;
// Paint takes a mode below 2 to mean no handles, so the numbers matter; mode() hands them out too.
enum Mode { ModeNone = 0, ModeCaret = 2, ModeSelection = 3 };

QPointF centreOf(const QLineF& line) { return line.center(); }
// The casts cut toward zero, so (10.9, -0.5) becomes (10, 0).
QPoint truncated(const QPointF& p) { return QPoint(int32_t(p.x()), int32_t(p.y())); }

// Both coordinates must be tiny, so a point on one axis, such as (0, 50), doesn't count.
bool nearZero(const QPointF& p)
{
    return std::fabs(p.x()) < FLT_EPSILON && std::fabs(p.y()) < FLT_EPSILON;
}

// A page point of a page view in view coordinates.
QPointF pageToView(IZPdfPageView* pageView, const QPointF& point, int32_t rotation)
{
    const QRectF rect = pageView->GetRect();
    IZPdfPageTransform* transform = pageView->GetTransform();
    // Without a transform the point is taken as an offset from the page's corner: (5, 5) on a page
    // at (100, 40) gives (105, 45).
    if (!transform)
        return rect.topLeft() + point;
    // PageToView answers relative to the page's rectangle, so the corner is added here as well.
    return transform->PageToView(point.x(), point.y(), rect, rotation) + rect.topLeft();
}
} // namespace

ZPdfTouchPointHelper::ZPdfTouchPointHelper()
    : QObject(nullptr)
    , m_hideTimer(new QTimer)
{
}

ZPdfTouchPointHelper::~ZPdfTouchPointHelper()
{
    if (m_hideTimer->isActive())
        m_hideTimer->stop();
    // The timer was made without a parent, so no QObject tree frees it.
    delete m_hideTimer;
}

// Call it once, since each call connects the timeout again. A null view leaves m_document null
// too; Update and the drag methods test for both.
void ZPdfTouchPointHelper::init(IZPdfView* view, IShellViewEvent* sink)
{
    // Logical dpi gives a first scale, 1.5 at 144 dpi; Paint replaces it with that of the device
    // it draws on.
    m_dpi = int32_t(zrt::logicalDpiX());
    m_view = view;
    m_sink = sink;
    m_document = view ? view->GetDocument() : nullptr;
    m_hideTimer->setSingleShot(true);
    m_scale = m_dpi / 96.0;
    m_hideTimer->setInterval(kHideAfterMs);
    connect(m_hideTimer, &QTimer::timeout, this, [this] {
        if (m_view)
            m_view->ShowCursorHandle(false);
        m_hideTimer->stop();
    });
}

void ZPdfTouchPointHelper::showCursorHandle(bool show)
{
    if (m_view)
        m_view->ShowCursorHandle(show);
    // Starting a running timer begins its interval anew, so the five seconds count from the latest
    // call.
    if (show)
        m_hideTimer->start();
    else
        m_hideTimer->stop();
}

void ZPdfTouchPointHelper::sendPointer(uint32_t message, uint32_t button, int32_t x, int32_t y)
{
    if (m_sink)
        m_sink->OnPointer(message, button, FlagTouch, x, y);
}

// ---- layout

void ZPdfTouchPointHelper::layoutHandle(int index, const QLineF& line, int32_t page, bool start)
{
    ZPdfTouchHandle& handle = m_handles[index];
    // The angle is taken against a line pointing down the view and cut to whole degrees. A line
    // running down gives 0, so the start knob lands above p1 and the end knob below p2; one
    // running right gives 270 and puts them to the left and to the right. Either way the knob sits
    // past the end of the line, in line with it.
    const int angle = int(line.angleTo(QLineF(QPointF(0, 0), QPointF(0, 1))));
    const double theta = angle / 180.0 * M_PI;
    handle.page = page;
    handle.line = line;
    const QPointF anchor = start ? line.p1() : line.p2();

    // At scale 1 the radius is 6, and d adds a small gap between circle and text edge. The knob's
    // rectangle reaches one scaled unit further right and down, which makes it 13 by 13.
    const double r = m_knobDiameter * m_scale * 0.5;
    const double d = moranehelper::DpiScaledValue(1.0) + r;
    const double s = start ? -1.0 : 1.0;
    const QPointF centre(
        anchor.x() - std::sin(theta) * s * d, anchor.y() + std::cos(theta) * s * d);
    handle.knob = QRectF(centre, centre).adjusted(-r, -r, r + m_scale, r + m_scale);
    // While a handle is dragged its touch area stays where the drag began.
    if (m_dragging)
        return;

    // o is perpendicular to the line and half a band long, so at scale 1 the band covers 16 to
    // each side and the text edge itself can be touched, not just the knob.
    const double w = m_hitWidth * m_scale * 0.5;
    const double b = m_bandWidth * m_scale * 0.5;
    const QVector2D u = QVector2D(line.p2() - line.p1()).normalized();
    const QPointF o(-u.y() * b, u.x() * b);
    const QPolygonF band({ line.p1() + o, line.p2() + o, line.p2() - o, line.p1() - o });

    // At scale 1 the hit rectangle is 38 by 32 around the knob's centre, reaching 22 instead of 16
    // on one side. The page orientation picks that side: right for 0 and 1, left for 2, up for 3.
    // Another value leaves the band alone, and then hitTestHandle can't find the handle.
    const double length = m_hitLength * m_scale;
    const int32_t orientation = m_document ? m_document->GetPageOrientation(page) : 0;
    const QRectF at(centre, centre);
    switch (orientation) {
    case 0:
    case 1:
        handle.hitRect = at.adjusted(-w, -w, length - w, w);
        break;
    case 2:
        handle.hitRect = at.adjusted(w - length, -w, w, w);
        break;
    case 3:
        handle.hitRect = at.adjusted(-w, w - length, w, w);
        break;
    default:
        handle.hitRect = QRectF();
        break;
    }
    handle.region
        = QRegion(band.toPolygon(), Qt::OddEvenFill).united(QRegion(handle.hitRect.toRect()));
}

// Each early return leaves the handle as Update reset it, with page -1 and empty areas, so it
// can't be hit.
void ZPdfTouchPointHelper::layoutEditingHandle(
    int index, int32_t charIndex, bool start, bool charRectForm)
{
    IZObjectEditor* editor = m_view ? m_view->GetObjectEditor() : nullptr;
    IZPdfViewLayout* layout = m_view ? m_view->GetViewLayout() : nullptr;
    IZPdfPageDisplay* display = layout ? layout->GetPageDisplay() : nullptr;
    if (!editor || !display)
        return;
    const int32_t page = editor->GetPageIndex(1);
    IZPdfPageView* pageView = display->GetPageView(page, -1);
    if (!pageView)
        return;
    // Kept for selectionDrag, which extends a selection of this form with SelectCharRange and the
    // other with SelectCharRangeEx.
    m_charRectForm = charRectForm ? 1 : 0;

    QPointF corners[4];
    if (charRectForm) {
        // Two x values come first, then two y values: { 10, 20, 100, 112 } gives the corners (10,
        // 112), (20, 112), (20, 100) and (10, 100).
        float r[4] = { 0, 0, 0, 0 };
        editor->GetCharRect(charIndex, &r);
        corners[0] = QPointF(r[0], r[3]);
        corners[1] = QPointF(r[1], r[3]);
        corners[2] = QPointF(r[1], r[2]);
        corners[3] = QPointF(r[0], r[2]);
    } else {
        // Four x values come first, then four y values, so corner 1 is q[1] and q[5].
        float q[8] = { 0, 0, 0, 0, 0, 0, 0, 0 };
        editor->GetCharQuad(charIndex, &q);
        for (int i = 0; i < 4; ++i)
            corners[i] = QPointF(q[i], q[4 + i]);
    }
    // The buffers start at zero, so two corners still at the origin count as no character box. The
    // next test drops boxes without height or width, whose edges have no direction to hang a knob
    // on.
    if (nearZero(corners[0]) && nearZero(corners[1]))
        return;
    if (QLineF(corners[0], corners[3]).length() < FLT_EPSILON
        || QLineF(corners[0], corners[1]).length() < FLT_EPSILON)
        return;

    const int32_t rotation = pageView->GetRotation();
    QPointF view[4];
    for (int i = 0; i < 4; ++i)
        view[i] = pageToView(pageView, corners[i], rotation);
    // The order of the points matters: layoutHandle hangs the start knob past p1 and the end knob
    // past p2, so swapping them would move the knob to the other end of the text edge.
    QLineF line;
    if (start)
        line = charRectForm ? QLineF(view[0], view[3]) : QLineF(view[3], view[0]);
    else
        line = charRectForm ? QLineF(view[1], view[2]) : QLineF(view[2], view[1]);
    layoutHandle(index, line, page, start);
}

void ZPdfTouchPointHelper::layoutSelectionHandle(
    int index, const QVector<PdfTextSegment>& segments, bool start)
{
    if (segments.isEmpty() || !m_view)
        return;
    // The selection may span pages, so each handle takes its own segment and that segment's page
    // view. If one page has no page view, the other handle is still laid out.
    const PdfTextSegment& segment = start ? segments.first() : segments.last();
    IZPdfViewLayout* layout = m_view->GetViewLayout();
    IZPdfPageDisplay* display = layout ? layout->GetPageDisplay() : nullptr;
    IZPdfPageView* pageView = display ? display->GetPageView(segment.page, -1) : nullptr;
    if (!pageView)
        return;
    const int32_t rotation = pageView->GetRotation();
    // A segment holds its corners as x, y pairs, unlike the quads of GetCharQuad, so corner 3 is
    // elements 6 and 7.
    auto corner = [&](int i) {
        return pageToView(
            pageView, QPointF(segment.corners[2 * i], segment.corners[2 * i + 1]), rotation);
    };
    const QLineF line = start ? QLineF(corner(3), corner(0)) : QLineF(corner(2), corner(1));
    layoutHandle(index, line, segment.page, start);
}

void ZPdfTouchPointHelper::Update()
{
    // Cleared before any return, so no stale handle stays touchable. This drops the touch areas
    // too, and a layout during a drag doesn't bring them back; onTouch checks for that at the next
    // press.
    m_handles[0].reset();
    m_handles[1].reset();
    if (!m_view || !m_document || !m_view->IsTouchInputActive())
        return;

    if (m_view->IsContentEditing()) {
        IZObjectEditor* editor = m_view->GetObjectEditor();
        if (!editor)
            return;
        PdfCharRange range { -1, -1 };
        editor->SelectCharRangeEx(false, &range);
        const int32_t s = range.start;
        const int32_t e = range.end;
        // A negative end means no range and equal ends an empty one; both fall through to
        // GetSelection. The start index lies one before the first selected character, so 4 and 9
        // put the handles on characters 5 and 9.
        if (s >= 0 && e >= 0 && s != e) {
            m_mode = ModeSelection;
            m_view->ShowCursorHandle(false);
            layoutEditingHandle(0, s + 1, true, false);
            layoutEditingHandle(1, e, false, false);
            return;
        }
        int32_t a = -1;
        int32_t b = -1;
        // Asked when the first query gave no range. Its handles are laid out from character
        // rectangles, not quads, which also settles how a later drag extends the selection.
        editor->GetSelection(&a, &b);
        if (a >= 0 && b >= 0 && a != b) {
            m_mode = ModeSelection;
            layoutEditingHandle(0, a + 1, true, true);
            layoutEditingHandle(1, b, false, true);
            return;
        }
        // The caret borrows handle 1 and is laid out as an end. Handle 0 stays reset, so it can't
        // take the touch.
        if (const QLineF* caret = m_view->GetOverlayLine(kCaretLine)) {
            m_mode = ModeCaret;
            layoutHandle(1, *caret, editor->GetPageIndex(1), false);
        }
        return;
    }

    IZPdfTextSelection* selection = m_document->GetTextSelection();
    if (!selection)
        return;
    // Outside content editing no caret handle is laid out, so an empty selection ends the mode and
    // the countdown with it.
    if (selection->IsEmpty()) {
        m_mode = ModeNone;
        m_view->ShowCursorHandle(false);
        m_hideTimer->stop();
        return;
    }
    m_mode = ModeSelection;
    const QVector<PdfTextSegment> segments = selection->GetSegments();
    layoutSelectionHandle(0, segments, true);
    layoutSelectionHandle(1, segments, false);
}

// ---- painting and taps

void ZPdfTouchPointHelper::Paint(zpt::PainterExt* painter)
{
    // Touch input is tested again here because Update returns early without it and leaves m_mode
    // as it was.
    if (!m_view || !painter || !painter->painter() || !m_view->IsTouchInputActive() || m_mode < 2)
        return;
    // The timeout thus hides the caret handle but not the selection handles, which don't ask for
    // this flag.
    if (m_mode == ModeCaret && !m_view->IsCursorHandleShown())
        return;
    IZPdfViewLayout* layout = m_view->GetViewLayout();
    IZPdfPageDisplay* display = layout ? layout->GetPageDisplay() : nullptr;
    if (!display)
        return;
    QPainter* p = painter->painter();
    if (QPaintDevice* device = p->device()) {
        // A device of 192 dpi gives scale 2 and a pen 4 wide. Handles already laid out keep their
        // size until the next Update.
        m_dpi = device->physicalDpiX();
        m_scale = m_dpi / 96.0;
    }
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->setOpacity(1.0);
    QPen pen = p->pen();
    pen.setWidthF(2 * m_scale);
    pen.setColor(QColor::fromRgb(kHandleColour));
    painter->setPen(pen);
    painter->setBrush(QBrush(QColor::fromRgb(0xFFFFFF)));

    const ZPdfTouchHandle& start = m_handles[0];
    // A selection handle under the finger isn't drawn at all; a dragged caret loses its knob but
    // keeps its line, so the insertion point stays visible.
    if (m_mode == ModeSelection && display->IsPageReady(start.page, -1) && !dragged(0)) {
        p->drawEllipse(start.knob);
        p->drawLine(start.line);
    }
    const ZPdfTouchHandle& end = m_handles[1];
    if (display->IsPageReady(end.page, -1)) {
        if (!dragged(1)) {
            p->drawEllipse(end.knob);
            if (m_mode == ModeSelection)
                p->drawLine(end.line);
        } else if (m_mode == ModeCaret) {
            p->drawLine(end.line);
        }
    }
}

void ZPdfTouchPointHelper::OnTap(const QPointF& viewPoint)
{
    if (m_mode != ModeCaret || !m_view)
        return;
    if (!m_handles[1].hitRect.contains(QPointF(viewPoint.toPoint())))
        return;
    // Shown with no timeout: the user asked for the caret handle.
    m_view->ShowCursorHandle(false);
    // A countdown left from an earlier drag or showCursorHandle would otherwise hide the handle
    // again.
    m_hideTimer->stop();
    m_view->ShowCursorHandle(true);
}

// Where both rectangles hold the point, the start handle wins. A reset handle has a null
// rectangle, which contains nothing.
int32_t ZPdfTouchPointHelper::hitTestHandle(const QPoint& point) const
{
    if (m_handles[0].hitRect.contains(point))
        return 0;
    if (m_handles[1].hitRect.contains(point))
        return 1;
    return -1;
}

// ---- touch

HRESULT ZPdfTouchPointHelper::onTouch(PdfGestureEvent* record)
{
    if (!record)
        return S_CMD_NOTHANDLED;
    // Phase 1 decides for the whole gesture: m_handleTouched is set here alone, and without it the
    // later phases are refused.
    if (record->phase == 1) {
        // A layout made during a drag has no touch area: lay out afresh.
        if (!m_handles[1].knob.isEmpty() && m_handles[1].hitRect.isEmpty()) {
            // Has to be cleared before Update, or layoutHandle would leave out the touch areas
            // once more.
            m_dragging = 0;
            Update();
        }
        const QPoint hot = record->hotPoint();
        if (m_handles[0].region.contains(hot)) {
            m_activeHandle = 0;
        } else if (m_handles[1].region.contains(hot)) {
            m_activeHandle = 1;
        } else {
            m_activeHandle = -1;
            m_handleTouched = 0;
            return S_CMD_NOTHANDLED;
        }
        m_handleTouched = 1;
    } else if (!m_handleTouched) {
        return S_CMD_NOTHANDLED;
    }

    // -1 falls back to handle 1, which also serves the caret; the mask keeps other values within
    // the two handles.
    const int active = m_activeHandle >= 0 ? (m_activeHandle & 1) : 1;
    switch (record->kind) {
    case 1:
        if (record->phase == 1) {
            // The region tested above includes the band along the text edge. A tap on the band but
            // off the hit rectangles is given back, and clearing m_handleTouched gives back its
            // later phases too. A drag may still start there.
            if (hitTestHandle(record->tapPoint()) < 0) {
                m_handleTouched = 0;
                return S_CMD_NOTHANDLED;
            }
            m_dragPos = centreOf(m_handles[active].line);
            return S_OK;
        }
        if (record->phase == 2) {
            if (!m_sink)
                return 1;
            // The clicks go to the middle of the text edge stored at phase 1, not to the finger,
            // which may rest on the knob beside the text.
            const QPoint at = truncated(m_dragPos);
            if (record->tapClass() == 1)
                sendPointer(MsgDoubleClick, ButtonLeft, at.x(), at.y());
            else if (record->tapClass() == 2)
                sendPointer(MsgTripleClick, ButtonLeft, at.x(), at.y());
            return S_OK;
        }
        if (record->phase == 3 && record->tapClass() == 0) {
            if (m_mode == ModeSelection && m_activeHandle >= 0) {
                softKeyboardAt(centreOf(m_handles[active].line).toPoint());
            } else if (m_mode == ModeCaret) {
                if (m_view)
                    m_view->ShowCursorHandle(true);
                m_hideTimer->start();
                // A right click just below the knob opens the caret's menu.
                const QPointF c = m_handles[active].knob.center();
                // The hit rectangle ends half of m_hitWidth below the knob's centre, and the
                // scaled 8 goes beyond it. At scale 1, with 8.0 scaled to 8, a centre at y 100
                // gives 124, while the rectangle ends at 116.
                const double below = c.y()
                    + int32_t(moranehelper::DpiScaledValue(8.0) + m_hitWidth * m_scale * 0.5);
                sendPointer(MsgDown, ButtonRight, int32_t(c.x()), int32_t(below));
                sendPointer(MsgUp, ButtonRight, int32_t(c.x()), int32_t(below));
            }
        }
        return S_OK;
    case 0:
    case 3:
        // m_selectionDrag keeps a running drag on this path when the mode changes on the way: a
        // range shrunk to nothing can make Update choose caret mode, and caretDrag wouldn't clear
        // the flag at the end.
        if (m_mode == ModeSelection || record->kind == 3 || m_selectionDrag)
            return selectionDrag(record);
        if (m_mode == ModeCaret)
            return caretDrag(record);
        return S_CMD_NOTHANDLED;
    case 2:
        if (record->phase == 3 && m_mode == ModeCaret) {
            const QPoint at = truncated(centreOf(m_handles[active].line));
            sendPointer(MsgDoubleClick, ButtonLeft, at.x(), at.y());
        }
        return S_OK;
    default:
        return S_CMD_NOTHANDLED;
    }
}

// The caller must have checked m_view. The point goes through the edited page's rectangle and the
// layout's rotation into object coordinates, and is clamped to int before the lookup.
int32_t ZPdfTouchPointHelper::charIndexAt(IZObjectEditor* editor, const QPointF& viewPoint) const
{
    QRectF pageRect;
    m_view->GetPageRect(&pageRect, editor->GetPageIndex(1), false);
    IZPdfViewLayout* layout = m_view->GetViewLayout();
    const QPointF at = editor->ViewToObject(int32_t(viewPoint.x()), int32_t(viewPoint.y()),
        pageRect, layout ? layout->GetRotation() : 0, false);
    return editor->CharIndexAt(zview::clampToInt(at.x()), zview::clampToInt(at.y()));
}

HRESULT ZPdfTouchPointHelper::caretDrag(PdfGestureEvent* record)
{
    if (record->phase == 1) {
        // The position starts on the caret and moves by the deltas, so the finger's offset from
        // the text doesn't count: with the caret's centre at (100, 50), a finger at (100, 75)
        // moving by (10, 0) looks up (110, 50).
        m_dragPos = centreOf(m_handles[1].line);
        m_dragging = 1;
    } else if (record->phase == 2) {
        m_dragPos += QPointF(record->delta());
        IZObjectEditor* editor = m_view ? m_view->GetObjectEditor() : nullptr;
        if (m_document && m_view && m_view->IsContentEditing() && editor) {
            int32_t index = charIndexAt(editor, m_dragPos);
            PdfTextBoxInfo box;
            if (IZPdfEditor* content = m_document->GetEditor())
                content->GetTextBoxInfo(&box);
            // Inside a text box a hit on 4 sets caret index 5, or 4 again if the object kind is 1;
            // a hit of -1 becomes 0.
            if (box.boxId != -1 && index >= -1)
                index += 1;
            if (editor->GetObjectKind() == 1)
                index -= 1;
            editor->SetCaretIndex(index);
            m_view->SetTouchDragging(true);
        }
    } else if (record->phase == 3) {
        // From here on Paint draws the knob again and a new layout gets its touch areas back.
        m_dragging = 0;
        if (m_view)
            m_view->ShowCursorHandle(true);
        m_hideTimer->start();
        if (m_view)
            m_view->SetTouchDragging(false);
        softKeyboardAt(record->currentPoint());
        if (m_view)
            m_view->Refresh(0);
    }
    return S_OK;
}

HRESULT ZPdfTouchPointHelper::selectionDrag(PdfGestureEvent* record)
{
    // True also proves m_view non-null, so the editing branches use it without a test.
    const bool editing = m_view && m_view->IsContentEditing();
    IZPdfTextSelection* selection = m_document ? m_document->GetTextSelection() : nullptr;
    if (record->phase == 1) {
        // Here m_dragPos is the end that stays put, the line of the handle opposite the finger. A
        // caret has no opposite handle, so the selection grows from the caret itself.
        if (m_mode == ModeSelection)
            m_dragPos = centreOf(m_handles[m_activeHandle == 0 ? 1 : 0].line);
        else if (m_mode == ModeCaret)
            m_dragPos = centreOf(m_handles[1].line);
        if (!editing) {
            if (selection) {
                selection->SetMovingEnd(m_activeHandle);
                selection->BeginAt(int32_t(m_dragPos.x()), int32_t(m_dragPos.y()), true);
                const QVector<PdfTextSegment> segments = selection->GetSegments();
                if (!segments.isEmpty()) {
                    // The fixed end is remembered by page and character, so phase 2 can tell on
                    // which side of it the finger is.
                    if (m_activeHandle == 1) {
                        m_anchorPage = segments.first().page;
                        m_anchorIndex = segments.first().firstIndex;
                    } else {
                        m_anchorPage = segments.last().page;
                        m_anchorIndex = segments.last().lastIndex;
                    }
                }
            }
        } else if (IZObjectEditor* editor = m_view->GetObjectEditor()) {
            m_anchorIndex = charIndexAt(editor, m_dragPos);
        }
        m_dragging = 1;
        m_selectionDrag = 1;
        return S_OK;
    }

    if (record->phase == 2) {
        const QPoint p = record->currentPoint();
        if (editing) {
            if (IZObjectEditor* editor = m_view->GetObjectEditor()) {
                // Looks up the finger itself, as m_dragPos holds the fixed end. A negative index
                // leaves the last range standing.
                int32_t index = charIndexAt(editor, p);
                if (m_anchorIndex >= 0 && index >= 0) {
                    if (m_charRectForm) {
                        editor->SelectCharRange(m_anchorIndex, index);
                    } else {
                        PdfCharRange range { m_anchorIndex, index };
                        editor->SelectCharRangeEx(true, &range);
                    }
                    // The finger may cross the fixed end, and the handles then swap roles: from
                    // anchor 10, index 14 drags the end and index 7 the start.
                    m_activeHandle = index >= m_anchorIndex ? 1 : 0;
                }
            }
            if (m_mode == ModeCaret) {
                m_view->ShowCursorHandle(true);
                m_hideTimer->start();
                // Caret mode lays out handle 1 alone, so that has to be the dragged one for Paint.
                m_activeHandle = 1;
            }
        } else if (selection && m_view) {
            selection->ExtendTo(p.x(), p.y());
            m_view->Refresh(0);
            // Dragged out of the view: bring the text beyond the edge in.
            int32_t width = 0;
            int32_t height = 0;
            m_view->GetViewportSize(&width, &height);
            IZPdfScrollArea* area = m_view->GetScrollArea();
            const int32_t step = area ? area->GetLineStep() : 0;
            if (IZPdfViewLayout* layout = m_view->GetViewLayout()) {
                // Each move record outside the view scrolls by one step, positive past the top or
                // left edge and negative past the bottom or right. Past a corner it scrolls both
                // ways; without a scroll area the step is 0.
                if (p.y() < 0)
                    layout->ScrollBy(0, step, true, false, false);
                else if (p.y() > height)
                    layout->ScrollBy(0, -step, true, false, false);
                if (p.x() < 0)
                    layout->ScrollBy(step, 0, true, false, false);
                else if (p.x() > width)
                    layout->ScrollBy(-step, 0, true, false, false);
            }
            const int32_t page = m_view->FindPageAtPoint(p, 0);
            if (page >= 0 && m_anchorPage >= 0) {
                // Pages settle the side first: with the anchor on page 2, a finger on page 3 drags
                // the end and one on page 1 the start.
                if (page != m_anchorPage) {
                    m_activeHandle = m_anchorPage < page ? 1 : 0;
                } else if (!selection->IsEmpty()) {
                    const QVector<PdfTextSegment> segments = selection->GetSegments();
                    if (!segments.isEmpty()) {
                        const int32_t f = segments.first().firstIndex;
                        const int32_t l = segments.last().lastIndex;
                        // On one page, the end of the selection that still equals the anchor is
                        // the fixed one: in 10 to 20, anchor 10 makes the end active and anchor 20
                        // the start. A single index tells nothing, so the active handle stays.
                        if (m_anchorIndex == f && m_anchorIndex < l)
                            m_activeHandle = 1;
                        else if (m_anchorIndex == l && f < m_anchorIndex)
                            m_activeHandle = 0;
                    }
                }
            }
        }
        if (m_view && m_activeHandle >= 0)
            m_view->SetTouchDragging(true);
        return S_OK;
    }

    if (record->phase == 3) {
        softKeyboardAt(record->currentPoint());
        if (m_view)
            m_view->SetTouchDragging(false);
        // Both flags go before the refresh, so whatever it lays out or paints sees the drag as
        // over.
        m_dragging = 0;
        m_selectionDrag = 0;
        if (m_view)
            m_view->Refresh(0);
    }
    return S_OK;
}

void ZPdfTouchPointHelper::softKeyboardAt(const QPoint& point)
{
    if (!m_view || !m_document)
        return;
    IZPdfTextSelection* selection = m_document->GetTextSelection();
    if (!selection)
        return;
    // The input point is set before the panel is shown. Outside content editing the point is
    // dropped and no panel is asked for.
    if (m_view->IsContentEditing()) {
        selection->SetInputPoint(point);
        zrt::showInputPanel();
    } else {
        selection->ClearInputPoint();
    }
}

// ---- the outline of the edited text box

QPolygonF ZPdfTouchPointHelper::computeOutline() const
{
    if (!m_document || !m_view)
        return QPolygonF();
    IZObjectEditor* editor = m_view->GetObjectEditor();
    IZPdfViewLayout* layout = m_view->GetViewLayout();
    IZPdfPageDisplay* display = layout ? layout->GetPageDisplay() : nullptr;
    if (!editor || !display)
        return QPolygonF();
    IZPdfPageView* pageView = display->GetPageView(editor->GetPageIndex(1), -1);
    if (!pageView)
        return QPolygonF();
    const int32_t rotation = layout->GetRotation();

    PdfTextBoxInfo box;
    if (IZPdfEditor* content = m_document->GetEditor())
        content->GetTextBoxInfo(&box);
    if (box.boxId != -1) {
        // The box holds two x values, then two y values. Its outline is drawn in by 5 on each
        // side, so 200 by 100 becomes 190 by 90.
        const QPointF a = pageToView(pageView, QPointF(box.box[0], box.box[2]), rotation);
        const QPointF b = pageToView(pageView, QPointF(box.box[1], box.box[3]), rotation);
        const QRectF rect = QRectF(a, b).normalized().adjusted(5, 5, -5, -5);
        QTransform turn;
        // Points pass through these steps from last to first: the centre moves to the origin, the
        // box turns, and the centre moves back. Without the two moves it would turn about the
        // view's origin.
        turn.translate(rect.center().x(), rect.center().y());
        turn.rotate(box.angle);
        turn.translate(-rect.center().x(), -rect.center().y());
        return turn.map(QPolygonF(rect));
    }
    float bounds[4] = { 0, 0, 0, 0 };
    if (editor->GetBounds(&bounds)) {
        // The bounds hold x, upper y, width and height, with y growing upward: { 10, 100, 40, 20 }
        // gives the corners (10, 80) and (50, 100).
        const QPointF a = pageToView(pageView, QPointF(bounds[0], bounds[1] - bounds[3]), rotation);
        const QPointF b = pageToView(pageView, QPointF(bounds[0] + bounds[2], bounds[1]), rotation);
        return QPolygonF(QRectF(a, b).normalized());
    }
    return QPolygonF();
}

bool ZPdfTouchPointHelper::outlineContains(const QPointF& point)
{
    // Stored for clampToOutline, which doesn't compute it anew; call this first whenever the box
    // may have moved.
    m_outline = computeOutline();
    return m_outline.containsPoint(point, Qt::OddEvenFill);
}

void ZPdfTouchPointHelper::clampToOutline(QPointF& point)
{
    // Without an outline the point stays as it is, since nearestPointOnPolygon would answer (0,
    // 0).
    if (m_outline.isEmpty() || m_outline.containsPoint(point, Qt::OddEvenFill))
        return;
    point = ZPdfViewEvent::nearestPointOnPolygon(m_outline, point);
}
