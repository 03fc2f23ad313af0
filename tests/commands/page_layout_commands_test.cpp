/*
 * Runs the commands for page layout, page jumps, history, page turning, rotation and page
 * properties against fake view objects. A test puts the fakes into a state, runs a command and
 * compares the changed fields, the logged calls and the sent events in their order, or asks the
 * command for its state. The params object tells a command where it was started, and that text
 * comes back as the event's source. Reading calls and events empties them, so a check sees only
 * what happened since the last one.
 */
#include <gtest/gtest.h>

#include "commands/viewing/page_layout_commands.h"
#include "testhost/annotmanager.h"
#include "testhost/editing.h"
#include "testhost/layout_ops.h"
#include "tests/support/command_run.h"

using testhost::CallLog;

namespace {

class PageLayoutTest : public CommandRunTest {
protected:
    // Rotation goes through the view sink, so it is attached here. shellEntryType is what the
    // events report as their source; a run without params shows what is reported when it is empty.
    void SetUp() override
    {
        CommandRunTest::SetUp();
        attachViewSink();
        params = host.newParams();
        params->values.insert("shellEntryType", "tab_read");
    }
    testhost::TestCommandParams* params = nullptr;
};

QString viewMode(const char* source, const char* mode)
{
    return QStringLiteral(R"(event pdf_basicfunc_read_viewmode mode="%1" source="%2")")
        .arg(mode, source);
}
const QString kReadingViewMode = R"(event pdf_basicfunc_read_viewmode source="readingmode")";

TEST_F(PageLayoutTest, LayoutCommandsChangeAndReportInOrder)
{
    // Layouts 0 and 2 show single pages, 1 and 3 two pages; 0 and 1 are the continuous ones. The
    // continuous flag thus picks 0 or 2, and 1 or 3. Separating the cover also leads to two pages:
    // 2 becomes 3, while 1 stays 1 even with the flag off. The place of the reading-mode event is
    // checked too: first for the layout commands, last for the cover.
    struct Row {
        const char* name;
        ICommandHandle* handler;
        uint32_t id;
        int layoutBefore;
        bool continuous;
        int layoutAfter;
        QStringList sent; // in reading mode
    };
    const Row rows[] = {
        { "single, continuous", ZCommand_SinglePageContinuous::Instance(), 42102, 3, true, 0,
            { kReadingViewMode, viewMode("tab_read", "1") } },
        { "single", ZCommand_SinglePageContinuous::Instance(), 42102, 3, false, 2,
            { kReadingViewMode, viewMode("tab_read", "1") } },
        { "two, continuous", ZCommand_TwoPagesContinuous::Instance(), 42103, 0, true, 1,
            { kReadingViewMode, viewMode("tab_read", "2") } },
        { "two", ZCommand_TwoPagesContinuous::Instance(), 42103, 0, false, 3,
            { kReadingViewMode, viewMode("tab_read", "2") } },
        { "cover from single", ZCommand_SeparateCover::Instance(), 42109, 2, false, 3,
            { viewMode("tab_read", "3"), kReadingViewMode } },
        { "cover from 3, continuous", ZCommand_SeparateCover::Instance(), 42109, 3, true, 1,
            { viewMode("tab_read", "3"), kReadingViewMode } },
        { "cover in 1 keeps it", ZCommand_SeparateCover::Instance(), 42109, 1, false, 1,
            { viewMode("tab_read", "3"), kReadingViewMode } },
    };
    d.view->readingMode = 1;
    for (const Row& row : rows) {
        d.layout->pageLayout = row.layoutBefore;
        d.layout->continuousRead = row.continuous;
        d.layout->separateCover = false;
        EXPECT_EQ(run(row.handler, row.id, params), 0) << row.name;
        EXPECT_EQ(d.layout->pageLayout, row.layoutAfter) << row.name;
        EXPECT_EQ(sent(), row.sent) << row.name;
        if (row.id == 42109) {
            EXPECT_TRUE(d.layout->separateCover) << row.name;
        }
    }

    d.view->readingMode = 0;
    EXPECT_EQ(run(ZCommand_ContinuousRead::Instance(), 42118, params), 0);
    // The loop leaves the flag at the value of its last row, false, so one run has to turn it on.
    // Index 6 must change if a row is added after that one.
    EXPECT_TRUE(d.layout->continuousRead == !rows[6].continuous);
    EXPECT_EQ(sent(), QStringList { viewMode("tab_read", "0") });
    // An empty source of the two-page command is reported as the start tab.
    EXPECT_EQ(run(ZCommand_TwoPagesContinuous::Instance(), 42103), 0);
    EXPECT_EQ(sent(), QStringList { viewMode("tab_start", "2") });

    host.app()->activeView = nullptr;
    for (const Row& row : rows)
        EXPECT_EQ(run(row.handler, row.id, params), 1) << row.name;
    EXPECT_EQ(run(ZCommand_ContinuousRead::Instance(), 42118, params), 1);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(PageLayoutTest, LayoutStateWithOnePageAndWithoutView)
{
    struct Cmd {
        ICommandHandle* handler;
        uint32_t id;
    };
    const Cmd single { ZCommand_SinglePageContinuous::Instance(), 42102 };
    const Cmd two { ZCommand_TwoPagesContinuous::Instance(), 42103 };
    const Cmd cover { ZCommand_SeparateCover::Instance(), 42109 };
    const Cmd flow { ZCommand_ContinuousRead::Instance(), 42118 };
    using Ints = QMap<uint32_t, int>;

    d.layout->pageLayout = 3;
    d.layout->separateCover = true;
    EXPECT_EQ(
        state(single.handler, single.id).ints, (Ints { { PropEnabled, 1 }, { PropChecked, 0 } }));
    EXPECT_EQ(state(two.handler, two.id).ints, (Ints { { PropEnabled, 1 }, { PropChecked, 1 } }));
    EXPECT_EQ(state(flow.handler, flow.id).ints, (Ints { { PropEnabled, 1 }, { PropChecked, 1 } }));
    EXPECT_EQ(state(cover.handler, cover.id).ints,
        (Ints { { PropEnabled, 1 }, { PropChecked, 1 }, { PropVisible, 1 } }));
    // In reading mode the cover shows only in the two-page layouts.
    d.view->readingMode = 1;
    EXPECT_EQ(state(cover.handler, cover.id).ints.value(PropVisible), 1);
    d.layout->pageLayout = 2;
    EXPECT_EQ(state(cover.handler, cover.id).ints.value(PropVisible), 0);
    EXPECT_EQ(state(single.handler, single.id).ints.value(PropChecked), 1);

    // With one page only the single-page command stays enabled. The others set PropEnabled to 0
    // and nothing else, which the comparison of whole maps proves.
    d.view->pageCount = 1;
    EXPECT_EQ(
        state(single.handler, single.id).ints, (Ints { { PropEnabled, 1 }, { PropChecked, 1 } }));
    for (const Cmd& c : { two, cover, flow })
        EXPECT_EQ(state(c.handler, c.id).ints, (Ints { { PropEnabled, 0 } })) << c.id;

    // With no view the single-page command still says enabled, while the others write no property
    // at all, which is not the same as writing 0.
    host.app()->activeView = nullptr;
    EXPECT_EQ(state(single.handler, single.id).ints, (Ints { { PropEnabled, 1 } }));
    for (const Cmd& c : { two, cover, flow })
        EXPECT_TRUE(state(c.handler, c.id).ints.isEmpty()) << c.id;
}

// %1 stays open until a row fills in the kind of jump: 0 previous, 2 next, 3 first, 4 last.
const QString kJump = R"(event pdf_basicfunc_read_pagejump ratio="%1" source="tab_read")";
const QString kReadingJump = R"(event pdf_basicfunc_read_pagejump source="readingmode")";

TEST_F(PageLayoutTest, PageJumpsGoAndReport)
{
    struct Row {
        ICommandHandle* handler;
        uint32_t id;
        QStringList calls;
        QStringList sent; // in reading mode
    };
    // The jumps start on page 2 of pages 0 to 4, so previous goes to 1 and next to 3. Only the
    // last-page command calls FinishPageJump, and it sends the reading-mode event first, where the
    // others send it second.
    d.view->currentPage = 2;
    d.view->readingMode = 1;
    const Row rows[] = {
        { ZCommand_FirstPage::Instance(), 42091, { "View.GotoPage 0 false true" },
            { kJump.arg(3), kReadingJump } },
        { ZCommand_LastPage::Instance(), 42094,
            { "View.GotoPage 4 true true", "View.FinishPageJump" },
            { kReadingJump, kJump.arg(4) } },
        { ZCommand_Previous::Instance(), 42092, { "View.GotoPage 1 true true" },
            { kJump.arg(0), kReadingJump } },
        { ZCommand_NextPage::Instance(), 42093, { "View.GotoPage 3 true true" },
            { kJump.arg(2), kReadingJump } },
    };
    for (const Row& row : rows) {
        d.view->currentPage = 2;
        EXPECT_EQ(run(row.handler, row.id, params), 0) << row.id;
        EXPECT_EQ(calls({ "View.GotoPage", "View.FinishPageJump" }), row.calls) << row.id;
        EXPECT_EQ(sent(), row.sent) << row.id;
    }

    // While an annotation's text or a typewriter edit is going on, first and
    // last do nothing at all; previous and next do not look.
    for (const int kind : { 3, 7 }) {
        d.document->editKind = kind;
        for (const Row& row : rows) {
            d.view->currentPage = 2;
            run(row.handler, row.id, params);
            const bool blocked = row.id == 42091 || row.id == 42094;
            EXPECT_EQ(calls({ "View.GotoPage" }).isEmpty(), blocked) << row.id << " " << kind;
            EXPECT_EQ(sent().isEmpty(), blocked) << row.id << " " << kind;
        }
    }
    d.document->editKind = 0;
    // A set annotation handle blocks the first-page jump as well, even when the document reports
    // no edit kind.
    d.annotations->editing = { 1, 2, 3, 4, 5 };
    run(rows[0].handler, rows[0].id, params);
    EXPECT_TRUE(calls({ "View.GotoPage" }).isEmpty());
    EXPECT_TRUE(sent().isEmpty());
}

// Source and document type choose the event. Started from the slide show's menu, the event has
// another name and carries mode instead of ratio. For document type 1 there are two events, the
// second with bottommenu as its source.
TEST_F(PageLayoutTest, PageJumpEventsBySourceAndKind)
{
    params->values.insert("shellEntryType", "playslide_rightmenu");
    run(ZCommand_NextPage::Instance(), 42093, params);
    EXPECT_EQ(sent(),
        QStringList {
            R"(event pdf_basicfunc_playslide_pagejump mode="2" source="playslide_rightmenu")" });

    d.document->documentType = 1;
    run(ZCommand_Previous::Instance(), 42092, params);
    EXPECT_EQ(sent(),
        (QStringList { R"(event pdf_ebook_read_pagejump ratio="0" source="playslide_rightmenu")",
            R"(event pdf_ebook_read_pagejump ratio="0" source="bottommenu")" }));

    // Without a view first and last still report their jump; no reading-mode event.
    d.document->documentType = 0;
    params->values.insert("shellEntryType", "tab_read");
    host.app()->activeView = nullptr;
    run(ZCommand_FirstPage::Instance(), 42091, params);
    run(ZCommand_LastPage::Instance(), 42094, params);
    EXPECT_EQ(sent(), (QStringList { kJump.arg(3), kJump.arg(4) }));
}

TEST_F(PageLayoutTest, PageJumpStateAtTheEnds)
{
    const std::pair<ICommandHandle*, uint32_t> jumps[]
        = { { ZCommand_FirstPage::Instance(), 42091 }, { ZCommand_Previous::Instance(), 42092 },
              { ZCommand_NextPage::Instance(), 42093 }, { ZCommand_LastPage::Instance(), 42094 } };
    // Rows are the pages 0, 2 and 4, columns first, previous, next and last. On page 0 the two
    // backward jumps are off, on page 4 the two forward ones.
    const int expected[3][4] = { { 0, 0, 1, 1 }, { 1, 1, 1, 1 }, { 1, 1, 0, 0 } };
    const int pages[3] = { 0, 2, 4 };
    for (int i = 0; i < 3; ++i) {
        d.view->currentPage = pages[i];
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(state(jumps[j].first, jumps[j].second).enabled(), expected[i][j])
                << i << " " << j;
    }
    host.app()->activeView = nullptr;
    for (const auto& j : jumps)
        EXPECT_EQ(state(j.first, j.second).enabled(), 1);
    host.closeDocument();
    for (const auto& j : jumps)
        EXPECT_EQ(state(j.first, j.second).enabled(), 0);
}

TEST_F(PageLayoutTest, HistoryBackAndForward)
{
    testhost::TestNavigationHistory history;
    ICommandHandle* back = ZCommand_NavigateBack::Instance();
    ICommandHandle* forward = ZCommand_NavigateForward::Instance();
    using Ints = QMap<uint32_t, int>;
    // Without a history the command is hidden and disabled, yet running it still returns 0 and
    // sends its event.
    EXPECT_EQ(state(back, 42121).ints, (Ints { { PropEnabled, 0 }, { PropVisible, 0 } }));
    EXPECT_EQ(run(back, 42121), 0);
    EXPECT_EQ(sent(),
        QStringList {
            R"(event pdf_basicfunc_read_viewjump button="previous_view" funcname="view")" });

    d.document->navigationHistory = &history;
    // Only forward is possible now, so back stays hidden. Execute does not look at this: run(back)
    // still reaches GoBack.
    history.canGoForward = true;
    EXPECT_EQ(state(back, 42121).ints, (Ints { { PropEnabled, 0 }, { PropVisible, 0 } }));
    EXPECT_EQ(state(forward, 42122).ints, (Ints { { PropEnabled, 1 }, { PropVisible, 1 } }));
    EXPECT_EQ(run(forward, 42122), 0);
    EXPECT_EQ(run(back, 42121), 0);
    EXPECT_EQ(calls({ "History.GoBack", "History.GoForward" }),
        (QStringList { "History.GoForward", "History.GoBack" }));
    EXPECT_EQ(sent(),
        (QStringList { R"(event pdf_basicfunc_read_viewjump button="next_view" funcname="view")",
            R"(event pdf_basicfunc_read_viewjump button="previous_view" funcname="view")" }));
    // history is a local object and ends with this test, before the fixture is taken down, so the
    // document must not keep the pointer.
    d.document->navigationHistory = nullptr;
}

// ---- turn or translate

class TurnPageTest : public PageLayoutTest {
protected:
    // Page 2 has a neighbour on both sides, and layout 2 is not continuous, so a turn shows up as
    // a GotoPage call.
    void SetUp() override
    {
        PageLayoutTest::SetUp();
        d.view->currentPage = 2;
        d.layout->marginProvider = &margins;
        d.layout->pageLayout = 2;
    }
    void TearDown() override
    {
        d.layout->marginProvider = nullptr;
        PageLayoutTest::TearDown();
    }
    // Returns only the calls that move the view or announce it, in order, from this one run. It
    // also expects 0, so a run that moves nothing has to succeed too.
    QStringList turn(ICommandHandle* handler, uint32_t id)
    {
        CallLog::take();
        EXPECT_EQ(run(handler, id), 0);
        return calls(
            { "Layout.ScrollBy", "View.Notify", "View.GotoPage", "Layout.ScrollToPagePosition" });
    }
    testhost::TestScrollMarginProvider margins;
    ICommandHandle* left = ZCommand_TurnOrTransPageLeft::Instance();
    ICommandHandle* right = ZCommand_TurnOrTransPageRight::Instance();
    ICommandHandle* top = ZCommand_TurnOrTransPageTop::Instance();
    ICommandHandle* bottom = ZCommand_TurnOrTransPageBottom::Instance();
};

TEST_F(TurnPageTest, GeometryCases)
{
    // On a page larger than the screen a command first tries to scroll, and a scroll that moves is
    // followed by a notification. Up and down go 570, a screen less the margin, and left goes a
    // full 800; down is negative, up and left are positive. A fitting page turns at once, and
    // slides go straight to the next page.
    struct Row {
        const char* name;
        std::function<void()> situate;
        ICommandHandle* handler;
        uint32_t id;
        QStringList calls;
    };
    const QRectF tall(0, -100, 612, 1500);
    const QRectF fits(0, 20, 612, 500);
    const QRectF wide(-100, 20, 1200, 500);
    const Row rows[] = {
        { "page down on a tall page scrolls less the margin",
            [&] { d.view->currentPageRect = tall; }, bottom, 42126,
            { "Layout.ScrollBy 0 -570 true true false", "View.Notify code=792" } },
        { "without a margin object the zoom gives it",
            [&] {
                d.view->currentPageRect = tall;
                d.layout->marginProvider = nullptr;
                d.layout->zoom = 1.5;
            },
            top, 42125, { "Layout.ScrollBy 0 570 true true false", "View.Notify code=792" } },
        { "at the bottom of a page it turns in a non-continuous layout",
            [&] {
                // This makes the fake report that it could not move, as at the end of a page. The
                // scroll is still tried first, and only then comes GotoPage with 2 + 1 = 3.
                d.view->currentPageRect = tall;
                d.layout->scrolls = false;
            },
            bottom, 42126,
            { "Layout.ScrollBy 0 -570 true true false", "View.GotoPage 3 false true" } },
        { "a continuous layout does not turn",
            [&] {
                d.view->currentPageRect = tall;
                d.layout->scrolls = false;
                d.layout->pageLayout = 0;
            },
            bottom, 42126, { "Layout.ScrollBy 0 -570 true true false" } },
        { "page up from a whole page shows the end of the previous one",
            [&] { d.view->currentPageRect = fits; }, top, 42125,
            { "Layout.ScrollToPagePosition 1 10 199 false" } },
        { "the same spread with a separate cover",
            [&] {
                // With a separate cover page 0 stands alone and pages 1 and 2 share a spread. The
                // page after 1 is already on show, so no turn follows. Without the cover the
                // spreads would be 0-1 and 2-3.
                d.view->currentPage = 1;
                d.view->currentPageRect = tall;
                d.layout->scrolls = false;
                d.layout->pageLayout = 3;
                d.layout->separateCover = true;
            },
            bottom, 42126, { "Layout.ScrollBy 0 -570 true true false" } },
        { "left on a wide page scrolls a whole screen and never turns",
            [&] {
                // The rectangle runs from -100 to 1100, wider than the screen's 800. On such a
                // page even a sideways scroll that goes nowhere does not turn.
                d.view->currentPageRect = wide;
                d.layout->scrolls = false;
            },
            left, 42123, { "Layout.ScrollBy 800 0 true true false" } },
        { "right on a fitting page turns", [&] { d.view->currentPageRect = fits; }, right, 42124,
            { "View.GotoPage 3 false true" } },
        { "left on a fitting page turns back without the end",
            [&] { d.view->currentPageRect = fits; }, left, 42123,
            { "View.GotoPage 1 false true" } },
        { "slides go straight to the next page", [&] { d.view->playingSlides = true; }, bottom,
            42126, { "View.GotoPage 3 true true" } },
    };
    for (const Row& row : rows) {
        // The rows share the fakes, so their settings are put back here, but not currentPageRect:
        // a row that depends on the page's size sets it itself, and the slide row runs with the
        // one left before it.
        d.view->currentPage = 2;
        d.layout->marginProvider = &margins;
        d.layout->zoom = 1.0;
        d.layout->scrolls = true;
        d.layout->pageLayout = 2;
        d.layout->separateCover = false;
        d.layout->scrollOffsets[0] = 7;
        d.view->playingSlides = false;
        row.situate();
        EXPECT_EQ(turn(row.handler, row.id), row.calls) << row.name;
    }
}

TEST_F(TurnPageTest, AnnotationWorkAndBooksStopIt)
{
    // This page fits the screen, so a plain turn to the right would go to page 3, as GeometryCases
    // shows. An empty call list therefore means that the block worked. A blocked run returns 0, a
    // run without a view 1.
    d.view->currentPageRect = QRectF(0, 20, 612, 500);
    const std::function<void()> blocks[] = {
        [&] { d.document->documentType = 2; },
        [&] { d.document->annotationManager = nullptr; },
        [&] { d.annotations->editingBusy = true; },
        [&] { d.annotations->creatingBusy = true; },
        [&] {
            d.annotations->editing = { 1, 2, 3, 4, 5 };
        },
    };
    for (const auto& block : blocks) {
        d.document->documentType = 0;
        d.document->annotationManager = d.annotations;
        d.annotations->editingBusy = d.annotations->creatingBusy = false;
        d.annotations->editing = PdfAnnotationHandle();
        block();
        EXPECT_TRUE(turn(right, 42124).isEmpty());
    }
    host.app()->activeView = nullptr;
    EXPECT_EQ(run(right, 42124), 1);
}

// ---- rotation and page properties

TEST_F(PageLayoutTest, RotationThroughTheViewSink)
{
    // Clockwise passes 1 and counterclockwise 3: three quarter turns one way end where one the
    // other way does.
    d.pageSelection->selection.first = 1;
    d.pageSelection->selection.last = 2;
    EXPECT_EQ(run(ZCommand_Clockwise::Instance(), 42089), 0);
    EXPECT_EQ(run(ZCommand_Counterclockwise::Instance(), 42090), 0);
    const QStringList rotations = calls({ "Document.RotateViewPages" });
    ASSERT_EQ(rotations.size(), 2);
    EXPECT_TRUE(rotations[0].endsWith(" 1 0")) << rotations[0].toStdString();
    EXPECT_TRUE(rotations[1].endsWith(" 3 0")) << rotations[1].toStdString();
    // A view without a sink and no view at all are not errors here: the command returns 0 and
    // rotates nothing, unlike the layout commands, which return 1 without a view.
    d.view->viewEvent = nullptr;
    EXPECT_EQ(run(ZCommand_Clockwise::Instance(), 42089), 0);
    host.app()->activeView = nullptr;
    EXPECT_EQ(run(ZCommand_Clockwise::Instance(), 42089), 0);
    EXPECT_TRUE(calls({ "Document.RotateViewPages" }).isEmpty());
    d.view->viewEvent = viewSink;
}

TEST_F(PageLayoutTest, PageProperties)
{
    ICommandHandle* current = ZCommand_CurPageProperty::Instance();
    ICommandHandle* selected = ZCommand_PageProperty::Instance();
    const QStringList ops
        = { "UiService.CreateDialog", "Dialog16486.SetPageSelection", "Dialog16486.Exec" };

    d.view->targetPage = 3;
    EXPECT_EQ(state(current, 1080).enabled(), 1);
    EXPECT_EQ(run(current, 1080), 0);
    EXPECT_EQ(calls(ops),
        (QStringList { "UiService.CreateDialog id=16486 []",
            "Dialog16486.SetPageSelection pages=[3]", "Dialog16486.Exec 1" }));
    EXPECT_EQ(
        sent(), QStringList { R"(event pdf_basicfunc_pageproperty_enter source="rightmenu")" });
    // -1 is no page. The command is disabled and returns 1 without a dialog, but its event is sent
    // all the same.
    d.view->targetPage = -1;
    EXPECT_EQ(state(current, 1080).enabled(), 0);
    EXPECT_EQ(run(current, 1080), 1);
    EXPECT_TRUE(calls(ops).isEmpty());
    EXPECT_EQ(sent().size(), 1);

    // The selection of the thumbnail pane, or the document's.
    d.pageSelection->selection.first = 2;
    d.pageSelection->selection.last = 2;
    EXPECT_EQ(state(selected, 1079).enabled(), 1);
    testhost::TestCommandParams* leader = host.newParams();
    // PropValue tells the entrance: 2 is reported as thumbnail_rightmenu, and the later run
    // without params as tab_page_Thumbnail_rightmenu.
    leader->properties.insert(PropValue, 2);
    EXPECT_EQ(run(selected, 1079, leader), 0);
    EXPECT_EQ(calls(ops),
        (QStringList { "UiService.CreateDialog id=16486 []",
            "Dialog16486.SetPageSelection range=2..2", "Dialog16486.Exec 1" }));
    EXPECT_EQ(sent(),
        QStringList { R"(event pdf_basicfunc_pageproperty_enter source="thumbnail_rightmenu")" });
    // With layout 4 and pane 7 shown, the thumbnails' selection counts, not the document's 2..2.
    // The state is off for these two pages, where 2..2 had it on, but Execute does not look at
    // that and still opens the dialog.
    d.layout->pageLayout = 4;
    d.view->shownPanes = { 7 };
    d.thumbnails->selected.isList = true;
    d.thumbnails->selected.pages = { 1, 4 };
    EXPECT_EQ(state(selected, 1079).enabled(), 0);
    EXPECT_EQ(run(selected, 1079), 0);
    EXPECT_EQ(calls(ops),
        (QStringList { "UiService.CreateDialog id=16486 []",
            "Dialog16486.SetPageSelection pages=[1,4]", "Dialog16486.Exec 1" }));
    EXPECT_EQ(sent(),
        QStringList {
            R"(event pdf_basicfunc_pageproperty_enter source="tab_page_Thumbnail_rightmenu")" });
    // Without the pane object: Execute hands over nothing, the state falls back to the document's.
    d.panes->panes.clear();
    EXPECT_EQ(state(selected, 1079).enabled(), 1);
    run(selected, 1079);
    EXPECT_TRUE(calls({ "Dialog16486.SetPageSelection" }).first().endsWith("range=-1..-1"));
    // The reset range is no page.
    d.layout->pageLayout = 0;
    d.pageSelection->selection = PdfPageSelection();
    EXPECT_EQ(state(selected, 1079).enabled(), 0);

    host.closeDocument();
    EXPECT_EQ(run(selected, 1079), 1);
    EXPECT_EQ(run(current, 1080), 1);
    EXPECT_EQ(state(selected, 1079).enabled(), 0);
    // Called directly with null for the last two arguments, the command returns 0, not the 1 it
    // gives for a closed document.
    EXPECT_EQ(selected->Execute(0, 1079, 0, nullptr, nullptr), 0);
}

} // namespace
