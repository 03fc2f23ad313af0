/*
 * Drives a real dispatcher through registration, refresh, property reads and execution, and checks
 * what it returns, writes, keeps and frees. A test registers commands with a scripted handler,
 * refreshes a command so that the handler fills its item, then reads the values back through keys
 * that pack property and command into one number. The order matters: a read takes the value out of
 * its slot, so a second read needs a new refresh. Counts of live strings, arrays, references and
 * module objects show who owns a value at a given moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "entry/entry.h"
#include "entry/module_state.h"
#include "tests/support/hosttest.h"
#include "tests/support/scripted_handler.h"
#include "testhost/hostobject.h"

namespace {

// A bit pattern that no default or handler in these tests produces, so finding it after a read
// means the dispatcher left the caller's variable alone.
constexpr int32_t Unwritten = 0x5A5A5A5A;

class DispatcherTest : public HostTest {
protected:
    // The dispatcher comes back with a reference that belongs to the fixture, and TearDown gives
    // it up.
    void SetUp() override { ASSERT_EQ(morane::_PdGetPdfCmdDispatcher(host.app(), &d), S_OK); }
    void TearDown() override
    {
        // Goes before the base class tears down the host, because the dispatcher was created for
        // that host's application.
        d->Release();
        HostTest::TearDown();
    }
    ICommandDispatcher* reg() { return d; }
    // Returns whatever the refresh reports, which includes the handler's own result. No
    // out-pointer is needed, as a refresh hands out no value.
    HRESULT refresh(uint32_t cmd) { return d->QueryCommandState(0, commandKey(PropRefresh, cmd), 0, nullptr); }
    // Reads an int property; `out` shows Unwritten when the dispatcher wrote nothing.
    HRESULT readInt(uint32_t prop, uint32_t cmd, int32_t* out)
    {
        *out = Unwritten;
        return d->QueryCommandState(0, commandKey(prop, cmd), 0, out);
    }
    // Reads a pointer-sized property into a 64-bit variable. It starts nonzero, so a result of 0
    // means that the dispatcher really wrote a null. A string or object obtained this way belongs
    // to the test, which must free or release it.
    uint64_t readPtr(uint32_t prop, uint32_t cmd, HRESULT* hr = nullptr)
    {
        uint64_t v = 0xDEADBEEF;
        HRESULT r = d->QueryCommandState(0, commandKey(prop, cmd), 0, &v);
        if (hr)
            *hr = r;
        return v;
    }

    ICommandDispatcherEx* d = nullptr;
    ScriptedHandler handler;
};

// A test-host object counted by the audit, to stand for a list of items.
struct CountedList : IUnknown, testhost::HostObject {
    CountedList() : HostObject(QStringLiteral("List")) {}
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID, void** out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
};

// Follows one slot through its life: empty before a refresh, holding the default after it, empty
// again once read.
TEST_F(DispatcherTest, RefreshFillsDefaultsAndEachReadEmptiesTheSlot)
{
    reg()->RegisterCommand(3163, PropEnabled, &handler, 1);
    reg()->RegisterCommand(3163, PropChecked, &handler, 0);
    int32_t v;
    // Before any refresh an empty slot reads as 0, not as its default.
    EXPECT_EQ(readInt(PropEnabled, 3163, &v), S_OK);
    EXPECT_EQ(v, 0);

    handler.update = [](ICommandItem*) { return 1; };
    // The handler sets nothing, so the values read next are the registered defaults, while its
    // return value of 1 comes back unchanged as the result of the refresh.
    EXPECT_EQ(refresh(3163), 1);
    EXPECT_EQ(handler.lastUpdateId, 3163);
    EXPECT_EQ(handler.lastUpdateApp, host.app());
    EXPECT_EQ(readInt(PropEnabled, 3163, &v), S_OK);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(readInt(PropEnabled, 3163, &v), S_OK);
    EXPECT_EQ(v, 0) << "a second read gets the emptied slot";
    EXPECT_EQ(readInt(PropChecked, 3163, &v), S_OK);
    EXPECT_EQ(v, 0);
    // A property the command did not register: 0 and nothing written.
    EXPECT_EQ(readInt(PropVisible, 3163, &v), S_OK);
    EXPECT_EQ(v, Unwritten);
}

// A key holds the property in its upper 16 bits and the command id in its lower 16. With property
// 0x206 and command 3073, which is 0xC01, the key is 0x2060C01.
TEST_F(DispatcherTest, KeySplitsIntoPropertyAndCommand)
{
    reg()->RegisterCommand(3073, PropValue, &handler, -1);
    reg()->RegisterCommand(42011, PropString104, &handler, 0);
    handler.update = [](ICommandItem* item) {
        item->SetValue(7);
        item->SetString104(u"x");
        return 0;
    };
    EXPECT_EQ(0x2060C01u, commandKey(PropValue, 3073));
    // With a zero upper half the key is just the command id, and the query acts as a refresh. The
    // value 7 read next shows that the handler ran.
    d->QueryCommandState(0, 0x00000C01, 0, nullptr);
    int32_t v = 0;
    EXPECT_EQ(d->QueryCommandState(0, 0x2060C01, 0, &v), S_OK);
    EXPECT_EQ(v, 7);
    d->QueryCommandState(0, 0x0000A41B, 0, nullptr);
    BSTR s = reinterpret_cast<BSTR>(readPtr(0x104, 42011));
    ASSERT_EQ(0x104A41Bu, commandKey(0x104, 42011));
    EXPECT_EQ(fromBstr(s), QStringLiteral("x"));
    SysFreeString(s);
}

TEST_F(DispatcherTest, UnsupportedMarkHidesEveryPropertyUntilNextRefresh)
{
    reg()->RegisterCommand(42000, PropEnabled, &handler, 1);
    reg()->RegisterCommand(42000, PropVisible, &handler, 1);
    handler.update = [](ICommandItem* item) {
        // Sets a value and then declines the command. The reads below must not deliver it, because
        // the handler's return value decides for the whole item.
        item->SetEnabled(1);
        return S_CMD_NOTHANDLED;
    };
    EXPECT_EQ(refresh(42000), S_CMD_NOTHANDLED);
    int32_t v;
    // Checked is not registered for this command and would otherwise read as S_OK with nothing
    // written. Getting S_CMD_NOTHANDLED here shows that the mark takes precedence over the
    // property lookup.
    for (uint32_t prop : {uint32_t(PropEnabled), uint32_t(PropVisible), uint32_t(PropChecked)}) {
        EXPECT_EQ(readInt(prop, 42000, &v), S_CMD_NOTHANDLED) << prop;
        EXPECT_EQ(v, Unwritten);
    }
    EXPECT_EQ(d->QueryCommandState(0, commandKey(PropRelease, 42000), 0, nullptr), S_CMD_NOTHANDLED);

    // A refresh that the handler accepts lifts the mark, and Enabled is back at its default of 1.
    handler.update = [](ICommandItem*) { return 0; };
    EXPECT_EQ(refresh(42000), S_OK);
    EXPECT_EQ(readInt(PropEnabled, 42000, &v), S_OK);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(d->QueryCommandState(0, commandKey(PropRelease, 42000), 0, nullptr), S_OK);
}

// PropRelease drops what the last refresh stored without reading it: Enabled had its default of 1,
// and the read afterwards finds the empty slot's 0.
TEST_F(DispatcherTest, ReleaseEmptiesHeldValues)
{
    reg()->RegisterCommand(1002, PropEnabled, &handler, 1);
    refresh(1002);
    EXPECT_EQ(d->QueryCommandState(0, commandKey(PropRelease, 1002), 0, nullptr), S_OK);
    int32_t v;
    EXPECT_EQ(readInt(PropEnabled, 1002, &v), S_OK);
    EXPECT_EQ(v, 0);
}

TEST_F(DispatcherTest, ListItemsAreFilledOnDemandAndOwnedByTheReader)
{
    auto* list = host.adopt(new CountedList);
    reg()->RegisterCommand(41232, PropEnabled, &handler, 1);
    reg()->RegisterCommand(41232, PropListItems, &handler, 0);
    // The list is supplied from the separate interface callback, which runs when the property is
    // read and not during a refresh.
    handler.updateInterface = [&](ICommandItem* item) { item->SetListItems(list); };

    refresh(41232);
    EXPECT_EQ(handler.interfaceCalls, 0) << "a refresh leaves interface slots empty";
    auto* got = reinterpret_cast<IUnknown*>(readPtr(PropListItems, 41232));
    EXPECT_EQ(handler.interfaceCalls, 1);
    EXPECT_EQ(got, list);
    // One reference is the original and the second was handed out with the read. The reader has to
    // release it, after which the count is 1 again, so the dispatcher keeps none for itself.
    EXPECT_EQ(list->refCount(), 2);
    got->Release();
    EXPECT_EQ(list->refCount(), 1);

    // Without an answer the default (no list) is handed out.
    handler.updateInterface = [](ICommandItem*) {};
    EXPECT_EQ(readPtr(PropListItems, 41232), 0u);
}

TEST_F(DispatcherTest, StringValuesAreFreedWhenReplacedDroppedOrUnread)
{
    // Taken as a baseline, so the checks compare differences and strings that were live before the
    // test do not disturb them.
    const long strings = SysLiveStringCount();
    reg()->RegisterCommand(42013, PropEnabled, &handler, 1);
    reg()->RegisterCommand(42013, PropText, &handler, 0);
    handler.update = [](ICommandItem* item) {
        item->SetText(u"first");
        item->SetText(u"second");
        item->SetString102(u"dropped: not registered");
        return 0;
    };
    refresh(42013);
    // The handler passes three strings and one stays alive: "second" replaced "first", and the
    // string for the unregistered property was freed on arrival.
    EXPECT_EQ(SysLiveStringCount(), strings + 1);
    BSTR text = reinterpret_cast<BSTR>(readPtr(PropText, 42013));
    EXPECT_EQ(fromBstr(text), QStringLiteral("second"));
    SysFreeString(text);

    // Two refreshes in a row without a read between them. If the second one overwrote the slot
    // without freeing it, the live count would be two above the baseline.
    refresh(42013); // unread, freed by the next refresh
    refresh(42013);
    EXPECT_EQ(SysLiveStringCount(), strings + 1);
    // Releasing the command frees the string nobody read, which brings the count back to the
    // baseline.
    d->QueryCommandState(0, commandKey(PropRelease, 42013), 0, nullptr);
    EXPECT_EQ(SysLiveStringCount(), strings);

    refresh(42013); // a read without an out-pointer drops the value and frees it
    EXPECT_EQ(d->QueryCommandState(0, commandKey(PropText, 42013), 0, nullptr), S_OK);
    EXPECT_EQ(SysLiveStringCount(), strings);
}

TEST_F(DispatcherTest, SettersTakeWhatTheirTypeOwns)
{
    auto* list = host.adopt(new CountedList);
    const long arrays = SafeArrayLiveCount();
    reg()->RegisterCommand(1070, PropEnabled, &handler, 0);
    handler.update = [&](ICommandItem* item) {
        item->SetEnabled(-1);
        item->SetListItems(list);                              // not registered: released again
        item->SetArray601(SafeArrayCreateVector(VT_I4, 0, 3)); // not registered: destroyed
        return 0;
    };
    refresh(1070);
    // Back at the count from before the refresh, so passing an object for an unregistered property
    // leaves no reference behind.
    EXPECT_EQ(list->refCount(), 1);
    // The handler created the array and gave it away, so the dispatcher had to destroy it even
    // though no slot could take it.
    EXPECT_EQ(SafeArrayLiveCount(), arrays);
    // Starts as zero so that the upper half shows how much was written. Storing -1 in four bytes
    // gives 0xFFFFFFFF; a sign-extended write of eight bytes would set the upper half as well.
    uint64_t raw = 0;
    d->QueryCommandState(0, commandKey(PropEnabled, 1070), 0, &raw);
    EXPECT_EQ(raw, 0xFFFFFFFFu) << "an int property writes four bytes";
}

// Runs a table of registrations and then checks their effect. S_OK covers a repeated pair, while
// S_FALSE marks a refusal: no handler for a new id, a nonzero default on a pointer type, or a
// ninth property.
TEST_F(DispatcherTest, RegistrationRules)
{
    ScriptedHandler other;
    struct Row {
        uint32_t cmd, prop;
        ICommandHandle* h;
        int32_t def;
        HRESULT expected;
    } rows[] = {
        {3163, PropEnabled, &handler, 1, S_OK},
        {3163, PropEnabled, &handler, 0, S_OK}, // repeat: first default stays
        {3163, PropChecked, &other, 0, S_OK},   // known id: handler argument ignored
        {3164, PropEnabled, nullptr, 1, S_FALSE},
        {3165, PropText, &handler, 5, S_FALSE},      // a pointer type cannot have a default
        {3165, PropListItems, &handler, 1, S_FALSE},
    };
    for (const Row& r : rows)
        EXPECT_EQ(reg()->RegisterCommand(r.cmd, r.prop, r.h, r.def), r.expected) << r.cmd << "/" << r.prop;

    // Command 3163 was registered with one handler and later extended with another. The refresh
    // calls the first one once and the second not at all.
    refresh(3163);
    EXPECT_EQ(handler.updateCalls, 1);
    EXPECT_EQ(other.updateCalls, 0);
    int32_t v;
    readInt(PropEnabled, 3163, &v);
    // The repeat passed a default of 0, so reading 1 confirms that the first registration's
    // default is in force.
    EXPECT_EQ(v, 1);
    // Refused registrations leave no entry behind, so 3164 and 3165 answer like ids that were
    // never registered.
    EXPECT_EQ(d->QueryCommandState(0, commandKey(PropRefresh, 3164), 0, nullptr), S_CMD_NOTHANDLED);
    EXPECT_EQ(d->ExecuteCommand(0, 3165, 0, nullptr), S_CMD_NOTHANDLED);

    // Eight properties at most; a repeat of one of the eight is still accepted.
    const uint32_t props[] = {0x201, 0x202, 0x203, 0x204, 0x205, 0x206, 0x207, 0x208};
    for (uint32_t p : props)
        EXPECT_EQ(reg()->RegisterCommand(42100, p, &handler, 0), S_OK);
    // The limit concerns distinct properties. 0x209 would be the ninth and is turned down, whereas
    // 0x203 already has a slot and needs no new one.
    EXPECT_EQ(reg()->RegisterCommand(42100, 0x209, &handler, 0), S_FALSE);
    EXPECT_EQ(reg()->RegisterCommand(42100, 0x203, &handler, 9), S_OK);
}

// Execution takes the id as a full 32-bit argument, but a query key has only 16 bits for it. A
// command such as 70000 can therefore be executed and not refreshed or read.
TEST_F(DispatcherTest, ExecutePassesArgumentsThroughAndIdsAbove65535AreNeverQueried)
{
    auto* params = host.newParams();
    handler.executeResult = 7;
    reg()->RegisterCommand(70000, PropEnabled, &handler, 1);
    reg()->RegisterCommand(1034, PropEnabled, &handler, 1);
    // The handler's result of 7 must come back as it is, and the negative first argument must
    // reach the handler with its sign.
    EXPECT_EQ(d->ExecuteCommand(-5, 70000, 0x30, params), 7);
    EXPECT_EQ(handler.lastExecute.hostArg, -5);
    EXPECT_EQ(handler.lastExecute.cmdId, 70000u);
    EXPECT_EQ(handler.lastExecute.flags, 0x30u);
    EXPECT_EQ(handler.lastExecute.params, params);
    EXPECT_EQ(handler.lastExecute.app, host.app());
    // 70000 & 0xFFFF = 4464: not registered.
    EXPECT_EQ(d->QueryCommandState(0, 70000, 0, nullptr), S_CMD_NOTHANDLED);
    EXPECT_EQ(d->ExecuteCommand(0, 4711, 0, nullptr), S_CMD_NOTHANDLED);
    EXPECT_TRUE(testhost::CallLog::all().isEmpty()) << "the dispatcher never calls the params object";
}

// A table far larger than the library's own: what an item holds survives the
// table growing under it, and every id still finds its own item.
TEST_F(DispatcherTest, GrowingTableKeepsHeldValuesAndFindsEveryId)
{
    // This item holds a string while the table grows, so an item that was moved without its value,
    // or freed twice, would show in the read further down.
    reg()->RegisterCommand(5000, PropText, &handler, 0);
    handler.update = [](ICommandItem* item) {
        item->SetText(u"kept");
        return 0;
    };
    ASSERT_EQ(refresh(5000), S_OK);

    std::vector<uint32_t> ids;
    // The ranges overlap in three ids: 6 * 1024 = 6144, 7168 and 8192 also lie between 6000 and
    // 8999. They are registered twice with the same default, which counts as a repeat and returns
    // S_OK.
    for (uint32_t i = 0; i < 3000; ++i)
        ids.push_back(6000 + i); // neighbours
    for (uint32_t i = 1; i < 60; ++i)
        ids.push_back(i * 1024); // same low bits
    for (uint32_t i = 1; i < 40; ++i)
        ids.push_back(0x10000u * i + 77); // above 65535, same low half
    // The default is taken from the id's low 15 bits, so the later read can tell items apart. For
    // 60416 it is 60416 - 32768 = 27648.
    for (uint32_t id : ids)
        ASSERT_EQ(reg()->RegisterCommand(id, PropEnabled, &handler, int32_t(id & 0x7FFF)), S_OK)
            << id;

    BSTR text = reinterpret_cast<BSTR>(readPtr(PropText, 5000));
    EXPECT_EQ(fromBstr(text), QStringLiteral("kept"));
    SysFreeString(text);

    handler.update = [](ICommandItem*) { return 0; };
    for (uint32_t id : ids) {
        EXPECT_EQ(d->ExecuteCommand(0, id, 0, nullptr), S_OK) << id;
        EXPECT_EQ(handler.lastExecute.cmdId, id);
        // Larger ids do not fit into a query key, so for them the execute call above is the whole
        // check.
        if (id > 0xFFFF)
            continue;
        ASSERT_EQ(refresh(id), S_OK) << id;
        int32_t v;
        readInt(PropEnabled, id, &v);
        EXPECT_EQ(v, int32_t(id & 0x7FFF)) << id;
    }
    // 77 itself was never registered, though 39 registered ids have it as their low half. A lookup
    // that compared only 16 bits would find one of those.
    EXPECT_EQ(d->ExecuteCommand(0, 77, 0, nullptr), S_CMD_NOTHANDLED);
}

// A host that drops its last reference to the dispatcher inside a handler's
// call: the dispatcher finishes the refresh, the interface read or the
// execute it is in, and goes only when the call returns.
TEST_F(DispatcherTest, ReleasedInsideAHandlerItLivesUntilTheCallReturns)
{
    enum Where { InRefresh, InInterfaceRead, InExecute };
    // Calls drop at the one point that the case selects and then carries on as a normal handler,
    // so the dispatcher has to continue working after its last outside reference is gone.
    struct DroppingHandler : ICommandHandle {
        Where where;
        std::function<void()> drop;
        int32_t Execute(int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication*) override
        {
            if (where == InExecute)
                drop();
            return 7;
        }
        int32_t UpdateState(uint16_t, int64_t, IZApplication*, ICommandItem* item) override
        {
            if (where != InRefresh)
                return 0;
            // Dropping comes before the item is used, so SetEnabled runs on an item whose
            // dispatcher the host has already let go.
            drop();
            item->SetEnabled(1);
            return S_CMD_NOTHANDLED;
        }
        int32_t UpdateInterfaceState(uint16_t, int64_t, IZApplication*, ICommandItem*) override
        {
            if (where == InInterfaceRead)
                drop();
            return 0;
        }
    };
    const struct {
        Where where;
        uint32_t key; // 0: execute
        HRESULT expected;
    } cases[] = {
        { InRefresh, commandKey(PropRefresh, 3163), S_CMD_NOTHANDLED },
        { InInterfaceRead, commandKey(PropListItems, 3163), S_OK },
        { InExecute, 0, 7 },
    };
    for (const auto& c : cases) {
        DroppingHandler h;
        h.where = c.where;
        ICommandDispatcherEx* x = nullptr;
        ASSERT_EQ(morane::_PdGetPdfCmdDispatcher(host.app(), &x), S_OK);
        x->RegisterCommand(3163, PropEnabled, &h, 1);
        x->RegisterCommand(3163, PropListItems, &h, 0);
        // Counted while the new dispatcher exists, so the same number after the drop means it is
        // still alive, and one less means it has gone.
        const int live = morane::moduleObjectCount();
        bool aliveAfterDrop = false;
        // Runs inside the handler's call and notes the object count straight after the release.
        // The result is checked once the call has returned.
        h.drop = [&] {
            x->Release();
            aliveAfterDrop = morane::moduleObjectCount() == live;
        };
        uint64_t value = 1;
        // A key of 0 selects the execute path. Nothing may use x after this statement, because the
        // dispatcher is gone when the call returns.
        const HRESULT r = c.key ? x->QueryCommandState(0, c.key, 0, &value)
                                : x->ExecuteCommand(0, 3163, 0, nullptr);
        EXPECT_EQ(r, c.expected) << c.where;
        EXPECT_TRUE(aliveAfterDrop) << c.where;
        EXPECT_EQ(morane::moduleObjectCount(), live - 1) << c.where;
    }
}

} // namespace
