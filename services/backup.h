// Questions to the host's automatic document backup. Without the service
// (no application, UI service, record or callable) the answers are empty or
// false, which callers take as "no backup".
#pragma once

#include <QString>

#include "framework/host/application.h"

namespace moranehelper {

QString& GetBackupDirectory(QString& out, IZApplication* app);
QString& GetBackupFilePath(QString& out, IZApplication* app, const QString& path);
bool IsBackupDocument(IZApplication* app, const QString& path);

} // namespace moranehelper
