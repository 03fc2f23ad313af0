// The command list installed for hosts (entry/commands.h), held to what the
// registry registers and to the table's fixture.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "entry/commands.h"
#include "framework/registry.h"
#include "tests/support/command_fixture.h"

namespace {

using Registration = std::tuple<uint32_t, uint32_t, int32_t>; // id, property, default

// Stands in for a host's dispatcher. RegisterCommand appends its arguments in arrival order, so
// the whole vector can be compared at once. The reference counts are constants because the object
// lives on the test's stack and must not be deleted through Release.
struct RecordingDispatcher : ICommandDispatcherEx {
    std::vector<Registration> calls;
    HRESULT QueryInterface(REFIID, void** out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT RegisterCommand(uint32_t id, uint32_t propId, ICommandHandle*, int32_t value) override
    {
        calls.emplace_back(id, propId, value);
        return S_OK;
    }
    HRESULT QueryCommandState(int64_t, uint32_t, int64_t, void*) override { return E_NOTIMPL; }
    HRESULT ExecuteCommand(int64_t, uint32_t, uint32_t, IZCommandParams*) override
    {
        return E_NOTIMPL;
    }
};

TEST(InstalledCommandList, ListsWhatTheRegistryRegistersInItsOrder)
{
    std::vector<Registration> listed;
    // Flattens the list to one triple per property, the shape in which RegisterCommand receives
    // them: a command with three properties gives three consecutive entries.
    for (const morane::CommandEntry& entry : morane::kCommandList)
        for (int i = 0; i < entry.propertyCount; ++i)
            listed.emplace_back(
                entry.id, entry.properties[i].propId, entry.properties[i].defaultValue);
    RecordingDispatcher registered;
    ASSERT_EQ(RegisterAllCommands(&registered), S_OK);
    // Vector equality covers order as well as content, so two swapped properties of one command
    // fail here even though the same pairs are present.
    EXPECT_EQ(listed, registered.calls);
    EXPECT_EQ(morane::kCommandCount, 376);
    EXPECT_EQ(listed.size(), 836u);
}

TEST(InstalledCommandList, NamesEachIdAfterItsClass)
{
    const QVector<FixtureRow> rows = loadCommandFixture();
    ASSERT_EQ(rows.size(), morane::kCommandCount);
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(morane::kCommandList[i].id, rows[i].id);
        EXPECT_EQ(QStringLiteral("ZCommand_") + QLatin1String(morane::kCommandList[i].name),
            rows[i].className);
    }
    // Evaluated while compiling, so a change to either id constant stops the build before a test
    // can run.
    static_assert(morane::cmd::About == 1002 && morane::cmd::Exit == 42012);
}

} // namespace
