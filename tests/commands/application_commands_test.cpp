#include <gtest/gtest.h>

#include "commands/file_edit/application_commands.h"
#include "platform/suite/zsuite_config.h"
#include "testhost/annotmanager.h"
#include "testhost/editing.h"
#include "testhost/mainwindow.h"
#include "testhost/settings.h"
#include "tests/support/command_run.h"

using testhost::CallLog;

namespace {

class PrintTest : public CommandRunTest {
protected:
    void SetUp() override
    {
        CommandRunTest::SetUp();
        zsuite::config::setAnswer("printers", 1);
        print = ZCommand_Print::Instance();
        params = host.newParams();
        params->values.insert("shellEntryType", "filemenu");
    }
    QStringList printCalls()
    {
        return calls(
            { "View.Notify", "UiService.CreateDialog", "Dialog16386.Exec", "Dialog16388.Exec",
                "a.PromptSave", "Document.PromptSave", "AnnotationManager.ClearSelection",
                "Document.SetInteractionPending", "PortfolioPanel.Print" });
    }
    void TearDown() override
    {
        d.window->portfolioPanel = nullptr;
        CommandRunTest::TearDown();
    }
    ICommandHandle* print = nullptr;
    testhost::TestCommandParams* params = nullptr;
    testhost::TestPortfolioPanel portfolio;
};

const QString kEnter = R"(event pdf_basicfunc_print_enter source="filemenu")";
const QString kPrintDialog = "UiService.CreateDialog id=16386 []";

TEST_F(PrintTest, Sequence)
{
    struct Row {
        const char* name;
        std::function<void()> situate;
        int32_t result;
        QStringList calls; // after View.Notify code=790
        QStringList sent; // after the enter event
    };
    const QString pop
        = R"(event pdf_dialog_pop dialogname="print_save" funcname="save" source="content_changes")";
    const QString clickSave
        = R"(event pdf_dialog_click button="save" dialogname="print_save" funcname="save")";
    const QString clickCancel
        = R"(event pdf_dialog_click button="cancel" dialogname="print_save" funcname="save")";
    const QString prompt
        = "Document.PromptSave \"The current document needs to be saved before this "
          "operation can be performed.\" true true false 0";
    const Row rows[] = {
        { "plain", [] {}, 0,
            { "AnnotationManager.ClearSelection", kPrintDialog, "Dialog16386.Exec 1" }, {} },
        { "no printer", [] { zsuite::config::setAnswer("printers", 0); }, 0,
            { "UiService.CreateDialog id=16388 [Tips=Tarvo Office has not found any installed "
              "printers.]",
                "Dialog16388.Exec 1" },
            {} },
        { "no printer, modified",
            [this] {
                zsuite::config::setAnswer("printers", 0);
                d.document->modified = true;
            },
            0,
            { "UiService.CreateDialog id=16388 [Tips=Tarvo Office has not found any installed "
              "printers.]",
                "Dialog16388.Exec 1" },
            {} },
        { "print bit missing, enforced",
            [this] {
                d.document->permissions = 0xF38;
                d.document->permissionRestricted = 1;
            },
            1, { "AnnotationManager.ClearSelection" }, {} },
        { "print bit missing, not enforced", [this] { d.document->permissions = 0xF38; }, 0,
            { "AnnotationManager.ClearSelection", kPrintDialog, "Dialog16386.Exec 1" }, {} },
        { "security refuses", [] { zsuite::config::setAnswer("printenable", false); }, 1,
            { "AnnotationManager.ClearSelection" }, {} },
        { "modified, kind 8, saved",
            [this] {
                d.document->modified = true;
                d.document->saveKind = 8;
            },
            0, { "AnnotationManager.ClearSelection", prompt, kPrintDialog, "Dialog16386.Exec 1" },
            { pop, clickSave } },
        { "modified, kind 8, answer 7",
            [this] {
                d.document->modified = true;
                d.document->saveKind = 8;
                d.document->promptAnswer = 7;
            },
            1, { "AnnotationManager.ClearSelection", prompt }, { pop, clickCancel } },
        { "modified, kind 8, answer 2",
            [this] {
                d.document->modified = true;
                d.document->saveKind = 8;
                d.document->promptAnswer = 2;
            },
            1, { "AnnotationManager.ClearSelection", prompt }, { pop, clickCancel } },
        { "modified, other kind",
            [this] {
                d.document->modified = true;
                d.document->saveKind = 3;
            },
            0, { "AnnotationManager.ClearSelection", kPrintDialog, "Dialog16386.Exec 1" }, {} },
        { "the thumbnail pane asks",
            [this] {
                d.document->saveKind = 3;
                d.thumbnails->requiresSaveBeforePrint = true;
            },
            0, { "AnnotationManager.ClearSelection", prompt, kPrintDialog, "Dialog16386.Exec 1" },
            { pop, clickSave } },
        { "interaction pending", [this] { d.document->interactionPending = true; }, 0,
            { "AnnotationManager.ClearSelection", "Document.SetInteractionPending false",
                kPrintDialog, "Dialog16386.Exec 1" },
            {} },
        { "pending marks, question refused",
            [this] {
                d.annotations->pendingEraseCount = 2;
                d.document->modified = true;
                ui->dialogAnswers[16392] = 7;
            },
            1,
            { "UiService.CreateDialog id=16392 [ShowNo=true, Tips=The current document needs to be "
              "saved before this operation can be performed., OKTips=Save, NoTips=Cancle]" },
            { R"(route "CT_Edit|Eraser|SavebeforeprintWin")" } },
        { "portfolio",
            [this] {
                d.document->collection = true;
                d.window->portfolioPanel = &portfolio;
            },
            0, { "AnnotationManager.ClearSelection", "PortfolioPanel.Print" }, {} },
        { "print dialog cannot be made", [this] { ui->failingDialogs.insert(16386); }, 1,
            { "AnnotationManager.ClearSelection", kPrintDialog }, {} },
    };
    for (const Row& row : rows) {
        zsuite::config::setAnswer("printers", 1);
        zsuite::config::setAnswer("printenable", true);
        d.document->permissions = 0xF3C;
        d.document->permissionRestricted = 0;
        d.document->modified = false;
        d.document->saveKind = 0;
        d.document->promptAnswer = 6;
        d.document->interactionPending = false;
        d.document->collection = false;
        d.window->portfolioPanel = nullptr;
        d.thumbnails->requiresSaveBeforePrint = false;
        d.annotations->pendingEraseCount = 0;
        ui->dialogAnswers.clear();
        ui->failingDialogs.clear();
        row.situate();
        CallLog::take();
        sent();
        EXPECT_EQ(run(print, 42007, params), row.result) << row.name;
        QStringList c = printCalls();
        EXPECT_EQ(c.value(0), "View.Notify code=790") << row.name;
        c.removeFirst();
        EXPECT_EQ(c, row.calls) << row.name;
        QStringList s = sent();
        EXPECT_EQ(s.value(0), kEnter) << row.name;
        s.removeFirst();
        EXPECT_EQ(s, row.sent) << row.name;
    }
}

TEST_F(PrintTest, ReadingModeAndThumbnailRouteAndSlides)
{
    d.view->readingMode = 1;
    params->values.insert("shellEntryType", "tab_page_Thumbnail_rightmenu");
    run(print, 42007, params);
    EXPECT_EQ(sent(),
        (QStringList { R"(route "Page|Rightmenu|Print")",
            R"(event pdf_basicfunc_print_enter source="readingmode_rightmenu")",
            R"(event pdf_basicfunc_print_enter source="tab_page_Thumbnail_rightmenu")" }));
    testhost::TestCommandParams* withEntrance = entrance(42007, 3);
    run(print, 42007, withEntrance);
    EXPECT_EQ(sent(), QStringList { R"(event pdf_basicfunc_print_enter source="")" });

    d.view->playingSlides = true;
    EXPECT_EQ(run(print, 42007, params), 0);
    host.app()->activeView = nullptr;
    EXPECT_EQ(run(print, 42007, params), 0);
    EXPECT_TRUE(sent().isEmpty());
    host.app()->activeView = d.view;
    d.view->playingSlides = false;
    host.app()->activeDocument = nullptr;
    EXPECT_EQ(run(print, 42007, params), 1);
}

TEST_F(PrintTest, TextEditingIsFinishedBeforeTheDialog)
{
    d.document->textEditing = true;
    EXPECT_EQ(run(print, 42007, params), 0);
    EXPECT_EQ(calls({ "Editor.SetEditMode", "Document.FinishFreeTextInput", "View.Refresh",
                  "Document.SetTextEditing" }),
        (QStringList { "Editor.SetEditMode 0", "Document.FinishFreeTextInput 1 1", "View.Refresh 0",
            "Document.SetTextEditing false" }));
    d.document->textEditing = true;
    mw->pointerMode = 1;
    run(print, 42007, params);
    EXPECT_EQ(
        calls({ "Editor.SetEditMode", "Document.FinishFreeTextInput", "Document.SetTextEditing" }),
        QStringList { "Document.SetTextEditing false" });
}

TEST_F(PrintTest, StateTable)
{
    struct Row {
        const char* name;
        std::function<void()> situate;
        int enabled;
    };
    const Row rows[] = {
        { "plain", [] {}, 1 },
        { "output restricted", [this] { d.document->outputRestricted = true; }, 0 },
        { "secured without print bits",
            [this] {
                d.document->securityType = 2;
                d.document->permissions = 0x338;
            },
            0 },
        { "secured with high-quality print only",
            [this] {
                d.document->securityType = 2;
                d.document->permissions = 0xB38;
            },
            1 },
        { "portfolio that cannot print",
            [this] {
                d.document->collection = true;
                d.window->portfolioPanel = &portfolio;
                portfolio.canPrint = 0;
            },
            0 },
        { "guard restricts", [this] { d.guard->restricted = 1; }, 0 },
        { "guard restricts, outward printing allowed",
            [this] {
                d.guard->restricted = 1;
                zsuite::config::setAnswer("outwardprint", true);
            },
            1 },
        { "execute would refuse",
            [this] {
                d.document->permissions = 0xF38;
                d.document->permissionRestricted = 1;
            },
            0 },
        { "no document", [this] { host.app()->activeDocument = nullptr; }, 0 },
    };
    for (const Row& row : rows) {
        host.app()->activeDocument = d.document;
        d.document->outputRestricted = false;
        d.document->securityType = 0;
        d.document->permissions = 0xF3C;
        d.document->permissionRestricted = 0;
        d.document->collection = false;
        d.window->portfolioPanel = nullptr;
        portfolio.canPrint = 1;
        d.guard->restricted = 0;
        zsuite::config::setAnswer("outwardprint", false);
        row.situate();
        EXPECT_EQ(state(print, 42007).enabled(), row.enabled) << row.name;
    }
}

// ---- the small commands

class AppCommandTest : public CommandRunTest {
protected:
    void SetUp() override
    {
        CommandRunTest::SetUp();
        settings = host.installSettings();
    }
    testhost::TestSettingsService* settings = nullptr;
};

TEST_F(AppCommandTest, AboutHelpAndDialogs)
{
    ICommandHandle* about = ZCommand_About::Instance();
    EXPECT_EQ(run(about, 1002), 0);
    EXPECT_EQ(
        calls({ "UiService.CreateDialog" }), QStringList { "UiService.CreateDialog id=20480 []" });
    EXPECT_EQ(sent(),
        QStringList { R"(event pdf_basicfunc_normaluse click="Help_aboutsoftware" source="")" });
    ui->failingDialogs.insert(20480);
    EXPECT_EQ(run(about, 1002), int32_t(E_FAIL));
    CallLog::take();
    host.app()->uiService = nullptr;
    EXPECT_EQ(run(about, 1002), int32_t(E_FAIL));
    EXPECT_EQ(run(ZCommand_WeChatCustomerService::Instance(), 1034), int32_t(E_FAIL));
    host.app()->uiService = ui;

    zsuite::config::setAnswer("help", 0x8000FFFF);
    EXPECT_EQ(run(ZCommand_Help::Instance(), 42552), int32_t(0x8000FFFF));
    sent();
    EXPECT_EQ(run(ZCommand_WeChatCustomerService::Instance(), 1034), 0);
    EXPECT_EQ(run(ZCommand_TemplatesPrint::Instance(), 42181), 0);
    EXPECT_EQ(run(ZCommand_Properties::Instance(), 42009), 0);
    EXPECT_EQ(calls({ "UiService.CreateDialog" }),
        (QStringList { "UiService.CreateDialog id=20602 []", "UiService.CreateDialog id=16452 []",
            "UiService.CreateDialog id=16385 []" }));
    EXPECT_EQ(sent(),
        (QStringList { R"(event pdf_basicfunc_templateprint_enter source="print_menu")",
            R"(event pdf_basicfunc_normaluse click="Properties" source="")" }));
}

TEST_F(AppCommandTest, ExitCloseFeedbackAndPageNumbers)
{
    EXPECT_EQ(run(ZCommand_Exit::Instance(), 42012), 0);
    EXPECT_EQ(calls({ "Application.Quit" }), QStringList { "Application.Quit" });
    EXPECT_EQ(sent(), QStringList { R"(event pdf_basicfunc_normaluse click="Exit" source="")" });
    EXPECT_EQ(run(ZCommand_CloseWindow::Instance(), 42041), 0);
    EXPECT_EQ(calls({ "PdfWindow.Close" }), QStringList { "PdfWindow.Close" });
    EXPECT_EQ(run(ZCommand_PdfFeedback::Instance(), 1019), 0);
    EXPECT_EQ(calls({ "MainWindow.ShowFeedback" }), QStringList { "MainWindow.ShowFeedback" });
    EXPECT_EQ(sent(),
        (QStringList { R"(event pdf_basicfunc_feedback_enter source="filemenu")",
            R"(event pdf_basicfunc_normaluse click="Help_feadback" source="")" }));

    ICommandHandle* pageNumbers = ZCommand_RightMenu_AddPageNumberBridge::Instance();
    int32_t result = -1;
    EXPECT_EQ(state(pageNumbers, 3080, &result).ints,
        (QMap<uint32_t, int> { { PropEnabled, 1 }, { PropVisible, 0 } }));
    EXPECT_EQ(result, 1);
    ui->availablePlugins.insert("pdfpagenumber");
    EXPECT_EQ(state(pageNumbers, 3080, &result).ints.value(PropVisible), 1);
    EXPECT_EQ(result, 0);
    // Once true, the answer is kept.
    ui->availablePlugins.clear();
    host.closeDocument();
    EXPECT_EQ(state(pageNumbers, 3080, &result).ints, (QMap<uint32_t, int> { { PropVisible, 1 } }));
    EXPECT_EQ(run(pageNumbers, 3080), 0);
    EXPECT_EQ(calls({ "MainWindow.StartAddPageNumber" }),
        QStringList { "MainWindow.StartAddPageNumber" });
}

TEST_F(AppCommandTest, PageGapsAndLastPosition)
{
    testhost::TestWindowCollection windows;
    testhost::TestWindow second;
    testhost::TestView secondView;
    windows.items = { static_cast<IZWindow*>(d.window), static_cast<IZWindow*>(&second) };
    d.window->view = d.view;
    second.view = &secondView;
    mw->documentWindows = &windows;
    ICommandHandle* gaps = ZCommand_HidePageGap::Instance();
    struct Row {
        int64_t before;
        int64_t after;
        QString call;
        int checkedBefore;
    };
    const Row rows[] = {
        { 3, 0, "Layout.ShowPageGaps 1 1", 1 },
        { 0, 3, "Layout.HidePageGaps 1 1", 0 },
        { -1, 0, "Layout.ShowPageGaps 1 1", 0 },
    };
    for (const Row& row : rows) {
        settings->SetValue(0xE0020015, row.before);
        EXPECT_EQ(state(gaps, 1018).ints,
            (QMap<uint32_t, int> { { PropEnabled, 1 }, { PropChecked, row.checkedBefore } }));
        EXPECT_EQ(run(gaps, 1018), 0);
        EXPECT_EQ(settings->GetValue(0xE0020015, nullptr), row.after);
        EXPECT_EQ(
            calls({ "Layout.ShowPageGaps", "Layout.HidePageGaps" }), QStringList { row.call });
    }
    mw->documentWindows = nullptr;
    d.window->view = nullptr;

    ICommandHandle* position = ZCommand_SaveLastPosition::Instance();
    for (const auto& [before, after] : { std::pair<int64_t, int64_t> { 5, 0 }, { 0, 1 } }) {
        settings->SetValue(0xE0020011, before);
        EXPECT_EQ(state(position, 1014).ints.value(PropChecked), int(before));
        run(position, 1014);
        EXPECT_EQ(settings->GetValue(0xE0020011, nullptr), after);
    }
    // A failed read counts as the schema default (1: remembered).
    host.app()->services.clear();
    EXPECT_EQ(state(position, 1014).ints.value(PropChecked), 1);
    EXPECT_EQ(state(gaps, 1018).ints.value(PropChecked), 0);
}

} // namespace
