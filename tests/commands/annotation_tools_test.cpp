// The annotation tool switch and its companions, driven against the test
// host: what is marked, converted or switched, in which order.
#include "commands/annotation/annotation_tools.h"
#include "framework/command_table.h"
#include "testhost/view_services.h"
#include "tests/support/command_test.h"

using namespace moranehelper;

namespace {

class AnnotationToolsTest : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        window->pointerMode = -1;
    }

    void selectText()
    {
        rig.textSelection->segments = { segment(1, 10, 20, 30, 8), segment(1, 10, 30, 30, 8) };
    }
    void refuseAnnotating()
    {
        doc.document->permissions = 0xF3C & ~32u;
        doc.document->permissionRestricted = 1;
    }
    QStringList toolCalls()
    {
        return callsOf({ "Document.SetAnnotationsHidden", "Document.SetEditKind",
            "AnnotationManager.EndAnnotationEditing", "AnnotationManager.MarkSelection",
            "AnnotationManager.BeginBatchEdit", "AnnotationManager.ChangeAnnotationType",
            "AnnotationManager.EndBatchEdit", "TextSelection.Clear", "MainWindow.SetTool" });
    }
};

TEST_F(AnnotationToolsTest, SetAnnotationToolDecisionTable)
{
    struct Row {
        const char* name;
        int tool;
        int type;
        bool text;
        int selected; // annotations selected
        bool interactive;
        bool mayAnnotate;
        bool readOnly;
        bool hidden;
        QStringList calls;
    };
    const QString mark
        = QStringLiteral("AnnotationManager.MarkSelection [1:10,20,30,8 1:10,30,30,8] %1");
    const Row rows[] = {
        { "tool off when nothing is selected", 4, 0, false, 0, true, true, false, false,
            { "Document.SetEditKind 0", "MainWindow.SetTool 0" } },
        { "tool on", 0, 4, false, 0, true, true, false, false,
            { "Document.SetEditKind 0", "MainWindow.SetTool 4" } },
        { "selected text is marked, the tool stays", 0, 4, true, 0, true, true, false, false,
            { "Document.SetEditKind 0", mark.arg(4), "TextSelection.Clear" } },
        { "type 0 over text marks with 0", 4, 0, true, 1, true, true, false, false,
            { "Document.SetEditKind 0", mark.arg(0), "TextSelection.Clear" } },
        { "a note only clears the text", 0, 10, true, 0, true, true, false, false,
            { "Document.SetEditKind 0", "TextSelection.Clear", "MainWindow.SetTool 3" } },
        { "a signature field only clears the text", 0, 34, true, 0, false, true, false, false,
            { "Document.SetEditKind 0", "TextSelection.Clear", "MainWindow.SetTool 37" } },
        { "selected annotations are converted one batch each", 0, 4, false, 2, true, true, false,
            false,
            { "Document.SetEditKind 0", "AnnotationManager.BeginBatchEdit 0 0",
                "AnnotationManager.ChangeAnnotationType #1 4 true",
                "AnnotationManager.EndBatchEdit", "AnnotationManager.BeginBatchEdit 0 0",
                "AnnotationManager.ChangeAnnotationType #2 4 true",
                "AnnotationManager.EndBatchEdit" } },
        { "not interactive: the tool switches instead", 0, 13, false, 2, false, true, false, false,
            { "Document.SetEditKind 0", "MainWindow.SetTool 13" } },
        { "refused: a shape tool is reset", 16, 4, true, 1, true, false, false, false,
            { "MainWindow.SetTool 0" } },
        { "refused: another tool stays", 4, 4, true, 1, true, false, false, false, {} },
        { "read-only: nothing, hidden stay hidden", 0, 4, true, 1, true, true, true, true, {} },
        { "hidden annotations are shown first", 0, 4, false, 0, true, true, false, true,
            { "Document.SetAnnotationsHidden false", "Document.SetEditKind 0",
                "MainWindow.SetTool 4" } },
        { "type 0 leaves them hidden", 4, 0, false, 0, true, true, false, true,
            { "Document.SetEditKind 0", "MainWindow.SetTool 0" } },
        { "the tool is set only when it differs", 4, 4, false, 0, true, true, false, false,
            { "Document.SetEditKind 0" } },
    };
    for (const Row& r : rows) {
        window->tool = r.tool;
        rig.textSelection->segments.clear();
        if (r.text)
            selectText();
        doc.annotations->selected.clear();
        doc.annotations->types.clear();
        for (int i = 0; i < r.selected; ++i)
            doc.annotations->select(5);
        doc.document->permissions = 0xF3C;
        doc.document->permissionRestricted = 0;
        if (!r.mayAnnotate)
            refuseAnnotating();
        doc.document->readOnly = r.readOnly;
        doc.document->annotationsHidden = r.hidden;
        testhost::CallLog::take();
        EXPECT_EQ(SetAnnotationTool(host.app(), r.type, r.interactive), 0) << r.name;
        EXPECT_EQ(toolCalls(), r.calls) << r.name;
    }
}

TEST_F(AnnotationToolsTest, TypeZeroEndsAnnotationEditing)
{
    doc.annotations->annotationEditing = true;
    window->tool = 4;
    SetAnnotationTool(host.app(), 0, true);
    EXPECT_EQ(toolCalls(),
        QStringList({ "AnnotationManager.EndAnnotationEditing", "Document.SetEditKind 0",
            "MainWindow.SetTool 0" }));
}

TEST_F(AnnotationToolsTest, MissingObjectsEndQuietly)
{
    // No manager: no marking and no conversion, only the tool switch.
    doc.document->annotationManager = nullptr;
    selectText();
    SetAnnotationTool(host.app(), 4, true);
    EXPECT_EQ(toolCalls(), QStringList({ "Document.SetEditKind 0", "MainWindow.SetTool 4" }));

    // A view but no main window: nothing changes.
    host.app()->mainWindow = nullptr;
    EXPECT_EQ(SyncMainWindowTool(host.app(), 7), 0);
    host.app()->mainWindow = window;
    // No view: the tool is left as it is.
    host.app()->activeView = nullptr;
    EXPECT_EQ(SyncMainWindowTool(host.app(), 7), 0);
    EXPECT_TRUE(toolCalls().isEmpty());
    EXPECT_EQ(SetAnnotationTool(nullptr, 4, true), 0);
}

TEST_F(AnnotationToolsTest, HidingAllAnnotationsResetsToolAndCursor)
{
    struct Row {
        int pointerMode;
        QStringList cursor;
    };
    const Row rows[] = {
        { 1, { "CursorService.SetCursor 200", "CursorService.SetCursor 206" } },
        { 0, { "CursorService.SetCursor 200", "CursorService.SetCursor 201" } },
        { 3, {} },
    };
    for (const Row& r : rows) {
        doc.document->annotationsHidden = false;
        doc.annotations->select(4);
        window->tool = 4;
        window->pointerMode = r.pointerMode;
        testhost::CallLog::take();
        SetAllAnnotationsHidden(true, host.app());
        EXPECT_EQ(callsOf({ "AnnotationManager.ClearSelection", "Document.SetAnnotationsHidden",
                      "Document.SetEditKind", "MainWindow.SetTool", "CursorService.SetCursor" }),
            QStringList({ "AnnotationManager.ClearSelection", "Document.SetAnnotationsHidden true",
                "Document.SetEditKind 0", "MainWindow.SetTool 0" })
                + r.cursor)
            << r.pointerMode;
        // Hiding again changes nothing.
        SetAllAnnotationsHidden(true, host.app());
        EXPECT_TRUE(callsOf({ "Document.SetAnnotationsHidden", "CursorService" }).isEmpty());
    }
    SetAllAnnotationsHidden(false, host.app());
    EXPECT_EQ(callsOf({ "Document.SetAnnotationsHidden", "CursorService", "MainWindow.SetTool" }),
        QStringList({ "Document.SetAnnotationsHidden false" }));
}

TEST_F(AnnotationToolsTest, ThumbnailModeDisablesExactlyTheDrawingAndModeCommands)
{
    const QSet<uint32_t> disabled { 3084, 42111, 42127, 42131, 42141, 42137, 42138, 42117, 42113,
        42114, 42116, 42115, 42139, 42143, 42142, 42140, 42509, 42510, 42152, 42508, 3112, 42104,
        3094, 3090, 3091, 3081, 3083, 3089, 42534, 42536, 42535, 42537, 42538 };
    ASSERT_EQ(disabled.size(), 33);
    struct Row {
        int layout;
        bool pane;
        bool filters;
    };
    for (const Row& r :
        { Row { 4, true, true }, Row { 4, false, false }, Row { 1, true, false } }) {
        doc.layout->pageLayout = r.layout;
        doc.view->shownPanes = r.pane ? QVector<int> { 7 } : QVector<int> {};
        int off = 0;
        for (const morane::CommandRow& row : morane::commandTable()) {
            const bool allowed = IsCommandAllowedInThumbnailMode(row.id, host.app());
            off += !allowed;
            EXPECT_EQ(allowed, !(r.filters && disabled.contains(row.id)))
                << row.id << " layout " << r.layout;
        }
        EXPECT_EQ(off, r.filters ? 33 : 0);
    }
    host.app()->activeView = nullptr;
    EXPECT_EQ(IsCommandAllowedInThumbnailMode(42111, host.app()), 1);
}

TEST_F(AnnotationToolsTest, AnnotationsOfType)
{
    struct Row {
        int wanted;
        QVector<int> types;
        bool expected;
    };
    const Row rows[] = {
        { 5, {}, true },
        { 5, { 6 }, true },
        { 5, { 5, 6 }, true },
        { 6, { 5 }, false },
        { 9, { 7, 7 }, true },
        { 9, { 9 }, false },
        { 23, { 23, 4 }, false },
    };
    for (const Row& r : rows) {
        doc.annotations->selected.clear();
        doc.annotations->types.clear();
        for (int t : r.types)
            doc.annotations->select(t);
        EXPECT_EQ(
            AreAnnotationsOfType(doc.document, r.wanted, doc.annotations->selected), r.expected)
            << r.wanted;
    }
    EXPECT_FALSE(AreAnnotationsOfType(nullptr, 5, {}));
    doc.document->annotationManager = nullptr;
    EXPECT_FALSE(AreAnnotationsOfType(doc.document, 5, {}));
}

} // namespace
