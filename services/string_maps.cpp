#include "services/string_maps.h"

#include "framework/boundary.h"
#include "platform/com/zcomobject.h"
#include "platform/suite/zsuite.h"

namespace {
// A copy the host takes over; a copy that could not be made is an allocation failure.
HRESULT handOut(BSTR copy, BSTR* out)
{
    *out = copy;
    return copy ? S_OK : E_OUTOFMEMORY;
}
} // namespace

HRESULT ZROStringsMapImpl::QueryInterface(REFIID iid, void** out)
{
    // Like every operation of the map, a null out-pointer is an invalid argument.
    if (!out)
        return E_INVALIDARG;
    // IROStrings is deliberately not answered: hosts take the map whole.
    if (iid == IID_IROStringsMap || iid == IID_IUnknown) {
        *out = static_cast<IROStringsMap*>(this);
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

HRESULT ZROStringsMapImpl::GetCount(uint32_t* out)
{
    if (!out)
        return E_INVALIDARG;
    *out = uint32_t(m_pairs.size());
    return S_OK;
}

HRESULT ZROStringsMapImpl::GetItem(int, BSTR*) { return E_NOTIMPL; }

int32_t ZROStringsMapImpl::IndexOf(BSTR) { return -1; }

HRESULT ZROStringsMapImpl::Join(BSTR* out)
{
    if (!out)
        return E_INVALIDARG;
    return morane::guardedResult([&] {
        QString text;
        for (const auto& pair : m_pairs)
            text += pair.first + QLatin1Char('=') + pair.second + QStringLiteral("\r\n");
        return handOut(toBstr(text), out);
    });
}

HRESULT ZROStringsMapImpl::GetKey(int index, BSTR* out)
{
    if (!out)
        return E_INVALIDARG;
    // Negative indexes fall out of range as large unsigned ones.
    if (uint32_t(index) >= uint32_t(m_pairs.size()))
        return E_ROSTRINGS_INDEX;
    const QString& key = m_pairs[index].first;
    return handOut(toBstr(key), out);
}

HRESULT ZROStringsMapImpl::GetValue(int index, BSTR* out)
{
    if (!out)
        return E_INVALIDARG;
    if (uint32_t(index) >= uint32_t(m_pairs.size()))
        return E_ROSTRINGS_INDEX;
    const QString& value = m_pairs[index].second;
    return handOut(toBstr(value), out);
}

HRESULT ZROStringsMapImpl::GetValueByKey(BSTR key, BSTR* out)
{
    if (!out)
        return E_INVALIDARG;
    return morane::guardedResult([&] {
        const int index = indexOfKey(fromBstr(key));
        if (index < 0)
            return E_FAIL;
        const QString& value = m_pairs[index].second;
        return handOut(toBstr(value), out);
    });
}

int32_t ZROStringsMapImpl::FindKey(BSTR key)
{
    return morane::guardedValue(-1, [&] { return indexOfKey(fromBstr(key)); });
}

int ZROStringsMapImpl::indexOfKey(const QString& key) const
{
    // Exact UTF-16 comparison over the whole length.
    for (int i = 0; i < m_pairs.size(); ++i)
        if (m_pairs[i].first == key)
            return i;
    return -1;
}

void ZROStringsMapImpl::add(const WCHAR* key, const WCHAR* value)
{
    m_pairs.append({ fromWide(key), fromWide(value) });
}

void ZROStringsMapImpl::addBool(const WCHAR* key, int value)
{
    add(key, value ? u"True" : u"False");
}

void ZOpenSaveDlgParams::init(const WCHAR* fileName, const WCHAR* defaultExt, const WCHAR* filter,
    uint32_t filterIndex, const WCHAR* title, uint32_t options, const WCHAR* initialDir, int ctl3D,
    int canCustom)
{
    constexpr uint32_t DontAddToRecent = 0x1000000;
    const QString defaultTitle
        = title ? QString() : zCachedTr("tvo_tvocomm", "Open", "_tvo_OpenDiagTitle", -1);
    add(u"Title", title ? title : wstr(defaultTitle));
    add(u"Options", wstr(QStringLiteral("0x") + QString::number(options, 16)));
    add(u"FilterIndex", wstr(QString::number(filterIndex)));
    add(u"FileName", fileName);
    add(u"DefaultExt", defaultExt);
    addBool(u"Ctl3D", ctl3D);
    add(u"Filter", filter);
    add(u"InitialDir", initialDir);
    addBool(u"CanCustom", canCustom);
    if (options & DontAddToRecent)
        add(u"IsShowRecentTab", u"false");
}

ZAEOShellString* ZAEOShellString::create()
{
    return zbase::ZComObject<ZAEOShellString>::CreateInstance();
}

ZAEOShellString::~ZAEOShellString()
{
    for (BSTR s : m_strings)
        SysFreeString(s);
}

HRESULT ZAEOShellString::QueryInterface(REFIID iid, void** out)
{
    if (!out)
        return E_POINTER;
    if (iid == IID_IROStrings || iid == IID_IUnknown) {
        AddRef();
        *out = static_cast<IROStrings*>(this);
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

HRESULT ZAEOShellString::GetCount(uint32_t* out)
{
    if (!out)
        return E_INVALIDARG;
    *out = uint32_t(m_strings.size());
    return S_OK;
}

HRESULT ZAEOShellString::GetItem(int index, BSTR* out)
{
    if (!out || index < 0 || index >= m_strings.size())
        return E_INVALIDARG;
    BSTR s = m_strings[index];
    return handOut(SysAllocStringLen(s, SysStringLen(s)), out);
}

int32_t ZAEOShellString::IndexOf(BSTR) { return E_NOTIMPL; }

HRESULT ZAEOShellString::Join(BSTR*) { return E_NOTIMPL; }

HRESULT ZAEOShellString::Add(BSTR s)
{
    return morane::guardedResult([&] {
        m_strings.append(s);
        return S_OK;
    });
}
