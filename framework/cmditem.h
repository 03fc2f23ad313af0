#pragma once

#include <cstdint>

#include "framework/host/command.h"

// One command's entry in a dispatcher: its handler and up to eight typed
// properties. It owns the values it holds, so it is built in place and never
// copied.
class ZCmdItem final : public ICommandItem {
public:
    static constexpr int MaxProperties = 8;
    struct Slot {
        uint64_t value;
        uint32_t present;
        uint32_t propId;
        uint64_t defaultValue;
    };

    ZCmdItem() = default;
    ZCmdItem(const ZCmdItem&) = delete;
    ZCmdItem& operator=(const ZCmdItem&) = delete;
    ~ZCmdItem() override;

    void SetVisible(int value) override;
    void SetEnabled(int value) override;
    void SetChecked(int value) override;
    void SetValue(int value) override;
    void SetListIndex(int value) override;
    void SetListItems(IUnknown* items) override;
    void SetText(const WCHAR* text) override;
    void SetString104(const WCHAR* text) override;
    void SetInterface402(IUnknown* object) override;
    void SetProperty(uint32_t propId, uint64_t value) override;
    void SetInteger201(int value) override;
    void SetString102(const WCHAR* text) override;
    void SetInterface501(IUnknown* object) override;
    void SetArray601(SAFEARRAY* array) override;

    void clearValues();
    Slot* findSlot(uint32_t propId);

    // Frees a value of the given property by its value type.
    static void freeValue(uint32_t propId, uint64_t value);

    ICommandHandle* handler = nullptr;
    Slot props[MaxProperties] = {};
    int32_t count = 0;
    int32_t unsupported = 0;
};
