#include "services/backup.h"

#include "framework/host/backup.h"
#include "framework/host/ui.h"

namespace moranehelper {
namespace {

PdfBackupService* backupService(IZApplication* app)
{
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    return ui ? ui->GetBackupService() : nullptr;
}

} // namespace

QString& GetBackupDirectory(QString& out, IZApplication* app)
{
    PdfBackupService* service = backupService(app);
    out = service && service->backupDirectory ? service->backupDirectory() : QString();
    return out;
}

QString& GetBackupFilePath(QString& out, IZApplication* app, const QString& path)
{
    PdfBackupService* service = backupService(app);
    out = service && service->backupFilePath ? service->backupFilePath(path) : QString();
    return out;
}

bool IsBackupDocument(IZApplication* app, const QString& path)
{
    PdfBackupService* service = backupService(app);
    return service && service->isBackupDocument && service->isBackupDocument(path);
}

} // namespace moranehelper
