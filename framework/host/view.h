// The host's PDF view.
#pragma once

#include "framework/host/application.h"
#include "platform/com/com.h"

struct tvoNotify;

struct IZPdfView : IUnknown {
    // ---- helpers (command helpers, string maps, notification records)
    virtual int IsReadingMode() = 0;
    virtual HRESULT Notify(tvoNotify* record) = 0;

    // ---- commands and application sink
    // The view's own action target, borrowed; null when it has none.
    virtual IActionTarget* GetActionTarget() = 0;

    // ---- permission checks and view/edit helpers

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink

};
constexpr IID IID_IZPdfView = guidFromString("{2FF02E81-3A8B-4732-9DA5-128504E59C47}");
