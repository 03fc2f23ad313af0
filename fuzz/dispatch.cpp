// State queries and executes with any key, flags and order, through the
// main-window sink and the application's dispatcher, after the sink
// registered every command, on a document in any permission state.
#include "entry/entry.h"
#include "framework/app_sink.h"
#include "framework/cmditem.h"
#include "framework/command_table.h"
#include "fuzz/harness.h"
#include "testhost/services.h"

namespace {

uint32_t commandId(FuzzedDataProvider& data, const morane::CommandTable& table)
{
    // Mostly ids the table has, sometimes any.
    if (data.ConsumeIntegralInRange(0, 7) == 0)
        return data.ConsumeIntegral<uint32_t>();
    const size_t count = size_t(table.end() - table.begin());
    return table.begin()[data.ConsumeIntegralInRange<size_t>(0, count - 1)].id;
}

uint32_t propertyId(FuzzedDataProvider& data)
{
    static const uint32_t props[] = { PropRefresh, PropRelease, PropVisible, PropEnabled,
        PropChecked, PropValue, PropListIndex, PropListItems, PropText, PropString102,
        PropString104, PropInteger201, PropInterface402, PropInterface501, PropArray601 };
    if (data.ConsumeIntegralInRange(0, 15) == 0)
        return data.ConsumeIntegral<uint16_t>();
    return data.PickValueInArray(props);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    mfuzz::Input input;
    testhost::TestHost& host = mfuzz::host();
    const testhost::MainWindowRig rig = testhost::setUpMainWindow(host);
    if (data.ConsumeBool())
        mfuzz::openFuzzedDocument(data);
    rig.window->tool = data.ConsumeIntegralInRange(-1, 120);
    rig.window->pointerMode = data.ConsumeIntegralInRange(-1, 8);
    rig.commandTarget->executeResult = data.PickValueInArray<HRESULT>(
        { S_OK, S_FALSE, 2, S_CMD_NOTHANDLED, E_FAIL, DISP_E_MEMBERNOTFOUND_2 });

    IActionTarget* sink = nullptr;
    if (FAILED(morane::_PdCreateMainWindowEvent(rig.window, &sink)) || !sink)
        return 0;
    ICommandDispatcherEx* dispatcher = morane::_PdGetCmdDispatcher(host.app());
    const morane::CommandTable table = morane::commandTable();

    while (data.remaining_bytes() > 0) {
        const int op = data.ConsumeIntegralInRange(0, 3);
        if (op <= 1) {
            const uint32_t key = commandKey(propertyId(data), commandId(data, table) & 0xFFFF);
            const bool toOut = data.ConsumeIntegralInRange(0, 7) != 0;
            uint64_t raw = 0;
            const HRESULT r = op == 0
                ? sink->QueryCommandState(0, key, 0, toOut ? &raw : nullptr)
                : dispatcher->QueryCommandState(0, key, 0, toOut ? &raw : nullptr);
            const uint32_t prop = key >> 16;
            if (r == S_OK && prop != PropRefresh && prop != PropRelease)
                ZCmdItem::freeValue(prop, raw);
        } else {
            testhost::TestCommandParams* params = data.ConsumeBool() ? host.newParams() : nullptr;
            const uint32_t id = commandId(data, table);
            const uint32_t flags = data.ConsumeIntegral<uint32_t>();
            const int64_t hostArg = data.ConsumeIntegral<int64_t>();
            if (op == 2)
                sink->ExecuteCommand(hostArg, id, flags, params);
            else
                dispatcher->ExecuteCommand(hostArg, id, flags, params);
        }
    }
    mfuzz::releaseHeldValues(sink);
    sink->Release();
    return 0;
}
