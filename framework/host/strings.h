// Read-only string lists and key/value maps exchanged with the host: dialog
// parameters, host event arguments and list-valued command properties.
// Every BSTR handed out is a new copy the receiver frees.
#pragma once

#include <cstdint>

#include "platform/com/com.h"

struct IROStrings : IUnknown {
    virtual HRESULT GetCount(uint32_t* out) = 0;
    virtual HRESULT GetItem(int index, BSTR* out) = 0;
    // Index of the item, -1 when absent (implementations may answer E_NOTIMPL).
    virtual int32_t IndexOf(BSTR item) = 0;
    virtual HRESULT Join(BSTR* out) = 0;
};
constexpr IID IID_IROStrings = guidFromString("{8C70E764-B4C4-4530-881F-28442CCF473A}");

struct IROStringsMap : IROStrings {
    virtual HRESULT GetKey(int index, BSTR* out) = 0;
    virtual HRESULT GetValue(int index, BSTR* out) = 0;
    virtual HRESULT GetValueByKey(BSTR key, BSTR* out) = 0;
    // Index of the first pair with this key, -1 when absent.
    virtual int32_t FindKey(BSTR key) = 0;
};
constexpr IID IID_IROStringsMap = guidFromString("{CFFAB09E-5D17-4ECE-B041-F82FC526B4D9}");

// Index outside a map.
constexpr HRESULT E_ROSTRINGS_INDEX = static_cast<HRESULT>(0xFFF10001u);
