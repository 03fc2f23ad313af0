#include "testhost/settings.h"

#include "testhost/application.h"

namespace testhost {

namespace {
QString idText(uint32_t id)
{
    return QStringLiteral("0x")
        + QString::number(id, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}
} // namespace

HRESULT TestSettingsService::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, static_cast<IZSettingsService*>(this) },
                               { IID_IZSettingsService, static_cast<IZSettingsService*>(this) } },
        iid, out);
}

bool TestSettingsService::known(uint32_t id, int64_t* schemaDefault) const
{
    const PdfSettingsSchemaHeader* schema = m_schema ? m_schema() : nullptr;
    const uint32_t slot = id & 0xFFFFu;
    if (!schema || !schema->descriptors || !schema->defaults || slot >= schema->count
        || slot >= schema->defaults->count)
        return false;
    if (id == 0 || schema->descriptors[slot].id != id)
        return false;
    const PdfSettingDefault& record = schema->defaults->defaults[slot];
    *schemaDefault = record.tag == uint32_t(PdfSettingType::Integer) << 28 ? record.value : 0;
    return true;
}

bool TestSettingsService::lookup(uint32_t id, int64_t* value) const
{
    int64_t fallback = 0;
    if (!known(id, &fallback))
        return false;
    *value = values.value(id, fallback);
    return true;
}

HRESULT TestSettingsService::store(uint32_t id, int64_t value)
{
    int64_t unused = 0;
    if (!known(id, &unused))
        return E_INVALIDARG;
    values.insert(id, value);
    return S_OK;
}

int64_t TestSettingsService::GetValue(uint32_t id, int32_t* status)
{
    logCall(QStringLiteral("GetValue"), QStringLiteral("id=%1").arg(idText(id)));
    int64_t value = 0;
    const bool read = SUCCEEDED(scriptedResult(QStringLiteral("GetValue"))) && lookup(id, &value);
    if (status)
        *status = read ? 0 : 1;
    return read ? value : 0;
}

HRESULT TestSettingsService::SetValue(uint32_t id, int64_t value)
{
    logCall(
        QStringLiteral("SetValue"), QStringLiteral("id=%1 value=%2").arg(idText(id)).arg(value));
    const HRESULT scripted = scriptedResult(QStringLiteral("SetValue"));
    return FAILED(scripted) ? scripted : store(id, value);
}

} // namespace testhost
