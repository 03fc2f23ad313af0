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
} // namespace

ZCmdItem::~ZCmdItem()
{
    clearValues();
    handler = nullptr;
    for (Slot& s : props)
        s = Slot{};
    count = 0;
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

ZCmdItem::Slot* ZCmdItem::findSlot(uint32_t propId)
{
    for (int i = 0; i < count; ++i)
        if (props[i].propId == propId)
            return &props[i];
    return nullptr;
}

void ZCmdItem::clearValues()
{
    for (int i = 0; i < count; ++i) {
        Slot& s = props[i];
        if (s.present) {
            freeValue(s.propId, s.value);
            s.value = 0;
            s.present = 0;
        }
    }
}

void ZCmdItem::SetProperty(uint32_t propId, uint64_t value)
{
    Slot* s = findSlot(propId);
    if (!s) {
        // The item owns what it was given, even without a slot for it.
        freeValue(propId, value);
        return;
    }
    if (s->present)
        freeValue(propId, s->value);
    s->value = value;
    s->present = 1;
}

void ZCmdItem::SetVisible(int value) { SetProperty(PropVisible, fromInt(value)); }
void ZCmdItem::SetEnabled(int value) { SetProperty(PropEnabled, fromInt(value)); }
void ZCmdItem::SetChecked(int value) { SetProperty(PropChecked, fromInt(value)); }
void ZCmdItem::SetValue(int value) { SetProperty(PropValue, fromInt(value)); }
void ZCmdItem::SetListIndex(int value) { SetProperty(PropListIndex, fromInt(value)); }
void ZCmdItem::SetListItems(IUnknown* items) { SetProperty(PropListItems, addRefed(items)); }
void ZCmdItem::SetText(const WCHAR* text) { SetProperty(PropText, copied(text)); }
void ZCmdItem::SetString104(const WCHAR* text) { SetProperty(PropString104, copied(text)); }
void ZCmdItem::SetInterface402(IUnknown* object) { SetProperty(PropInterface402, addRefed(object)); }
void ZCmdItem::SetInteger201(int value) { SetProperty(PropInteger201, fromInt(value)); }
void ZCmdItem::SetString102(const WCHAR* text) { SetProperty(PropString102, copied(text)); }
void ZCmdItem::SetInterface501(IUnknown* object) { SetProperty(PropInterface501, addRefed(object)); }
void ZCmdItem::SetArray601(SAFEARRAY* array) { SetProperty(PropArray601, fromPointer(array)); }
