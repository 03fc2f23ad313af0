// The typewriter, text box and callout: toggles, the signed-document tip,
// the form-fill hook, the default styles handed over once, and the states.
#include "commands/annotation/free_text_commands.h"
#include "platform/suite/zsuite_config.h"
#include "tests/support/command_test.h"

namespace {

// Checks the typewriter, text box and callout commands through the calls, events and states they
// leave on a fake document and window. The three share the document's edit state 3 but differ in
// editor mode and window tool, so most toggle checks compare these three calls in order. The style
// tests call the sync helpers directly, because the commands hand the styles over just once per
// process.
constexpr uint32_t FreeText = 42127, TextBox = 42521, Callout = 42560, FontBold = 42134,
                   TextBoxBorderColor = 42523;

class FreeTextTest : public CommandTest {
protected:
    // Reading uses up the recorded calls, so a bare call to this drops those of a preparing step.
    QStringList modeCalls()
    {
        return callsOf({ "Document.SetEditState", "Editor.SetEditMode", "MainWindow.SetTool" });
    }
};

// Runs the tools one after another on the same document, so each part starts from what the
// previous one left. Edit state, editor mode and tool are 3, 3, 2 for the typewriter, 3, 6, 33 for
// the callout and 3, 2, 1 for the text box.
TEST_F(FreeTextTest, ToggleSequences)
{
    // Typewriter on, then off.
    EXPECT_EQ(exec(FreeText), 0);
    EXPECT_EQ(modeCalls(),
        QStringList({ "Document.SetEditState 3", "Editor.SetEditMode 3", "MainWindow.SetTool 2" }));
    EXPECT_EQ(window->activeAnnotationType, 3);
    EXPECT_TRUE(window->freeTextBoxMode);
    EXPECT_EQ(state(FreeText), QStringLiteral("E=1 C=1 V=1"));
    EXPECT_EQ(exec(FreeText), 0);
    EXPECT_EQ(modeCalls(),
        QStringList({ "Document.SetEditState 0", "Editor.SetEditMode 0", "MainWindow.SetTool 0" }));
    EXPECT_EQ(window->activeAnnotationType, 0);

    // The callout over an active typewriter switches off first, then on.
    exec(FreeText);
    modeCalls();
    exec(Callout);
    EXPECT_EQ(modeCalls(),
        QStringList({ "Document.SetEditState 0", "Editor.SetEditMode 0", "MainWindow.SetTool 0" }));
    exec(Callout);
    EXPECT_EQ(modeCalls(),
        QStringList(
            { "Document.SetEditState 3", "Editor.SetEditMode 6", "MainWindow.SetTool 33" }));
    EXPECT_EQ(window->activeAnnotationType, 47);
    EXPECT_EQ(state(Callout), QStringLiteral("E=1 C=1 V=0 Val=0"));
    EXPECT_TRUE(window->instructBoxMode);

    // The text box: on, then the same command switches it off.
    doc.document->editState = 0;
    // The callout left edit state 3 behind. It is cleared by hand above, so this run switches the
    // text box on.
    exec(TextBox);
    // Compares the first three calls only, as more may follow them.
    EXPECT_EQ(modeCalls().mid(0, 3),
        QStringList({ "Document.SetEditState 3", "Editor.SetEditMode 2", "MainWindow.SetTool 1" }));
    EXPECT_EQ(state(TextBox), QStringLiteral("E=1 C=1 V=1 Val=0"));
    // Pressed again it is left with the other edit modes first, so it comes
    // straight back on; the toggle with type 0 switches it off.
    exec(TextBox);
    EXPECT_EQ(doc.editor->editMode, 2);
    moranehelper::ToggleTextBoxMode(host.app(), 0);
    EXPECT_EQ(doc.editor->editMode, 0);
    EXPECT_EQ(window->tool, 0);
}

// A missing annotate right stops the mode change but not the event or textCommentBoxMode, which
// are therefore set before the right is tested. The state is looser than the command: it turns
// disabled only with security type 2.
TEST_F(FreeTextTest, RefusedAnnotatingStillReportsAndSetsFlags)
{
    doc.document->permissions = 0xF3C & ~32u;
    doc.document->permissionRestricted = 1;
    testhost::TestCommandParams* p = host.newParams();
    p->values.insert(QStringLiteral("shellEntryType"), QStringLiteral("tab_comments"));
    exec(TextBox, p);
    EXPECT_TRUE(modeCalls().isEmpty());
    EXPECT_TRUE(window->textCommentBoxMode);
    EXPECT_EQ(events(),
        QStringList({ "event pdf_basicfunc_comments_insert filetype=\"commonfile\" "
                      "source=\"tab_comments\" type=\"TextBox\"" }));
    // Outside permission-password security the state does not test the bit.
    EXPECT_EQ(state(TextBox), QStringLiteral("E=1 C=0 V=1 Val=0"));
    doc.document->securityType = 2;
    EXPECT_EQ(state(TextBox), QStringLiteral("E=0 C=0 V=1 Val=0"));
}

// For the typewriter a signed document is enough to bring up the tip; the text box and callout
// also need signatureGuarded. The tip does not depend on the tool being refused: without it the
// callout still starts, as tool 33 shows.
TEST_F(FreeTextTest, SignedDocumentsShowTheTip)
{
    host.uiService();
    doc.document->isSigned = true;
    const QStringList tip { "UiService.CreateDialog id=16388 [SignDocEditedTip=SignDocEditedTip]" };
    exec(FreeText);
    EXPECT_EQ(callsOf({ "UiService.CreateDialog" }), tip);
    exec(TextBox);
    exec(Callout);
    EXPECT_TRUE(callsOf({ "UiService.CreateDialog" }).isEmpty()) << "not guarded";
    EXPECT_EQ(window->tool, 33);
    doc.document->signatureGuarded = true;
    exec(TextBox);
    exec(Callout);
    // One tip from each of the two commands.
    EXPECT_EQ(callsOf({ "UiService.CreateDialog" }), tip + tip);
}

TEST_F(FreeTextTest, FormFillEndsWhenATextToolStarts)
{
    zsuite::config::setSwitch(QStringLiteral("PDFFormFillMode"), true);
    auto* forms = dynamic_cast<testhost::TestFormManager*>(doc.document->formManager);
    // Stops the test here if the cast fails, since the lines below write through the pointer.
    ASSERT_NE(forms, nullptr);
    forms->formFillActive = true;
    exec(TextBox);
    EXPECT_EQ(callsOf({ "View.ReleaseFormFocus", "FormManager.SetActive" }),
        QStringList({ "View.ReleaseFormFocus", "FormManager.SetActive false" }));
    // Set again because the text box has just ended form filling; otherwise the callout would have
    // nothing to end and the check would prove nothing.
    forms->formFillActive = true;
    exec(Callout);
    EXPECT_TRUE(callsOf({ "View.ReleaseFormFocus" }).isEmpty()) << "the callout has no hook";
    // In form-fill mode the typewriter reports the fill and leaves the form alone.
    doc.document->formFillMode = true;
    exec(FreeText);
    EXPECT_EQ(events().first(),
        QStringLiteral("event pdf_basicfunc_comments_insert source=\"FillForm\" type=\"Text\""));
    EXPECT_TRUE(callsOf({ "View.ReleaseFormFocus" }).isEmpty());
}

// The rows build on each other: each changes a few defaults and inherits the rest, so width 3 from
// the second row appears in all later ones. Reordering the rows would change their expected
// records.
TEST_F(FreeTextTest, DefaultStyleRecords)
{
    testhost::TestAnnotationManager* m = doc.annotations;
    struct Row {
        const char* name;
        std::function<void()> arrange;
        QStringList records;
    };
    // The argument supplies both the mask digits and the value: "1 width=3" gives "mask=0x1
    // width=3".
    const QString box = QStringLiteral("AnnotationManager.SetDefaultAppearance FreeText mask=0x%1");
    const Row rows[] = {
        { "defaults", [] {},
            { box.arg("2 dash=[]"), box.arg("1 width=1"), box.arg("20 opacity=255") } },
        { "colours, cloud, clamped opacity",
            [&] {
                m->defaultLineColor[0] = 255, m->defaultLineColor[1] = 0,
                m->defaultLineColor[2] = 16;
                // A single -1 component means no colour, so no fill record is expected; the line
                // colour 255, 0, 16 becomes 0xffff0010. Border style 7 sends a cloud record in
                // place of the dash, and opacity 150 is clamped to 100 percent, which is 255.
                m->defaultFillColor[0] = 1, m->defaultFillColor[1] = -1, m->defaultFillColor[2] = 1;
                m->defaultBorderStyle = 7;
                m->defaultLineWidth = 3;
                m->defaultOpacity = 150;
            },
            { box.arg("10 line=0xffff0010"), box.arg("4 cloud=1"), box.arg("1 width=3"),
                box.arg("20 opacity=255") } },
        { "dashes, half opacity",
            [&] {
                // Drops the line colour record again. Opacity 50 gives 50 * 255 / 100 = 127.5, cut
                // to 127.
                m->defaultLineColor[0] = -1;
                m->defaultBorderStyle = 5;
                m->defaultOpacity = 50;
            },
            { box.arg("2 dash=[4,3,16,3]"), box.arg("1 width=3"), box.arg("20 opacity=127") } },
        { "style 12 solid, negative opacity",
            [&] {
                m->defaultBorderStyle = 12;
                m->defaultOpacity = -5;
            },
            { box.arg("2 dash=[]"), box.arg("1 width=3"), box.arg("20 opacity=0") } },
    };
    for (const Row& r : rows) {
        r.arrange();
        testhost::CallLog::take();
        moranehelper::SyncTextBoxDefaultStyle(host.app());
        EXPECT_EQ(callsOf({ "AnnotationManager.SetDefaultAppearance" }), r.records) << r.name;
    }
    // The callout adds its line ending (only 0..9) and its style string.
    const QString callout
        = QStringLiteral("AnnotationManager.SetDefaultAppearance FreeTextCallout mask=0x%1");
    m->defaultBorderStyle = 0;
    m->defaultOpacity = 100;
    m->defaultLineEnding = 2;
    m->defaultStyleString = QStringLiteral("font: 9pt");
    testhost::CallLog::take();
    moranehelper::SyncCalloutDefaultStyle(host.app());
    EXPECT_EQ(callsOf({ "AnnotationManager.SetDefaultAppearance" }),
        QStringList({ callout.arg("2 dash=[]"), callout.arg("1 width=3"),
            callout.arg("200 ending=ClosedArrow"), callout.arg("20 opacity=255"),
            callout.arg("8000 style=\"font: 9pt\"") }));
    // Just past the accepted range, so the ending record is left out altogether rather than
    // clamped.
    m->defaultLineEnding = 10;
    moranehelper::SyncCalloutDefaultStyle(host.app());
    EXPECT_FALSE(
        callsOf({ "AnnotationManager.SetDefaultAppearance" }).join(' ').contains("ending="));
}

// The pending mark outlives a single test, so whether the first run hands over depends on the
// tests that ran before. That run is therefore dropped from the log and only a later one is
// checked.
TEST_F(FreeTextTest, DefaultsAreHandedOverOncePerProcess)
{
    for (uint32_t id : { TextBox, Callout }) {
        exec(id); // on (handing over when still pending)
        exec(id); // off
        testhost::CallLog::take();
        exec(id); // on again
        EXPECT_TRUE(callsOf({ "AnnotationManager.SetDefaultAppearance" }).isEmpty()) << id;
        exec(id);
    }
}

TEST_F(FreeTextTest, TextFormatAndBorderColourStates)
{
    EXPECT_EQ(state(FontBold), QStringLiteral("E=1 C=0"));
    PdfAnnotationHandle editing;
    editing.word0 = 2;
    // A handle that differs from the default one makes the annotation manager count as editing,
    // which is what checks the bold command.
    doc.annotations->editing = editing;
    EXPECT_EQ(state(FontBold), QStringLiteral("E=1 C=1"));
    EXPECT_EQ(exec(TextBoxBorderColor), 0);
    EXPECT_EQ(state(TextBoxBorderColor), QStringLiteral("E=1 C=0"));
    host.closeDocument();
    EXPECT_EQ(state(FontBold), QStringLiteral("E=0 C=0"));
    EXPECT_EQ(state(TextBoxBorderColor), QStringLiteral("E=0 C=0"));
    // A null application is accepted and gives 0.
    EXPECT_EQ(morane::FreeTextExecAction(nullptr, 3), 0);
}

} // namespace
