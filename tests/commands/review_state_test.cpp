// Super-note mode, hiding all annotations, and the review states.
#include "commands/annotation/review_state_commands.h"
#include "testhost/content_edit.h"
#include "testhost/settings.h"
#include "tests/support/command_test.h"

namespace {

constexpr uint32_t SuperNoteMode = 3084, HideAnnotations = 3094;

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
    doc.document->annotationsHidden = true;
    const QStringList watched { "Document.SetAnnotationsHidden", "Layout.SetFitMode",
        "Document.SetSuperNoteMode", "View.SetSuperNoteLayout", "View.ShowSuperNoteTip",
        "AnnotationManager.OnSuperNoteModeOn", "AnnotationManager.OnSuperNoteModeOff" };
    EXPECT_EQ(exec(SuperNoteMode, fromRibbon()), 0);
    EXPECT_EQ(callsOf(watched),
        QStringList({ "Document.SetAnnotationsHidden false", "Layout.SetFitMode 1 true",
            "Document.SetSuperNoteMode true true", "View.SetSuperNoteLayout true",
            "View.ShowSuperNoteTip", "AnnotationManager.OnSuperNoteModeOn" }));
    EXPECT_EQ(
        events(), QStringList({ "event pdf_basicfunc_comments_notemode source=\"tab_comments\"" }));
    EXPECT_EQ(state(SuperNoteMode), QStringLiteral("E=1 C=1"));

    EXPECT_EQ(exec(SuperNoteMode), 0);
    EXPECT_EQ(callsOf(watched),
        QStringList({ "Document.SetSuperNoteMode false true", "View.SetSuperNoteLayout false",
            "AnnotationManager.OnSuperNoteModeOff" }));
    // The tip is shown once.
    exec(SuperNoteMode);
    EXPECT_FALSE(callsOf(watched).contains(QStringLiteral("View.ShowSuperNoteTip")));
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
    exec(SuperNoteMode);
    EXPECT_TRUE(callsOf({ "AnnotationManager.OnSuperNoteModeOff" }).isEmpty());

    // An e-book: the events and the view tools only.
    doc.document->documentType = 1;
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
    EXPECT_EQ(state(HideAnnotations), QStringLiteral("E=1 C=0 V=1 Val=0"));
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

} // namespace
