/*
 * Chooses the INI file behind a ZBaseSettings and opens it through QSettings. A configured file
 * wins whatever the scope; otherwise the scope selects the folder. The choice is made at
 * construction, so a later setSettingsFile() affects only objects built after it.
 */
#include <QStandardPaths>

#include "zsuite.h"
#include "zsuite_state.h"

namespace {

constexpr int kSystemScope = 1;

QString settingsFilePath(int scope)
{
    const QString configured
        = zsuite::detail::withSettings([](zsuite::detail::Settings& s) { return s.settingsFile; });
    if (!configured.isEmpty())
        return configured;
    // Scope 1 gives "/etc/xdg/zsuite/zsuite.ini"; any other value gives the same relative name
    // under the user's configuration folder.
    const QString folder = scope == kSystemScope
        ? QStringLiteral("/etc/xdg")
        : QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder + QStringLiteral("/zsuite/zsuite.ini");
}

} // namespace

namespace zrt {

// Any scope other than the system one is the user's.
ZBaseSettings::ZBaseSettings(int scope)
    : QSettings(settingsFilePath(scope), QSettings::IniFormat)
    , m_scope(scope == kSystemScope ? kSystemScope : 0)
{
}

ZBaseSettings::~ZBaseSettings() = default;

} // namespace zrt
