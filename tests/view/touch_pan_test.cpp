// Gestures that act on the layout: the pan and its locks, pinch zoom and the
// two-finger pan, swipe page turns and the end of a slide show, and the
// scroller's snapping in paged layouts.
#include <QtMath>

#include "platform/suite/zsuite_config.h"
#include "tests/view/touch_fixture.h"

namespace {

using testhost::CallLog;

class TouchPan : public TouchTest {
protected:
    QStringList layoutCalls(const QString& op)
    {
        return callsOf({ QStringLiteral("Layout.") + op });
    }

    PdfGestureEvent pinch(uint32_t phase, uint32_t kind = 2, double scale = 1.0)
    {
        PdfGestureEvent r = record(4, phase);
        r.pinchKind = kind;
        r.scale = scale;
        r.word18 = 300;
        r.word1C = 200;
        return r;
    }

    // A fling in the direction of the angle (degrees, counter-clockwise, y down).
    HRESULT fling(double degrees)
    {
        tracker->velocity = QPointF(
            1000 * qCos(qDegreesToRadians(degrees)), -1000 * qSin(qDegreesToRadians(degrees)));
        return withContext(drag(0, 4, QPoint(100, 100)));
    }
    void pagedLayout()
    {
        doc.layout->continuous = false;
        // The layout answers the page before and after the current one.
        doc.view->currentPage = 1;
    }
    QStringList paging() { return callsOf({ "Layout.GetAdjacentPage", "View.GotoPage" }); }
};

TEST_F(TouchPan, PanScrollsWithTheLocksApplied)
{
    struct Case {
        uint8_t lockH;
        uint8_t lockV;
        const char* scroll;
    };
    const Case cases[] = { { 0, 0, "Layout.ScrollBy 12 -7 true false true" },
        { 1, 0, "Layout.ScrollBy 0 -7 true false true" },
        { 0, 1, "Layout.ScrollBy 12 0 true false true" },
        // The vertical lock counts only without the horizontal one.
        { 1, 1, "Layout.ScrollBy 0 -7 true false true" } };
    for (const Case& c : cases) {
        PdfGestureEvent r = drag(0, 2, QPoint(100, 100), QPoint(12, -7));
        r.lockHorizontal = c.lockH;
        r.lockVertical = c.lockV;
        EXPECT_EQ(gesture(r), S_OK);
        EXPECT_EQ(handled, 1);
        EXPECT_EQ(layoutCalls("ScrollBy"), QStringList({ c.scroll }));
    }
}

TEST_F(TouchPan, PanConfiguresTheScroller)
{
    withContext(drag(0, 2, QPoint(100, 100)));
    EXPECT_EQ(callsOf({ "Scroller", "GestureTarget" }),
        QStringList({ "GestureTarget.ClearFlag 2", "Scroller.SetScrollEnabled true" }));
    doc.view->playingSlides = true;
    tracker->kind = 3;
    withContext(drag(0, 2, QPoint(100, 100)));
    EXPECT_EQ(callsOf({ "Scroller", "GestureTarget" }),
        QStringList({ "GestureTarget.SetFlag 2", "Scroller.SetScrollEnabled true" }));
    // Swipe paging with a fling tracker narrows the swipe threshold.
    doc.view->playingSlides = false;
    pagedLayout();
    PdfGestureEvent r = drag(0, 2, QPoint(100, 100));
    r.direct = 1;
    tracker->kind = 5;
    withContext(r);
    CallLog::take();
    tracker->kind = 7;
    // A tracker of kind 7 routes straight to the pen entry.
    withContext(drag(0, 2, QPoint(100, 100)));
    EXPECT_TRUE(called(callsOf({ "Scroller" }), "Scroller.SetSwipeThreshold 120"));
}

TEST_F(TouchPan, InkToolsNeitherSwipeNorOvershoot)
{
    pagedLayout();
    window->tool = 24;
    fling(90);
    const QStringList calls = callsOf({ "Scroller.SetOvershoot", "Layout.GetAdjacentPage" });
    EXPECT_EQ(calls, QStringList({ "Scroller.SetOvershoot 0" }));
    window->tool = 26;
    fling(90);
    EXPECT_EQ(paging(), QStringList());
    window->tool = 25;
    fling(90);
    EXPECT_EQ(
        paging(), QStringList({ "Layout.GetAdjacentPage false", "View.GotoPage 2 true true" }));
}

TEST_F(TouchPan, SwipeDirections)
{
    pagedLayout();
    struct Case {
        double tolerance;
        double angle;
        const char* adjacent; // null: no page turn
    };
    const Case cases[] = {
        { 30, 45, nullptr },
        { 30, 80, "false" },
        { 30, 100, "false" },
        { 30, 270, "true" },
        { 30, 200, "false" },
        { 30, 10, "true" },
        { 30, 340, "true" },
        { 30, 330, nullptr }, // the right test is strict on its far side
        // exactly on an axis, with no tolerance
        { 0, 90, "false" },
        { 0, 270, "true" },
        { 0, 180, "false" },
        { 0, 0, "true" },
        { 0, 1, nullptr },
    };
    for (const Case& c : cases) {
        scroller->angleTolerance = c.tolerance;
        fling(c.angle);
        const QStringList turned = paging();
        if (!c.adjacent) {
            EXPECT_EQ(turned, QStringList()) << c.angle;
            continue;
        }
        ASSERT_EQ(turned.size(), 2) << c.angle;
        EXPECT_EQ(turned[0], QStringLiteral("Layout.GetAdjacentPage ") + c.adjacent) << c.angle;
    }
    // A fling without velocity has no direction.
    tracker->velocity = QPointF();
    withContext(drag(0, 4, QPoint(100, 100)));
    EXPECT_EQ(paging(), QStringList());
}

TEST_F(TouchPan, SwipesTurnPagesOnlyInPagedLayouts)
{
    fling(90);
    EXPECT_EQ(paging(), QStringList());
    doc.layout->continuous = false;
    doc.document->pageCount = 1;
    fling(90);
    EXPECT_EQ(paging(), QStringList());
    doc.view->playingSlides = true;
    doc.layout->continuous = true;
    fling(90);
    EXPECT_EQ(
        paging(), QStringList({ "Layout.GetAdjacentPage false", "View.GotoPage 1 true true" }));
}

TEST_F(TouchPan, TheEndOfASlideShow)
{
    zsuite::config::setTranslation(QStringLiteral("pdf_ostrel"),
        QStringLiteral("TranslateToDocBottom"), QStringLiteral("End of the document"));
    doc.view->playingSlides = true;
    // On the last page the layout answers that page itself.
    doc.view->currentPage = 2;
    const QStringList watched { "View.ShowTip", "Panes.PassEnd", "Panes.SetEndReached" };
    fling(90);
    EXPECT_EQ(callsOf(watched),
        QStringList({ "View.ShowTip \"End of the document\" 1000 0", "Panes.SetEndReached true" }));
    fling(90);
    EXPECT_EQ(callsOf(watched), QStringList({ "Panes.PassEnd 1", "Panes.SetEndReached false" }));

    // Back at the start: the top tip; elsewhere the mark is cleared.
    doc.view->currentPage = 0;
    fling(270);
    EXPECT_EQ(callsOf(watched), QStringList({ "View.ShowTip \"TranslateToDocTop\" 1000 0" }));
    doc.view->currentPage = 1;
    fling(270);
    EXPECT_EQ(callsOf(watched), QStringList({ "Panes.SetEndReached false" }));

    // Without slides a swipe at the last page only goes where the layout says.
    doc.view->playingSlides = false;
    doc.layout->continuous = false;
    doc.view->currentPage = 2;
    fling(90);
    EXPECT_EQ(callsOf({ "View.ShowTip", "Panes.PassEnd", "Panes.SetEndReached", "View.GotoPage" }),
        QStringList({ "View.GotoPage 2 true true" }));
}

TEST_F(TouchPan, PanBeginSnapsTheScrollerToThePage)
{
    pagedLayout();
    doc.layout->pageLayout = 2;
    auto* area = host.adopt(new testhost::TestScrollArea(QStringLiteral("ScrollArea")));
    area->offset = 30;
    doc.view->scrollArea = area;
    doc.view->pageViews.insert(
        1, host.adopt(new testhost::TestPageView(1, QRectF(10, 820, 600, 800))));
    for (int i = 0; i < 8; ++i)
        gestureTarget->snapRange[i] = i;
    withContext(drag(0, 1, QPoint(100, 100)));
    EXPECT_EQ(callsOf({ "GestureTarget.SetSnapRange", "GestureTarget.SetSnapOrigin" }),
        QStringList({ "GestureTarget.SetSnapRange 0,1,2,1650,4,850,6,7",
            "GestureTarget.SetSnapOrigin 0,0,0,1" }));

    // Two pages side by side: the spread; other layouts, or no third object: nothing.
    doc.layout->pageLayout = 3;
    auto* display = host.adopt(new testhost::TestPageDisplay);
    display->spreadRect = QRectF(0, 100, 1200, 800);
    doc.layout->pageDisplay = display;
    gestureTarget->hasSnapOrigin = false;
    withContext(drag(0, 1, QPoint(100, 100)));
    EXPECT_EQ(callsOf({ "GestureTarget.SetSnapRange", "GestureTarget.SetSnapOrigin" }),
        QStringList({ "GestureTarget.SetSnapRange 0,1,2,930,4,130,6,7" }));
    doc.layout->pageLayout = 1;
    withContext(drag(0, 1, QPoint(100, 100)));
    EXPECT_EQ(callsOf({ "GestureTarget.SetSnapRange" }), QStringList());
    doc.layout->pageLayout = 2;
    context.third = nullptr;
    withContext(drag(0, 1, QPoint(100, 100)));
    EXPECT_EQ(callsOf({ "GestureTarget.SetSnapRange" }), QStringList());
}

TEST_F(TouchPan, PinchZoomsRelativeToItsStart)
{
    auto* display = host.adopt(new testhost::TestPageDisplay);
    doc.layout->pageDisplay = display;
    doc.layout->zoom = 1.0;
    struct Case {
        double scale;
        const char* zoom; // null: nothing
    };
    const Case cases[] = {
        { 100, "Layout.SetZoom 64 64 300 200 true true false" },
        { 0.05, "Layout.SetZoom 0.1 0.1 300 200 true true false" },
        { 1.000001, nullptr },
        { 1.5, "Layout.SetZoom 1.5 1.5 300 200 true true false" },
    };
    for (const Case& c : cases) {
        doc.layout->zoom = 1.0;
        gesture(pinch(1));
        CallLog::take();
        gesture(pinch(2, 2, c.scale));
        const QStringList zoomed = layoutCalls("SetZoom");
        if (c.zoom)
            EXPECT_EQ(zoomed, QStringList({ c.zoom })) << c.scale;
        else
            EXPECT_EQ(zoomed, QStringList()) << c.scale;
    }
    // Each update is relative to the start, and equal to the last applied one does nothing.
    gesture(pinch(1));
    gesture(pinch(2, 2, 2.0));
    CallLog::take();
    gesture(pinch(2, 2, 2.0));
    EXPECT_EQ(layoutCalls("SetZoom"), QStringList());
    doc.layout->pageDisplay = nullptr;
    gesture(pinch(2, 2, 3.0));
    EXPECT_EQ(layoutCalls("SetZoom"), QStringList());
}

TEST_F(TouchPan, SteppedPageDisplayZoomsInSteps)
{
    auto* display = host.adopt(new testhost::TestPageDisplay);
    display->kind = 4;
    doc.layout->pageDisplay = display;
    doc.layout->zoom = 1.0;
    gesture(pinch(1));
    gesture(pinch(2, 2, 1.2));
    EXPECT_EQ(layoutCalls("ZoomStepAt"), QStringList());
    // The reference stayed at 1.0: 0.3 beyond it makes a step in.
    gesture(pinch(2, 2, 1.3));
    EXPECT_EQ(layoutCalls("ZoomStepAt"), QStringList({ "Layout.ZoomStepAt false 300 200" }));
    gesture(pinch(2, 2, 1.1));
    EXPECT_EQ(layoutCalls("ZoomStepAt"), QStringList());
    gesture(pinch(2, 2, 1.0));
    EXPECT_EQ(layoutCalls("ZoomStepAt"), QStringList({ "Layout.ZoomStepAt true 300 200" }));
}

TEST_F(TouchPan, TwoFingerPanMarksThePinchEndHandled)
{
    gesture(pinch(1));
    gesture(pinch(3));
    EXPECT_EQ(handled, 0);
    gesture(pinch(1));
    PdfGestureEvent pan = pinch(2, 1);
    pan.panX = 5;
    pan.panY = 9;
    pan.lockVertical = 1;
    gesture(pan);
    EXPECT_EQ(layoutCalls("ScrollBy"), QStringList({ "Layout.ScrollBy 5 0 true false true" }));
    gesture(pinch(3));
    EXPECT_EQ(handled, 1);
    // While slides play the two-finger pan does not scroll, but still counts.
    doc.view->playingSlides = true;
    gesture(pinch(1));
    gesture(pan);
    EXPECT_EQ(layoutCalls("ScrollBy"), QStringList());
    gesture(pinch(4));
    EXPECT_EQ(handled, 1);
}

} // namespace
