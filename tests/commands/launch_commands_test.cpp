// New documents, capture, invoice printing, the custom settings, document
// repair, labelling, replace text and the developer test commands.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "commands/viewing/launch_commands.h"
#include "commands/viewing/plugin_ids.h"
#include "platform/suite/zsuite_config.h"
#include "testhost/content_edit.h"
#include "testhost/document.h"
#include "testhost/params.h"
#include "testhost/services.h"
#include "testhost/ui.h"
#include "tests/support/command_test.h"

namespace {

// Command ids that exec() and state() take. Each test drives its command by number, so a changed
// value here would silently aim the test at another command.
constexpr uint32_t NewBlank = 1029, FromHtml = 1081, FromClipboard = 1082, FilesToPdf = 1037,
                   Scan = 1028, Invoice = 1072, CustomSetting = 42120, Repair = 3166,
                   AutoLabel = 42569, ReplaceText = 42568, TestDelete = 42129, TestNewPage = 42128,
                   TestNewPageFile = 42130;

// Stands in for the main window's answers. SetUp installs a recorder for the notification records,
// the commands send them while they run or report their state, and a test drains the result with
// takeNotified(). scanAnswer is the reply that every recorded notification gets.
class LaunchTest : public CommandTest {
protected:
    // The base SetUp has to come first, because the rest uses the host and window that belong to
    // the base fixture. The handlers capture this and write to notified, so they rely on the
    // fixture being alive whenever a record is sent. Codes outside the list are not recorded here.
    void SetUp() override
    {
        CommandTest::SetUp();
        ui = host.uiService();
        // The code of every record the main window was sent, and its object.
        for (const uint32_t code : { 1080u, 1088u, 1092u, 1096u, 1135u, 1072u, 1073u })
            window->notify.answer<tvoPdfMainWindowNotify>(code, [this](tvoPdfMainWindowNotify& r) {
                // Keeps the code and whether an object came with it, not which object. A record
                // 1080 with an object becomes "1080 object", while 1135 without one becomes plain
                // "1135" with no trailing space.
                notified << QStringLiteral("%1%2").arg(r.code).arg(
                    r.object ? QStringLiteral(" object") : QString());
                // Read at the time of the call, so a test can change scanAnswer between two
                // commands without installing the handler again.
                r.answer = scanAnswer;
            });
    }
    // Returns what was recorded since the last call and empties the list. Every check therefore
    // covers just the commands run after the previous take; a forgotten take makes the next
    // expectation see old records as well.
    QStringList takeNotified()
    {
        const QStringList out = notified;
        notified.clear();
        return out;
    }
    testhost::TestUiService* ui = nullptr;
    QStringList notified;
    uint32_t scanAnswer = 0;
};

TEST_F(LaunchTest, NewBlankDocumentIsOpenedMarkedAndAnnounced)
{
    auto* provider = host.adopt(new testhost::TestNewFileProvider);
    provider->path = QStringLiteral("/tmp/blank.pdf");
    host.app()->newFileProvider = provider;
    // Both values must reach the open call unchanged: the 7 comes back as number=7 and the window
    // as window=MainWindow in the expected log line.
    host.app()->openFlags = 7;
    host.app()->openContext = window;
    testhost::TestCommandParams* fromMenu = host.newParams();
    // The id of the triggering menu item is what yields source="filemenu" in the event. The second
    // run below passes parameters without it and expects no event.
    fromMenu->triggerProperties.insert(
        QStringLiteral("id"), QStringLiteral("RbFileMenuNewBlankFileMenu"));

    EXPECT_EQ(exec(NewBlank, fromMenu), 0);
    EXPECT_EQ(events(),
        QStringList {
            R"(event pdf_basicfunc_createpdf_click ctype="new" filetype="default" source="filemenu")" });
    // The order is part of the check: create the file, open it, finish it, and mark the content
    // changed and the document modified last, once opening has succeeded.
    EXPECT_EQ(
        callsOf({ "Application.CreateBlankFile", "Documents.Open", "Application.FinishNewFile",
            "Document.SetContentChanged", "Document.SetModified" }),
        QStringList({ "Application.CreateBlankFile /tmp/blank.pdf",
            "Documents.Open /tmp/blank.pdf -1 0 0 0 65535 number=7 window=MainWindow scan=65535",
            "Application.FinishNewFile 0 0", "Document.SetContentChanged 1",
            "Document.SetModified true" }));
    EXPECT_EQ(takeNotified(), QStringList { "1080 object" });

    // From elsewhere no create-PDF event.
    EXPECT_EQ(exec(NewBlank, host.newParams()), 0);
    EXPECT_TRUE(events().isEmpty());
    takeNotified();

    // A blank file that cannot be made or opened: nothing is marked or announced.
    for (const char* failing : { "CreateBlankFile", "Open" }) {
        // The successful runs above left the document modified, so the flag is cleared to let the
        // check after the command show that a failing run does not set it.
        doc.document->modified = false;
        // The two rounds stop the command at different depths. In the first the file is not
        // created; in the second creation works and the open of that same path fails.
        if (QLatin1String(failing) == QLatin1String("Open"))
            dynamic_cast<testhost::TestDocumentManager*>(host.app()->documents)
                ->openResults.insert(QStringLiteral("/tmp/blank.pdf"), E_FAIL);
        else
            host.app()->setResult(QStringLiteral("CreateBlankFile"), E_FAIL);
        // Called for its side effect: it throws away the calls logged so far. Without it the
        // SetModified and FinishNewFile entries of the successful run would still be there and
        // break the emptiness check.
        callsOf({});
        EXPECT_EQ(exec(NewBlank), 1) << failing;
        EXPECT_TRUE(callsOf({ "Document.SetModified", "Application.FinishNewFile" }).isEmpty())
            << failing;
        EXPECT_FALSE(doc.document->modified) << failing;
        EXPECT_TRUE(takeNotified().isEmpty()) << failing;
        // The creation failure has to be lifted before the "Open" round, or that round would stop
        // at creation and not reach the open call.
        host.app()->clearResult(QStringLiteral("CreateBlankFile"));
    }
    host.app()->newFileProvider = nullptr;
    // With no provider there is no path for the new file and the command returns 1. Its state does
    // not depend on the provider and stays enabled.
    EXPECT_EQ(exec(NewBlank), 1);
    EXPECT_EQ(state(NewBlank), QStringLiteral("E=1 V=1"));
    EXPECT_EQ(state(FromHtml), QStringLiteral("E=1"));
}

TEST_F(LaunchTest, RequestsToTheMainWindow)
{
    // One command with the record the main window must get, in the recorder's text form, and the
    // events expected beside it.
    struct Row {
        uint32_t id;
        QString notified;
        QStringList sent;
    };
    // The commands differ in what goes along with the record: two send a route, one an event, and
    // FilesToPdf nothing. Scan is the one whose record carries an object.
    const Row rows[] = {
        { FromHtml, "1135", { R"(route "Html2PDF")" } },
        { FromClipboard, "1088", { R"(route "RbFileMenuClipboard2PdfMenu_PDFZZ")" } },
        { FilesToPdf, "1092", {} },
        { Scan, "1073 object", { R"(event pdf_scan_search_enter source="filemenu")" } },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(exec(row.id, host.newParams()), 0) << row.id;
        EXPECT_EQ(takeNotified(), QStringList { row.notified }) << row.id;
        EXPECT_EQ(events(), row.sent) << row.id;
    }
    // A missing main window is not an error for these commands: they return 0 and no record
    // appears.
    host.app()->mainWindow = nullptr;
    for (const Row& row : rows)
        EXPECT_EQ(exec(row.id), 0) << row.id;
    EXPECT_TRUE(takeNotified().isEmpty());
}

TEST_F(LaunchTest, ClipboardDecidesTheNewFromClipboardState)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    struct Row {
        const char* name;
        // A factory rather than a ready object, because QClipboard::setMimeData takes ownership of
        // the data it is given, so each row has to make its own on the heap.
        std::function<QMimeData*()> content; // null: an empty clipboard
        int enabled;
    };
    // Content counts, not just the presence of a format: text "a" enables the command and an empty
    // text does not.
    const Row rows[] = {
        { "nothing", nullptr, 0 },
        { "an image",
            [] {
                auto* m = new QMimeData;
                m->setImageData(QImage(4, 4, QImage::Format_RGB32));
                return m;
            },
            1 },
        { "text",
            [] {
                auto* m = new QMimeData;
                m->setText(QStringLiteral("a"));
                return m;
            },
            1 },
        { "empty text",
            [] {
                auto* m = new QMimeData;
                m->setText(QString());
                return m;
            },
            0 },
        { "text with empty HTML",
            [] {
                // The same text "a" enables the command in the row above. Adding an empty HTML
                // part turns the result to 0, so HTML that is present but empty outweighs usable
                // text.
                auto* m = new QMimeData;
                m->setText(QStringLiteral("a"));
                m->setHtml(QString());
                return m;
            },
            0 },
        { "HTML only",
            [] {
                auto* m = new QMimeData;
                m->setHtml(QStringLiteral("<b>a</b>"));
                return m;
            },
            1 },
    };
    for (const Row& row : rows) {
        if (row.content)
            clipboard->setMimeData(row.content());
        else
            clipboard->clear();
        EXPECT_EQ(state(FromClipboard), QStringLiteral("E=%1").arg(row.enabled)) << row.name;
    }
    // The clipboard belongs to the application, not to the fixture, so the last row's HTML would
    // otherwise remain for tests that run later.
    clipboard->clear();
}

TEST_F(LaunchTest, ScanStateAsksTheMainWindow)
{
    EXPECT_EQ(state(Scan), QStringLiteral("E=1 V=1"));
    EXPECT_EQ(takeNotified(), QStringList { "1072" });
    // Both inputs change together, the window's answer to 1072 and the host's own flag, and the
    // command goes from enabled and visible to neither.
    scanAnswer = 3;
    host.app()->scanUnavailable = true;
    EXPECT_EQ(state(Scan), QStringLiteral("E=0 V=0"));
    // Without a main window nothing is asked and Visible keeps its default.
    host.app()->mainWindow = nullptr;
    EXPECT_EQ(state(Scan), QStringLiteral("E=0 V=1"));
    // Two states were read since the last take, but one record is expected: it comes from the read
    // made while the main window was still there.
    EXPECT_EQ(takeNotified(), QStringList { "1072" });

    // The configuration switch governs visibility alone; the command is enabled with the switch
    // off as well.
    EXPECT_EQ(state(FilesToPdf), QStringLiteral("E=1 V=0"));
    zsuite::config::setSwitch(QStringLiteral("PDFFile2Pdf"), true);
    EXPECT_EQ(state(FilesToPdf), QStringLiteral("E=1 V=1"));
}

TEST_F(LaunchTest, InvoicePrintingHiddenWhileTheManagerRuns)
{
    const QString printing = QString::fromLatin1(pluginid::invoicePrint);
    const QString manager = QString::fromLatin1(pluginid::invoiceManager);
    EXPECT_EQ(state(Invoice), QStringLiteral("E=1 V=0")) << "printing off";
    ui->enabledPlugins = { printing, manager };
    // Having both plugins gives V=0 at this point, before the command has been visible. The same
    // pair gives V=1 further down, so the order of these steps matters.
    EXPECT_EQ(state(Invoice), QStringLiteral("E=1 V=0")) << "both";
    // The XFA flag affects E and the plugins affect V, so this step changes one input for each
    // half of the state.
    doc.document->xfa = 1;
    ui->enabledPlugins = { printing };
    EXPECT_EQ(state(Invoice), QStringLiteral("E=0 V=1")) << "printing only";
    ui->enabledPlugins = { printing, manager };
    doc.document->xfa = 0;
    // Once shown with printing alone, the command is not hidden again when the manager is added.
    // Clearing the XFA flag brings E back to 1.
    EXPECT_EQ(state(Invoice), QStringLiteral("E=1 V=1")) << "stays visible";
    host.closeDocument();
    EXPECT_EQ(state(Invoice), QStringLiteral("E=1 V=1"));
}

TEST_F(LaunchTest, InvoicePrintingRunsAndTheSecuredEditionMayRefuse)
{
    // A nonzero tool to start from, so that the 0 expected after the command proves that running
    // it resets the active tool.
    window->tool = 4;
    EXPECT_EQ(exec(Invoice), 0);
    EXPECT_EQ(window->tool, 0);
    EXPECT_EQ(takeNotified(), QStringList { "1096" });
    EXPECT_EQ(events(),
        QStringList { R"(event pdf_addevalue_invoiceassistant_source source="tab_convert")" });

    zsuite::config::setAnswer(QStringLiteral("op:4"), false);
    // The refusal for op:4 is already in place but has no effect until the qnversion answer is
    // true as well.
    EXPECT_EQ(exec(Invoice), 0) << "only the secured edition asks";
    zsuite::config::setAnswer(QStringLiteral("qnversion"), true);
    EXPECT_EQ(exec(Invoice), 1);
    // Two runs lie behind this check, one accepted and one refused. The single record and the
    // single event belong to the accepted one, so a refusal must come before either is sent.
    EXPECT_EQ(takeNotified(), QStringList { "1096" });
    EXPECT_TRUE(events().size() == 1);
    zsuite::config::setAnswer(QStringLiteral("op:4"), true);
    EXPECT_EQ(exec(Invoice), 0);

    host.app()->mainWindow = nullptr;
    EXPECT_EQ(exec(Invoice), 0);
}

TEST_F(LaunchTest, CustomSettingsDialog)
{
    EXPECT_EQ(state(CustomSetting), QStringLiteral("E=1 V=1"));
    doc.document->blocking = true;
    // Blocking objects disable the command while leaving it visible. After the document is closed
    // it is enabled again, and the dialog below opens without one.
    doc.document->blockingObjects.insert(2, { PdfBlockingObject {} });
    EXPECT_EQ(state(CustomSetting), QStringLiteral("E=0 V=1"));
    host.closeDocument();
    EXPECT_EQ(state(CustomSetting), QStringLiteral("E=1 V=1"));

    EXPECT_EQ(exec(CustomSetting), 0);
    ASSERT_EQ(ui->dialogRequests.size(), 1);
    EXPECT_EQ(ui->dialogRequests[0].id, 16404u);
    EXPECT_TRUE(ui->dialogRequests[0].params.isEmpty());
    // A dialog that cannot be shown turns the result into 1, although the state was enabled.
    ui->failingDialogs.insert(16404);
    EXPECT_EQ(exec(CustomSetting), 1);
}

TEST_F(LaunchTest, DocumentRepairToggles)
{
    EXPECT_EQ(state(Repair), QStringLiteral("V=0 E=1 C=0")) << "no service";
    EXPECT_EQ(exec(Repair), 0);
    // Lives on this test's stack while the document holds a plain pointer to it, which is why the
    // pointer is set back to null at the end of the test.
    testhost::TestRepairService repair;
    doc.document->repairService = &repair;
    EXPECT_EQ(state(Repair), QStringLiteral("V=1 E=1 C=0"));
    // The same command starts the repair and, run again, stops it. The C part of the state follows
    // the service's repairing flag in between.
    EXPECT_EQ(exec(Repair), 0);
    EXPECT_TRUE(repair.repairing);
    EXPECT_EQ(state(Repair), QStringLiteral("V=1 E=1 C=1"));
    EXPECT_EQ(exec(Repair), 0);
    EXPECT_EQ(callsOf({ "RepairService.StartRepair", "RepairService.StopRepair" }),
        QStringList({ "RepairService.StartRepair", "RepairService.StopRepair" }));
    // A service that reports itself unavailable gives the same state as having no service at all.
    repair.available = false;
    EXPECT_EQ(state(Repair), QStringLiteral("V=0 E=1 C=0"));
    doc.document->repairService = nullptr;
}

// Adds the side panels, pending task and labeler that the labelling and replace-text commands work
// on. The fixture owns them as members; the view and document only point to them.
class AssistTest : public LaunchTest {
protected:
    void SetUp() override
    {
        LaunchTest::SetUp();
        sidePanels.navigation = &navigation;
        doc.view->sidePanels = &sidePanels;
        doc.document->pendingTask = &task;
        doc.document->autoLabeler = &labeler;
    }
    // Detaches the members before the base TearDown, so that neither the base cleanup nor the
    // destruction of the members leaves the view or document with dangling pointers.
    void TearDown() override
    {
        doc.view->sidePanels = nullptr;
        doc.document->pendingTask = nullptr;
        doc.document->autoLabeler = nullptr;
        LaunchTest::TearDown();
    }
    testhost::TestSidePanels sidePanels;
    testhost::TestNavigationPanel navigation;
    testhost::TestPendingTask task;
    testhost::TestAutoLabeler labeler;
};

TEST_F(AssistTest, LabellingClosesTheReadingOrderFirst)
{
    // The test starts with the reading order open and replace text on, so both have to be ended,
    // in the logged order, before the labeler starts.
    navigation.state = 2;
    navigation.currentTab = 6;
    task.readingOrderShown = true;
    task.replaceTextMode = true;
    EXPECT_EQ(exec(AutoLabel), 0);
    EXPECT_EQ(callsOf({ "NavigationPanel.SetState", "PendingTask.SetReadingOrderShown",
                  "PendingTask.SetReplaceTextMode", "AutoLabeler.Start" }),
        QStringList({ "NavigationPanel.SetState 1 1", "PendingTask.SetReadingOrderShown false",
            "PendingTask.SetReplaceTextMode false", "AutoLabeler.Start true" }));
    EXPECT_EQ(state(AutoLabel), QStringLiteral("E=1 C=1 V=1"));

    // Replace text is refused while labelling runs.
    EXPECT_EQ(exec(ReplaceText), 1);
    EXPECT_FALSE(task.replaceTextMode);
    // Labelling is ended by hand here. That alone lets the replace-text command, refused a moment
    // ago, succeed.
    labeler.running = false;
    EXPECT_EQ(exec(ReplaceText), 0);
    EXPECT_TRUE(task.replaceTextMode);
    EXPECT_EQ(state(ReplaceText), QStringLiteral("E=1 C=1 V=1"));

    // A document that cannot be modified: nothing happens, 0.
    doc.document->canModify = 0;
    doc.document->permissionRestricted = 1;
    EXPECT_EQ(exec(AutoLabel), 0);
    EXPECT_EQ(exec(ReplaceText), 0);
    // Both values are those left by the earlier steps: the labeler was stopped by hand and replace
    // text was switched on. The two refused commands return 0 and change neither.
    EXPECT_FALSE(labeler.running);
    EXPECT_TRUE(task.replaceTextMode);
}

TEST_F(AssistTest, AssistStates)
{
    EXPECT_EQ(state(AutoLabel), QStringLiteral("E=1 C=0 V=1"));
    EXPECT_EQ(state(ReplaceText), QStringLiteral("E=1 C=0 V=1"));
    // Both modes are on for the whole table, so a C=0 in a row comes from the command being
    // disabled, not from the mode being off.
    task.replaceTextMode = true;
    labeler.running = true;
    struct Row {
        const char* name;
        std::function<void()> set;
        const char* label;
        const char* replace;
    };
    // Signing and XFA stop labelling but not replace text. A document that may not be modified
    // disables the two commands once securityType is 2 as well; canModify at 0 alone leaves them
    // enabled.
    const Row rows[] = {
        { "as is", [] {}, "E=1 C=1 V=1", "E=1 C=1 V=1" },
        { "signed", [this] { doc.document->isSigned = true; }, "E=0 C=0 V=1", "E=1 C=1 V=1" },
        { "XFA", [this] { doc.document->xfa = 1; }, "E=0 C=0 V=1", "E=1 C=1 V=1" },
        { "no modifying, no password", [this] { doc.document->canModify = 0; }, "E=1 C=1 V=1",
            "E=1 C=1 V=1" },
        { "no modifying under a password",
            [this] {
                doc.document->canModify = 0;
                doc.document->securityType = 2;
            },
            "E=0 C=0 V=1", "E=0 C=0 V=1" },
        { "no view", [this] { host.app()->activeView = nullptr; }, "E=0 C=0 V=1", "E=0 C=0 V=1" },
    };
    for (const Row& row : rows) {
        row.set();
        EXPECT_EQ(state(AutoLabel), QLatin1String(row.label)) << row.name;
        EXPECT_EQ(state(ReplaceText), QLatin1String(row.replace)) << row.name;
        // Undoes whatever the row changed, so each row is tested by itself and not on top of the
        // previous one.
        doc.document->isSigned = false;
        doc.document->xfa = 0;
        doc.document->canModify = 1;
        doc.document->securityType = 0;
        host.app()->activeView = doc.view;
    }
}

TEST_F(LaunchTest, TestDeleteKeepsAPageAndPassesTheGate)
{
    doc.document->pageCount = 20;
    EXPECT_EQ(exec(TestDelete), 0);
    // The range includes both ends: 0..10 is eleven pages, and 20 - 11 leaves the 9 checked next.
    EXPECT_EQ(callsOf({ "Document.ApplyPageOperation" }),
        QStringList({ "Document.ApplyPageOperation op=2 path=\"\" source=null range=0..10 "
                      "size=0x0 0" }));
    EXPECT_EQ(doc.document->pageCount, 9);

    // Eleven pages or fewer: the all-pages tip instead.
    doc.document->pageCount = 3;
    EXPECT_EQ(exec(TestDelete), 1);
    EXPECT_TRUE(callsOf({ "Document.ApplyPageOperation" }).isEmpty());
    ASSERT_EQ(ui->dialogRequests.size(), 1);
    EXPECT_EQ(ui->dialogRequests[0].id, 16392u);

    // Back to 20 pages, enough for the deletion, so the refusal can come from the read-only flag
    // alone.
    doc.document->pageCount = 20;
    doc.document->readOnly = 1;
    EXPECT_EQ(exec(TestDelete), 1);
    EXPECT_TRUE(callsOf({ "Document.ApplyPageOperation" }).isEmpty());
    EXPECT_EQ(doc.document->pageCount, 20);
}

TEST_F(LaunchTest, TestNewPageFileReadsTheChosenNames)
{
    EXPECT_EQ(exec(TestNewPage), 0);
    // Several chosen files arrive as one string, with "|" between the names.
    ui->fileDialogNames = QStringLiteral("/d/a.pdf|/d/b.pdf");
    EXPECT_EQ(exec(TestNewPageFile), 0);
    const QStringList dialog = callsOf({ "UiService.ShowFileDialog" });
    ASSERT_EQ(dialog.size(), 1);
    // Each pair is looked up by itself, so other options and their order stay free. "InitialDir=,
    // " includes the separator that follows, which pins the value down as empty.
    for (const char* pair : { "FilterIndex=2", "Options=0x84246", "InitialDir=, ", "Ctl3D=False",
             "CanCustom=True", "BusinessFrom=FD_Pdf_TestNewPageFile", "DefaultExt=*" })
        EXPECT_TRUE(dialog[0].contains(QLatin1String(pair)))
            << pair << " " << dialog[0].toStdString();
    // A dialog answered with 0 is not a failure for this command.
    ui->fileDialogAnswer = 0;
    EXPECT_EQ(exec(TestNewPageFile), 0);
}

} // namespace
