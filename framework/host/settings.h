// The host's settings store, reached through IZApplication::QueryService. It
// addresses every setting by the id of the library's settings schema.
#pragma once

#include "platform/com/com.h"

struct IZSettingsService : IUnknown {
    // The stored value of a setting; when status is given it is set non-zero
    // when the value could not be read.
    virtual int64_t GetValue(uint32_t id, int32_t* status) = 0;
    virtual HRESULT SetValue(uint32_t id, int64_t value) = 0;
};
constexpr IID IID_IZSettingsService = guidFromString("{7B1D3459-647C-4E31-B968-965975674158}");
