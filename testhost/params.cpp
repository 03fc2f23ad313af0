#include "testhost/params.h"

#include <QStringList>
#include <cstring>

#include "testhost/application.h"

namespace testhost {

QVariant fromVariant(const VARIANT& v)
{
    if (v.vt == (VT_ARRAY | VT_BSTR) && v.parray) {
        QStringList list;
        int32_t lo = 0, hi = -1;
        SafeArrayGetLBound(v.parray, 1, &lo);
        SafeArrayGetUBound(v.parray, 1, &hi);
        for (int32_t i = lo; i <= hi; ++i) {
            BSTR s = nullptr;
            SafeArrayGetElement(v.parray, &i, &s);
            list << fromBstr(s);
            SysFreeString(s);
        }
        return list;
    }
    switch (v.vt) {
    case VT_BSTR:
        return fromBstr(v.bstrVal);
    case VT_I4:
    case VT_INT:
        return v.lVal;
    case VT_UI4:
    case VT_UINT:
        return v.ulVal;
    case VT_I8:
        return qlonglong(v.llVal);
    case VT_BOOL:
        return v.boolVal != 0;
    case VT_R8:
        return v.dblVal;
    default:
        return QVariant();
    }
}

void toVariant(const QVariant& value, VARIANT* out)
{
    VariantClear(out);
    switch (value.type()) {
    case QVariant::Int:
        out->vt = VT_I4;
        out->lVal = value.toInt();
        break;
    case QVariant::Bool:
        out->vt = VT_BOOL;
        out->boolVal = value.toBool() ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case QVariant::Invalid:
        break;
    default:
        out->vt = VT_BSTR;
        out->bstrVal = toBstr(value.toString());
        break;
    }
}

HRESULT TestCommandParams::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({{IID_IUnknown, static_cast<IZCommandParams*>(this)}}, iid, out);
}

HRESULT TestCommandParams::QueryProperty(int64_t cmdId, uint32_t key, int64_t, void* out)
{
    logCall(QStringLiteral("QueryProperty"), QStringLiteral("key=0x%1").arg(key, 8, 16, QLatin1Char('0')));
    const HRESULT scripted = scriptedResult(QStringLiteral("QueryProperty"));
    if (FAILED(scripted))
        return scripted;
    const uint32_t propId = key >> 16;
    const QVariant* found = nullptr;
    if (keyed.contains(key))
        found = &keyed[key];
    else if (properties.contains(propId))
        found = &properties[propId];
    if (!found || !out)
        return S_FALSE;
    if (propertyType(propId) == 2) {
        const int32_t v = found->toInt();
        std::memcpy(out, &v, sizeof v);
    } else if (propertyType(propId) == 1) {
        BSTR s = toBstr(found->toString());
        std::memcpy(out, &s, sizeof s);
    } else {
        return S_FALSE;
    }
    return S_OK;
}

HRESULT TestCommandParams::SetValue(const WCHAR* name, VARIANT value)
{
    const QString key = fromWide(name);
    const QVariant v = fromVariant(value);
    logCall(QStringLiteral("SetValue"), key + QLatin1Char('=') + v.toStringList().join(QLatin1Char('|')) + v.toString());
    returned.insert(key, v);
    return S_OK;
}

HRESULT TestCommandParams::GetValue(const WCHAR* name, VARIANT* out)
{
    const QString key = fromWide(name);
    logCall(QStringLiteral("GetValue"), key);
    if (!out)
        return E_POINTER;
    auto it = values.constFind(key);
    if (it == values.constEnd()) {
        VariantClear(out);
        return S_FALSE;
    }
    toVariant(*it, out);
    return S_OK;
}

} // namespace testhost
