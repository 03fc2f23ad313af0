// The auto-scroll commands as the host runs them: switching the view's
// scrolling on and off, what is left before it starts, the stored speed and
// the states.
#include "testhost/layout_ops.h"
#include "testhost/settings.h"
#include "tests/support/command_test.h"

namespace {

constexpr uint32_t AutoWheel = 42534, NegOne = 42535, NegTwo = 42536, One = 42537, Two = 42538;
constexpr uint32_t kSpeed = 0xE00200F8;

class AutoScrollTest : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        tool = rig.autoScroll;
        settings = host.installSettings();
        testhost::CallLog::take();
    }
    // The calls of the watched objects or operations, in order.
    static QStringList watched(const QStringList& wanted) { return callsOf(wanted); }

    testhost::TestAutoScrollTool* tool = nullptr;
    testhost::TestSettingsService* settings = nullptr;
};

TEST_F(AutoScrollTest, StartsInOrderAndStopsWithoutEvent)
{
    settings->store(kSpeed, 2);
    doc.layout->continuousRead = false;
    EXPECT_EQ(exec(AutoWheel), 0);
    EXPECT_EQ(
        watched({ "AutoScrollTool.SetSpeed", "AutoScrollTool.Start", "AutoScrollTool.SetStatesLeft",
            "Layout.SetContinuousRead", "MainWindow.SetPointerMode", "CursorService.SetCursor" }),
        QStringList({ "MainWindow.SetPointerMode 1", "CursorService.SetCursor 206",
            "Layout.SetContinuousRead true", "AutoScrollTool.SetSpeed 2",
            "AutoScrollTool.Start true", "AutoScrollTool.SetStatesLeft false" }));
    EXPECT_TRUE(doc.layout->continuousRead);
    EXPECT_EQ(events(),
        QStringList({ R"(event pdf_basicfunc_read_autoscroll action="enter" source="tabstart")" }));
    EXPECT_EQ(state(AutoWheel), "E=1 C=1 V=1");
    // Running: it stops, from the shortcut when a Value came with it.
    EXPECT_EQ(exec(AutoWheel, entrance(1)), 0);
    EXPECT_EQ(watched({ "AutoScrollTool.Stop", "AutoScrollTool.Start" }),
        QStringList({ R"(AutoScrollTool.Stop false true "shortcut")" }));
    EXPECT_TRUE(events().isEmpty());
    EXPECT_EQ(state(AutoWheel), "E=1 C=0 V=1");
}

TEST_F(AutoScrollTest, UnreadableSpeedStartsAtMinusOne)
{
    settings->store(kSpeed, 2);
    settings->setResult(QStringLiteral("GetValue"), E_FAIL);
    EXPECT_EQ(exec(AutoWheel), 0);
    EXPECT_EQ(tool->speed, -1);
    EXPECT_TRUE(tool->running);
}

TEST_F(AutoScrollTest, DocumentsThatDoNotScroll)
{
    struct Row {
        const char* what;
        std::function<void()> set;
        int32_t result;
    };
    const Row rows[] = {
        { "e-book", [&] { doc.document->documentType = 1; }, 1 },
        { "super note", [&] { doc.document->superNoteMode = true; }, 0 },
        { "reading mode", [&] { doc.view->readingMode = 1; }, 0 },
        { "thumbnail layout", [&] { doc.layout->pageLayout = 4; }, 0 },
        { "thumbnail pane", [&] { doc.view->shownPanes = { 7 }; }, 0 },
        { "no tool", [&] { rig.activePane->autoScroll = nullptr; }, 0 },
        { "tool unavailable", [&] { tool->available = false; }, 0 },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.set();
        EXPECT_EQ(exec(AutoWheel), r.result);
        EXPECT_FALSE(tool->running);
        EXPECT_TRUE(events().isEmpty());
        doc.document->documentType = 0;
        doc.document->superNoteMode = false;
        doc.view->readingMode = 0;
        doc.layout->pageLayout = 0;
        doc.view->shownPanes.clear();
        rig.activePane->autoScroll = tool;
        tool->available = true;
    }
}

TEST_F(AutoScrollTest, StateStopsAScrollInReadingOrSuperNoteMode)
{
    tool->running = true;
    doc.view->readingMode = 1;
    EXPECT_EQ(state(AutoWheel), "E=0 C=0 V=1");
    EXPECT_EQ(watched({ "AutoScrollTool.Stop" }),
        QStringList({ R"(AutoScrollTool.Stop false true "other")" }));
    EXPECT_FALSE(tool->running);
    doc.view->readingMode = 0;
    doc.document->superNoteMode = true;
    EXPECT_EQ(state(AutoWheel), "E=0 C=0 V=1");
    EXPECT_TRUE(watched({ "AutoScrollTool.Stop" }).isEmpty());
    // Thumbnails disable it and the speeds.
    doc.document->superNoteMode = false;
    doc.layout->pageLayout = 4;
    doc.view->shownPanes = { 7 };
    EXPECT_EQ(state(AutoWheel), "E=0 C=0 V=1");
    EXPECT_EQ(state(Two), "E=0 C=0 V=1");
}

TEST_F(AutoScrollTest, SpeedsStoreAndStartOnlyWhenStopped)
{
    EXPECT_EQ(exec(NegTwo), 0);
    EXPECT_EQ(settings->values.value(kSpeed), 2);
    EXPECT_TRUE(tool->running);
    EXPECT_EQ(tool->speed, 2);
    EXPECT_EQ(events(),
        QStringList({ R"(event pdf_basicfunc_read_autoscroll action="enter" source="tabstart")" }));
    // While it runs only the speed is stored.
    testhost::CallLog::take();
    EXPECT_EQ(exec(One), 0);
    EXPECT_EQ(settings->values.value(kSpeed), -1);
    EXPECT_TRUE(watched({ "AutoScrollTool.Start", "AutoScrollTool.SetSpeed" }).isEmpty());
    EXPECT_TRUE(events().isEmpty());
    // Exactly one is checked: the stored speed.
    QStringList checked;
    for (uint32_t id : { NegOne, NegTwo, One, Two })
        checked << state(id);
    EXPECT_EQ(checked, QStringList({ "E=1 C=0 V=1", "E=1 C=0 V=1", "E=1 C=1 V=1", "E=1 C=0 V=1" }));
    // A refused store is returned; an unreadable one checks none.
    settings->setResult(QStringLiteral("SetValue"), E_INVALIDARG);
    EXPECT_EQ(exec(Two), E_INVALIDARG);
    settings->setResult(QStringLiteral("GetValue"), E_FAIL);
    EXPECT_EQ(state(One), "E=1 C=0 V=1");
}

TEST_F(AutoScrollTest, SpeedsWithoutSettings)
{
    host.app()->services.clear();
    EXPECT_EQ(exec(Two), 0);
    EXPECT_EQ(tool->speed, -1);
    EXPECT_EQ(state(Two), "E=1 C=0 V=1");
}

TEST_F(AutoScrollTest, WhatIsLeftBeforeAStart)
{
    struct Row {
        const char* what;
        std::function<void()> set;
        bool left;
        QStringList calls;
    };
    const Row rows[] = {
        { "annotation editing", [&] { doc.annotations->annotationEditing = true; }, true,
            { "AnnotationManager.EndAnnotationEditing" } },
        { "mixed content editing", [&] { doc.document->editKind = 7; }, true,
            { "MainWindow.SetImageEditMode false" } },
        { "editor mode 5", [&] { doc.editor->editMode = 5; }, true,
            { "Editor.LeaveEditMode5", "Editor.LeaveEditMode5" } },
        { "ink tool", [&] { window->tool = 24; }, true,
            { "MainWindow.SetTool 0", "MainWindow.SetGraffitiMode false" } },
        { "another tool", [&] { window->tool = 3; }, true, { "MainWindow.SetTool 0" } },
        { "the kept tool", [&] { window->tool = 26; }, false, {} },
        { "the ink tab", [&] { window->contextualTab = QStringLiteral("CT_Graffiti"); }, false,
            { "MainWindow.SetTool 0", "MainWindow.SetGraffitiMode false" } },
    };
    const QStringList wanted { "AnnotationManager.EndAnnotationEditing",
        "MainWindow.SetImageEditMode", "Editor.LeaveEditMode5", "MainWindow.SetGraffitiMode" };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.set();
        testhost::CallLog::take();
        EXPECT_EQ(exec(AutoWheel), 0);
        EXPECT_EQ(tool->statesLeft, r.left);
        // The calls up to the tool's start.
        QStringList got;
        for (const QString& line : testhost::CallLog::take()) {
            if (line.startsWith(QLatin1String("AutoScrollTool.Start")))
                break;
            const QString op = line.section(' ', 0, 0);
            if (wanted.contains(op)
                || (op == "MainWindow.SetTool" && !r.calls.isEmpty()
                    && r.calls.contains("MainWindow.SetTool 0")))
                got << line;
        }
        for (const QString& call : r.calls)
            EXPECT_TRUE(got.contains(call)) << call.toStdString();
        if (r.calls.isEmpty()) {
            EXPECT_TRUE(got.filter("GraffitiMode").isEmpty());
        }
        tool->running = false;
        doc.annotations->annotationEditing = false;
        doc.document->editKind = 0;
        doc.editor->editMode = 0;
        window->tool = 0;
        window->contextualTab.clear();
    }
}

TEST_F(AutoScrollTest, EditingIsResetToTheHand)
{
    doc.document->textEditing = true;
    doc.editor->editMode = 7;
    rig.textSelection->segments = { segment(0, 1, 1, 5, 5) };
    // A speed command resets the editing first, then leaves the other states.
    EXPECT_EQ(exec(Two), 0);
    const QStringList calls = watched({ "View.SetActiveObject", "Document.FinishFreeTextInput",
        "Document.SetPathEditing", "Editor.SetPathShapeKind", "TextSelection.Clear" });
    EXPECT_EQ(calls.mid(0, 5),
        QStringList({ "View.SetActiveObject 0 0", "Document.FinishFreeTextInput 1 1",
            "TextSelection.Clear", "Document.SetPathEditing false", "Editor.SetPathShapeKind 0" }));
    EXPECT_EQ(window->pointerMode, 1);
    EXPECT_FALSE(doc.document->textEditing);
}

} // namespace
