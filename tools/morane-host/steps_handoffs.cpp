// Reading order, labelling and document services: doc keys readingorder,
// replacetext, labelling, repair, blocking; view keys navstate, navtab.
#include "testhost/content_edit.h"
#include "testhost/document.h"
#include "testhost/view.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// Registers state keys that turn a number into a field on a test-host object of the active
// document or view. pendingTask() and navigationPanel() find the object a key writes to, and adopt
// a new one into the slot when it is empty or holds another class. Keys can therefore come in any
// order, and two keys of one object add up: readingorder and replacetext share one pending task,
// navstate and navtab one navigation panel.
testhost::TestPendingTask* pendingTask(Runner& r)
{
    testhost::TestDocument* d = activeTestDocument(r);
    auto* task = dynamic_cast<testhost::TestPendingTask*>(d->pendingTask);
    if (!task) {
        task = r.host().adopt(new testhost::TestPendingTask);
        d->pendingTask = task;
    }
    return task;
}

testhost::TestNavigationPanel* navigationPanel(Runner& r)
{
    testhost::TestView* v = activeTestView(r);
    auto* panels = dynamic_cast<testhost::TestSidePanels*>(v->sidePanels);
    if (!panels) {
        panels = r.host().adopt(new testhost::TestSidePanels);
        v->sidePanels = panels;
    }
    // The panel hangs below the side panels, so those are settled first; panels cannot be null
    // from here on.
    auto* navigation = dynamic_cast<testhost::TestNavigationPanel*>(panels->navigation);
    if (!navigation) {
        navigation = r.host().adopt(new testhost::TestNavigationPanel);
        panels->navigation = navigation;
    }
    return navigation;
}

using K = StateKeyRegistrar;
// The value 0 still creates the pending task, with its display off.
const K readingOrder(documentKeys(), QStringLiteral("readingorder"),
    QStringLiteral("it has a reading-order object, its display shown (1) or not (0)"), 0, 1,
    [](Runner& r, qint64 v) { pendingTask(r)->readingOrderShown = v != 0; });
const K replaceText(documentKeys(), QStringLiteral("replacetext"),
    QStringLiteral("it has a reading-order object in replace-text mode (1) or not (0)"), 0, 1,
    [](Runner& r, qint64 v) { pendingTask(r)->replaceTextMode = v != 0; });
const K labelling(documentKeys(), QStringLiteral("labelling"),
    QStringLiteral("it has an automatic labeller, running (1) or not (0)"), 0, 1,
    [](Runner& r, qint64 v) {
        testhost::TestDocument* d = activeTestDocument(r);
        // The cast gives null for an empty slot as well as for another class, so one test covers
        // both.
        auto* labeler = dynamic_cast<testhost::TestAutoLabeler*>(d->autoLabeler);
        if (!labeler) {
            labeler = r.host().adopt(new testhost::TestAutoLabeler);
            d->autoLabeler = labeler;
        }
        labeler->running = v != 0;
    });

const K repair(documentKeys(), QStringLiteral("repair"),
    QStringLiteral("its repair service: 0 none, 1 idle, 2 repairing"), 0, 2,
    [](Runner& r, qint64 v) {
        testhost::TestDocument* d = activeTestDocument(r);
        // Tested before the lookup below, which would otherwise create a service just to say there
        // is none. The slot is only cleared, so a later 1 or 2 adopts a new service.
        if (v == 0) {
            d->repairService = nullptr;
            return;
        }
        auto* service = dynamic_cast<testhost::TestRepairService*>(d->repairService);
        if (!service) {
            service = r.host().adopt(new testhost::TestRepairService);
            d->repairService = service;
        }
        // Only 1 and 2 get here: 1 leaves the service idle, 2 makes it repair.
        service->repairing = v == 2;
    });
const K blocking(documentKeys(), QStringLiteral("blocking"),
    QStringLiteral("objects block the custom settings"), 0, 1,
    [](Runner& r, qint64 v) { activeTestDocument(r)->blocking = v != 0; });

const K navState(viewKeys(), QStringLiteral("navstate"),
    QStringLiteral("navigation panel state: 0 hidden, 1 closing, 2 open"), 0, 2,
    [](Runner& r, qint64 v) { navigationPanel(r)->state = int(v); });
const K navTab(viewKeys(), QStringLiteral("navtab"),
    QStringLiteral("navigation panel tab: 3 annotations, 6 reading order"), 0, 100,
    [](Runner& r, qint64 v) { navigationPanel(r)->currentTab = int(v); });

} // namespace
} // namespace mhost
