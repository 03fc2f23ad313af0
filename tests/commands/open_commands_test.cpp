/*
 * Checks how the open dialog's file filter is built, when a document may be printed, and how the
 * open and PDF association commands run. Filter entries depend on configuration switches and
 * translations that are shared by the whole process, so the filter tests reset them around their
 * work. The open command shows the dialog, hands back the chosen names, and for each name records
 * a source before opening it. An execution mask can end that path early. The association command
 * asks the engine to set or remove the association, and its state follows.
 */
#include <gtest/gtest.h>

#include "commands/file_edit/file_helpers.h"
#include "commands/file_edit/open_commands.h"
#include "platform/suite/zsuite_config.h"
#include "testhost/strings.h"
#include "tests/support/command_run.h"
#include "tests/support/own_process.h"

using namespace moranehelper;
using testhost::CallLog;

namespace {

QString filter()
{
    // Text already in the string must be replaced, not added to, so it starts with a value that
    // would show up in every comparison.
    QString out = "stale";
    BuildOpenFileFilter(out);
    return out;
}

const QString kAll = "All Files(*.*)|*.*|";
const QString kPdf = "PDF Files (*.pdf)|*.pdf|";
// The blanks around the bar and the semicolon after the last pattern belong to the expected text;
// the PDF and FDF entries have neither.
const QString kEbook = "Ebook Files(*.mobi;*.epub) | *.mobi;*.epub; |";
const QString kFdf = "FDF Files (*.fdf)|*.fdf|";

TEST(OpenFileFilterTest, EntriesBySwitch)
{
    struct Row {
        QStringList on;
        bool vesk;
        QString expected;
    };
    const QString shortList = "Normal Files|*.tarvo; *.tvt; *.doc; *.dot; *.docx; *.dotx; *.docm; "
                              "*.dotm; *.cellan; *.clt; *.xls; *.xlt; *.xlsx; *.xlsm; *.xltx; "
                              "*.xltm; *.xlsb; *.lmd; *.lmt; *.ppt; *.pps; *.pot; *.pptx; *.ppsx; "
                              "*.potx; *.pdf|";
    // Differs from the short list by the uot, uos and uop families, each placed after the formats
    // of its own kind.
    const QString longList = "Normal Files|*.tarvo; *.tvt; *.doc; *.dot; *.docx; *.dotx; *.docm; "
                             "*.dotm; *.uot; *.uot3; *.uott3; *.cellan; *.clt; *.xls; *.xlt; "
                             "*.xlsx; *.xlsm; *.xltx; *.xltm; *.xlsb; *.uos; *.lmd; *.lmt; *.ppt; "
                             "*.pps; *.pot; *.pptx; *.ppsx; *.potx; *.uop; *.uop3; *.uopt3; *.pdf|";
    // OnlyFocusOnPDF drops the All Files entry and, in the last row, the Normal Files entry too,
    // even with vesk on. The combined entry appears only with ebooks or FDF and lists just the
    // kinds that are on.
    const Row rows[] = {
        { {}, false, kAll + kPdf },
        { { "OnlyFocusOnPDF" }, false, kPdf },
        { { "OnlyFocusOnPDF", "PDFEBook" }, false,
            "ALL Files(*.pdf;*.mobi;*.epub) | *.pdf;*.mobi;*.epub;|" + kPdf + kEbook },
        { { "PDFFdfDoc" }, false, kAll + "ALL Files(*.pdf;*.fdf) | *.pdf;*.fdf;|" + kPdf + kFdf },
        { { "PDFFdfDoc", "PDFEBook" }, false,
            kAll + "ALL Files(*.pdf;*.mobi;*.epub;*.fdf) | *.pdf;*.mobi;*.epub;*.fdf;|" + kPdf
                + kEbook + kFdf },
        { {}, true, kAll + shortList + kPdf },
        { { "TarvoUof" }, true, kAll + longList + kPdf },
        { { "OfficialFakeUOT" }, true, kAll + longList + kPdf },
        { { "OnlyFocusOnPDF", "TarvoUof" }, true, kPdf },
    };
    for (const Row& row : rows) {
        // Switches set for one row would otherwise stay on in the next.
        zsuite::config::reset();
        for (const QString& name : row.on)
            zsuite::config::setSwitch(name, true);
        zsuite::config::setAnswer("vesk", row.vesk);
        EXPECT_EQ(filter(), row.expected) << row.on.join(',').toStdString() << " " << row.vesk;
    }
    zsuite::config::reset();
}

TEST(OpenFileFilterTest, TranslatedAndEmptyTranslationsLeftOut)
{
    zsuite::config::reset();
    zsuite::config::setTranslation("pdf_morane", "All Files(*.*)", "Tous(*.*)");
    // Description and pattern are translated separately here. The empty pattern disappears but
    // both bars stay, which gives "Tous(*.*)||" before the PDF entry.
    zsuite::config::setTranslation("pdf_morane", "*.*", "");
    EXPECT_EQ(filter(), "Tous(*.*)||" + kPdf);
    zsuite::config::reset();
}

TEST(PrintTestTest, PrintBitOrRestrictionsNotEnforced)
{
    testhost::TestDocument document;
    EXPECT_FALSE(CanPrintDocument(nullptr));
    // Bit 4 alone is enough to print. 0xF38 is 0xF3C without that bit and is refused, until the
    // restriction flag is cleared and the bits no longer count.
    document.permissions = 4;
    document.permissionRestricted = 1;
    EXPECT_TRUE(CanPrintDocument(&document));
    document.permissions = 0xF38;
    EXPECT_FALSE(CanPrintDocument(&document));
    document.permissionRestricted = 0;
    EXPECT_TRUE(CanPrintDocument(&document));
}

class OpenFileTest : public CommandRunTest {
protected:
    void SetUp() override
    {
        CommandRunTest::SetUp();
        open = ZCommand_OpenFile::Instance();
        params = host.newParams();
    }
    int32_t runOpen() { return run(open, 42000, params); }
    QStringList openCalls()
    {
        return calls({ "UiService.ShowFileDialog", "UiService.SetNamedValue", "Documents.Open" });
    }
    ICommandHandle* open = nullptr;
    testhost::TestCommandParams* params = nullptr;
};

// The complete log line of one dialog call; only the business source varies, and it is empty when
// the parameters carry none.
const QString kDialog = "UiService.ShowFileDialog id=0x3000 [Title=Open, Options=0x84246, "
                        "FilterIndex=1, FileName=, DefaultExt=*, Ctl3D=False, Filter=All "
                        "Files(*.*)|*.*|PDF Files (*.pdf)|*.pdf|, InitialDir=, CanCustom=True, "
                        "CheckOpenFormat=1, BusinessFrom=%1, AllowRecentMultiSel=1, IsOpenFile=1]";
// Expected before each opening, not once for the whole choice.
const QString kSource = "UiService.SetNamedValue pdf doc_open_source filemenu_openfile";

TEST_F(OpenFileTest, OpensEveryNameInOrderAndAnswersTheLast)
{
    // The bar after the last name must not lead to a third opening, yet the returned Name keeps
    // it.
    ui->fileDialogNames = "/d/a.pdf|/d/b.pdf|";
    // Only the second file fails, and its code becomes the answer of the whole run.
    documents()->openResults.insert("/d/b.pdf", E_INVALIDARG);
    params->values.insert("businessFrom", "cloud");
    params->values.insert("shellEntryType", "filemenu");
    EXPECT_EQ(runOpen(), int32_t(E_INVALIDARG));
    EXPECT_EQ(openCalls(),
        (QStringList { kDialog.arg("cloud"), kSource,
            "Documents.Open /d/a.pdf -1 -1 0 0 65535 number=0 window=null scan=0", kSource,
            "Documents.Open /d/b.pdf -1 -1 0 0 65535 number=0 window=null scan=0" }));
    EXPECT_EQ(params->returned.value("Name").toString(), "/d/a.pdf|/d/b.pdf|");
    EXPECT_EQ(
        sent(), QStringList { R"(event pdf_basicfunc_normaluse click="open" source="filemenu")" });
}

TEST_F(OpenFileTest, MaskCancelAndEmptyNames)
{
    ui->fileDialogNames = "/d/a.pdf";
    // Mask 1 stops after the dialog: the name is returned, but no source is recorded, nothing is
    // opened and the answer is 1.
    params->values.insert("_tarvo_CommandExecMask", 1);
    EXPECT_EQ(runOpen(), 1);
    EXPECT_EQ(params->returned.value("Name").toString(), "/d/a.pdf");
    EXPECT_EQ(openCalls(), QStringList { kDialog.arg("") });

    // Mask 2, given as text this time, goes one step further: the source is recorded, still
    // nothing is opened, and the answer is 0.
    params->values.insert("_tarvo_CommandExecMask", "2");
    EXPECT_EQ(runOpen(), 0);
    EXPECT_EQ(openCalls(), (QStringList { kDialog.arg(""), kSource }));

    params->values.remove("_tarvo_CommandExecMask");
    // The earlier runs have filled Name. It is cleared so that its absence shows the cancelled run
    // returned none.
    params->returned.clear();
    ui->fileDialogAnswer = 0;
    EXPECT_EQ(runOpen(), 1);
    EXPECT_FALSE(params->returned.contains("Name"));

    ui->fileDialogAnswer = 1;
    // A confirmed dialog without a name is an error, E_FAIL, unlike a cancelled one, which answers
    // 1.
    ui->fileDialogNames.clear();
    EXPECT_EQ(runOpen(), int32_t(E_FAIL));
}

TEST_F(OpenFileTest, EventByDocumentKindAndNoManager)
{
    ui->fileDialogAnswer = 0;
    // Document type 2 changes the event to the ebook one; its source is empty because no
    // shellEntryType was given.
    d.document->documentType = 2;
    EXPECT_EQ(runOpen(), 1);
    EXPECT_EQ(sent(), QStringList { R"(event pdf_ebook_normal click="pdf_ebook_Open" source="")" });
    CallLog::take();

    // Without a document the dialog is still shown but no event is sent. The log was emptied just
    // before, so the one dialog call belongs to this run.
    host.closeDocument();
    EXPECT_EQ(runOpen(), 1);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(openCalls(), QStringList { kDialog.arg("") });

    // With the application's interfaces gone, the command answers 1 before any dialog is shown.
    host.app()->interfaces.clear();
    EXPECT_EQ(runOpen(), 1);
    EXPECT_TRUE(openCalls().isEmpty());
}

TEST_F(OpenFileTest, ThirdCloudPairWhenTheDialogOffersIt)
{
    zsuite::config::setGroupValue("FileDialogEx", "ThirdCloud", true);
    ui->fileDialogAnswer = 0;
    runOpen();
    ASSERT_FALSE(ui->dialogRequests.isEmpty());
    const auto pairs = ui->dialogRequests.last().params;
    const int at = pairs.indexOf({ "CheckOpenFormat", "1" });
    // Ends the test if the pair is missing, since the position is used in the next check.
    ASSERT_GE(at, 0);
    // The additional pair has a fixed place, directly after CheckOpenFormat.
    EXPECT_EQ(pairs.value(at + 1), qMakePair(QString("IsShowThirdCloud"), QString("1")));
}

// ---- association

class AssociateTest : public CommandRunTest {
protected:
    ICommandHandle* associate = ZCommand_AssociatePdf::Instance();
};

TEST_F(AssociateTest, TogglesThroughTheEngine)
{
    provideEngine();
    // The whole map is compared, so the state may set these two properties and no other.
    EXPECT_EQ(state(associate, 1013).ints,
        (QMap<uint32_t, int> { { PropEnabled, 1 }, { PropChecked, 0 } }));
    // Each run reverses the association: unchecked, then checked, then unchecked again, with one
    // engine call of each kind expected in the list.
    EXPECT_EQ(run(associate, 1013), 0);
    EXPECT_EQ(state(associate, 1013).ints.value(PropChecked), 1);
    EXPECT_EQ(run(associate, 1013), 0);
    EXPECT_EQ(state(associate, 1013).ints.value(PropChecked), 0);
    const QStringList engine = testhost::siblings::takeOstrelCalls();
    EXPECT_TRUE(engine.contains("SetPdfAssociation")) << engine.join('\n').toStdString();
    EXPECT_TRUE(engine.contains("RemovePdfAssociation")) << engine.join('\n').toStdString();
}

// The engine, once loaded, stays: this needs a process that never loaded it.
TEST_F(AssociateTest, WithoutTheEngine)
{
    // The checks below run only where this answers false.
    if (ranInOwnProcess())
        return;
    EXPECT_EQ(state(associate, 1013).ints,
        (QMap<uint32_t, int> { { PropEnabled, 1 }, { PropChecked, 0 } }));
    // Without the engine the command still shows as enabled and unchecked, and only running it
    // fails.
    EXPECT_EQ(run(associate, 1013), 1);
}

} // namespace
