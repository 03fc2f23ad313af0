/*
 * Starts a program detached from this process, through the host's starter if one is set and
 * through QProcess otherwise. The starter has the final word: its refusal or exception ends in
 * false, with no second try through QProcess.
 */
#include <QProcess>

#include "zsuite.h"
#include "zsuite_state.h"

namespace zrt {
namespace zsafe {

bool ZProcess::StartDetach(const QString& program, const QStringList& arguments,
    const QString& workingFolder, qint64* processId)
{
    // Cleared before the first early return, so a rejected start leaves no stale id.
    if (processId)
        *processId = 0;
    if (program.isEmpty())
        return false;
    // Called outside the lock: a starter may use the runtime itself.
    const auto starter = zsuite::detail::withSettings(
        [](zsuite::detail::Settings& s) { return s.processStarter; });
    if (starter) {
        try {
            return starter(program, arguments, workingFolder, processId);
        } catch (...) {
            return false;
        }
    }
    qint64 pid = 0;
    const bool started = QProcess::startDetached(program, arguments, workingFolder, &pid);
    if (processId && started)
        *processId = pid;
    return started;
}

} // namespace zsafe
} // namespace zrt
