// Parameter maps for host dialogs and string lists for list-valued command
// properties.
#pragma once

#include <QPair>
#include <QString>
#include <QVector>

#include "framework/host/strings.h"

namespace zbase {
// An interface object that lives on its caller's stack: nothing is counted.
template <typename Interface> class ZNonAddRefReleaseUnknown : public Interface {
public:
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
};
} // namespace zbase

// Ordered key/value pairs, duplicates allowed. Built on the stack of the
// function that opens the dialog; the dialog must not keep it.
class ZROStringsMapImpl : public zbase::ZNonAddRefReleaseUnknown<IROStringsMap> {
public:
    ZROStringsMapImpl() = default;
    ZROStringsMapImpl(const ZROStringsMapImpl&) = delete;
    ZROStringsMapImpl& operator=(const ZROStringsMapImpl&) = delete;
    ~ZROStringsMapImpl() = default;

    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT GetCount(uint32_t* out) override;
    HRESULT GetItem(int index, BSTR* out) override;
    int32_t IndexOf(BSTR item) override;
    HRESULT Join(BSTR* out) override;
    HRESULT GetKey(int index, BSTR* out) override;
    HRESULT GetValue(int index, BSTR* out) override;
    HRESULT GetValueByKey(BSTR key, BSTR* out) override;
    int32_t FindKey(BSTR key) override;

    // A null key or value is stored as an empty string.
    void add(const WCHAR* key, const WCHAR* value);
    void addBool(const WCHAR* key, int value);

private:
    int indexOfKey(const QString& key) const;

    QVector<QPair<QString, QString>> m_pairs;
};

// The map of the host's open and save dialogs.
class ZOpenSaveDlgParams : public ZROStringsMapImpl {
public:
    void init(const WCHAR* fileName, const WCHAR* defaultExt, const WCHAR* filter,
        uint32_t filterIndex, const WCHAR* title, uint32_t options, const WCHAR* initialDir,
        int ctl3D, int canCustom);
};

// A counted list of strings it owns; made through zbase::ZComObject.
class ZAEOShellString : public IROStrings {
public:
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT GetCount(uint32_t* out) override;
    HRESULT GetItem(int index, BSTR* out) override;
    int32_t IndexOf(BSTR item) override;
    HRESULT Join(BSTR* out) override;

    virtual ~ZAEOShellString();
    // Takes ownership of s.
    virtual HRESULT Add(BSTR s);

    // A new empty list with one reference.
    static ZAEOShellString* create();

protected:
    ZAEOShellString() = default;

private:
    QVector<BSTR> m_strings;
};
