// The measurement commands as the host runs them: entering and leaving the
// measuring mode, the three tools, the result panel, the scale dialog, the
// snapping switches and their states.
#include "testhost/content_edit.h"
#include "tests/support/command_test.h"

namespace {

constexpr uint32_t MeasureTool = 42524, Distance = 42525, Perimeter = 42526, Area = 42527,
                   Scale = 42528, ResultPanel = 42529, Endpoint = 42530, Midpoint = 42531,
                   PathSnap = 42532, Intersection = 42533, MeasureExit = 42542;

// Gives the open document a test controller whose measuring, mode and resultPanelShown fields the
// tests read and set directly.
class MeasurementTest : public CommandTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first because host and doc are used right after it. The call log is
        // emptied last, so nothing recorded during set-up is counted in a test's own calls.
        CommandTest::SetUp();
        controller = host.adopt(new testhost::TestMeasureController);
        doc.document->measureController = controller;
        host.uiService();
        testhost::CallLog::take();
    }
    testhost::TestMeasureController* controller = nullptr;
};

// One command id does both jobs: the first press finds measuring off and starts, the second finds
// it on and stops. The hidden flag is set again before the second press because the first one has
// already cleared it.
TEST_F(MeasurementTest, MeasureToolEntersAndLeaves)
{
    doc.document->annotationsHidden = true;
    // Reading the events empties them, so value(0) below is the first event of the command itself.
    events();
    EXPECT_EQ(exec(MeasureTool), 0);
    EXPECT_TRUE(controller->measuring);
    EXPECT_FALSE(doc.document->annotationsHidden);
    EXPECT_EQ(events().value(0), R"(event pdf_basicfunc_measure_enter source="tab_comments")");
    // Pressed while measuring: the same reports and clearing, then it stops.
    rig.textSelection->segments = { PdfTextSegment() };
    doc.document->annotationsHidden = true;
    EXPECT_EQ(exec(MeasureTool), 0);
    EXPECT_FALSE(controller->measuring);
    EXPECT_FALSE(doc.document->annotationsHidden);
    EXPECT_TRUE(rig.textSelection->segments.isEmpty());
    EXPECT_EQ(events().value(0), R"(event pdf_basicfunc_measure_enter source="tab_comments")");
    // The calls are read once for both presses, so a second Start on the way out would fail the
    // comparison.
    const QStringList calls = callsOf({ "MeasureController.Start", "MeasureController.Stop" });
    EXPECT_EQ(calls, QStringList({ "MeasureController.Start", "MeasureController.Stop" }));
}

TEST_F(MeasurementTest, MeasureToolRefusals)
{
    struct Row {
        const char* what;
        std::function<void()> set;
    };
    const Row rows[] = {
        { "read-only", [&] { doc.document->readOnly = 1; } },
        { "no controller", [&] { doc.document->measureController = nullptr; } },
        { "no view", [&] { host.app()->activeView = nullptr; } },
        { "no annotate permission",
            [&] {
                // Taking bit 32 out of 0xF3C leaves 0xF1C. The restriction flag is set along with
                // it.
                doc.document->permissions = 0xF3C & ~32u;
                doc.document->permissionRestricted = 1;
            } },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.set();
        events();
        EXPECT_EQ(exec(MeasureTool), 1);
        // The fixture keeps its own pointer, so the controller can still be inspected in the row
        // that takes it from the document.
        EXPECT_FALSE(controller->measuring);
        EXPECT_TRUE(events().isEmpty());
        // Puts back every field a row may have changed, so the next row breaks one condition only.
        // A new row that touches another field needs its reset here.
        doc.document->readOnly = 0;
        doc.document->measureController = controller;
        host.app()->activeView = doc.view;
        doc.document->permissions = 0xF3C;
        doc.document->permissionRestricted = 0;
    }
}

// A first press sets both the window's tool and the controller's mode, with one event and one
// notification. The second press sets both back to 0 and reports nothing.
TEST_F(MeasurementTest, EachToolTwice)
{
    struct Row {
        uint32_t id;
        int tool;
        int mode;
        const char* type;
    };
    const Row rows[] = { { Distance, 27, 1, "distance" }, { Perimeter, 28, 2, "perimeter" },
        { Area, 29, 3, "area" } };
    for (const Row& r : rows) {
        events();
        EXPECT_EQ(exec(r.id), 0);
        EXPECT_EQ(window->tool, r.tool);
        EXPECT_EQ(controller->mode, r.mode);
        EXPECT_EQ(events(),
            QStringList({ QStringLiteral(R"(event pdf_basicfunc_measure_options type="%1")")
                              .arg(r.type) }));
        EXPECT_EQ(callsOf({ "AnnotationManager.Notify" }),
            QStringList({ "AnnotationManager.Notify code=5378" }));
        EXPECT_EQ(exec(r.id), 0);
        EXPECT_EQ(window->tool, 0);
        EXPECT_EQ(controller->mode, 0);
        EXPECT_TRUE(events().isEmpty());
        EXPECT_TRUE(callsOf({ "AnnotationManager.Notify" }).isEmpty());
    }
    // Tool 27 with another mode switches to the distance mode again.
    window->tool = 27;
    // Tool 27 belongs to Distance but mode 3 to Area. Only a match of both counts as already on;
    // judged by the tool alone, this press would switch off and leave 0 in both.
    controller->mode = 3;
    EXPECT_EQ(exec(Distance), 0);
    EXPECT_EQ(controller->mode, 1);
    EXPECT_EQ(window->tool, 27);
    // Switching on needs the measuring mode's tests.
    window->tool = 0;
    doc.document->readOnly = 1;
    // The refused press still answers 0. The mode stays at the 1 left by the Distance press above,
    // which shows that Area's 3 was never written.
    EXPECT_EQ(exec(Area), 0);
    EXPECT_EQ(window->tool, 0);
    EXPECT_EQ(controller->mode, 1);
}

TEST_F(MeasurementTest, TheNotificationRecord)
{
    // The lambda checks the record while the notification is being sent. Its expectations do not
    // run if the notification never comes, so the count after exec is needed as well.
    doc.annotations->notify.answer<tvoPdfMeasureResultNotify>(
        5378, [&](tvoPdfMeasureResultNotify& n) {
            EXPECT_EQ(n.target, static_cast<void*>(host.app()));
            EXPECT_EQ(n.value1, 0u);
            EXPECT_EQ(n.value2, 0u);
            EXPECT_EQ(n.count1, 1);
            EXPECT_EQ(n.count2, 1);
            EXPECT_EQ(n.index, -1);
        });
    exec(Perimeter);
    EXPECT_EQ(callsOf({ "AnnotationManager.Notify" }).size(), 1);
}

// The event's suffix tells the state before the press: showing the panel sends result_panel_0 with
// code 5377, hiding it sends result_panel_1 with code 5380.
TEST_F(MeasurementTest, ResultPanelBothWays)
{
    events();
    EXPECT_EQ(exec(ResultPanel), 0);
    EXPECT_TRUE(controller->resultPanelShown);
    EXPECT_EQ(callsOf({ "View.Notify" }), QStringList({ "View.Notify code=5377" }));
    EXPECT_EQ(
        events(), QStringList({ R"(event pdf_basicfunc_measure_options type="result_panel_0")" }));
    EXPECT_TRUE(state(ResultPanel).contains("C=1"));
    EXPECT_EQ(exec(ResultPanel), 0);
    EXPECT_FALSE(controller->resultPanelShown);
    EXPECT_EQ(callsOf({ "View.Notify" }), QStringList({ "View.Notify code=5380" }));
    EXPECT_EQ(
        events(), QStringList({ R"(event pdf_basicfunc_measure_options type="result_panel_1")" }));
}

TEST_F(MeasurementTest, ScaleDialog)
{
    events();
    EXPECT_EQ(exec(Scale), 0);
    EXPECT_EQ(events(), QStringList({ R"(event pdf_basicfunc_measure_options type="scale")" }));
    EXPECT_TRUE(callsOf({ "UiService.CreateDialog" }).value(0).contains("16489"));
    // The event goes first, also when the dialog cannot be shown.
    host.uiService()->failingDialogs.insert(16489);
    EXPECT_EQ(exec(Scale), 1);
    EXPECT_EQ(events(), QStringList({ R"(event pdf_basicfunc_measure_options type="scale")" }));
}

TEST_F(MeasurementTest, SnappingFlags)
{
    const struct {
        uint32_t id;
        int kind;
    } rows[] = { { Endpoint, 0 }, { Midpoint, 1 }, { PathSnap, 2 }, { Intersection, 3 } };
    // The switches are independent and stay on as the loop goes. After PathSnap, kind 2, the kinds
    // 0 to 2 must show C=1 and Intersection, kind 3, still C=0.
    for (const auto& r : rows) {
        EXPECT_EQ(exec(r.id), 0);
        for (const auto& other : rows) {
            const bool on = other.kind <= r.kind;
            EXPECT_TRUE(state(other.id).contains(on ? "C=1" : "C=0"))
                << other.id << " after " << r.id;
        }
    }
    // Without a controller only the path switch stays enabled.
    doc.document->measureController = nullptr;
    // Without a controller the command still answers 0, although its state is disabled.
    EXPECT_EQ(exec(Endpoint), 0);
    EXPECT_TRUE(state(PathSnap).contains("E=1"));
    EXPECT_TRUE(state(Endpoint).contains("E=0"));
}

TEST_F(MeasurementTest, States)
{
    EXPECT_EQ(state(MeasureTool), "E=1 V=1 Val=1");
    EXPECT_TRUE(state(MeasureExit).contains("E=0"));
    controller->measuring = true;
    // Mode 2 is Perimeter's, so that tool alone of the two checked next is shown as pressed.
    controller->mode = 2;
    EXPECT_TRUE(state(MeasureExit).contains("E=1"));
    EXPECT_TRUE(state(Perimeter).contains("C=1"));
    EXPECT_TRUE(state(Distance).contains("C=0"));
    // XFA, or security 2 without bit 32: disabled.
    doc.document->xfa = 1;
    EXPECT_EQ(state(MeasureTool), "E=0 V=1 Val=1");
    // XFA is cleared again so that the next refusal can only come from the security type and the
    // missing bit. The restriction flag is not set here.
    doc.document->xfa = 0;
    doc.document->securityType = 2;
    doc.document->permissions = 0xF3C & ~32u;
    EXPECT_EQ(state(MeasureTool), "E=0 V=1 Val=1");
    // No document: the registered defaults.
    host.closeDocument();
    EXPECT_EQ(state(MeasureTool), "E=0 V=0 Val=1");
}

} // namespace
