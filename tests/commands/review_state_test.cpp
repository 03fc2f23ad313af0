// Super-note mode, hiding all annotations, and the review states.
#include "commands/annotation/review_state_commands.h"
#include "testhost/automation.h"
#include "testhost/content_edit.h"
#include "testhost/editing.h"
#include "testhost/settings.h"
#include "tests/support/command_test.h"

namespace {

// The other commands go by number. Of the review states, 3065 sets 0, 3067 sets 1 and 3068 sets 2
// in the tests below.
constexpr uint32_t SuperNoteMode = 3084, HideAnnotations = 3094;

// Adds a navigation panel to the base fixture but no settings service. A test that needs stored
// settings calls host.installSettings() itself; SuperNoteModeEdges depends on their absence.
class ReviewStateTest : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        sidePanels.navigation = &navigation;
        doc.view->sidePanels = &sidePanels;
    }
    void TearDown() override
    {
        doc.view->sidePanels = nullptr;
        CommandTest::TearDown();
    }
    testhost::TestCommandParams* fromRibbon()
    {
        // Parameters that say where the command came from; the value of shellEntryType turns up as
        // the source of the event.
        testhost::TestCommandParams* p = host.newParams();
        p->values.insert(QStringLiteral("shellEntryType"), QStringLiteral("tab_comments"));
        return p;
    }
    testhost::TestSidePanels sidePanels;
    testhost::TestNavigationPanel navigation;
};

TEST_F(ReviewStateTest, SuperNoteModeOnAndOff)
{
    host.installSettings();
    navigation.state = 2;
    navigation.currentTab = 3;
    // Entering the mode makes hidden annotations visible, so the flag starts as true to bring that
    // call into the list.
    doc.document->annotationsHidden = true;
    const QStringList watched { "Document.SetAnnotationsHidden", "Layout.SetFitMode",
        "Document.SetSuperNoteMode", "View.SetSuperNoteLayout", "View.ShowSuperNoteTip",
        "AnnotationManager.OnSuperNoteModeOn", "AnnotationManager.OnSuperNoteModeOff" };
    // Annotations are shown and the page is fitted before the mode is set; the layout, the tip and
    // the annotation list follow. The panel has to be in state 2 on tab 3 for the last call.
    EXPECT_EQ(exec(SuperNoteMode, fromRibbon()), 0);
    EXPECT_EQ(callsOf(watched),
        QStringList({ "Document.SetAnnotationsHidden false", "Layout.SetFitMode 1 true",
            "Document.SetSuperNoteMode true true", "View.SetSuperNoteLayout true",
            "View.ShowSuperNoteTip", "AnnotationManager.OnSuperNoteModeOn" }));
    EXPECT_EQ(
        events(), QStringList({ "event pdf_basicfunc_comments_notemode source=\"tab_comments\"" }));
    EXPECT_EQ(state(SuperNoteMode), QStringLiteral("E=1 C=1"));

    // Leaving undoes less than entering did: the mode and the layout are reset, but the fit mode
    // is not touched and the annotations are not hidden again.
    EXPECT_EQ(exec(SuperNoteMode), 0);
    EXPECT_EQ(callsOf(watched),
        QStringList({ "Document.SetSuperNoteMode false true", "View.SetSuperNoteLayout false",
            "AnnotationManager.OnSuperNoteModeOff" }));
    // The tip is shown once.
    exec(SuperNoteMode);
    EXPECT_FALSE(callsOf(watched).contains(QStringLiteral("View.ShowSuperNoteTip")));
    // Once the tip has been shown the setting reads 0, and that value keeps the tip away on the
    // third run.
    EXPECT_EQ(host.settings->values.value(0xE0020099), 0);
}

TEST_F(ReviewStateTest, SuperNoteModeEdges)
{
    // No settings service: the failed read counts as 0, no tip.
    exec(SuperNoteMode);
    EXPECT_FALSE(
        callsOf({ "View.ShowSuperNoteTip" }).contains(QStringLiteral("View.ShowSuperNoteTip")));
    // The annotation list is told only when shown on tab 3.
    navigation.state = 2;
    navigation.currentTab = 1;
    // The run above switched the mode on, so this one switches it off; with tab 1 open the off
    // call must not appear.
    exec(SuperNoteMode);
    EXPECT_TRUE(callsOf({ "AnnotationManager.OnSuperNoteModeOff" }).isEmpty());

    // An e-book: the events and the view tools only.
    doc.document->documentType = 1;
    // Reading mode adds a second event with its own source after the one taken from the
    // parameters.
    doc.view->readingMode = 1;
    events();
    exec(SuperNoteMode, fromRibbon());
    EXPECT_EQ(events(),
        QStringList({ "event pdf_basicfunc_comments_notemode source=\"tab_comments\"",
            "event pdf_basicfunc_comments_notemode source=\"tab_readingmode\"" }));
    EXPECT_TRUE(callsOf({ "Document.SetSuperNoteMode" }).isEmpty());
    EXPECT_EQ(state(SuperNoteMode), QStringLiteral("E=0 C=0"));

    host.app()->activeView = nullptr;
    exec(SuperNoteMode, fromRibbon());
    EXPECT_TRUE(events().isEmpty());
}

TEST_F(ReviewStateTest, HideAnnotations)
{
    // Val tells whether the annotations are hidden, 0 for shown and 1 for hidden. C stays 0 in
    // both cases, so the button does not look checked.
    EXPECT_EQ(state(HideAnnotations), QStringLiteral("E=1 C=0 V=1 Val=0"));
    // The click field names what the run did: Hidden_annotation when Val goes from 0 to 1,
    // Display_annotation on the way back.
    exec(HideAnnotations);
    EXPECT_EQ(events(),
        QStringList(
            { "event pdf_basicfunc_comments_hidden_annotation click=\"Hidden_annotation\"" }));
    EXPECT_EQ(state(HideAnnotations), QStringLiteral("E=1 C=0 V=1 Val=1"));
    exec(HideAnnotations);
    EXPECT_EQ(events(),
        QStringList(
            { "event pdf_basicfunc_comments_hidden_annotation click=\"Display_annotation\"" }));
    doc.document->superNoteMode = true;
    EXPECT_EQ(state(HideAnnotations), QStringLiteral("E=0 C=0 V=1 Val=0"));
    host.closeDocument();
    EXPECT_EQ(state(HideAnnotations), QStringLiteral("E=0 C=0 V=1 Val=0"));
}

TEST_F(ReviewStateTest, ReviewStateTargets)
{
    const QStringList watched { "AnnotationManager.SetReviewState", "View.RefreshAnnotations" };
    // Handles are numbered in the order of selection, which is why the log shows first as #1 and
    // second as #2.
    PdfAnnotationHandle first = doc.annotations->select(4);
    PdfAnnotationHandle second = doc.annotations->select(5);
    // Two selected, no menu: the first of the selection only, no report.
    EXPECT_EQ(exec(3065), 0);
    EXPECT_EQ(callsOf(watched),
        QStringList({ "AnnotationManager.SetReviewState #1 0 true", "View.RefreshAnnotations 0" }));
    EXPECT_TRUE(events().isEmpty());
    EXPECT_EQ(state(3065), QStringLiteral("E=1 C=1"));
    EXPECT_EQ(state(3067), QStringLiteral("E=1 C=0"));

    // The menu annotation wins and is reported.
    doc.annotations->menuAnnotation = second;
    // The selection no longer decides: #2 gets value 1, and the event carries the type of that
    // annotation.
    EXPECT_EQ(exec(3067), 0);
    EXPECT_EQ(callsOf(watched),
        QStringList({ "AnnotationManager.SetReviewState #2 1 true", "View.RefreshAnnotations 0" }));
    EXPECT_EQ(events(),
        QStringList({ "event pdf_basicfunc_comments_action action=\"setstatus_Refuse\" "
                      "source=\"rightmenu\" type=\"Underline_straightline\"" }));

    // In reading mode the event of the reading menu goes first.
    doc.view->readingMode = 1;
    exec(3066);
    EXPECT_EQ(events().first(),
        QStringLiteral("event pdf_basicfunc_comments_action source=\"readingmode_rightmenu\""));
    doc.view->readingMode = 0;
    // Drops the calls made by exec(3066); otherwise the empty-list check after the refusals would
    // find them.
    testhost::CallLog::take();

    // Refusals: read-only, no right to annotate.
    doc.document->readOnly = 1;
    // A refused command still returns 0, so the log is what shows that nothing was changed.
    EXPECT_EQ(exec(3064), 0);
    doc.document->readOnly = 0;
    // Clears bit 32, the annotation right in PDF permissions: 0xF3C becomes 0xF1C.
    // permissionRestricted then makes the missing right count.
    doc.document->permissions = 0xF3C & ~32u;
    doc.document->permissionRestricted = 1;
    EXPECT_EQ(exec(3064), 0);
    EXPECT_TRUE(callsOf(watched).isEmpty());
    (void)first;
}

TEST_F(ReviewStateTest, HitCalloutNeedsItsFourConditions)
{
    testhost::TestObjectEditor editor;
    PdfAnnotationHandle callout;
    // word0 must not be zero for the callout to be accepted; word1 is the number the log prints,
    // hence #8 further down.
    callout.word0 = 3;
    callout.word1 = 8;
    doc.annotations->types[callout] = 47;
    doc.annotations->hitAnnotation = callout;
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        { "no hit object", [&] { doc.view->objectEditor = nullptr; } },
        { "not valid", [&] { doc.annotations->hitAnnotation = PdfAnnotationHandle(); } },
        { "a zero first field", [&] { doc.annotations->hitAnnotation.word0 = 0; } },
        { "not a callout", [&] { doc.annotations->types[callout] = 4; } },
    };
    for (const Case& c : cases) {
        // The good setup is restored for each case, since spoil() changes the shared fakes. A case
        // then fails for its own reason alone.
        doc.view->objectEditor = &editor;
        doc.annotations->hitAnnotation = callout;
        doc.annotations->types[callout] = 47;
        c.spoil();
        testhost::CallLog::take();
        exec(3068);
        EXPECT_TRUE(callsOf({ "AnnotationManager.SetReviewState" }).isEmpty()) << c.name;
        EXPECT_EQ(state(3068), QStringLiteral("E=0 C=0")) << c.name;
    }
    // The last case left type 4 behind, so everything is put back before the run that must
    // succeed. No annotation is selected in this test; the hit callout alone is the target.
    doc.view->objectEditor = &editor;
    doc.annotations->hitAnnotation = callout;
    doc.annotations->types[callout] = 47;
    exec(3068);
    EXPECT_EQ(callsOf({ "AnnotationManager.SetReviewState", "View.RefreshAnnotations" }),
        QStringList({ "AnnotationManager.SetReviewState #8 2 true", "View.RefreshAnnotations 0" }));
    EXPECT_EQ(events().size(), 1);
    EXPECT_EQ(state(3068), QStringLiteral("E=1 C=1"));
    // The callout changes an annotation too: no right to annotate, no change.
    doc.document->permissions = 0xF3C & ~32u;
    doc.document->permissionRestricted = 1;
    exec(3064);
    EXPECT_TRUE(callsOf({ "AnnotationManager.SetReviewState" }).isEmpty());
    // The editor is a local object, so the view must not keep pointing to it after the test.
    doc.view->objectEditor = nullptr;
}

TEST_F(ReviewStateTest, ContextMenuReportDescribesTheParent)
{
    PdfAnnotationHandle child = doc.annotations->select(10);
    PdfAnnotationHandle parent;
    parent.word0 = 7;
    parent.word1 = 7;
    doc.annotations->types[parent] = 7;
    morane::sendAnnotRMenuEvent(doc.annotations, child, QStringLiteral("delete"));
    EXPECT_EQ(events(),
        QStringList({ "event pdf_basicfunc_comments_action action=\"delete\" source=\"rightmenu\" "
                      "type=\"Note\"" }));
    // Links are stored by number: the child's word1 leads to the parent, and 7 to the parent's
    // intent. The same call for the same child now reports Replacement instead of Note, because
    // the type comes from the parent.
    doc.annotations->parents[child.word1] = parent;
    doc.annotations->intents[7] = "rEPLACE";
    morane::sendAnnotRMenuEvent(doc.annotations, child, QStringLiteral("delete"));
    EXPECT_EQ(events(),
        QStringList({ "event pdf_basicfunc_comments_action action=\"delete\" source=\"rightmenu\" "
                      "type=\"Replacement\"" }));
    morane::sendAnnotRMenuEvent(nullptr, child, QStringLiteral("x"));
    morane::sendAnnotRMenuEvent(doc.annotations, PdfAnnotationHandle(), QStringLiteral("x"));
    EXPECT_TRUE(events().isEmpty());
}

TEST_F(ReviewStateTest, EditAuthorityTipByKind)
{
    host.uiService();
    const QPair<int, QString> rows[]
        = { { 1, "UiService.CreateDialog id=16388 [SignDocEditedTip=SignDocEditedTip]" },
              { 2, "UiService.CreateDialog id=16388 [DocEditedTip=DocEditedTip]" },
              { 3, "UiService.CreateDialog id=16388 []" } };
    for (const auto& r : rows) {
        // Starts from a tool other than 0 so that there is something to reset. The dialog is
        // opened first and the tool goes back to 0 last, also for kind 3, whose dialog shows empty
        // brackets in the log.
        window->tool = 4;
        EXPECT_EQ(morane::CheckEditeAuthorityAction(host.app(), r.first), 0);
        const QStringList calls = callsOf({ "UiService.CreateDialog", "MainWindow.SetTool" });
        EXPECT_EQ(calls.first(), r.second);
        EXPECT_EQ(calls.last(), QStringLiteral("MainWindow.SetTool 0"));
    }
    EXPECT_EQ(morane::CheckEditeAuthorityAction(nullptr, 1), 0);
}

TEST_F(ReviewStateTest, HighlightExportThroughTheWordProcessor)
{
    testhost::TestHighlightExporter exporter;
    doc.annotations->highlightExporter = &exporter;
    testhost::TestAutomationObject wordProcessor;
    // Without a registered word processor the export ends silently.
    EXPECT_EQ(exec(42545), 0);
    testhost::registerAutomationObject(QStringLiteral("ZTarvo.Application"), &wordProcessor);
    struct Row {
        QStringList texts;
        QStringList fonts;
        QStringList calls;
    };
    // An object in the chain logs under its own name: Documents() gives Documents, whose Add()
    // gives Add, and so on down to Range and Font. These three calls are made even when there is
    // no text to export.
    const QStringList opening { "Automation.Invoke get Documents()",
        "Automation.Invoke put Visible(1)", "Documents.Invoke call Add()" };
    // Texts go in from last to first, each at Range(0, 0), the start of the document. Inserting
    // "two" and then "one" before it leaves them reading one, two. The font is looked up by the
    // text's own index: with texts a, b and the single font Mono, b at index 1 gets none and a at
    // index 0 gets Mono.
    const Row rows[] = {
        { { "one", "two" }, { "Serif", "Sans" },
            opening
                + QStringList { "Add.Invoke call Range(0, 0)",
                    "Range.Invoke call InsertAfter(\"two\")",
                    "Range.Invoke call InsertParagraphAfter()", "Range.Invoke get Font()",
                    "Font.Invoke put Name(\"Sans\")", "Add.Invoke call Range(0, 0)",
                    "Range.Invoke call InsertAfter(\"one\")",
                    "Range.Invoke call InsertParagraphAfter()", "Range.Invoke get Font()",
                    "Font.Invoke put Name(\"Serif\")" } },
        { {}, {}, opening },
        // A text without a font at its index gets no name.
        { { "a", "b" }, { "Mono" },
            opening
                + QStringList { "Add.Invoke call Range(0, 0)",
                    "Range.Invoke call InsertAfter(\"b\")",
                    "Range.Invoke call InsertParagraphAfter()", "Add.Invoke call Range(0, 0)",
                    "Range.Invoke call InsertAfter(\"a\")",
                    "Range.Invoke call InsertParagraphAfter()", "Range.Invoke get Font()",
                    "Font.Invoke put Name(\"Mono\")" } },
    };
    for (const Row& r : rows) {
        exporter.texts = r.texts;
        exporter.fontNames = r.fonts;
        testhost::CallLog::take();
        EXPECT_EQ(exec(42545), 0);
        EXPECT_EQ(callsOf({ "Automation", "Documents", "Add", "Range", "Font" }), r.calls);
    }
    // A failing step ends the export there.
    wordProcessor.failing = QStringLiteral("InsertAfter");
    // y is the last text and so goes first. Its insertion fails, and neither its paragraph nor x
    // follows.
    exporter.texts = QStringList { "x", "y" };
    exec(42545);
    EXPECT_EQ(callsOf({ "Range" }), QStringList({ "Range.Invoke call InsertAfter(\"y\")" }));
    // The word processor and the exporter are locals, so the registration and the manager's
    // pointer are both cleared before the two go out of scope.
    testhost::registerAutomationObject(QStringLiteral("ZTarvo.Application"), nullptr);
    doc.annotations->highlightExporter = nullptr;
    EXPECT_EQ(state(42545), QStringLiteral("Val=0 E=1 C=0"));
}

TEST_F(ReviewStateTest, SignatureFieldToolToggles)
{
    // The first run picks tool 37 with annotation type 34, the second returns both to 0, and the
    // check mark is on in between. The event names tab_protect as its source although no
    // parameters were passed.
    EXPECT_EQ(exec(3155), 0);
    EXPECT_EQ(callsOf({ "MainWindow.SetTool", "MainWindow.SetActiveAnnotationType" }),
        QStringList({ "MainWindow.SetTool 37", "MainWindow.SetActiveAnnotationType 34" }));
    EXPECT_EQ(events(),
        QStringList({ "event pdf_func_source funcname=\"signArea\" source=\"tab_protect\" "
                      "type=\"basic\"" }));
    EXPECT_EQ(state(3155), QStringLiteral("E=1 C=1"));
    EXPECT_EQ(exec(3155), 0);
    EXPECT_EQ(callsOf({ "MainWindow.SetTool", "MainWindow.SetActiveAnnotationType" }),
        QStringList({ "MainWindow.SetTool 0", "MainWindow.SetActiveAnnotationType 0" }));
    doc.document->encrypted = true;
    EXPECT_EQ(state(3155), QStringLiteral("E=0 C=0"));
    doc.document->readOnly = 1;
    exec(3155);
    EXPECT_TRUE(callsOf({ "MainWindow.SetTool" }).isEmpty());
}

} // namespace
