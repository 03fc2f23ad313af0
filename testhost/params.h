#pragma once

#include <QHash>
#include <QVariant>

#include "framework/host/command.h"
#include "testhost/hostobject.h"

namespace testhost {

// The host's parameter object of one execute: values a test or scenario set.
class TestCommandParams : public IZCommandParams, public HostObject {
public:
    TestCommandParams() : HostObject(QStringLiteral("Params")) {}
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT QueryProperty(int64_t cmdId, uint32_t key, int64_t reserved, void* out) override;
    HRESULT SetValue(const WCHAR* name, VARIANT value) override;
    HRESULT GetValue(const WCHAR* name, VARIANT* out) override;

    // Properties attached to the invoking control, by property id (int or string).
    QHash<uint32_t, QVariant> properties;
    // Answers by the full key (property id << 16 | command id), asked before `properties`.
    QHash<uint32_t, QVariant> keyed;
    // Named values the host hands to the command.
    QHash<QString, QVariant> values;
    // Named values the command handed back.
    QHash<QString, QVariant> returned;
    // Properties of the invoking control by name ("entrance"), as the main
    // window's GetCommandTriggerProperty reads them.
    QHash<QString, QVariant> triggerProperties;
};

// Variant <-> QVariant for the types the library passes.
QVariant fromVariant(const VARIANT& v);
void toVariant(const QVariant& value, VARIANT* out);

} // namespace testhost
