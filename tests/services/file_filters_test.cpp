#include <functional>

#include "framework/host/backup.h"
#include "platform/suite/zsuite_config.h"
#include "services/backup.h"
#include "services/file_filters.h"
#include "tests/support/hosttest.h"
#include "tests/support/own_process.h"

using namespace moranehelper;

namespace {

const QString kLongList = QStringLiteral(
    " (*.pdf;*.txt;*.text;*.gif;*.png;*.tif;*.tiff;*.bmp;*.jpg;*.jpeg;*.jpe;*.tarvo,*.doc,*.docx;"
    "*.lmd,*.ppt,*.pptx;*.cellan,*.xls,*.xlsx,*.csv)|*.pdf;*.txt;*.text;*.gif;*.png;*.tif;*.tiff;"
    "*.bmp;*.jpg;*.jpeg;*.jpe;*.tarvo;*.doc;*.docx;*.lmd;*.ppt;*.pptx;*.cellan;*.xls;*.xlsx;*."
    "csv|");
const QString kShortList = QStringLiteral(
    " (*.pdf;*.txt;*.text;*.gif;*.png;*.tif;*.tiff;*.bmp;*.jpg;*.jpeg;*.jpe)|*.pdf;*.txt;*.text;"
    "*.gif;*.png;*.tif;*.tiff;*.bmp;*.jpg;*.jpeg;*.jpe|");

struct FilterRow {
    const char* name;
    std::function<QString()> filter;
    const char* untranslated;
    const char* nullTranslation;
};

const FilterRow kFilters[] = {
    { "supported", GetSupportedFilesFilter,
        "Supported Files(*.pdf;*.txt;*.text)|*.pdf;*.txt;*.text|",
        "(*.pdf;*.txt;*.text)|*.pdf;*.txt;*.text|" },
    { "spreadsheet", GetSpreadsheetFilesFilter,
        "Cellan Files (*.cellan;*.xls;*.xlsx;*.csv)|*.cellan;*.xls;*.xlsx;*.csv|",
        " (*.cellan;*.xls;*.xlsx;*.csv)|*.cellan;*.xls;*.xlsx;*.csv|" },
    { "word", GetWordFilesFilter, "Tarvo Files (*.tarvo;*.doc;*.docx)|*.tarvo;*.doc;*.docx|",
        " (*.tarvo;*.doc;*.docx)|*.tarvo;*.doc;*.docx|" },
    { "presentation", GetPresentationFilesFilter,
        "Lumo Files (*.lmd;*.ppt;*.pptx)|*.lmd*;*.ppt;*.pptx|",
        " (*.lmd;*.ppt;*.pptx)|*.lmd*;*.ppt;*.pptx|" },
    { "images", GetSupportedImagesFilter,
        "Supported Files(*.jpg;*.jpeg;*.jpe;*.png;*.bmp;*.gif;*.tif;*.tiff)|"
        "*.jpg;*.jpeg;*.jpe;*.png;*.bmp;*.gif;*.tif;*.tiff|",
        "(*.jpg;*.jpeg;*.jpe;*.png;*.bmp;*.gif;*.tif;*.tiff)|*.jpg;*.jpeg;*.jpe;*.png;*.bmp;*.gif;*"
        ".tif;*.tiff|" },
    { "pdf", GetPdfFilesFilter, "PDF Files (*.pdf)|*.pdf|", "" },
    { "text", GetTextFilesFilter, "Text Files (*.txt;*.text)|*.txt;*.text|", "" },
    { "image types", GetImageTypesFilter,
        "JPEG (*.jpg;*.jpeg;*.jpe)|*.jpg;*.jpeg;*.jpe|PNG (*.png)|*.png|GIF (*.gif)|*.gif|"
        "BMP (*.bmp)|*.bmp|TIFF (*.tif;*.tiff)|*.tif;*.tiff|",
        "JPEG (*.jpg;*.jpeg;*.jpe)|*.jpg;*.jpeg;*.jpe|PNG (*.png)|*.png|GIF (*.gif)|*.gif|"
        "BMP (*.bmp)|*.bmp|TIFF (*.tif;*.tiff)|*.tif;*.tiff|" },
    { "empty", GetEmptyFilter, "", "" },
};

class FileFiltersTest : public HostTest { };

TEST_F(FileFiltersTest, UntranslatedSourcesGiveTheLiteralsExactly)
{
    for (const FilterRow& row : kFilters) {
        const QString text = row.filter();
        EXPECT_EQ(text, QString(row.untranslated)) << row.name;
        EXPECT_TRUE(text.isEmpty() || text.endsWith('|')) << row.name;
    }
}

TEST_F(FileFiltersTest, NullTranslationsGiveEmptyLabels)
{
    for (const char* source : { "Supported Files", "Cellan Files", "Tarvo Files", "Lumo Files",
             "PDF Files (*.pdf)|*.pdf|", "Text Files (*.txt;*.text)|*.txt;*.text|" })
        zsuite::config::setTranslation("pdf_morane", source, QString());
    for (const FilterRow& row : kFilters)
        EXPECT_EQ(row.filter(), QString(row.nullTranslation)) << row.name;
    EXPECT_EQ(GetAllSupportedFilesFilter(), kShortList);
}

TEST_F(FileFiltersTest, LabelsAreTranslatedInTheirContext)
{
    zsuite::config::setTranslation("pdf_morane", "Supported Files", "Unterstützte Dateien");
    zsuite::config::setTranslation("pdf_other", "Cellan Files", "wrong context");
    EXPECT_EQ(
        GetSupportedFilesFilter(), "Unterstützte Dateien(*.pdf;*.txt;*.text)|*.pdf;*.txt;*.text|");
    EXPECT_TRUE(GetSpreadsheetFilesFilter().startsWith("Cellan Files "));
}

TEST_F(FileFiltersTest, AllSupportedListsOfficeTypesWithPdfInsert)
{
    // Read once per process: the value under test must be the first read.
    if (ranInOwnProcess())
        return;
    zsuite::config::setSwitch("PDFInsert", true);
    EXPECT_TRUE(IsPdfInsertSupported());
    EXPECT_EQ(GetAllSupportedFilesFilter(), "Supported Files" + kLongList);
}

TEST_F(FileFiltersTest, AllSupportedListsOnlyPdfTextAndPicturesWithoutPdfInsert)
{
    EXPECT_FALSE(IsPdfInsertSupported());
    EXPECT_EQ(GetAllSupportedFilesFilter(), "Supported Files" + kShortList);
}

TEST_F(FileFiltersTest, PdfInsertSwitchIsReadOncePerProcess)
{
    EXPECT_FALSE(IsPdfInsertSupported());
    zsuite::config::setSwitch("PDFInsert", true);
    EXPECT_FALSE(IsPdfInsertSupported());
    EXPECT_EQ(GetAllSupportedFilesFilter(), "Supported Files" + kShortList);
}

class BackupTest : public HostTest {
protected:
    BackupTest() { host.app()->uiService = &ui; }

    // Answers of a complete service: the folder, one backup copy and its original.
    void offerEverything()
    {
        service.backupDirectory = [] { return QStringLiteral("/backup"); };
        service.isBackupDocument = [](const QString& path) { return path == "/backup/a.pdf"; };
        service.backupFilePath
            = [](const QString& path) { return "/backup/" + path.section('/', -1); };
    }

    QStringList answers(IZApplication* app)
    {
        QString directory = "stale", filePath = "stale";
        EXPECT_EQ(&GetBackupDirectory(directory, app), &directory);
        EXPECT_EQ(&GetBackupFilePath(filePath, app, "/docs/a.pdf"), &filePath);
        return { directory, filePath,
            IsBackupDocument(app, "/backup/a.pdf") ? "backup" : "not backup" };
    }

    testhost::TestUiService ui;
    PdfBackupService service;
};

TEST_F(BackupTest, QueriesAskTheHostsService)
{
    offerEverything();
    ui.backupService = &service;
    EXPECT_EQ(answers(host.app()), (QStringList { "/backup", "/backup/a.pdf", "backup" }));
    EXPECT_FALSE(IsBackupDocument(host.app(), "/docs/a.pdf"));
}

TEST_F(BackupTest, WithoutTheServiceAnswersAreEmpty)
{
    const QStringList none { "", "", "not backup" };
    EXPECT_EQ(answers(nullptr), none) << "no application";
    EXPECT_EQ(answers(host.app()), none) << "no backup service";
    ui.backupService = &service;
    EXPECT_EQ(answers(host.app()), none) << "a record without callables";
    host.app()->uiService = nullptr;
    offerEverything();
    EXPECT_EQ(answers(host.app()), none) << "no UI service";
}

} // namespace
