#pragma once

#include <cstdint>
#include <cstring>

#include "framework/host/command.h"

// One command's entry in a dispatcher: its handler and up to eight typed
// properties. It owns the values it holds, so it is built in place and never
// copied. Which slots hold a value, which values must be freed and which are
// filled on demand are bit masks, so a refresh touches only what it needs.
class ZCmdItem final : public ICommandItem {
public:
    static constexpr int MaxProperties = 8;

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

    // Registration: false when the property is new and all eight slots are taken.
    bool addProperty(uint32_t propId, int32_t defaultValue);

    // Frees every value held; every slot becomes empty.
    void clearValues()
    {
        if (m_filled)
            clearSlots(m_filled);
    }
    // Every empty slot that is not filled on demand takes its default.
    void fillDefaults()
    {
        uint32_t empty = m_eager & ~m_filled;
        m_filled |= uint8_t(empty);
        while (empty) {
            const int i = __builtin_ctz(empty);
            empty &= empty - 1;
            m_values[i] = uint64_t(int64_t(m_defaults[i]));
        }
    }
    // The slot of a property, or -1.
    int findSlot(uint32_t propId) const
    {
        for (int i = 0; i < m_count; ++i)
            if (m_propIds[i] == propId)
                return i;
        return -1;
    }
    bool isFilled(int slot) const { return m_filled >> slot & 1; }
    bool isOnDemand(int slot) const { return m_onDemand >> slot & 1; }
    // Gives an empty on-demand slot its default.
    void fillDefault(int slot)
    {
        if (!isFilled(slot)) {
            m_values[slot] = uint64_t(int64_t(m_defaults[slot]));
            m_filled |= uint8_t(1u << slot);
        }
    }
    // Hands a slot's value to the reader (4 bytes for an integer, else 8; an
    // empty slot reads as 0) and empties it. Without a reader the value is freed.
    void takeValue(int slot, void* out)
    {
        const uint32_t bit = 1u << slot;
        const uint64_t value = (m_filled & bit) ? m_values[slot] : 0;
        m_filled &= uint8_t(~bit);
        if (out) {
            if (propertyType(m_propIds[slot]) == 2) {
                const int32_t v = int32_t(value);
                std::memcpy(out, &v, sizeof v);
            } else {
                std::memcpy(out, &value, sizeof value);
            }
        } else if (m_owning & bit) {
            // Nobody takes the value, so it must not leak.
            freeValue(m_propIds[slot], value);
        }
    }

    // Frees a value of the given property by its value type.
    static void freeValue(uint32_t propId, uint64_t value);

    ICommandHandle* handler = nullptr;
    uint8_t unsupported = 0;

private:
    void clearSlots(uint32_t slots);

    uint8_t m_count = 0;
    uint8_t m_filled = 0; // slots holding a value
    uint8_t m_owning = 0; // slots whose values are strings, interfaces or arrays
    uint8_t m_onDemand = 0; // interface slots, filled when read
    uint8_t m_eager = 0; // slots that take their default at a refresh
    uint32_t m_propIds[MaxProperties] = {};
    int32_t m_defaults[MaxProperties] = {};
    uint64_t m_values[MaxProperties] = {};
};
