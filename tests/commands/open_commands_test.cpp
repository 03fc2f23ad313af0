#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "commands/file_edit/file_helpers.h"
#include "commands/file_edit/open_commands.h"
#include "framework/host/backup.h"
#include "platform/suite/zsuite_config.h"
#include "testhost/strings.h"
#include "tests/support/command_run.h"
#include "tests/support/own_process.h"

using namespace moranehelper;
using testhost::CallLog;

namespace {

QString filter()
{
    QString out = "stale";
    BuildOpenFileFilter(out);
    return out;
}

const QString kAll = "All Files(*.*)|*.*|";
const QString kPdf = "PDF Files (*.pdf)|*.pdf|";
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
    const QString longList = "Normal Files|*.tarvo; *.tvt; *.doc; *.dot; *.docx; *.dotx; *.docm; "
                             "*.dotm; *.uot; *.uot3; *.uott3; *.cellan; *.clt; *.xls; *.xlt; "
                             "*.xlsx; *.xlsm; *.xltx; *.xltm; *.xlsb; *.uos; *.lmd; *.lmt; *.ppt; "
                             "*.pps; *.pot; *.pptx; *.ppsx; *.potx; *.uop; *.uop3; *.uopt3; *.pdf|";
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
    zsuite::config::setTranslation("pdf_morane", "*.*", "");
    EXPECT_EQ(filter(), "Tous(*.*)||" + kPdf);
    zsuite::config::reset();
}

TEST(PrintTestTest, PrintBitOrRestrictionsNotEnforced)
{
    testhost::TestDocument document;
    EXPECT_FALSE(CanPrintDocument(nullptr));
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

const QString kDialog = "UiService.ShowFileDialog id=0x3000 [Title=Open, Options=0x84246, "
                        "FilterIndex=1, FileName=, DefaultExt=*, Ctl3D=False, Filter=All "
                        "Files(*.*)|*.*|PDF Files (*.pdf)|*.pdf|, InitialDir=, CanCustom=True, "
                        "CheckOpenFormat=1, BusinessFrom=%1, AllowRecentMultiSel=1, IsOpenFile=1]";
const QString kSource = "UiService.SetNamedValue pdf doc_open_source filemenu_openfile";

TEST_F(OpenFileTest, OpensEveryNameInOrderAndAnswersTheLast)
{
    ui->fileDialogNames = "/d/a.pdf|/d/b.pdf|";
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
    params->values.insert("_tarvo_CommandExecMask", 1);
    EXPECT_EQ(runOpen(), 1);
    EXPECT_EQ(params->returned.value("Name").toString(), "/d/a.pdf");
    EXPECT_EQ(openCalls(), QStringList { kDialog.arg("") });

    params->values.insert("_tarvo_CommandExecMask", "2");
    EXPECT_EQ(runOpen(), 0);
    EXPECT_EQ(openCalls(), (QStringList { kDialog.arg(""), kSource }));

    params->values.remove("_tarvo_CommandExecMask");
    params->returned.clear();
    ui->fileDialogAnswer = 0;
    EXPECT_EQ(runOpen(), 1);
    EXPECT_FALSE(params->returned.contains("Name"));

    ui->fileDialogAnswer = 1;
    ui->fileDialogNames.clear();
    EXPECT_EQ(runOpen(), int32_t(E_FAIL));
}

TEST_F(OpenFileTest, EventByDocumentKindAndNoManager)
{
    ui->fileDialogAnswer = 0;
    d.document->documentType = 2;
    EXPECT_EQ(runOpen(), 1);
    EXPECT_EQ(sent(), QStringList { R"(event pdf_ebook_normal click="pdf_ebook_Open" source="")" });
    CallLog::take();

    host.closeDocument();
    EXPECT_EQ(runOpen(), 1);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(openCalls(), QStringList { kDialog.arg("") });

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
    ASSERT_GE(at, 0);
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
    EXPECT_EQ(state(associate, 1013).ints,
        (QMap<uint32_t, int> { { PropEnabled, 1 }, { PropChecked, 0 } }));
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
    if (ranInOwnProcess())
        return;
    EXPECT_EQ(state(associate, 1013).ints,
        (QMap<uint32_t, int> { { PropEnabled, 1 }, { PropChecked, 0 } }));
    EXPECT_EQ(run(associate, 1013), 1);
}

} // namespace

// ---- recent files and the document's folder

namespace {

class RecentFilesTest : public CommandRunTest {
protected:
    void SetUp() override
    {
        CommandRunTest::SetUp();
        recent.setPaths({ "/d/a.pdf", "/d/b.pdf" });
        host.app()->recentFiles = &recent;
        params = host.newParams();
        params->keyed.insert(0x0104A41B, "/d/b.pdf");
    }
    void TearDown() override
    {
        host.app()->recentFiles = nullptr;
        CommandRunTest::TearDown();
    }
    int32_t runRecent() { return run(ZCommand_RecentFiles::Instance(), 42011, params); }
    testhost::TestRecentFiles recent;
    testhost::TestCommandParams* params = nullptr;
};

TEST_F(RecentFilesTest, OpensThePickedEntry)
{
    recent.item("/d/b.pdf")->opened = d.document;
    EXPECT_EQ(runRecent(), 0);
    EXPECT_EQ(calls({ "Params.QueryProperty", "RecentFiles.FindItem", "RecentFile.Open" }),
        (QStringList { "Params.QueryProperty key=0x0104a41b", "RecentFiles.FindItem /d/b.pdf",
            "RecentFile.Open /d/b.pdf" }));

    recent.item("/d/b.pdf")->openResult = E_INVALIDARG;
    EXPECT_EQ(runRecent(), int32_t(E_INVALIDARG));

    params->keyed.insert(0x0104A41B, "/d/gone.pdf");
    EXPECT_EQ(runRecent(), int32_t(E_FAIL));

    CallLog::take();
    params->setResult("QueryProperty", E_ABORT);
    EXPECT_EQ(runRecent(), int32_t(E_ABORT));
    EXPECT_TRUE(calls({ "RecentFiles.FindItem" }).isEmpty());

    host.app()->recentFiles = nullptr;
    EXPECT_EQ(runRecent(), 1);
}

TEST_F(RecentFilesTest, EnabledUnlessTheMainWindowRefuses)
{
    ICommandHandle* recentFiles = ZCommand_RecentFiles::Instance();
    EXPECT_EQ(state(recentFiles, 42011).ints, (QMap<uint32_t, int> { { PropEnabled, 1 } }));
    mw->canOpenRecentFiles = 0;
    EXPECT_EQ(state(recentFiles, 42011).ints, (QMap<uint32_t, int> { { PropEnabled, 0 } }));
    host.app()->mainWindow = nullptr;
    EXPECT_EQ(state(recentFiles, 42011).ints, (QMap<uint32_t, int> { { PropEnabled, 1 } }));
    host.app()->mainWindow = mw;
}

class OpenFolderTest : public CommandRunTest {
protected:
    void SetUp() override
    {
        CommandRunTest::SetUp();
        zsuite::config::setAnswer("filemanager", "files");
        zsuite::config::setProcessStarter(
            [this](const QString& program, const QStringList& arguments, const QString&, qint64*) {
                started << program + ' ' + arguments.join(' ');
                return true;
            });
        backup.backupDirectory = [this] { return backupDir.path(); };
        backup.isBackupDocument = [this](const QString& path) { return path == backupText; };
        ui->backupService = &backup;
        QDir(root.path()).mkpath("docs");
        QDir(backupDir.path()).mkpath("sub");
        touch(root.filePath("docs/a.pdf"));
        touch(backupDir.filePath("sub/b.pdf"));
        touch(root.filePath("outside.pdf"));
    }
    static void touch(const QString& path)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList runFolder()
    {
        started.clear();
        EXPECT_EQ(run(ZCommand_OpenFileFolder::Instance(), 42045), 0);
        return started;
    }

    QTemporaryDir root;
    QTemporaryDir backupDir;
    PdfBackupService backup;
    QString backupText = "none";
    QStringList started;
};

TEST_F(OpenFolderTest, ShowsTheFolderOfTheFileOrOfItsBackup)
{
    const QString docs = QFileInfo(root.filePath("docs")).canonicalFilePath();
    const QString sub = QFileInfo(backupDir.filePath("sub")).canonicalFilePath();
    struct Row {
        const char* name;
        QString filePath;
        QString backup;
        QStringList started;
    };
    const Row rows[] = {
        { "the document's file", root.filePath("docs/../docs/a.pdf"), "", { "files " + docs } },
        { "a file that is gone", root.filePath("docs/gone.pdf"), "", {} },
        { "no path", "", "", {} },
        { "backup inside the folder", root.filePath("docs/a.pdf"), "sub/b.pdf",
            { "files " + sub } },
        { "backup leaving the folder", root.filePath("docs/a.pdf"), "../outside.pdf", {} },
        { "backup given as an absolute path", root.filePath("docs/a.pdf"),
            backupDir.filePath("sub/b.pdf"), {} },
        { "backup that does not exist", root.filePath("docs/a.pdf"), "sub/none.pdf", {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        d.document->filePath = row.filePath;
        d.document->backupText = row.backup;
        backupText = row.backup.isEmpty() ? "none" : row.backup;
        EXPECT_EQ(runFolder(), row.started);
    }

    d.document->setResult("GetFileInfo", E_FAIL);
    d.document->filePath = root.filePath("docs/a.pdf");
    EXPECT_TRUE(runFolder().isEmpty());
    d.document->clearResult("GetFileInfo");

    // A link inside the backup folder that leads out of it.
    ASSERT_TRUE(QFile::link(root.filePath("outside.pdf"), backupDir.filePath("sub/link.pdf")));
    d.document->backupText = backupText = "sub/link.pdf";
    EXPECT_TRUE(runFolder().isEmpty());

    host.closeDocument();
    EXPECT_TRUE(runFolder().isEmpty());
}

TEST_F(OpenFolderTest, EnabledUnlessTheDocumentHasNoFileLocation)
{
    ICommandHandle* folder = ZCommand_OpenFileFolder::Instance();
    EXPECT_EQ(state(folder, 42045).ints, (QMap<uint32_t, int> { { PropEnabled, 1 } }));
    d.document->noFileLocation = true;
    EXPECT_EQ(state(folder, 42045).ints, (QMap<uint32_t, int> { { PropEnabled, 0 } }));
    host.closeDocument();
    EXPECT_EQ(state(folder, 42045).ints, (QMap<uint32_t, int> { { PropEnabled, 1 } }));
}

TEST(ExploreToTest, StartsTheFileManagerWithTheFolderOnly)
{
    zsuite::config::reset();
    QStringList started;
    zsuite::config::setProcessStarter(
        [&](const QString& program, const QStringList& arguments, const QString&, qint64*) {
            started << program;
            started += arguments;
            return true;
        });
    EXPECT_TRUE(zrt::zsafe::exploreTo("/d/x; rm -rf ~/a.pdf", true));
    EXPECT_EQ(started, (QStringList { "xdg-open", "/d/x; rm -rf ~" }));
    EXPECT_FALSE(zrt::zsafe::exploreTo("", true));
    zsuite::config::reset();
}

} // namespace
