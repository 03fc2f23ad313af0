// Recent files and what the save and open-folder commands ask of a document:
// set recent, the doc keys path and backup.
#include <QFileInfo>
#include <QSet>
#include <memory>

#include "framework/host/backup.h"
#include "testhost/application.h"
#include "testhost/document.h"
#include "testhost/ui.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// The documents the backup service counts as backups; its backup text for a
// path is the path's file name, its folder the run's scratch folder.
struct HostBackup {
    // The UI service holds a plain pointer to this member, so the struct must stay in place while
    // it is installed.
    PdfBackupService service;
    QSet<testhost::TestDocument*> documents;
};

std::unique_ptr<HostBackup>& hostBackup()
{
    // Empty until the first use of the backup key, and empty again after the run's cleanup.
    static std::unique_ptr<HostBackup> backup;
    return backup;
}

HostBackup& installBackup(Runner& r)
{
    auto& backup = hostBackup();
    // Installs once per run; later calls return the same object with the documents already
    // counted.
    if (!backup) {
        backup = std::make_unique<HostBackup>();
        // The file name x serves only to get a full path, whose folder part is then kept.
        const QString folder = QFileInfo(resolveScratch(r, QStringLiteral("<scratch>/x"))).path();
        // The callback below keeps this raw pointer. It stays valid because the callback is part
        // of the object it points to.
        HostBackup* b = backup.get();
        b->service.backupDirectory = [folder] { return folder; };
        b->service.backupFilePath = [](const QString& path) { return QFileInfo(path).fileName(); };
        // A document is matched by its text: a.pdf counts when a document in the set has the
        // backup text a.pdf. Empty text never matches.
        b->service.isBackupDocument = [b](const QString& text) {
            for (testhost::TestDocument* d : b->documents)
                if (!text.isEmpty() && d->backupText == text)
                    return true;
            return false;
        };
        testhost::TestUiService* ui = r.host().uiService();
        ui->backupService = &b->service;
        // The UI service lets go of the pointer before the object is destroyed; in the reverse
        // order it would dangle for a moment.
        r.cleanups.push_back([ui] {
            ui->backupService = nullptr;
            hostBackup().reset();
        });
    }
    return *backup;
}

using K = StateKeyRegistrar;
const K path(documentKeys(), QStringLiteral("path"),
    QStringLiteral("the document's file (<scratch>/NAME for a scratch file; empty: none)"),
    [](Runner& r, const QString& text) {
        testhost::TestDocument* d = activeTestDocument(r);
        d->filePath = resolveScratch(r, text);
        // Non-empty text means that the backup key was set, so the text follows the new path:
        // changing to <scratch>/b.pdf turns a.pdf into b.pdf.
        if (!d->backupText.isEmpty())
            d->backupText = QFileInfo(d->filePath).fileName();
    });
const K backup(documentKeys(), QStringLiteral("backup"),
    QStringLiteral("the backup service counts the document as a backup: its backup text is "
                   "its file name, in the scratch folder"),
    0, 1, [](Runner& r, qint64 v) {
        testhost::TestDocument* d = activeTestDocument(r);
        // The service is installed for 0 as well, so it can answer that a document is no backup.
        HostBackup& b = installBackup(r);
        if (v) {
            b.documents.insert(d);
            // Taken from the path as it is now; the path key refreshes it later.
            d->backupText = QFileInfo(d->filePath).fileName();
        } else {
            b.documents.remove(d);
            d->backupText.clear();
        }
    });

StepRegistrar setRecent(QStringLiteral("set recent"), QStringLiteral("set recent PATH...|none"),
    QStringLiteral("the application's recent-file list; the command picks an entry by the "
                   "text property 0x104 of 42011 (set prop 260 PATH)"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 100);
        testhost::TestApplication* app = r.host().app();
        auto* list = dynamic_cast<testhost::TestRecentFiles*>(app->recentFiles);
        if (!list) {
            list = r.host().adopt(new testhost::TestRecentFiles);
            app->recentFiles = list;
        }
        // The word counts as "none" just when it stands alone; among several arguments it is an
        // ordinary path.
        const bool none = args.size() == 1 && args[0] == QLatin1String("none");
        list->setPaths(none ? QStringList() : args);
        r.print(none ? QStringLiteral("recent files: none")
                     : QStringLiteral("recent files: %1").arg(args.join(QLatin1Char(' '))));
    });

} // namespace
} // namespace mhost
