// What the dispatcher's hot operations and a new application's main-window
// sink may allocate, counted at the malloc level through the entry points a
// host uses.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "entry/entry.h"
#include "framework/app_sink.h"
#include "framework/command_table.h"
#include "framework/host/command.h"
#include "testhost/services.h"
#include "tests/support/alloc_counter.h"
#include "tests/support/hosttest.h"
#include "tests/support/plain_handler.h"

namespace {

// The most a new application's main-window sink may allocate: the sink, the
// application's dispatcher and its table.
constexpr long long kSinkCreationBudget = 16;

// The budgets below mean something only while the counter sees what the
// watched thread allocates, in this build too: operator new, Qt's strings,
// the library's own, and the place of the first.
TEST(AllocationCounter, SeesTheWatchedThreadsAllocationsAndWhere)
{
    alloccount::Watch watch;
    watch.start();
    delete new int(1);
    const QString text = QString::number(123456789);
    std::thread([] { delete new int(2); }).join();
    const long long count = watch.stop();
    EXPECT_GE(count, 2);
    EXPECT_EQ(text.size(), 9);
    EXPECT_NE(watch.firstPlace().find("TestBody"), std::string::npos) << watch.firstPlace();

    watch.start();
    const long long none = watch.stop();
    EXPECT_EQ(none, 0);
    EXPECT_EQ(watch.firstPlace(), "");
}

class AllocationBudget : public HostTest {
protected:
    void SetUp() override
    {
        rig = testhost::setUpMainWindow(host);
        testhost::CallLog::setEnabled(false);
    }
    void TearDown() override
    {
        testhost::CallLog::setEnabled(true);
        for (IActionTarget* s : sinks)
            s->Release();
        HostTest::TearDown();
    }
    IActionTarget* createSink(IZMainWindow* window)
    {
        IActionTarget* sink = nullptr;
        EXPECT_EQ(morane::_PdCreateMainWindowEvent(window, &sink), S_OK);
        if (sink)
            sinks.push_back(sink);
        return sink;
    }

    testhost::MainWindowRig rig;
    std::vector<IActionTarget*> sinks;
};

TEST_F(AllocationBudget, IntegerQueriesOfEveryCommandAfterItsRefresh)
{
    IActionTarget* sink = createSink(rig.window);
    ASSERT_TRUE(sink);
    std::ostringstream over;
    std::string firstPlace;
    int integerReads = 0;
    int allocatingReads = 0;
    for (const morane::CommandRow& row : morane::commandTable()) {
        sink->QueryCommandState(0, commandKey(PropRefresh, row.id), 0, nullptr);
        for (int i = 0; i < row.propertyCount; ++i) {
            const uint32_t propId = row.properties[i].propId;
            if (propertyType(propId) != 2)
                continue;
            ++integerReads;
            int32_t value = 0;
            alloccount::Watch watch;
            watch.start();
            sink->QueryCommandState(0, commandKey(propId, row.id), 0, &value);
            if (const long long n = watch.stop()) {
                if (allocatingReads++ < 10)
                    over << " " << row.id << "/0x" << std::hex << propId << std::dec << ":" << n;
                if (firstPlace.empty())
                    firstPlace = watch.firstPlace();
            }
        }
    }
    EXPECT_GT(integerReads, 0);
    EXPECT_EQ(allocatingReads, 0) << "of " << integerReads
                                  << " integer reads; the first (command/property:allocations):"
                                  << over.str() << "\nthe first allocation at\n"
                                  << firstPlace;
}

TEST_F(AllocationBudget, ExecutesThroughTheDispatcher)
{
    PlainHandler handler;
    ICommandDispatcherEx* d = nullptr;
    ASSERT_EQ(morane::_PdGetPdfCmdDispatcher(host.app(), &d), S_OK);
    for (uint32_t id = 1000; id < 1376; ++id)
        d->RegisterCommand(id, PropEnabled, &handler, 0);
    alloccount::Watch watch;
    watch.start();
    for (uint32_t id = 1000; id < 1376; ++id)
        d->ExecuteCommand(0, id, 0, nullptr);
    const long long count = watch.stop();
    d->Release();
    EXPECT_EQ(count, 0) << count << " allocation(s) in 376 executes; the first at\n"
                        << watch.firstPlace();
}

TEST_F(AllocationBudget, ANewApplicationsMainWindowSink)
{
    // What the first sink of the process builds once (the command objects)
    // is not the new application's.
    ASSERT_TRUE(createSink(rig.window));

    testhost::TestHost second;
    const testhost::MainWindowRig secondRig = testhost::setUpMainWindow(second);
    alloccount::Watch watch;
    watch.start(kSinkCreationBudget);
    IActionTarget* sink = nullptr;
    const HRESULT r = morane::_PdCreateMainWindowEvent(secondRig.window, &sink);
    const long long count = watch.stop();
    ASSERT_EQ(r, S_OK);
    sink->Release();
    morane::_PdTerminateUilGbl(second.global());
    EXPECT_LE(count, kSinkCreationBudget)
        << count << " allocation(s) for a new application's sink; the first past "
        << kSinkCreationBudget << " at\n"
        << watch.firstPlace();
}

} // namespace
