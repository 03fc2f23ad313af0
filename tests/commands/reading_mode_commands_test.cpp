/*
 * Runs the reading mode, bookmark, toolbox, background, navigation and floating toolbar commands
 * against a test host and checks state, logged calls and sent events. The fixture lends its own
 * cursor service and navigation panel to the host objects by pointer, so tests can set the panel's
 * state directly. The toolbox command remembers a style that outlives a single test. Tests that
 * change it therefore hide the toolbox once more from state 2 before they end.
 */
#include <gtest/gtest.h>

#include "commands/viewing/reading_mode_commands.h"
#include "testhost/annotmanager.h"
#include "testhost/content_edit.h"
#include "testhost/view_services.h"
#include "tests/support/command_run.h"

using testhost::CallLog;

namespace {

class ReadingModeTest : public CommandRunTest {
protected:
    void SetUp() override
    {
        CommandRunTest::SetUp();
        d.view->cursorService = &cursor;
        d.sidePanels->navigation = &navigation;
        d.layout->view = d.view;
        CallLog::take();
    }
    // One test points the view at a background panel that is a local variable, already destroyed
    // by the time this runs. The pointers are cleared before the base tear-down so that it cannot
    // reach them through the view.
    void TearDown() override
    {
        d.view->cursorService = nullptr;
        d.view->backgroundPanel = nullptr;
        CommandRunTest::TearDown();
    }
    testhost::TestCursorService cursor;
    testhost::TestNavigationPanel navigation;
};

TEST_F(ReadingModeTest, EnteringReportsBeforeItsRefusals)
{
    const QString event = R"(event pdf_basicfunc_read_readmode source="tab_start")";
    // Makes the command refuse because pending edits could not be finished. The event is still
    // expected, as it is sent before this check, while the reading mode stays 0.
    d.annotations->setAnswer("FinishPendingEdits", false);
    EXPECT_EQ(run(ZCommand_ReadingMode::Instance(), 1073), 1);
    EXPECT_EQ(sent(), QStringList { event });
    EXPECT_EQ(d.view->readingMode, 0);

    d.annotations->setAnswer("FinishPendingEdits", true);
    // The entrance is the one of the exit command (1074), as the host sets it.
    testhost::TestCommandParams* params = host.newParams();
    // The value sits under the exit command's id even though 1073 is run. With 36 the source
    // becomes "readingmode"; without parameters it is "tab_start".
    params->keyed.insert(commandKey(PropValue, 1074), 36);
    EXPECT_EQ(run(ZCommand_ReadingMode::Instance(), 1073, params), 0);
    EXPECT_EQ(sent(), QStringList { R"(event pdf_basicfunc_read_readmode source="readingmode")" });
    EXPECT_EQ(d.view->readingMode, 1);
    EXPECT_EQ(calls({ "View.SetReadingMode", "MainWindow.SetTool" }),
        (QStringList { "View.SetReadingMode true", "MainWindow.SetTool 0" }));

    // A missing active view also refuses the command after the event has gone out.
    host.app()->activeView = nullptr;
    EXPECT_EQ(run(ZCommand_ReadingMode::Instance(), 1073), 1);
    EXPECT_EQ(sent(), QStringList { event });
}

TEST_F(ReadingModeTest, ExitAndItsState)
{
    // Outside reading mode the exit item is both disabled and hidden; in reading mode it is
    // enabled and visible.
    EXPECT_EQ(state(ZCommand_ExitReadingMode::Instance(), 1074).ints,
        (QMap<uint32_t, int> { { PropEnabled, 0 }, { PropVisible, 0 } }));
    d.view->readingMode = 1;
    EXPECT_EQ(state(ZCommand_ExitReadingMode::Instance(), 1074).ints,
        (QMap<uint32_t, int> { { PropEnabled, 1 }, { PropVisible, 1 } }));
    EXPECT_EQ(run(ZCommand_ExitReadingMode::Instance(), 1074), 0);
    // Leaving reports its origin in a "quit" field, where entering uses "source".
    EXPECT_EQ(sent(), QStringList { R"(event pdf_basicfunc_read_readmode quit="tab_start")" });
    EXPECT_EQ(calls({ "View.ExitReadingMode" }), QStringList { "View.ExitReadingMode" });
}

TEST_F(ReadingModeTest, BookmarkPanelStates)
{
    const QString bookmark = R"(event pdf_basicfunc_bookmark source="tab_readingmode")";
    // One starting point of the panel with its expected result: the panel calls in order, and how
    // many copies of the same bookmark event are sent.
    struct Row {
        int state;
        int tab;
        QStringList calls;
        int reports;
    };
    // In state 2 with tab 1 current, the panel drops to state 1 and one event is sent. From state
    // 0 it is first raised to 2, then tab 1 is selected. In states 1 and 2 with tab 3 current the
    // tab changes and the state stays, and these rows send two events.
    const Row rows[] = {
        { 2, 1, { "NavigationPanel.SetState 1 1" }, 1 },
        { 0, 3, { "NavigationPanel.SetState 2 1", "NavigationPanel.SelectTab 1" }, 2 },
        { 1, 3, { "NavigationPanel.SelectTab 1" }, 2 },
        { 2, 3, { "NavigationPanel.SelectTab 1" }, 2 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.state << " " << row.tab);
        navigation.state = row.state;
        navigation.currentTab = row.tab;
        EXPECT_EQ(run(ZCommand_ReadingModeBookMark::Instance(), 1075), 0);
        EXPECT_EQ(calls({ "NavigationPanel.SetState", "NavigationPanel.SelectTab" }), row.calls);
        EXPECT_EQ(sent(), QVector<QString>(row.reports, bookmark).toList());
    }
    d.view->readingMode = 1;
    navigation.state = 2;
    navigation.currentTab = 1;
    EXPECT_EQ(state(ZCommand_ReadingModeBookMark::Instance(), 1075).ints,
        (QMap<uint32_t, int> { { PropEnabled, 1 }, { PropVisible, 1 }, { PropChecked, 1 } }));
    // Without a panel the run fails, but the item stays enabled and visible. The checked property
    // is left out rather than set to 0.
    d.sidePanels->navigation = nullptr;
    EXPECT_EQ(run(ZCommand_ReadingModeBookMark::Instance(), 1075), 1);
    EXPECT_EQ(state(ZCommand_ReadingModeBookMark::Instance(), 1075).ints,
        (QMap<uint32_t, int> { { PropEnabled, 1 }, { PropVisible, 1 } }));
}

TEST_F(ReadingModeTest, ToolboxRemembersItsStyle)
{
    ICommandHandle* toolbox = ZCommand_AnnoToolBox::Instance();
    // First use after load: style 2, with the task-pane notification.
    EXPECT_EQ(run(toolbox, 1076), 0);
    // Showing the toolbox uses the style it had when last hidden. This first check therefore needs
    // 2 to be the remembered style, which is why later code puts it back.
    EXPECT_EQ(d.view->taskPaneState, 2);
    EXPECT_EQ(calls({ "View.Notify" }), QStringList { "View.Notify code=6691" });
    // Hiding a toolbox the user had in style 1 remembers 1.
    d.view->taskPaneState = 1;
    EXPECT_EQ(run(toolbox, 1076), 0);
    EXPECT_EQ(d.view->taskPaneState, 0);
    EXPECT_EQ(
        calls({ "MainWindow.SetTool", "CursorService.SetCursor", "MainWindow.SetPointerMode" }),
        (QStringList { "MainWindow.SetTool 0", "CursorService.SetCursor 201",
            "MainWindow.SetPointerMode 0" }));
    EXPECT_EQ(run(toolbox, 1076), 0);
    EXPECT_EQ(d.view->taskPaneState, 1);
    // Showing it in style 1 sends no notification, while style 2 above sent code 6691.
    EXPECT_TRUE(calls({ "View.Notify" }).isEmpty());
    // Back to 2 for the tests after this one.
    d.view->taskPaneState = 2;
    // Hiding is what stores the style, so the pane is hidden from state 2.
    run(toolbox, 1076);

    d.document->readOnly = 1;
    EXPECT_EQ(run(toolbox, 1076), 1);
    d.document->readOnly = 0;
    // Clearing bit 32 turns 0xF3C into 0xF1C. With the restriction flag set this refuses the
    // command, and the read-only flag was reset first so that it is not the cause.
    d.document->permissions = 0xF3C & ~32u;
    d.document->permissionRestricted = 1;
    EXPECT_EQ(run(toolbox, 1076), 1);
}

TEST_F(ReadingModeTest, HidingTheToolboxEndsFreeTextInput)
{
    d.view->taskPaneState = 2;
    d.editor->editMode = 2;
    d.document->editKind = 3;
    // Sets the pointer mode before the run, and the log is emptied next so that this call does not
    // count as the command's.
    mw->SetPointerMode(0);
    CallLog::take();
    EXPECT_EQ(run(ZCommand_AnnoToolBox::Instance(), 1076), 0);
    // The edit kind is reset first and the cursor is restored last, with the free text input
    // finished in between.
    EXPECT_EQ(calls({ "Document.SetEditKind", "Document.FinishFreeTextInput",
                  "Document.SetTextEditing", "Editor.SetEditMode", "CursorService.SetCursor" }),
        (QStringList { "Document.SetEditKind 0", "Document.FinishFreeTextInput 1 1",
            "Document.SetTextEditing false", "Editor.SetEditMode 0",
            "CursorService.SetCursor 201" }));
    // Back to style 2 for the tests after this one.
    run(ZCommand_AnnoToolBox::Instance(), 1076);
    // The run above showed the toolbox. Setting state 2 and running once more hides it, which
    // makes 2 the remembered style.
    d.view->taskPaneState = 2;
    run(ZCommand_AnnoToolBox::Instance(), 1076);
}

TEST_F(ReadingModeTest, ToolboxState)
{
    ICommandHandle* toolbox = ZCommand_AnnoToolBox::Instance();
    d.view->readingMode = 1;
    d.view->taskPaneState = 1;
    EXPECT_EQ(state(toolbox, 1076).ints,
        (QMap<uint32_t, int> { { PropEnabled, 1 }, { PropVisible, 1 }, { PropChecked, 1 } }));
    d.document->securityType = 2;
    d.document->permissions = 0xF3C & ~32u;
    // Without the permission bit the query sets just the enabled property. Visible and checked are
    // missing although the pane is open in reading mode.
    EXPECT_EQ(state(toolbox, 1076).ints, (QMap<uint32_t, int> { { PropEnabled, 0 } }));
}

TEST_F(ReadingModeTest, EyeShieldOverEveryDocument)
{
    testhost::TestSettingsService* settings = host.installSettings();
    auto second = host.openDocument("Second", 1);
    auto third = host.openDocument("Third", 1);
    second.layout->view = second.view;
    third.layout->view = third.view;
    // The third layout reports no change when its style is set, so its document is expected to get
    // no notification.
    third.layout->backgroundChanges = false;
    // The first document stays the active one.
    host.app()->activeDocument = d.document;
    host.app()->activeView = d.view;
    CallLog::take();
    EXPECT_EQ(run(ZCommand_BackGroundEyeShield::Instance(), 42506), 0);
    EXPECT_EQ(settings->GetValue(0xE002002D, nullptr), 3);
    // The three layouts log under the same name. What tells them apart is the order: each style
    // call is followed by its document's notification, and the last one, for the third document,
    // stands alone.
    EXPECT_EQ(
        calls({ "Layout.SetBackgroundStyle", "Document.Notify", "Second.Notify", "Third.Notify" }),
        (QStringList { "Layout.SetBackgroundStyle 3", "Document.Notify code=106",
            "Layout.SetBackgroundStyle 3", "Second.Notify code=106",
            "Layout.SetBackgroundStyle 3" }));
    EXPECT_EQ(sent(), QStringList { R"(event pdf_basicfunc_read_background source="" style="3")" });
    EXPECT_EQ(state(ZCommand_BackGroundEyeShield::Instance(), 42506).ints,
        (QMap<uint32_t, int> { { PropEnabled, 1 }, { PropChecked, 1 }, { PropVisible, 1 } }));

    // Any background on is switched off, whatever its style.
    d.view->backgroundMode = 5;
    EXPECT_EQ(run(ZCommand_BackGroundEyeShield::Instance(), 42506), 0);
    EXPECT_EQ(settings->GetValue(0xE002002D, nullptr), 0);
    // The event carries style 3 for switching off as well, while the stored setting becomes 0.
    EXPECT_EQ(sent(), QStringList { R"(event pdf_basicfunc_read_background source="" style="3")" });
}

TEST_F(ReadingModeTest, ChangeBackgroundToTheChosenStyle)
{
    host.installSettings();
    testhost::TestBackgroundPanel panel;
    d.view->backgroundPanel = &panel;
    testhost::TestCommandParams* params = entrance(42108, 2);
    // The value under the command's own id is the style to apply, here 2. It ends up in the
    // layout, in the event and in the item's value.
    params->keyed.insert(commandKey(PropValue, 42108), 2);
    EXPECT_EQ(run(ZCommand_ChangeBackGround::Instance(), 42108, params), 0);
    EXPECT_FALSE(panel.visible);
    EXPECT_EQ(d.layout->backgroundStyle, 2);
    EXPECT_EQ(sent(), QStringList { R"(event pdf_basicfunc_read_background source="" style="2")" });
    EXPECT_EQ(state(ZCommand_ChangeBackGround::Instance(), 42108).ints,
        (QMap<uint32_t, int> { { PropEnabled, 1 }, { PropValue, 2 } }));

    // In reading mode an extra event with the source "readingmode" comes before the one with the
    // style.
    d.view->readingMode = 1;
    run(ZCommand_ChangeBackGround::Instance(), 42108, params);
    EXPECT_EQ(sent(),
        (QStringList { R"(event pdf_basicfunc_read_background source="readingmode")",
            R"(event pdf_basicfunc_read_background source="" style="2")" }));
    // Reading mode is still on here, but for document type 1 a single event of another name
    // replaces both.
    d.document->documentType = 1;
    run(ZCommand_ChangeBackGround::Instance(), 42108, params);
    EXPECT_EQ(
        sent(), QStringList { R"(event pdf_ebook_read_background source="tab_read" style="2")" });
}

TEST_F(ReadingModeTest, NavigationPaneAndBar)
{
    ICommandHandle* pane = ZCommand_HideNavigationPanel::Instance();
    navigation.state = 1;
    EXPECT_EQ(run(pane, 42543), 0);
    EXPECT_EQ(navigation.state, 0);
    EXPECT_EQ(sent(),
        QStringList { R"(event pdf_basicfunc_read_viewjump button="hide_view" funcname="view")" });
    // With the pane hidden, in state 0, the item's value is 2.
    EXPECT_EQ(state(pane, 42543).ints,
        (QMap<uint32_t, int> { { PropEnabled, 1 }, { PropValue, 2 }, { PropVisible, 1 } }));
    // Showing the pane puts it in state 2, not in the state 1 it had before it was hidden.
    EXPECT_EQ(run(pane, 42543), 0);
    EXPECT_EQ(navigation.state, 2);
    EXPECT_EQ(sent(),
        QStringList { R"(event pdf_basicfunc_read_viewjump button="show_view" funcname="view")" });
    // A missing panel and a missing document give different answers: without the panel the query
    // returns 1 and sets nothing, without a document it sets enabled to 0.
    d.sidePanels->navigation = nullptr;
    EXPECT_EQ(run(pane, 42543), 1);
    int32_t result = 0;
    EXPECT_TRUE(state(pane, 42543, &result).ints.isEmpty());
    EXPECT_EQ(result, 1);
    host.closeDocument();
    EXPECT_EQ(state(pane, 42543).ints, (QMap<uint32_t, int> { { PropEnabled, 0 } }));

    // The document is closed by now, so the bar command is expected to work from the main window's
    // state alone.
    ICommandHandle* bar = ZCommand_NavigationBarVisible::Instance();
    struct Row {
        int state;
        int next;
        int checked;
    };
    // State 0 goes to 2, while 1 and 2 both go to 0. State 7 is left as it is and the run still
    // returns 0. Its -1 is the default passed to the lookup and means that the checked property
    // was not set.
    for (const Row& row : { Row { 0, 2, 0 }, Row { 1, 0, 1 }, Row { 2, 0, 1 }, Row { 7, 7, -1 } }) {
        SCOPED_TRACE(row.state);
        mw->sidePanelState = row.state;
        EXPECT_EQ(state(bar, 42106).ints.value(PropChecked, -1), row.checked);
        EXPECT_EQ(run(bar, 42106), 0);
        EXPECT_EQ(mw->sidePanelState, row.next);
    }
    mw->hideViewCommands = true;
    EXPECT_EQ(state(bar, 42106).ints.value(PropVisible), 0);
}

TEST_F(ReadingModeTest, FloatingToolbarToggles)
{
    // The toolbar starts out visible in the test host, so the first run hides it and the second
    // brings it back.
    EXPECT_EQ(run(ZCommand_FloatToolBarVisible::Instance(), 42107), 0);
    EXPECT_FALSE(mw->floatToolBarVisible);
    EXPECT_EQ(run(ZCommand_FloatToolBarVisible::Instance(), 42107), 0);
    EXPECT_TRUE(mw->floatToolBarVisible);
}

} // namespace
