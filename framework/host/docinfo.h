// The information record of a document (title, author ...).
#pragma once

#include "platform/com/com.h"

struct IZPdfDocumentInfo : IUnknown {
    // 0 with the text in out (the caller frees it), or a failure.
    virtual HRESULT GetName(BSTR* out) = 0;
    virtual HRESULT GetAuthor(BSTR* out) = 0;
};
constexpr IID IID_IZPdfDocumentInfo = guidFromString("{6F2B8C14-3D7A-4E91-B0C5-8A1D2E4F6B37}");
