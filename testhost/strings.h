// The host's own argument lists: what it hands the library with its events.
#pragma once

#include <QHash>
#include <QPair>
#include <QVector>

#include "framework/host/strings.h"
#include "testhost/hostobject.h"

namespace testhost {

// Positional items, each with a key, and named values looked up by key.
class TestStringsMap : public IROStringsMap, public HostObject {
public:
    using Items = QVector<QPair<QString, QString>>; // (item, key)

    explicit TestStringsMap(Items items = {}, QHash<QString, QString> named = {},
        const QString& name = QStringLiteral("Args"));
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;

    HRESULT GetCount(uint32_t* out) override;
    HRESULT GetItem(int index, BSTR* out) override;
    int32_t IndexOf(BSTR item) override;
    HRESULT Join(BSTR* out) override;
    HRESULT GetKey(int index, BSTR* out) override;
    // The item at the index.
    HRESULT GetValue(int index, BSTR* out) override;
    // A named value, else the item of the first pair with that key.
    HRESULT GetValueByKey(BSTR key, BSTR* out) override;
    int32_t FindKey(BSTR key) override;

    Items items;
    QHash<QString, QString> named;

private:
    bool inRange(int index) const { return index >= 0 && index < items.size(); }
    int indexOfKey(const QString& key) const;
};

} // namespace testhost
