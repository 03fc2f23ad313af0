/*
 * Holds the host's side of the runtime's process-wide configuration. The setters hand a small
 * lambda to withSettings(), which runs it on the one Settings object under its mutex, and the rest
 * of the runtime reads that object through the same helper. The mutex is not recursive, so a
 * lambda given to withSettings() must not call anything that takes the lock again. The live
 * counters sit beside the settings as atomics, so they are read without the lock and survive
 * reset().
 */
#include "zsuite_config.h"

#include <QFileInfo>
#include <cmath>
#include <dlfcn.h>
#include <utility>

#include "zsuite_state.h"

namespace zsuite {
namespace detail {

SuiteState& suiteState()
{
    // Built on the first call, and C++ makes that first call safe against races, so code running
    // during static initialization can use the state too.
    static SuiteState state;
    return state;
}

QString libraryFolder()
{
    // Worked out once and then kept, an empty result included. dladdr() finds the shared object
    // that contains the given address, so passing a function of this library yields the library's
    // own path and not the program's.
    static const QString folder = [] {
        Dl_info info {};
        // dladdr() reports failure with 0, not with a negative number.
        if (dladdr(reinterpret_cast<void*>(&libraryFolder), &info) == 0 || !info.dli_fname)
            return QString();
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    }();
    return folder;
}

} // namespace detail

namespace config {
using detail::Settings;
using detail::withSettings;

void reset()
{
    // The old settings, factories included, are destroyed after the lock is let go,
    // so a factory's captured objects may call back into the runtime.
    Settings old = withSettings([](Settings& s) { return std::exchange(s, Settings()); });
}

void setSwitch(const QString& name, bool on)
{
    withSettings([&](Settings& s) { s.switches.insert(name, on); });
}

void setGroupValue(const QString& group, const QString& key, bool value)
{
    // The pair keeps group and key apart: ("a", "bc") and ("ab", "c") are different entries, which
    // a joined string would confuse.
    withSettings([&](Settings& s) { s.groupValues.insert(qMakePair(group, key), value); });
}

void setTranslation(const QString& context, const QString& source, const QString& text)
{
    withSettings([&](Settings& s) { s.translations.insert(qMakePair(context, source), text); });
}

void setFolder(Folder which, const QString& path)
{
    withSettings([&](Settings& s) {
        switch (which) {
        case Folder::Frameworks:
            s.frameworksFolder = path;
            break;
        case Folder::Launch:
            s.launchFolder = path;
            break;
        case Folder::Utility:
            s.utilityFolder = path;
            break;
        }
    });
}

void setDpiScale(double factor)
{
    // A scale that is not a positive number would collapse or mirror every length.
    if (!std::isfinite(factor) || factor <= 0.0)
        return;
    withSettings([&](Settings& s) { s.dpiScale = factor; });
}

void setLogicalDpiX(int dpi)
{
    // Zero or a negative value is ignored and the earlier setting stays in force.
    if (dpi <= 0)
        return;
    withSettings([&](Settings& s) { s.logicalDpiX = dpi; });
}

void setProductVersion(const QString& version)
{
    withSettings([&](Settings& s) { s.productVersion = version; });
}

void setEntryHidden(const QString& entry, bool hidden)
{
    withSettings([&](Settings& s) { s.hiddenEntries.insert(entry, hidden); });
}

void setPluginPath(const QString& pluginName, const QString& path)
{
    withSettings([&](Settings& s) { s.pluginPaths.insert(pluginName, path); });
}

void setFeatureState(int id, int state)
{
    withSettings([&](Settings& s) { s.featureStates.insert(id, state); });
}

void setSettingsFile(const QString& path)
{
    withSettings([&](Settings& s) { s.settingsFile = path; });
}

void setOutwardDoc(IZDocument* document, bool outward)
{
    withSettings([&](Settings& s) { s.outwardDocs.insert(document, outward); });
}

void setOperationEnable(IZDocument* document, int operation, bool enabled)
{
    withSettings(
        [&](Settings& s) { s.operationEnables.insert(qMakePair(document, operation), enabled); });
}

// The replaced callable is destroyed outside the lock, like in reset().
template <typename T> static void replaceCallable(T Settings::*member, T value)
{
    // std::exchange puts the new callable in place and returns the previous one, which then lives
    // in this local until the function ends.
    T old = withSettings([&](Settings& s) { return std::exchange(s.*member, std::move(value)); });
}

void setUilGlobalFactory(UilGlobalFactory factory)
{
    replaceCallable(&Settings::uilGlobalFactory, std::move(factory));
}

void setExecGuardFactory(ExecGuardFactory factory)
{
    replaceCallable(&Settings::execGuardFactory, std::move(factory));
}

void setProcessStarter(ProcessStarter starter)
{
    replaceCallable(&Settings::processStarter, std::move(starter));
}

ExecGuardStats execGuardStats()
{
    // Both counters are copied under one lock, so they belong to the same moment. The alive count
    // is read afterwards and may already reflect a later change.
    ExecGuardStats stats = withSettings([](Settings& s) {
        ExecGuardStats counted;
        counted.enters = s.execGuardEnters;
        counted.leaves = s.execGuardLeaves;
        return counted;
    });
    stats.alive = detail::suiteState().liveExecGuards.load();
    return stats;
}

QStringList takeLogLines()
{
    // Taking and emptying is one step under the lock, so a line written meanwhile lands in this
    // take or the next, never in both or neither.
    return withSettings([](Settings& s) { return std::exchange(s.logLines, QStringList()); });
}

// Counts the sizes callers asked for, without the header the allocator puts before each block.
long long liveAllocatedBytes() { return detail::suiteState().liveBytes.load(); }
long long liveAllocations() { return detail::suiteState().liveBlocks.load(); }

} // namespace config
} // namespace zsuite
