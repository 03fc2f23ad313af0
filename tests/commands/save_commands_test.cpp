#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "commands/file_edit/save_commands.h"
#include "framework/host/backup.h"
#include "platform/suite/zsuite_config.h"
#include "testhost/content_edit.h"
#include "testhost/menus.h"
#include "tests/support/command_run.h"

using namespace moranehelper;
using testhost::CallLog;

namespace {

class SaveTest : public CommandRunTest {
protected:
    void SetUp() override
    {
        CommandRunTest::SetUp();
        d.view->sidePanels = &sidePanels;
        d.document->filePath = "/docs/a.pdf";
        d.document->modified = true;
        backup.backupFilePath = [](const QString& path) { return "backup:" + path; };
        backup.isBackupDocument
            = [this](const QString& path) { return backupPaths.contains(path); };
        backup.backupDirectory = [this] { return backupDir; };
        ui->backupService = &backup;
        mw->notify.answer<tvoPdfMainWindowNotify>(
            1163, [this](tvoPdfMainWindowNotify& r) { entrances << r.value.toString(); });
        params = host.newParams();
        CallLog::take();
    }
    void TearDown() override
    {
        d.view->sidePanels = nullptr;
        CommandRunTest::TearDown();
    }
    static void edition(bool on)
    {
        zsuite::config::setGroupValue("CommercialCategory", "isYvVersion", on);
    }
    // The saves and notifications since the last call.
    static QStringList saves()
    {
        return calls({ "Document.Save", "Document.SaveInPlace", "Document.SaveBackupDocument",
            "Document.SaveToPath", "Document.SetModified", "Document.Notify", "SidePanels.Notify",
            "PdfWindow.Notify", "Application.Notify", "MainWindow.SaveDocumentAs",
            "MainWindow.Notify" });
    }

    testhost::TestSidePanels sidePanels;
    PdfBackupService backup;
    QStringList backupPaths;
    QString backupDir;
    QStringList entrances;
    testhost::TestCommandParams* params = nullptr;
};

// ---- save

class SaveFileTest : public SaveTest {
protected:
    int32_t runSave(IZCommandParams* p = nullptr)
    {
        return run(ZCommand_SaveFile::Instance(), 42003, p);
    }
};

TEST_F(SaveFileTest, NotModifiedOnlyReports)
{
    d.document->modified = false;
    params->values.insert("shellEntryType", "filemenu");
    EXPECT_EQ(runSave(params), 0);
    EXPECT_TRUE(entrances.isEmpty());
    EXPECT_EQ(calls({ "Application.SetBusy", "Document.Save", "Document.SaveInPlace" }),
        (QStringList { "Application.SetBusy true", "Application.SetBusy false" }));
    EXPECT_EQ(
        sent(), QStringList { R"(event pdf_basicfunc_normaluse click="Save" source="filemenu")" });

    host.closeDocument();
    EXPECT_EQ(runSave(), 0);
    EXPECT_EQ(sent(), QStringList { R"(event pdf_basicfunc_normaluse click="Save" source="")" });
}

TEST_F(SaveFileTest, RoutesByDocumentKind)
{
    struct Row {
        const char* name;
        std::function<void()> setup;
        int32_t result;
        QStringList saves;
    };
    const QString ordinary = "SidePanels.Notify code=1284";
    const Row rows[] = {
        { "ordinary", [&] {}, 0, { "Document.SaveInPlace false", ordinary } },
        { "backup", [&] { backupPaths << "backup:/docs/a.pdf"; }, 0,
            { "Document.SaveBackupDocument 0 false", "SidePanels.Notify code=1284 result=1",
                "Application.Notify code=595 path=backup:/docs/a.pdf" } },
        { "backup save fails",
            [&] {
                backupPaths << "backup:/docs/a.pdf";
                d.document->setResult("SaveBackupDocument", E_FAIL);
            },
            1, { "Document.SaveBackupDocument 0 false" } },
        { "backup while busy",
            [&] {
                backupPaths << "backup:/docs/a.pdf";
                d.document->documentState = 2;
            },
            0,
            { "Document.SaveBackupDocument 0 false", "SidePanels.Notify code=1284 result=1",
                "Application.Notify code=595 path=backup:/docs/a.pdf" } },
        { "save fails", [&] { d.document->setResult("SaveInPlace", E_FAIL); }, 1,
            { "Document.SaveInPlace false" } },
        { "busy", [&] { d.document->documentState = 2; }, 1, {} },
        { "recognised, new file",
            [&] {
                d.document->processRecords << "pdfocr";
                d.document->savedPath = "/docs/b.pdf";
            },
            0, { "Document.Save false", "Document.Notify code=6992 path=/docs/a.pdf", ordinary } },
        { "recognised, same file", [&] { d.document->processRecords << "pdfocr"; }, 0,
            { "Document.Save false", ordinary } },
        { "scan result is saved in place", [&] { d.document->processRecords << "scannedpro"; }, 0,
            { "Document.SaveInPlace false", ordinary } },
        { "untitled", [&] { d.document->untitled = true; }, 0,
            { "Document.Save false", "Document.SetModified false", ordinary } },
        { "edition", [&] { edition(true); }, 0, { "MainWindow.SaveDocumentAs true -1 options=0" } },
        { "edition, not saved",
            [&] {
                edition(true);
                mw->saveAsResult = 0;
            },
            1, { "MainWindow.SaveDocumentAs true -1 options=0" } },
        { "no side panels", [&] { d.view->sidePanels = nullptr; }, 1, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        edition(false);
        backupPaths.clear();
        mw->saveAsResult = 1;
        d.view->sidePanels = &sidePanels;
        d.document->filePath = "/docs/a.pdf";
        d.document->savedPath.clear();
        d.document->processRecords.clear();
        d.document->untitled = false;
        d.document->documentState = 0;
        d.document->modified = true;
        d.document->clearResult("SaveInPlace");
        d.document->clearResult("SaveBackupDocument");
        row.setup();
        EXPECT_EQ(runSave(), row.result);
        EXPECT_EQ(saves(), QStringList { "MainWindow.Notify code=1163" } + row.saves);
        EXPECT_EQ(sent().size(), row.result == 0 ? 1 : 0);
    }
}

TEST_F(SaveFileTest, BusyUndoneOnEveryExitAndEntranceText)
{
    params->values.insert("shellEntryType", "tab_start");
    d.document->setResult("SaveInPlace", E_FAIL);
    EXPECT_EQ(runSave(params), 1);
    EXPECT_EQ(calls({ "Application.SetBusy" }),
        (QStringList { "Application.SetBusy true", "Application.SetBusy false" }));
    EXPECT_TRUE(sent().isEmpty());
    d.document->clearResult("SaveInPlace");
    EXPECT_EQ(runSave(), 0);
    EXPECT_EQ(entrances, (QStringList { "tab_start_save", "_save" }));
    EXPECT_FALSE(host.app()->busy);

    // No PDF main window: nothing to tell and nothing saved.
    mw->interfaces.clear();
    host.app()->mainWindow = nullptr;
    EXPECT_EQ(runSave(), 1);
    EXPECT_FALSE(host.app()->busy);
    host.app()->mainWindow = mw;
}

TEST_F(SaveFileTest, State)
{
    RecordingItem item = state(ZCommand_SaveFile::Instance(), 42003);
    EXPECT_EQ(item.ints, (QMap<uint32_t, int> { { PropVisible, 1 }, { PropEnabled, 1 } }));
    d.document->modified = false;
    EXPECT_EQ(state(ZCommand_SaveFile::Instance(), 42003).ints.value(PropEnabled), 0);
    d.document->modified = true;
    zsuite::config::setEntryHidden("cmd/SaveFile", true);
    EXPECT_EQ(state(ZCommand_SaveFile::Instance(), 42003).ints,
        (QMap<uint32_t, int> { { PropVisible, 0 }, { PropEnabled, 0 } }));
    RecordingItem none;
    EXPECT_EQ(ZCommand_SaveFile::Instance()->UpdateState(42003, 0, nullptr, &none), 0);
    EXPECT_EQ(none.ints, (QMap<uint32_t, int> { { PropEnabled, 0 } }));
}

// The temporary file of an untitled document goes only when it is a plain
// file inside the suite's temporary folder and the document moved away from it.
TEST_F(SaveFileTest, UntitledTemporaryFileRemovalRules)
{
    QTemporaryDir temp, outside;
    zsuite::config::setAnswer("tempfolder", temp.path());
    auto makeFile = [](const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    struct Row {
        const char* name;
        QString file;
        QString savedPath;
        HRESULT save;
        bool link;
        bool removed;
    };
    const Row rows[] = {
        { "moved away", temp.filePath("new1.pdf"), "/docs/saved.pdf", S_OK, false, true },
        { "same file", temp.filePath("new2.pdf"), "", S_OK, false, false },
        { "save failed", temp.filePath("new3.pdf"), "/docs/saved.pdf", E_FAIL, false, false },
        { "outside the folder", outside.filePath("new4.pdf"), "/docs/saved.pdf", S_OK, false,
            false },
        { "a link", temp.filePath("new5.pdf"), "/docs/saved.pdf", S_OK, true, false },
        { "already gone", temp.filePath("gone.pdf"), "/docs/saved.pdf", S_OK, false, true },
    };
    const QString target = outside.filePath("target.pdf");
    makeFile(target);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.link)
            ASSERT_TRUE(QFile::link(target, row.file));
        else if (QString(row.name) != "already gone")
            makeFile(row.file);
        d.document->untitled = true;
        d.document->modified = true;
        d.document->filePath = row.file;
        d.document->savedPath = row.savedPath;
        d.document->setResult("Save", row.save);
        EXPECT_EQ(runSave(), row.save == S_OK ? 0 : 1);
        EXPECT_EQ(QFileInfo::exists(row.file), !row.removed && QString(row.name) != "already gone");
        EXPECT_TRUE(QFileInfo::exists(target));
    }
}

// ---- save as

class SaveAsTest : public SaveTest {
protected:
    int32_t runSaveAs(IZCommandParams* p = nullptr)
    {
        return run(ZCommand_SaveAs::Instance(), 42005, p);
    }
    static QString event() { return R"(event pdf_basicfunc_normaluse click="Saveas" source="")"; }
};

TEST_F(SaveAsTest, OrdinarySave)
{
    EXPECT_EQ(runSaveAs(), 0);
    EXPECT_EQ(saves(),
        (QStringList { "MainWindow.Notify code=1163", "Document.Save false",
            "PdfWindow.Notify code=1284 result=1",
            "Application.Notify code=595 path=backup:/docs/a.pdf" }));
    EXPECT_EQ(sent(), QStringList { event() });
    EXPECT_EQ(entrances, QStringList { "_saveas" });
}

TEST_F(SaveAsTest, Cases)
{
    struct Row {
        const char* name;
        std::function<void()> setup;
        int32_t result;
        QStringList saves;
        bool event;
    };
    const QString entrance = "MainWindow.Notify code=1163";
    const Row rows[] = {
        { "no document", [&] { host.closeDocument(); }, 0, {}, true },
        { "refused by document security", [&] { zsuite::config::setAnswer("saveasenable", false); },
            int32_t(0xFFF40009), { entrance }, false },
        { "e-book", [&] { d.document->documentType = 1; }, 0, { entrance, "Document.Save false" },
            false },
        { "e-book not saved",
            [&] {
                d.document->documentType = 2;
                d.document->setResult("Save", E_FAIL);
            },
            1, { entrance, "Document.Save false" }, false },
        { "e-book to the cloud",
            [&] {
                d.document->documentType = 1;
                params->values.insert("OnlyCloudTab", true);
            },
            0, { entrance, "Document.SaveToPath" }, false },
        { "edition",
            [&] {
                edition(true);
                params->values.insert("OnlyCloudTab", true);
                params->values.insert("SaveFilePath", "cloud/a.pdf");
            },
            0,
            { entrance,
                "MainWindow.SaveDocumentAs false -1 options=2 {OnlyCloudTab=true, "
                "SaveFilePath=cloud/a.pdf}" },
            true },
        { "edition, not saved",
            [&] {
                edition(true);
                mw->saveAsResult = 0;
            },
            1,
            { entrance,
                "MainWindow.SaveDocumentAs false -1 options=2 {OnlyCloudTab=false, "
                "SaveFilePath=}" },
            true },
        { "busy", [&] { d.document->documentState = 2; }, 1, { entrance }, false },
        { "untitled", [&] { d.document->untitled = true; }, 0,
            { entrance, "Document.Save false", "Document.SetModified false" }, false },
        { "untitled not saved",
            [&] {
                d.document->untitled = true;
                d.document->setResult("Save", E_FAIL);
            },
            1, { entrance, "Document.Save false" }, false },
        { "no file location",
            [&] {
                d.document->noFileLocation = true;
                mw->notify.answer<tvoPdfMainWindowNotify>(1069, [](tvoPdfMainWindowNotify& r) {
                    EXPECT_TRUE(r.value.toBool());
                    r.answer = 7;
                });
            },
            7, { entrance, "MainWindow.Notify code=1069" }, false },
        { "save fails", [&] { d.document->setResult("Save", E_INVALIDARG); }, int32_t(E_INVALIDARG),
            { entrance, "Document.Save false" }, true },
        { "still saving", [&] { d.document->saveState = 1; }, 0,
            { entrance, "Document.Save false" }, true },
        { "recognised, same file", [&] { d.document->processRecords << "pdfocr"; }, 0,
            { entrance, "Document.Save false", "PdfWindow.Notify code=1284 result=1",
                "Application.Notify code=595 path=backup:/docs/a.pdf" },
            true },
        { "scan result, new file",
            [&] {
                d.document->processRecords << "scannedpro";
                d.document->savedPath = "/docs/b.pdf";
            },
            0,
            { entrance, "Document.Save false", "PdfWindow.Notify code=1284 result=1",
                "Application.Notify code=595 path=backup:/docs/a.pdf",
                "Document.Notify code=6992 path=/docs/a.pdf" },
            true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        d = host.openDocument("Document", 5);
        d.view->sidePanels = &sidePanels;
        d.document->filePath = "/docs/a.pdf";
        params->values.clear();
        edition(false);
        zsuite::config::setAnswer("saveasenable", true);
        mw->saveAsResult = 1;
        row.setup();
        CallLog::take();
        EXPECT_EQ(runSaveAs(params), row.result);
        EXPECT_EQ(saves(), row.saves);
        EXPECT_EQ(sent(), row.event ? QStringList { event() } : QStringList());
    }
}

TEST_F(SaveAsTest, State)
{
    auto enabled
        = [this] { return state(ZCommand_SaveAs::Instance(), 42005).ints.value(PropEnabled, -1); };
    testhost::TestRightsPolicy policy;
    EXPECT_EQ(enabled(), 1);
    d.document->rightsPolicy = &policy;
    policy.active = true;
    policy.canSaveAs = false;
    EXPECT_EQ(enabled(), 0);
    d.document->documentType = 1;
    EXPECT_EQ(enabled(), 1);
    d.document->documentType = 0;
    policy.active = false;
    EXPECT_EQ(enabled(), 1);
    d.document->outputRestricted = true;
    EXPECT_EQ(enabled(), 0);
    d.document->rightsPolicy = nullptr;
    host.closeDocument();
    EXPECT_EQ(enabled(), 1);
}

// ---- save all

class SaveAllTest : public SaveTest {
protected:
    int32_t runSaveAll() { return run(ZCommand_SaveAllFiles::Instance(), 42004); }
};

TEST_F(SaveAllTest, LastWindowFirstAndStopsAtAFailure)
{
    auto second = host.openDocument("Second", 1);
    auto third = host.openDocument("Third", 1);
    second.document->modified = true;
    third.document->modified = true;
    second.document->setResult("SaveInPlace", E_FAIL);
    CallLog::take();
    EXPECT_EQ(runSaveAll(), 1);
    EXPECT_EQ(calls({ "Document.SaveInPlace", "Second.SaveInPlace", "Third.SaveInPlace",
                  "PdfWindow.Notify" }),
        (QStringList {
            "Third.SaveInPlace false", "PdfWindow.Notify code=1284", "Second.SaveInPlace false" }));

    second.document->clearResult("SaveInPlace");
    third.document->modified = false;
    EXPECT_EQ(runSaveAll(), 0);
    EXPECT_EQ(calls({ "Document.SaveInPlace", "Second.SaveInPlace", "Third.SaveInPlace" }),
        (QStringList { "Second.SaveInPlace false", "Document.SaveInPlace false" }));

    // Several windows on the edition route: the main window saves each one.
    edition(true);
    mw->saveAsResult = 0;
    EXPECT_EQ(runSaveAll(), 1);
    EXPECT_EQ(calls({ "MainWindow.SaveDocumentAs", "Second.SaveInPlace" }),
        QStringList { "MainWindow.SaveDocumentAs true -1 options=0" });
}

TEST_F(SaveAllTest, OneWindowSavesEvenUnmodified)
{
    d.document->modified = false;
    EXPECT_EQ(runSaveAll(), 0);
    EXPECT_EQ(
        saves(), (QStringList { "Document.SaveInPlace false", "PdfWindow.Notify code=1284" }));
    d.document->setResult("SaveInPlace", E_FAIL);
    EXPECT_EQ(runSaveAll(), 1);
    d.document->documentState = 2;
    EXPECT_EQ(runSaveAll(), 1);
    EXPECT_EQ(saves(), QStringList { "Document.SaveInPlace false" });
    d.document->documentState = 0;
    d.document->untitled = true;
    EXPECT_EQ(runSaveAll(), 0);
    EXPECT_EQ(saves(), (QStringList { "Document.Save false", "Document.SetModified false" }));

    edition(true);
    EXPECT_EQ(runSaveAll(), 0);
    EXPECT_EQ(saves(), QStringList { "MainWindow.SaveDocumentAs true -1 options=0" });
    host.app()->mainWindow = nullptr;
    EXPECT_EQ(runSaveAll(), 1);
    host.app()->mainWindow = mw;

    host.app()->windows = nullptr;
    EXPECT_EQ(runSaveAll(), 0);
}

TEST_F(SaveAllTest, AHostCountBeyondItsListEndsAtTheLastItem)
{
    auto second = host.openDocument("Second", 1);
    d.document->modified = true;
    second.document->modified = true;
    second.windows->setAnswer("GetCount", 100000);
    second.documents->setAnswer("GetCount", 100000);
    CallLog::take();
    EXPECT_EQ(runSaveAll(), 0);
    const QStringList seen
        = calls({ "Document.SaveInPlace", "Second.SaveInPlace", "Windows.GetItem" });
    EXPECT_EQ(seen.filter("SaveInPlace"),
        (QStringList { "Second.SaveInPlace false", "Document.SaveInPlace false" }));
    EXPECT_LE(seen.filter("Windows.GetItem").size(), 6);

    d.document->modified = false;
    second.document->modified = false;
    CallLog::take();
    EXPECT_EQ(state(ZCommand_SaveAllFiles::Instance(), 42004).ints.value(PropEnabled, -1), 0);
    EXPECT_LE(calls({ "Documents.GetItem" }).size(), 3);
}

TEST_F(SaveAllTest, StateScansTheDocuments)
{
    auto enabled = [this] {
        return state(ZCommand_SaveAllFiles::Instance(), 42004).ints.value(PropEnabled, -1);
    };
    d.document->modified = false;
    auto second = host.openDocument("Second", 1);
    EXPECT_EQ(enabled(), 0);
    second.document->modified = true;
    EXPECT_EQ(enabled(), 1);
    host.app()->documents = nullptr;
    EXPECT_EQ(enabled(), 0);
}

// ---- compressed save-as

class CompressSaveAsTest : public SaveTest {
protected:
    ICommandHandle* bridge = ZCommand_SaveAs_CompressBridge::Instance();
};

TEST_F(CompressSaveAsTest, HandsTheRequestOver)
{
    d.document->preparedCopy = "/tmp/copy.pdf";
    EXPECT_EQ(run(bridge, 3077), 0);
    EXPECT_EQ(run(bridge, 3077), 0);
    const QString started
        = "MainWindow.StartSaveAsCompressed kind=0 prepared=/tmp/copy.pdf path=/docs/a.pdf note=";
    EXPECT_EQ(calls({ "Document.PrepareSaveCopy", "MainWindow.StartSaveAsCompressed" }),
        (QStringList {
            "Document.PrepareSaveCopy true", started, "Document.PrepareSaveCopy true", started }));
    d.document->saveState = 1;
    EXPECT_EQ(run(bridge, 3077), 0);
    EXPECT_EQ(calls({ "Document.PrepareSaveCopy", "MainWindow.StartSaveAsCompressed" }),
        QStringList { "MainWindow.StartSaveAsCompressed kind=0 prepared= path=/docs/a.pdf note=" });
    d.document->saveState = 0;
    d.document->prepareResult = E_FAIL;
    EXPECT_EQ(run(bridge, 3077), 1);
    host.closeDocument();
    EXPECT_EQ(run(bridge, 3077), 1);
}

TEST_F(CompressSaveAsTest, State)
{
    struct Row {
        const char* name;
        std::function<void()> setup;
        int32_t result;
        QMap<uint32_t, int> ints;
    };
    const Row rows[] = {
        { "switch off", [&] {}, 1, { { PropVisible, 0 } } },
        { "plugin enabled", [&] { ui->enabledPlugins << "pdfbatchcompress"; }, 0,
            { { PropVisible, 1 }, { PropEnabled, 1 } } },
        { "plugin missing, portfolio", [&] { d.document->collection = true; }, 0,
            { { PropVisible, 0 }, { PropEnabled, 0 } } },
        { "output restricted", [&] { d.document->outputRestricted = true; }, 1,
            { { PropEnabled, 0 } } },
        { "backup document",
            [&] {
                d.document->backupText = "b1";
                backupPaths << "b1";
            },
            1, { { PropEnabled, 0 } } },
        { "no document", [&] { host.closeDocument(); }, 1, {} },
    };
    bool first = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        zsuite::config::setSwitch("PdfThirdPlugin", !first);
        first = false;
        d = host.openDocument("Document", 1);
        ui->enabledPlugins.clear();
        backupPaths.clear();
        row.setup();
        int32_t result = -1;
        EXPECT_EQ(state(bridge, 3077, &result).ints, row.ints);
        EXPECT_EQ(result, row.result);
    }
    testhost::TestRightsPolicy policy;
    d = host.openDocument("Document", 1);
    d.document->rightsPolicy = &policy;
    policy.active = true;
    policy.canSaveAs = false;
    EXPECT_EQ(state(bridge, 3077).ints.value(PropEnabled), 0);
    EXPECT_EQ(bridge->UpdateState(3077, 0, host.app(), nullptr), 1);
    d.document->rightsPolicy = nullptr;
}

} // namespace
