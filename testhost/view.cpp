/*
 * Plays the PDF view for code under test: calls are logged, then answered from fields that the
 * host sets. Many simple values pass through answerOr with the field as its second argument, while
 * tools and services are handed out straight from their pointers. Page geometry rests on
 * pageRects, which serves page lookup, page rectangles and the move from page to view coordinates.
 * The two screen conversions share one origin, so they undo each other.
 */
#include "testhost/view.h"

#include "testhost/editing.h"
#include <algorithm>
#include <limits>

namespace testhost {

HRESULT TestView::QueryInterface(REFIID iid, void** out)
{
    // Both ids lead to the same IZPdfView base, because COM expects one stable IUnknown pointer
    // per object.
    return answerInterface({ { IID_IUnknown, static_cast<IZPdfView*>(this) },
                               { IID_IZPdfView, static_cast<IZPdfView*>(this) } },
        interfaces, iid, out);
}

// ---- helpers (command helpers, string maps, notification records)

int TestView::IsReadingMode()
{
    logCall(QStringLiteral("IsReadingMode"));
    return answerOr<int>(QStringLiteral("IsReadingMode"), readingMode);
}

HRESULT TestView::Notify(tvoNotify* record) { return notify.deliver(*this, record); }

// ---- commands and application sink

IActionTarget* TestView::GetActionTarget()
{
    logCall(QStringLiteral("GetActionTarget"));
    // Handed out as stored, without an added reference; it is null until the host sets it.
    return actionTarget;
}

// ---- permission checks and view/edit helpers

// ---- settings

// ---- usage events, engine loader, filters, backup

// ---- view event sink
IZDocument* TestView::GetDocument()
{
    logCall(QStringLiteral("GetDocument"));
    return document;
}

IZViewTimerService* TestView::GetTimerService()
{
    logCall(QStringLiteral("GetTimerService"));
    return timerService;
}

IZCursorService* TestView::GetCursorService()
{
    logCall(QStringLiteral("GetCursorService"));
    return cursorService;
}

QObject* TestView::GetMeasureObject()
{
    logCall(QStringLiteral("GetMeasureObject"));
    return measureObject;
}

void TestView::PageToView(QPointF* out, int32_t page, const QPointF* point)
{
    // Logged ahead of the null check, so a call that does nothing still appears; a null point
    // shows as 0 0.
    logCall(QStringLiteral("PageToView"),
        QStringLiteral("%1 %2 %3")
            .arg(page)
            .arg(point ? point->x() : 0)
            .arg(point ? point->y() : 0));
    if (!out || !point)
        return;
    // With a page corner at (10, 20), page point (5, 5) becomes (15, 25). An index outside
    // pageRects yields an empty rectangle at the origin, which leaves the point unchanged.
    const QRectF rect = pageRects.value(page);
    *out = *point + rect.topLeft();
}

int32_t TestView::PageAtPoint(const QPoint* point)
{
    logCall(QStringLiteral("PageAtPoint"),
        point ? QStringLiteral("%1 %2").arg(point->x()).arg(point->y()) : QString());
    // A null point counts as no page, -1, and is logged without coordinates.
    return answerOr<int32_t>(QStringLiteral("PageAtPoint"), point ? pageIndexAt(*point) : -1);
}

int32_t TestView::pageIndexAt(const QPointF& point) const
{
    // The first match wins, and QRectF counts its edges as inside. If page 0 ends at y = 100 where
    // page 1 begins, a point at y = 100 belongs to page 0. An empty rectangle matches nothing.
    for (int i = 0; i < pageRects.size(); ++i) {
        if (pageRects[i].contains(point))
            return i;
    }
    return -1;
}

void TestView::GetPageRect(QRectF* out, int32_t page, bool viewCoordinates)
{
    // The coordinate flag is only logged; the same rectangle is answered for either value.
    logCall(QStringLiteral("GetPageRect"),
        QStringLiteral("%1 %2").arg(page).arg(boolArg(viewCoordinates)));
    if (out)
        *out = answerOr(QStringLiteral("GetPageRect"), pageRects.value(page));
}

IZPdfPageObject* TestView::GetPageObject(int32_t page)
{
    logCall(QStringLiteral("GetPageObject"), QString::number(page));
    // An unknown page gives null, and the lookup adds no entry to the hash.
    return pageObjects.value(page);
}

IZPdfPageView* TestView::GetPageView(int32_t page)
{
    logCall(QStringLiteral("GetPageView"), QString::number(page));
    return pageViews.value(page);
}

QVector<int32_t> TestView::GetVisiblePages()
{
    logCall(QStringLiteral("GetVisiblePages"));
    // The visiblePages field counts only while no answer is set for this call. Otherwise the list
    // is built from that answer, where an item that does not convert to a number becomes page 0.
    if (!hasAnswer(QStringLiteral("GetVisiblePages")))
        return visiblePages;
    QVector<int32_t> pages;
    for (const QVariant& page : answerList(QStringLiteral("GetVisiblePages")))
        pages.append(page.toInt());
    return pages;
}

bool TestView::IsInputEnabled()
{
    logCall(QStringLiteral("IsInputEnabled"));
    return answerOr<bool>(QStringLiteral("IsInputEnabled"), inputEnabled);
}

void TestView::SetCurrentButton(uint32_t button)
{
    // 0xFFFF is written as "none" in the log only; the field keeps the number itself.
    logCall(QStringLiteral("SetCurrentButton"),
        button == 0xFFFF ? QStringLiteral("none") : QString::number(button));
    currentButton = button;
}

HRESULT TestView::HitTest(int32_t x, int32_t y, PdfHitRecord* out)
{
    logCall(QStringLiteral("HitTest"), QStringLiteral("%1 %2").arg(x).arg(y));
    // This test comes before hitResult is looked at, so a null out gives E_POINTER whatever result
    // was set.
    if (!out)
        return E_POINTER;
    // On a failing result the caller's record stays untouched. Any success code, S_FALSE included,
    // copies the record.
    if (SUCCEEDED(hitResult))
        *out = hit;
    return hitResult;
}

void TestView::UpdateHover(const PdfHitRecord* record, int32_t x, int32_t y)
{
    // Only the record's kind reaches the log, and a null record is shown as "null". No hover state
    // is kept.
    logCall(QStringLiteral("UpdateHover"),
        QStringLiteral("%1 %2 %3")
            .arg(record ? QStringLiteral("kind=%1").arg(record->kind) : QStringLiteral("null"))
            .arg(x)
            .arg(y));
}

IZPdfPageClipTool* TestView::GetPageClipTool()
{
    logCall(QStringLiteral("GetPageClipTool"));
    return pageClipTool;
}

IZPdfPathMaskTool* TestView::GetPathMaskTool()
{
    logCall(QStringLiteral("GetPathMaskTool"));
    return pathMaskTool;
}

IZPdfLinkTool* TestView::GetLinkTool()
{
    logCall(QStringLiteral("GetLinkTool"));
    return linkTool;
}

IZPdfSplitTool* TestView::GetSplitTool()
{
    logCall(QStringLiteral("GetSplitTool"));
    return splitTool;
}

IZDragOut* TestView::GetDragOutObject()
{
    logCall(QStringLiteral("GetDragOutObject"));
    return dragOut;
}

IZPdfOverlayTool* TestView::GetOverlayTool()
{
    logCall(QStringLiteral("GetOverlayTool"));
    return overlayTool;
}

IZPdfReadingOrderTool* TestView::GetReadingOrderTool()
{
    logCall(QStringLiteral("GetReadingOrderTool"));
    return readingOrderTool;
}

IZPdfAssistTool* TestView::GetAssistTool()
{
    logCall(QStringLiteral("GetAssistTool"));
    return assistTool;
}

IZSuperNoteLayer* TestView::GetSuperNoteLayer()
{
    logCall(QStringLiteral("GetSuperNoteLayer"));
    return superNoteLayer;
}

bool TestView::IsPlayingSlides()
{
    logCall(QStringLiteral("IsPlayingSlides"));
    return answerOr(QStringLiteral("IsPlayingSlides"), playingSlides);
}

int32_t TestView::HitTestResizeHandle(int32_t x, int32_t y)
{
    logCall(QStringLiteral("HitTestResizeHandle"), QStringLiteral("%1 %2").arg(x).arg(y));
    return answerOr<int32_t>(QStringLiteral("HitTestResizeHandle"), resizeHandle);
}

void TestView::ResizeSelection(int32_t x, int32_t y, int32_t handle)
{
    // The request is only recorded; no selection or handle field changes.
    logCall(
        QStringLiteral("ResizeSelection"), QStringLiteral("%1 %2 %3").arg(x).arg(y).arg(handle));
}

int32_t TestView::GetClickValue()
{
    logCall(QStringLiteral("GetClickValue"));
    return answerOr<int32_t>(QStringLiteral("GetClickValue"), clickValue);
}

void TestView::SelectPages(const QVector<int32_t>& pages, bool select)
{
    QStringList list;
    for (int32_t p : pages)
        list << QString::number(p);
    // Pages 0 and 2 are logged as "[0,2]" followed by the flag, and an empty list as "[]". The
    // selection itself is not stored.
    logCall(QStringLiteral("SelectPages"),
        QStringLiteral("[%1] %2").arg(list.join(QLatin1Char(','))).arg(boolArg(select)));
}

void TestView::SyncCursor() { logCall(QStringLiteral("SyncCursor")); }

IZPdfViewFrame* TestView::GetFrame()
{
    logCall(QStringLiteral("GetFrame"));
    // The constructor points this at the view's own frame member, so it is not null unless the
    // host changes it. That default frame lives only as long as the view.
    return viewFrame;
}

namespace {

// Moves a point by the view's screen origin, one way or the other; a screen
// is no wider than the int range.
void shiftByOrigin(int32_t* x, int32_t* y, QPoint origin, int sign)
{
    // The sum is made in 64 bits and then clamped, as a 32-bit sum could overflow. With origin 30,
    // 100 becomes 130 for sign 1 and 70 for sign -1; 2147483647 plus 30 stays 2147483647. Each
    // coordinate is skipped on its own when its pointer is null.
    auto shift = [sign](int32_t* v, int64_t by) {
        if (v)
            *v = int32_t(std::clamp<int64_t>(int64_t(*v) + sign * by,
                std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    };
    shift(x, origin.x());
    shift(y, origin.y());
}

} // namespace

void TestView::ClientToScreen(int32_t* x, int32_t* y)
{
    // Logging has to come first, because the shift overwrites the values in place and the log
    // shows what the caller passed in.
    logCall(
        QStringLiteral("ClientToScreen"), QStringLiteral("%1 %2").arg(x ? *x : 0).arg(y ? *y : 0));
    shiftByOrigin(x, y, answerPair(QStringLiteral("ClientToScreen"), screenOrigin), 1);
}

void TestView::ScreenToClient(int32_t* x, int32_t* y)
{
    logCall(
        QStringLiteral("ScreenToClient"), QStringLiteral("%1 %2").arg(x ? *x : 0).arg(y ? *y : 0));
    // The answer is looked up under "ClientToScreen" on purpose: one setting moves both directions
    // together. With origin (30, 40), screen point (130, 90) becomes (100, 50), and ClientToScreen
    // takes it back. Under a name of its own, the two could use different origins.
    shiftByOrigin(x, y, answerPair(QStringLiteral("ClientToScreen"), screenOrigin), -1);
}

} // namespace testhost
