// Full screen and slide show: the two guarded toggles, the slide-show tools
// and the slide list built from the outline.
#include "entry/module_state.h"
#include "framework/host/strings.h"
#include "platform/os/clock.h"
#include "platform/suite/zsuite_config.h"
#include "testhost/layout_ops.h"
#include "tests/support/command_test.h"

namespace {

using testhost::CallLog;

constexpr uint32_t kFullScreen = 42110;
constexpr uint32_t kPlaySlide = 42132;
constexpr uint32_t kSlidesList = 41232;

// Drives the commands through the host with a hand-moved clock. Tests that care about the repeat
// guards move now themselves and call exec; the others go through toggle.
class SlideShowTest : public CommandTest {
protected:
    void SetUp() override
    {
        // The guards count from when the commands are built, during SetUp. Each
        // test starts far after the last one, for runs of many tests in one process.
        static qint64 start = 0;
        // The static outlives each fixture object, so the first test in the process starts at 100
        // 000 000 ms, the second at 200 000 000 ms, and no test's clock runs behind an earlier
        // one's.
        start += 100'000'000;
        now = start;
        // The clock must be in place before the base SetUp builds the commands, or their guards
        // would start on another time base than now.
        zos::setTestClock([this] { return now; });
        CommandTest::SetUp();
    }
    void TearDown() override
    {
        // The lambda given to setTestClock reads a member of this fixture, so the clock is taken
        // out before the fixture goes away, but after the base teardown, which may still ask for
        // the time.
        CommandTest::TearDown();
        zos::setTestClock(nullptr);
        zsuite::config::reset();
    }

    // Executes after moving the clock on, so no guard refuses.
    HRESULT toggle(uint32_t id, IZCommandParams* params = nullptr)
    {
        // 1000 ms is twice the 500 ms interval of the guards, so two toggles in a row are both
        // accepted.
        now += 1000;
        return exec(id, params);
    }

    // Builds parameters naming the entrance twice: as text under shellEntryType and as the numeric
    // value. The reports can use both at once: "x" with 28 gives source "x" for the slide event
    // and "bottomtool" for the full screen event.
    testhost::TestCommandParams* source(const char* type, int value = 0)
    {
        testhost::TestCommandParams* p = entrance(value);
        p->values.insert(QStringLiteral("shellEntryType"), QString::fromLatin1(type));
        return p;
    }

    qint64 now = 0;
};

// If the accepted run is at t, the repeat at t+499 returns 1 and the run at t+500 returns 0. Had
// the refused repeat restarted the interval, the last run would come 1 ms after it and be refused
// too.
TEST_F(SlideShowTest, BothGuardsIgnoreARepeatWithin500msEachOnItsOwnClock)
{
    for (uint32_t id : { kFullScreen, kPlaySlide }) {
        now += 1000;
        EXPECT_EQ(exec(id), 0) << id;
        now += 499;
        // Reading the events also empties them, so the check after the repeat does not see the
        // report of the accepted run.
        events();
        EXPECT_EQ(exec(id), 1) << id;
        EXPECT_EQ(events(), QStringList()) << "an ignored repeat reports nothing";
        now += 1;
        EXPECT_EQ(exec(id), 0) << "500 ms after the accepted run, not the ignored one";
    }
    // Independent guards: slide playing right after full screen still runs.
    now += 1000;
    EXPECT_EQ(exec(kFullScreen), 0);
    now += 10;
    EXPECT_EQ(exec(kPlaySlide), 0);
}

// The manager's pending operation and annotation editing must end before the view changes, in this
// order. Entering sends two reports, the first with the caller's source and the second with the
// shared step's own.
TEST_F(SlideShowTest, EnteringFullScreenEndsTheManagersWorkAndReportsTwice)
{
    // Gives the manager both kinds of unfinished work, so that both End calls are due.
    doc.annotations->pendingOperation = 1;
    doc.annotations->annotationEditing = true;
    EXPECT_EQ(toggle(kFullScreen, source("tab_view")), 0);
    EXPECT_TRUE(doc.view->fullScreen);
    EXPECT_EQ(callsOf({ "AnnotationManager.EndPendingOperation",
                  "AnnotationManager.EndAnnotationEditing", "View.SetFullScreen" }),
        QStringList({ "AnnotationManager.EndPendingOperation",
            "AnnotationManager.EndAnnotationEditing", "View.SetFullScreen true" }));
    EXPECT_EQ(events(),
        QStringList({ "event pdf_basicfunc_read_fullscreen source=\"tab_view\"",
            "event pdf_basicfunc_read_fullscreen source=\"shortcut\"" }));

    // Leaving reports only the exit.
    EXPECT_EQ(toggle(kFullScreen, source("tab_view")), 0);
    EXPECT_FALSE(doc.view->fullScreen);
    EXPECT_EQ(events(), QStringList({ "event pdf_basicfunc_read_fullscreen exit=\"shortcut\"" }));

    // From the bottom tool (Value 28 on 42110).
    testhost::TestCommandParams* bottom = source("", 28);
    EXPECT_EQ(toggle(kFullScreen, bottom), 0);
    // Value 28 replaces "shortcut" in the second report; the first one is not checked here.
    EXPECT_EQ(events().last(), "event pdf_basicfunc_read_fullscreen source=\"bottomtool\"");
}

TEST_F(SlideShowTest, ABlockingWindowOrARefusingDocumentKeepsTheView)
{
    // A blocking window is no failure: the command returns 0 and still reports. The shared report
    // goes by the view's state after the attempt, and as the view is not full screen it is an
    // exit.
    doc.window->blocksFullScreen = 1;
    EXPECT_EQ(toggle(kFullScreen), 0);
    EXPECT_FALSE(doc.view->fullScreen);
    EXPECT_EQ(events(), QStringList({ "event pdf_basicfunc_read_fullscreen exit=\"shortcut\"" }));
    doc.window->blocksFullScreen = 0;

    // A refusing document stops both commands before any report, and both return 1.
    doc.document->fullScreenRefused = 1;
    EXPECT_EQ(toggle(kFullScreen), 1);
    EXPECT_EQ(toggle(kPlaySlide), 1);
    EXPECT_FALSE(doc.view->fullScreen);
    EXPECT_FALSE(doc.view->playingSlides);
    EXPECT_EQ(events(), QStringList());
    // The refusal is lifted first, so the failures below come from the closed document.
    doc.document->fullScreenRefused = 0;

    host.closeDocument();
    EXPECT_EQ(toggle(kFullScreen), 1);
    EXPECT_EQ(toggle(kPlaySlide), 1);
    EXPECT_EQ(events(), QStringList());
}

// The shared step reports the full screen state it finds. Starting slides leaves the test view's
// fullScreen false, so the first run ends with an exit report; with the flag set by hand, the
// second run reports an entrance.
TEST_F(SlideShowTest, PlayingSlidesReportsTheEnterThenTheSharedFullScreenStep)
{
    EXPECT_EQ(toggle(kPlaySlide, source("tab_view")), 0);
    EXPECT_TRUE(doc.view->playingSlides);
    EXPECT_EQ(events(),
        QStringList({ "event pdf_basicfunc_playslide_enter source=\"tab_view\"",
            "event pdf_basicfunc_read_fullscreen exit=\"shortcut\"" }));
    // A host that shows slides full screen.
    doc.view->fullScreen = true;
    // This run stops the show, yet it sends the enter event as well: that event goes out on both
    // directions of the toggle.
    EXPECT_EQ(toggle(kPlaySlide, source("x", 28)), 0);
    EXPECT_FALSE(doc.view->playingSlides);
    EXPECT_EQ(events(),
        QStringList({ "event pdf_basicfunc_playslide_enter source=\"x\"",
            "event pdf_basicfunc_read_fullscreen source=\"bottomtool\"" }));

    // Without a view only the enter is reported.
    host.app()->activeView = nullptr;
    EXPECT_EQ(toggle(kPlaySlide, source("tab_view")), 0);
    // Without an active view full screen returns 0 and reports nothing, so the single event below
    // belongs to the slide command.
    EXPECT_EQ(toggle(kFullScreen, source("tab_view")), 0);
    EXPECT_EQ(events(), QStringList({ "event pdf_basicfunc_playslide_enter source=\"tab_view\"" }));
}

// The expected strings give enabled, checked, visible and, for full screen, the value. Each toggle
// is checked by its own view flag, and reading mode hides both, except that a portfolio leaves
// slide playing visible but disabled.
TEST_F(SlideShowTest, TheTogglesStates)
{
    struct Row {
        const char* name;
        std::function<void()> arrange;
        const char* fullScreen;
        const char* playSlide;
    };
    const Row rows[] = {
        { "open document", [] {}, "E=1 C=0 V=1 Val=0", "E=1 C=0 V=1" },
        { "full screen", [this] { doc.view->fullScreen = true; }, "E=1 C=1 V=1 Val=0",
            "E=1 C=0 V=1" },
        { "playing", [this] { doc.view->playingSlides = true; }, "E=1 C=0 V=1 Val=0",
            "E=1 C=1 V=1" },
        { "reading mode", [this] { doc.view->readingMode = 1; }, "E=1 C=0 V=0 Val=0",
            "E=1 C=0 V=0" },
        { "portfolio in reading mode",
            [this] {
                doc.document->collection = true;
                doc.view->readingMode = 1;
            },
            "E=1 C=0 V=0 Val=0", "E=0 C=0 V=1" },
        { "no view",
            [this] {
                // The flag is set on a view that is then no longer active, so C=0 shows that the
                // state is taken from the active view.
                doc.view->fullScreen = true;
                host.app()->activeView = nullptr;
            },
            "E=1 C=0 V=1 Val=0", "E=1 C=0 V=1" },
        { "no document", [this] { host.closeDocument(); }, "E=0 C=0 V=1 Val=0", "E=0 C=0 V=1" },
    };
    for (const Row& r : rows) {
        // Each row gets a newly opened document, so flags of the previous row's view do not carry
        // over. The arrange lambdas reach doc through this and therefore act on the new one.
        doc = host.openDocument(QStringLiteral("Document"), 3);
        r.arrange();
        EXPECT_EQ(state(kFullScreen), r.fullScreen) << r.name;
        EXPECT_EQ(state(kPlaySlide), r.playSlide) << r.name;
    }
}

// Outside a show these commands return 0 without touching the view or the play tool. Their states,
// by contrast, tell the difference: disabled but still visible.
TEST_F(SlideShowTest, EndingTheShowAndItsJumpsNeedAPlayingView)
{
    EXPECT_EQ(state(1041), "E=0 V=1");
    EXPECT_EQ(state(1038), "E=0 V=1");
    // No parameters are passed, yet the exit event names playslide_rightmenu as its source.
    EXPECT_EQ(exec(1041), 0);
    EXPECT_EQ(exec(1038, source("playslide_rightmenu")), 0);
    EXPECT_EQ(exec(1062), 0);
    EXPECT_EQ(callsOf({ "View.EndSlideShow", "PlayTool" }), QStringList());
    // The events go out in any case, except the help's.
    EXPECT_EQ(events(),
        QStringList({ "event pdf_basicfunc_playslide_exit source=\"playslide_rightmenu\"",
            "event pdf_basicfunc_playslide_pagejump mode=\"5\" source=\"playslide_rightmenu\"" }));

    doc.view->playingSlides = true;
    // The flag governs the state of 1039 alone: executing the command below still reaches
    // PlayTool.PlayBack.
    rig.playTool->canPlayBack = false;
    EXPECT_EQ(state(1038), "E=1 V=1");
    EXPECT_EQ(state(1039), "E=0 V=1");
    EXPECT_EQ(state(1041), "E=1 V=1");
    EXPECT_EQ(exec(1038, source("shortcut")), 0);
    EXPECT_EQ(exec(1039, source("shortcut")), 0);
    EXPECT_EQ(exec(1062), 0);
    EXPECT_EQ(callsOf({ "PlayTool.GoToLastViewed", "PlayTool.PlayBack", "PlayTool.ShowHelp" }),
        QStringList({ "PlayTool.GoToLastViewed", "PlayTool.PlayBack", "PlayTool.ShowHelp" }));
    EXPECT_EQ(events(),
        QStringList({ "event pdf_basicfunc_playslide_pagejump mode=\"5\" source=\"shortcut\"",
            "event pdf_basicfunc_playslide_pagejump mode=\"6\" source=\"shortcut\"",
            "event pdf_basicfunc_playslide_help view=\"0\"" }));
    EXPECT_EQ(exec(1041), 0);
    EXPECT_FALSE(doc.view->playingSlides);

    // A view without a document jumps nowhere.
    doc.view->playingSlides = true;
    // The view is still playing, so it is the missing document that disables 1038 and keeps 1039
    // from reaching the tool.
    doc.view->document = nullptr;
    EXPECT_EQ(state(1038), "E=0 V=1");
    EXPECT_EQ(exec(1039), 0);
    EXPECT_EQ(callsOf({ "PlayTool.PlayBack" }), QStringList());
}

// The toggle keeps two flags in step, the annotation manager's and the tool's. The set value in
// the event is the state before the click: 1 for the run that hides the toolbar, 0 for the one
// that shows it.
TEST_F(SlideShowTest, TheQuickToolbarTogglesAndReportsWhatItDid)
{
    doc.view->playingSlides = true;
    EXPECT_EQ(state(1061), "E=1 C=1");
    EXPECT_EQ(exec(1061), 0);
    EXPECT_FALSE(doc.annotations->playToolbarShown);
    EXPECT_FALSE(rig.playTool->toolbarVisible);
    EXPECT_EQ(state(1061), "E=1 C=0");
    EXPECT_EQ(exec(1061), 0);
    EXPECT_TRUE(rig.playTool->toolbarVisible);
    EXPECT_EQ(events(),
        QStringList({ "event pdf_basicfunc_playslide_quicktool set=\"1\"",
            "event pdf_basicfunc_playslide_quicktool set=\"0\"" }));

    // Without the play tool nothing changes.
    static_cast<testhost::TestViewPanes*>(doc.view->panes)->panes.remove(1);
    EXPECT_EQ(exec(1061), 1);
    EXPECT_TRUE(doc.annotations->playToolbarShown);
    EXPECT_EQ(events(), QStringList());
}

// ---- the slide list

class SlidesListTest : public SlideShowTest {
protected:
    void SetUp() override
    {
        SlideShowTest::SetUp();
        // Tests keep this pointer to edit the nodes, while the command reads the same object
        // through the document.
        outline = host.adopt(new testhost::TestOutline);
        doc.document->outline = outline;
        // The list is enabled, and picks jump, while the view is playing.
        doc.view->playingSlides = true;
    }

    // Nodes "S0".."S<n-1>", node i at page i.
    void slides(int n)
    {
        outline->nodes.clear();
        for (int i = 0; i < n; ++i)
            outline->nodes.append({ QStringLiteral("S%1").arg(i), i, true });
        // The page count follows the nodes, because a pick whose page lies outside the document
        // shows a tip and does not jump.
        doc.view->pageCount = n;
    }

    // Refreshes the list at the current page: the titles handed out and the index.
    struct Handed {
        QStringList titles;
        int index;
    };
    // The order of the queries matters: PropRefresh builds the list for the current page, then the
    // items and the index are read from that build. When no items are handed out, the titles stay
    // empty.
    Handed refresh(int currentPage)
    {
        doc.view->currentPage = currentPage;
        mainSink->QueryCommandState(0, commandKey(PropRefresh, kSlidesList), 0, nullptr);
        Handed h { {}, 0 };
        IUnknown* items = nullptr;
        mainSink->QueryCommandState(0, commandKey(PropListItems, kSlidesList), 0, &items);
        if (items) {
            ComPtr<IROStrings> list;
            // QueryInterface adds a second reference, which the ComPtr gives back. The reference
            // that came with items is released separately below, or the leak test would count it.
            EXPECT_EQ(items->QueryInterface(IID_IROStrings, list.putVoid()), S_OK);
            uint32_t count = 0;
            list->GetCount(&count);
            for (uint32_t i = 0; i < count; ++i) {
                BSTR s = nullptr;
                list->GetItem(int(i), &s);
                h.titles << fromBstr(s);
                // Each title arrives as a string the caller owns and has to free.
                SysFreeString(s);
            }
            items->Release();
        }
        int64_t index = 0;
        mainSink->QueryCommandState(0, commandKey(PropListIndex, kSlidesList), 0, &index);
        // Narrowing to 32 bits keeps an index of -1 intact whether the sink filled 32 or 64 bits
        // of the slot.
        h.index = int32_t(index);
        return h;
    }

    HRESULT pick(int index)
    {
        testhost::TestCommandParams* p = host.newParams();
        p->keyed.insert(commandKey(PropListIndex, kSlidesList), index);
        return exec(kSlidesList, p);
    }

    testhost::TestOutline* outline = nullptr;
};

// The window starts 30 entries before the current slide, kept between 0 and count minus 60. For
// 100 slides at 90 the start would be 60 but is held at 40, so the index is 90 - 40 = 50; at 10 it
// is held at 0.
TEST_F(SlidesListTest, AtMostSixtyEntriesAroundTheCurrentSlide)
{
    struct Row {
        int count;
        int current;
        int first;
        int size;
        int index;
    };
    const Row rows[] = {
        { 100, 10, 0, 60, 10 },
        { 100, 90, 40, 60, 50 },
        { 100, 50, 20, 60, 30 },
        { 61, 60, 1, 60, 59 },
        { 60, 45, 0, 60, 45 },
    };
    for (const Row& r : rows) {
        slides(r.count);
        const Handed h = refresh(r.current);
        const QString name = QStringLiteral("%1 at %2").arg(r.count).arg(r.current);
        // An assertion that ends the test, since first() needs a non-empty list.
        ASSERT_EQ(h.titles.size(), r.size) << name.toStdString();
        EXPECT_EQ(h.titles.first(), QStringLiteral("S%1").arg(r.first)) << name.toStdString();
        EXPECT_EQ(h.index, r.index) << name.toStdString();
        // The index handed back refers to that window.
        CallLog::take();
        // The command has to add the window's start again: index 50 in the window starting at 40
        // must reach page 90.
        EXPECT_EQ(pick(h.index), 0);
        EXPECT_EQ(callsOf({ "View.GotoPage" }),
            QStringList({ QStringLiteral("View.GotoPage %1 true true").arg(r.current) }))
            << name.toStdString();
    }
    // No entry for the current page: the whole list, no index.
    slides(100);
    // Node 7 now points to page 70, so nothing matches page 7. The limit of sixty does not apply
    // then, and index 99 means entry 99.
    outline->nodes[7].page = 70;
    const Handed h = refresh(7);
    EXPECT_EQ(h.titles.size(), 100);
    EXPECT_EQ(h.index, -1);
    EXPECT_EQ(pick(99), 0);
    EXPECT_EQ(callsOf({ "View.GotoPage" }), QStringList({ "View.GotoPage 99 true true" }));
    EXPECT_EQ(events().filter("pagejump").last(),
        "event pdf_basicfunc_playslide_pagejump mode=\"4\" source=\"playslide_rightmenu\"");
}

// Two entries share page 1. Without a choice the first match wins; a choice of 2 holds while page
// 1 is shown, and is forgotten once page 2 has been shown.
TEST_F(SlidesListTest, ThePreviousChoiceStaysWhileItShowsTheCurrentPage)
{
    outline->nodes = { { "Title", 0, true }, { "Part A", 1, true }, { "Part A again", 1, true },
        { "End", 2, true } };
    EXPECT_EQ(refresh(1).index, 1);
    EXPECT_EQ(pick(2), 0);
    EXPECT_EQ(refresh(1).index, 2) << "the second entry of the page stays chosen";
    EXPECT_EQ(refresh(2).index, 3);
    EXPECT_EQ(refresh(1).index, 1);
}

// An outline that exists but has no nodes falls back to the three pages, numbered from 1. The
// first %d is replaced as plain text and any other placeholder stays as it is.
TEST_F(SlidesListTest, WithoutOutlineEntriesEachPageIsASlide)
{
    struct Row {
        const char* translation;
        QStringList titles;
    };
    const Row rows[] = {
        { nullptr, { "Page 1", "Page 2", "Page 3" } },
        { "Seite %d", { "Seite 1", "Seite 2", "Seite 3" } },
        // Translations never reach a formatter.
        { "Folie %s", { "Folie %s", "Folie %s", "Folie %s" } },
        { "%d of %d", { "1 of %d", "2 of %d", "3 of %d" } },
    };
    for (const Row& r : rows) {
        // A translation stays set for later rows, so the untranslated row has to come first.
        if (r.translation)
            zsuite::config::setTranslation("pdf_morane", "Page %d", r.translation);
        const Handed h = refresh(1);
        EXPECT_EQ(h.titles, r.titles) << (r.translation ? r.translation : "untranslated");
        EXPECT_EQ(h.index, 1);
    }
}

// Unusable nodes take no index: "C" is the third node but entry 1. An outline with nothing but
// unusable nodes gives an empty list and not page titles, and picking from it returns 1.
TEST_F(SlidesListTest, UnusableNodesAreLeftOutWithoutFallback)
{
    outline->nodes = { { "A", 0, true }, { "Broken", 1, false }, { "C", 2, true } };
    Handed h = refresh(2);
    EXPECT_EQ(h.titles, QStringList({ "A", "C" }));
    EXPECT_EQ(h.index, 1);

    outline->nodes = { { "Broken", 1, false } };
    h = refresh(0);
    EXPECT_EQ(h.titles, QStringList());
    EXPECT_EQ(h.index, -1);
    EXPECT_EQ(pick(0), 1);
    EXPECT_EQ(events(), QStringList());
}

// Two failures are kept apart. An index outside the three entries returns 1 and reports nothing; a
// valid entry whose page is 99 or -1 returns 0, shows the tip and reports the jump.
TEST_F(SlidesListTest, AnIndexOutOfRangeOrAPageOutsideTheDocument)
{
    outline->nodes = { { "A", 0, true }, { "Gone", 99, true }, { "Before", -1, true } };
    refresh(0);
    for (int index : { -1, 3 }) {
        EXPECT_EQ(pick(index), 1) << index;
        EXPECT_EQ(events(), QStringList()) << index;
    }
    for (int index : { 1, 2 }) {
        CallLog::take();
        EXPECT_EQ(pick(index), 0);
        EXPECT_EQ(callsOf({ "View.GotoPage", "View.ShowTipUtf8" }),
            QStringList({ "View.ShowTipUtf8 \"Invalid outline\" 1000 0" }))
            << index;
        EXPECT_EQ(events().size(), 1) << "the jump is still reported";
    }
    // The failed jump leaves no choice behind.
    EXPECT_EQ(refresh(0).index, 0);
}

// Picks return 0 and do nothing in both cases. A missing outline also gives no page titles, unlike
// an outline without nodes.
TEST_F(SlidesListTest, NotPlayingOrNoOutline)
{
    slides(3);
    doc.view->playingSlides = false;
    EXPECT_EQ(state(kSlidesList), "E=0 Idx=-1");
    EXPECT_EQ(pick(0), 0);
    doc.view->playingSlides = true;
    doc.document->outline = nullptr;
    EXPECT_EQ(state(kSlidesList), "E=1 Idx=-1");
    EXPECT_EQ(refresh(0).titles, QStringList());
    EXPECT_EQ(pick(0), 0);
    EXPECT_EQ(callsOf({ "View.GotoPage" }), QStringList());
    EXPECT_EQ(events(), QStringList());
}

TEST_F(SlidesListTest, TheListHandedOutLeaksNoReference)
{
    slides(5);
    // Both baselines are taken before the first refresh, so anything a refresh leaves behind shows
    // as a difference.
    const int objects = morane::moduleObjectCount();
    const long strings = SysLiveStringCount();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(refresh(i).titles.size(), 5);
    // A refreshed item left unread holds the one list until the next refresh.
    mainSink->QueryCommandState(0, commandKey(PropRefresh, kSlidesList), 0, nullptr);
    EXPECT_EQ(morane::moduleObjectCount(), objects + 1);
    mainSink->QueryCommandState(0, commandKey(PropRelease, kSlidesList), 0, nullptr);
    EXPECT_EQ(morane::moduleObjectCount(), objects);
    EXPECT_EQ(SysLiveStringCount(), strings);
    // One reference means that the command holds none to the outline after reading its nodes.
    EXPECT_EQ(outline->refCount(), 1);
}

} // namespace
