#pragma once

#include "framework/action_target_base.h"
#include "framework/host/command.h"

// A sub-window's sink: takes one host event and answers every action with a constant.
class ZPdfWindowEvent : public IGeneralEvent, public ZActionTargetBase {
public:
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT OnEvent(uint32_t eventId, IROStringsMap* args, IROStringsMap* namedArgs) override;
    virtual ~ZPdfWindowEvent() = default;

    HRESULT QueryCommandState(int64_t, uint32_t, int64_t, void*) override { return S_OK; }
    HRESULT ExecuteCommand(int64_t, uint32_t, uint32_t, IZCommandParams*) override { return S_OK; }
    HRESULT QueryGroupState(const GUID*, int*) override { return S_OK; }
};
