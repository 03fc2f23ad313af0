// Signature fields in the view: the warning before signing with its check
// box, and the verification state of a signed field.
#include <QCoreApplication>

#include "services/ostrel_loader.h"
#include "testhost/annotmanager.h"
#include "testhost/mainwindow.h"
#include "testhost/settings.h"
#include "testhost/ui.h"
#include "tests/view/view_input_fixture.h"

namespace {

using testhost::CallLog;

// In decimal this is 16392, which is how the call log writes the id, as in Dialog16392.
constexpr uint32_t kWarning = 0x4008;

// Fixture for the click on a signature field that is not signed yet. The tests call the sink's
// slot, steer the warning through the answers stored in ui, and read the outcome from the call
// log.
class SignatureFields : public ViewInputTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because host and sink are used right after it and in
        // the tests.
        ViewInputTest::SetUp();
        ui = host.uiService();
        // Drops what the set-up itself logged, so that a test can compare the whole list of calls
        // with what one click caused.
        CallLog::take();
    }
    // Calls the slot directly and so passes by the queued signal; the queue has a test of its own
    // further down.
    void click(quint64 n = 9) { sink->onClickSignField(handle(n)); }
    // Reading takes the lines out of the log, so a second call reports just what happened since
    // the first. The names match the start of a line: Dialog16392 covers its SetData and Exec
    // lines. SetSignRemindEnabled is listed so that an unwanted change of the reminder would break
    // a comparison too.
    QStringList signing()
    {
        return callsOf({ "UiService.CreateDialog", "Dialog16392", "MainWindow.StartFieldSignature",
            "Document.SetSignRemindEnabled" });
    }

    testhost::TestUiService* ui = nullptr;
};

// The list is compared as a whole, so this also proves that no dialog was created on the way.
TEST_F(SignatureFields, WithoutTheReminderSigningStartsAtOnce)
{
    doc.document->signRemind = false;
    click();
    EXPECT_EQ(signing(), QStringList { "MainWindow.StartFieldSignature #9" });
}

// Answer 6 goes on to signing and answer 2 does not. The expected order shows that the dialog gets
// its callback before Exec and loses it again afterwards, before signing starts. With the box left
// unticked there is no SetSignRemindEnabled line.
TEST_F(SignatureFields, TheWarningAsksFirstAndSignsOnlyOnContinue)
{
    ui->dialogAnswers[kWarning] = 6;
    click();
    EXPECT_EQ(signing(),
        QStringList(
            { "UiService.CreateDialog id=16392 [ShowNo=true, ShowCheckBox=true, Tips=After a "
              "certificate signature is added to the document, no content can be modified. "
              "It is recommended to complete the editing before adding the signature., "
              "OKTips=Continue signing, NoTips=Cancel, CheckBoxTips=No more remind]",
                "Dialog16392.SetData callable", "Dialog16392.Exec 6", "Dialog16392.SetData null",
                "MainWindow.StartFieldSignature #9" }));
    ui->dialogAnswers[kWarning] = 2;
    click();
    // The lines of the first click were taken by the comparison above, so a start found here could
    // come from the cancelled click alone.
    EXPECT_FALSE(called(signing(), "MainWindow.StartFieldSignature"));
}

// The tick and the button are independent: the tick switches the reminder off, the answer decides
// about signing. Both answers are tried with the box ticked.
TEST_F(SignatureFields, ATickedBoxEndsTheReminderWhicheverButtonEndsTheDialog)
{
    ui->dialogAnswers[kWarning] = 6;
    ui->tickingDialogs.insert(kWarning);
    click();
    EXPECT_TRUE(called(signing(), "MainWindow.StartFieldSignature #9"));
    EXPECT_FALSE(doc.document->signRemind);
    // A different handle makes sure that the start seen next belongs to this click.
    click(10);
    EXPECT_EQ(signing(), QStringList { "MainWindow.StartFieldSignature #10" })
        << "no warning any more";

    // The first half has switched the reminder off. Without turning it on again no dialog would
    // appear, and the Cancel case would test nothing.
    doc.document->signRemind = true;
    ui->dialogAnswers[kWarning] = 2;
    click();
    EXPECT_EQ(signing().filter(QStringLiteral("SetSignRemindEnabled")),
        QStringList { "Document.SetSignRemindEnabled false" });
    EXPECT_FALSE(doc.document->signRemind) << "a tick ends the reminders under Cancel too";
}

TEST_F(SignatureFields, ARefusedModifyCheckOrAFailingDialogStopsEverything)
{
    // The lock is asked before the dialog is made, so a refusal leaves not even a CreateDialog
    // line.
    doc.lock->locked = 1;
    click();
    EXPECT_EQ(signing(), QStringList());
    // Unlocked again, so that what stops the next click is the dialog and not the lock.
    doc.lock->locked = 0;
    ui->failingDialogs.insert(kWarning);
    click();
    // The attempt to create the dialog is logged, but no SetData, Exec or start follows it. A
    // warning that could not be shown does not count as agreement.
    EXPECT_EQ(signing(),
        QStringList { "UiService.CreateDialog id=16392 [ShowNo=true, ShowCheckBox=true, "
                      "Tips=After a certificate signature is added to the document, no "
                      "content can be modified. It is recommended to complete the "
                      "editing before adding the signature., OKTips=Continue signing, "
                      "NoTips=Cancel, CheckBoxTips=No more remind]" });
}

// The reminder is still on here, so the warning is due but there is nobody to show it. The click
// then ends without signing instead of skipping the question.
TEST_F(SignatureFields, WithoutAUiServiceNothingHappens)
{
    host.app()->uiService = nullptr;
    click();
    EXPECT_EQ(signing(), QStringList());
}

TEST_F(SignatureFields, TheQueuedSignalReachesTheSlotWithTheHandle)
{
    // Keeps the dialog out, so that one line in the log is enough to recognise the slot.
    doc.document->signRemind = false;
    emit sink->signalClickSignField(handle(12));
    EXPECT_EQ(signing(), QStringList()) << "queued for the event loop";
    // Delivers the queued call at once, without running an event loop. The empty list before it
    // and the start after it together prove that the connection is queued and carries the handle.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(signing(), QStringList { "MainWindow.StartFieldSignature #12" });
}

// Fixture for the state dialog of a field that is already signed. The tests set the active
// signature in the annotation manager and call showSignatureInfo, apart from the last one, which
// comes in by a pointer release.
class SignatureInfo : public SignatureFields {
protected:
    void SetUp() override
    {
        SignatureFields::SetUp();
        // A page other than the first, so that the page handed to FocusSignature can be told from
        // a default; it shows up as the 2 in "FocusSignature true 2".
        doc.view->currentPage = 2;
    }
    QStringList dialogs() { return takeDialogs(ui); }
};

TEST_F(SignatureInfo, AVerifiedSignatureShowsItsInformationByIndex)
{
    // The index travels unchanged into the dialog's data, where it appears as SignIndex=3.
    doc.annotations->activeSignatureIndex = 3;
    sink->showSignatureInfo();
    EXPECT_EQ(callsOf({ "View.Notify", "AnnotationManager.FocusSignature",
                          "AnnotationManager.GetActiveSignatureIndex",
                          "AnnotationManager.GetActiveSignatureInfo", "UiService.CreateDialog" })
                  .size(),
        5);
    EXPECT_EQ(sent(),
        QStringList({ R"(route "VerifySign")",
            R"(event pdf_basicfunc_signature_verify source="Signature_click" type="VerifySignature")" }));
    EXPECT_EQ(dialogs(),
        QStringList { "16436 SignSource=MousePosition|SignIndex=3|SelectedType=PDFViewSignType" });
}

// The focus is set before the active index and its information are read, and the dialog comes
// last. No index is set here, so SignIndex is 0.
TEST_F(SignatureInfo, TheCallsComeInTheirOrder)
{
    sink->showSignatureInfo();
    EXPECT_EQ(
        callsOf({ "View.Notify", "AnnotationManager.FocusSignature",
            "AnnotationManager.GetActiveSignatureIndex", "AnnotationManager.GetActiveSignatureInfo",
            "UiService.CreateDialog", "Dialog16436.Exec" }),
        QStringList({ "View.Notify code=6976", "AnnotationManager.FocusSignature true 2",
            "AnnotationManager.GetActiveSignatureIndex", "AnnotationManager.GetActiveSignatureInfo",
            "UiService.CreateDialog id=16436 [SignSource=MousePosition, SignIndex=0, "
            "SelectedType=PDFViewSignType]",
            "Dialog16436.Exec 1" }));
}

// A failure text leads to message 16388 in place of the information dialog 16436.
TEST_F(SignatureInfo, AFailureTextIsShownAsTextInsideTheMessage)
{
    // The engine is loaded, as it is once the host runs.
    ASSERT_NE(OstrelCommonApi(), nullptr);
    // Holds an ampersand and a tag, so both mistakes would show: without escaping the x would turn
    // bold, and escaping twice would give &amp;amp; in the message.
    doc.annotations->signatureFailure = QStringLiteral("Signer A & B <b>x</b>");
    sink->showSignatureInfo();
    const QStringList shown = dialogs();
    ASSERT_EQ(shown.size(), 1);
    // Escaped once, where the text goes into the rich-text message.
    EXPECT_EQ(shown.first(),
        "16388 SignIndex=The signature cannot be verified.<p style='margin-top:4px'>"
        "Signer A &amp; B &lt;b&gt;x&lt;/b&gt;|OkTips=OK(F)");
    EXPECT_TRUE(
        testhost::siblings::takeOstrelCalls().contains("ToDisplayText Signer A & B <b>x</b>"))
        << "the engine makes the text displayable first";
}

// The update needs a signed document, the setting switched on and an active index inside the list.
// The steps below take these away in turn.
TEST_F(SignatureInfo, TheVerifiedListIsUpdatedOnlyWhenSignedAndVerifiedOnOpening)
{
    testhost::TestSettingsService* settings = host.installSettings();
    doc.annotations->activeSignatureIndex = 1;
    doc.document->isSigned = true;
    // Two entries make index 1 the last valid one.
    doc.document->signatureInfos = { PdfSignatureInfo(), PdfSignatureInfo() };
    sink->showSignatureInfo();
    EXPECT_EQ(callsOf({ "Document.GetSignatureInfos", "Document.UpdateSignatureInfo" }),
        QStringList({ "Document.GetSignatureInfos 2", R"(Document.UpdateSignatureInfo 1 "")" }))
        << "the schema default verifies on opening";

    // With the setting at 0 the list is not even fetched, so both lines are missing.
    settings->store(0xE0020098, 0);
    sink->showSignatureInfo();
    EXPECT_EQ(
        callsOf({ "Document.GetSignatureInfos", "Document.UpdateSignatureInfo" }), QStringList());
    settings->store(0xE0020098, 1);
    // With the setting on again the list is fetched, but index 1 lies outside its 0 entries and no
    // update follows.
    doc.document->signatureInfos.clear();
    sink->showSignatureInfo();
    EXPECT_EQ(callsOf({ "Document.GetSignatureInfos", "Document.UpdateSignatureInfo" }),
        QStringList { "Document.GetSignatureInfos 0" });
    doc.document->isSigned = false;
    sink->showSignatureInfo();
    EXPECT_EQ(callsOf({ "Document.GetSignatureInfos" }), QStringList());
}

// The document is signed and has an entry, so the missing service alone keeps the list from being
// fetched. The dialog still appears.
TEST_F(SignatureInfo, WithoutASettingsServiceTheListIsLeftAlone)
{
    doc.document->isSigned = true;
    doc.document->signatureInfos = { PdfSignatureInfo() };
    sink->showSignatureInfo();
    EXPECT_EQ(callsOf({ "Document.GetSignatureInfos" }), QStringList());
    EXPECT_EQ(dialogs().size(), 1);
}

// Covers the way from the pointer to the dialog: the release finds handle 9 at the point, and the
// manager knows it as a signed field.
TEST_F(SignatureInfo, AReleaseOnASignedFieldShowsItsState)
{
    testhost::TestCatalog catalog;
    doc.document->catalog = &catalog;
    doc.document->isSigned = true;
    doc.annotations->atPoint = handle(9);
    doc.annotations->types[handle(9)] = 34;
    doc.annotations->signedFields.insert(9);
    sink->onLeftUpCatalogSelect(0x102, 0, 0, 5, 5);
    EXPECT_EQ(dialogs().size(), 1);
    // The catalog is a local that ends with this body, while the document lives on into the
    // tear-down and must not keep a pointer to it.
    doc.document->catalog = nullptr;
}

} // namespace
