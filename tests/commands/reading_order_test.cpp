// The reading-order display and its three modes.
#include "commands/viewing/reading_order_commands.h"
#include "testhost/content_edit.h"
#include "testhost/settings.h"
#include "tests/support/command_test.h"

namespace {

// The ids handed to exec() and state(). ReadingOrder toggles the display; the other three pick a
// mode, stored as 0, 1 and 2 in the order written here.
constexpr uint32_t ReadingOrder = 42564, NoneMode = 42565, StructMode = 42566, ContentMode = 42567;
// The mode setting as the call log prints it. The fake's values map holds the same setting under
// the number 0xE0020160, so the tests can check it both ways.
const QString kModeSetting = QStringLiteral("id=0xE0020160");

// Puts fakes for the navigation panel, the pending task, the labeller and the settings behind the
// open document. A test sets their fields, runs a command and reads changes() for what the command
// did, in order.
class ReadingOrderTest : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        sidePanels.navigation = &navigation;
        doc.view->sidePanels = &sidePanels;
        doc.document->pendingTask = &task;
        doc.document->autoLabeler = &labeler;
        settings = host.installSettings();
        // Emptied last, so that the first changes() in a test does not pick up calls made during
        // setup.
        testhost::CallLog::take();
    }
    void TearDown() override
    {
        // The fakes are members of this fixture, so the view and the document must drop their
        // pointers before those members are destroyed.
        doc.view->sidePanels = nullptr;
        doc.document->pendingTask = nullptr;
        doc.document->autoLabeler = nullptr;
        CommandTest::TearDown();
    }
    // What the panel, the display flag, the view and the mode setting were asked to change.
    QStringList changes()
    {
        // Filters by name but keeps the order of the calls. The tests rely on a reading returning
        // just the calls since the one before.
        QStringList out;
        for (const QString& line : callsOf({ "NavigationPanel.SetState",
                 "NavigationPanel.SelectTab", "PendingTask.SetReadingOrderShown",
                 "PendingTask.SetReadingOrderMode", "View.Refresh", "Settings.SetValue" }))
            out << line;
        return out;
    }
    testhost::TestSidePanels sidePanels;
    testhost::TestNavigationPanel navigation;
    testhost::TestPendingTask task;
    testhost::TestAutoLabeler labeler;
    testhost::TestSettingsService* settings = nullptr;
};

TEST_F(ReadingOrderTest, ToggleOpensTheTabOrClosesThePanel)
{
    struct Row {
        const char* name;
        int state, tab;
        bool shownBefore;
        QStringList changes;
        int stateAfter, tabAfter;
    };
    // The panel is closed just for state 2 on tab 6, and closing leads to state 1, not 0.
    // Otherwise tab 6 is selected, after raising the state to 2 if it was 0. The third row has no
    // flag call because the flag already had the wanted value; the refresh comes regardless.
    const Row rows[] = {
        { "hidden panel", 0, 3, false,
            { "NavigationPanel.SetState 2 1", "NavigationPanel.SelectTab 6",
                "PendingTask.SetReadingOrderShown true", "View.Refresh 0" },
            2, 6 },
        // A closing panel on another tab only changes its tab.
        { "state 1 on another tab", 1, 3, false,
            { "NavigationPanel.SelectTab 6", "PendingTask.SetReadingOrderShown true",
                "View.Refresh 0" },
            1, 6 },
        { "open on another tab, flag already on", 2, 3, true,
            { "NavigationPanel.SelectTab 6", "View.Refresh 0" }, 2, 6 },
        { "open on the reading-order tab", 2, 6, true,
            { "NavigationPanel.SetState 1 1", "PendingTask.SetReadingOrderShown false",
                "View.Refresh 0" },
            1, 6 },
    };
    for (const Row& row : rows) {
        navigation.state = row.state;
        navigation.currentTab = row.tab;
        task.readingOrderShown = row.shownBefore;
        EXPECT_EQ(exec(ReadingOrder), 0) << row.name;
        EXPECT_EQ(changes(), row.changes) << row.name;
        EXPECT_EQ(navigation.state, row.stateAfter) << row.name;
        EXPECT_EQ(navigation.currentTab, row.tabAfter) << row.name;
    }

    // Without a navigation panel the display is switched off.
    sidePanels.navigation = nullptr;
    // Starts as true so that switching off shows in the log; a flag that already has the wanted
    // value is not set again.
    task.readingOrderShown = true;
    EXPECT_EQ(exec(ReadingOrder), 0);
    EXPECT_EQ(
        changes(), QStringList({ "PendingTask.SetReadingOrderShown false", "View.Refresh 0" }));
}

TEST_F(ReadingOrderTest, NothingChangesWhileLabellingRuns)
{
    labeler.running = true;
    navigation.state = 0;
    // Leaves no call at all while labelling runs, so the list checked below comes wholly from
    // StructMode.
    EXPECT_EQ(exec(ReadingOrder), 0);
    EXPECT_EQ(exec(StructMode), 0);
    // The mode is still stored and handed over; the panel and the flag stay.
    EXPECT_EQ(changes(),
        QStringList({ QStringLiteral("Settings.SetValue %1 value=1").arg(kModeSetting),
            "PendingTask.SetReadingOrderMode 1" }));
    EXPECT_EQ(navigation.state, 0);
    EXPECT_FALSE(task.readingOrderShown);
}

TEST_F(ReadingOrderTest, ModesRedrawWhenShownAndOpenTheDisplayWhenNot)
{
    struct Mode {
        uint32_t id;
        int mode;
    };
    const Mode modes[] = { { NoneMode, 0 }, { StructMode, 1 }, { ContentMode, 2 } };
    for (const Mode& m : modes) {
        const QString stored
            = QStringLiteral("Settings.SetValue %1 value=%2").arg(kModeSetting).arg(m.mode);
        const QString handed = QStringLiteral("PendingTask.SetReadingOrderMode %1").arg(m.mode);

        // Display already open: the mode is stored, then handed to the task, and one refresh
        // redraws it. The panel is not touched.
        navigation.state = 2;
        navigation.currentTab = 6;
        task.readingOrderShown = true;
        EXPECT_EQ(exec(m.id), 0) << m.id;
        EXPECT_EQ(changes(), QStringList({ stored, handed, "View.Refresh 0" })) << m.id;
        EXPECT_EQ(settings->values.value(0xE0020160), m.mode) << m.id;

        // Hidden panel: the same two steps, then the opening sequence of the toggle. The tab is
        // still 6 from the first half, yet it is selected again because the panel was in state 0.
        navigation.state = 0;
        task.readingOrderShown = false;
        EXPECT_EQ(exec(m.id), 0) << m.id;
        EXPECT_EQ(changes(),
            QStringList(
                { stored, handed, "NavigationPanel.SetState 2 1", "NavigationPanel.SelectTab 6",
                    "PendingTask.SetReadingOrderShown true", "View.Refresh 0" }))
            << m.id;
    }

    // Without the reading-order object the display is opened all the same.
    doc.document->pendingTask = nullptr;
    // With pendingTask null, neither the mode hand-over nor the flag change appears, while the
    // setting is still written.
    navigation.state = 0;
    EXPECT_EQ(exec(StructMode), 0);
    EXPECT_EQ(changes(),
        QStringList({ QStringLiteral("Settings.SetValue %1 value=1").arg(kModeSetting),
            "NavigationPanel.SetState 2 1", "NavigationPanel.SelectTab 6", "View.Refresh 0" }));
}

TEST_F(ReadingOrderTest, RefusedWithoutViewOrEditableDocument)
{
    host.app()->activeView = nullptr;
    for (const uint32_t id : { ReadingOrder, NoneMode, StructMode, ContentMode })
        EXPECT_EQ(exec(id), 1) << id;
    EXPECT_TRUE(changes().isEmpty());

    host.app()->activeView = doc.view;
    // Refusal takes both fields: canModify 0 says the document may not be modified,
    // permissionRestricted 1 that this is enforced. The last step clears the second alone and the
    // command runs.
    doc.document->canModify = 0;
    doc.document->permissionRestricted = 1;
    for (const uint32_t id : { ReadingOrder, NoneMode, StructMode, ContentMode })
        EXPECT_EQ(exec(id), 1) << id;
    EXPECT_TRUE(changes().isEmpty());

    // Permissions that are not enforced let a document that cannot be modified through.
    doc.document->permissionRestricted = 0;
    EXPECT_EQ(exec(ReadingOrder), 0);
    EXPECT_FALSE(changes().isEmpty());
}

TEST_F(ReadingOrderTest, ModeStateFollowsTheSetting)
{
    settings->values.insert(0xE0020160, 1);
    EXPECT_EQ(state(NoneMode), QStringLiteral("E=1 C=0 V=1"));
    EXPECT_EQ(state(StructMode), QStringLiteral("E=1 C=1 V=1"));
    EXPECT_EQ(state(ContentMode), QStringLiteral("E=1 C=0 V=1"));
    EXPECT_TRUE(changes().isEmpty());

    // An unreadable setting counts as the content mode; the none mode repairs it.
    settings->setResult(QStringLiteral("GetValue"), E_FAIL);
    // The fake still holds 1, but the failed read hides it, so StructMode loses its check mark.
    // These two queries must come before state(NoneMode), which writes 2 over the stored 1.
    EXPECT_EQ(state(StructMode), QStringLiteral("E=1 C=0 V=1"));
    EXPECT_EQ(state(ContentMode), QStringLiteral("E=1 C=1 V=1"));
    EXPECT_TRUE(changes().isEmpty());
    EXPECT_EQ(state(NoneMode), QStringLiteral("E=1 C=0 V=1"));
    EXPECT_EQ(changes(),
        QStringList({ QStringLiteral("Settings.SetValue %1 value=2").arg(kModeSetting) }));
    EXPECT_EQ(settings->values.value(0xE0020160), 2);
}

TEST_F(ReadingOrderTest, DisplayStateFollowsThePanel)
{
    navigation.state = 2;
    navigation.currentTab = 6;
    // Asking for the state also brings the flag in line with the panel. The flag was off while tab
    // 6 was open, so it is switched on and the view refreshed; asking again finds nothing to do.
    EXPECT_EQ(state(ReadingOrder), QStringLiteral("E=1 C=1 V=1"));
    EXPECT_EQ(
        changes(), QStringList({ "PendingTask.SetReadingOrderShown true", "View.Refresh 0" }));
    EXPECT_EQ(state(ReadingOrder), QStringLiteral("E=1 C=1 V=1"));
    EXPECT_TRUE(changes().isEmpty()) << "already in line";

    // Closed elsewhere: the display goes off at the next refresh.
    navigation.currentTab = 3;
    EXPECT_EQ(state(ReadingOrder), QStringLiteral("E=1 C=0 V=1"));
    EXPECT_EQ(
        changes(), QStringList({ "PendingTask.SetReadingOrderShown false", "View.Refresh 0" }));

    // A document that may not be modified: unchecked; disabled only under a
    // permission password.
    navigation.currentTab = 6;
    // This alone removes the check mark; E drops to 0 once securityType is 2 as well.
    doc.document->canModify = 0;
    EXPECT_EQ(state(ReadingOrder), QStringLiteral("E=1 C=0 V=1"));
    doc.document->securityType = 2;
    EXPECT_EQ(state(ReadingOrder), QStringLiteral("E=0 C=0 V=1"));

    host.app()->activeView = nullptr;
    EXPECT_EQ(state(ReadingOrder), QStringLiteral("E=0 C=0 V=1"));
}

} // namespace
