// Reading order, labelling and the conversion hand-offs: set plugin; doc keys
// readingorder, replacetext, labelling; view keys navstate, navtab.
#include "commands/viewing/plugin_ids.h"
#include "testhost/content_edit.h"
#include "testhost/document.h"
#include "testhost/ui.h"
#include "testhost/view.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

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
    auto* navigation = dynamic_cast<testhost::TestNavigationPanel*>(panels->navigation);
    if (!navigation) {
        navigation = r.host().adopt(new testhost::TestNavigationPanel);
        panels->navigation = navigation;
    }
    return navigation;
}

// The suite's plugins by the role the commands ask about.
const std::map<QString, const char*>& pluginRoles()
{
    static const std::map<QString, const char*> roles {
        { QStringLiteral("aiocr"), pluginid::aiOcr },
        { QStringLiteral("compression"), pluginid::batchCompression },
        { QStringLiteral("conversion"), pluginid::officeConversion },
        { QStringLiteral("invoicemanager"), pluginid::invoiceManager },
        { QStringLiteral("invoiceprint"), pluginid::invoicePrint },
        { QStringLiteral("pdftopicture"), pluginid::pdfToPicture },
        { QStringLiteral("picturetopdf"), pluginid::pictureToPdf },
        { QStringLiteral("translation"), pluginid::translation },
    };
    return roles;
}

StepRegistrar setPlugin(QStringLiteral("set plugin"), QStringLiteral("set plugin ROLE on|off"),
    QStringLiteral("whether the suite's plugin of ROLE may run and shows its entry: aiocr, "
                   "compression, conversion (Word, PowerPoint, Excel, merge, split), "
                   "invoicemanager, invoiceprint, pdftopicture, picturetopdf, translation"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 2, 2);
        const auto role = pluginRoles().find(args[0]);
        if (role == pluginRoles().end())
            throw StepError { QStringLiteral("unknown plugin role '%1'").arg(args[0]) };
        if (args[1] != QLatin1String("on") && args[1] != QLatin1String("off"))
            throw StepError { QStringLiteral("expected on or off, not '%1'").arg(args[1]) };
        testhost::TestUiService* ui = r.host().uiService();
        const QString id = QString::fromLatin1(role->second);
        if (args[1] == QLatin1String("on")) {
            ui->enabledPlugins.insert(id);
            ui->availablePlugins.insert(id);
        } else {
            ui->enabledPlugins.remove(id);
            ui->availablePlugins.remove(id);
        }
        r.print(QStringLiteral("plugin %1 (%2) %3").arg(args[0], id, args[1]));
    });

using K = StateKeyRegistrar;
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
        auto* labeler = dynamic_cast<testhost::TestAutoLabeler*>(d->autoLabeler);
        if (!labeler) {
            labeler = r.host().adopt(new testhost::TestAutoLabeler);
            d->autoLabeler = labeler;
        }
        labeler->running = v != 0;
    });

const K navState(viewKeys(), QStringLiteral("navstate"),
    QStringLiteral("navigation panel state: 0 hidden, 1 closing, 2 open"), 0, 2,
    [](Runner& r, qint64 v) { navigationPanel(r)->state = int(v); });
const K navTab(viewKeys(), QStringLiteral("navtab"),
    QStringLiteral("navigation panel tab: 3 annotations, 6 reading order"), 0, 100,
    [](Runner& r, qint64 v) { navigationPanel(r)->currentTab = int(v); });

} // namespace
} // namespace mhost
