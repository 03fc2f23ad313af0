/*
 * Checks the commands that delete and replace pages by running them against a test host that
 * records calls, dialogs and events. Each test sets up a document and a page selection, runs a
 * command or asks for its state, and then compares the recorded lines. Reading the dialogs or
 * events also empties them, so many tests read once just to clear earlier runs. The replace tests
 * extend the delete fixture and so start from the same document, media manager and selected pages,
 * with a source document added.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "commands/pages/delete_replace_pages_commands.h"
#include "testhost/view_services.h"
#include "tests/support/page_command_test.h"

using namespace moranehelper;
using testhost::CallLog;

namespace {

class DeletePagesTest : public PageCommandTest {
protected:
    void SetUp() override
    {
        PageCommandTest::SetUp();
        d.view->document = d.document;
        // Deleting needs a media manager that agrees to the change; without one the command
        // refuses, as a row of the Refusals test shows.
        media = host.adopt(new testhost::TestMediaManager);
        d.document->mediaManager = media;
        // Page numbers count from 0, so this selects the second and fourth of five pages.
        selectPages({ 1, 3 });
    }
    testhost::TestMediaManager* media = nullptr;
};

// The form in which dialogs() reports a request: the dialog id, a space, then its parameters as
// name=value.
const QString kAllPagesTip = "16392 Tips=can not delete all pages.Must keep at least one page.";

// ---- deleting the selected pages at once

TEST_F(DeletePagesTest, DeletesTheSelectedPages)
{
    EXPECT_EQ(run(ZCommand_DeleteCurPage::Instance(), 3072), 0);
    // Five pages less the two selected leave three.
    EXPECT_EQ(d.document->pageCount, 3);
    // The order is part of the check: the media manager prepares first, the two document
    // notifications enclose the operation, and the view hears of it last.
    EXPECT_EQ(calls({ "MediaManager.PreparePagesChange", "Document.BeforePageDeletion",
                  "Document.ApplyPageOperation", "Document.AfterPageDeletion",
                  "View.NotifyPagesChanged" }),
        (QStringList { "MediaManager.PreparePagesChange pages=[1,3]", "Document.BeforePageDeletion",
            "Document.ApplyPageOperation op=2 path=\"\" source=null pages=[1,3] size=0x0 0",
            "Document.AfterPageDeletion", "View.NotifyPagesChanged 2" }));
    EXPECT_EQ(sent(),
        (QStringList { R"(event pdf_addevalue_deletepage_trydelete num="2")",
            R"(event pdf_addevalue_deletepage_enter source="thumbnail_delete")",
            R"(event pdf_addevalue_deletepage_success num="2")" }));
}

TEST_F(DeletePagesTest, SuccessCountsThePagesThatWent)
{
    // The document reports no change of its page count.
    d.document->setAnswer("GetPageCount", 5);
    // The entrance is stored under 3071, the id of the dialog command, although 3072 is run: both
    // commands read it from there.
    EXPECT_EQ(run(ZCommand_DeleteCurPage::Instance(), 3072, entrance(3071, 1)), 0);
    EXPECT_EQ(sent(),
        (QStringList { R"(event pdf_addevalue_deletepage_trydelete num="2")",
            R"(event pdf_addevalue_deletepage_enter source="thumbnail_rightmenu")",
            R"(event pdf_basicfunc_thumbnail action="6" source="1")",
            R"(event pdf_addevalue_deletepage_success num="0")" }));
}

TEST_F(DeletePagesTest, SwitchesThePageToolsOff)
{
    auto* clip = host.adopt(new testhost::TestPageClipTool);
    auto* split = host.adopt(new testhost::TestSplitTool);
    d.view->pageClipTool = clip;
    d.view->splitTool = split;
    auto* interaction = host.adopt(new testhost::TestInteractionTool);
    d.view->interactionTool = interaction;
    d.document->mediaManager = media;
    ASSERT_TRUE(clip && split);
    // All three tools are switched on first, so the check after the run can tell that the command
    // switched each of them off.
    clip->active = split->active = interaction->active = true;
    EXPECT_EQ(run(ZCommand_DeleteCurPage::Instance(), 3072), 0);
    EXPECT_FALSE(clip->active || split->active || interaction->active);
}

TEST_F(DeletePagesTest, Refusals)
{
    struct Row {
        const char* name;
        std::function<void()> situate;
        QStringList dialogs;
        // True only where the operation itself was reached; the other rows must stop before the
        // document is touched.
        bool applied;
    };
    const Row rows[] = {
        { "all pages",
            [this] {
                selectPages({ 0, 1, 2, 3, 4 });
            },
            { kAllPagesTip }, false },
        { "empty selection", [this] { showThumbnails({}); }, {}, false },
        { "media refuses", [this] { media->preparesPagesChange = false; }, {}, false },
        { "no media manager", [this] { d.document->mediaManager = nullptr; }, {}, false },
        { "busy", [this] { d.document->documentState = 2; }, {}, false },
        { "gate refuses", [this] { d.document->readOnly = 1; }, {}, false },
        { "apply fails", [this] { d.document->applyResult = 1; }, {}, true },
        { "no main window", [this] { host.app()->mainWindow = nullptr; }, {}, false },
    };
    for (const Row& row : rows) {
        // Every row gets a new document, media manager and main window, since the situations spoil
        // them. The lambdas capture this and read the members when called, so they act on the new
        // objects and not on those that existed when the table was built.
        d = host.openDocument("Document", 5);
        d.view->document = d.document;
        d.document->mediaManager = media = host.adopt(new testhost::TestMediaManager);
        host.app()->mainWindow = mw;
        selectPages({ 1, 3 });
        row.situate();
        CallLog::take();
        sent();
        EXPECT_EQ(run(ZCommand_DeleteCurPage::Instance(), 3072), 1) << row.name;
        EXPECT_EQ(dialogs(), row.dialogs) << row.name;
        const QStringList log
            = calls({ "Document.ApplyPageOperation", "Document.AfterPageDeletion" });
        // The filter asks for two calls but the failing operation may leave only one:
        // AfterPageDeletion must not follow an operation that failed.
        EXPECT_EQ(log.size(), row.applied ? 1 : 0) << row.name;
        EXPECT_EQ(d.document->pageCount, 5) << row.name;
        // Some rows may send the trydelete or enter events before they stop, so only the success
        // event is ruled out.
        for (const QString& line : sent())
            EXPECT_FALSE(line.contains("success")) << row.name;
    }
}

TEST_F(DeletePagesTest, CurrentPageState)
{
    EXPECT_EQ(state(ZCommand_DeleteCurPage::Instance(), 3072).enabled(), 1);
    d.document->pageCount = 1;
    EXPECT_EQ(state(ZCommand_DeleteCurPage::Instance(), 3072).enabled(), 0);
    d.document->pageCount = 5;
    d.document->securityType = 2;
    // 0xB3C is 0xF3C without the bit 0x400, which in PDF permission flags allows assembling the
    // document, that is inserting, deleting and rotating pages.
    d.document->permissions = 0xB3C;
    EXPECT_EQ(state(ZCommand_DeleteCurPage::Instance(), 3072).enabled(), 0);
    // Clearing only the active document leaves the command enabled, while closing the document
    // gives -1. The dialog command differs here: it reports 0 after a close.
    host.app()->activeDocument = nullptr;
    EXPECT_EQ(state(ZCommand_DeleteCurPage::Instance(), 3072).enabled(), 1);
    host.closeDocument();
    EXPECT_EQ(state(ZCommand_DeleteCurPage::Instance(), 3072).enabled(), -1);
}

// ---- the delete-pages dialog

TEST_F(DeletePagesTest, DialogByEntrance)
{
    struct Row {
        int entrance;
        QString position;
        bool enterEvent;
    };
    // Entrances 0, 3 and 4 share the position tab_page, but only 3 sends the enter event, so the
    // position alone does not decide whether one is sent.
    const Row rows[] = { { 0, "tab_page", false }, { 1, "shortcut", true }, { 2, "tab_edit", true },
        { 3, "tab_page", true }, { 4, "tab_page", false } };
    for (const Row& row : rows) {
        sent();
        EXPECT_EQ(run(ZCommand_DeletePages::Instance(), 3071, entrance(3071, row.entrance)), 0);
        EXPECT_EQ(dialogs(), QStringList { "16407 Position=" + row.position }) << row.entrance;
        EXPECT_EQ(sent(),
            row.enterEvent
                ? QStringList { QString(R"(event pdf_addevalue_deletepage_enter source="%1")")
                                    .arg(row.position) }
                : QStringList())
            << row.entrance;
    }
    // The selection reaches the dialog through a call of its own and not through the request's
    // parameters, which carry only the position.
    EXPECT_EQ(calls({ "Dialog16407.SetPageSelection" }).last(),
        "Dialog16407.SetPageSelection op=2 path=\"\" source=null pages=[1,3] size=0x0");
    // The dialog deletes, not the command.
    EXPECT_EQ(d.document->pageCount, 5);
}

TEST_F(DeletePagesTest, DialogRefusals)
{
    selectPages({ 0, 1, 2, 3, 4 });
    EXPECT_EQ(run(ZCommand_DeletePages::Instance(), 3071), 1);
    EXPECT_EQ(dialogs(), QStringList { kAllPagesTip });
    showThumbnails({});
    EXPECT_EQ(run(ZCommand_DeletePages::Instance(), 3071), 1);
    // A selection that is allowed, so that the next two refusals come from the dialog and not from
    // the pages.
    showThumbnails({ 2 });
    ui->failingDialogs = { 16407 };
    EXPECT_EQ(run(ZCommand_DeletePages::Instance(), 3071), 1);
    ui->failingDialogs.clear();
    // Makes the dialog refuse the page selection. The command must then give up before the dialog
    // is run, hence the check that no Exec was logged.
    ui->pageSelectionResults[16407] = 1;
    CallLog::take();
    EXPECT_EQ(run(ZCommand_DeletePages::Instance(), 3071), 1);
    EXPECT_TRUE(calls({ "Dialog16407.Exec" }).isEmpty());
    ui->pageSelectionResults.clear();
    host.app()->activeView = nullptr;
    EXPECT_EQ(run(ZCommand_DeletePages::Instance(), 3071), 1);
    host.closeDocument();
    EXPECT_EQ(run(ZCommand_DeletePages::Instance(), 3071), 1);
}

TEST_F(DeletePagesTest, DialogState)
{
    EXPECT_EQ(state(ZCommand_DeletePages::Instance(), 3071).enabled(), 1);
    d.document->pageCount = 1;
    EXPECT_EQ(state(ZCommand_DeletePages::Instance(), 3071).enabled(), 0);
    // In the thumbnails, their selection decides, whatever the page count.
    showThumbnails({});
    EXPECT_EQ(state(ZCommand_DeletePages::Instance(), 3071).enabled(), 0);
    showThumbnails({ 0 });
    EXPECT_EQ(state(ZCommand_DeletePages::Instance(), 3071).enabled(), 1);
    d.document->securityType = 2;
    d.document->permissions = 0xB3C;
    EXPECT_EQ(state(ZCommand_DeletePages::Instance(), 3071).enabled(), 0);
    host.closeDocument();
    EXPECT_EQ(state(ZCommand_DeletePages::Instance(), 3071).enabled(), 0);
    // A call without any state objects to fill must still return 0.
    EXPECT_EQ(ZCommand_DeletePages::Instance()->UpdateState(3071, 0, nullptr, nullptr), 0);
}

// ---- replacing pages

class ReplacePagesTest : public DeletePagesTest {
protected:
    void SetUp() override
    {
        DeletePagesTest::SetUp();
        // The path the file picker will return. The same path is registered as a document, so that
        // opening it succeeds.
        ui->fileDialogNames = "/in/b.pdf";
        b = source("/in/b.pdf");
    }
    testhost::TestDocument* b = nullptr;
};

TEST_F(ReplacePagesTest, HandsTheSourceAndRangeToTheDialog)
{
    // The selection is unsorted and has gaps. The dialog gets its smallest and largest page,
    // counted from 1: 2 becomes 3 and 7 becomes 8, and the gaps are not passed on.
    selectPages({ 7, 2, 5 });
    EXPECT_EQ(run(ZCommand_PdfReplacePages::Instance(), 3086, entrance(3086, 2)), 0);
    ASSERT_EQ(ui->dialogRequests.size(), 2);
    const auto& picker = ui->dialogRequests[0];
    EXPECT_EQ(picker.id, 0x3000u);
    QStringList keys;
    for (const auto& p : picker.params)
        keys << p.first + "=" + p.second;
    EXPECT_EQ(keys.mid(keys.size() - 2),
        (QStringList { "BusinessFrom=FD_Pdf_STSelectFile", "returnFilePath=1" }));
    EXPECT_TRUE(keys.contains("InitialDir=" + QDir::homePath())) << keys.join("|").toStdString();
    // Removes the picker's request, which was checked above, so that the next line sees the
    // replace dialog alone. Its id 0x3000 appears as 12288 in dialog lines.
    ui->dialogRequests.removeFirst();
    EXPECT_EQ(dialogs(),
        QStringList { "16471 SourceFile=/in/b.pdf, FirstPage=3, EndPage=8, Position=tab_rmenu" });
    EXPECT_EQ(calls({ "Application.OpenDocument" }),
        QStringList { "Application.OpenDocument \"/in/b.pdf\" 0" });
    EXPECT_EQ(sent(),
        QStringList {
            R"(event pdf_addevalue_replacepage_source source="tab_page_Thumbnail_rightmenu")" });
    // The dialog was handed the source and the command let go of it afterwards.
    EXPECT_EQ(b->refCount(), 1);
    EXPECT_TRUE(host.audit().isEmpty()) << host.audit().join("\n").toStdString();
}

TEST_F(ReplacePagesTest, RangesAndFallback)
{
    // A range instead of a list: first and last are both 0, which the dialog shows as page 1 to
    // page 1.
    d.pageSelection->selection.isList = false;
    d.pageSelection->selection.first = 0;
    d.pageSelection->selection.last = 0;
    run(ZCommand_PdfReplacePages::Instance(), 3086);
    EXPECT_TRUE(dialogs().last().contains("FirstPage=1, EndPage=1"));
    // Nothing selected in the thumbnails: the page selection's fallback.
    showThumbnails({});
    // Pages 2 to 4 counted from 0 become 3 to 5 in the dialog.
    d.pageSelection->fallbackPages.first = 2;
    d.pageSelection->fallbackPages.last = 4;
    run(ZCommand_PdfReplacePages::Instance(), 3086);
    EXPECT_TRUE(dialogs().last().contains("FirstPage=3, EndPage=5"));
    // An empty fallback list gives 0 and 0.
    d.pageSelection->fallbackPages.reset();
    d.pageSelection->fallbackPages.isList = true;
    run(ZCommand_PdfReplacePages::Instance(), 3086);
    EXPECT_TRUE(dialogs().last().contains("FirstPage=1, EndPage=1"));
}

TEST_F(ReplacePagesTest, EntrancesOfTheThreeCommands)
{
    struct Row {
        ICommandHandle* handler;
        uint32_t id;
        int entrance;
        QString position;
        QStringList events;
    };
    // This local text hides the fixture's source() helper within the test, so no further documents
    // can be registered here by that name.
    const QString source = R"(event pdf_addevalue_replacepage_source source="%1")";
    // An unknown entrance such as 9 passes an empty position, yet its event falls back to
    // tab_edit. For 3086 with entrance 1 the position and the event use different names for the
    // same place.
    const Row rows[] = {
        { ZCommand_PdfReplacePages::Instance(), 3086, 0, "tab_edit", { source.arg("tab_edit") } },
        { ZCommand_PdfReplacePages::Instance(), 3086, 1, "thumbnail_rmenu",
            { R"(event pdf_basicfunc_thumbnail action="5" source="1")",
                source.arg("thumbnail_rightmenu") } },
        { ZCommand_PdfReplacePagesNoIcon::Instance(), 3087, 3, "tab_page",
            { source.arg("tab_page") } },
        { ZCommand_PdfReplacePagesNoIcon::Instance(), 3087, 9, "", { source.arg("tab_edit") } },
        { ZCommand_PdfReplacePages_page::Instance(), 3088, 1, "tab_page",
            { source.arg("tab_page") } },
    };
    for (const Row& row : rows) {
        sent();
        // Every command reads the Value of 3086.
        testhost::TestCommandParams* params = host.newParams();
        params->keyed.insert(commandKey(PropValue, 3086), row.entrance);
        // A decoy under the command's own id: if 77 were read instead of the value under 3086, the
        // position and events would not match.
        if (row.id != 3086)
            params->keyed.insert(commandKey(PropValue, row.id), 77);
        EXPECT_EQ(run(row.handler, row.id, params), 0) << row.id << " " << row.entrance;
        EXPECT_TRUE(dialogs().last().endsWith("Position=" + row.position)) << row.id;
        EXPECT_EQ(sent(), row.events) << row.id << " " << row.entrance;
    }
}

TEST_F(ReplacePagesTest, RefusedSourcesOpenTheDialogAgain)
{
    source("/in/x.pdf", 1);
    source("/in/c.pdf", 0, 2, 0xB3C);
    // The four picks run through the loop in turn: an XFA form, a file that cannot be opened, a
    // document without the needed permission, and one that is accepted. The picker therefore
    // appears four times, and the missing file brings it back without a tip.
    ui->fileDialogQueue = QStringList { "/in/x.pdf", "/in/missing.pdf", "/in/c.pdf", "/in/b.pdf" };
    EXPECT_EQ(run(ZCommand_PdfReplacePages::Instance(), 3086), 0);
    QStringList ids;
    for (const QString& line : dialogs())
        ids << line.section(", ", 0, 0);
    EXPECT_EQ(ids,
        (QStringList { "12288 Title=Title",
            "16388 Tips=Can not Support Replace to This XFA Type Form File.", "12288 Title=Title",
            "12288 Title=Title",
            "16388 Tips=The document to be insert is cert encrypt,and you dont have modify "
            "permission.",
            "12288 Title=Title", "16471 SourceFile=/in/b.pdf" }));
    // An empty audit shows that the refused sources were let go as well, not just the one that was
    // used.
    EXPECT_TRUE(host.audit().isEmpty()) << host.audit().join("\n").toStdString();
}

TEST_F(ReplacePagesTest, CancelAndRefusals)
{
    // Each step undoes the one before: a cancelled picker, an accepted picker without a name, a
    // replace dialog that cannot be shown and a busy document. All give 1.
    ui->fileDialogAnswer = 0;
    EXPECT_EQ(run(ZCommand_PdfReplacePages::Instance(), 3086), 1);
    ui->fileDialogAnswer = 1;
    ui->fileDialogNames.clear();
    EXPECT_EQ(run(ZCommand_PdfReplacePages::Instance(), 3086), 1);
    ui->fileDialogNames = "/in/b.pdf";
    ui->failingDialogs = { 16471 };
    EXPECT_EQ(run(ZCommand_PdfReplacePages::Instance(), 3086), 1);
    ui->failingDialogs.clear();
    d.document->documentState = 2;
    // Clears the dialogs of the earlier steps, so the empty list afterwards shows that a busy
    // document stops the command before the picker opens.
    dialogs();
    EXPECT_EQ(run(ZCommand_PdfReplacePages::Instance(), 3086), 1);
    EXPECT_TRUE(dialogs().isEmpty());
    // The source was opened in the step where the replace dialog failed, so this count shows that
    // it is released on the failing path too.
    EXPECT_EQ(b->refCount(), 1);
    EXPECT_TRUE(host.audit().isEmpty()) << host.audit().join("\n").toStdString();
}

TEST_F(ReplacePagesTest, StateOfTheThree)
{
    // One handler is asked for all three ids and must answer each. The checks below go through the
    // other two handlers.
    for (uint32_t id : { 3086u, 3087u, 3088u })
        EXPECT_EQ(state(ZCommand_PdfReplacePages::Instance(), id).enabled(), 1) << id;
    d.document->securityType = 2;
    d.document->permissions = 0xB3C;
    EXPECT_EQ(state(ZCommand_PdfReplacePages_page::Instance(), 3088).enabled(), 0);
    host.closeDocument();
    EXPECT_EQ(state(ZCommand_PdfReplacePagesNoIcon::Instance(), 3087).enabled(), 0);
}

} // namespace
