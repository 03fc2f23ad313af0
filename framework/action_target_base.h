#pragma once

#include "framework/host/command.h"

// The constant slots the main-window and sub-window sinks answer alike.
class ZActionTargetBase : public IActionTarget {
public:
    HRESULT Reserved4() override { return S_OK; }
    HRESULT Reserved5() override { return E_NOTIMPL; }
    HRESULT Reserved6() override { return S_OK; }
    HRESULT Reserved7() override { return E_NOTIMPL; }
    HRESULT Reserved8() override { return E_NOTIMPL; }
    const WCHAR* GetText() override { return u""; }
    HRESULT Reserved10() override { return S_OK; }
};
