// The host's command bars (menus and toolbars it defines by name), the frame
// window that holds a view, and the document's rights policy.
#pragma once

#include "platform/com/com.h"

// One command bar; ShowPopup opens it at a screen point (VT_I4 each), or
// where the host likes when both are VT_EMPTY.
struct IZCommandBar : IUnknown {
    virtual HRESULT ShowPopup(VARIANT x, VARIANT y) = 0;
};
constexpr IID IID_IZCommandBar = guidFromString("{18D43392-C45C-4430-B1CE-5273098816FB}");

// The main window's command bars, found by name (a VT_BSTR).
struct IZCommandBars : IUnknown {
    // The bar arrives with a reference; null when no bar has that name.
    virtual HRESULT FindBar(VARIANT name, IZCommandBar** out) = 0;
};
constexpr IID IID_IZCommandBars = guidFromString("{EB783445-9E41-4D4B-94F3-BBA414DB5C14}");

// The frame window that holds a view.
struct IZPdfViewFrame : IUnknown {
    virtual HRESULT Activate() = 0;
    // The frame's main window, borrowed; queried for IZPdfMainWindow.
    virtual IUnknown* GetMainWindow() = 0;
    // ---- eraser in the view
    virtual HRESULT Notify(struct tvoNotify* record) = 0;
};
constexpr IID IID_IZPdfViewFrame = guidFromString("{612DCD7A-01BF-4838-BC3C-FC3E56A72E0C}");

// The rights a rights-managed document grants.
struct IZPdfRightsPolicy : IUnknown {
    virtual bool IsUseAllowed() = 0;
    virtual bool IsFormEditAllowed() = 0;
    // Whether rights management is in force, and whether it lets the document be saved as another file.
    virtual bool IsActive() = 0;
    virtual bool CanSaveAs() = 0;
    // ---- ink and correction fluid commands
    virtual bool CanAnnotate() = 0;
    // ---- conversion and plugin hand-offs
    virtual bool CanModify() = 0;
    virtual bool CanExport() = 0;
};
constexpr IID IID_IZPdfRightsPolicy = guidFromString("{A778BE52-A4C6-4C66-99E6-5C1CB1E593F4}");
