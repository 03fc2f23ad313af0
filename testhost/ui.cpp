#include "testhost/ui.h"

#include "framework/host/strings.h"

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

bool TestUiService::CheckPlugin(const QString& pluginId)
{
    logCall(QStringLiteral("CheckPlugin"), pluginId);
    return enabledPlugins.contains(pluginId);
}

bool TestUiService::CheckPluginEntry(const QString& pluginId)
{
    logCall(QStringLiteral("CheckPluginEntry"), pluginId);
    return availablePlugins.contains(pluginId);
}

// ---- commands and application sink

bool TestUiService::AllowNewFile(bool ask)
{
    logCall(QStringLiteral("AllowNewFile"), ask ? QStringLiteral("true") : QStringLiteral("false"));
    return allowNewFile;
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
    logCall(QStringLiteral("SetNamedValue"),
        QStringLiteral("%1 %2 %3").arg(group, name, value.toString()));
    namedValues.insert(group + QLatin1Char('/') + name, value);
}

// ---- view event sink

} // namespace testhost
