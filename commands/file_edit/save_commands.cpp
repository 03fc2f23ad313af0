#include "commands/file_edit/save_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QVariant>

#include "commands/file_edit/file_helpers.h"
#include "commands/viewing/plugin_ids.h"
#include "framework/host/command_bars.h"
#include "framework/host/content_edit.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/backup.h"
#include "services/command_helpers.h"
#include "services/host_query.h"
#include "services/notify_records.h"

MORANE_COMMAND_INSTANCE(ZCommand_SaveAs_CompressBridge)
MORANE_COMMAND_INSTANCE(ZCommand_SaveFile)
MORANE_COMMAND_INSTANCE(ZCommand_SaveAllFiles)
MORANE_COMMAND_INSTANCE(ZCommand_SaveAs)

using namespace moranehelper;

namespace {

// The main window saves in place of the document's own save operations.
bool editionSwitch()
{
    return zrt::zcmc::boolValue(
        QStringLiteral("CommercialCategory"), QStringLiteral("isYvVersion"));
}

QString filePathOf(IZPdfDocument* document)
{
    BstrHolder path;
    if (FAILED(document->GetFileInfo(path.put())))
        return QString();
    return path.toQString();
}

bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

// After a save that returned 0, the untitled document's former temporary
// file goes, but only when the document now lives in another file and the
// old one is a plain file (no link) inside the suite's temporary folder.
void finishUntitledSave(IZPdfDocument* document, const QString& temporary)
{
    document->SetModified(false);
    if (temporary.isEmpty() || sameFile(filePathOf(document), temporary))
        return;
    const QFileInfo file(temporary);
    if (file.isSymLink() || !file.isFile())
        return;
    const QString folder = QFileInfo(zrt::dirs::temp()).canonicalFilePath();
    const QString parent = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (folder.isEmpty() || (parent != folder && !parent.startsWith(folder + QLatin1Char('/'))))
        return;
    QFile::remove(file.absoluteFilePath());
}

// An untitled document saved with Save; 0 when saved.
HRESULT saveUntitled(IZPdfDocument* document)
{
    const QString temporary = filePathOf(document);
    const HRESULT r = document->Save(false);
    if (r == S_OK)
        finishUntitledSave(document, temporary);
    return r;
}

// A text-recognition (or scan-processing) result that now lives in another
// file tells the document that its temporary file may go.
void releaseRecognitionFile(IZPdfDocument* document, const QString& before)
{
    if (sameFile(filePathOf(document), before))
        return;
    tvoPdfOcrDeleteTempFileNotify record(document, QFileInfo(before).absoluteFilePath());
    document->Notify(&record);
}

// Plain notification 1284: a document was saved (result 1 after a save-as or
// a backup save).
template <typename Receiver> void notifySaved(Receiver* receiver, uint64_t result)
{
    tvoNotify record(1284, receiver, result);
    receiver->Notify(&record);
}

void notifyBackup(IZApplication* app, const QString& backupPath)
{
    tvoPdfAppBackUpNotify record(app, backupPath);
    app->Notify(&record);
}

bool isEbook(IZPdfDocument* document)
{
    const int type = document->GetDocumentType();
    return type == 1 || type == 2;
}

// The document of a window that is a PDF window.
ComPtr<IZPdfDocument> documentOf(IZPdfWindow* window)
{
    return window ? queryHost<IZPdfDocument>(window->GetDocument(), IID_IZPdfDocument)
                  : ComPtr<IZPdfDocument>();
}

// Holds the application busy while a save runs, undone on every way out.
class BusyApplication {
public:
    explicit BusyApplication(IZApplication* app)
        : m_app(app)
    {
        if (m_app)
            m_app->SetBusy(true);
    }
    ~BusyApplication()
    {
        if (m_app)
            m_app->SetBusy(false);
    }
    BusyApplication(const BusyApplication&) = delete;
    BusyApplication& operator=(const BusyApplication&) = delete;

private:
    ComPtr<IZApplication> m_app;
};

} // namespace

namespace moranehelper {

void NotifySaveEntrance(IZApplication* app, IZCommandParams* params, bool saveAs)
{
    const ComPtr<IZPdfMainWindow> mainWindow = PdfMainWindowOf(app);
    if (!mainWindow)
        return;
    QString entrance;
    GetShellEntryType(entrance, params);
    entrance += saveAs ? QStringLiteral("_saveas") : QStringLiteral("_save");
    tvoPdfMainWindowNotify record(1163, mainWindow.get());
    record.value = entrance;
    mainWindow->Notify(&record);
}

bool SaveDocument(IZApplication* app, IZPdfDocument* document)
{
    if (!document)
        return false;
    if (editionSwitch()) {
        const ComPtr<IZPdfMainWindow> mainWindow = PdfMainWindowOf(app);
        return mainWindow && mainWindow->SaveDocumentAs(true, -1, QMap<QString, QVariant>()) != 0;
    }
    IZPdfView* view = document->GetView();
    IZPdfSidePanels* sidePanels = view ? view->GetSidePanels() : nullptr;
    const ComPtr<IZPdfMainWindow> mainWindow = PdfMainWindowOf(app);
    if (!sidePanels || !mainWindow)
        return false;
    QString backupPath;
    GetBackupFilePath(backupPath, app, filePathOf(document));
    if (IsBackupDocument(app, backupPath)) {
        if (document->SaveBackupDocument(0, false) != S_OK)
            return false;
        notifySaved(sidePanels, 1);
        notifyBackup(app, backupPath);
        return true;
    }
    if (document->GetDocumentState() == 2)
        return false;
    HRESULT r;
    if (document->IsUntitled()) {
        r = saveUntitled(document);
    } else if (document->HasProcessRecord(QStringLiteral("pdfocr"))) {
        const QString before = filePathOf(document);
        r = document->Save(false);
        if (r == S_OK)
            releaseRecognitionFile(document, before);
    } else {
        r = document->SaveInPlace(false);
    }
    if (r != S_OK)
        return false;
    notifySaved(sidePanels, 0);
    return true;
}

} // namespace moranehelper

// ---- save

int32_t ZCommand_SaveFile::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const BusyApplication busy(app);
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    if (document && document->IsModified()) {
        NotifySaveEntrance(app, params, false);
        if (!SaveDocument(app, document.get()))
            return 1;
    }
    SendNormalUseEvent(params, QStringLiteral("Save"));
    return 0;
}

int32_t ZCommand_SaveFile::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    if (!app) {
        item->SetEnabled(0);
        return 0;
    }
    const bool hidden = zrt::zentrycontrol::isEntryNeedHide(QStringLiteral("cmd/SaveFile"));
    item->SetVisible(hidden ? 0 : 1);
    if (hidden) {
        item->SetEnabled(0);
        return 0;
    }
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    item->SetEnabled(document && document->IsModified() ? 1 : 0);
    return 0;
}

// ---- save as

int32_t ZCommand_SaveAs::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const auto usageEvent = [params] { SendNormalUseEvent(params, QStringLiteral("Saveas")); };
    const ComPtr<IZPdfWindow> window = ActivePdfWindowOf(app);
    const ComPtr<IZPdfDocument> document = documentOf(window.get());
    if (!document) {
        usageEvent();
        return 0;
    }
    NotifySaveEntrance(app, params, true);
    if (!SecurityDocumentSpace::FireDocSaveAsEnable(document.get(), false, true))
        return int32_t(0xFFF40009);

    bool onlyCloud = false;
    QString savePath;
    if (NamedBoolValue(params, u"OnlyCloudTab", &onlyCloud) && onlyCloud)
        NamedTextValue(params, u"SaveFilePath", &savePath);

    if (isEbook(document.get())) {
        if (onlyCloud) {
            document->SaveToPath(savePath);
            return 0;
        }
        return document->Save(false) == S_OK ? 0 : 1;
    }
    if (editionSwitch()) {
        const ComPtr<IZPdfMainWindow> mainWindow = PdfMainWindowOf(app);
        if (!mainWindow)
            return 1;
        usageEvent();
        QMap<QString, QVariant> options;
        options.insert(QStringLiteral("OnlyCloudTab"), onlyCloud);
        options.insert(QStringLiteral("SaveFilePath"), savePath);
        return mainWindow->SaveDocumentAs(false, -1, options) != 0 ? 0 : 1;
    }

    const QString before = filePathOf(document.get());
    QString backupPath;
    GetBackupFilePath(backupPath, app, before);
    const ComPtr<IZPdfMainWindow> mainWindow = PdfMainWindowOf(app);
    if (!mainWindow) {
        usageEvent();
        return 0;
    }
    if (document->GetDocumentState() == 2)
        return 1;
    if (document->IsUntitled())
        return saveUntitled(document.get()) == S_OK ? 0 : 1;
    if (document->HasNoFileLocation()) {
        tvoPdfMainWindowNotify record(1069, mainWindow.get());
        record.value = true;
        mainWindow->Notify(&record);
        return int32_t(record.answer);
    }
    const HRESULT r = document->Save(false);
    if (r != S_OK) {
        usageEvent();
        return int32_t(r);
    }
    if (document->GetSaveState() != 0) {
        usageEvent();
        return 0;
    }
    notifySaved(window.get(), 1);
    notifyBackup(app, backupPath);
    if (document->HasProcessRecord(QStringLiteral("pdfocr"))
        || document->HasProcessRecord(QStringLiteral("scannedpro")))
        releaseRecognitionFile(document.get(), before);
    usageEvent();
    return 0;
}

int32_t ZCommand_SaveAs::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    item->SetEnabled(1);
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    if (!document)
        return 0;
    if (document->IsOutputRestricted()) {
        item->SetEnabled(0);
        return 0;
    }
    if (isEbook(document.get()))
        return 0;
    IZPdfRightsPolicy* policy = document->GetRightsPolicy();
    if (policy && policy->IsActive())
        item->SetEnabled(policy->CanSaveAs() ? 1 : 0);
    return 0;
}

// ---- save all

namespace {

// One document of the save-all run; 0 saved, 1 not. On the edition route the
// main window saves it (none: not saved).
int32_t saveOneOfAll(IZPdfWindow* window, IZPdfDocument* document, IZPdfMainWindow* mainWindow)
{
    if (editionSwitch())
        return mainWindow && mainWindow->SaveDocumentAs(true, -1, QMap<QString, QVariant>()) != 0
            ? 0
            : 1;
    if (document->GetDocumentState() == 2)
        return 1;
    if (document->IsUntitled())
        return saveUntitled(document) == S_OK ? 0 : 1;
    if (document->SaveInPlace(false) != S_OK)
        return 1;
    notifySaved(window, 0);
    return 0;
}

} // namespace

int32_t ZCommand_SaveAllFiles::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const ComPtr<IZWindowCollection> windows = app
        ? queryHost<IZWindowCollection>(app->GetWindows(), IID_IZWindowCollection)
        : ComPtr<IZWindowCollection>();
    if (!windows)
        return 0;
    const ComPtr<IZPdfMainWindow> mainWindow = PdfMainWindowOf(app);
    const int count = windows->GetCount();
    if (count == 1) {
        // The one document is saved whether or not it is modified.
        const ComPtr<IZPdfWindow> window = ActivePdfWindowOf(app);
        const ComPtr<IZPdfDocument> document = documentOf(window.get());
        if (!document)
            return 0;
        return saveOneOfAll(window.get(), document.get(), mainWindow.get());
    }
    // The last window first.
    int i = count - 1;
    IUnknown* item = i >= 0 ? windows->GetItem(i) : nullptr;
    if (!item && i > 0) {
        // The count says more than the host holds: its list ends at the first missing item.
        int end = 0;
        while (end < i && windows->GetItem(end))
            ++end;
        i = end - 1;
        item = i >= 0 ? windows->GetItem(i) : nullptr;
    }
    for (; i >= 0; item = --i >= 0 ? windows->GetItem(i) : nullptr) {
        const ComPtr<IZPdfWindow> window = queryHost<IZPdfWindow>(item, IID_IZPdfWindow);
        const ComPtr<IZPdfDocument> document = documentOf(window.get());
        if (!document || !document->IsModified())
            continue;
        if (saveOneOfAll(window.get(), document.get(), mainWindow.get()) != 0)
            return 1;
    }
    return 0;
}

int32_t ZCommand_SaveAllFiles::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    const ComPtr<IZDocumentManager> manager = app
        ? queryHost<IZDocumentManager>(app->GetDocuments(), IID_IZDocumentManager)
        : ComPtr<IZDocumentManager>();
    bool modified = false;
    const int count = manager ? manager->GetCount() : 0;
    for (int i = 0; i < count && !modified; ++i) {
        // The host's list ends at its first missing item, whatever its count says.
        IUnknown* item = manager->GetItem(i);
        if (!item)
            break;
        const ComPtr<IZPdfDocument> document = queryHost<IZPdfDocument>(item, IID_IZPdfDocument);
        modified = document && document->IsModified();
    }
    item->SetEnabled(modified ? 1 : 0);
    return 0;
}

// ---- compressed save-as

int32_t ZCommand_SaveAs_CompressBridge::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    const ComPtr<IZPdfMainWindow> mainWindow = PdfMainWindowOf(app);
    if (!document || !mainWindow)
        return 1;
    PdfCompressSaveAsRequest request;
    if (document->GetSaveState() == 0
        && document->PrepareSaveCopy(&request.preparedPath, true) != S_OK)
        return 1;
    request.filePath = filePathOf(document.get());
    mainWindow->StartSaveAsCompressed(&request);
    return 0;
}

int32_t ZCommand_SaveAs_CompressBridge::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!app)
        return 1;
    // Read on every call, so a switch the host changes takes effect.
    if (!zrt::zcmc::support(QStringLiteral("PdfThirdPlugin"))) {
        if (item)
            item->SetVisible(0);
        return 1;
    }
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    if (!document)
        return 1;
    if (document->IsOutputRestricted()) {
        if (item)
            item->SetEnabled(0);
        return 1;
    }
    BstrHolder backupText;
    if (FAILED(document->GetFilePath(backupText.put())))
        backupText.put();
    if (!item)
        return 1;
    if (IsBackupDocument(app, backupText.toQString())) {
        item->SetEnabled(0);
        return 1;
    }
    item->SetVisible(IsPluginEnabled(app, QString::fromLatin1(pluginid::batchCompression)) ? 1 : 0);
    IZPdfRightsPolicy* policy = document->GetRightsPolicy();
    if (policy && policy->IsActive())
        item->SetEnabled(policy->CanSaveAs() ? 1 : 0);
    else
        item->SetEnabled(document->IsCollection() ? 0 : 1);
    return 0;
}
