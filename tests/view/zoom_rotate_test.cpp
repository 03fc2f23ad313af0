// The zoom step and the page rotation of the view sink, and how a command
// finds the sink of the active view.
#include "testhost/services.h"
#include "testhost/settings.h"
#include "tests/view/view_fixture.h"

namespace {

// Every test works on one sink, looked up from the fixture's target by the same fromHost call that
// the last two tests probe. The expectations count on callsOf returning just the calls logged
// since the log was last read.
class ZoomRotateTest : public ViewSinkTest {
protected:
    void SetUp() override
    {
        ViewSinkTest::SetUp();
        sink = ZPdfViewEvent::fromHost(target);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use sink
        // without checking it.
        ASSERT_NE(sink, nullptr);
    }
    QStringList zoomCalls() { return callsOf({ "Layout.SetZoom", "View.ShowTip" }); }

    ZPdfViewEvent* sink = nullptr;
};

TEST_F(ZoomRotateTest, ZoomStepsOverTheTable)
{
    struct Row {
        double zoom;
        bool out;
        bool slides;
        QStringList calls;
    };
    // QString::arg fills both %1 markers with the same number, so set.arg(1.25) expects 1.25 for
    // the two zoom arguments alike.
    const QString set = QStringLiteral("Layout.SetZoom %1 %1 0 0 true true false");
    // 1.10 lies between the steps 1 and 1.25, so out gives 1 and in gives 1.25. 1.00004 counts as
    // 1, so out goes on to 0.75. In a slide show 0.08 is within 0.005 of 0.0833 and counts as it,
    // so in gives 0.125. An empty list means that the step returns true without setting a zoom, as
    // when a slide show is already at its lower limit.
    const Row rows[] = {
        { 1.10, true, false, { set.arg(1) } },
        { 1.10, false, false, { set.arg(1.25) } },
        // Within 0.005 of a table value counts as that value.
        { 1.00004, true, false, { set.arg(0.75) } },
        { 0.36604, false, false, { set.arg(0.5) } },
        // Nothing beyond either end: the zoom stays and the step still succeeds.
        { 64.0, false, false, { set.arg(64) } },
        { 0.01, true, false, { set.arg(0.01) } },
        // A slide show keeps at least 8.33 %, in either direction.
        { 0.125, true, true, { set.arg(0.0833) } },
        { 0.01, false, true, { set.arg(0.0833) } },
        { 0.25, true, true, { set.arg(0.125) } },
        { 0.08, true, true, {} },
        { 0.0833, true, true, {} },
        { 0.08, false, true, { set.arg(0.125) } },
    };
    for (const Row& r : rows) {
        // Zoom and slide show state are set afresh for each row, so no row depends on the zoom the
        // one before left behind.
        doc.layout->zoom = r.zoom;
        doc.view->playingSlides = r.slides;
        EXPECT_TRUE(sink->zoomStep(r.out)) << r.zoom;
        EXPECT_EQ(zoomCalls(), r.calls) << r.zoom << (r.out ? " out" : " in");
    }
}

TEST_F(ZoomRotateTest, ZoomTipIsShownOnceWithASettingsService)
{
    // The zoom is set just once here. The steps then go 1 to 1.25, to 1.5 and back to 1.25, so the
    // test also needs the test layout to keep each zoom it is given.
    doc.layout->zoom = 1.0;
    EXPECT_TRUE(sink->zoomStep(false));
    EXPECT_EQ(zoomCalls(), QStringList({ "Layout.SetZoom 1.25 1.25 0 0 true true false" }))
        << "no settings service, no tip";

    host.installSettings();
    EXPECT_TRUE(sink->zoomStep(false));
    // The order matters: the setting is read first, the tip is shown, and then 1 is stored so that
    // the tip stays away.
    EXPECT_EQ(callsOf({ "Layout.SetZoom", "View.ShowTip", "Settings" }),
        QStringList({ "Layout.SetZoom 1.5 1.5 0 0 true true false",
            "Settings.GetValue id=0xE0020036", "View.ShowTip \"ZoomHelperTip\" 1000 0",
            "Settings.SetValue id=0xE0020036 value=1" }));
    // The stored 1 is read back this time, so neither a tip nor a second write follows.
    EXPECT_TRUE(sink->zoomStep(true));
    EXPECT_EQ(callsOf({ "Layout.SetZoom", "View.ShowTip", "Settings" }),
        QStringList(
            { "Layout.SetZoom 1.25 1.25 0 0 true true false", "Settings.GetValue id=0xE0020036" }));
}

TEST_F(ZoomRotateTest, RotationTurnsTheSelectedPagesOrTheCurrentOne)
{
    // With no selection set, the current page goes out as a list of one, [1]. The direction shows
    // in the next argument: 3 for false, 1 for true.
    doc.view->currentPage = 1;
    EXPECT_TRUE(sink->rotatePages(false));
    EXPECT_EQ(callsOf({ "Document.RotateViewPages" }),
        QStringList({ "Document.RotateViewPages pages=[1] 3 0" }));

    // The current page is still 1, so the expected range 0..2 shows that a selection takes
    // precedence over it.
    doc.pageSelection->selection.first = 0;
    doc.pageSelection->selection.last = 2;
    EXPECT_TRUE(sink->rotatePages(true));
    EXPECT_EQ(callsOf({ "Document.RotateViewPages" }),
        QStringList({ "Document.RotateViewPages range=0..2 1 0" }));
}

TEST_F(ZoomRotateTest, RotationRefusesABusyOrMissingDocument)
{
    doc.document->documentState = 2;
    EXPECT_FALSE(sink->rotatePages(true));
    doc.document->documentState = 1;
    EXPECT_TRUE(sink->rotatePages(true));
    // The log covers both attempts above, so one entry means that the refused rotation never
    // reached the document.
    EXPECT_EQ(callsOf({ "Document.RotateViewPages" }).size(), 1);

    host.closeDocument();
    EXPECT_FALSE(sink->rotatePages(true));
    EXPECT_TRUE(callsOf({ "Document.RotateViewPages" }).isEmpty());
}

TEST_F(ZoomRotateTest, ASinkWithoutAViewDoesNothing)
{
    // A sink created with a null view has to be a real sink that fromHost finds, yet each request
    // on it must fail or do nothing.
    IActionTarget* bare = nullptr;
    ASSERT_EQ(morane::_PdCreateViewEvent(nullptr, &bare), S_OK);
    ZPdfViewEvent* lone = ZPdfViewEvent::fromHost(bare);
    ASSERT_NE(lone, nullptr);
    EXPECT_FALSE(lone->zoomStep(true));
    EXPECT_FALSE(lone->rotatePages(true));
    lone->showViewTip(u"tip");
    // The whole log is compared, not chosen names, so any host call made by the three requests
    // would fail the test.
    EXPECT_TRUE(testhost::CallLog::take().isEmpty());
    bare->Release();
    // The pointer may be stale after the release, so the lookup has to go by the address alone and
    // must not call through it.
    EXPECT_EQ(ZPdfViewEvent::fromHost(bare), nullptr) << "a released sink is no longer known";
}

TEST_F(ZoomRotateTest, OnlyTheLibrarysOwnSinksAreFound)
{
    EXPECT_EQ(ZPdfViewEvent::ofActiveView(host.app()), sink);
    // The host may keep the sink by its view-event interface as well.
    doc.view->viewEvent = events.get();
    EXPECT_EQ(ZPdfViewEvent::ofActiveView(host.app()), sink);

    testhost::TestActionTarget foreign;
    doc.view->viewEvent = &foreign;
    // Empties the log of the earlier lookups, so that the comparison below sees the calls of one
    // lookup.
    testhost::CallLog::take();
    EXPECT_EQ(ZPdfViewEvent::ofActiveView(host.app()), nullptr);
    EXPECT_EQ(testhost::CallLog::take(),
        QStringList({ "Application.GetActiveView", "View.GetViewEvent" }))
        << "the foreign object is never called";

    // The remaining ways to have no sink each give null: a view without a view event, no
    // application, and no open document.
    doc.view->viewEvent = nullptr;
    EXPECT_EQ(ZPdfViewEvent::ofActiveView(host.app()), nullptr);
    EXPECT_EQ(ZPdfViewEvent::ofActiveView(nullptr), nullptr);
    host.closeDocument();
    EXPECT_EQ(ZPdfViewEvent::ofActiveView(host.app()), nullptr);
}

} // namespace
