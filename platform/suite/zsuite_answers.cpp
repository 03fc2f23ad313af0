// The runtime's answers to the library: each one reads the configuration.
#include <QtGlobal>
#include <climits>
#include <cmath>

#include "zsuite.h"
#include "zsuite_state.h"

using zsuite::detail::Settings;
using zsuite::detail::withSettings;

namespace {

// The member pointer picks which configured folder to read; an empty one means the library's own
// folder, so an unset entry still gives a usable base.
QString folderOrLibrary(QString Settings::*member)
{
    const QString configured = withSettings([&](Settings& s) { return s.*member; });
    return configured.isEmpty() ? zsuite::detail::libraryFolder() : configured;
}

QString joinPath(const QString& folder, const QString& subPath)
{
    // Without a sub-path the folder comes back as it is, with no trailing slash.
    return subPath.isEmpty() ? folder : folder + QLatin1Char('/') + subPath;
}

template <typename Map>
bool valueOr(const Map& map, const typename Map::key_type& key, bool fallback)
{
    // A single lookup that tells a missing key from a stored false: only the missing one takes the
    // fallback.
    const auto it = map.constFind(key);
    return it == map.constEnd() ? fallback : it.value();
}

} // namespace

int _tvo_QueryFeatureState(int id)
{
    // An id that was never configured reads as state 0.
    return withSettings([&](Settings& s) { return s.featureStates.value(id, 0); });
}

QString zCachedTr(const char* context, const char* sourceText, const char* disambiguation, int n)
{
    const QString source = QString::fromUtf8(sourceText);
    // The context is part of the key, so one source text can be translated differently in two
    // places. Without an entry the source text itself is returned.
    const auto key = qMakePair(QString::fromUtf8(context), source);
    return withSettings([&](Settings& s) { return s.translations.value(key, source); });
}

namespace zrt {
namespace zcmc {

bool support(const QString& name)
{
    return withSettings([&](Settings& s) { return s.switches.value(name, false); });
}

bool boolValue(const QString& group, const QString& key, bool* ok)
{
    return withSettings([&](Settings& s) {
        const auto it = s.groupValues.constFind(qMakePair(group, key));
        const bool found = it != s.groupValues.constEnd();
        // ok separates "configured as false" from "not configured"; both return false.
        if (ok)
            *ok = found;
        return found && it.value();
    });
}

} // namespace zcmc

double dpiScaledValue(double value)
{
    return value * withSettings([](Settings& s) { return s.dpiScale; });
}

int dpiScaledValue(int value)
{
    // The cast selects the double overload; without it this function would call itself forever.
    // Halves round away from zero: at scale 1.5, 3 becomes 4.5 and then 5, and -3 becomes -5.
    const double scaled = std::round(dpiScaledValue(double(value)));
    // Clamped: rounding a double outside int's range is undefined.
    if (scaled >= double(INT_MAX))
        return INT_MAX;
    if (scaled <= double(INT_MIN))
        return INT_MIN;
    return int(scaled);
}

int logicalDpiX()
{
    return withSettings([](Settings& s) { return s.logicalDpiX; });
}

namespace dirs {

QString frameworks(const QString& subPath, int flags)
{
    return joinPath(folderOrLibrary(&Settings::frameworksFolder), subPath);
}

QString launchPath() { return folderOrLibrary(&Settings::launchFolder); }

QString utility() { return folderOrLibrary(&Settings::utilityFolder); }

QChar separator() { return QLatin1Char('/'); }

} // namespace dirs

QString getLibFileName(const QString& baseName)
{
    // An empty base name stays empty instead of turning into "lib.so".
    if (baseName.isEmpty())
        return QString();
    return QStringLiteral("lib") + baseName + QStringLiteral(".so");
}

QString productVersion()
{
    return withSettings([](Settings& s) { return s.productVersion; });
}

namespace zentrycontrol {

bool isEntryNeedHide(const QString& entry)
{
    return withSettings([&](Settings& s) { return s.hiddenEntries.value(entry, false); });
}

} // namespace zentrycontrol
} // namespace zrt

namespace zpluginconfig {

QString getPluginPath(const QString& pluginName, const QString& subPath)
{
    // Without a name there is no plugin, so no folder either.
    if (pluginName.isEmpty())
        return QString();
    const QString configured
        = withSettings([&](Settings& s) { return s.pluginPaths.value(pluginName); });
    // A configured path replaces the whole default folder, not just its base. With frameworks at
    // "/opt/fw", plugin "abc" and sub-path "x.so", the default gives "/opt/fw/plugins/abc/x.so".
    const QString folder = configured.isEmpty()
        ? zrt::dirs::frameworks(QStringLiteral("plugins/") + pluginName)
        : configured;
    return joinPath(folder, subPath);
}

} // namespace zpluginconfig

namespace SecurityDocumentSpace {

bool FireDocIsOutwardDoc(IZDocument* document)
{
    const bool outward = withSettings([&](Settings& s) {
        // The entry under the null document stands for all documents, and a document's own entry
        // wins over it. With null set to true and document A to false, A is not outward while the
        // others are.
        return valueOr(s.outwardDocs, document, valueOr(s.outwardDocs, nullptr, false));
    });
    // Asked only for an operation the user started, so a refusal is shown.
    if (outward)
        zsuite::detail::showSecurityRefusal("This document is protected by its issuer.");
    return outward;
}

bool FirePdfOperationEnableWithLocalRights(IZDocument* document, int operation, int flag)
{
    const bool enabled = withSettings([&](Settings& s) {
        // The same two levels, but per operation and allowed by default: {null, 5} set to false
        // blocks operation 5 everywhere except on documents with their own true entry, and leaves
        // operation 6 alone.
        const bool everyDocument = valueOr(s.operationEnables, { nullptr, operation }, true);
        return valueOr(s.operationEnables, { document, operation }, everyDocument);
    });
    // The flag decides only whether the refusal is shown; the returned answer is the same either
    // way, so a caller can ask silently with 0.
    if (!enabled && flag)
        zsuite::detail::showSecurityRefusal(
            "The rights of this document do not allow this operation.");
    return enabled;
}

} // namespace SecurityDocumentSpace
