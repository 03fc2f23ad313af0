/*
 * Runs the ebook commands through their Instance() handles and checks the result, the state, the
 * calls recorded by the test host and the usage events. The fixture's params carry the entry type
 * into each run and collect what a command hands back, so values set for one run stay for the next
 * until removed. Calls and events are read separately, and reading the events consumes them. The
 * open filter is also tested by itself, against the switches and translations of the global
 * configuration.
 */
#include <gtest/gtest.h>

#include "commands/file_edit/ebook_commands.h"
#include "commands/file_edit/file_helpers.h"
#include "platform/suite/zsuite_config.h"
#include "testhost/editing.h"
#include "testhost/params.h"
#include "tests/support/command_run.h"

using testhost::CallLog;

namespace {

class EbookCommandsTest : public CommandRunTest {
protected:
    void SetUp() override
    {
        CommandRunTest::SetUp();
        params = host.newParams();
        // Comes back as source="ebook_bar" in the events.
        params->values.insert("shellEntryType", "ebook_bar");
    }
    // Keeps the dialog and the opens in the order they happened. SetNamedValue is included so that
    // an expected list without it shows that no such value was set.
    QStringList openCalls()
    {
        return calls({ "UiService.ShowFileDialog", "UiService.SetNamedValue", "Documents.Open" });
    }
    testhost::TestCommandParams* params = nullptr;
};

// Pairs of label and pattern separated by bars; the dialog text expected further down embeds the
// same string.
const QString kEbookFilter = "ALL Files(*.pdf;*.mobi;*.epub;*.fdf) | *.pdf;*.mobi;*.epub;*.fdf;|"
                             "PDF Files (*.pdf)|*.pdf|"
                             "Ebook Files(*.mobi;*.epub) | *.mobi;*.epub; |";

TEST(EbookOpenFilterTest, ThreeEntriesWhateverTheSwitches)
{
    // The configuration is global, so it is reset before and after to keep these switches and the
    // translation out of other tests.
    zsuite::config::reset();
    // The old text must be gone afterwards: the builder replaces the string and does not append to
    // it.
    QString out = "stale";
    moranehelper::BuildEbookOpenFilter(out);
    EXPECT_EQ(out, kEbookFilter);
    zsuite::config::setSwitch("PDFFdfDoc", true);
    zsuite::config::setSwitch("OnlyFocusOnPDF", true);
    moranehelper::BuildEbookOpenFilter(out);
    EXPECT_EQ(out, kEbookFilter);
    // Translating the PDF entry to an empty text removes that entry alone, leaving two of the
    // three.
    zsuite::config::setTranslation("pdf_morane", "PDF Files (*.pdf)|*.pdf|", "");
    moranehelper::BuildEbookOpenFilter(out);
    EXPECT_EQ(out,
        "ALL Files(*.pdf;*.mobi;*.epub;*.fdf) | *.pdf;*.mobi;*.epub;*.fdf;|"
        "Ebook Files(*.mobi;*.epub) | *.mobi;*.epub; |");
    zsuite::config::reset();
}

TEST_F(EbookCommandsTest, PageModes)
{
    const struct {
        ICommandHandle* command;
        uint32_t id;
        int layout;
        const char* mode;
    } rows[] = {
        { ZCommand_EbookSelfAdaptionPage::Instance(), 42182, 5, "0" },
        { ZCommand_EbookSinglePage::Instance(), 42183, 2, "1" },
        { ZCommand_EbookDoublePage::Instance(), 42184, 3, "2" },
    };
    for (const auto& row : rows) {
        // Twice: the same layout again is set and reported again.
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(run(row.command, row.id, params), 0);
            EXPECT_EQ(d.layout->pageLayout, row.layout);
            EXPECT_EQ(sent(),
                QStringList {
                    QStringLiteral(R"(event pdf_ebook_read_viewmode mode="%1" source="ebook_bar")")
                        .arg(row.mode) });
        }
        // The three layouts 5, 2 and 3 differ, so after each run exactly one command is checked.
        for (const auto& other : rows)
            EXPECT_EQ(state(other.command, other.id).ints,
                (QMap<uint32_t, int> {
                    { PropEnabled, 1 }, { PropChecked, other.layout == row.layout } }))
                << row.id << " " << other.id;
    }
    // With a document but no view the command still succeeds and shows enabled, but it reports
    // nothing and its state has no checked value at all.
    host.app()->activeView = nullptr;
    EXPECT_EQ(run(rows[0].command, rows[0].id, params), 0);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(
        state(rows[0].command, rows[0].id).ints, (QMap<uint32_t, int> { { PropEnabled, 1 } }));
    host.closeDocument();
    EXPECT_EQ(
        state(rows[1].command, rows[1].id).ints, (QMap<uint32_t, int> { { PropEnabled, 0 } }));
}

// Must stay below kEbookFilter: both strings are built at run time in the order of their
// definitions, and this one reads the other.
const QString kDialog = "UiService.ShowFileDialog id=0x3000 [Title=Open, Options=0x84246, "
                        "FilterIndex=1, FileName=, DefaultExt=*, Ctl3D=False, Filter="
    + kEbookFilter
    + ", InitialDir=, CanCustom=True, CheckOpenFormat=1, BusinessFrom=FD_Pdf_OpenEbookFile]";

TEST_F(EbookCommandsTest, OpenLoopWithoutAnOpenSource)
{
    ICommandHandle* open = ZCommand_EbookOpenFile::Instance();
    ui->fileDialogNames = "/d/a.epub|/d/b.mobi";
    // The second file fails after the first was opened. The failure becomes the result of the
    // command, yet both names are still handed back in "Name".
    documents()->openResults.insert("/d/b.mobi", E_INVALIDARG);
    EXPECT_EQ(run(open, 42187, params), int32_t(E_INVALIDARG));
    EXPECT_EQ(openCalls(),
        (QStringList { kDialog,
            "Documents.Open /d/a.epub -1 -1 0 0 65535 number=0 window=null scan=0",
            "Documents.Open /d/b.mobi -1 -1 0 0 65535 number=0 window=null scan=0" }));
    EXPECT_EQ(params->returned.value("Name").toString(), "/d/a.epub|/d/b.mobi");

    // Mask values: 1 only hands the names back; any other opens nothing.
    const QPair<QVariant, int32_t> masks[] = { { 1, 1 }, { 2, 0 }, { "x", int32_t(E_INVALIDARG) } };
    for (const auto& m : masks) {
        params->values.insert("_tarvo_CommandExecMask", m.first);
        EXPECT_EQ(run(open, 42187, params), m.second) << m.first.toString().toStdString();
    }
    // The mask would keep the dialog from opening files in the runs below, and an old "Name" would
    // hide whether the refused dialog returns one.
    params->values.remove("_tarvo_CommandExecMask");
    params->returned.clear();
    ui->fileDialogAnswer = 0;
    EXPECT_EQ(run(open, 42187, params), 1);
    EXPECT_FALSE(params->returned.contains("Name"));
    // An accepted dialog without names is a failure, unlike the refused one above, which gives 1.
    ui->fileDialogAnswer = 1;
    ui->fileDialogNames.clear();
    EXPECT_EQ(run(open, 42187, params), int32_t(E_FAIL));
}

TEST_F(EbookCommandsTest, FullScreenOpensNothing)
{
    d.view->fullScreen = true;
    // The dialog is among the calls checked next, so full screen stops the command before it even
    // asks for a file.
    EXPECT_EQ(run(ZCommand_EbookOpenFile::Instance(), 42187, params), 0);
    EXPECT_TRUE(openCalls().isEmpty());
}

TEST_F(EbookCommandsTest, SaveAsReportsThenSaves)
{
    ICommandHandle* save = ZCommand_EbookSaveAs::Instance();
    EXPECT_EQ(run(save, 42188, params), 0);
    EXPECT_EQ(calls({ "Document.Save" }), QStringList { "Document.Save false" });
    const QString event = R"(event pdf_ebook_normal click="pdf_ebook_SaveAs" source="ebook_bar")";
    EXPECT_EQ(sent(), QStringList { event });
    // A failed save turns the result into 1 but is still reported, so the event does not depend on
    // the outcome.
    d.document->setResult("Save", E_FAIL);
    EXPECT_EQ(run(save, 42188, params), 1);
    EXPECT_EQ(sent(), QStringList { event });
    // Without an active window the command returns 0 and sends no event.
    host.app()->activeWindow = nullptr;
    EXPECT_EQ(run(save, 42188, params), 0);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(EbookCommandsTest, ExitReportsBeforeQuitting)
{
    EXPECT_EQ(run(ZCommand_EbookExit::Instance(), 42189, params), 0);
    EXPECT_EQ(sent(),
        QStringList { R"(event pdf_ebook_normal click="pdf_ebook_Quit" source="ebook_bar")" });
    EXPECT_EQ(calls({ "Application.Quit" }), QStringList { "Application.Quit" });
}

TEST_F(EbookCommandsTest, ReserveIsAlwaysDisabled)
{
    for (bool withDocument : { true, false }) {
        if (!withDocument)
            host.closeDocument();
        // The state is the same with and without a document, and running the command succeeds
        // without effect.
        EXPECT_EQ(state(ZCommand_EbookReserve::Instance(), 42190).ints,
            (QMap<uint32_t, int> { { PropEnabled, 0 } }));
        EXPECT_EQ(run(ZCommand_EbookReserve::Instance(), 42190, params), 0);
    }
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(calls({ "Application.Quit", "Document.Save" }).isEmpty());
}

} // namespace
