// Security and signature commands: the dialogs, signing, password
// encryption and verifying every signature.
#include "framework/host/view_services.h"
#include "services/settings_schema.h"
#include "tests/support/command_test.h"

namespace {

using testhost::CallLog;

constexpr uint32_t kCaEncrypt = 3118;
constexpr uint32_t kSign = 3142;
constexpr uint32_t kEncrypt = 3075;
constexpr uint32_t kVerifyAll = 3083;

// Shared fixture for the security commands. A test runs a command with exec(), then reads back
// what it did through steps() and what it reported through events().
class SecurityTest : public CommandTest {
protected:
    // The log is emptied last, so the calls made while the fixture is set up do not show in the
    // first steps() of a test.
    void SetUp() override
    {
        CommandTest::SetUp();
        ui = host.uiService();
        CallLog::take();
    }

    // The calls that show what a command did, in order.
    QStringList steps()
    {
        // The list only filters. The result keeps the order in which the calls were made, so
        // password encryption can show CreateDialog after SplitTool.Deactivate although it is
        // listed first here. Reading also consumes: a second steps() returns only calls made since
        // the first. A new kind of call must be added here before a test can see it.
        return callsOf({ "UiService.CreateDialog", "MainWindow.SetTool", "Document.PromptSave",
            "MainWindow.IsSignatureStartBlocked", "MainWindow.StartDigitalSignature",
            "Document.SetAnnotationsHidden", "AnnotationManager.FinishPendingEdits",
            "MeasureController.Stop", "SplitTool.Deactivate", "MainWindow.ShowCaTip",
            "View.SetSignatureCheckMode", "Document.VerifyAllSignatures",
            "Document.SetSignatureStatusShown", "PdfWindow.ShowPanel" });
    }

    testhost::TestUiService* ui = nullptr;
};

TEST_F(SecurityTest, TheDialogCommandsReportThenOpenTheirDialog)
{
    // A null tabEvent means the command reports nothing, and dialog is the id expected in the
    // CreateDialog call.
    struct Row {
        uint32_t id;
        const char* tabEvent;
        bool resetsTool;
        uint32_t dialog;
    };
    const Row rows[] = {
        { 3118, "certificateencryption", false, 16511 },
        { 3119, nullptr, false, 16512 },
        { 3143, "Certificatemanage", true, 16528 },
        { 3154, "timestamp", true, 16538 },
        { 3082, nullptr, false, 16448 },
    };
    for (const Row& r : rows) {
        // Set again for each row, because 3143 and 3154 call SetTool 0.
        window->tool = 24;
        EXPECT_EQ(exec(r.id), 0) << r.id;
        QStringList want;
        // The reset has to come before the dialog. Row 3143 expects "MainWindow.SetTool 0" and
        // then "UiService.CreateDialog id=16528 []", while 3118 expects the dialog alone.
        if (r.resetsTool)
            want << "MainWindow.SetTool 0";
        want << QStringLiteral("UiService.CreateDialog id=%1 []").arg(r.dialog);
        EXPECT_EQ(steps(), want) << r.id;
        EXPECT_EQ(events(),
            r.tabEvent ? QStringList({ QStringLiteral("event pdf_func_source funcname=\"%1\" "
                                                      "source=\"tab_protect\" type=\"basic\"")
                                           .arg(QLatin1String(r.tabEvent)) })
                       : QStringList())
            << r.id;

        // A dialog that cannot be shown is a failed command; the event still went out.
        ui->failingDialogs.insert(r.dialog);
        EXPECT_EQ(exec(r.id), 1) << r.id;
        EXPECT_EQ(events().size(), r.tabEvent ? 1 : 0) << r.id;
        // Drops what the failed run logged, or it would turn up in the next row's steps().
        CallLog::take();
    }
    // Without a UI service none opens, and the tool stays.
    host.app()->uiService = nullptr;
    window->tool = 24;
    for (const Row& r : rows)
        EXPECT_EQ(exec(r.id), 1) << r.id;
    // 3143 and 3154 would have put 0 here, so a missing service has to stop them before the tool
    // reset.
    EXPECT_EQ(window->tool, 24);
    EXPECT_EQ(exec(3081), 0);
}

TEST_F(SecurityTest, CertificateEncryptionKeepsARestrictedDocumentsRights)
{
    struct Row {
        const char* name;
        bool encrypted;
        uint32_t permissionValue;
        bool outputRestricted;
        const char* state;
    };
    // Only an encrypted document has its permission value looked at, so the first row is enabled
    // with 0. The two lowest bits do not count: 0xFFFFFFFC and 0xFFFFFFFF both enable, while
    // 0xFFFFFFF8 lacks the bit worth 4 and disables. An output restriction disables even without
    // encryption.
    const Row rows[] = {
        { "not encrypted", false, 0, false, "E=1 V=1 Val=0" },
        { "every right", true, 0xFFFFFFFC, false, "E=1 V=1 Val=0" },
        { "every right, low bits set", true, 0xFFFFFFFF, false, "E=1 V=1 Val=0" },
        { "a right withheld", true, 0xFFFFFFF8, false, "E=0 V=1 Val=0" },
        { "output restricted", false, 0xFFFFFFFC, true, "E=0 V=1 Val=0" },
    };
    for (const Row& r : rows) {
        // The rows share one document, so all three fields are written each time and nothing
        // carries over from the row before.
        doc.document->encrypted = r.encrypted;
        doc.document->permissionValue = r.permissionValue;
        doc.document->outputRestricted = r.outputRestricted;
        EXPECT_EQ(state(kCaEncrypt), r.state) << r.name;
        // Execute makes the same test before its dialog.
        const bool enabled = QString::fromLatin1(r.state).startsWith("E=1");
        EXPECT_EQ(exec(kCaEncrypt), enabled ? 0 : 1) << r.name;
        EXPECT_EQ(steps().size(), enabled ? 1 : 0) << r.name;
    }
}

TEST_F(SecurityTest, SigningLeavesTheToolsAsksToSaveThenStarts)
{
    window->tool = 24;
    doc.document->annotationsHidden = true;
    EXPECT_EQ(exec(kSign), 0);
    // The order matters: the tool is left before the save prompt, and the hidden annotations are
    // shown again only once the signature has started.
    EXPECT_EQ(steps(),
        QStringList({ "MainWindow.SetTool 0", "Document.PromptSave \"\" true true false 0",
            "MainWindow.IsSignatureStartBlocked", "MainWindow.StartDigitalSignature -1 0",
            "Document.SetAnnotationsHidden false" }));
    EXPECT_EQ(events(),
        QStringList({ "event pdf_func_source funcname=\"CertificateSign\" "
                      "source=\"tab_protect\" type=\"basic\"" }));

    // Cancelled at the save prompt, or a blocked start: no signature, annotations untouched.
    doc.document->annotationsHidden = true;
    doc.document->promptAnswer = 2;
    EXPECT_EQ(exec(kSign), 1);
    // Answer 7 lets the command go on past the prompt, so that the second refusal comes from the
    // blocked start.
    doc.document->promptAnswer = 7;
    window->signatureStartBlocked = 1;
    EXPECT_EQ(exec(kSign), 1);
    // One read covers both refused runs. The calls of the successful run were already consumed by
    // steps() above.
    EXPECT_EQ(callsOf({ "MainWindow.StartDigitalSignature", "Document.SetAnnotationsHidden" }),
        QStringList());
    EXPECT_TRUE(doc.document->annotationsHidden);

    // A signature that does not start leaves the annotations as they are.
    window->signatureStartBlocked = 0;
    window->signatureStarts = false;
    // The command still gives 0, so its result does not tell whether a signature was started.
    EXPECT_EQ(exec(kSign), 0);
    EXPECT_TRUE(doc.document->annotationsHidden);
}

TEST_F(SecurityTest, SigningNeedsTheModifyRight)
{
    EXPECT_EQ(state(kSign), "E=1 V=1 Val=0");
    doc.document->securityType = 2;
    // Clears the modify bit, worth 8: 0xF3C becomes 0xF34.
    doc.document->permissions = 0xF3C & ~8u;
    EXPECT_EQ(state(kSign), "E=0 V=1 Val=0") << "never enabled where Execute refuses";
    doc.document->permissionRestricted = 1;
    // Throws away earlier events so that the empty list below speaks for the refused run alone.
    events();
    EXPECT_EQ(exec(kSign), 1);
    EXPECT_EQ(steps(), QStringList());
    // The refusal comes before the report, unlike a dialog that fails to open, where the event has
    // already gone out.
    EXPECT_EQ(events(), QStringList());
    // Without the assemble right only the state changes.
    doc.document->permissions = 0xF3C & ~1024u;
    EXPECT_EQ(state(kSign), "E=0 V=1 Val=0");
    EXPECT_EQ(state(3143), "E=0 V=1 Val=0");
    EXPECT_EQ(state(3154), "E=0 C=0");
    host.closeDocument();
    EXPECT_EQ(state(kSign), "E=0 V=1 Val=0");
    // With no document the state is off, yet running the command gives 0 and not 1.
    EXPECT_EQ(exec(kSign), 0);
}

TEST_F(SecurityTest, PasswordEncryptionEndsWhatIsRunningFirst)
{
    auto* measure = host.adopt(new testhost::TestMeasureController);
    // The measurement and the split tool are both made active so that the command has something to
    // end.
    measure->measuring = true;
    doc.document->measureController = measure;
    auto* split = host.adopt(new testhost::TestSplitTool);
    split->active = true;
    doc.view->splitTool = split;
    testhost::TestCommandParams* p = host.newParams();
    // The same name is expected as the source of the enter event below.
    p->values.insert(QStringLiteral("shellEntryType"), QStringLiteral("tab_protect"));
    EXPECT_EQ(exec(kEncrypt, p), 0);
    // Here the tool is reset after the dialog, whereas signing resets it first.
    EXPECT_EQ(steps(),
        QStringList({ "AnnotationManager.FinishPendingEdits 1 0 0", "MeasureController.Stop",
            "SplitTool.Deactivate", "UiService.CreateDialog id=16421 []",
            "MainWindow.SetTool 0" }));
    EXPECT_EQ(events(),
        QStringList({ "route \"CT_Protect|encrypt\"",
            "event pdf_basicfunc_setpassword_enter source=\"tab_protect\"" }));

    // An annotation edit that cannot be finished: no dialog.
    doc.annotations->finishPendingEdits = false;
    EXPECT_EQ(exec(kEncrypt), 1);
    // Pending edits are finished first, so a failure there also leaves the measurement and the
    // split tool alone.
    EXPECT_EQ(steps(), QStringList({ "AnnotationManager.FinishPendingEdits 1 0 0" }));
}

TEST_F(SecurityTest, PasswordEncryptionIsRefusedWhereItsStateIsOff)
{
    struct Row {
        const char* name;
        std::function<void()> arrange;
    };
    // The lambdas capture this, not the document, so each one changes whichever document the doc
    // member holds when it is called.
    const Row rows[] = {
        { "operation guard", [this] { doc.guard->restricted = 1; } },
        { "output restricted", [this] { doc.document->outputRestricted = true; } },
        { "password security",
            [this] {
                doc.document->encrypted = true;
                doc.document->securityType = 2;
            } },
        { "not editable",
            [this] {
                doc.document->canModify = 0;
                doc.document->permissionRestricted = 1;
            } },
    };
    for (const Row& r : rows) {
        // A fresh document for each row keeps the causes apart, and the E=1 check shows that
        // nothing was refused before arrange() ran.
        doc = host.openDocument(QStringLiteral("Document"), 1);
        EXPECT_EQ(state(kEncrypt), "E=1") << r.name;
        r.arrange();
        // For the row that is not editable only the refusal by exec is checked, not the state.
        if (QLatin1String(r.name) != QLatin1String("not editable")) {
            EXPECT_EQ(state(kEncrypt), "E=0") << r.name;
        }
        CallLog::take();
        EXPECT_EQ(exec(kEncrypt), 1) << r.name;
        EXPECT_EQ(steps(), QStringList()) << r.name;
    }
    // Encrypted with a certificate: it may get a password.
    doc = host.openDocument(QStringLiteral("Document"), 1);
    doc.document->encrypted = true;
    // Type 1 stays enabled where type 2, in the rows above, turns the command off.
    doc.document->securityType = 1;
    EXPECT_EQ(state(kEncrypt), "E=1");
    host.closeDocument();
    EXPECT_EQ(state(kEncrypt), "E=0");
}

// Adds a signed document, tied to its view, and a settings store whose values the tests can
// change.
class VerifyAllTest : public SecurityTest {
protected:
    void SetUp() override
    {
        SecurityTest::SetUp();
        doc.document->isSigned = true;
        doc.document->view = doc.view;
        settings = host.installSettings();
    }
    testhost::TestSettingsService* settings = nullptr;
};

TEST_F(VerifyAllTest, TheUsersTipSettingsDecide)
{
    // The calls every verifying row starts with; a row's own calls in after follow them.
    const QStringList verified { "View.SetSignatureCheckMode true",
        "Document.VerifyAllSignatures true", "Document.SetSignatureStatusShown true",
        "PdfWindow.ShowPanel 2 true" };
    struct Row {
        const char* name;
        int64_t protectTip;
        int64_t resultTip;
        int result;
        QStringList after;
    };
    // With the protect tip on, nothing is verified and the other columns do not matter. With it
    // off, resultTip picks a tip or the dialog, but only if there are results.
    const Row rows[] = {
        { "defaults: only the tip", 1, 1, 1, {} },
        { "verify, result tip", 0, 1, 1, { "MainWindow.ShowCaTip caVerResultType" } },
        { "verify, result dialog", 0, 0, 1, { "UiService.CreateDialog id=16437 []" } },
        { "verify, no results", 0, 0, 0, {} },
    };
    for (const Row& r : rows) {
        settings->store(PdfSetting::IsShowCaProtectTip, r.protectTip);
        settings->store(PdfSetting::IsShowCaVerResultTip, r.resultTip);
        doc.document->verifyResult = r.result;
        EXPECT_EQ(exec(kVerifyAll), 0) << r.name;
        // Row 0, 1, 1 expects the four verifying calls and then the result tip, five in all; row
        // 0, 0, 0 expects just the four.
        const QStringList want
            = r.protectTip ? QStringList({ "MainWindow.ShowCaTip caTabType" }) : verified + r.after;
        EXPECT_EQ(steps(), want) << r.name;
        // Route and event are the same in all rows, even when only the tip is shown.
        EXPECT_EQ(events(),
            QStringList({ "route \"Protect|VerifyAllSign\"",
                "event pdf_basicfunc_signature_verify source=\"tab_protect\" "
                "type=\"VerifyAllSignature\"" }))
            << r.name;
    }
    // A read that fails counts as the schema default: the tip.
    settings->store(PdfSetting::IsShowCaProtectTip, 0);
    // The stored 0 would lead to verifying, so the tip can only come from the default.
    settings->setResult(QStringLiteral("GetValue"), E_FAIL);
    EXPECT_EQ(exec(kVerifyAll), 0);
    EXPECT_EQ(steps(), QStringList({ "MainWindow.ShowCaTip caTabType" }));
}

TEST_F(VerifyAllTest, WithoutASettingsStoreItVerifiesAndShowsTheResults)
{
    // A missing store is not treated like a failed read: no tip is shown, and the command acts as
    // if both tips were off.
    host.app()->services.clear();
    EXPECT_EQ(exec(kVerifyAll), 0);
    EXPECT_EQ(steps(),
        QStringList({ "View.SetSignatureCheckMode true", "Document.VerifyAllSignatures true",
            "Document.SetSignatureStatusShown true", "PdfWindow.ShowPanel 2 true",
            "UiService.CreateDialog id=16437 []" }));
    // A result dialog that cannot be shown does not fail a verification.
    ui->failingDialogs.insert(16437);
    EXPECT_EQ(exec(kVerifyAll), 0);
    // Nothing to verify without a main window.
    host.app()->mainWindow = nullptr;
    // Clears the events of the two runs above, which did have a main window.
    events();
    EXPECT_EQ(exec(kVerifyAll), 0);
    EXPECT_EQ(events(), QStringList());
    host.app()->mainWindow = window;
}

TEST_F(VerifyAllTest, TheStatesOfVerifying)
{
    EXPECT_EQ(state(kVerifyAll), "E=1 V=0 Val=-1");
    // Each condition is undone before the next is set, so each E=0 has a single cause.
    window->tool = 35;
    EXPECT_EQ(state(kVerifyAll), "E=0 V=0 Val=-1");
    window->tool = 0;
    doc.document->xfa = 1;
    EXPECT_EQ(state(kVerifyAll), "E=0 V=0 Val=-1");
    doc.document->xfa = 0;
    doc.document->isSigned = false;
    EXPECT_EQ(state(kVerifyAll), "E=0 V=0 Val=-1");
    doc.document->isSigned = true;
    // The thumbnail view takes neither.
    doc.layout->pageLayout = 4;
    doc.view->shownPanes.append(7);
    EXPECT_EQ(state(kVerifyAll), "E=0 V=0 Val=-1");
    EXPECT_EQ(state(3081), "E=0 V=0");
    // Only the layout is put back. Pane 7 is still listed as shown, and 3081 is enabled again all
    // the same.
    doc.layout->pageLayout = 0;
    EXPECT_EQ(state(3081), "E=1 V=0");
    EXPECT_EQ(state(3082), "E=1 V=0");
    host.closeDocument();
    EXPECT_EQ(state(3081), "E=0 V=0");
    EXPECT_EQ(state(3082), "E=1 V=0") << "without a view nothing is set";
    // 3119 stays enabled with no document open.
    EXPECT_EQ(state(3119), "E=1 V=1 Val=0");
}

} // namespace
