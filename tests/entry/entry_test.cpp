#include <gtest/gtest.h>

#include "entry/entry.h"
#include "entry/module_state.h"
#include "tests/support/hosttest.h"
#include "testhost/hostobject.h"

using namespace morane;
using testhost::CallLog;

namespace {

class EntryTest : public HostTest {};

ULONG refCountOf(IUnknown* o)
{
    o->AddRef();
    return o->Release();
}

TEST_F(EntryTest, OneDispatcherPerApplicationHeldByTheMap)
{
    ICommandDispatcherEx* a = _PdGetCmdDispatcher(host.app());
    EXPECT_EQ(_PdGetCmdDispatcher(host.app()), a);
    EXPECT_EQ(refCountOf(a), 1u);
    testhost::TestApplication other;
    ICommandDispatcherEx* b = _PdGetCmdDispatcher(&other);
    EXPECT_NE(a, b);
    // A null application is a key like any other.
    EXPECT_EQ(_PdGetCmdDispatcher(nullptr), _PdGetCmdDispatcher(nullptr));
}

TEST_F(EntryTest, PdfDispatchersAreDistinctEmptyAndOwnedByTheCaller)
{
    ICommandDispatcherEx* mapped = _PdGetCmdDispatcher(host.app());
    const int live = moduleObjectCount();
    ICommandDispatcherEx *a = nullptr, *b = nullptr;
    EXPECT_EQ(_PdGetPdfCmdDispatcher(host.app(), &a), S_OK);
    EXPECT_EQ(_PdGetPdfCmdDispatcher(host.app(), &b), S_OK);
    EXPECT_NE(a, b);
    EXPECT_EQ(refCountOf(a), 1u);
    EXPECT_EQ(moduleObjectCount(), live + 2);
    for (uint32_t key : {0x2030000u | 1002u, 0u | 42011u, 0xFFFF0000u | 3073u})
        EXPECT_EQ(a->QueryCommandState(0, key, 0, nullptr), S_CMD_NOTHANDLED);
    EXPECT_EQ(b->ExecuteCommand(0, 1002, 0, nullptr), S_CMD_NOTHANDLED);
    EXPECT_EQ(_PdGetCmdDispatcher(host.app()), mapped) << "not entered in the map";

    void* unknown = reinterpret_cast<void*>(1);
    EXPECT_EQ(a->QueryInterface(IID_IActionTarget, &unknown), E_NOINTERFACE);
    EXPECT_EQ(unknown, nullptr);
    EXPECT_EQ(a->QueryInterface(IID_ICommandDispatcherEx, &unknown), S_OK);
    static_cast<IUnknown*>(unknown)->Release();

    EXPECT_EQ(a->Release(), 0u);
    EXPECT_EQ(b->Release(), 0u);
    EXPECT_EQ(moduleObjectCount(), live);
}

TEST_F(EntryTest, InitCreatesTheGlobalAndTheApplicationsDispatcher)
{
    IZUilGlobal* global = nullptr;
    EXPECT_EQ(_PdInitUIL(host.app(), &global), S_OK);
    EXPECT_EQ(global, host.global());
    EXPECT_EQ(CallLog::take(), (QStringList{"Suite.CreateUilGlobal", "UilGlobal.GetApplication"}));
    const int live = moduleObjectCount();
    _PdGetCmdDispatcher(host.app());
    EXPECT_EQ(moduleObjectCount(), live) << "the dispatcher existed already";
    global->Release();
}

TEST_F(EntryTest, FailuresAreReturnedUnchangedAndCreateNothing)
{
    const int live = moduleObjectCount();
    host.createGlobalResult = E_ABORT;
    IZUilGlobal* global = reinterpret_cast<IZUilGlobal*>(1);
    EXPECT_EQ(_PdInitUIL(host.app(), &global), E_ABORT);
    EXPECT_EQ(moduleObjectCount(), live);

    // The application that came back with a failure is released.
    host.global()->setResult(QStringLiteral("GetApplication"), E_FAIL);
    host.global()->returnAppOnFailure = true;
    EXPECT_EQ(_PdInitializeUilGbl(host.global()), E_FAIL);
    EXPECT_EQ(moduleObjectCount(), live);

    EXPECT_EQ(_PdInitUIL(host.app(), nullptr), E_POINTER);
    EXPECT_EQ(_PdGetPdfCmdDispatcher(host.app(), nullptr), E_POINTER);
    EXPECT_EQ(_PdCreateSubWindowEvent(nullptr, nullptr), E_POINTER);
    EXPECT_EQ(_PdInitializeUilGbl(nullptr), E_POINTER);
    EXPECT_EQ(moduleObjectCount(), live);
}

TEST_F(EntryTest, NoOpExportsSucceedWithoutTouchingTheirArguments)
{
    IActionTarget* untouched = reinterpret_cast<IActionTarget*>(0x1234);
    EXPECT_EQ(_PdConnectThumbnailsEvent(nullptr, &untouched), S_OK);
    EXPECT_EQ(_PdConnectReviewPaneEvent(nullptr, &untouched), S_OK);
    EXPECT_EQ(untouched, reinterpret_cast<IActionTarget*>(0x1234));
    ICommandDispatcherEx* d = _PdGetCmdDispatcher(host.app());
    EXPECT_EQ(_PdDisconnectViewEvent(nullptr, nullptr), S_OK);
    EXPECT_EQ(_PdRegisterViewCommand(d), S_OK);
    EXPECT_EQ(_PdRegisterCreateShapeCommand(d), S_OK);
    EXPECT_EQ(_PdRegisterTarvoDrawingCommand(d), S_OK);
    EXPECT_EQ(_PdTerminateUilGbl(host.global()), S_OK);
    EXPECT_EQ(d->QueryCommandState(0, 1002, 0, nullptr), S_CMD_NOTHANDLED) << "nothing registered";
}

TEST_F(EntryTest, SubWindowSinkAnswersWithConstants)
{
    const int live = moduleObjectCount();
    IActionTarget* target = nullptr;
    ASSERT_EQ(_PdCreateSubWindowEvent(nullptr, &target), S_OK);
    EXPECT_EQ(moduleObjectCount(), live + 1);

    int32_t out = 42;
    EXPECT_EQ(target->QueryCommandState(0, 0x2031002, 0, &out), S_OK);
    EXPECT_EQ(out, 42);
    EXPECT_EQ(target->ExecuteCommand(0, 1002, 0, nullptr), S_OK);
    int state = 9;
    EXPECT_EQ(target->QueryGroupState(nullptr, &state), S_OK);
    EXPECT_EQ(state, 9);
    EXPECT_EQ(target->Reserved5(), E_NOTIMPL);
    EXPECT_EQ(target->Reserved7(), E_NOTIMPL);
    EXPECT_EQ(target->Reserved8(), E_NOTIMPL);
    EXPECT_EQ(target->Reserved10(), S_OK);
    EXPECT_EQ(fromWide(target->GetText()), QString());

    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(target->QueryInterface(IID_IDataPump, &p), E_NOINTERFACE);
    EXPECT_EQ(p, nullptr);
    ASSERT_EQ(target->QueryInterface(IID_IGeneralEvent, &p), S_OK);
    auto* events = static_cast<IGeneralEvent*>(p);
    EXPECT_EQ(events->OnEvent(784, nullptr, nullptr), S_FALSE);
    EXPECT_EQ(events->OnEvent(785, nullptr, nullptr), S_CMD_NOTHANDLED);
    EXPECT_EQ(events->Release(), 1u);
    EXPECT_EQ(target->Release(), 0u);
    EXPECT_EQ(moduleObjectCount(), live);
}

} // namespace
