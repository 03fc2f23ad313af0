// Reading mode, panels and search: the view keys taskpane, navstate, navtab
// and background; set searchpane, set sidepanel.
#include "testhost/content_edit.h"
#include "testhost/mainwindow.h"
#include "testhost/view.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// Prepares the reading-mode state of the active view and the search and side panels of the main
// window. The view keys write plain fields, either on the view or on its navigation panel, which
// this helper finds or creates through the view's side panels. The two steps do the same for
// objects of the main window, after checking their numbers. Objects made here are adopted by the
// host and reused later, so one key does not wipe out what another has set.
testhost::TestNavigationPanel* navigation(Runner& r)
{
    testhost::TestView* view = activeTestView(r);
    auto* panels = dynamic_cast<testhost::TestSidePanels*>(view->sidePanels);
    // Missing side panels are created, so navstate and navtab work in either order on a fresh
    // view.
    if (!panels) {
        panels = r.host().adopt(new testhost::TestSidePanels);
        view->sidePanels = panels;
    }
    // The navigation panel is looked up separately, as the side panels may exist without one.
    auto* panel = dynamic_cast<testhost::TestNavigationPanel*>(panels->navigation);
    if (!panel) {
        panel = r.host().adopt(new testhost::TestNavigationPanel);
        panels->navigation = panel;
    }
    return panel;
}

using K = StateKeyRegistrar;
const K taskPane(viewKeys(), QStringLiteral("taskpane"),
    QStringLiteral("reading mode's task pane: 0 hidden, 1 and 2 the toolbox styles"), 0, 2,
    [](Runner& r, qint64 v) { activeTestView(r)->taskPaneState = int(v); });
// navstate and navtab write to the same panel: navstate 2 followed by navtab 3 leaves it open on
// the annotations tab.
const K navState(viewKeys(), QStringLiteral("navstate"),
    QStringLiteral("the navigation panel: 0 hidden, 1 closing, 2 open"), 0, 2,
    [](Runner& r, qint64 v) { navigation(r)->state = int(v); });
const K navTab(viewKeys(), QStringLiteral("navtab"),
    QStringLiteral("the navigation panel's tab: 1 bookmarks, 3 annotations"), 0, 100,
    [](Runner& r, qint64 v) { navigation(r)->currentTab = int(v); });
const K background(viewKeys(), QStringLiteral("background"),
    QStringLiteral("the page background style: 0 none, 3 eye shield"), 0, 100,
    [](Runner& r, qint64 v) { activeTestView(r)->backgroundMode = int32_t(v); });

StepRegistrar setSearchPane(QStringLiteral("set searchpane"),
    QStringLiteral("set searchpane STATE|none"),
    QStringLiteral("the main window's search pane and its state (2 shown), or none"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 1);
        testhost::TestMainWindow* mainWindow = hostMainWindow(r);
        // Detaches the pane; a later STATE then creates a new one.
        if (args[0] == QLatin1String("none")) {
            mainWindow->searchPane = nullptr;
            r.print(QStringLiteral("no search pane"));
            return;
        }
        // The number is checked before a pane is looked up or made, so a bad STATE leaves the main
        // window as it was.
        const qint64 state = Runner::number(args[0]);
        if (state < 0 || state > 100)
            throw StepError { QStringLiteral("STATE must be 0 to 100") };
        // An existing pane keeps its identity and just gets the new state.
        auto* pane = dynamic_cast<testhost::TestSearchPane*>(mainWindow->searchPane);
        if (!pane) {
            pane = r.host().adopt(new testhost::TestSearchPane);
            mainWindow->searchPane = pane;
        }
        pane->state = int(state);
        r.print(QStringLiteral("search pane state %1").arg(state));
    });

StepRegistrar setSidePanel(QStringLiteral("set sidepanel"),
    QStringLiteral("set sidepanel STATE [first=0|1]"),
    QStringLiteral("the main window's side panel (0 none, 1 and 2 shown); first: whether its "
                   "first kind can be shown (1 unless given)"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 2);
        const qint64 state = Runner::number(args[0]);
        if (state < 0 || state > 100)
            throw StepError { QStringLiteral("STATE must be 0 to 100") };
        // Without the option the value returns to 1, even if an earlier step gave first=0.
        int first = 1;
        if (args.size() == 2) {
            if (args[1] != QLatin1String("first=0") && args[1] != QLatin1String("first=1"))
                throw StepError { QStringLiteral("unknown option '%1'").arg(args[1]) };
            // The check above leaves two possible texts, so the last character is enough: first=0
            // gives 0, first=1 gives 1.
            first = args[1].endsWith(QLatin1Char('1')) ? 1 : 0;
        }
        testhost::TestMainWindow* mainWindow = hostMainWindow(r);
        auto* host = dynamic_cast<testhost::TestSidePanelHost*>(mainWindow->sidePanelHost);
        if (!host) {
            host = r.host().adopt(new testhost::TestSidePanelHost);
            mainWindow->sidePanelHost = host;
        }
        // The two values live in different places: the first kind on the panel host, the state on
        // the main window itself. "set sidepanel 2 first=0" stores 0 in the one and 2 in the
        // other.
        host->firstKind = first;
        mainWindow->sidePanelState = int(state);
        r.print(QStringLiteral("side panel state %1 first=%2").arg(state).arg(first));
    });

} // namespace
} // namespace mhost
