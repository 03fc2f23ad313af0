// A state query on a registered integer property, against a bare std::map
// lookup-and-copy of the same shape.
#include <benchmark/benchmark.h>

#include <map>

#include "bench/alloc_counter.h"
#include "entry/entry.h"
#include "framework/host/command.h"
#include "testhost/testhost.h"

namespace {

struct EnabledHandler : ICommandHandle {
    int32_t Execute(int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication*) override { return 0; }
    int32_t UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item) override
    {
        item->SetEnabled(app != nullptr);
        return 0;
    }
    int32_t UpdateInterfaceState(uint16_t, int64_t, IZApplication*, ICommandItem*) override { return 0; }
};

void BM_QueryRegisteredInteger(benchmark::State& state)
{
    testhost::TestHost host;
    EnabledHandler handler;
    ICommandDispatcherEx* d = nullptr;
    morane::_PdGetPdfCmdDispatcher(host.app(), &d);
    for (uint32_t id = 1000; id < 1376; ++id) {
        d->RegisterCommand(id, PropEnabled, &handler, 0);
        d->RegisterCommand(id, PropChecked, &handler, 0);
    }
    const uint32_t cmd = 1188;
    const long long before = bench::allocations();
    for (auto _ : state) {
        int32_t out = 0;
        d->QueryCommandState(0, commandKey(PropRefresh, cmd), 0, nullptr);
        d->QueryCommandState(0, commandKey(PropEnabled, cmd), 0, &out);
        benchmark::DoNotOptimize(out);
    }
    state.counters["allocs_per_query"] =
        double(bench::allocations() - before) / double(state.iterations());
    d->Release();
}
BENCHMARK(BM_QueryRegisteredInteger);

// Baseline: the same two steps as bare map lookups with a value copy.
void BM_BaselineMapLookup(benchmark::State& state)
{
    struct Entry {
        int64_t values[2];
        int64_t defaults[2];
    };
    std::map<uint32_t, Entry> table;
    for (uint32_t id = 1000; id < 1376; ++id)
        table[id] = Entry{{0, 0}, {0, 0}};
    const uint32_t cmd = 1188;
    for (auto _ : state) {
        auto it = table.find(cmd);
        it->second.values[0] = it->second.defaults[0];
        auto jt = table.find(cmd);
        int32_t out = int32_t(jt->second.values[0]);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_BaselineMapLookup);

} // namespace
