// The shape, note and stamp tool commands: pressing twice, over another
// tool, without a view, without the right to annotate; their states.
#include "tests/support/command_test.h"

namespace {

// One command and the values a press of it is expected to log. The tests below loop over the whole
// table, so a new row joins each of those loops and also needs one more character in the enabled
// strings of States.
struct ToolRow {
    uint32_t id;
    int tool;
    int type; // the active annotation type, -1 when the command sets none
    const char* report; // the usage type, null when none is sent
};
// The order matters: States matches its enabled strings to these rows by position. Tool and type
// are listed apart because they differ for most shapes, such as tool 14 with type 17. 42131 and
// 42143 share tool 13 and type 13, and only the first is reported.
const ToolRow kTools[] = {
    { 42131, 13, 13, "Shapes_Straightline" },
    { 42141, 19, 20, "Shapes_Arrow" },
    { 42138, 14, 17, "Shapes_Ova" },
    { 42137, 15, 16, "Shapes_Rectangle" },
    { 42142, 18, 21, "Shapes_Cloud" },
    { 42140, 17, 19, "Shapes_Custom" },
    { 42139, 16, 18, "Shapes_Polygon" },
    { 42143, 13, 13, nullptr },
    { 42117, 3, 10, nullptr },
    { 42146, 20, -1, nullptr },
};

class DrawingToolsTest : public CommandTest {
protected:
    // The entry type given here comes back as source="tab_comments" in the event, so a press with
    // these params is reported where a bare exec(id) is not.
    testhost::TestCommandParams* fromRibbon()
    {
        testhost::TestCommandParams* p = host.newParams();
        p->values.insert(QStringLiteral("shellEntryType"), QStringLiteral("tab_comments"));
        return p;
    }
    // Reading also consumes: PressedTwiceSwitchesOnThenOff reads after each press and expects just
    // the calls of that press. Unhiding annotations is in the filter, so an empty result also
    // means that they stayed hidden.
    QStringList toolCalls()
    {
        return callsOf({ "MainWindow.SetTool", "MainWindow.SetActiveAnnotationType",
            "Document.SetAnnotationsHidden" });
    }
    // The tool comes before the type, as the commands log them. A negative type leaves the second
    // line out: switched(18, 21) gives two calls, switched(20, -1) only "MainWindow.SetTool 20".
    static QStringList switched(int tool, int type)
    {
        QStringList calls { QStringLiteral("MainWindow.SetTool %1").arg(tool) };
        if (type >= 0)
            calls << QStringLiteral("MainWindow.SetActiveAnnotationType %1").arg(type);
        return calls;
    }
    // Callers check r.report first, since null there means that no event is expected.
    static QString report(const ToolRow& r)
    {
        return QStringLiteral("event pdf_basicfunc_comments_insert filetype=\"commonfile\" "
                              "source=\"tab_comments\" type=\"%1\"")
            .arg(QLatin1String(r.report));
    }
};

TEST_F(DrawingToolsTest, PressedTwiceSwitchesOnThenOff)
{
    for (const ToolRow& r : kTools) {
        // The last press of the previous row leaves its tool on. Without this reset 42143 would
        // start over tool 16 from 42139, which counts as its own, and go off on the first press.
        window->tool = 0;
        testhost::CallLog::take();
        events();
        EXPECT_EQ(exec(r.id, fromRibbon()), 0);
        EXPECT_EQ(toolCalls(), switched(r.tool, r.type)) << r.id;
        EXPECT_EQ(exec(r.id, fromRibbon()), 0);
        // Switching off resets the type along with the tool, except for 42146, which sets no type
        // and so logs only "MainWindow.SetTool 0".
        EXPECT_EQ(toolCalls(), switched(0, r.type >= 0 ? 0 : -1)) << r.id;
        // Switching off is reported just like switching on, hence the same line twice.
        const QStringList reports = r.report ? QStringList { report(r), report(r) } : QStringList();
        EXPECT_EQ(events(), reports) << r.id;
        // Without a "shellEntryType" nothing is reported.
        exec(r.id);
        EXPECT_TRUE(events().isEmpty()) << r.id;
    }
}

TEST_F(DrawingToolsTest, OverAnotherTool)
{
    for (const ToolRow& r : kTools) {
        // The cloud tool is replaced, not switched off; for the shape group
        // any shape tool is its own, so it goes off.
        window->tool = r.id == 42142 ? 19 : 18;
        testhost::CallLog::take();
        exec(r.id);
        if (r.id == 42143)
            EXPECT_EQ(toolCalls(), switched(0, 0));
        else
            EXPECT_EQ(toolCalls(), switched(r.tool, r.type)) << r.id;
    }
}

TEST_F(DrawingToolsTest, WithoutAViewOnlyTheToolsThatNeedNoneSwitch)
{
    host.app()->activeView = nullptr;
    doc.document->annotationsHidden = true;
    struct Row {
        uint32_t id;
        QStringList calls;
    };
    const Row rows[] = {
        { 42131, {} },
        { 42141, {} },
        { 42142,
            { "Document.SetAnnotationsHidden false", "MainWindow.SetTool 18",
                "MainWindow.SetActiveAnnotationType 21" } },
        // Through the tool switch, which finds hidden annotations and the
        // tool through the view, so both stay as they are.
        { 42143, { "MainWindow.SetActiveAnnotationType 0" } },
        { 42117, { "MainWindow.SetActiveAnnotationType 0" } },
        { 42146, { "Document.SetAnnotationsHidden false", "MainWindow.SetTool 20" } },
    };
    for (const Row& r : rows) {
        window->tool = 0;
        // 42142 is expected to unhide the annotations, so they are hidden again before each press
        // to keep the rows independent.
        doc.document->annotationsHidden = true;
        testhost::CallLog::take();
        exec(r.id);
        EXPECT_EQ(toolCalls(), r.calls) << r.id;
    }
}

TEST_F(DrawingToolsTest, WithoutTheRightToAnnotate)
{
    // 32 is the annotate bit; clearing it turns 0xF3C into 0xF1C and leaves the other rights in
    // place.
    doc.document->permissions = 0xF3C & ~32u;
    doc.document->permissionRestricted = 1;
    for (const ToolRow& r : kTools) {
        // A current shape tool is reset only by the commands that go
        // through the tool switch; nothing else changes, hidden stays hidden.
        window->tool = 16;
        doc.document->annotationsHidden = true;
        testhost::CallLog::take();
        EXPECT_EQ(exec(r.id), 0);
        // Stays empty for the rows not named below: they return 0 without touching tool, type or
        // hidden annotations.
        QStringList expected;
        if (r.id == 42131)
            expected
                = QStringList { "MainWindow.SetTool 0", "MainWindow.SetActiveAnnotationType 0" };
        else if (r.id == 42143)
            expected
                = QStringList { "MainWindow.SetTool 0", "MainWindow.SetActiveAnnotationType 0" };
        else if (r.id == 42117)
            expected
                = QStringList { "MainWindow.SetTool 0", "MainWindow.SetActiveAnnotationType 0" };
        EXPECT_EQ(toolCalls(), expected) << r.id;
    }
}

TEST_F(DrawingToolsTest, LineMarksSelectedTextAndNoteClearsIt)
{
    const PdfTextSegment s = segment(0, 0, 0, 4, 2);
    // With text selected, 42131 marks it using its type 13 and clears the selection. SetTool is in
    // the filter to show that the tool is not switched as well.
    rig.textSelection->segments = { s };
    exec(42131);
    EXPECT_EQ(
        callsOf({ "AnnotationManager.MarkSelection", "TextSelection.Clear", "MainWindow.SetTool" }),
        QStringList({ "AnnotationManager.MarkSelection [0:0,0,4,2] 13", "TextSelection.Clear" }));
    // The line command has just cleared the selection, so it is filled again for the note.
    rig.textSelection->segments = { s };
    exec(42117);
    EXPECT_EQ(
        callsOf({ "AnnotationManager.MarkSelection", "TextSelection.Clear", "MainWindow.SetTool" }),
        QStringList({ "TextSelection.Clear", "MainWindow.SetTool 3" }));
    doc.document->readOnly = 1;
    // The note left tool 3 on; from 0, a SetTool in the log could only come from the two shape
    // commands.
    window->tool = 0;
    exec(42141);
    exec(42142);
    EXPECT_TRUE(callsOf({ "MainWindow.SetTool" }).isEmpty());
}

TEST_F(DrawingToolsTest, States)
{
    struct Row {
        const char* name;
        std::function<void()> arrange;
        // Enabled of the ten rows of kTools, in order.
        QString enabled;
    };
    // Each arrange changes one condition from the open document. "0000000011" leaves only the last
    // two rows, 42117 and 42146, enabled. Read-only disables none of them, although 42141 and
    // 42142 do nothing when run on such a document.
    const Row rows[] = {
        { "open document", [] {}, "1111111111" },
        { "no document", [&] { host.closeDocument(); }, "0000000000" },
        { "security 2 without bit 32",
            [&] {
                doc.document->securityType = 2;
                doc.document->permissions = 0xF3C & ~32u;
            },
            "0000000011" },
        { "read-only", [&] { doc.document->readOnly = 1; }, "1111111111" },
        { "thumbnail mode",
            [&] {
                // Layout 4 and pane 7 are set together to make the thumbnail mode.
                doc.layout->pageLayout = 4;
                doc.view->shownPanes = { 7 };
            },
            "0000000001" },
    };
    for (const Row& r : rows) {
        r.arrange();
        QString enabled;
        for (const ToolRow& t : kTools)
            enabled += state(t.id).contains(QLatin1String("E=1")) ? '1' : '0';
        EXPECT_EQ(enabled, r.enabled) << r.name;
        // Undoes whatever arrange did, including the closed document, so that the next row and the
        // checks after the loop start from the open document again.
        host.app()->activeDocument = doc.document;
        host.app()->activeView = doc.view;
        doc.document->securityType = 0;
        doc.document->permissions = 0xF3C;
        doc.document->readOnly = 0;
        doc.layout->pageLayout = 0;
        doc.view->shownPanes.clear();
    }
    // The check mark follows the window's current tool alone; with tool 13 both 42131 and 42143
    // show it.
    for (const ToolRow& t : kTools) {
        window->tool = t.tool;
        EXPECT_EQ(state(t.id), QStringLiteral("E=1 C=1")) << t.id;
        window->tool = 0;
        EXPECT_EQ(state(t.id), QStringLiteral("E=1 C=0")) << t.id;
    }
    // Any shape tool checks the shape group; without a main window it keeps its defaults.
    window->tool = 17;
    EXPECT_EQ(state(42143), QStringLiteral("E=1 C=1"));
    host.app()->mainWindow = nullptr;
    EXPECT_EQ(state(42143), QStringLiteral("E=0 C=0"));
    host.app()->mainWindow = window;
}

} // namespace
