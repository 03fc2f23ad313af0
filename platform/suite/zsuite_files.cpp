// The suite's temporary folder and its file-manager start.
#include <QDir>
#include <QFileInfo>

#include "zsuite.h"
#include "zsuite_config.h"

namespace zrt {
namespace dirs {

QString temp()
{
    const QString configured
        = zsuite::config::answer(QStringLiteral("tempfolder"), QString()).toString();
    // An unset key and an empty path are treated alike: both give the system's temporary folder.
    return configured.isEmpty() ? QDir::tempPath() : configured;
}

} // namespace dirs

namespace zsafe {

bool exploreTo(const QString& path, bool)
{
    if (path.isEmpty())
        return false;
    // Takes the folder that holds the item: "/a/b.pdf" gives "/a", while "/a/b/" with its trailing
    // slash gives "/a/b".
    const QString folder = QFileInfo(path).absolutePath();
    QString program = zsuite::config::answer(QStringLiteral("filemanager"), QString()).toString();
    if (program.isEmpty())
        program = QStringLiteral("xdg-open");
    // Goes through StartDetach(), so a host's process starter sees this start too.
    return ZProcess::StartDetach(program, { QDir::toNativeSeparators(folder) }, QString());
}

} // namespace zsafe
} // namespace zrt
