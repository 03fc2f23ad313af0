// The fill-sign marks, the portfolio panel, the thumbnail zoom, the find
// dialog and the key-press text-editing switch, driven through the main
// window's sink.
#include "testhost/mainwindow.h"
#include "tests/support/command_test.h"

namespace {

// The commands find the manager through the active document, so the fixture hangs it there. Tool 5
// and pointer mode 2 are nonzero starts, which makes the expected resets to 0 real changes.
class FillSign : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        marks = host.adopt(new testhost::TestFillSignManager);
        doc.document->fillSignManager = marks;
        window->tool = 5;
        window->pointerMode = 2;
    }
    // One list for manager and window keeps their order visible: the kind changes first, then
    // pointer mode and tool are reset.
    QStringList markCalls()
    {
        return callsOf({ "FillSign.SetCurrentKind", "FillSign.Deactivate",
            "MainWindow.SetPointerMode", "MainWindow.SetTool" });
    }
    static QString report(const char* click)
    {
        return QStringLiteral("event feature_scenario_task category=\"fill_sign\" click=\"%1\"")
            .arg(QLatin1String(click));
    }
    testhost::TestFillSignManager* marks = nullptr;
};

TEST_F(FillSign, ChoosingAKindSwitchesFromTheOtherOrOffWhenChosenAgain)
{
    struct Row {
        uint32_t id;
        int kind;
        const char* click;
    };
    const Row rows[] = { { 3120, 1, "cross" }, { 3121, 2, "check" }, { 3122, 3, "circle" },
        { 3123, 4, "line" }, { 3124, 5, "dot" } };
    for (const Row& r : rows) {
        // Starts from a kind other than the row's own, 1 for the check mark and 2 for the rest, so
        // that the first press switches over and does not switch off.
        marks->currentKind = r.kind == 2 ? 1 : 2;
        EXPECT_EQ(exec(r.id), 0) << r.id;
        EXPECT_EQ(markCalls(),
            QStringList({ QStringLiteral("FillSign.SetCurrentKind %1").arg(r.kind),
                "MainWindow.SetPointerMode 0", "MainWindow.SetTool 0" }))
            << r.id;
        EXPECT_EQ(state(r.id), "E=1 C=1") << r.id;
        // The kind is now the current one, so the same command sets kind 0, deactivates the marks
        // and resets pointer mode and tool again.
        EXPECT_EQ(exec(r.id), 0) << r.id;
        EXPECT_EQ(markCalls(),
            QStringList({ "FillSign.SetCurrentKind 0", "FillSign.Deactivate",
                "MainWindow.SetPointerMode 0", "MainWindow.SetTool 0" }))
            << r.id;
        EXPECT_EQ(state(r.id), "E=1 C=0") << r.id;
        // Both presses send the same click, and no params are needed for the report, unlike with
        // the drawing tools.
        EXPECT_EQ(events(), QStringList({ report(r.click), report(r.click) })) << r.id;
    }
}

TEST_F(FillSign, RefusedWithoutFillFormsRightMainWindowOrManager)
{
    doc.document->permissionRestricted = 1;
    // 256 is the right to fill forms; the other bits of 0xF3C stay set, so this right alone
    // decides.
    doc.document->permissions = 0xF3C & ~256u;
    EXPECT_EQ(exec(3121), 0);
    EXPECT_EQ(markCalls(), QStringList());
    // Each condition is put back before the next one is removed, so that every refusal has a
    // single cause.
    doc.document->permissions = 0xF3C;

    host.app()->mainWindow = nullptr;
    EXPECT_EQ(exec(3121), 0);
    EXPECT_EQ(markCalls(), QStringList());
    host.app()->mainWindow = window;

    doc.document->fillSignManager = nullptr;
    EXPECT_EQ(exec(3121), 0);
    EXPECT_EQ(markCalls(), QStringList());
    EXPECT_EQ(state(3121), "E=1 C=0");
    // Events are first read here, so this covers all three refused presses.
    EXPECT_TRUE(events().isEmpty());
}

TEST_F(FillSign, StateFollowsTheActiveDocument)
{
    marks->currentKind = 2;
    EXPECT_EQ(state(3121), "E=1 C=1");
    testhost::TestHost::OpenDocument other = host.openDocument(QStringLiteral("Other"), 1);
    auto* otherMarks = host.adopt(new testhost::TestFillSignManager);
    other.document->fillSignManager = otherMarks;
    // The newly opened document is now the active one, and its own manager has no kind chosen. The
    // first document still has kind 2, which must not show through.
    EXPECT_EQ(state(3121), "E=1 C=0");
    otherMarks->currentKind = 2;
    EXPECT_EQ(state(3121), "E=1 C=1");
    host.closeDocument();
    // Without a document the registered defaults stand.
    EXPECT_EQ(state(3121), "E=1 C=0");
}

// Sets up everything a panel command needs: a document that is a collection, and an active window
// that is a PDF window with a panel. The tests take these away or restrict them. The zoom, find
// and key-press tests use the same fixture but other objects.
class Portfolio : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        panel = host.adopt(new testhost::TestPortfolioPanel);
        pdfWindow = host.adopt(new testhost::TestWindow(QStringLiteral("PdfWindow")));
        pdfWindow->pdf = true;
        pdfWindow->portfolioPanel = panel;
        host.app()->activeWindow = static_cast<IZWindow*>(pdfWindow);
        doc.document->collection = true;
    }
    // The bare object name matches all of the panel's operations, so an empty list means the panel
    // was not called at all.
    QStringList panelCalls() { return callsOf({ "PortfolioPanel" }); }
    testhost::TestPortfolioPanel* panel = nullptr;
    testhost::TestWindow* pdfWindow = nullptr;
};

TEST_F(Portfolio, EachCommandCallsItsPanelOperation)
{
    struct Row {
        uint32_t id;
        const char* operation;
    };
    const Row rows[] = { { 3125, "SaveAs" }, { 3126, "SortByName" }, { 3127, "SortByModifyTime" },
        { 3128, "SortByCreateTime" }, { 3129, "SortBySize" }, { 3130, "Print" },
        { 3131, "SelectAll" }, { 3132, "ShowFileAttributes" } };
    for (const Row& r : rows) {
        // Drops whatever the state query of the previous row may have logged, so that the list
        // holds this command's call alone.
        testhost::CallLog::take();
        EXPECT_EQ(exec(r.id), 0) << r.id;
        EXPECT_EQ(panelCalls(), QStringList({ QStringLiteral("PortfolioPanel.") + r.operation }))
            << r.id;
        EXPECT_EQ(state(r.id), "E=1") << r.id;
    }
}

TEST_F(Portfolio, NothingWithoutPortfolioWindowOrPanel)
{
    // Being refused gives 1 here, while the fill-sign commands return 0 when they do nothing.
    doc.document->collection = false;
    EXPECT_EQ(exec(3126), 1);
    EXPECT_EQ(panelCalls(), QStringList());
    // The list commands still show enabled.
    EXPECT_EQ(state(3126), "E=1");
    doc.document->collection = true;

    pdfWindow->pdf = false;
    EXPECT_EQ(exec(3126), 1);
    pdfWindow->pdf = true;
    pdfWindow->portfolioPanel = nullptr;
    EXPECT_EQ(exec(3126), 1);
    host.app()->activeWindow = nullptr;
    EXPECT_EQ(exec(3126), 1);
    EXPECT_EQ(panelCalls(), QStringList());
}

TEST_F(Portfolio, OutputRestrictionStopsSavingAndPrinting)
{
    doc.document->outputRestricted = true;
    for (uint32_t id : { 3125u, 3130u }) {
        EXPECT_EQ(exec(id), 1) << id;
        EXPECT_EQ(state(id), "E=0") << id;
    }
    EXPECT_EQ(panelCalls().filter(QStringLiteral("SaveAs")), QStringList());
    EXPECT_EQ(panelCalls().filter(QStringLiteral(".Print")), QStringList());
    // The restriction belongs to the document; with none open, saving shows enabled again.
    host.closeDocument();
    EXPECT_EQ(state(3125), "E=1");
}

TEST_F(Portfolio, PrintStateFromTheBitsThePanelAndTheRestriction)
{
    struct Row {
        const char* name;
        int security;
        uint32_t bits;
        int restricted;
        int panelCanPrint;
        int enabled;
        int executed;
    };
    // Bit 4 is the print bit and 2048 the high-quality one. With bits 2048 and enforcement on,
    // 2048 & 4 is 0, so the state is E=0 and Execute returns 1; the same bits without enforcement
    // give E=1 and 0. State and result can also differ: when the panel refuses, the command is
    // disabled but still returns 0.
    const Row rows[] = {
        { "plain", 0, 0xF3C, 1, 1, 1, 0 },
        { "panel says no", 0, 0xF3C, 1, 0, 0, 0 },
        { "password, print bit", 2, 4, 1, 1, 1, 0 },
        // High-quality print alone is not the print bit: Execute refuses, so the
        // command is not shown enabled either.
        { "password, 2048 only, enforced", 2, 2048, 1, 1, 0, 1 },
        { "password, 2048 only, not enforced", 2, 2048, 0, 1, 1, 0 },
        { "password, no print bit", 2, 0, 0, 1, 0, 0 },
    };
    for (const Row& r : rows) {
        doc.document->securityType = r.security;
        doc.document->permissions = r.bits;
        doc.document->permissionRestricted = r.restricted;
        panel->canPrint = r.panelCanPrint;
        EXPECT_EQ(state(3130), QStringLiteral("E=%1").arg(r.enabled)) << r.name;
        EXPECT_EQ(exec(3130), r.executed) << r.name;
        // Empties the panel's calls before the next row.
        panelCalls();
    }
}

TEST_F(Portfolio, ThumbnailZoomSteps)
{
    EXPECT_EQ(exec(11010), 0);
    EXPECT_EQ(exec(11011), 0);
    EXPECT_EQ(callsOf({ "PageSelection.ZoomInThumbnails", "PageSelection.ZoomOutThumbnails" }),
        QStringList(
            { "PageSelection.ZoomInThumbnails 1.0", "PageSelection.ZoomOutThumbnails 1.0" }));
    // Only zooming in is limited here; the state of zooming out is decided separately and stays
    // enabled.
    doc.pageSelection->canZoomIn = 0;
    EXPECT_EQ(state(11010), "E=0");
    EXPECT_EQ(state(11011), "E=1");

    // An open document without a page selection gives 0 and a disabled state, whereas no document
    // at all gives 1. The log is read once after both runs, so neither may reach the page
    // selection.
    doc.document->pageSelection = nullptr;
    testhost::CallLog::take();
    EXPECT_EQ(exec(11010), 0);
    EXPECT_EQ(state(11010), "E=0");
    host.closeDocument();
    EXPECT_EQ(exec(11010), 1);
    EXPECT_EQ(callsOf({ "PageSelection" }), QStringList());
}

TEST_F(Portfolio, FindDialogExceptOverPageThumbnails)
{
    EXPECT_EQ(exec(42016), 0);
    EXPECT_EQ(
        callsOf({ "MainWindow.ShowFindDialog" }), QStringList({ "MainWindow.ShowFindDialog" }));
    // Layout 4 together with pane 7 is the page thumbnail mode. The command then returns 0 without
    // showing the dialog, and its state stays enabled and visible.
    doc.layout->pageLayout = 4;
    doc.view->shownPanes.append(7);
    EXPECT_EQ(exec(42016), 0);
    EXPECT_EQ(callsOf({ "MainWindow.ShowFindDialog" }), QStringList());
    EXPECT_EQ(state(42016), "E=1 V=1");
}

TEST_F(Portfolio, KeyPressTextEditingSwitch)
{
    // The switch works through the window's application, so it must be set before the first query.
    // Each run flips the value, and the check mark follows.
    window->application = host.app();
    EXPECT_EQ(state(42554), "E=1 C=0");
    EXPECT_EQ(exec(42554), 0);
    EXPECT_EQ(state(42554), "E=1 C=1");
    EXPECT_EQ(exec(42554), 0);
    EXPECT_EQ(state(42554), "E=1 C=0");
    EXPECT_EQ(mainSink->QueryCommandState(0, commandKey(PropRefresh, 42554), 0, nullptr), 0);

    // Without the application both running the command and its refresh query return 1 in place of
    // 0.
    window->application = nullptr;
    EXPECT_EQ(exec(42554), 1);
    EXPECT_EQ(mainSink->QueryCommandState(0, commandKey(PropRefresh, 42554), 0, nullptr), 1);
}

} // namespace
