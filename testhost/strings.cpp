#include "testhost/strings.h"

#include "testhost/application.h"

namespace testhost {

TestStringsMap::TestStringsMap(Items items, QHash<QString, QString> named, const QString& name)
    : HostObject(name)
    , items(std::move(items))
    , named(std::move(named))
{
}

HRESULT TestStringsMap::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, static_cast<IROStringsMap*>(this) },
                               { IID_IROStrings, static_cast<IROStringsMap*>(this) },
                               { IID_IROStringsMap, static_cast<IROStringsMap*>(this) } },
        iid, out);
}

HRESULT TestStringsMap::GetCount(uint32_t* out)
{
    logCall(QStringLiteral("GetCount"));
    if (!out)
        return E_INVALIDARG;
    *out = uint32_t(items.size());
    return S_OK;
}

HRESULT TestStringsMap::GetItem(int index, BSTR* out)
{
    logCall(QStringLiteral("GetItem"), QString::number(index));
    if (!out || !inRange(index))
        return E_INVALIDARG;
    *out = toBstr(items[index].first);
    return S_OK;
}

int32_t TestStringsMap::IndexOf(BSTR item)
{
    const QString text = fromBstr(item);
    logCall(QStringLiteral("IndexOf"), text);
    for (int i = 0; i < items.size(); ++i)
        if (items[i].first == text)
            return i;
    return -1;
}

HRESULT TestStringsMap::Join(BSTR* out)
{
    logCall(QStringLiteral("Join"));
    if (!out)
        return E_INVALIDARG;
    QString text;
    for (const auto& item : items)
        text += item.first + QStringLiteral("\r\n");
    *out = toBstr(text);
    return S_OK;
}

HRESULT TestStringsMap::GetKey(int index, BSTR* out)
{
    logCall(QStringLiteral("GetKey"), QString::number(index));
    if (!out)
        return E_INVALIDARG;
    if (!inRange(index))
        return E_ROSTRINGS_INDEX;
    *out = toBstr(items[index].second);
    return S_OK;
}

HRESULT TestStringsMap::GetValue(int index, BSTR* out)
{
    logCall(QStringLiteral("GetValue"), QString::number(index));
    if (!out)
        return E_INVALIDARG;
    if (!inRange(index))
        return E_ROSTRINGS_INDEX;
    *out = toBstr(items[index].first);
    return S_OK;
}

HRESULT TestStringsMap::GetValueByKey(BSTR key, BSTR* out)
{
    const QString text = fromBstr(key);
    logCall(QStringLiteral("GetValueByKey"), text);
    if (!out)
        return E_INVALIDARG;
    auto it = named.constFind(text);
    if (it != named.constEnd()) {
        *out = toBstr(*it);
        return S_OK;
    }
    const int index = indexOfKey(text);
    if (index < 0)
        return E_FAIL;
    *out = toBstr(items[index].first);
    return S_OK;
}

int32_t TestStringsMap::FindKey(BSTR key)
{
    const QString text = fromBstr(key);
    logCall(QStringLiteral("FindKey"), text);
    return indexOfKey(text);
}

int TestStringsMap::indexOfKey(const QString& key) const
{
    for (int i = 0; i < items.size(); ++i)
        if (items[i].second == key)
            return i;
    return -1;
}

} // namespace testhost
