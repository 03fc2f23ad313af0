// The command protocol between the host and the library: handlers, items,
// dispatchers, the host's parameter object and the action targets.
//
// Reading a command's state. A query key is commandKey(propId, cmdId); the
// host reads through a dispatcher's or a sink's QueryCommandState(0, key,
// hostArg, out):
//  - First a refresh, key commandKey(PropRefresh, cmdId) with out null: the
//    command works out its state and every property it registered takes its
//    value, or its default where the command set none. The refresh answers
//    the command's result: S_OK, or S_CMD_NOTHANDLED when the command takes
//    no part now (every read of it then answers S_CMD_NOTHANDLED and writes
//    nothing, until the next refresh).
//  - Then each property once. A read hands the value out and empties it: a
//    second read before the next refresh answers 0. Without a refresh a
//    property reads 0, not its default. A property the command never
//    registered answers S_OK and writes nothing, so start out at 0. An
//    unknown command answers S_CMD_NOTHANDLED.
//  - The value's type is propertyType(propId): 1 a BSTR the reader frees
//    with SysFreeString; 2 an int32_t (4 bytes written); 4 and 5 an
//    interface with a reference the reader releases; 6 a SAFEARRAY* the
//    reader frees with SafeArrayDestroy. Every type but 2 writes 8 bytes.
//    Type 4 (PropListItems, PropInterface402) is asked of the command at
//    each read rather than at the refresh. A read with out null frees the
//    value.
//  - commandKey(PropRelease, cmdId) frees the values not read.
// The registered properties and defaults of every command: entry/commands.h.
#pragma once

#include <cstdint>

#include "platform/com/com.h"

struct IZApplication;
struct IZCommandParams;

// Property ids: bits 8-15 are the value type, bits 0-7 an index within it.
// The ids of type 2 read as int32_t: Visible, Enabled and Checked 0 or 1,
// ListIndex and Value a number whose meaning is the command's.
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
// Not properties: the refresh and the release of a command's values.
constexpr uint32_t PropRefresh = 0;
constexpr uint32_t PropRelease = 0xFFFF;
constexpr uint32_t propertyType(uint32_t propId) { return (propId >> 8) & 0xFF; }
constexpr uint32_t commandKey(uint32_t propId, uint32_t cmdId) { return propId << 16 | cmdId; }

// What a command's state is written to. The library's dispatchers implement
// it; a host implements it only to run a handler itself.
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

// A command's handler: the library's own, or one a host registers with a
// dispatcher of its own. Execute and UpdateState answer S_OK, a result of the
// command's, or S_CMD_NOTHANDLED to decline.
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
    // Adds a property with its default to a command; the first registration
    // of an id names its handler, later ones keep it. S_FALSE refuses a null
    // handler, a non-zero default of a string, interface or array property,
    // or a ninth property. The handler is borrowed: it outlives the
    // dispatcher.
    virtual HRESULT RegisterCommand(uint32_t cmdId, uint32_t propId, ICommandHandle* handler,
                                    int32_t defaultValue) = 0;

protected:
    ~ICommandDispatcher() = default;
};

struct ICommandDispatcherEx : IUnknown, ICommandDispatcher {
    // The query protocol at the top of this header; hostArg is handed to the
    // command as it is.
    virtual HRESULT QueryCommandState(int64_t unused, uint32_t key, int64_t hostArg, void* out) = 0;
    // Runs the command: its result, S_CMD_NOTHANDLED for an unknown id.
    // params may be null; the command reads it during the call only.
    virtual HRESULT ExecuteCommand(int64_t hostArg, uint32_t cmdId, uint32_t flags,
                                   IZCommandParams* params) = 0;
};
constexpr IID IID_ICommandDispatcherEx = guidFromString("{7FC90B45-D89D-4EE5-BF7E-89194B9A8442}");

// The host's parameter object of one execute, borrowed for the call. A first
// host may pass null: every value then reads as absent. QueryProperty(first,
// commandKey(propId, cmdId), 0, out) writes what the invoking control carries
// for the property (an int32_t for type 2; first is 0 or the execute's
// hostArg); the library starts out at 0 and reads it whatever the answer.
// GetValue answers a named value ("shellEntryType"...); it leaves out empty
// for a name it does not have.
struct IZCommandParams : IUnknown {
    virtual HRESULT QueryProperty(int64_t cmdId, uint32_t key, int64_t reserved, void* out) = 0;
    virtual HRESULT SetValue(const WCHAR* name, VARIANT value) = 0;
    virtual HRESULT GetValue(const WCHAR* name, VARIANT* out) = 0;
};

// Action targets: what the host calls on a sink to query and execute. A host
// has no use for the Reserved operations; GetText answers an empty text.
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
    // The state of a group of the host's command bars; S_CMD_GROUPNOTHANDLED
    // for a group the sink does not answer.
    virtual HRESULT QueryGroupState(const GUID* key, int* state) = 0;
};
constexpr IID IID_IActionTarget = guidFromString("{A5B460A0-907D-4F71-AF46-5EC6435A9638}");

struct IROStringsMap;

// Events the host delivers to a sink. A sink answers S_CMD_NOTHANDLED to an
// event it does not take; the two maps are borrowed for the call.
struct IGeneralEvent : IUnknown {
    virtual HRESULT OnEvent(uint32_t eventId, IROStringsMap* args, IROStringsMap* namedArgs) = 0;
};
constexpr IID IID_IGeneralEvent = guidFromString("{D3BC6B64-929F-4804-88BA-3051BEB43A94}");
