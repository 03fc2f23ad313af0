#pragma once

#include "framework/host/command.h"

// A sub-window's sink: takes one host event and answers every action with a constant.
class ZPdfWindowEvent : public IGeneralEvent, public IActionTarget {
public:
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT OnEvent(uint32_t eventId, IROStringsMap* args, IROStringsMap* namedArgs) override;
    virtual ~ZPdfWindowEvent() = default;

    HRESULT QueryCommandState(int64_t, uint32_t, int64_t, void*) override { return S_OK; }
    HRESULT Reserved4() override { return S_OK; }
    HRESULT Reserved5() override { return E_NOTIMPL; }
    HRESULT Reserved6() override { return S_OK; }
    HRESULT Reserved7() override { return E_NOTIMPL; }
    HRESULT Reserved8() override { return E_NOTIMPL; }
    const WCHAR* GetText() override { return u""; }
    HRESULT Reserved10() override { return S_OK; }
    HRESULT ExecuteCommand(int64_t, uint32_t, uint32_t, IZCommandParams*) override { return S_OK; }
    HRESULT QueryGroupState(const GUID*, int*) override { return S_OK; }
};
