// The dispatcher alone: every command of the table behind one handler, against
// a bare std::map doing the same lookups and copies; state queries at three
// table sizes; what an execute and an integer query allocate.
#include <benchmark/benchmark.h>

#include "bench/bare_map.h"
#include "entry/entry.h"
#include "framework/command_table.h"
#include "framework/host/command.h"
#include "testhost/testhost.h"
#include "tests/support/alloc_counter.h"
#include "tests/support/plain_handler.h"

namespace {

// Writes the enabled state on each update, so the query benchmarks that use it time a refresh
// whose handler really touches the item. The state is on exactly when the dispatcher passed an
// application.
struct EnabledHandler : PlainHandler {
    int32_t UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item) override
    {
        item->SetEnabled(app != nullptr);
        return 0;
    }
};

void BM_DispatchAlone(benchmark::State& state)
{
    testhost::TestHost host;
    PlainHandler handler;
    ICommandDispatcherEx* d = nullptr;
    morane::_PdGetPdfCmdDispatcher(host.app(), &d);
    const morane::CommandTable table = morane::commandTable();
    // Registration stays outside the timed loop. Each property is registered on its own, with the
    // default value that BareMap also copies from the same row.
    for (const morane::CommandRow& row : table)
        for (int i = 0; i < row.propertyCount; ++i)
            d->RegisterCommand(
                row.id, row.properties[i].propId, &handler, row.properties[i].defaultValue);
    for (auto _ : state) {
        for (const morane::CommandRow& row : table) {
            // The null output marks the refresh, the counterpart of BareMap::refresh; the reads
            // below match BareMap::read. A command with three properties therefore costs four
            // queries here and four map lookups there.
            d->QueryCommandState(0, commandKey(PropRefresh, row.id), 0, nullptr);
            for (int i = 0; i < row.propertyCount; ++i) {
                uint64_t out = 0;
                d->QueryCommandState(0, commandKey(row.properties[i].propId, row.id), 0, &out);
                benchmark::DoNotOptimize(out);
            }
        }
    }
    // Released while the handler and host, both locals of this function, still exist.
    d->Release();
}
BENCHMARK(BM_DispatchAlone);

void BM_DispatchBareMap(benchmark::State& state)
{
    bench::BareMap map;
    const morane::CommandTable table = morane::commandTable();
    // The map was filled by its constructor, so only lookups and copies are timed. The walk has
    // the same order and nesting as BM_DispatchAlone, which the ratio of the two relies on.
    for (auto _ : state) {
        for (const morane::CommandRow& row : table) {
            map.refresh(row.id);
            for (int i = 0; i < row.propertyCount; ++i)
                map.read(row.id, i);
        }
    }
}
BENCHMARK(BM_DispatchBareMap);

// A refresh and a read of one command per iteration, walking every
// registered command in turn, as a ribbon does.
void BM_QueryScale(benchmark::State& state)
{
    testhost::TestHost host;
    EnabledHandler handler;
    ICommandDispatcherEx* d = nullptr;
    morane::_PdGetPdfCmdDispatcher(host.app(), &d);
    const uint32_t count = uint32_t(state.range(0));
    for (uint32_t id = 1000; id < 1000 + count; ++id) {
        d->RegisterCommand(id, PropEnabled, &handler, 0);
        d->RegisterCommand(id, PropChecked, &handler, 0);
    }
    uint32_t next = 0;
    for (auto _ : state) {
        const uint32_t id = 1000 + next;
        // Wraps by comparison, which keeps a division out of the timed loop. With a count of 376,
        // next runs from 0 to 375 and the ids from 1000 to 1375.
        next = next + 1 == count ? 0 : next + 1;
        int32_t out = 0;
        d->QueryCommandState(0, commandKey(PropRefresh, id), 0, nullptr);
        d->QueryCommandState(0, commandKey(PropEnabled, id), 0, &out);
        benchmark::DoNotOptimize(out);
    }
    d->Release();
}
// The goals in main.cpp look up the 376 and 37600 runs by name, so a size changed here must change
// there too, or that goal gets no figure and no line.
BENCHMARK(BM_QueryScale)->Arg(376)->Arg(3760)->Arg(37600);

// What a refresh and an integer read of a registered command allocate.
void BM_IntegerQuery(benchmark::State& state)
{
    testhost::TestHost host;
    EnabledHandler handler;
    ICommandDispatcherEx* d = nullptr;
    morane::_PdGetPdfCmdDispatcher(host.app(), &d);
    for (uint32_t id = 1000; id < 1376; ++id) {
        d->RegisterCommand(id, PropEnabled, &handler, 0);
        d->RegisterCommand(id, PropChecked, &handler, 0);
    }
    // Read after registration, so that setup is not charged to the queries. One-time allocations
    // inside the loop do count: 5 of them over 1000 iterations show as 0.005.
    const long long before = alloccount::allocations();
    for (auto _ : state) {
        int32_t out = 0;
        d->QueryCommandState(0, commandKey(PropRefresh, 1188), 0, nullptr);
        d->QueryCommandState(0, commandKey(PropEnabled, 1188), 0, &out);
        benchmark::DoNotOptimize(out);
    }
    state.counters["allocs"]
        = double(alloccount::allocations() - before) / double(state.iterations());
    d->Release();
}
BENCHMARK(BM_IntegerQuery);

void BM_ExecuteDispatch(benchmark::State& state)
{
    testhost::TestHost host;
    PlainHandler handler;
    ICommandDispatcherEx* d = nullptr;
    morane::_PdGetPdfCmdDispatcher(host.app(), &d);
    for (uint32_t id = 1000; id < 1376; ++id)
        d->RegisterCommand(id, PropEnabled, &handler, 0);
    uint32_t next = 0;
    const long long before = alloccount::allocations();
    for (auto _ : state) {
        // Execution takes the bare command id, where the state queries pack property and id into
        // one key.
        benchmark::DoNotOptimize(d->ExecuteCommand(0, 1000 + next, 0, nullptr));
        next = next + 1 == 376 ? 0 : next + 1;
    }
    state.counters["allocs"]
        = double(alloccount::allocations() - before) / double(state.iterations());
    d->Release();
}
BENCHMARK(BM_ExecuteDispatch);

} // namespace
