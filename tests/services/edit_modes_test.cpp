/*
 * Pins down how the edit-mode helpers switch a fake PDF editor in and out of its modes, mostly by
 * comparing the order of host calls in the log. The fixture opens a document and a main window and
 * then empties the log; a typical test sets some state, calls one helper and checks the log and
 * the final state. Refusal tests take away one object at a time and expect the modes to stay as
 * they were. The last part covers which pages count as selected and the scoped lookup of an object
 * under a point.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "platform/suite/zsuite_config.h"
#include "services/edit_modes.h"
#include "testhost/annotmanager.h"
#include "testhost/editing.h"
#include "tests/support/hosttest.h"

using namespace moranehelper;
using testhost::CallLog;

namespace {

class EditModeTest : public HostTest {
protected:
    void SetUp() override
    {
        d = host.openDocument();
        mw = host.mainWindow();
        // Opening the document and window may log calls of its own; dropping them lets a test
        // compare the whole log.
        CallLog::take();
    }
    IZPdfDocument* doc() const { return d.document; }
    // The log lines since `since` (a line the call is known to make).
    static QStringList after(const QStringList& log, const QString& since)
    {
        // Uses the first match: with A, B, C in the log, since A gives B and C. A marker that was
        // never logged gives an empty list.
        const int at = log.indexOf(since);
        return at < 0 ? QStringList() : log.mid(at + 1);
    }

    testhost::TestHost::OpenDocument d;
    testhost::TestMainWindow* mw = nullptr;
};

// ---- annotation type to tool

TEST(AnnotationTypeToToolTest, EveryMappedTypeAndNothingElse)
{
    const std::pair<int, int> mapped[] = {
        { 1, 1 },
        { 3, 2 },
        { 4, 4 },
        { 5, 7 },
        { 6, 6 },
        { 7, 9 },
        { 8, 11 },
        { 9, 10 },
        { 10, 3 },
        { 11, 12 },
        { 13, 13 },
        { 16, 15 },
        { 17, 14 },
        { 18, 16 },
        { 19, 17 },
        { 20, 19 },
        { 21, 18 },
        { 23, 24 },
        { 24, 30 },
        { 34, 37 },
        { 38, 22 },
        { 40, 25 },
        { 41, 27 },
        { 42, 28 },
        { 43, 29 },
        { 47, 33 },
    };
    QHash<int, int> expected;
    for (const auto& [type, tool] : mapped)
        expected.insert(type, tool);
    // A type listed twice would overwrite its entry in the hash, and the count would fall below
    // 26.
    ASSERT_EQ(expected.size(), 26);
    // The sweep also visits the gaps and the values outside the table, such as 2, 12 and -3, where
    // the default 0 must come back.
    for (int type = -3; type <= 100; ++type)
        EXPECT_EQ(AnnotationTypeToTool(type), expected.value(type, 0)) << type;
    EXPECT_EQ(AnnotationTypeToTool(INT_MIN), 0);
    EXPECT_EQ(AnnotationTypeToTool(INT_MAX), 0);
}

// ---- ink

TEST_F(EditModeTest, EnterGraffitiModeSwitchesToTheInkTool)
{
    d.document->annotationsHidden = true;
    EXPECT_TRUE(EnterGraffitiMode(host.app(), 2, true));
    const QStringList log = CallLog::take();
    EXPECT_TRUE(log.contains("Document.SetAnnotationsHidden false"));
    // The pen type differs from the one asked for, so the helper sets type 23 and its tool 24, the
    // same pair as in the mapping table, before the pen type and the mode. Only calls after the
    // read-only check are compared.
    EXPECT_EQ(after(log, "Document.IsReadOnly"),
        QStringList({ "MainWindow.GetInkPenType", "MainWindow.SetActiveAnnotationType 23",
            "MainWindow.SetTool 24", "MainWindow.SetInkPenType 2",
            "MainWindow.SetGraffitiMode true", "MainWindow.GetSelectedPenType",
            "MainWindow.SetSelectedPenType 2" }));
    EXPECT_EQ(mw->tool, 24);
    EXPECT_TRUE(mw->graffitiMode);
}

TEST_F(EditModeTest, EnterGraffitiModeWithTheInkToolAlreadyOnKeepsTheTool)
{
    // Tool, ink pen and selected pen already match the request, so just the mode is switched on.
    // GetTool shows up here and not in the previous test: the tool is asked for only once the pen
    // type matches.
    mw->tool = 24;
    mw->inkPenType = 1;
    mw->selectedPenType = 1;
    EXPECT_TRUE(EnterGraffitiMode(host.app(), 1, true));
    EXPECT_EQ(after(CallLog::take(), "Document.IsReadOnly"),
        QStringList({ "MainWindow.GetInkPenType", "MainWindow.GetTool",
            "MainWindow.SetGraffitiMode true", "MainWindow.GetSelectedPenType" }));
}

TEST_F(EditModeTest, EnterGraffitiModeOnAReadOnlyDocumentOnlyShowsAnnotations)
{
    d.document->readOnly = 1;
    d.document->annotationsHidden = true;
    // Answers true although no ink mode was entered, so the result alone does not tell a caller
    // that graffiti mode is on.
    EXPECT_TRUE(EnterGraffitiMode(host.app(), 1, true));
    EXPECT_FALSE(d.document->annotationsHidden);
    EXPECT_EQ(mw->tool, 0);
    EXPECT_FALSE(mw->graffitiMode);
}

TEST_F(EditModeTest, EnterGraffitiModeRefusals)
{
    struct Row {
        const char* name;
        std::function<void()> arrange;
        IZApplication* app;
    };
    testhost::TestApplication* app = host.app();
    // Each row lacks just one thing, so the refusal can only come from that check. In the first
    // row the host is complete and the null application pointer is what fails.
    const Row rows[] = {
        { "noApplication", [] {}, nullptr },
        { "noDocument", [&] { app->activeDocument = nullptr; }, app },
        { "noMainWindow", [&] { app->mainWindow = nullptr; }, app },
        { "noAnnotationManager", [&] { d.document->annotationManager = nullptr; }, app },
        { "annotatingRefused", [&] { zsuite::config::setOperationEnable(doc(), 7, false); }, app },
        { "restricted", [&] { d.guard->restricted = 1; }, app },
    };
    for (const Row& row : rows) {
        row.arrange();
        // Set for each row so that a value still true shows the helper refused before unhiding
        // anything.
        d.document->annotationsHidden = true;
        EXPECT_FALSE(EnterGraffitiMode(row.app, 1, true)) << row.name;
        EXPECT_TRUE(d.document->annotationsHidden) << row.name;
        EXPECT_EQ(mw->tool, 0) << row.name;
        EXPECT_FALSE(mw->graffitiMode) << row.name;
        // Undo for the next row.
        app->activeDocument = d.document;
        // Without a full restore a later row could be refused for an earlier row's reason and
        // prove nothing.
        app->mainWindow = mw;
        d.document->annotationManager = d.annotations;
        zsuite::config::setOperationEnable(doc(), 7, true);
        d.guard->restricted = 0;
    }
}

TEST_F(EditModeTest, ExitGraffitiModeLetsInkSelectionGo)
{
    mw->tool = 24;
    d.annotations->select(23);
    d.annotations->select(23);
    ExitGraffitiMode(mw, doc(), d.view, true);
    EXPECT_EQ(mw->tool, 0);
    EXPECT_TRUE(d.annotations->selected.empty());
    const QStringList log = CallLog::take();
    // Only the head and the tail of the log are fixed; the queries about the selection in between
    // are left open.
    EXPECT_EQ(
        log.mid(0, 2), QStringList({ "MainWindow.SetTool 0", "MainWindow.SetGraffitiMode false" }));
    EXPECT_EQ(log.mid(log.size() - 3),
        QStringList({ "AnnotationManager.ClearSelection", "View.Refresh 0",
            "MainWindow.UpdateContextualTab CT_Graffiti" }));
}

TEST_F(EditModeTest, ExitGraffitiModeKeepsAMixedSelection)
{
    d.annotations->select(23);
    // One annotation of another type is enough to keep the whole selection; the view is then not
    // refreshed, but the contextual tab is still updated.
    d.annotations->select(4);
    ExitGraffitiMode(mw, doc(), d.view, true);
    const QStringList log = CallLog::take();
    EXPECT_FALSE(log.contains("AnnotationManager.ClearSelection"));
    EXPECT_FALSE(log.contains("View.Refresh 0"));
    EXPECT_EQ(log.last(), "MainWindow.UpdateContextualTab CT_Graffiti");
}

TEST_F(EditModeTest, ExitGraffitiModeWithoutRefreshOnlyDropsTheTool)
{
    d.annotations->select(23);
    ExitGraffitiMode(nullptr, doc(), d.view, true);
    EXPECT_TRUE(CallLog::take().isEmpty());
    // The first pass has a document but no refresh, the second asks for a refresh without a
    // document. Both stop after switching off the tool and the mode, though an annotation of type
    // 23 is selected.
    for (bool refresh : { false, true }) {
        ExitGraffitiMode(mw, refresh ? nullptr : doc(), d.view, refresh);
        EXPECT_EQ(CallLog::take(),
            QStringList({ "MainWindow.SetTool 0", "MainWindow.SetGraffitiMode false" }));
    }
    ExitGraffitiMode(mw, doc(), nullptr, true);
    EXPECT_EQ(CallLog::take(),
        QStringList({ "MainWindow.SetTool 0", "MainWindow.SetGraffitiMode false" }));
}

// ---- single-mode leave helpers

struct SingleMode {
    const char* name;
    bool (*leave)(IZPdfMainWindow*, IZPdfDocument*);
    int mode;
    bool result;
    QStringList calls; // after the editor mode is read
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes, so it has to stay in the namespace of SingleMode.
void PrintTo(const SingleMode& m, std::ostream* os) { *os << m.name; }

class SingleModeTest : public EditModeTest, public ::testing::WithParamInterface<SingleMode> { };

TEST_P(SingleModeTest, LeavesItsOwnModeOnly)
{
    const SingleMode& m = GetParam();
    d.editor->editMode = m.mode;
    EXPECT_EQ(m.leave(mw, doc()), m.result);
    EXPECT_EQ(after(CallLog::take(), "Editor.GetEditMode"), m.calls);
    EXPECT_EQ(d.editor->editMode, 0);

    // Modes of the other helpers are in the list too, for example 7 and 10 when the image helper
    // with mode 4 runs. The helper may read the mode and must then stop.
    for (int other : { 0, 1, 2, 4, 5, 6, 7, 10 }) {
        if (other == m.mode)
            continue;
        d.editor->editMode = other;
        EXPECT_FALSE(m.leave(mw, doc())) << other;
        EXPECT_TRUE(after(CallLog::take(), "Editor.GetEditMode").isEmpty()) << other;
        EXPECT_EQ(d.editor->editMode, other);
    }
}

TEST_P(SingleModeTest, NeedsMainWindowDocumentViewAndEditor)
{
    const SingleMode& m = GetParam();
    // In its own mode the helper would act, so each false below comes from the missing object
    // alone.
    d.editor->editMode = m.mode;
    EXPECT_FALSE(m.leave(nullptr, doc()));
    EXPECT_FALSE(m.leave(mw, nullptr));
    d.document->view = nullptr;
    EXPECT_FALSE(m.leave(mw, doc()));
    d.document->view = d.view;
    d.document->editor = nullptr;
    EXPECT_FALSE(m.leave(mw, doc()));
    EXPECT_EQ(d.editor->editMode, m.mode);
}

// The call lists are ordered and complete from the mode check on. The row name becomes part of the
// test name, so it must be unique and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Helpers, SingleModeTest,
    ::testing::Values(SingleMode { "image", LeaveImageEditMode, 4, true,
                          { "MainWindow.SetImageEditMode false", "Editor.SetEditMode 0",
                              "Document.SetImageEditing false", "View.GetToolController",
                              "ToolController.Clear" } },
        SingleMode { "path", LeavePathEditMode, 7, true,
            { "MainWindow.SetPathEditMode false", "Editor.SetEditMode 0",
                "Editor.SetPathShapeKind 0", "Document.SetPathEditing false" } },
        // Answers false although it acted; callers rely on it.
        SingleMode { "mode10", LeaveEditorMode10, 10, false,
            { "MainWindow.SetOtherEditMode false", "Editor.SetEditMode 0",
                "Document.SetOtherEditing false" } }),
    [](const ::testing::TestParamInfo<SingleMode>& info) { return std::string(info.param.name); });

TEST_F(EditModeTest, LeaveImageEditModeWithoutToolController)
{
    d.view->toolController = nullptr;
    d.editor->editMode = 4;
    EXPECT_TRUE(LeaveImageEditMode(mw, doc()));
    EXPECT_FALSE(CallLog::take().contains("ToolController.Clear"));
}

// ---- free text

TEST_F(EditModeTest, LeaveFreeTextModeInItsModes)
{
    // The helper acts in these four modes; 0 is one of them, so no editor mode has to be active.
    for (int mode : { 0, 2, 3, 6 }) {
        d.editor->editMode = mode;
        d.document->editKind = 1;
        d.document->textEditing = true;
        EXPECT_TRUE(LeaveFreeTextMode(mw, doc())) << mode;
        // The text edit mode goes off before the editor mode is even read; the test for mode 4
        // below depends on that order.
        EXPECT_EQ(CallLog::take(),
            QStringList(
                { "Document.GetEditor", "MainWindow.SetTextEditMode false", "Editor.GetEditMode",
                    "Document.GetEditKind", "Document.SetEditKind 0", "MainWindow.GetPointerMode",
                    "Editor.SetFormatBrush false", "Document.SetTextEditing false",
                    "Document.SetEditState 0", "Editor.SetEditMode 0" }))
            << mode;
        EXPECT_EQ(d.document->editKind, 0);
        EXPECT_FALSE(d.document->textEditing);
    }
}

TEST_F(EditModeTest, LeaveFreeTextModeSwitchesTheFormatBrushOffForAnEditKind)
{
    // The edit kind is read before it is reset, so a non-zero kind does reach the brush.
    struct Row {
        int editKind;
        int pointerMode;
        bool brushOff;
    };
    // The brush goes off when the kind is non-zero and the pointer mode is not 1: kind 1 with
    // pointer mode 0 switches it off, with pointer mode 1 it stays on.
    const Row rows[] = { { 1, 0, true }, { 6, 2, true }, { 1, 1, false }, { 0, 0, false } };
    for (const Row& row : rows) {
        d.editor->editMode = 2;
        d.editor->formatBrush = true;
        d.document->editKind = row.editKind;
        mw->pointerMode = row.pointerMode;
        EXPECT_TRUE(LeaveFreeTextMode(mw, doc()));
        EXPECT_EQ(d.editor->formatBrush, !row.brushOff) << row.editKind << row.pointerMode;
    }
}

TEST_F(EditModeTest, LeaveFreeTextModeInImageEditingOnlyClearsTheTextEditMode)
{
    // Mode 4 gives false, yet the window's text edit mode has been cleared by then, so false does
    // not mean that nothing changed.
    d.editor->editMode = 4;
    mw->textEditMode = true;
    EXPECT_FALSE(LeaveFreeTextMode(mw, doc()));
    EXPECT_EQ(CallLog::take(),
        QStringList(
            { "Document.GetEditor", "MainWindow.SetTextEditMode false", "Editor.GetEditMode" }));
    EXPECT_EQ(d.editor->editMode, 4);
    d.document->editor = nullptr;
    EXPECT_FALSE(LeaveFreeTextMode(mw, doc()));
    EXPECT_FALSE(LeaveFreeTextMode(nullptr, doc()));
    // One line for two calls: without an editor the helper stops right after asking for it, and
    // without a main window it asks nothing.
    EXPECT_EQ(CallLog::take(), QStringList({ "Document.GetEditor" }));
}

// ---- form editing

TEST_F(EditModeTest, LeaveFormEditMode)
{
    d.document->formEditMode = true;
    mw->tool = 40;
    d.annotations->select(20);
    LeaveFormEditMode(mw, doc());
    // The tool is dropped before the selection is cleared, and the refresh comes last, once form
    // editing is off.
    EXPECT_EQ(after(CallLog::take(), "Document.GetAnnotationManager"),
        QStringList({ "MainWindow.SetTool 0", "AnnotationManager.ClearSelection",
            "Document.SetFormEditMode false", "View.Refresh 0" }));
    EXPECT_FALSE(d.document->formEditMode);

    // Manager, view, window and document are missing in turn. The first change, resetting the
    // tool, must wait until all of them are known to exist.
    d.document->annotationManager = nullptr;
    LeaveFormEditMode(mw, doc());
    d.document->annotationManager = d.annotations;
    d.document->view = nullptr;
    LeaveFormEditMode(mw, doc());
    LeaveFormEditMode(nullptr, doc());
    LeaveFormEditMode(mw, nullptr);
    const QStringList log = CallLog::take();
    EXPECT_FALSE(log.contains("MainWindow.SetTool 0"));
    EXPECT_FALSE(log.contains("Document.SetFormEditMode false"));
}

// ---- all edit modes

TEST_F(EditModeTest, LeaveAllEditModesActsOnContentEditKindsOrContentEditing)
{
    for (int kind = 0; kind <= 8; ++kind) {
        for (bool contentEditing : { false, true }) {
            d.document->editKind = kind;
            d.editor->contentEditing = contentEditing;
            d.editor->editMode = 1;
            // Kinds 1 and 4 to 7 trigger the helper on their own. Kinds 0, 2, 3 and 8 do so only
            // with content editing on: kind 3 without it gives false and leaves mode 1 in place.
            const bool acts = contentEditing || kind == 1 || (kind >= 4 && kind <= 7);
            EXPECT_EQ(LeaveAllEditModes(mw, doc(), false), acts) << kind << contentEditing;
            EXPECT_EQ(d.editor->editMode, acts ? 0 : 1) << kind << contentEditing;
            EXPECT_EQ(d.document->editKind, acts ? 0 : kind);
        }
    }
}

TEST_F(EditModeTest, LeaveAllEditModesSwitchesEverythingOffInOrder)
{
    auto* item = host.adopt(new testhost::TestCurrentItem(0x2500));
    mw->currentItem = item;
    d.document->editKind = 5;
    EXPECT_TRUE(LeaveAllEditModes(mw, doc(), false));
    // Window flags go first, then document and editor state, then the tool controller and the
    // current item. The item is asked for its id before the window is told to reset it.
    EXPECT_EQ(after(CallLog::take(), "Document.GetEditKind"),
        QStringList({ "MainWindow.SetImageEditMode false", "MainWindow.SetTextEditMode false",
            "MainWindow.SetPathEditMode false", "Editor.SetFormatBrush false",
            "Document.SetEditKind 0", "Document.SetTextEditing false",
            "Document.SetHandTool true true", "Document.SetEditState 0", "Editor.SetEditMode 0",
            "Editor.SetPathShapeKind 0", "Document.SetImageEditing false",
            "Document.SetPathEditing false", "View.GetToolController", "ToolController.Clear",
            "Editor.SetContentEditing false", "MainWindow.GetCurrentItem", "CurrentItem.GetId",
            "MainWindow.ResetCurrentItem 1 0" }));
    // The item's reference is given back (the audit checks it at teardown).
    EXPECT_EQ(item->refCount(), 1);
}

TEST_F(EditModeTest, LeaveAllEditModesKeepingTheSelection)
{
    auto* item = host.adopt(new testhost::TestCurrentItem(0x2501));
    mw->currentItem = item;
    d.document->editKind = 1;
    // With true as the last argument the modes are still left, but the tool controller is not
    // cleared and the window keeps its current item.
    EXPECT_TRUE(LeaveAllEditModes(mw, doc(), true));
    const QStringList log = CallLog::take();
    EXPECT_FALSE(log.contains("ToolController.Clear"));
    EXPECT_FALSE(log.contains("MainWindow.ResetCurrentItem 1 0"));
    EXPECT_EQ(mw->currentItem, item);
}

TEST_F(EditModeTest, LeaveAllEditModesNeedsItsObjects)
{
    // Kind 5 would make the helper act, so each refusal is down to the missing object.
    d.document->editKind = 5;
    EXPECT_FALSE(LeaveAllEditModes(nullptr, doc(), false));
    EXPECT_FALSE(LeaveAllEditModes(mw, nullptr, false));
    d.document->editor = nullptr;
    EXPECT_FALSE(LeaveAllEditModes(mw, doc(), false));
    d.document->editor = d.editor;
    d.document->view = nullptr;
    EXPECT_FALSE(LeaveAllEditModes(mw, doc(), false));
    EXPECT_EQ(d.document->editKind, 5);
}

// ---- selected annotations

TEST_F(EditModeTest, AllSelectedAnnotationsOfType)
{
    EXPECT_FALSE(AreAllSelectedAnnotationsOfType(nullptr, 23));
    // An empty selection gives false, not a vacuous true, so a caller never takes it for a
    // selection of the type asked about.
    EXPECT_FALSE(AreAllSelectedAnnotationsOfType(doc(), 23));
    d.annotations->select(23);
    d.annotations->select(23);
    EXPECT_TRUE(AreAllSelectedAnnotationsOfType(doc(), 23));
    EXPECT_FALSE(AreAllSelectedAnnotationsOfType(doc(), 4));
    d.annotations->select(4);
    d.annotations->select(23);
    CallLog::take();
    // Stops at the first annotation of another type, in selection order.
    EXPECT_FALSE(AreAllSelectedAnnotationsOfType(doc(), 23));
    // The selection is now 23, 23, 4, 23. The third type settles the answer, so the fourth
    // annotation is never asked about.
    EXPECT_EQ(CallLog::take(),
        QStringList({ "Document.GetAnnotationManager", "AnnotationManager.GetSelectedAnnotation",
            "AnnotationManager.GetAnnotationType 1 0", "AnnotationManager.GetAnnotationType 2 0",
            "AnnotationManager.GetAnnotationType 3 0" }));
    d.document->annotationManager = nullptr;
    EXPECT_FALSE(AreAllSelectedAnnotationsOfType(doc(), 23));
}

TEST_F(EditModeTest, ShowHiddenAnnotations)
{
    ShowHiddenAnnotations(nullptr);
    ShowHiddenAnnotations(doc());
    // The one line comes from the second call: a null document is ignored, and annotations already
    // visible are not set again.
    EXPECT_EQ(CallLog::take(), QStringList({ "Document.AreAnnotationsHidden" }));
    d.document->annotationsHidden = true;
    ShowHiddenAnnotations(doc());
    EXPECT_FALSE(d.document->annotationsHidden);
}

// ---- selected pages

PdfPageSelection rangeOf(int first, int last)
{
    PdfPageSelection s;
    s.first = first;
    s.last = last;
    return s;
}

// Leaves first and last at their defaults, which matters because sameSelection compares them for
// lists too.
PdfPageSelection listOf(std::vector<int32_t> pages)
{
    PdfPageSelection s;
    s.isList = true;
    s.pages = std::move(pages);
    return s;
}

bool sameSelection(const PdfPageSelection& a, const PdfPageSelection& b)
{
    return a.first == b.first && a.last == b.last && a.isList == b.isList && a.pages == b.pages;
}

struct PagesCase {
    const char* name;
    bool documentSelection; // the document has a page-selection object
    PdfPageSelection fromDocument;
    int pageLayout;
    bool thumbnailsShown;
    bool thumbnailPane; // the panes hold the thumbnail pane
    PdfPageSelection fromThumbnails;
    PdfPageSelection expected;
};

void PrintTo(const PagesCase& c, std::ostream* os) { *os << c.name; }

class SelectedPagesTest : public EditModeTest, public ::testing::WithParamInterface<PagesCase> { };

TEST_P(SelectedPagesTest, FromDocumentCurrentPageOrThumbnails)
{
    const PagesCase& c = GetParam();
    if (!c.documentSelection)
        d.document->pageSelection = nullptr;
    d.pageSelection->selection = c.fromDocument;
    // Page 6 occurs in none of the selections, so a result of 6 can only come from the fallback.
    d.view->currentPage = 6;
    d.layout->pageLayout = c.pageLayout;
    if (c.thumbnailsShown)
        d.view->shownPanes << 7;
    if (!c.thumbnailPane)
        d.panes->panes.clear();
    d.thumbnails->selected = c.fromThumbnails;

    PdfPageSelection out;
    GetSelectedPages(out, host.app(), false);
    EXPECT_TRUE(sameSelection(out, c.expected))
        << out.first << ".." << out.last << " list " << out.isList << " n " << out.pages.size();
}

// Layout 4 with the pane shown lets the thumbnails decide, even when they give nothing: the
// document's 2 to 4 is then ignored and the result is -1 to -1. Otherwise the document's selection
// counts, and if that is empty or absent, the current page as a list of one.
INSTANTIATE_TEST_SUITE_P(Cases, SelectedPagesTest,
    ::testing::Values(
        PagesCase { "documentRange", true, rangeOf(2, 4), 0, false, true, {}, rangeOf(2, 4) },
        PagesCase { "documentList", true, listOf({ 1, 3 }), 0, false, true, {}, listOf({ 1, 3 }) },
        PagesCase { "emptyDocumentSelection", true, {}, 0, false, true, {}, listOf({ 6 }) },
        PagesCase { "noPageSelectionObject", false, {}, 0, false, true, {}, listOf({ 6 }) },
        PagesCase {
            "thumbnails", true, rangeOf(2, 4), 4, true, true, listOf({ 0, 2 }), listOf({ 0, 2 }) },
        PagesCase { "emptyThumbnailsWin", true, rangeOf(2, 4), 4, true, true, {}, rangeOf(-1, -1) },
        PagesCase { "noThumbnailPane", true, rangeOf(2, 4), 4, true, false, listOf({ 0 }),
            rangeOf(-1, -1) },
        PagesCase {
            "thumbnailsHidden", true, rangeOf(2, 4), 4, false, true, listOf({ 0 }), rangeOf(2, 4) },
        PagesCase {
            "otherLayout", true, rangeOf(2, 4), 1, true, true, listOf({ 0 }), rangeOf(2, 4) }),
    [](const ::testing::TestParamInfo<PagesCase>& info) { return std::string(info.param.name); });

TEST_F(EditModeTest, SelectedPagesAskTheThumbnailsWithTheFlag)
{
    d.layout->pageLayout = 4;
    d.view->shownPanes << 7;
    PdfPageSelection out;
    GetSelectedPages(out, host.app(), true);
    EXPECT_TRUE(CallLog::take().contains("ThumbnailPane.GetSelectedPages true"));
}

TEST_F(EditModeTest, SelectedPagesStayAsTheyWereWithoutDocumentsOrView)
{
    d.pageSelection->selection = rangeOf(2, 4);
    const PdfPageSelection before = listOf({ 9 });
    PdfPageSelection out = before;
    GetSelectedPages(out, nullptr, false);
    EXPECT_TRUE(sameSelection(out, before));

    // A document but no active view: nothing to fall back on, nothing is dereferenced.
    host.app()->activeView = nullptr;
    GetSelectedPages(out, host.app(), false);
    EXPECT_TRUE(sameSelection(out, before));

    host.app()->activeView = d.view;
    IUnknown* documents = host.app()->documents;
    // With the view back, the missing documents object alone must stop the helper, before it falls
    // back on the current page.
    host.app()->documents = nullptr;
    GetSelectedPages(out, host.app(), false);
    EXPECT_TRUE(sameSelection(out, before));
    host.app()->documents = documents;
}

TEST_F(EditModeTest, SelectedPagesWithoutADocumentFallBackOnTheCurrentPage)
{
    // Unlike the missing documents object above, a missing active document is no obstacle: the
    // view's current page is used.
    host.app()->activeDocument = nullptr;
    d.view->currentPage = 3;
    PdfPageSelection out;
    GetSelectedPages(out, host.app(), false);
    EXPECT_TRUE(sameSelection(out, listOf({ 3 })));
}

// ---- object under a point

TEST_F(EditModeTest, ObjectUnderPointPairsBeginAndEnd)
{
    const QPointF point(12.5, 40);
    {
        ZPdfObjectUnderPoint none(nullptr, point);
        EXPECT_EQ(none.object(), nullptr);
    }
    EXPECT_TRUE(CallLog::take().isEmpty());
    {
        // A lookup that finds nothing has nothing to end, so only the begin call is logged.
        ZPdfObjectUnderPoint nothing(d.view, point);
        EXPECT_EQ(nothing.object(), nullptr);
    }
    EXPECT_EQ(CallLog::take(), QStringList({ "View.BeginObjectAtPoint 12.5,40" }));

    int object = 0;
    d.view->objectAtPoint = &object;
    // Leaves the scope through either return, so the end call has to come from the destructor.
    auto handler = [&](bool leaveEarly) {
        ZPdfObjectUnderPoint under(d.view, point);
        EXPECT_EQ(under.object(), &object);
        EXPECT_EQ(d.view->objectsBegun, 1);
        if (leaveEarly)
            return 1;
        return 0;
    };
    for (bool leaveEarly : { false, true }) {
        handler(leaveEarly);
        EXPECT_EQ(d.view->objectsBegun, 0);
        EXPECT_EQ(CallLog::take(),
            QStringList({ "View.BeginObjectAtPoint 12.5,40", "View.EndObjectAtPoint 12.5,40" }));
    }
}

} // namespace
