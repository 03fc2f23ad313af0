// The view's own movements: wheel notches by the settings, notches at a page
// edge, line and page steps, the history of wheel sequences and drags, and
// the reading-order forwarding.
#include <QTimer>
#include <limits>

#include "platform/suite/zsuite_config.h"
#include "testhost/settings.h"
#include "tests/view/view_input_fixture.h"

namespace {

using testhost::CallLog;

// Runs the sink's own scroll steps and checks the host calls they cause, in order and with their
// numbers. A wheel notch or a key step first asks the layout to scroll; a page turn or a tip
// follows only where that moved nothing. The fake view and the call log are shared by the steps of
// a test, and reading the log empties it, so each check sees only what happened since the last
// one. Expected distances rest on a line of 20 and a viewport of 800 by 600.
class ViewScroll : public ViewInputTest {
protected:
    QStringList moves()
    {
        return callsOf({ "Layout.ScrollBy", "View.GotoPage", "Layout.ScrollToPagePoint",
            "View.ShowTip", "View.FinishWheelStep" });
    }
    // With scrolls off, the fake layout still logs ScrollBy but reports no movement, which is how
    // the sink learns that it stands at an edge.
    void atEdge(bool continuous)
    {
        doc.layout->scrolls = false;
        doc.layout->continuous = continuous;
    }
};

TEST_F(ViewScroll, AWheelNotchScrollsBySettingsNeverMoreThanTheViewport)
{
    const double line = zrt::dpiScaledValue(20.0);
    sink->wheelScrollStep(0x108);
    EXPECT_EQ(moves(),
        QStringList({ QStringLiteral("Layout.ScrollBy 0 %1 true false true").arg(-line),
            "View.FinishWheelStep" }))
        << "without a settings service";
    // The message alone gives the direction: 0x109 moves by a positive dy although this rotation
    // is negative, and 2.5 notches make 2.5 lines, or 50 at a line of 20.
    doc.view->wheelDelta[1] = -2.5;
    sink->wheelScrollStep(0x109);
    EXPECT_EQ(
        moves().value(0), QStringLiteral("Layout.ScrollBy 0 %1 true false true").arg(line * 2.5))
        << "the magnitude of the rotation counts";

    doc.view->wheelDelta[1] = 1.0;
    testhost::TestSettingsService* settings = host.installSettings();
    struct Row {
        int64_t byRows;
        int64_t rows;
        int64_t oneScreen;
        double dy;
    };
    // Scrolling by rows wins over oneScreen and is capped at the viewport: 3 rows give 60, while
    // 40 rows would give 800 and are cut to 600. Without byRows, oneScreen moves the full 600;
    // with both off a notch is one line and the row count is ignored.
    const QList<Row> rows {
        { 1, 3, 0, -3 * line },
        { 1, 3, 1, -3 * line },
        { 1, 40, 0, -600 },
        { 0, 3, 1, -600 },
        { 0, 3, 0, -line },
    };
    for (const Row& row : rows) {
        settings->store(0xE002002A, row.byRows);
        settings->store(0xE002002B, row.rows);
        settings->store(0xE002002C, row.oneScreen);
        sink->wheelScrollStep(0x108);
        EXPECT_EQ(
            moves().value(0), QStringLiteral("Layout.ScrollBy 0 %1 true false true").arg(row.dy))
            << row.byRows << " " << row.rows << " " << row.oneScreen;
    }
}

// Pages of 800 do not fit the viewport of 600, so the first notch that moves nothing is only
// counted and the second in the same direction turns. Both still try to scroll first and finish
// the wheel step last.
TEST_F(ViewScroll, APageTallerThanTheViewTurnsOnTheSecondNotchAtItsEdge)
{
    atEdge(false);
    doc.view->currentPage = 1;
    sink->wheelScrollStep(0x108);
    EXPECT_EQ(
        moves(), QStringList({ "Layout.ScrollBy 0 -20 true false true", "View.FinishWheelStep" }));
    sink->wheelScrollStep(0x108);
    EXPECT_EQ(moves(),
        QStringList({ "Layout.ScrollBy 0 -20 true false true", "View.GotoPage 2 true false",
            "View.FinishWheelStep" }));

    // Upward, the page before shows its lower part: height - viewport + margin.
    doc.view->currentPage = 1;
    sink->wheelScrollStep(0x109);
    sink->wheelScrollStep(0x108);
    sink->wheelScrollStep(0x109);
    EXPECT_TRUE(moves().filter(QStringLiteral("ScrollToPagePoint")).isEmpty())
        << "a notch the other way starts the count again";
    // The second upward notch in a row. Page 0 is then shown from 800 - 600 + 10 = 210.
    sink->wheelScrollStep(0x109);
    EXPECT_EQ(moves().filter(QStringLiteral("ScrollToPagePoint")),
        QStringList { "Layout.ScrollToPagePoint 0 10 210 true" });
}

TEST_F(ViewScroll, AFittingPageTurnsOnTheFirstNotchAndHalfNotchesAddUp)
{
    atEdge(false);
    doc.view->pageRects
        = { QRectF(10, 10, 600, 500), QRectF(10, 520, 600, 500), QRectF(10, 1030, 600, 500) };
    sink->wheelScrollStep(0x108);
    EXPECT_TRUE(called(moves(), "View.GotoPage 1"));

    // Half the rotation halves the step to 10. FinishWheelStep is absent from the first half notch
    // because the step ends early until the gathered rotation reaches a full notch.
    doc.view->wheelDelta[1] = 0.5;
    sink->wheelScrollStep(0x108);
    EXPECT_EQ(moves(), QStringList { "Layout.ScrollBy 0 -10 true false true" })
        << "half a notch at the edge only gathers rotation";
    sink->wheelScrollStep(0x108);
    EXPECT_TRUE(called(moves(), "View.GotoPage 2"));
}

TEST_F(ViewScroll, AtTheDocumentsEndTheTipShowsOnlyWhileSlidesPlay)
{
    atEdge(true);
    sink->wheelScrollStep(0x108);
    sink->wheelScrollStep(0x108);
    EXPECT_EQ(moves().filter(QStringLiteral("View.")),
        QStringList({ "View.FinishWheelStep", "View.FinishWheelStep" }))
        << "a continuous layout counts nothing and turns nothing";
    // While slides play, a single notch shows the tip even though these pages are taller than the
    // viewport. No translation is set here, so the key itself is the text.
    doc.view->playingSlides = true;
    sink->wheelScrollStep(0x108);
    sink->wheelScrollStep(0x109);
    EXPECT_EQ(moves().filter(QStringLiteral("ShowTip")),
        QStringList({ R"(View.ShowTip "TranslateToDocBottom" 1000 0)",
            R"(View.ShowTip "TranslateToDocTop" 1000 0)" }));

    // A single-page layout at the last page.
    atEdge(false);
    doc.view->currentPage = 2;
    doc.view->pageRects
        = { QRectF(10, 10, 600, 500), QRectF(10, 520, 600, 500), QRectF(10, 1030, 600, 500) };
    sink->wheelScrollStep(0x108);
    EXPECT_EQ(moves().filter(QStringLiteral("View.")),
        QStringList({ R"(View.ShowTip "TranslateToDocBottom" 1000 0)", "View.FinishWheelStep" }));
}

TEST_F(ViewScroll, AWheelSequenceMakesOneHistoryEntry)
{
    for (int i = 0; i < 3; ++i)
        sink->wheelScrollStep(0x108);
    EXPECT_TRUE(sink->wheelStopTimer()->isActive());
    EXPECT_EQ(sink->wheelStopTimer()->interval(), 1500);
    EXPECT_EQ(callsOf({ "Layout.GetViewState", "View.PushHistory" }),
        QStringList { "Layout.GetViewState" })
        << "the first notch of a sequence takes the snapshot";
    // Calling the slot directly replaces the wait of 1500 ms and ends the sequence. Three notches
    // of 20 give y=60; the next notch must take a new snapshot, or its entry would start at 0
    // again.
    sink->onWheelStop();
    EXPECT_EQ(callsOf({ "View.PushHistory" }), QStringList { "View.PushHistory y=0 -> y=60" });
    sink->wheelScrollStep(0x108);
    sink->onWheelStop();
    EXPECT_EQ(callsOf({ "View.PushHistory" }), QStringList { "View.PushHistory y=60 -> y=80" });
}

TEST_F(ViewScroll, DragHistoryRunsFromTheSnapshotToTheCurrentPosition)
{
    sink->saveViewSnapshot();
    doc.layout->scrolled = QPointF(0, -300);
    sink->pushViewHistory();
    EXPECT_EQ(callsOf({ "View.PushHistory" }), QStringList { "View.PushHistory y=0 -> y=300" });
}

// The overlap is 20 times the zoom, held between 20 and 40. Zoom 1.5 keeps 30 and moves 600 - 30 =
// 570; 3.0 would keep 60 but is cut to 40, and 0.5 is raised from 10 to 20.
TEST_F(ViewScroll, PageStepsKeepAnOverlapThatFollowsTheZoom)
{
    struct Row {
        double zoom;
        int dy;
    };
    for (const Row& row :
        QList<Row> { { 1.0, -580 }, { 3.0, -560 }, { 0.5, -580 }, { 1.5, -570 } }) {
        doc.layout->zoom = row.zoom;
        sink->scrollStep(0x68);
        EXPECT_EQ(moves(),
            QStringList { QStringLiteral("Layout.ScrollBy 0 %1 true true false").arg(row.dy) })
            << row.zoom;
    }
    doc.view->documentRect = QRectF(0, 0, 2000, 600);
    sink->scrollStep(0x44);
    EXPECT_EQ(moves(), QStringList { "Layout.ScrollBy -800 0 true true false" });
    sink->scrollStep(0);
    sink->scrollStep(0x10);
    EXPECT_EQ(moves(), QStringList()) << "no direction, no step";
}

TEST_F(ViewScroll, AVisibleRectangleAcrossTheIntRangeCannotMoveSideways)
{
    // These edges are 2^32 columns apart, more than the int returned by QRect::width() can hold,
    // so the fit has to be worked out without that overflow.
    doc.view->visibleRect.setCoords(
        std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max(), 600);
    EXPECT_TRUE(sink->isPageTurnEdge(0x21)) << "the whole document is in view";
    doc.view->visibleRect = QRect(0, 0, 800, 600);
    doc.view->documentRect = QRectF(0, 0, 2000, 600);
    EXPECT_FALSE(sink->isPageTurnEdge(0x21));
}

TEST_F(ViewScroll, AVerticalPageStepThatCannotMoveTurnsThePage)
{
    doc.layout->scrolls = false;
    doc.view->currentPage = 1;
    sink->scrollStep(0x42);
    EXPECT_EQ(moves(),
        QStringList(
            { "Layout.ScrollBy 0 580 true true false", "Layout.ScrollToPagePoint 0 10 210 false" }))
        << "upward it shows the lower part of the page before";
    // ScrollToPagePoint left the fake view's current page at 1, so the step down asks for page 2
    // and not page 1.
    sink->scrollStep(0x48);
    EXPECT_EQ(moves(),
        QStringList({ "Layout.ScrollBy 0 -580 true true false", "View.GotoPage 2 true true" }));
    sink->scrollStep(0x18);
    sink->scrollStep(0x44);
    EXPECT_EQ(moves(),
        QStringList(
            { "Layout.ScrollBy 0 -20 true true false", "Layout.ScrollBy -800 0 true true false" }))
        << "line steps and sideways steps that cannot move do not turn the page";
    doc.view->currentPage = 2;
    sink->scrollStep(0x48);
    EXPECT_EQ(moves(), QStringList { "Layout.ScrollBy 0 -580 true true false" })
        << "no page after the last";
}

TEST_F(ViewScroll, APageTurnEdgeIsAFittingAxisWithTheTurnBit)
{
    // The document is 800 by 2400 in a viewport of 800 by 600, so it fits sideways only. 0x14 is
    // 0x34 without the bit 0x20 and fails for that alone; 0x30 has the bit but no direction.
    EXPECT_FALSE(sink->isPageTurnEdge(0x38)) << "the document is taller than the view";
    EXPECT_TRUE(sink->isPageTurnEdge(0x34));
    EXPECT_FALSE(sink->isPageTurnEdge(0x14));
    EXPECT_FALSE(sink->isPageTurnEdge(0x30));
    EXPECT_FALSE(sink->isPageTurnEdge(0));
}

TEST_F(ViewScroll, ReadingOrderGetsMovesAndReleasesInItsModes)
{
    testhost::TestReadingOrder order;
    doc.document->readingOrder = &order;
    EXPECT_EQ(sink->onReadingOrderMove(0x103, 0xFFFF, 0, 5, 6), S_OK);
    order.panelMode = true;
    EXPECT_EQ(sink->onReadingOrderMove(0x103, 0xFFFF, 0, 5, 6), S_CMD_NOTHANDLED);
    EXPECT_EQ(sink->onReadingOrderMove(0x102, 0, 0, 7, 8), S_CMD_NOTHANDLED);
    // A press gets the same answer in panel mode but is not passed on, so the log below holds only
    // a move and a release.
    EXPECT_EQ(sink->onReadingOrderMove(0x101, 0, 0, 7, 8), S_CMD_NOTHANDLED);
    EXPECT_EQ(callsOf({ "ReadingOrder.OnPointerMove", "ReadingOrder.OnPointerRelease" }),
        QStringList({ "ReadingOrder.OnPointerMove 5 6", "ReadingOrder.OnPointerRelease 7 8" }));
    zsuite::config::setGroupValue(
        QStringLiteral("PDFIgnoreTriggerOFCommand"), QStringLiteral("ReadingOrderMove"), true);
    EXPECT_EQ(sink->onReadingOrderMove(0x103, 0xFFFF, 0, 5, 6), S_OK);
    EXPECT_EQ(callsOf({ "ReadingOrder" }), QStringList());
    // The document holds a bare pointer to an object on this function's stack. It must be cleared
    // before the test returns, since TearDown still works with the document.
    doc.document->readingOrder = nullptr;
}

} // namespace
