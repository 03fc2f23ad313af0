#include "testhost/ui.h"

#include "framework/host/strings.h"

namespace testhost {

HRESULT TestUiService::QueryInterface(REFIID iid, void** out)
{
    QVector<QPair<IID, IUnknown*>> table{{IID_IUnknown, static_cast<IZUiService*>(this)}};
    table += interfaces;
    return answerInterface(table, iid, out);
}

HRESULT TestDialog::QueryInterface(REFIID iid, void** out)
{
    QVector<QPair<IID, IUnknown*>> table{{IID_IUnknown, static_cast<IZDialog*>(this)}};
    table += interfaces;
    return answerInterface(table, iid, out);
}

// ---- helpers (command helpers, string maps, notification records)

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
    logCall(QStringLiteral("SetNamedValue"),
        QStringLiteral("%1 %2 %3").arg(group, name, value.toString()));
    namedValues.insert(group + QLatin1Char('/') + name, value);
}

// ---- view event sink

} // namespace testhost
