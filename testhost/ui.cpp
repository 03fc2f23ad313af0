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

namespace {
// The pairs of a parameter map, read the way a dialog reads them.
QVector<QPair<QString, QString>> readParams(IROStringsMap* params)
{
    QVector<QPair<QString, QString>> pairs;
    uint32_t count = 0;
    if (!params || FAILED(params->GetCount(&count)))
        return pairs;
    for (int i = 0; i < int(count); ++i) {
        BstrHolder key;
        BstrHolder value;
        params->GetKey(i, key.put());
        params->GetValue(i, value.put());
        pairs.append({key.toQString(), value.toQString()});
    }
    return pairs;
}
} // namespace

HRESULT TestUiService::CreateDialog(uint32_t id, IROStringsMap* params, uint32_t flags,
                                    uint32_t style, IUnknown* owner, IZDialog** out)
{
    DialogRequest request{id, readParams(params)};
    QStringList shown;
    for (const auto& pair : request.params)
        shown << pair.first + QLatin1Char('=') + pair.second;
    logCall(QStringLiteral("CreateDialog"),
            QStringLiteral("id=%1 flags=%2 style=%3 owner=%4 [%5]")
                .arg(id)
                .arg(flags)
                .arg(style)
                .arg(owner ? QStringLiteral("set") : QStringLiteral("null"))
                .arg(shown.join(QStringLiteral(", "))));
    dialogRequests.append(request);
    if (!out)
        return E_POINTER;
    *out = nullptr;
    const HRESULT scripted = scriptedResult(QStringLiteral("CreateDialog"));
    if (FAILED(scripted))
        return scripted;
    auto* dialog = new TestDialog(QStringLiteral("Dialog%1").arg(id));
    dialog->execResult = dialogResults.value(id, 2);
    dialogs.emplace_back(dialog);
    dialog->AddRef();
    *out = dialog;
    return scripted;
}

int TestDialog::Exec()
{
    logCall(QStringLiteral("Exec"), QString::number(execResult));
    return execResult;
}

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
