#include "framework/cmditem.h"

namespace {
uint64_t fromInt(int value) { return uint64_t(int64_t(value)); }

uint64_t fromPointer(const void* p) { return uint64_t(reinterpret_cast<uintptr_t>(p)); }

uint64_t addRefed(IUnknown* object)
{
    if (object)
        object->AddRef();
    return fromPointer(object);
}

uint64_t copied(const WCHAR* text) { return fromPointer(SysAllocString(text)); }

bool owningType(uint32_t propId)
{
    switch (propertyType(propId)) {
    case 1:
    case 4:
    case 5:
    case 6:
        return true;
    default:
        return false;
    }
}
} // namespace

ZCmdItem::~ZCmdItem()
{
    clearValues();
    handler = nullptr;
    m_count = 0;
    m_owning = m_onDemand = m_eager = 0;
}

void ZCmdItem::freeValue(uint32_t propId, uint64_t value)
{
    if (!value)
        return;
    void* p = reinterpret_cast<void*>(uintptr_t(value));
    switch (propertyType(propId)) {
    case 1:
        SysFreeString(static_cast<BSTR>(p));
        break;
    case 4:
    case 5:
        static_cast<IUnknown*>(p)->Release();
        break;
    case 6:
        SafeArrayDestroy(static_cast<SAFEARRAY*>(p));
        break;
    default:
        break;
    }
}

bool ZCmdItem::addProperty(uint32_t propId, int32_t defaultValue)
{
    if (findSlot(propId) >= 0)
        return true;
    if (m_count >= MaxProperties)
        return false;
    const int i = m_count++;
    const uint8_t bit = uint8_t(1u << i);
    m_propIds[i] = propId;
    m_defaults[i] = defaultValue;
    if (owningType(propId))
        m_owning |= bit;
    if (propertyType(propId) == 4)
        m_onDemand |= bit;
    else
        m_eager |= bit;
    return true;
}

void ZCmdItem::clearSlots(uint32_t slots)
{
    // Only the values that need freeing are visited.
    uint32_t owned = slots & m_owning;
    m_filled &= uint8_t(~slots);
    while (owned) {
        const int i = __builtin_ctz(owned);
        owned &= owned - 1;
        freeValue(m_propIds[i], m_values[i]);
    }
}

void ZCmdItem::SetProperty(uint32_t propId, uint64_t value)
{
    const int i = findSlot(propId);
    if (i < 0) {
        // The item owns what it was given, even without a slot for it.
        freeValue(propId, value);
        return;
    }
    if (isFilled(i) && (m_owning >> i & 1))
        freeValue(propId, m_values[i]);
    m_values[i] = value;
    m_filled |= uint8_t(1u << i);
}

void ZCmdItem::SetVisible(int value) { SetProperty(PropVisible, fromInt(value)); }
void ZCmdItem::SetEnabled(int value) { SetProperty(PropEnabled, fromInt(value)); }
void ZCmdItem::SetChecked(int value) { SetProperty(PropChecked, fromInt(value)); }
void ZCmdItem::SetValue(int value) { SetProperty(PropValue, fromInt(value)); }
void ZCmdItem::SetListIndex(int value) { SetProperty(PropListIndex, fromInt(value)); }
void ZCmdItem::SetListItems(IUnknown* items) { SetProperty(PropListItems, addRefed(items)); }
void ZCmdItem::SetText(const WCHAR* text) { SetProperty(PropText, copied(text)); }
void ZCmdItem::SetString104(const WCHAR* text) { SetProperty(PropString104, copied(text)); }
void ZCmdItem::SetInterface402(IUnknown* object)
{
    SetProperty(PropInterface402, addRefed(object));
}
void ZCmdItem::SetInteger201(int value) { SetProperty(PropInteger201, fromInt(value)); }
void ZCmdItem::SetString102(const WCHAR* text) { SetProperty(PropString102, copied(text)); }
void ZCmdItem::SetInterface501(IUnknown* object)
{
    SetProperty(PropInterface501, addRefed(object));
}
void ZCmdItem::SetArray601(SAFEARRAY* array) { SetProperty(PropArray601, fromPointer(array)); }
