#include <gtest/gtest.h>

#include "commands/viewing/zoom_commands.h"
#include "testhost/editing.h"
#include "testhost/layout_ops.h"
#include "tests/support/command_run.h"

using testhost::CallLog;

namespace {

class ZoomCommandTest : public CommandRunTest {
protected:
    void SetUp() override
    {
        CommandRunTest::SetUp();
        attachViewSink();
        params = host.newParams();
        params->values.insert("shellEntryType", "tab_start");
    }
    QString zoomCalls() { return calls({ "Layout.SetZoom" }).join(" | "); }
    ICommandHandle* in = ZCommand_ZoomIn::Instance();
    ICommandHandle* out = ZCommand_ZoomOut::Instance();
    testhost::TestCommandParams* params = nullptr;
};

TEST_F(ZoomCommandTest, StepsThroughTheViewSink)
{
    struct Row {
        double zoom;
        bool slides;
        ICommandHandle* handler;
        QString expected; // the SetZoom call, empty: none
    };
    const Row rows[] = {
        { 1.0, false, in, "Layout.SetZoom 0.75 0.75 0 0 true true false" },
        { 1.0, false, out, "Layout.SetZoom 1.25 1.25 0 0 true true false" },
        { 0.005, false, in, "Layout.SetZoom 0.005 0.005 0 0 true true false" },
        { 0.0833, true, in, "" },
        { 0.05, true, out, "Layout.SetZoom 0.0833 0.0833 0 0 true true false" },
        { 64.0, false, out, "Layout.SetZoom 64 64 0 0 true true false" },
    };
    for (const Row& row : rows) {
        d.layout->zoom = row.zoom;
        d.view->playingSlides = row.slides;
        CallLog::take();
        EXPECT_EQ(run(row.handler, row.handler == in ? 42095 : 42096, params), 0);
        EXPECT_EQ(zoomCalls(), row.expected) << row.zoom;
        EXPECT_EQ(sent(),
            QStringList {
                QStringLiteral(R"(event pdf_basicfunc_read_ratio ratio="%1" source="tab_start")")
                    .arg(row.handler == in ? "ZoomIn" : "ZoomOut") });
    }
}

TEST_F(ZoomCommandTest, NothingWithoutAViewAndNoStepWithoutASink)
{
    host.app()->activeView = nullptr;
    EXPECT_EQ(run(in, 42095, params), 0);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(state(in, 42095).enabled(), 1);
    EXPECT_EQ(state(out, 42096).enabled(), 1);

    host.app()->activeView = d.view;
    d.view->viewEvent = nullptr;
    EXPECT_EQ(run(out, 42096, params), 0);
    EXPECT_EQ(zoomCalls(), "");
    EXPECT_EQ(sent().size(), 1);
    d.view->viewEvent = viewSink;
}

TEST_F(ZoomCommandTest, EndOfTableIsAFuzzyTest)
{
    struct Row {
        double percent;
        int in, out;
    };
    const Row rows[] = {
        { 1, 0, 1 },
        { 1.0001, 1, 1 },
        { 6400, 1, 0 },
        { 6400.03, 1, 0 },
        { 0.5, 1, 1 },
        { 7000, 1, 1 },
        { 100, 1, 1 },
    };
    for (const Row& row : rows) {
        d.layout->zoom = row.percent / 100.0;
        EXPECT_EQ(state(in, 42095).enabled(), row.in) << row.percent;
        EXPECT_EQ(state(out, 42096).enabled(), row.out) << row.percent;
    }
    host.closeDocument();
    EXPECT_EQ(state(in, 42095).enabled(), 0);
    EXPECT_EQ(state(out, 42096).enabled(), 0);
}

struct FitCase {
    uint32_t id;
    ICommandHandle* handler;
    int mode;
    int counter;
    const char* ratio;
};

FitCase fitCases[] = {
    { 42097, ZCommand_ZoomCurrent100::Instance(), 1, 7, "ActualSize" },
    { 42098, ZCommand_FitWidth::Instance(), 2, 8, "FitWidth" },
    { 42100, ZCommand_FitPageSize::Instance(), 3, 9, "FitPageSize" },
    { 42101, ZCommand_FitVisible::Instance(), 4, -1, nullptr },
};

TEST_F(ZoomCommandTest, FitModesCountAndReport)
{
    for (const FitCase& c : fitCases) {
        std::fill(std::begin(d.view->usageCounters), std::end(d.view->usageCounters), 0);
        EXPECT_EQ(run(c.handler, c.id, params), 0);
        EXPECT_EQ(d.layout->fitMode, c.mode);
        for (int field = 0; field < 16; ++field)
            EXPECT_EQ(d.view->usageCounters[field], field == c.counter ? 1 : 0)
                << c.id << " " << field;
        const QStringList expected = c.ratio
            ? QStringList { QStringLiteral(
                R"(event pdf_basicfunc_read_ratio ratio="%1" source="tab_start")")
                                .arg(c.ratio) }
            : QStringList();
        EXPECT_EQ(sent(), expected) << c.id;

        // Without counters the mode still changes; without a view the event still goes.
        d.view->hasCounters = false;
        d.layout->fitMode = 0;
        EXPECT_EQ(run(c.handler, c.id, params), 0);
        EXPECT_EQ(d.layout->fitMode, c.mode);
        d.view->hasCounters = true;
        sent();
        host.app()->activeView = nullptr;
        EXPECT_EQ(run(c.handler, c.id, params), 0);
        EXPECT_EQ(sent(), expected) << c.id;
        host.app()->activeView = d.view;
    }
}

TEST_F(ZoomCommandTest, FitStateInAndOutOfReadingMode)
{
    struct Row {
        bool reading;
        bool hide;
        // E C V per command, -1 = not set (the default applies)
        int state[4][3];
    };
    const Row rows[] = {
        { false, false, { { 1, 1, 1 }, { 1, 0, 1 }, { 1, 0, -1 }, { 1, 0, 1 } } },
        { true, false, { { 1, 1, 0 }, { 1, 0, 0 }, { 1, -1, 0 }, { 1, 0, 1 } } },
        { false, true, { { 1, 1, 1 }, { 1, 0, 1 }, { 1, 0, 0 }, { 1, 0, 0 } } },
        { true, true, { { 1, 1, 0 }, { 1, 0, 0 }, { 1, -1, 0 }, { 1, 0, 0 } } },
    };
    d.layout->fitMode = 1;
    for (const Row& row : rows) {
        d.view->readingMode = row.reading;
        mw->hideViewCommands = row.hide;
        for (int i = 0; i < 4; ++i) {
            const RecordingItem item = state(fitCases[i].handler, fitCases[i].id);
            EXPECT_EQ(item.ints.value(PropEnabled, -1), row.state[i][0])
                << i << row.reading << row.hide;
            EXPECT_EQ(item.ints.value(PropChecked, -1), row.state[i][1])
                << i << row.reading << row.hide;
            EXPECT_EQ(item.ints.value(PropVisible, -1), row.state[i][2])
                << i << row.reading << row.hide;
        }
    }
    // Fit visible keeps its check mark in reading mode.
    d.layout->fitMode = 4;
    d.view->readingMode = 1;
    EXPECT_EQ(state(fitCases[3].handler, 42101).ints.value(PropChecked), 1);

    // Without a main window the hiding test is skipped; without a view only Enabled is set.
    host.app()->mainWindow = nullptr;
    EXPECT_EQ(state(fitCases[3].handler, 42101).ints.value(PropVisible), 1);
    host.app()->activeView = nullptr;
    for (const FitCase& c : fitCases)
        EXPECT_EQ(state(c.handler, c.id).ints, (QMap<uint32_t, int> { { PropEnabled, 1 } }))
            << c.id;
    host.closeDocument();
    for (const FitCase& c : fitCases)
        EXPECT_EQ(state(c.handler, c.id).enabled(), 0) << c.id;
}

TEST_F(ZoomCommandTest, MagnifierOnlyWhileSlidesPlay)
{
    testhost::TestPlayTool tool;
    d.panes->panes.insert(1, static_cast<IZPdfPlayTool*>(&tool));
    ICommandHandle* magnifier = ZCommand_UseMagnifier::Instance();
    const QString event = R"(event pdf_basicfunc_playslide_magnifier source="tab_start")";

    EXPECT_EQ(state(magnifier, 1040).enabled(), 0);
    EXPECT_EQ(run(magnifier, 1040, params), 0);
    EXPECT_TRUE(calls({ "PlayTool.StartMagnifier" }).isEmpty());
    EXPECT_EQ(sent(), QStringList { event });

    d.view->playingSlides = true;
    EXPECT_EQ(state(magnifier, 1040).enabled(), 1);
    EXPECT_EQ(run(magnifier, 1040, params), 0);
    EXPECT_EQ(calls({ "PlayTool.StartMagnifier" }), QStringList { "PlayTool.StartMagnifier" });
    EXPECT_EQ(sent(), QStringList { event });

    d.view->document = nullptr;
    EXPECT_EQ(state(magnifier, 1040).enabled(), 0);
    EXPECT_EQ(run(magnifier, 1040, params), 0);
    EXPECT_TRUE(calls({ "PlayTool.StartMagnifier" }).isEmpty());
    sent();
    d.view->document = d.document;
    d.panes->panes.remove(1);
    host.app()->activeView = nullptr;
    EXPECT_EQ(run(magnifier, 1040, params), 0);
    EXPECT_EQ(sent(), QStringList { event });
}

} // namespace
