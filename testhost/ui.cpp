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
    return enabledPlugins.contains(pluginId);
}

bool TestUiService::CheckPluginEntry(const QString& pluginId)
{
    logCall(QStringLiteral("CheckPluginEntry"), pluginId);
    return availablePlugins.contains(pluginId);
}

// ---- commands and application sink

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
HRESULT TestUiService::CreateDialog(int32_t id, IROStringsMap* params, int32_t reserved1,
                                    int32_t reserved2, const void* data, IZDialog** out)
{
    QString pairs;
    if (params) {
        BSTR joined = nullptr;
        if (SUCCEEDED(params->Join(&joined)))
            pairs = fromBstr(joined).replace(QStringLiteral("\r\n"), QStringLiteral(";"));
        SysFreeString(joined);
    }
    logCall(QStringLiteral("CreateDialog"), QStringLiteral("%1 [%2] %3 %4 %5")
                                                .arg(id)
                                                .arg(pairs)
                                                .arg(reserved1)
                                                .arg(reserved2)
                                                .arg(data ? QStringLiteral("data") : QStringLiteral("null")));
    if (!out)
        return E_POINTER;
    *out = dialogs.value(id);
    if (!*out)
        return E_FAIL;
    (*out)->AddRef();
    return S_OK;
}

int32_t TestDialog::Exec()
{
    logCall(QStringLiteral("Exec"));
    return execResult;
}

} // namespace testhost
