/*
 * Opens documents through the file dialog or the recent-file list, toggles the system's PDF
 * association and shows a document's file in the file manager. The opening itself is handed on:
 * the open command passes its dialog to the shared open loop, and a recent entry opens itself. The
 * UpdateState methods only set how the item looks and read the current state on each call. The
 * folder command first works out one canonical path, and an empty path means that nothing is
 * shown.
 */
#include "commands/file_edit/open_commands.h"

#include <QDir>
#include <QFileInfo>

#include "commands/file_edit/file_helpers.h"
#include "framework/host/document.h"
#include "framework/host/services.h"
#include "framework/host/ui.h"
#include "platform/siblings/ostrel_api.h"
#include "platform/suite/zsuite.h"
#include "services/backup.h"
#include "services/command_helpers.h"
#include "services/host_query.h"
#include "services/ostrel_loader.h"
#include "services/usage_events.h"

using namespace moranehelper;

MORANE_COMMAND_INSTANCE(ZCommand_AssociatePdf)
MORANE_COMMAND_INSTANCE(ZCommand_OpenFile)
MORANE_COMMAND_INSTANCE(ZCommand_RecentFiles)
MORANE_COMMAND_INSTANCE(ZCommand_OpenFileFolder)

ZCommand_OpenFile::~ZCommand_OpenFile()
{
    SysFreeString(m_fileName);
    m_fileName = nullptr;
}

int32_t ZCommand_OpenFile::Execute(
    int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params, IZApplication* app)
{
    // The event describes the document that is active before the dialog comes up; with none
    // active, no event is sent. Types 1 and 2 are reported with the e-book event, the others with
    // the basic-use one.
    if (const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app)) {
        const int type = document->GetDocumentType();
        if (type == 1 || type == 2) {
            QString source;
            GetShellEntryType(source, params);
            SendUsageEventFields(QStringLiteral("pdf_ebook_normal"), QStringLiteral("source"),
                source, QStringLiteral("click"), QStringLiteral("pdf_ebook_Open"));
        } else {
            SendNormalUseEvent(params, QStringLiteral("open"));
        }
    }
    return int32_t(openChosenFiles(hostArg, cmdId, flags, params, app));
}

uint32_t ZCommand_OpenFile::openChosenFiles(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    return OpenChosenFiles(app, params, ShowOpenFileDialog, QStringLiteral("filemenu_openfile"));
}

int32_t ZCommand_AssociatePdf::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication*)
{
    IZOstrelRegApi* api = OstrelRegApi();
    if (!api)
        return 1;
    // One command serves both directions: the present association picks the call, and that call's
    // result becomes the command's.
    return int32_t(api->IsPdfAssociated() ? api->RemovePdfAssociation() : api->SetPdfAssociation());
}

int32_t ZCommand_AssociatePdf::UpdateState(uint16_t, int64_t, IZApplication*, ICommandItem* item)
{
    if (!item)
        return 0;
    IZOstrelRegApi* api = OstrelRegApi();
    // Without the API the item stays enabled and unchecked, and Execute then returns 1.
    item->SetEnabled(1);
    item->SetChecked(api && api->IsPdfAssociated() ? 1 : 0);
    return 0;
}

int32_t ZCommand_RecentFiles::Execute(
    int64_t hostArg, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZRecentFiles* found = app ? app->GetRecentFiles() : nullptr;
    if (!found)
        return 1;
    const ComPtr<IZRecentFiles> list(found);
    BstrHolder path;
    if (params) {
        // A failed query hands its own code back, while a lookup that fails or finds nothing gives
        // E_FAIL whatever the list reported.
        const HRESULT queried = params->QueryProperty(hostArg, 0x0104A41B, 0, path.put());
        if (FAILED(queried))
            return int32_t(queried);
    }
    ComPtr<IZRecentFileItem> item;
    if (FAILED(list->FindItem(path.get(), item.put())) || !item)
        return int32_t(E_FAIL);
    ComPtr<IUnknown> opened;
    return int32_t(item->Open(opened.put()));
}

int32_t ZCommand_RecentFiles::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    // Only a main window that answers 0 disables the item; with no main window it stays enabled.
    item->SetEnabled(mainWindow && mainWindow->CanOpenRecentFiles() == 0 ? 0 : 1);
    return 0;
}

namespace {

// The folder the file manager is shown for: the document's own file, or for
// a backup document its backup file, which must stay inside the backup
// folder. Canonical and existing; empty when there is none such.
QString openFolderTarget(IZApplication* app, IZPdfDocument* document)
{
    QString backupDir;
    GetBackupDirectory(backupDir, app);
    BstrHolder path;
    if (FAILED(document->GetFileInfo(path.put())))
        return QString();
    BstrHolder backupText;
    if (FAILED(document->GetFilePath(backupText.put())))
        backupText.put();
    const QString text = backupText.toQString();
    if (!IsBackupDocument(app, text))
        return QFileInfo(path.toQString()).canonicalFilePath();
    // The backup path is relative to the backup folder and never leaves it.
    if (backupDir.isEmpty() || text.isEmpty() || QDir::isAbsolutePath(text)
        || QDir::fromNativeSeparators(text).split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QString();
    // The tests above see the path only as it is written. Canonical paths also have symbolic links
    // resolved, so a link in the backup folder that leads out of it fails the comparison below.
    const QString folder = QFileInfo(backupDir).canonicalFilePath();
    const QString target = QFileInfo(backupDir + zrt::dirs::separator() + text).canonicalFilePath();
    // The added slash keeps out neighbours with a longer name: for the folder "/b/bak",
    // "/b/bak2/x.pdf" starts with "/b/bak" but not with "/b/bak/". A file that does not exist has
    // an empty canonical path and fails here as well.
    if (folder.isEmpty() || !target.startsWith(folder + QLatin1Char('/')))
        return QString();
    return target;
}

} // namespace

int32_t ZCommand_OpenFileFolder::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    if (!document)
        return 0;
    // A missing document and an empty target both end in 0, so the caller cannot tell from the
    // result whether a folder was shown.
    const QString target = openFolderTarget(app, document.get());
    if (!target.isEmpty())
        zrt::zsafe::exploreTo(target, true);
    return 0;
}

int32_t ZCommand_OpenFileFolder::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    // Only a document that reports no file location disables the command. With no document it
    // stays enabled, and Execute does nothing.
    item->SetEnabled(document && document->HasNoFileLocation() ? 0 : 1);
    return 0;
}
