/*
 * Runs the commands that insert blank pages, files, dropped files, pictures, scans and clipboard
 * content against a test host. A command gathers its source, applies the insertion-point limit and
 * the source checks where they hold, and passes a request to dialog 16408; its result is 0 only
 * when the dialog takes it. The tests observe this through the return value, the dialogs shown,
 * the logged calls and the events sent. Reading these records empties them, so a loop often reads
 * once just to discard what came before. The last tests ask for the enabled states, including
 * those that depend on the clipboard.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <functional>

#include "commands/pages/insert_pages_commands.h"
#include "platform/suite/zsuite_config.h"
#include "testhost/content_edit.h"
#include "testhost/view_services.h"
#include "tests/support/own_process.h"
#include "tests/support/page_command_test.h"

using namespace moranehelper;
using testhost::CallLog;

namespace {

class InsertPagesTest : public PageCommandTest {
protected:
    void SetUp() override
    {
        PageCommandTest::SetUp();
        // Only the path the picker answers with. A PDF must also be registered with source() under
        // the same path, or it will not open.
        host.app()->pickerPath = "/in/b.pdf";
    }

    // The entrance is keyed under 3069 even when 3070 runs, because that command reads it there.
    // An empty fileType leaves the property out altogether, which is the case of a control that
    // names no type. The this-> is needed because the parameter hides the method of the same name.
    testhost::TestCommandParams* withFileType(int entrance, const QString& fileType)
    {
        testhost::TestCommandParams* p = this->entrance(3069, entrance);
        if (!fileType.isEmpty())
            p->triggerProperties.insert("filetype", fileType);
        return p;
    }
    static const QStringList kDialogOps;
};

// The four steps of a request in the order they happen: the dialog is created, given its
// parameters, given the pages, and run.
const QStringList InsertPagesTest::kDialogOps { "UiService.CreateDialog", "Dialog16408.SetParams",
    "Dialog16408.SetPageSelection", "Dialog16408.Exec" };

// ---- shared pieces

TEST(InsertFileTypeTest, CodesBySuffix)
{
    // Case does not matter, and only the file name is looked at: the dot in "/dir.pdf/file"
    // belongs to the folder, so the code is "0", as for an unknown or a missing suffix.
    const QHash<QString, QString> rows { { "a.pdf", "1" }, { "a.TXT", "2" }, { "a.text", "2" },
        { "a.jpe", "3" }, { "b.JPEG", "3" }, { "c.png", "4" }, { "d.gif", "5" }, { "e.bmp", "6" },
        { "f.TIFF", "7" }, { "f.tif", "7" }, { "g.DOCX", "8" }, { "g.tarvo", "8" },
        { "h.csv", "9" }, { "h.cellan", "9" }, { "i.lmd", "10" }, { "i.pptx", "10" },
        { "j.zip", "0" }, { "noSuffix", "0" }, { "/dir.pdf/file", "0" }, { "", "0" } };
    for (auto it = rows.begin(); it != rows.end(); ++it)
        EXPECT_EQ(GetInsertFileTypeCode(it.key()), it.value()) << it.key().toStdString();
}

TEST_F(InsertPagesTest, SourceChecks)
{
    testhost::TestDocument* plain = source("/in/plain.pdf");
    // The second argument marks the document as an XFA form.
    testhost::TestDocument* xfa = source("/in/form.pdf", 1);
    // A missing application or source is refused without a message; only a real XFA source brings
    // up the tip.
    EXPECT_FALSE(CheckSourceNotXfa(nullptr, plain, u"tip"));
    EXPECT_FALSE(CheckSourceNotXfa(host.app(), nullptr, u"tip"));
    EXPECT_TRUE(CheckSourceNotXfa(host.app(), plain, u"tip"));
    EXPECT_TRUE(dialogs().isEmpty());
    EXPECT_FALSE(CheckSourceNotXfa(host.app(), xfa, u"no XFA"));
    EXPECT_EQ(dialogs(), QStringList { "16388 Tips=no XFA" });
    // Without a UI service there is nobody to tell: the source passes.
    host.app()->uiService = nullptr;
    EXPECT_TRUE(CheckSourceNotXfa(host.app(), xfa, u"no XFA"));
}

// ---- the insertion-point limit

TEST_F(InsertPagesTest, InsertionPointLimit)
{
    // A number of selected points, the answer to the tip, and what must follow from them.
    struct Row {
        int points;
        int tipAnswer;
        int32_t result;
        QStringList dialogs;
        QStringList events;
    };
    const QString tip = "16388 Tips=You have selected too many insertion points(>50). Please "
                        "batches operations";
    // The event carries 1 when the tip is answered with 1, and 0 when it is answered with 2.
    // Either way the command ends with 1; no answer lets the insertion go on.
    const QString limit = R"(event pdf_addevalue_insertpage_fromfile_limittips click="%1")";
    // 49 points still reach the insertion dialog, and 50 are stopped by the tip before that dialog
    // is created.
    const Row rows[] = {
        { 49, 1, 0, { "16408" },
            { R"(event pdf_addevalue_insertpage_blankpage_enter source="tab_page")" } },
        { 50, 1, 1, { tip }, { limit.arg(1) } },
        { 50, 2, 1, { tip }, { limit.arg(0) } },
    };
    for (const Row& row : rows) {
        std::vector<int32_t> pages;
        for (int i = 0; i < row.points; ++i)
            pages.push_back(i);
        selectPages(pages);
        ui->dialogAnswers[16388] = row.tipAnswer;
        sent();
        EXPECT_EQ(run(ZCommand_InsertBlankPages::Instance(), 3069), row.result) << row.points;
        EXPECT_EQ(dialogs(), row.dialogs) << row.points;
        EXPECT_EQ(sent(), row.events) << row.points;
    }
}

TEST_F(InsertPagesTest, LimitOnEveryPathButTheClipboard)
{
    // Fifty entries that are all page 0. They trip the limit as fifty different pages do, so it is
    // the number of entries that counts.
    std::vector<int32_t> pages(50);
    selectPages(pages);
    // Each path gets an input it would accept, so that a result of 1 can only come from the limit.
    host.app()->pickerPath = "/in/a.png";
    d.pageSelection->droppedFile = "/in/b.pdf";
    source("/in/b.pdf");
    struct Row {
        ICommandHandle* handler;
        uint32_t id;
        bool limited;
    };
    const Row rows[] = {
        { ZCommand_InsertPagesFromDoc::Instance(), 3070, true },
        { ZCommand_InsertPagesFromDragFile::Instance(), 3085, true },
        { ZCommand_InsertPagesFromPic::Instance(), 3114, true },
        { ZCommand_InsertPagesFromScan::Instance(), 3115, true },
        { ZCommand_InsertPagesFromClipboard::Instance(), 3116, false },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(run(row.handler, row.id), row.limited ? 1 : 0) << row.id;
        const QStringList shown = dialogs();
        // first() must not be called on an empty list, so the test stops here if nothing was
        // shown.
        ASSERT_FALSE(shown.isEmpty()) << row.id;
        EXPECT_EQ(shown.first().startsWith("16388"), row.limited) << row.id;
    }
}

// ---- blank pages and pages from a file

TEST_F(InsertPagesTest, BlankPagesHandTheRequestAndPosition)
{
    // Entrance 2 is handed on as Position=2 and also decides both events. A blank-page request is
    // op 0 with no path and no source; the selected pages are passed on as they are.
    selectPages({ 2, 4 });
    EXPECT_EQ(run(ZCommand_InsertBlankPages::Instance(), 3069, entrance(3069, 2)), 0);
    EXPECT_EQ(calls(kDialogOps),
        (QStringList { "UiService.CreateDialog id=16408 []", "Dialog16408.SetParams [Position=2]",
            "Dialog16408.SetPageSelection op=0 path=\"\" source=null pages=[2,4] size=0x0",
            "Dialog16408.Exec 1" }));
    EXPECT_EQ(sent(),
        (QStringList { R"(event pdf_basicfunc_thumbnail action="3" source="1")",
            R"(event pdf_addevalue_insertpage_blankpage_enter source="thumbnail_rightmenu")" }));
}

// Goes through two failures, a dialog that cannot be created and one that refuses the pages, and
// then a run that works.
TEST_F(InsertPagesTest, DialogThatFailsOrRefusesGivesOne)
{
    d.pageSelection->droppedFile = "/in/b.pdf";
    source("/in/b.pdf");
    host.app()->pickerPath = "/in/b.pdf";
    struct Row {
        ICommandHandle* handler;
        uint32_t id;
    };
    const Row rows[] = {
        { ZCommand_InsertBlankPages::Instance(), 3069 },
        { ZCommand_InsertPagesFromDoc::Instance(), 3070 },
        { ZCommand_InsertPagesFromDragFile::Instance(), 3085 },
        { ZCommand_InsertPagesFromScan::Instance(), 3115 },
        { ZCommand_InsertPagesFromClipboard::Instance(), 3116 },
    };
    for (const Row& row : rows) {
        ui->failingDialogs = { 16408 };
        sent();
        CallLog::take();
        EXPECT_EQ(run(row.handler, row.id), 1) << row.id;
        ui->failingDialogs.clear();
        ui->pageSelectionResults[16408] = 1;
        EXPECT_EQ(run(row.handler, row.id), 1) << row.id;
        ui->pageSelectionResults.clear();
        // A refused page selection means the dialog is not run at all.
        EXPECT_FALSE(calls(kDialogOps).contains("Dialog16408.Exec 1")) << row.id;
        // No enter event for a request the dialog did not take.
        for (const QString& line : sent())
            EXPECT_FALSE(line.contains("_enter")) << row.id << line.toStdString();
        // The same input now succeeds, which shows that the two failures came from the dialog and
        // not from the source.
        EXPECT_EQ(run(row.handler, row.id), 0) << row.id;
    }
    // Pictures are tried apart from the rows because they need another answer from the picker.
    host.app()->pickerPath = "/in/a.png";
    ui->pageSelectionResults[16408] = 1;
    EXPECT_EQ(run(ZCommand_InsertPagesFromPic::Instance(), 3114), 1);
}

TEST_F(InsertPagesTest, PagesFromAFile)
{
    testhost::TestDocument* b = source("/in/b.pdf");
    // The index of the filter the user left chosen is passed on to the dialog as text, next to the
    // position.
    host.app()->pickerFilterIndex = "3";
    selectPages({ 1 });
    EXPECT_EQ(run(ZCommand_InsertPagesFromDoc::Instance(), 3070, entrance(3069, 7)), 0);
    const QStringList log = calls({ "Application.BrowseForFile", "Application.OpenDocument",
        "Dialog16408.SetParams", "Dialog16408.SetPageSelection" });
    ASSERT_EQ(log.size(), 4);
    EXPECT_TRUE(log[0].startsWith("Application.BrowseForFile 0x84206 \"Supported Files"));
    // The first number after the filter text is the filter chosen at the start; here no file type
    // was given, so it is 1.
    EXPECT_TRUE(log[0].endsWith("\" 1 1"));
    EXPECT_EQ(log[1], "Application.OpenDocument \"/in/b.pdf\" 1");
    EXPECT_EQ(log[2], "Dialog16408.SetParams [Position=7, FilterIndex=3]");
    EXPECT_EQ(
        log[3], "Dialog16408.SetPageSelection op=1 path=/in/b.pdf source=b.pdf pages=[1] size=0x0");
    // file_type is the code of the suffix, "1" for a PDF, and entrance 7 is reported as
    // "tab_page".
    EXPECT_EQ(sent(),
        QStringList {
            R"(event pdf_addevalue_insertpage_fromfile_enter file_type="1" source="tab_page")" });
    // The command released the source and the request's reference.
    EXPECT_EQ(b->refCount(), 1);
    EXPECT_TRUE(host.audit().isEmpty()) << host.audit().join("\n").toStdString();
}

TEST_F(InsertPagesTest, EnterEventCarriesTheControlsFileType)
{
    // The two parts of the event have different origins: file_type 8 comes from the suffix of the
    // picked file, while "_word" in the source comes from the control's file type.
    host.app()->pickerPath = "/in/a.DOCX";
    EXPECT_EQ(run(ZCommand_InsertPagesFromDoc::Instance(), 3070, withFileType(5, "word")), 0);
    EXPECT_EQ(sent(),
        QStringList { R"(event pdf_addevalue_insertpage_fromfile_enter file_type="8" )"
                      R"(source="tab_insert_word")" });
    // A file that is not a PDF goes on without a source.
    EXPECT_TRUE(
        calls({ "Dialog16408.SetPageSelection" }).first().contains("path=/in/a.DOCX source=null"));
}

TEST_F(InsertPagesTest, EarlyEventsOfTheEntrance)
{
    // With the dialog failing there is no enter event, so the early event stands alone.
    ui->failingDialogs = { 16408 };
    run(ZCommand_InsertPagesFromDoc::Instance(), 3070, entrance(3069, 2));
    EXPECT_EQ(sent(), QStringList { R"(event pdf_basicfunc_thumbnail action="4" source="1")" });
    // The right-menu event goes out even when the gate refuses.
    d.document->readOnly = 1;
    // The document is read-only, so this event cannot depend on the insertion being possible.
    EXPECT_EQ(run(ZCommand_InsertPagesFromDoc::Instance(), 3070, entrance(3069, 8)), 1);
    EXPECT_EQ(sent(),
        QStringList { R"(event pdf_addevalue_insertpage_fromfile_enter source="rightmenu")" });
}

// Without "PDFInsert" (read once per process) the office types have no filters.
TEST_F(InsertPagesTest, FilterIndexWithoutPdfInsert)
{
    // Types without a filter of their own fall back to 1, the entry for all supported files, as
    // does an unknown or missing type.
    const QHash<QString, int> rows { { "", 1 }, { "pdf", 2 }, { "txt", 3 }, { "image", 4 },
        { "word", 1 }, { "excel", 1 }, { "ppt", 1 }, { "other", 1 } };
    // An empty path is a cancelled picker. The command ends with 1, but the call that opened the
    // picker is in the log, which is all this test needs.
    host.app()->pickerPath.clear();
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        EXPECT_EQ(run(ZCommand_InsertPagesFromDoc::Instance(), 3070, withFileType(0, it.key())), 1);
        const QString line = calls({ "Application.BrowseForFile" }).value(0);
        EXPECT_TRUE(line.endsWith(QString("\" %1 1").arg(it.value()))) << line.toStdString();
        EXPECT_FALSE(line.contains("Tarvo Files")) << line.toStdString();
    }
}

TEST_F(InsertPagesTest, FilterIndexWithPdfInsert)
{
    // Read once per process: the value under test must be the first read.
    if (ranInOwnProcess())
        return;
    // Must come before the first command is run, since that run fixes the value for the rest of
    // the process.
    zsuite::config::setSwitch("PDFInsert", true);
    // The three office filters stand between PDF and text, so text moves from 3 to 6 and pictures
    // from 4 to 7. The other types keep the index they have without the switch.
    const QHash<QString, int> rows { { "", 1 }, { "pdf", 2 }, { "word", 3 }, { "excel", 4 },
        { "ppt", 5 }, { "txt", 6 }, { "image", 7 }, { "other", 1 } };
    host.app()->pickerPath.clear();
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        run(ZCommand_InsertPagesFromDoc::Instance(), 3070, withFileType(0, it.key()));
        const QString line = calls({ "Application.BrowseForFile" }).value(0);
        EXPECT_TRUE(line.endsWith(QString("\" %1 1").arg(it.value()))) << line.toStdString();
        EXPECT_TRUE(line.contains("Tarvo Files")) << line.toStdString();
    }
}

// Every source is checked whatever its name; a PDF must open.
TEST_F(InsertPagesTest, RefusedSourcesOnEachPath)
{
    const QString xfaTip = "16388 Tips=Can not Insert XFA File to Current Document.";
    const QString certTip = "16388 Tips=The document to be insert is cert encrypt,and you dont "
                            "have modify permission.";
    // situate registers the document that will be found under path; a row that registers nothing
    // stands for a file that cannot be opened.
    struct Row {
        const char* name;
        QString path;
        std::function<void()> situate;
        QStringList dialogs;
    };
    // The third and fourth arguments of source() are the security type and the permissions. 0xB3C
    // is 0xF3C without 0x400, the assemble bit, so these sources may not have their pages taken. A
    // PDF that does not open is refused without any message.
    const Row rows[] = {
        { "pdf that does not open", "/in/missing.PDF", [] {}, {} },
        { "xfa pdf", "/in/x.pdf", [this] { source("/in/x.pdf", 1); }, { xfaTip } },
        { "xfa under another name", "/in/x.docx", [this] { source("/in/x.docx", 1); }, { xfaTip } },
        { "cert without assemble", "/in/c.pdf", [this] { source("/in/c.pdf", 0, 2, 0xB3C); },
            { certTip } },
        { "cert without assemble, not pdf", "/in/c.txt",
            [this] { source("/in/c.txt", 0, 2, 0xB3C); }, { certTip } },
    };
    for (const Row& row : rows) {
        row.situate();
        // Both places are filled because each row is run twice, once through the picker and once
        // as a dropped file, and must end the same way.
        host.app()->pickerPath = row.path;
        d.pageSelection->droppedFile = row.path;
        EXPECT_EQ(run(ZCommand_InsertPagesFromDoc::Instance(), 3070), 1) << row.name;
        EXPECT_EQ(dialogs(), row.dialogs) << row.name;
        EXPECT_EQ(run(ZCommand_InsertPagesFromDragFile::Instance(), 3085), 1) << row.name;
        EXPECT_EQ(dialogs(), row.dialogs) << row.name;
    }
    // Permission-password security with the assemble right is fine.
    source("/in/ok.pdf", 0, 2, 0xF3C);
    host.app()->pickerPath = "/in/ok.pdf";
    EXPECT_EQ(run(ZCommand_InsertPagesFromDoc::Instance(), 3070), 0);
    EXPECT_TRUE(host.audit().isEmpty()) << host.audit().join("\n").toStdString();
}

TEST_F(InsertPagesTest, CancelledPickerInsertsNothing)
{
    host.app()->pickerPath.clear();
    // The two commands use different pickers, one for a single file and one for several, and both
    // must treat an empty answer as a cancel.
    EXPECT_EQ(run(ZCommand_InsertPagesFromDoc::Instance(), 3070), 1);
    EXPECT_EQ(run(ZCommand_InsertPagesFromPic::Instance(), 3114), 1);
    EXPECT_TRUE(dialogs().isEmpty());
}

// ---- a dropped file

TEST_F(InsertPagesTest, DroppedFile)
{
    source("/in/b.pdf");
    d.pageSelection->droppedFile = "/in/b.pdf";
    selectPages({ 4, 7 });
    // No entrance is given; a drop is always sent as Position=6 here and reported as
    // "draginsertfile". The file name code is the same one the picker path uses.
    EXPECT_EQ(run(ZCommand_InsertPagesFromDragFile::Instance(), 3085), 0);
    EXPECT_EQ(calls({ "Dialog16408.SetParams", "Dialog16408.SetPageSelection" }),
        (QStringList { "Dialog16408.SetParams [Position=6]",
            "Dialog16408.SetPageSelection op=1 path=/in/b.pdf source=b.pdf pages=[4,7] "
            "size=0x0" }));
    EXPECT_EQ(sent(),
        QStringList { R"(event pdf_addevalue_insertpage_fromfile_enter file_type="1" )"
                      R"(source="draginsertfile")" });

    // With the switch on, the request is marked InsertSilence=true and the first page is lowered
    // by one: the selection 4, 7 goes out as 3, 7. Without it the pages are unchanged.
    zsuite::config::setSwitch("DragInsertFileSilence", true);
    EXPECT_EQ(run(ZCommand_InsertPagesFromDragFile::Instance(), 3085), 0);
    EXPECT_EQ(calls({ "Dialog16408.SetParams", "Dialog16408.SetPageSelection" }),
        (QStringList { "Dialog16408.SetParams [Position=6, InsertSilence=true]",
            "Dialog16408.SetPageSelection op=1 path=/in/b.pdf source=b.pdf pages=[3,7] "
            "size=0x0" }));

    // Nothing dropped, or no document manager: nothing to insert.
    d.pageSelection->droppedFile.clear();
    EXPECT_EQ(run(ZCommand_InsertPagesFromDragFile::Instance(), 3085), 1);
    d.pageSelection->droppedFile = "/in/b.pdf";
    // Kept so that the document manager can be put back after the run without one.
    IUnknown* documents = host.app()->documents;
    host.app()->documents = nullptr;
    EXPECT_EQ(run(ZCommand_InsertPagesFromDragFile::Instance(), 3085), 1);
    host.app()->documents = documents;
    // Two dialogs for the two runs that worked; the two that had nothing to insert showed none.
    EXPECT_TRUE(dialogs().size() == 2);
}

TEST_F(InsertPagesTest, DroppedFileOnASecuredDocumentTheGateRefuses)
{
    d.pageSelection->droppedFile = "/in/b.pdf";
    d.document->securityType = 2;
    // Here the open document lacks the assemble bit, not the source, and the drop is refused with
    // a certificate message.
    d.document->permissions = 0xB3C;
    d.document->permissionRestricted = 1;
    EXPECT_EQ(run(ZCommand_InsertPagesFromDragFile::Instance(), 3085), 1);
    const QStringList shown = dialogs();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains("is cert encrypt")) << shown.join("|").toStdString();
    ui->dialogRequests.clear();
    // With no UI service the message cannot be shown, but the result is still 1. CheckSourceNotXfa
    // differs: without the service it lets the source pass.
    host.app()->uiService = nullptr;
    EXPECT_EQ(run(ZCommand_InsertPagesFromDragFile::Instance(), 3085), 1);
}

// ---- pictures, scanner, clipboard

TEST_F(InsertPagesTest, PicturesUpToThirtyCountingEmptyParts)
{
    QStringList thirty;
    for (int i = 0; i < 29; ++i)
        thirty << QString("/in/%1.png").arg(i);
    // The empty name is the thirtieth part: 29 paths and one empty one still pass. Adding another
    // bar further down makes 31 parts, which is refused although there are no more pictures than
    // before.
    thirty << "";
    host.app()->pickerPath = thirty.join('|');
    EXPECT_EQ(run(ZCommand_InsertPagesFromPic::Instance(), 3114), 0);
    const QStringList log = calls(
        { "Application.BrowseForFiles", "Dialog16408.SetParams", "Dialog16408.SetPageSelection" });
    // Three operations are watched but two are logged, because a picture request sets no
    // parameters.
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].startsWith("Application.BrowseForFiles 0x84206 \"Supported Files"));
    EXPECT_TRUE(log[0].endsWith("\" 1"));
    EXPECT_TRUE(log[1].startsWith("Dialog16408.SetPageSelection op=5 path=/in/0.png|/in/1.png"));
    EXPECT_EQ(dialogs(), QStringList { "16408" });

    host.app()->pickerPath += "|";
    EXPECT_EQ(run(ZCommand_InsertPagesFromPic::Instance(), 3114), 1);
    EXPECT_EQ(dialogs(), QStringList { "16388 Tips=Insert Pdf file page Too Large" });
}

TEST_F(InsertPagesTest, ScannerAndClipboardPositionsAndRoutes)
{
    struct Row {
        ICommandHandle* handler;
        uint32_t id;
        int entrance;
        int op;
        QString position;
        QString route;
    };
    // Entrance 1 leads to the thumbnail position and route; 5 and 0 both lead to the tab. The
    // position is a word here, whereas blank pages and files send a number. Scans are op 6 and
    // clipboard content op 9.
    const Row rows[] = {
        { ZCommand_InsertPagesFromScan::Instance(), 3115, 1, 6, "thumbnail_insert",
            R"(route "CT_Thumbnail|InsertPages")" },
        { ZCommand_InsertPagesFromScan::Instance(), 3115, 5, 6, "tab_insert",
            R"(route "CT_Page|PDFZZ_InsertPages")" },
        { ZCommand_InsertPagesFromClipboard::Instance(), 3116, 1, 9, "thumbnail_insert",
            R"(route "CT_Thumbnail|InsertPages")" },
        { ZCommand_InsertPagesFromClipboard::Instance(), 3116, 0, 9, "tab_insert",
            R"(route "CT_Page|PDFZZ_InsertPages")" },
    };
    for (const Row& row : rows) {
        // These two commands read the entrance under their own id, not under 3069 as the file
        // command does.
        EXPECT_EQ(run(row.handler, row.id, entrance(row.id, row.entrance)), 0) << row.id;
        EXPECT_EQ(sent(), QStringList { row.route }) << row.id;
        const QStringList log = calls({ "Dialog16408.SetParams", "Dialog16408.SetPageSelection" });
        EXPECT_EQ(log,
            (QStringList { "Dialog16408.SetParams [Position=" + row.position + "]",
                QString("Dialog16408.SetPageSelection op=%1 path=\"\" source=null pages=[0] "
                        "size=0x0")
                    .arg(row.op) }))
            << row.id;
    }
    host.closeDocument();
    EXPECT_EQ(run(ZCommand_InsertPagesFromScan::Instance(), 3115), 1);
    EXPECT_EQ(run(ZCommand_InsertPagesFromClipboard::Instance(), 3116), 1);
    EXPECT_EQ(run(ZCommand_InsertPagesFromClipboard::Instance(), 3116), 1);
    // Without parameters and without an application the command also answers 1 and must not fail
    // in another way.
    EXPECT_EQ(
        ZCommand_InsertPagesFromClipboard::Instance()->Execute(0, 3116, 0, nullptr, nullptr), 1);
}

TEST_F(InsertPagesTest, States)
{
    struct Row {
        const char* name;
        std::function<void()> situate;
        int blank, pictures, scan; // Enabled
    };
    // Signing and a missing document work in opposite ways. A signed document disables pictures
    // and scans but not blank pages or files; without a document the first two stay enabled and
    // the others do not. The missing assemble right disables all of them.
    const Row rows[] = {
        { "plain", [] {}, 1, 1, 1 },
        { "no assemble right",
            [this] {
                d.document->securityType = 2;
                d.document->permissions = 0xB3C;
            },
            0, 0, 0 },
        { "signed", [this] { d.document->isSigned = true; }, 1, 0, 0 },
        { "no document", [this] { host.closeDocument(); }, 0, 1, 1 },
    };
    for (const Row& row : rows) {
        // A new document for each row, because the rows change its rights, its signature or close
        // it.
        d = host.openDocument("Document", 5);
        row.situate();
        EXPECT_EQ(state(ZCommand_InsertBlankPages::Instance(), 3069).enabled(), row.blank)
            << row.name;
        EXPECT_EQ(state(ZCommand_InsertPagesFromDoc::Instance(), 3070).enabled(), row.blank)
            << row.name;
        EXPECT_EQ(state(ZCommand_InsertPagesFromPic::Instance(), 3114).enabled(), row.pictures)
            << row.name;
        EXPECT_EQ(state(ZCommand_InsertPagesFromScan::Instance(), 3115).enabled(), row.scan)
            << row.name;
    }
    int32_t result = 0;
    // A state request without an application answers 1, while the regular one below gives 0.
    EXPECT_EQ(ZCommand_InsertBlankPages::Instance()->UpdateState(3069, 0, nullptr, nullptr), 1);
    EXPECT_EQ(ZCommand_InsertPagesFromPic::Instance()->UpdateState(3114, 0, nullptr, nullptr), 1);
    state(ZCommand_InsertPagesFromPic::Instance(), 3114, &result);
    EXPECT_EQ(result, 0);
}

TEST_F(InsertPagesTest, ClipboardState)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Builds a new object on each call, since the clipboard takes ownership of the one it is
    // given.
    auto both = [] {
        auto* mime = new QMimeData;
        mime->setText("");
        mime->setImageData(QImage(2, 2, QImage::Format_RGB32));
        return mime;
    };
    struct Row {
        const char* name;
        std::function<void()> fill;
        int enabled;
        int32_t result;
    };
    // Text is looked at before the image: when an empty text lies beside an image, the command is
    // disabled although the image alone would enable it. The result follows the state, 0 when
    // enabled and 1 when not.
    const Row rows[] = {
        { "empty", [clipboard] { clipboard->clear(); }, 0, 1 },
        { "text", [clipboard] { clipboard->setText("words"); }, 1, 0 },
        { "empty text", [clipboard] { clipboard->setText(""); }, 0, 1 },
        { "image", [clipboard] { clipboard->setImage(QImage(2, 2, QImage::Format_RGB32)); }, 1, 0 },
        { "empty text and image", [clipboard, both] { clipboard->setMimeData(both()); }, 0, 1 },
    };
    for (const Row& row : rows) {
        row.fill();
        // A value the command does not return, so a result that was left unset would be noticed.
        int32_t result = -1;
        EXPECT_EQ(state(ZCommand_InsertPagesFromClipboard::Instance(), 3116, &result).enabled(),
            row.enabled)
            << row.name;
        EXPECT_EQ(result, row.result) << row.name;
    }
    // With usable text on the clipboard, a state of 0 can only come from the signature. Once the
    // document is closed the signature no longer counts and the content enables the command again.
    clipboard->setText("words");
    d.document->isSigned = true;
    EXPECT_EQ(state(ZCommand_InsertPagesFromClipboard::Instance(), 3116).enabled(), 0);
    host.closeDocument();
    EXPECT_EQ(state(ZCommand_InsertPagesFromClipboard::Instance(), 3116).enabled(), 1);
    // The clipboard belongs to the whole application, so the text must not be left for later
    // tests.
    clipboard->clear();
}

} // namespace
