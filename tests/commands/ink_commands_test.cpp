// The ink commands: the two pens, the three value lists, the erasers, delete
// all and exit, and their states.
#include "framework/host/command_bars.h"
#include "testhost/menus.h"
#include "tests/support/command_test.h"

namespace {

using testhost::CallLog;

// Starts each test with known lists and a known pen: red is index 0 of the colours, 70 is index 1
// of the opacities, and the width 2.9 is cut down to 2, index 1 of the widths. The tests below
// rely on these positions when they pick "the same" value.
class InkTest : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        manager = doc.annotations;
        manager->inkColors = { QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255) };
        manager->inkOpacities = { 100, 70, 40 };
        manager->inkWidths = { 1, 2, 4 };
        manager->inkColor = QColor(255, 0, 0);
        manager->inkOpacity = 70;
        manager->inkWidth = 2.9; // read as 2
    }
    // The index chosen in a value list reaches the command the same way as an entrance does, as
    // its Value.
    testhost::TestCommandParams* pick(int index) { return entrance(index); }
    testhost::TestAnnotationManager* manager = nullptr;
};

// The first press sets the tool, the pen and the graffiti mode; the second clears the tool and
// leaves the other two, so the contextual tab's mode outlives the drawing tool.
TEST_F(InkTest, EachPenTwiceTurnsItsToolOnThenOnlyTheToolOff)
{
    struct Row {
        uint32_t id;
        int pen;
        const char* name;
    };
    for (const Row& r : { Row { 42509, 1, "Curve" }, Row { 42510, 2, "Beeline" } }) {
        // The row before leaves the graffiti mode on and may leave events behind. Both are cleared
        // so that the first press is seen to set them.
        window->tool = 0;
        window->graffitiMode = false;
        events();
        EXPECT_EQ(exec(r.id), 0) << r.id;
        EXPECT_EQ(window->tool, 24);
        EXPECT_EQ(window->inkPenType, r.pen);
        EXPECT_TRUE(window->graffitiMode);
        EXPECT_TRUE(CallLog::take().contains("MainWindow.UpdateContextualTab CT_Graffiti"));
        EXPECT_EQ(exec(r.id), 0);
        EXPECT_EQ(window->tool, 0) << "the second press turns only the tool off";
        EXPECT_EQ(window->inkPenType, r.pen);
        EXPECT_TRUE(window->graffitiMode);
        const QString action
            = QStringLiteral("event pdf_basicfunc_comments_randomdraw_action type=\"%1\"")
                  .arg(QLatin1String(r.name));
        const QStringList sent = events();
        // Switching off is reported with the same event as switching on, hence two equal entries
        // for two presses.
        EXPECT_EQ(sent.filter("randomdraw"), QStringList({ action, action })) << r.id;
        // Only the curve pen leaves edit mode before it draws.
        EXPECT_EQ(sent.filter("pdfedit_closeedit").size(), r.pen == 1 ? 1 : 0) << r.id;
    }
}

TEST_F(InkTest, TheShortcutEntranceIsReportedAndTheActionEvenWithoutAMainWindow)
{
    // Entrance 16 adds an event that names the shortcut, ahead of the action event. Entrance 3,
    // used below, adds nothing.
    EXPECT_EQ(exec(42509, entrance(16)), 0);
    EXPECT_EQ(events().filter("randomdraw"),
        QStringList({ "event pdf_basicfunc_comments_randomdraw source=\"shortcut\"",
            "event pdf_basicfunc_comments_randomdraw_action type=\"Curve\"" }));
    EXPECT_EQ(exec(42510, entrance(3)), 0);
    EXPECT_EQ(events(),
        QStringList({ "event pdf_basicfunc_comments_randomdraw_action type=\"Beeline\"" }));

    // Without a main window the command does nothing but report.
    ICommandHandle* draw = nullptr;
    // The handler is taken from the command table so that Execute can be called directly with an
    // application that has no main window. If the id had no row, draw would stay null and the
    // assertion would stop the test.
    for (const morane::CommandRow& row : morane::commandTable())
        if (row.id == 42509)
            draw = row.instance();
    ASSERT_TRUE(draw);
    host.app()->mainWindow = nullptr;
    // The result is 1, yet both events are sent: reporting comes before the main window is needed.
    EXPECT_EQ(draw->Execute(0, 42509, 0, entrance(16), host.app()), 1);
    EXPECT_EQ(events(),
        QStringList({ "event pdf_basicfunc_comments_randomdraw source=\"shortcut\"",
            "event pdf_basicfunc_comments_randomdraw_action type=\"Curve\"" }));
    // Put back so that the fixture ends with the window it began with.
    host.app()->mainWindow = window;
}

TEST_F(InkTest, GraffitiAnnotTogglesInkWithTheCurvePen)
{
    EXPECT_EQ(exec(42508), 0);
    EXPECT_EQ(window->tool, 24);
    EXPECT_EQ(window->inkPenType, 1);
    // Unlike a second press on a pen, this one also ends the graffiti mode.
    EXPECT_EQ(exec(42508), 0);
    EXPECT_EQ(window->tool, 0);
    EXPECT_FALSE(window->graffitiMode);
    // Refused annotating: nothing switched on.
    doc.document->readOnly = 0;
    // The document is writable, so the refusal comes from operation 7 being switched off alone.
    zsuite::config::setOperationEnable(doc.document, 7, false);
    EXPECT_EQ(exec(42508), 1);
    EXPECT_EQ(window->tool, 0);
}

// Value lists: the same or another value, with the ink tool on or off, from pen 0.
TEST_F(InkTest, ValueListsSwitchTheToolAndThePenValue)
{
    // The tool and the pen before and after one pick. controlNamed tells whether the command
    // records the name of its list as the active control.
    struct Row {
        const char* name;
        uint32_t id;
        int index;
        int toolBefore;
        int penBefore;
        int toolAfter;
        int penAfter;
        bool controlNamed;
    };
    // The tool goes off in one case only: the value is already the pen's and the tool is on. Every
    // other pick ends with tool 24. Pen 0 becomes pen 1, while pens 1 and 2 are kept. For the same
    // width, index 1 is 2, the pen's 2.9 is read as 2, the tool is 24, so it goes to 0.
    const Row rows[] = {
        { "other colour, tool off, pen 0", 42512, 1, 0, 0, 24, 1, true },
        { "other colour, tool on", 42512, 2, 24, 2, 24, 2, true },
        { "same colour, tool on", 42512, 0, 24, 2, 0, 2, false },
        { "same colour, tool off", 42512, 0, 0, 0, 24, 1, true },
        { "other opacity, tool off", 42513, 0, 0, 2, 24, 2, true },
        { "same opacity, tool on", 42513, 1, 24, 1, 0, 1, false },
        { "other width, tool off", 42514, 2, 0, 0, 24, 1, true },
        { "same width, tool on", 42514, 1, 24, 1, 0, 1, false },
    };
    // Ordered by command id, since the row's id minus 42512 is the index: 42513 gives 1, the
    // transparency list.
    const char* names[] = { "BD_GraffitiLineColor", "BD_GraffitiTransparency", "BD_GraffitiLineWidth" };
    for (const Row& r : rows) {
        // A pick changes the pen, so the values are set again for each row; otherwise "same" would
        // be measured against the pick before.
        manager->inkColor = QColor(255, 0, 0);
        manager->inkOpacity = 70;
        manager->inkWidth = 2.9;
        window->tool = r.toolBefore;
        window->inkPenType = r.penBefore;
        manager->activeControlName.clear();
        CallLog::take();
        EXPECT_EQ(exec(r.id, pick(r.index)), 0) << r.name;
        EXPECT_EQ(window->tool, r.toolAfter) << r.name;
        EXPECT_EQ(window->inkPenType, r.penAfter) << r.name;
        EXPECT_EQ(manager->activeControlName,
            r.controlNamed ? QString::fromLatin1(names[r.id - 42512]) : QString())
            << r.name;
        const QStringList log = CallLog::take();
        // One notification per run, also when the pick turned the tool off.
        EXPECT_EQ(log.filter("MainWindow.Notify code=1133").size(), 1) << r.name;
    }
    // A different value becomes the pen's.
    EXPECT_EQ(exec(42512, pick(2)), 0);
    EXPECT_EQ(manager->inkColor, QColor(0, 0, 255));
    EXPECT_EQ(exec(42513, pick(0)), 0);
    EXPECT_EQ(manager->inkOpacity, 100);
    EXPECT_EQ(exec(42514, pick(2)), 0);
    EXPECT_EQ(manager->inkWidth, 4.0);
}

TEST_F(InkTest, AnIndexWithoutAValueChangesNothing)
{
    // Index 3 fails in two ways: for the colours there is an entry but it is not a valid colour,
    // while the opacities and widths have three entries and end at index 2.
    manager->inkColors.append(QColor()); // index 3: a colour the host does not know
    // With an ink annotation selected, a value that was wrongly taken would show up as a batch
    // edit in the log.
    manager->select(23);
    for (uint32_t id : { 42512u, 42513u, 42514u }) {
        CallLog::take();
        EXPECT_EQ(exec(id, pick(3)), 1) << id;
        const QStringList log = CallLog::take();
        EXPECT_TRUE(log.filter("BeginBatchEdit").isEmpty()) << id;
        EXPECT_TRUE(log.filter("MainWindow.SetTool").isEmpty()) << id;
        EXPECT_TRUE(log.filter("Notify code=1133").isEmpty()) << id;
    }
}

TEST_F(InkTest, AnAllInkSelectionTakesTheValueAMixedOneIsLeftAlone)
{
    // Selecting adds to the selection, so two ink annotations are chosen. Their opacity is set one
    // by one inside a batch, whereas the colour goes to both in one call.
    manager->select(23);
    manager->select(23);
    EXPECT_EQ(exec(42513, pick(2)), 0);
    QStringList log = CallLog::take();
    const int begin = log.indexOf("AnnotationManager.BeginBatchEdit 0 0");
    // indexOf gives -1 for a missing line, and -1 would pass the "begins before it ends" check
    // below. The assertion rules that out.
    ASSERT_GE(begin, 0) << log.join('\n').toStdString();
    EXPECT_EQ(log.filter("AnnotationManager.SetAnnotationOpacity").size(), 2);
    EXPECT_LT(begin, log.indexOf("AnnotationManager.EndBatchEdit"));
    EXPECT_EQ(exec(42512, pick(1)), 0);
    EXPECT_EQ(CallLog::take().filter("SetAnnotationsColor"),
        QStringList({ "AnnotationManager.SetAnnotationsColor 2 0,255,0 1" }));

    // One annotation of another kind joins the two ink ones, which is enough to make the selection
    // mixed.
    manager->select(4);
    EXPECT_EQ(exec(42514, pick(0)), 0);
    log = CallLog::take();
    EXPECT_TRUE(log.filter("BatchEdit").isEmpty());
    EXPECT_TRUE(log.filter("SetAnnotationWidth").isEmpty());
    EXPECT_EQ(manager->inkWidth, 1.0) << "the pen takes it all the same";
}

TEST_F(InkTest, ErasersSwitchOnOnceAndReport)
{
    auto* fromRibbon = host.newParams();
    fromRibbon->values.insert(QStringLiteral("shellEntryType"), QStringLiteral("tab_comments"));
    // Set to false so that the check after the run shows the command turning it on; 42550 below
    // turns it off again.
    window->eraserPartMode = false;
    EXPECT_EQ(exec(42549, fromRibbon), 0);
    EXPECT_EQ(window->tool, 31);
    EXPECT_TRUE(window->eraserPartMode);
    QStringList log = CallLog::take();
    EXPECT_TRUE(log.contains("View.Notify code=773"));
    EXPECT_TRUE(log.filter("CursorService.SetCursor").isEmpty());
    // Pressing an eraser that is already on still succeeds, and it does not switch the tool off as
    // a second press on a pen does.
    EXPECT_EQ(exec(42549, fromRibbon), 0);
    log = CallLog::take();
    EXPECT_TRUE(log.filter("MainWindow.SetTool").isEmpty()) << "already on: only the report";
    EXPECT_FALSE(log.contains("View.Notify code=773"));

    EXPECT_EQ(exec(42550, fromRibbon), 0);
    EXPECT_EQ(window->tool, 32);
    EXPECT_FALSE(window->eraserPartMode);
    log = CallLog::take();
    EXPECT_TRUE(log.contains("View.Notify code=773"));
    EXPECT_TRUE(log.contains("CursorService.SetCursor 257"));
    EXPECT_EQ(events().size(), 3) << "every run reports its eraser";

    doc.document->readOnly = 1;
    EXPECT_EQ(exec(42550), 1);
    doc.document->readOnly = 0;
}

TEST_F(InkTest, DeleteAllAndExit)
{
    EXPECT_EQ(exec(42551), 0);
    EXPECT_TRUE(CallLog::take().contains("AnnotationManager.DeleteAllInk"));
    // The log was emptied by the check above, so the next one sees only the refused run.
    doc.document->readOnly = 1;
    EXPECT_EQ(exec(42551), 1);
    EXPECT_FALSE(CallLog::take().contains("AnnotationManager.DeleteAllInk"));
    doc.document->readOnly = 0;

    window->tool = 24;
    window->graffitiMode = true;
    // Exit drops the tool and the graffiti mode together and clears the selection as well.
    EXPECT_EQ(exec(42511), 0);
    EXPECT_EQ(window->tool, 0);
    EXPECT_FALSE(window->graffitiMode);
    EXPECT_TRUE(CallLog::take().contains("AnnotationManager.ClearSelection"));
}

TEST_F(InkTest, States)
{
    window->tool = 24;
    window->inkPenType = 2;
    window->graffitiMode = true;
    // The toggle is checked for either pen, while the pens' own buttons follow inkPenType. For the
    // lists, Val is the index of the pen's value: 70 gives 1, and 2.9 read as 2 gives 1.
    EXPECT_EQ(state(42508), "E=1 C=1 V=1");
    EXPECT_EQ(state(42509), "E=1 C=0 Val=0");
    EXPECT_EQ(state(42510), "E=1 C=1 Val=0");
    EXPECT_EQ(state(42511), "E=1 C=0 Val=0");
    EXPECT_EQ(state(42512), "E=1 Val=0");
    EXPECT_EQ(state(42513), "E=1 Val=1");
    EXPECT_EQ(state(42514), "E=1 Val=1");
    // Tool 31 belongs to 42549 and tool 32 to 42550, so just one eraser is checked at a time.
    window->tool = 32;
    EXPECT_EQ(state(42549), "E=1 C=0");
    EXPECT_EQ(state(42550), "E=1 C=1");
    EXPECT_EQ(state(42551), "E=1 C=0");

    // Rights management that forbids annotating disables the ink tool.
    auto* policy = host.adopt(new testhost::TestRightsPolicy);
    policy->canAnnotate = false;
    doc.document->rightsPolicy = policy;
    EXPECT_EQ(state(42508), "E=0 C=0 V=1");
    doc.document->rightsPolicy = nullptr;
    // The policy is already gone, so it is the graffiti mode being off that disables the exit
    // command.
    window->graffitiMode = false;
    EXPECT_EQ(state(42511), "E=0 C=0 Val=0");
}

} // namespace
