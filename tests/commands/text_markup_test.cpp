// The text markup commands as the host runs them: their usage reports by
// switch and entrance, the types they pass, the underline style, the two
// that open a note, and their states.
#include "commands/annotation/annotation_tools.h"
#include "platform/suite/zsuite_config.h"
#include "tests/support/command_test.h"

namespace {

constexpr uint32_t Highlight = 42111, Squiggly = 42112, Underline = 42113, Strikeout = 42114,
                   ReplaceText = 42115, InsertText = 42116, UnderlineShape = 42119,
                   HighlightNote = 42515, UnderlineNote = 42516;

class TextMarkupTest : public CommandTest {
protected:
    void selectText() { rig.textSelection->segments = { segment(1, 10, 20, 31, 9) }; }
    void newerReports(bool on)
    {
        zsuite::config::setSwitch(QStringLiteral("PDFAnnotateTriggerTypePost"), on);
    }
    QStringList toolCalls()
    {
        return callsOf({ "AnnotationManager.MarkSelection", "AnnotationManager.SetUnderlineKind",
            "MainWindow.SetTool" });
    }
};

QString insertEvent(const char* source, const char* type, const char* filetype = "commonfile")
{
    return QStringLiteral("event pdf_basicfunc_comments_insert filetype=\"%1\" source=\"%2\" "
                          "type=\"%3\"")
        .arg(filetype, source, type);
}
QString sourceOnly(const char* source)
{
    return QStringLiteral("event pdf_basicfunc_comments_insert source=\"%1\"").arg(source);
}

TEST_F(TextMarkupTest, ReportsBySwitchAndEntrance)
{
    struct Row {
        uint32_t id;
        bool newer;
        int entrance;
        QStringList events;
    };
    const Row rows[] = {
        { Highlight, false, 0, {} },
        { Highlight, true, 0, {} },
        { Highlight, false, 1, { "route \"FunctionBox|Highlight\"" } },
        { Highlight, true, 1, { insertEvent("selecttext_floatmenu", "Highlight") } },
        { Highlight, false, 2, { sourceOnly("readingmode_rightmenu") } },
        { Highlight, true, 3, { insertEvent("readingmode_selecttext_floatmenu", "Highlight") } },
        { Strikeout, true, 0, { insertEvent("selecttext_floatmenu", "CrossOut") } },
        { Strikeout, false, 0, {} },
        { Strikeout, false, 1, {} },
        { Strikeout, false, 3, { sourceOnly("readingmode_selecttext_floatmenu") } },
        { Squiggly, true, 2, { sourceOnly("readingmode_rightmenu") } },
        { Squiggly, true, 1, {} },
        { Underline, false, 1, { "route \"FunctionBox|Underline\"" } },
        { Underline, true, 1, { insertEvent("selecttext_floatmenu", "Underline_Wavyline") } },
        // From reading mode the underline is straight whatever style is stored.
        { Underline, true, 2, { insertEvent("readingmode_rightmenu", "Underline_straightline") } },
        { Underline, true, 0, {} },
        { HighlightNote, true, 1, { insertEvent("selecttext_floatmenu", "Highlight_andcom") } },
        { HighlightNote, false, 1, {} },
        { HighlightNote, false, 2, { sourceOnly("readingmode_rightmenu") } },
        { UnderlineNote, true, 0, { insertEvent("selecttext_rightmenu", "Underline_andcom") } },
        { UnderlineNote, false, 2, {} },
        { InsertText, true, 1, {} },
        { ReplaceText, true, 1, {} },
    };
    for (const Row& r : rows) {
        doc.annotations->underlineKind = 6;
        window->tool = 0;
        newerReports(r.newer);
        events();
        EXPECT_EQ(exec(r.id, entrance(r.entrance)), 0);
        EXPECT_EQ(events(), r.events) << r.id << (r.newer ? " newer " : " older ") << r.entrance;
    }
    doc.document->scanned = true;
    exec(Strikeout, entrance(2));
    EXPECT_EQ(
        events(), QStringList({ insertEvent("readingmode_rightmenu", "CrossOut", "scanfile") }));
}

TEST_F(TextMarkupTest, HighlightWithNoteReadsTheEntranceUnderItsOwnId)
{
    newerReports(true);
    testhost::TestCommandParams* p = host.newParams();
    p->keyed.insert(commandKey(PropValue, 42007), 1);
    p->keyed.insert(commandKey(PropValue, HighlightNote), 3);
    exec(HighlightNote, p);
    EXPECT_EQ(events(),
        QStringList({ insertEvent("readingmode_selecttext_floatmenu", "Highlight_andcom") }));
}

TEST_F(TextMarkupTest, TypesAndToggles)
{
    struct Row {
        uint32_t id;
        int tool;
        int storedKind;
        int entrance;
        QStringList calls;
    };
    const Row rows[] = {
        { Highlight, 0, 5, 0, { "MainWindow.SetTool 4" } },
        { Highlight, 4, 5, 0, { "MainWindow.SetTool 0" } },
        { Strikeout, 7, 5, 0, { "MainWindow.SetTool 9" } },
        { Strikeout, 9, 5, 0, { "MainWindow.SetTool 0" } },
        { Squiggly, 6, 5, 0, { "MainWindow.SetTool 0" } },
        { InsertText, 0, 5, 0, { "MainWindow.SetTool 11" } },
        { InsertText, 11, 5, 0, { "MainWindow.SetTool 0" } },
        { ReplaceText, 3, 5, 0, { "MainWindow.SetTool 10" } },
        { ReplaceText, 10, 5, 0, { "MainWindow.SetTool 0" } },
        // Underline never toggles: the stored kind decides.
        { Underline, 0, 5, 0, { "MainWindow.SetTool 7" } },
        { Underline, 7, 5, 0, {} },
        { Underline, 7, 0, 0, { "MainWindow.SetTool 0" } },
        { Underline, 0, 6, 2, { "MainWindow.SetTool 7" } },
        { Underline, 0, 6, 1, { "MainWindow.SetTool 6" } },
    };
    for (const Row& r : rows) {
        window->tool = r.tool;
        doc.annotations->underlineKind = r.storedKind;
        testhost::CallLog::take();
        EXPECT_EQ(exec(r.id, entrance(r.entrance)), 0);
        EXPECT_EQ(toolCalls(), r.calls) << r.id << " tool " << r.tool;
    }
    // Selected text is marked with the command's type.
    selectText();
    window->tool = 0;
    exec(Strikeout);
    EXPECT_EQ(toolCalls(), QStringList({ "AnnotationManager.MarkSelection [1:10,20,31,9] 7" }));

    // No main window, or for the underline no manager: nothing at all.
    host.app()->mainWindow = nullptr;
    EXPECT_EQ(exec(Highlight), 0);
    host.app()->mainWindow = window;
    doc.document->annotationManager = nullptr;
    EXPECT_EQ(exec(Underline), 0);
    EXPECT_TRUE(toolCalls().isEmpty());
}

TEST_F(TextMarkupTest, UnderlineStyleDropDown)
{
    struct Row {
        int value;
        int tool;
        QStringList calls;
        QStringList events;
    };
    const Row rows[] = {
        { 0, 0, { "AnnotationManager.SetUnderlineKind 5", "MainWindow.SetTool 7" },
            { insertEvent("tab_comments", "Underline_straightline") } },
        { 7, 0, { "AnnotationManager.SetUnderlineKind 6", "MainWindow.SetTool 6" },
            { insertEvent("tab_comments", "Underline_Wavyline") } },
        { 3, 7, { "AnnotationManager.SetUnderlineKind 0", "MainWindow.SetTool 0" }, {} },
    };
    for (const Row& r : rows) {
        window->tool = r.tool;
        testhost::TestCommandParams* p = entrance(r.value);
        p->values.insert(QStringLiteral("shellEntryType"), QStringLiteral("tab_comments"));
        testhost::CallLog::take();
        events();
        EXPECT_EQ(exec(UnderlineShape, p), 0);
        EXPECT_EQ(toolCalls(), r.calls) << r.value;
        EXPECT_EQ(events(), r.events) << r.value;
    }
    // No "shellEntryType": no report.
    exec(UnderlineShape, entrance(0));
    EXPECT_TRUE(events().isEmpty());
    doc.document->readOnly = 1;
    testhost::CallLog::take();
    exec(UnderlineShape, entrance(7));
    EXPECT_TRUE(toolCalls().isEmpty());
}

TEST_F(TextMarkupTest, WithNoteOpensTheNoteOfTheNewMarking)
{
    const QStringList noteCalls { "AnnotationManager.MarkSelection", "View.PageToView",
        "AnnotationManager.HitTest", "AnnotationManager.OpenPopupNote",
        "AnnotationManager.SelectAnnotation" };
    PdfAnnotationHandle made;
    made.word0 = 1;
    made.word1 = 9;
    doc.annotations->atPoint = made;

    for (uint32_t id : { HighlightNote, UnderlineNote }) {
        selectText();
        window->tool = 0;
        testhost::CallLog::take();
        EXPECT_EQ(exec(id), 0);
        EXPECT_EQ(callsOf(noteCalls),
            QStringList({ QStringLiteral("AnnotationManager.MarkSelection [1:10,20,31,9] %1")
                              .arg(id == HighlightNote ? 4 : 5),
                "View.PageToView 1 25 24", "AnnotationManager.HitTest 35 836 0 3",
                "AnnotationManager.OpenPopupNote #9 0 1",
                "AnnotationManager.SelectAnnotation #9" }))
            << id;
    }

    struct Case {
        const char* name;
        std::function<void()> arrange;
        QStringList calls;
    };
    const Case cases[] = {
        { "nothing selected", [] {}, {} },
        { "super-note mode marks but opens nothing",
            [&] {
                selectText();
                doc.document->superNoteMode = true;
            },
            { "AnnotationManager.MarkSelection [1:10,20,31,9] 4" } },
        { "highlight tool current: the tool goes off, no note",
            [&] {
                selectText();
                window->tool = 4;
            },
            { "AnnotationManager.MarkSelection [1:10,20,31,9] 0" } },
        { "no annotation under the anchor",
            [&] {
                selectText();
                doc.annotations->atPoint = PdfAnnotationHandle();
            },
            { "AnnotationManager.MarkSelection [1:10,20,31,9] 4", "View.PageToView 1 25 24",
                "AnnotationManager.HitTest 35 836 0 3" } },
        { "annotating refused: no note of another annotation",
            [&] {
                selectText();
                doc.document->permissions = 0xF3C & ~32u;
                doc.document->permissionRestricted = 1;
            },
            {} },
        { "read-only",
            [&] {
                selectText();
                doc.document->readOnly = 1;
            },
            {} },
    };
    for (const Case& c : cases) {
        doc.annotations->atPoint = made;
        doc.document->superNoteMode = false;
        doc.document->permissions = 0xF3C;
        doc.document->permissionRestricted = 0;
        doc.document->readOnly = 0;
        window->tool = 0;
        rig.textSelection->segments.clear();
        c.arrange();
        testhost::CallLog::take();
        EXPECT_EQ(exec(HighlightNote), 0) << c.name;
        EXPECT_EQ(callsOf(noteCalls), c.calls) << c.name;
    }
}

TEST_F(TextMarkupTest, States)
{
    // Registered order: Highlight, Underline and the with-note pair Val E C;
    // Squiggly and Strikeout E C Val; the others E C.
    const uint32_t ids[] = { Highlight, Squiggly, Underline, Strikeout, ReplaceText, InsertText,
        UnderlineShape, HighlightNote, UnderlineNote };
    struct Row {
        const char* name;
        std::function<void()> arrange;
        QStringList states;
    };
    const Row rows[] = {
        { "open document", [] {},
            { "Val=0 E=1 C=0", "E=1 C=0 Val=0", "Val=0 E=1 C=0", "E=1 C=0 Val=0", "E=1 C=0",
                "E=1 C=0", "E=1 C=0", "Val=0 E=0 C=0", "Val=0 E=0 C=0" } },
        { "text selected", [&] { selectText(); },
            { "Val=0 E=1 C=0", "E=1 C=0 Val=0", "Val=0 E=1 C=0", "E=1 C=0 Val=0", "E=1 C=0",
                "E=1 C=0", "E=1 C=0", "Val=0 E=1 C=0", "Val=0 E=1 C=0" } },
        { "no document", [&] { host.closeDocument(); },
            { "Val=0 E=0 C=0", "E=0 C=0 Val=0", "Val=0 E=0 C=0", "E=0 C=0 Val=0", "E=0 C=0",
                "E=0 C=0", "E=0 C=0", "Val=0 E=0 C=0", "Val=0 E=0 C=0" } },
        { "security 2 without bit 32",
            [&] {
                selectText();
                doc.document->securityType = 2;
                doc.document->permissions = 0xF3C & ~32u;
            },
            { "Val=0 E=0 C=0", "E=1 C=0 Val=0", "Val=0 E=0 C=0", "E=0 C=0 Val=0", "E=1 C=0",
                "E=1 C=0", "E=1 C=0", "Val=0 E=0 C=0", "Val=0 E=0 C=0" } },
        { "thumbnail mode",
            [&] {
                selectText();
                doc.layout->pageLayout = 4;
                doc.view->shownPanes = { 7 };
            },
            { "Val=0 E=0 C=0", "E=1 C=0 Val=0", "Val=0 E=0 C=0", "E=0 C=0 Val=0", "E=0 C=0",
                "E=0 C=0", "E=1 C=0", "Val=0 E=1 C=0", "Val=0 E=1 C=0" } },
        { "tool 6 checks squiggly and both underlines", [&] { window->tool = 6; },
            { "Val=0 E=1 C=0", "E=1 C=1 Val=0", "Val=0 E=1 C=1", "E=1 C=0 Val=0", "E=1 C=0",
                "E=1 C=0", "E=1 C=0", "Val=0 E=0 C=0", "Val=0 E=0 C=1" } },
    };
    for (const Row& r : rows) {
        r.arrange();
        QStringList states;
        for (uint32_t id : ids)
            states << state(id);
        EXPECT_EQ(states, r.states) << r.name;
        host.app()->activeDocument = doc.document;
        host.app()->activeView = doc.view;
        rig.textSelection->segments.clear();
        doc.document->securityType = 0;
        doc.document->permissions = 0xF3C;
        doc.layout->pageLayout = 0;
        doc.view->shownPanes.clear();
        window->tool = 0;
    }
    // Each tool checks its own command.
    const QPair<int, uint32_t> checks[] = { { 4, Highlight }, { 9, Strikeout }, { 7, Underline },
        { 11, InsertText }, { 10, ReplaceText }, { 5, HighlightNote }, { 8, UnderlineNote } };
    for (const auto& c : checks) {
        window->tool = c.first;
        EXPECT_TRUE(state(c.second).contains(QLatin1String("C=1"))) << c.first;
    }
}

} // namespace
