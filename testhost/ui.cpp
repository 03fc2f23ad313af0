/*
 * Answers UI service calls from public fields that can be set beforehand, and turns what a dialog
 * was created with into one log line. Service calls log themselves before they read or write a
 * field. The plugin and new-file checks pass their field through answerOr, while the backup
 * service and the stored values are returned directly.
 */
#include "testhost/ui.h"

#include "framework/host/strings.h"
#include "testhost/notify.h"

namespace testhost {

HRESULT TestUiService::QueryInterface(REFIID iid, void** out)
{
    return answerInterface(
        { { IID_IUnknown, static_cast<IZUiService*>(this) } }, interfaces, iid, out);
}

HRESULT TestDialog::QueryInterface(REFIID iid, void** out)
{
    return answerInterface(
        { { IID_IUnknown, static_cast<IZDialog*>(this) } }, interfaces, iid, out);
}

// ---- helpers (command helpers, string maps, notification records)

namespace {
// Dialogs created with a pointer to an integer (the print dialog's 1).
bool takesInteger(uint32_t id) { return id == 16386; }
} // namespace

QString TestUiService::describeDialogRecord(
    const QString& type, uint32_t id, IUnknown* params, const void* data)
{
    QStringList parts;
    const QVector<QPair<QString, QString>> pairs = mapPairs(params);
    for (const auto& pair : pairs)
        parts << pair.first + QLatin1Char('=') + recordText(pair.second);
    // No pairs can mean an empty map or an object of another kind. Asking for the map interface
    // tells them apart: an empty map adds nothing, another object adds "params=object".
    if (params && pairs.isEmpty()) {
        ComPtr<IROStringsMap> map;
        if (FAILED(params->QueryInterface(IID_IROStringsMap, map.putVoid())) || !map)
            parts << QStringLiteral("params=object");
    }
    // The pointer is read as an integer for this one id only; data of other dialogs is left
    // unread.
    if (data && takesInteger(id))
        parts << QStringLiteral("int=%1").arg(*static_cast<const int32_t*>(data));
    if (parts.isEmpty())
        return QString();
    // With no pairs, id 16386 and data pointing to 1, type "T" gives "type=T int=1".
    return QStringLiteral("type=") + type + QLatin1Char(' ') + parts.join(QLatin1Char(' '));
}

bool TestUiService::CheckPlugin(const QString& pluginId)
{
    logCall(QStringLiteral("CheckPlugin"), pluginId);
    return answerOr<bool>(QStringLiteral("CheckPlugin"), enabledPlugins.contains(pluginId));
}

bool TestUiService::CheckPluginEntry(const QString& pluginId)
{
    logCall(QStringLiteral("CheckPluginEntry"), pluginId);
    return answerOr<bool>(QStringLiteral("CheckPluginEntry"), availablePlugins.contains(pluginId));
}

// ---- commands and application sink

bool TestUiService::AllowNewFile(bool ask)
{
    logCall(QStringLiteral("AllowNewFile"), ask ? QStringLiteral("true") : QStringLiteral("false"));
    return answerOr<bool>(QStringLiteral("AllowNewFile"), allowNewFile);
}

// ---- permission checks and view/edit helpers

// ---- settings

// ---- usage events, engine loader, filters, backup

PdfBackupService* TestUiService::GetBackupService()
{
    logCall(QStringLiteral("GetBackupService"));
    return backupService;
}

QVariant TestUiService::GetValue(int id)
{
    logCall(QStringLiteral("GetValue"), QString::number(id));
    return values.value(id);
}

void TestUiService::SetNamedValue(const QString& group, const QString& name, const QVariant& value)
{
    // The three-string arg fills all places in one pass, so a "%2" inside a group or name stays
    // literal text.
    logCall(QStringLiteral("SetNamedValue"),
        QStringLiteral("%1 %2 %3").arg(group, name, value.toString()));
    // Group "View" and name "Zoom" share the key "View/Zoom"; a second call with them replaces the
    // value.
    namedValues.insert(group + QLatin1Char('/') + name, value);
}

// ---- view event sink

} // namespace testhost
