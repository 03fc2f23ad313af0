// The host's settings store: values by setting id, the schema default for an
// id never written. Every read and write the library makes is logged.
#pragma once

#include <QHash>
#include <functional>

#include "framework/host/settings.h"
#include "services/settings_schema.h"
#include "testhost/hostobject.h"

namespace testhost {

class TestSettingsService : public IZSettingsService, public HostObject {
public:
    // Where the store finds the schema of the ids it knows.
    using SchemaSource = std::function<const PdfSettingsSchemaHeader*()>;

    explicit TestSettingsService(SchemaSource schema)
        : HostObject(QStringLiteral("Settings"))
        , m_schema(std::move(schema))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;

    // Logged; a failure scripted for "GetValue" makes every read fail (0, status 1).
    int64_t GetValue(uint32_t id, int32_t* status) override;
    // Logged; answers a result scripted for "SetValue" without storing.
    HRESULT SetValue(uint32_t id, int64_t value) override;

    // What the store holds for an id, without a log line: the written value,
    // else the schema default (0 for the group and string slots). False for an
    // id the schema does not know.
    bool lookup(uint32_t id, int64_t* value) const;
    // Stores a value without a log line; E_INVALIDARG for an id the schema does not know.
    HRESULT store(uint32_t id, int64_t value);

    // Values written, by id.
    QHash<uint32_t, int64_t> values;

private:
    bool known(uint32_t id, int64_t* schemaDefault) const;

    SchemaSource m_schema;
};

// The library's own schema, built on first use as the library builds it.
inline const PdfSettingsSchemaHeader* librarySettingsSchema()
{
    GetPdfSettingsSchema();
    return &PdfSettingsSchema::header();
}

} // namespace testhost
