// The host's automatic document backup, as a record of callables. A callable
// without a target counts as a service the host does not offer.
#pragma once

#include <QString>
#include <functional>

struct PdfBackupService {
    std::function<QString()> backupDirectory;
    std::function<bool(const QString& path)> isBackupDocument;
    std::function<QString(const QString& path)> backupFilePath;
};
