// A command item that remembers what a handler set, for calling handlers
// directly through ICommandHandle.
#pragma once

#include <QMap>

#include "framework/host/command.h"

struct RecordingItem : ICommandItem {
    // Integer properties set, by property id.
    QMap<uint32_t, int> ints;
    int calls = 0;

    void SetVisible(int v) override { setInt(PropVisible, v); }
    void SetEnabled(int v) override { setInt(PropEnabled, v); }
    void SetChecked(int v) override { setInt(PropChecked, v); }
    void SetValue(int v) override { setInt(PropValue, v); }
    void SetListIndex(int v) override { setInt(PropListIndex, v); }
    void SetListItems(IUnknown*) override { ++calls; }
    void SetText(const WCHAR*) override { ++calls; }
    void SetString104(const WCHAR*) override { ++calls; }
    void SetInterface402(IUnknown*) override { ++calls; }
    void SetProperty(uint32_t propId, uint64_t v) override { setInt(propId, int(v)); }
    void SetInteger201(int v) override { setInt(PropInteger201, v); }
    void SetString102(const WCHAR*) override { ++calls; }
    void SetInterface501(IUnknown*) override { ++calls; }
    void SetArray601(SAFEARRAY*) override { ++calls; }

    // The Enabled value set, or -1 when the handler left it.
    int enabled() const { return ints.value(PropEnabled, -1); }

private:
    void setInt(uint32_t propId, int v)
    {
        ++calls;
        ints[propId] = v;
    }
};
