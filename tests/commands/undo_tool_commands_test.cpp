#include <gtest/gtest.h>

#include "commands/viewing/undo_tool_commands.h"
#include "platform/suite/zsuite_config.h"
#include "services/app_settings.h"
#include "testhost/content_edit.h"
#include "testhost/view_services.h"
#include "tests/support/command_run.h"

using namespace moranehelper;
using testhost::CallLog;

namespace {

struct TextItem : RecordingItem {
    QString text;
    void SetText(const WCHAR* t) override { text = fromWide(t); }
};

class UndoToolTest : public CommandRunTest {
protected:
    void SetUp() override
    {
        CommandRunTest::SetUp();
        d.view->cursorService = &cursor;
        d.view->application = host.app();
        mw->searchPane = &pane;
        mw->sidePanelHost = &sidePanelHost;
        params = host.newParams();
        CallLog::take();
    }
    void TearDown() override
    {
        d.view->cursorService = nullptr;
        d.view->pageSplitTool = nullptr;
        d.document->measureController = nullptr;
        d.document->fillSignManager = nullptr;
        CommandRunTest::TearDown();
    }
    TextItem textState(ICommandHandle* handler, uint32_t id)
    {
        TextItem item;
        handler->UpdateState(uint16_t(id), 0, host.app(), &item);
        return item;
    }

    testhost::TestCursorService cursor;
    testhost::TestSearchPane pane;
    testhost::TestSidePanelHost sidePanelHost;
    testhost::TestCommandParams* params = nullptr;
};

// ---- undo and redo

TEST_F(UndoToolTest, UndoAndRedoStepTheStackAndNotify)
{
    d.undoStack->steps = QStringList { "a", "b" };
    EXPECT_EQ(run(ZCommand_Undo::Instance(), 42013), 0);
    EXPECT_EQ(d.undoStack->steps, QStringList { "a" });
    EXPECT_EQ(calls({ "UndoStack.Undo", "Document.Notify" }),
        (QStringList { "UndoStack.Undo", "Document.Notify code=20738" }));
    EXPECT_EQ(sent(),
        (QStringList { R"(route "ZUndoCommand")",
            R"(event pdf_basicfunc_normaluse click="Undo" source="")" }));
    EXPECT_EQ(run(ZCommand_Redo::Instance(), 42014), 0);
    EXPECT_EQ(d.undoStack->steps, (QStringList { "a", "b" }));
    EXPECT_EQ(calls({ "UndoStack.Redo", "Document.Notify" }),
        (QStringList { "UndoStack.Redo", "Document.Notify code=20739" }));
    EXPECT_EQ(sent(),
        (QStringList { R"(route "ZRedoCommand")",
            R"(event pdf_basicfunc_normaluse click="Redo" source="")" }));

    // Without a stack the document is still told; without a document only the reports go.
    d.document->undoStack = nullptr;
    EXPECT_EQ(run(ZCommand_Undo::Instance(), 42013), 0);
    EXPECT_EQ(calls({ "Document.Notify" }), QStringList { "Document.Notify code=20738" });
    sent();
    host.closeDocument();
    EXPECT_EQ(run(ZCommand_Undo::Instance(), 42013), 0);
    EXPECT_TRUE(calls({ "Document.Notify" }).isEmpty());
    EXPECT_EQ(sent().size(), 2);
}

TEST_F(UndoToolTest, CaptionsFollowTheStack)
{
    zsuite::config::setTranslation("pdf_morane", "Can't Redo", "Nothing to redo");
    TextItem undo = textState(ZCommand_Undo::Instance(), 42013);
    EXPECT_EQ(undo.ints, (QMap<uint32_t, int> { { PropEnabled, 0 } }));
    EXPECT_EQ(undo.text, "Can't Undo");
    d.undoStack->steps = QStringList { "a" };
    undo = textState(ZCommand_Undo::Instance(), 42013);
    EXPECT_EQ(undo.ints.value(PropEnabled), 1);
    EXPECT_EQ(undo.text, "Undo");
    EXPECT_EQ(textState(ZCommand_Redo::Instance(), 42014).text, "Nothing to redo");
    d.undoStack->undone = QStringList { "b" };
    EXPECT_EQ(textState(ZCommand_Redo::Instance(), 42014).text, "Redo");
    host.closeDocument();
    const TextItem none = textState(ZCommand_Redo::Instance(), 42014);
    EXPECT_EQ(none.ints.value(PropEnabled), 0);
    EXPECT_EQ(none.text, "Nothing to redo");
}

// ---- hand and selection pointer

TEST_F(UndoToolTest, HandToolEndsEditingAndSwitchesThePointer)
{
    testhost::TestPageSplitTool split;
    testhost::TestMeasureController measure;
    testhost::TestFillSignManager fillSign;
    d.view->pageSplitTool = &split;
    d.document->measureController = &measure;
    measure.measuring = true;
    d.document->fillSignManager = &fillSign;
    d.document->formFillMode = true;
    params->values.insert("shellEntryType", "tab_textedit");
    EXPECT_EQ(run(ZCommand_HandTool::Instance(), 42104, params), 0);
    EXPECT_TRUE(host.app()->handToolActive);
    EXPECT_EQ(calls({ "View.SetActiveObject", "AnnotationManager.SetEditingAnnotation",
                  "AnnotationManager.ClearSelection", "MainWindow.SetPointerMode",
                  "CursorService.SetCursor", "Editor.FinishTextInput", "PageSplitTool.Deactivate",
                  "MeasureController.SetMode", "FillSign.SetCurrentKind", "FillSign.Deactivate" }),
        (QStringList { "View.SetActiveObject 0 0", "AnnotationManager.SetEditingAnnotation empty",
            "AnnotationManager.ClearSelection", "Editor.FinishTextInput",
            "MainWindow.SetPointerMode 1", "CursorService.SetCursor 206",
            "PageSplitTool.Deactivate", "MeasureController.SetMode 0", "FillSign.SetCurrentKind 0",
            "FillSign.Deactivate" }));
    EXPECT_EQ(sent(),
        (QStringList { R"(event pdf_addevalue_pdfedit_mouse click="0")",
            R"(event pdf_basicfunc_mousechange source="tab_textedit" type="Handtool")",
            R"(event pdf_basicfunc_measure_options type="handtool")",
            R"(event pdf_basicfunc_mousechange source="FillForm")",
            R"(event pdf_basicfunc_mousechange type="Handtool")" }));
}

TEST_F(UndoToolTest, HandToolOnPathEditsAndEbooks)
{
    d.document->editKind = 7;
    EXPECT_EQ(run(ZCommand_HandTool::Instance(), 42104), 0);
    EXPECT_EQ(d.document->editKind, 0);
    EXPECT_TRUE(d.document->handTool);
    EXPECT_TRUE(d.editor->handMode);
    EXPECT_TRUE(calls({ "Editor.FinishTextInput" }).isEmpty());

    mw->SetPointerMode(0);
    d.document->documentType = 1;
    EXPECT_EQ(run(ZCommand_HandTool::Instance(), 42104), 1);
    EXPECT_EQ(mw->GetPointerMode(), 0);
    host.closeDocument();
    EXPECT_EQ(run(ZCommand_HandTool::Instance(), 42104), 0);
}

TEST_F(UndoToolTest, HandToolStateStoresTheDocumentsPreference)
{
    mw->SetPointerMode(-1);
    d.document->handToolPreferred = 1;
    CallLog::take();
    RecordingItem item = state(ZCommand_HandTool::Instance(), 42104);
    EXPECT_EQ(item.ints,
        (QMap<uint32_t, int> { { PropEnabled, 1 }, { PropChecked, 1 }, { PropVisible, 1 } }));
    EXPECT_EQ(
        calls({ "MainWindow.SetPointerMode" }), QStringList { "MainWindow.SetPointerMode 1" });
    d.document->handToolPreferred = 0;
    EXPECT_EQ(state(ZCommand_HandTool::Instance(), 42104).ints.value(PropChecked), 1);
    d.document->editState = 4;
    EXPECT_EQ(state(ZCommand_HandTool::Instance(), 42104).ints.value(PropChecked), 0);
    host.app()->mainWindow = nullptr;
    int32_t result = 0;
    EXPECT_TRUE(state(ZCommand_HandTool::Instance(), 42104, &result).ints.isEmpty());
    EXPECT_EQ(result, 1);
    host.app()->mainWindow = mw;
}

TEST_F(UndoToolTest, SelectionToolCheckedTable)
{
    struct Row {
        int mode;
        int tool;
        int editState;
        bool formFill;
        bool preferred;
        int checked;
    };
    const Row rows[] = {
        { 0, 0, 0, false, false, 1 },
        { 0, 36, 0, false, false, 1 },
        { 1, 0, 0, false, false, 0 },
        { -1, 0, 0, false, false, 1 },
        { -1, 0, 0, false, true, 0 },
        { 0, 33, 0, false, false, 0 },
        { 0, 33, 0, true, false, 1 },
        { 0, 2, 0, true, false, 1 },
        { 0, 5, 0, true, false, 0 },
        { 0, 0, 4, false, false, 0 },
        { 0, 0, 22, false, false, 0 },
        { 0, 0, 25, false, false, 0 },
        { 0, 0, 26, false, false, 1 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.mode << " " << row.tool << " " << row.editState
                                        << " " << row.formFill << " " << row.preferred);
        mw->SetPointerMode(row.mode);
        mw->SetTool(row.tool);
        d.document->editState = row.editState;
        d.document->formFillMode = row.formFill;
        d.document->handToolPreferred = row.preferred;
        EXPECT_EQ(state(ZCommand_SelectionTool::Instance(), 42105).ints.value(PropChecked, -1),
            row.checked);
        // The selection tool never stores the preference.
        EXPECT_EQ(mw->GetPointerMode(), row.mode);
    }
}

TEST_F(UndoToolTest, SelectionToolSwitchesBack)
{
    d.editor->handMode = true;
    d.editor->pathShapeKind = 3;
    d.document->editKind = 5;
    EXPECT_EQ(run(ZCommand_SelectionTool::Instance(), 42105), 0);
    EXPECT_EQ(calls({ "Document.SetHandTool", "Editor.SetPathShapeKind", "CursorService.SetCursor",
                  "MainWindow.SetPointerMode" }),
        (QStringList { "Document.SetHandTool false true", "Editor.SetPathShapeKind 0",
            "Document.SetHandTool false true", "MainWindow.SetPointerMode 0",
            "CursorService.SetCursor 200", "CursorService.SetCursor 201" }));
    EXPECT_EQ(d.document->editKind, 0);
    EXPECT_EQ(
        sent(), QStringList { R"(event pdf_basicfunc_mousechange source="" type="Selecttool")" });
    d.document->editor = nullptr;
    EXPECT_EQ(run(ZCommand_SelectionTool::Instance(), 42105), 1);
    d.document->editor = d.editor;
}

// ---- search and replace

TEST_F(UndoToolTest, SearchOpensOrClosesThePane)
{
    tvoPdfTaskPaneNotify* seen = nullptr;
    int action = -1, page = -1;
    d.view->notify.answer<tvoPdfTaskPaneNotify>(6689, [&](tvoPdfTaskPaneNotify& r) {
        seen = &r;
        action = r.action;
        page = r.pageId;
    });
    d.document->scannedByContent = true;
    EXPECT_EQ(run(ZCommand_TextQuery::Instance(), 42540), 0);
    EXPECT_EQ(calls({ "View.OpenTaskPage", "SearchPane.SetReplaceMode", "View.Notify" }),
        (QStringList { "View.OpenTaskPage 9216", "SearchPane.SetReplaceMode false" }));
    EXPECT_EQ(sent(),
        QStringList { R"(event pdf_basicfunc_search_enter scan_file="yes" source="tab_start")" });

    pane.state = 2;
    EXPECT_EQ(run(ZCommand_TextQuery::Instance(), 42540), 0);
    EXPECT_EQ(calls({ "SearchPane.Close", "View.OpenTaskPage", "View.Notify" }),
        (QStringList { "SearchPane.Close", "View.Notify code=6689" }));
    EXPECT_TRUE(seen);
    EXPECT_EQ(action, 1);
    EXPECT_EQ(page, 9216);
    EXPECT_TRUE(sent().isEmpty());

    // Thumbnails are left first.
    d.layout->pageLayout = 4;
    d.view->shownPanes.append(7);
    run(ZCommand_TextQuery::Instance(), 42540);
    EXPECT_EQ(
        calls({ "MainWindow.ExitThumbnailMode" }), QStringList { "MainWindow.ExitThumbnailMode" });
}

TEST_F(UndoToolTest, SearchStateAndMissingObjects)
{
    EXPECT_EQ(state(ZCommand_TextQuery::Instance(), 42540).ints.value(PropChecked), 0);
    pane.state = 2;
    d.view->taskPaneState = 2;
    EXPECT_EQ(state(ZCommand_TextQuery::Instance(), 42540).ints.value(PropChecked), 1);
    mw->searchPane = nullptr;
    EXPECT_TRUE(state(ZCommand_TextQuery::Instance(), 42540).ints.isEmpty());
    host.app()->activeView = nullptr;
    EXPECT_EQ(run(ZCommand_TextQuery::Instance(), 42540), 1);
}

TEST_F(UndoToolTest, OcrOfferConditions)
{
    struct Row {
        const char* name;
        bool switchOn;
        QVariant online;
        bool scanned;
        bool doubleLayer;
        bool offered;
    };
    const Row rows[] = {
        { "all hold", true, "on", true, false, true },
        { "ON in capitals", true, "ON", true, false, true },
        { "switch off", false, "on", true, false, false },
        { "parameter unset", true, QVariant(), true, false, false },
        { "parameter off", true, "off", true, false, false },
        { "not a scan", true, "on", false, false, false },
        { "has a text layer", true, "on", true, true, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        zsuite::config::setSwitch("PdfTextQuery2Scan", row.switchOn);
        zsuite::config::setAnswer("onlineparams/aiocr2pdf_switch/comment_switch", row.online);
        d.document->scanned = row.scanned;
        d.document->doubleLayer = row.doubleLayer;
        pane.state = 0;
        run(ZCommand_TextQuery::Instance(), 42540);
        EXPECT_EQ(calls({ "MainWindow.StartAiOcrToPdf" }),
            row.offered ? QStringList { "MainWindow.StartAiOcrToPdf null 0 {dialogType=copy "
                                        "entrance=ScanFileSearchHome}" }
                        : QStringList());
    }
}

TEST_F(UndoToolTest, ShortcutSearch)
{
    zsuite::config::setSwitch("PdfTextQuery2Scan", true);
    zsuite::config::setAnswer("onlineparams/aiocr2pdf_switch/comment_switch", "on");
    d.document->scanned = true;
    params->triggerProperties.insert("id", "FunctionSearch_TextQuery");
    params->triggerProperties.insert("QueryKeyword", "needle");
    EXPECT_EQ(run(ZCommand_ShortcutTextQuery::Instance(), 42541, params), 0);
    EXPECT_EQ(calls({ "View.OpenTaskPage", "SearchPane.SetKeyword", "MainWindow.StartAiOcrToPdf" }),
        (QStringList { "View.OpenTaskPage 9216", "SearchPane.SetKeyword needle" }));
    EXPECT_EQ(sent(),
        QStringList {
            R"(event pdf_basicfunc_search_enter scan_file="no" source="function_search")" });

    EXPECT_EQ(run(ZCommand_ShortcutTextQuery::Instance(), 42541), 0);
    EXPECT_EQ(calls({ "View.OpenTaskPage", "MainWindow.StartAiOcrToPdf" }),
        (QStringList { "View.OpenTaskPage 9216",
            "MainWindow.StartAiOcrToPdf null 0 {dialogType=copy entrance=ScanFileSearchShortCut}" }));
    EXPECT_EQ(sent(),
        QStringList { R"(event pdf_basicfunc_search_enter scan_file="no" source="shortcut")" });

    pane.state = 2;
    EXPECT_EQ(run(ZCommand_ShortcutTextQuery::Instance(), 42541), 0);
    EXPECT_EQ(calls({ "SearchPane.Reactivate", "View.OpenTaskPage" }),
        QStringList { "SearchPane.Reactivate" });

    d.view->readingMode = 1;
    EXPECT_EQ(run(ZCommand_ShortcutTextQuery::Instance(), 42541), 0);
    EXPECT_EQ(calls({ "MainWindow.ShowFindDialog", "SearchPane.Reactivate" }),
        QStringList { "MainWindow.ShowFindDialog" });
}

TEST_F(UndoToolTest, ReplaceBySwitches)
{
    auto replaceCalls = [] { return calls({ "View.OpenTaskPage", "SearchPane.SetReplaceMode" }); };
    // The text-replace setting is read once, so it is on for the whole run.
    zsuite::config::setSwitch("PDFTextReplace", true);
    EXPECT_EQ(run(ZCommand_ShortcutTextReplace::Instance(), 42559), 0);
    if (!IsPdfTextReplaceEnabled())
        GTEST_SKIP() << "the text-replace setting was read off earlier in this process";
    EXPECT_EQ(replaceCalls(),
        (QStringList { "View.OpenTaskPage 9216", "SearchPane.SetReplaceMode true" }));
    EXPECT_EQ(sent(),
        QStringList {
            R"(event pdf_func_click funcname="replace" source="shortcut" type="addevalue")" });
    d.view->readingMode = 1;
    EXPECT_EQ(run(ZCommand_ShortcutTextReplace::Instance(), 42559), 0);
    EXPECT_TRUE(replaceCalls().isEmpty());
    d.view->readingMode = 0;
    d.document->documentType = 2;
    EXPECT_EQ(run(ZCommand_ShortcutTextReplace::Instance(), 42559), 0);
    EXPECT_TRUE(replaceCalls().isEmpty());
    d.document->documentType = 0;
    host.app()->activeView = nullptr;
    EXPECT_EQ(run(ZCommand_ShortcutTextReplace::Instance(), 42559), 1);
}

// ---- side panel, translation and the state-only commands

TEST_F(UndoToolTest, TaskPaneCyclesAndStores)
{
    testhost::TestSettingsService* settings = host.installSettings();
    struct Row {
        int state;
        int first;
        int next;
    };
    const Row rows[] = { { 0, 1, 1 }, { 0, 0, 2 }, { 1, 1, 2 }, { 2, 1, 0 }, { 5, 0, 0 } };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.state << " " << row.first);
        mw->sidePanelState = row.state;
        sidePanelHost.firstKind = row.first;
        EXPECT_EQ(run(ZCommand_TaskPane::Instance(), 42019), int32_t(E_FAIL));
        EXPECT_EQ(mw->sidePanelState, row.next);
        EXPECT_EQ(settings->GetValue(0xE0020003, nullptr), row.next);
    }
    auto checked = [this] {
        return state(ZCommand_TaskPane::Instance(), 42019).ints.value(PropChecked, -1);
    };
    mw->sidePanelState = 1;
    EXPECT_EQ(checked(), 0);
    sidePanelHost.firstKind = 1;
    EXPECT_EQ(checked(), 1);
    mw->sidePanelState = 2;
    sidePanelHost.firstKind = 0;
    EXPECT_EQ(checked(), 1);
    host.app()->mainWindow = nullptr;
    EXPECT_EQ(run(ZCommand_TaskPane::Instance(), 42019), int32_t(E_FAIL));
    EXPECT_EQ(state(ZCommand_TaskPane::Instance(), 42019).ints,
        (QMap<uint32_t, int> { { PropEnabled, 1 } }));
    host.app()->mainWindow = mw;
}

TEST_F(UndoToolTest, TranslationOpensItsPage)
{
    QString entrance;
    int page = 0;
    d.view->notify.answer<tvoPdfTaskPaneNotify>(6689, [&](tvoPdfTaskPaneNotify& r) {
        entrance = r.entrance;
        page = r.pageId;
    });
    d.editor->editMode = 2;
    d.document->editKind = 4;
    mw->SetPointerMode(0);
    CallLog::take();
    EXPECT_EQ(run(ZCommand_StartTranslation::Instance(), 42548), 0);
    EXPECT_EQ(entrance, "tab_start");
    EXPECT_EQ(page, 8707);
    EXPECT_EQ(
        calls({ "Document.SetEditKind", "Document.FinishFreeTextInput", "Document.SetTextEditing",
            "Editor.SetEditMode", "CursorService.SetCursor", "MainWindow.SetPointerMode" }),
        (QStringList { "Document.SetEditKind 0", "Document.FinishFreeTextInput 1 1",
            "Document.SetTextEditing false", "Editor.SetEditMode 0", "CursorService.SetCursor 201",
            "MainWindow.SetPointerMode 0" }));

    d.view->readingMode = 1;
    page = 0;
    EXPECT_EQ(run(ZCommand_StartTranslation::Instance(), 42548), 0);
    EXPECT_EQ(page, 0);
    host.closeDocument();
    EXPECT_EQ(run(ZCommand_StartTranslation::Instance(), 42548), 1);
}

TEST_F(UndoToolTest, StateOnlyCommands)
{
    ICommandHandle* plain = ZCommand_DRQEdocTvoCmd::Instance();
    ICommandHandle* encrypt = ZCommand_DRQEAndEncryptdocTvoCmd::Instance();
    EXPECT_TRUE(state(plain, 42573).ints.isEmpty());
    d.document->securityType = 2;
    d.document->permissions = 0xF3C & ~8u;
    EXPECT_TRUE(state(plain, 42573).ints.isEmpty());
    EXPECT_EQ(state(encrypt, 42574).ints, (QMap<uint32_t, int> { { PropEnabled, 0 } }));
    d.document->permissions = 0xF3C;
    EXPECT_TRUE(state(encrypt, 42574).ints.isEmpty());
    d.document->xfa = 1;
    EXPECT_EQ(state(plain, 42573).ints, (QMap<uint32_t, int> { { PropEnabled, 0 } }));
    EXPECT_EQ(run(plain, 42573), 0);
    int32_t result = 0;
    plain->UpdateState(42573, 0, host.app(), nullptr);
    state(plain, 42573, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(plain->UpdateState(42573, 0, host.app(), nullptr), 1);
}

} // namespace
