// The command protocol between the host and the library: handlers, items,
// dispatchers, the host's parameter object and the action targets.
#pragma once

#include <cstdint>

#include "platform/com/com.h"

struct IZApplication;
struct IZCommandParams;

// Property ids: bits 8-15 are the value type, bits 0-7 an index within it.
enum CommandPropertyId : uint32_t {
    PropText = 257,
    PropString102 = 0x102,
    PropString104 = 0x104,
    PropInteger201 = 0x201,
    PropVisible = 514,
    PropEnabled = 515,
    PropChecked = 516,
    PropListIndex = 517,
    PropValue = 518,
    PropListItems = 1025,
    PropInterface402 = 0x402,
    PropInterface501 = 0x501,
    PropArray601 = 0x601,
};
constexpr uint32_t PropRefresh = 0;
constexpr uint32_t PropRelease = 0xFFFF;
constexpr uint32_t propertyType(uint32_t propId) { return (propId >> 8) & 0xFF; }
constexpr uint32_t commandKey(uint32_t propId, uint32_t cmdId) { return propId << 16 | cmdId; }

struct ICommandItem {
    virtual void SetVisible(int value) = 0;
    virtual void SetEnabled(int value) = 0;
    virtual void SetChecked(int value) = 0;
    virtual void SetValue(int value) = 0;
    virtual void SetListIndex(int value) = 0;
    virtual void SetListItems(IUnknown* items) = 0;
    virtual void SetText(const WCHAR* text) = 0;
    virtual void SetString104(const WCHAR* text) = 0;
    virtual void SetInterface402(IUnknown* object) = 0;
    virtual void SetProperty(uint32_t propId, uint64_t value) = 0;
    virtual void SetInteger201(int value) = 0;
    virtual void SetString102(const WCHAR* text) = 0;
    virtual void SetInterface501(IUnknown* object) = 0;
    virtual void SetArray601(SAFEARRAY* array) = 0;
    virtual ~ICommandItem() = default;
};

struct ICommandHandle {
    virtual ~ICommandHandle() = default;
    virtual int32_t Execute(int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params,
                            IZApplication* app) = 0;
    virtual int32_t UpdateState(uint16_t cmdId, int64_t hostArg, IZApplication* app,
                                ICommandItem* item) = 0;
    virtual int32_t UpdateInterfaceState(uint16_t cmdId, int64_t hostArg, IZApplication* app,
                                         ICommandItem* item) = 0;
    virtual int32_t SetContext(void* context)
    {
        m_context = context;
        return 0;
    }
    virtual void* GetContext() { return m_context; }

private:
    void* m_context = nullptr;
};

struct ICommandDispatcher {
    virtual HRESULT RegisterCommand(uint32_t cmdId, uint32_t propId, ICommandHandle* handler,
                                    int32_t defaultValue) = 0;

protected:
    ~ICommandDispatcher() = default;
};

struct ICommandDispatcherEx : IUnknown, ICommandDispatcher {
    virtual HRESULT QueryCommandState(int64_t unused, uint32_t key, int64_t hostArg, void* out) = 0;
    virtual HRESULT ExecuteCommand(int64_t hostArg, uint32_t cmdId, uint32_t flags,
                                   IZCommandParams* params) = 0;
};
constexpr IID IID_ICommandDispatcherEx = guidFromString("{7FC90B45-D89D-4EE5-BF7E-89194B9A8442}");

// The host's parameter object of one execute.
struct IZCommandParams : IUnknown {
    virtual HRESULT QueryProperty(int64_t cmdId, uint32_t key, int64_t reserved, void* out) = 0;
    virtual HRESULT SetValue(const WCHAR* name, VARIANT value) = 0;
    virtual HRESULT GetValue(const WCHAR* name, VARIANT* out) = 0;
};

// Action targets: what the host calls on a sink to query and execute.
struct IDataPump : IUnknown {};
constexpr IID IID_IDataPump = guidFromString("{697341F1-B1B7-411E-A2A1-AB66D732EABE}");

struct IActionTarget : IDataPump {
    virtual HRESULT QueryCommandState(int64_t unused, uint32_t key, int64_t hostArg, void* out) = 0;
    virtual HRESULT Reserved4() = 0;
    virtual HRESULT Reserved5() = 0;
    virtual HRESULT Reserved6() = 0;
    virtual HRESULT Reserved7() = 0;
    virtual HRESULT Reserved8() = 0;
    virtual const WCHAR* GetText() = 0;
    virtual HRESULT Reserved10() = 0;
    virtual HRESULT ExecuteCommand(int64_t hostArg, uint32_t cmdId, uint32_t flags,
                                   IZCommandParams* params) = 0;
    virtual HRESULT QueryGroupState(const GUID* key, int* state) = 0;
};
constexpr IID IID_IActionTarget = guidFromString("{A5B460A0-907D-4F71-AF46-5EC6435A9638}");

struct IROStringsMap;

// Events the host delivers to a sink.
struct IGeneralEvent : IUnknown {
    virtual HRESULT OnEvent(uint32_t eventId, IROStringsMap* args, IROStringsMap* namedArgs) = 0;
};
constexpr IID IID_IGeneralEvent = guidFromString("{D3BC6B64-929F-4804-88BA-3051BEB43A94}");
