#include <gtest/gtest.h>

#include "commands/viewing/compression_commands.h"
#include "commands/viewing/plugin_ids.h"
#include "commands/viewing/save_confirm.h"
#include "platform/os/clock.h"
#include "platform/suite/zsuite_config.h"
#include "testhost/annotmanager.h"
#include "testhost/editing.h"
#include "testhost/menus.h"
#include "testhost/view_services.h"
#include "tests/support/built_library.h"
#include "tests/support/command_run.h"
#include "tests/support/own_process.h"

using namespace moranehelper;
using testhost::CallLog;

namespace {

const QString kCompressText = "The current document needs to be saved to use compress.";
const QString kExtractText
    = "The current document needs to be saved before this operation can be performed.";

class SaveConfirmTest : public CommandRunTest {
protected:
    void SetUp() override
    {
        CommandRunTest::SetUp();
        d.document->modified = true;
    }
    void setEdition(bool on)
    {
        zsuite::config::setGroupValue("CommercialCategory", "isYvVersion", on);
    }
    bool confirm(int type)
    {
        return morane::SaveFileConfirm(host.app(), PdfSaveFileSourceType(type));
    }
};

TEST_F(SaveConfirmTest, AskingTypesShowTheirMessageAndGoOnUnlessCancelled)
{
    struct Row {
        int type;
        QString message;
        bool withMessage;
    };
    const Row rows[] = {
        { 0, kCompressText, true },
        { 2, kExtractText, true },
        { 4, "The current document need to be saved before splitpage.", true },
        { 5, "The current document need to be saved before table extract.", true },
        { 7, "", false },
        { -1, "", false },
    };
    for (const Row& row : rows) {
        for (const int answer : { 6, 7, 1, 2, 0, -1 }) {
            d.document->promptAnswer = answer;
            d.document->promptSaves = false;
            CallLog::take();
            EXPECT_EQ(confirm(row.type), answer > 0 && answer != 2) << row.type << " " << answer;
            const QString expected = QStringLiteral("Document.PromptSave \"%1\" true %2 false 0")
                                         .arg(row.message, row.withMessage ? "true" : "false");
            EXPECT_EQ(calls({ "Document.PromptSave", "MainWindow.SaveActiveDocument" }),
                QStringList { expected })
                << row.type;
        }
    }
}

TEST_F(SaveConfirmTest, SavingTypesSaveWithoutAsking)
{
    struct Row {
        const char* name;
        bool edition;
        bool modified;
        int state;
        bool saveSucceeds;
        int saveAsResult;
        bool expected;
        QStringList calls;
    };
    const Row rows[] = {
        { "not modified", false, false, 0, true, 1, true, {} },
        { "saved", false, true, 0, true, 1, true, { "MainWindow.SaveActiveDocument true" } },
        { "save failed", false, true, 0, false, 1, false,
            { "MainWindow.SaveActiveDocument true" } },
        { "busy", false, true, 2, true, 1, false, {} },
        { "edition saved as", true, false, 2, true, 1, true,
            { "MainWindow.SaveDocumentAs true -1 options=0" } },
        { "edition not saved", true, true, 0, true, 0, false,
            { "MainWindow.SaveDocumentAs true -1 options=0" } },
    };
    for (const int type : { 1, 3 }) {
        for (const Row& row : rows) {
            setEdition(row.edition);
            d.document->modified = row.modified;
            d.document->documentState = row.state;
            mw->saveSucceeds = row.saveSucceeds;
            mw->saveAsResult = row.saveAsResult;
            CallLog::take();
            EXPECT_EQ(confirm(type), row.expected) << type << " " << row.name;
            EXPECT_EQ(calls({ "Document.PromptSave", "MainWindow.SaveActiveDocument",
                          "MainWindow.SaveDocumentAs" }),
                row.calls)
                << type << " " << row.name;
        }
    }
}

TEST_F(SaveConfirmTest, WithoutPdfWindowOrMainWindowNothingGoesOn)
{
    d.window->pdf = false;
    for (int type = -1; type <= 6; ++type)
        EXPECT_FALSE(confirm(type)) << type;
    EXPECT_TRUE(calls({ "Document.PromptSave", "MainWindow.SaveActiveDocument" }).isEmpty());

    d.window->pdf = true;
    host.app()->mainWindow = nullptr;
    EXPECT_FALSE(confirm(3));
    setEdition(true);
    EXPECT_FALSE(confirm(3));
    host.app()->activeDocument = nullptr;
    EXPECT_FALSE(confirm(0));
    EXPECT_FALSE(morane::SaveFileConfirm(nullptr, SaveSourceCompress));
}

TEST_F(SaveConfirmTest, EnsureSavedAsksInModesOneAndTwo)
{
    struct Row {
        int mode;
        int answer;
        bool saves;
        bool expected;
    };
    const Row rows[] = {
        { 1, 6, true, true },
        { 1, 6, false, false }, // a failed save never runs the operation on a stale file
        { 1, 7, true, false },
        { 1, 2, true, false },
        { 2, 6, true, true },
        { 2, 1, true, false },
    };
    for (const Row& row : rows) {
        d.document->modified = true;
        d.document->promptAnswer = row.answer;
        d.document->promptSaves = row.saves;
        CallLog::take();
        EXPECT_EQ(EnsureDocumentSaved(host.app(), row.mode), row.expected)
            << row.mode << " " << row.answer;
        EXPECT_EQ(calls({ "Document.PromptSave" }),
            QStringList { QStringLiteral("Document.PromptSave \"\" true %1 false 0")
                              .arg(row.mode == 2 ? "true" : "false") });
    }
    d.document->documentState = 2;
    EXPECT_FALSE(EnsureDocumentSaved(host.app(), 1));
    d.document->modified = false;
    EXPECT_TRUE(EnsureDocumentSaved(host.app(), 1));
    EXPECT_TRUE(calls({ "Document.PromptSave" }).isEmpty());
    EXPECT_FALSE(EnsureDocumentSaved(nullptr, 0));
}

TEST_F(SaveConfirmTest, ExportedByName)
{
    void* lib = openBuiltLibrary();
    ASSERT_NE(lib, nullptr) << dlerror();
    using Confirm = bool (*)(IZApplication*, PdfSaveFileSourceType);
    auto exported = reinterpret_cast<Confirm>(
        dlsym(lib, "_ZN6morane15SaveFileConfirmEP13IZApplication21PdfSaveFileSourceType"));
    ASSERT_NE(exported, nullptr);
    d.document->promptAnswer = 2;
    EXPECT_FALSE(exported(host.app(), SaveSourceCompress));
    dlclose(lib);
}

// ---- compression hand-off

class CompressBridgeTest : public SaveConfirmTest {
protected:
    void SetUp() override
    {
        zos::setTestClock([this] { return now; });
        SaveConfirmTest::SetUp();
        bridge = ZCommand_CompressBridge::Instance();
        now += 500;
    }
    void TearDown() override
    {
        SaveConfirmTest::TearDown();
        zos::setTestClock(nullptr);
    }
    // The command object lives for the process and remembers when it last
    // ran: each test's clock starts well after the one before it.
    static qint64 nextStart()
    {
        static qint64 start = 0;
        return start += 100000;
    }
    qint64 now = nextStart();
    ICommandHandle* bridge = nullptr;
};

TEST_F(CompressBridgeTest, RepeatGuardAndValue)
{
    d.document->modified = false;
    EXPECT_EQ(run(bridge, 3078), 0);
    EXPECT_EQ(calls({ "AnnotationManager.ResetBeforeCompress", "MainWindow.StartCompress" }),
        (QStringList { "AnnotationManager.ResetBeforeCompress 0", "MainWindow.StartCompress" }));
    now += 499;
    EXPECT_EQ(run(bridge, 3078), 1);
    EXPECT_TRUE(
        calls({ "AnnotationManager.ResetBeforeCompress", "MainWindow.StartCompress" }).isEmpty());
    now += 1;
    EXPECT_EQ(run(bridge, 3078, entrance(3078, 1)), 0);
    EXPECT_EQ(calls({ "Params.QueryProperty", "AnnotationManager.ResetBeforeCompress",
                  "MainWindow.StartCompress" }),
        (QStringList {
            "AnnotationManager.ResetBeforeCompress 0", "Params.QueryProperty key=0x02060c06" }));
}

TEST_F(CompressBridgeTest, FirstRunRightAfterConstructionIsIgnored)
{
    // Only the process's first construction is right before the run.
    if (ranInOwnProcess())
        return;
    // The object was built at `now - 500`; move the clock back into its first 500 ms.
    now -= 1;
    EXPECT_EQ(run(bridge, 3078), 1);
}

TEST_F(CompressBridgeTest, SaveQuestionAndMissingWindows)
{
    d.document->promptAnswer = 2;
    EXPECT_EQ(run(bridge, 3078), 1);
    EXPECT_EQ(calls({ "Document.PromptSave", "MainWindow.StartCompress" }),
        QStringList { "Document.PromptSave \"" + kCompressText + "\" true true false 0" });

    now += 1000;
    d.document->modified = false;
    host.app()->activeWindow = nullptr;
    EXPECT_EQ(run(bridge, 3078), 1);
    now += 1000;
    host.app()->activeWindow = d.window;
    d.document->documentState = 2;
    EXPECT_EQ(run(bridge, 3078), 1);
    now += 1000;
    host.app()->mainWindow = nullptr;
    EXPECT_EQ(run(bridge, 3078), 0);
    EXPECT_TRUE(
        calls({ "MainWindow.StartCompress", "AnnotationManager.ResetBeforeCompress" }).isEmpty());
}

TEST_F(CompressBridgeTest, StateFollowsSwitchPluginAndRights)
{
    testhost::TestRightsPolicy policy;
    int32_t result = -1;
    RecordingItem item = state(bridge, 3078, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(item.ints, (QMap<uint32_t, int> { { PropVisible, 0 } }));

    zsuite::config::setSwitch("PdfThirdPlugin", true);
    item = state(bridge, 3078, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(item.ints, (QMap<uint32_t, int> { { PropVisible, 0 } }));

    ui->availablePlugins.insert(pluginid::batchCompression);
    item = state(bridge, 3078, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(item.ints, (QMap<uint32_t, int> { { PropVisible, 1 }, { PropEnabled, 1 } }));

    d.document->rightsPolicy = &policy;
    policy.canSaveAs = false;
    EXPECT_EQ(state(bridge, 3078).enabled(), 0);
    policy.active = false;
    EXPECT_EQ(state(bridge, 3078).enabled(), 1);
    d.document->rightsPolicy = nullptr;

    host.closeDocument();
    item = state(bridge, 3078, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(item.enabled(), -1);
    EXPECT_EQ(bridge->UpdateState(3078, 0, host.app(), nullptr), 1);
}

// ---- page extraction

class ExtractPageTest : public SaveConfirmTest {
protected:
    void SetUp() override
    {
        SaveConfirmTest::SetUp();
        d.document->modified = false;
        extract = ZCommand_PDFExtractPage::Instance();
        d.pageSelection->selection.first = 1;
        d.pageSelection->selection.last = 2;
    }
    QStringList dialogCalls()
    {
        return calls({ "UiService.CreateDialog", "Dialog16432.SetPageSelection", "Dialog16432.Exec",
            "Document.PromptSave" });
    }
    ICommandHandle* extract = nullptr;
};

TEST_F(ExtractPageTest, EntranceChoosesRoutePositionAndSource)
{
    struct Row {
        int entrance;
        QStringList sent;
        QString position;
    };
    const Row rows[] = {
        { 1,
            { R"(route "Thumbnail|PDFZZ_extractpages")",
                R"(event pdf_basicfunc_thumbnail action="7" source="1")",
                R"(event pdf_addevalue_extractpage_enter source="thumbnail_rightmenu")" },
            "thumbnail" },
        { 2,
            { R"(route "Page|Rightmenu|Extractpages")",
                R"(event pdf_addevalue_extractpage_enter source="tab_page_Thumbnail_rightmenu")" },
            "pagetab" },
        { 3,
            { R"(route "Page|ExtractPage")",
                R"(event pdf_addevalue_extractpage_enter source="tab_page")" },
            "pagetab" },
        { 4, { R"(event pdf_addevalue_extractpage_enter source="trcp")" }, "trcp" },
        { 5,
            { R"(route "Page|Rightmenu|Extractpages")",
                R"(event pdf_addevalue_extractpage_enter source="rightmenu")" },
            "rightmenu_add" },
        { 0, { R"(event pdf_addevalue_extractpage_enter source="tab_edit")" }, "tab" },
        { 6, { R"(event pdf_addevalue_extractpage_enter source="tab_edit")" }, "tab" },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(run(extract, 3079, entrance(3079, row.entrance)), 0) << row.entrance;
        EXPECT_EQ(sent(), row.sent) << row.entrance;
        EXPECT_EQ(dialogCalls(),
            (QStringList { "UiService.CreateDialog id=16432 [Position=" + row.position + "]",
                "Dialog16432.SetPageSelection range=1..2", "Dialog16432.Exec 1" }))
            << row.entrance;
    }
    EXPECT_EQ(run(extract, 3079), 0);
    EXPECT_EQ(sent(), QStringList { R"(event pdf_addevalue_extractpage_enter source="tab_edit")" });
}

TEST_F(ExtractPageTest, RightsComeBeforeTheSaveQuestion)
{
    d.document->modified = true;
    d.document->securityType = 2;
    for (const uint32_t bit : { 4u, 8u, 16u, 32u, 256u, 512u, 1024u, 2048u }) {
        d.document->permissions = 0xF3C & ~bit;
        EXPECT_EQ(run(extract, 3079), 1) << bit;
        EXPECT_TRUE(dialogCalls().isEmpty()) << bit;
        EXPECT_EQ(state(extract, 3079).enabled(), 0) << bit;
    }
    // Every bit present: a modify refusal elsewhere does not matter.
    d.document->permissions = 0xF3C;
    d.document->canModify = 0;
    d.document->permissionRestricted = 1;
    d.document->promptAnswer = 2;
    EXPECT_EQ(run(extract, 3079), 1);
    EXPECT_EQ(dialogCalls(),
        QStringList { "Document.PromptSave \"" + kExtractText + "\" true true false 0" });
    d.document->promptAnswer = 6;
    EXPECT_EQ(run(extract, 3079), 0);

    // Unsecured but not editable under enforced restrictions.
    d.document->securityType = 0;
    EXPECT_EQ(run(extract, 3079), 1);
    CallLog::take();
}

TEST_F(ExtractPageTest, PagesFromTheThumbnailViewOrTheDocument)
{
    d.layout->pageLayout = 4;
    d.view->shownPanes = { 7 };
    d.thumbnails->selected.isList = true;
    d.thumbnails->selected.pages = { 4, 0 };
    EXPECT_EQ(run(extract, 3079), 0);
    EXPECT_EQ(calls({ "Dialog16432.SetPageSelection", "ThumbnailPane.GetSelectedPages" }),
        (QStringList {
            "ThumbnailPane.GetSelectedPages false", "Dialog16432.SetPageSelection pages=[4,0]" }));

    // The thumbnail view without a pane object: no selection handed over.
    d.panes->panes.clear();
    EXPECT_EQ(run(extract, 3079), 0);
    EXPECT_EQ(dialogCalls(),
        (QStringList { "UiService.CreateDialog id=16432 [Position=tab]", "Dialog16432.Exec 1" }));

    // An empty document selection is not handed over either.
    d.layout->pageLayout = 0;
    d.pageSelection->selection.last = -1;
    EXPECT_EQ(run(extract, 3079), 0);
    EXPECT_EQ(dialogCalls(),
        (QStringList { "UiService.CreateDialog id=16432 [Position=tab]", "Dialog16432.Exec 1" }));
}

TEST_F(ExtractPageTest, OtherToolsOffAndMissingObjects)
{
    testhost::TestPageClipTool clip;
    testhost::TestInteractionTool interaction;
    clip.active = true;
    interaction.active = true;
    d.view->pageClipTool = &clip;
    d.view->interactionTool = &interaction;
    EXPECT_EQ(run(extract, 3079), 0);
    EXPECT_EQ(calls({ "PageClipTool.SetActive", "InteractionTool.Deactivate" }),
        (QStringList { "PageClipTool.SetActive false true", "InteractionTool.Deactivate" }));
    d.view->pageClipTool = nullptr;
    d.view->interactionTool = nullptr;

    ui->setResult("CreateDialog", E_FAIL);
    EXPECT_EQ(run(extract, 3079), 0);
    host.app()->activeView = nullptr;
    EXPECT_EQ(run(extract, 3079), 1);
    host.closeDocument();
    EXPECT_EQ(run(extract, 3079), 1);
    EXPECT_EQ(extract->Execute(0, 3079, 0, nullptr, nullptr), 1);
}

TEST_F(ExtractPageTest, StateTable)
{
    struct Row {
        const char* name;
        std::function<void()> situate;
        int enabled;
        int visible;
    };
    const Row rows[] = {
        { "plain", [] {}, 1, 1 },
        { "no assemble",
            [this] {
                d.document->securityType = 2;
                d.document->permissions = 0xB3C;
            },
            0, 1 },
        { "output restricted", [this] { d.document->outputRestricted = true; }, 0, 1 },
        { "reading mode", [this] { d.view->readingMode = 1; }, 1, 0 },
        { "no document", [this] { host.closeDocument(); }, 0, 1 },
    };
    for (const Row& row : rows) {
        d.document->securityType = 0;
        d.document->permissions = 0xF3C;
        d.document->outputRestricted = false;
        d.view->readingMode = 0;
        row.situate();
        const RecordingItem item = state(extract, 3079);
        EXPECT_EQ(item.enabled(), row.enabled) << row.name;
        EXPECT_EQ(item.ints.value(PropVisible, -1), row.visible) << row.name;
    }
    EXPECT_EQ(extract->UpdateState(3079, 0, nullptr, nullptr), 0);
}

} // namespace
