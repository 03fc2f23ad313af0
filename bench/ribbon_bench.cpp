// A ribbon refresh: every command of the table refreshed and each of its
// registered properties read through the main-window sink with the real
// handlers, against the bare map's lookups plus the host calls the handlers
// make, made directly in order. And what a new application's sink costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/bare_map.h"
#include "bench/replay.h"
#include "framework/app_sink.h"
#include "framework/command_table.h"
#include "testhost/application.h"
#include "testhost/document.h"
#include "testhost/mainwindow.h"
#include "testhost/services.h"
#include "tests/support/alloc_counter.h"

namespace {

// An application with its main window and host command target, as a host
// has them when it creates the main-window sink.
struct Rig {
    Rig()
    {
        provider.services.append(
            { IID_IZHostCommandTarget, static_cast<IZHostCommandTarget*>(&commandTarget) });
        window.application = &app;
        app.mainWindow = &window;
        app.serviceProvider = &provider;
        app.activeDocument = &document;
    }
    testhost::TestApplication app;
    testhost::TestMainWindow window;
    testhost::TestServiceProvider provider;
    testhost::TestDocument document;
    testhost::TestHostCommandTarget commandTarget;
};

// Frees what a read handed out.
void dropValue(uint32_t propId, uint64_t raw)
{
    if (!raw)
        return;
    if (propertyType(propId) == 1)
        SysFreeString(reinterpret_cast<BSTR>(raw));
    else if (propertyType(propId) == 4 || propertyType(propId) == 5)
        reinterpret_cast<IUnknown*>(raw)->Release();
}

void refreshAndRead(IActionTarget* sink, const morane::CommandRow& row)
{
    sink->QueryCommandState(0, commandKey(PropRefresh, row.id), 0, nullptr);
    for (int i = 0; i < row.propertyCount; ++i) {
        const uint32_t propId = row.properties[i].propId;
        uint64_t raw = 0;
        sink->QueryCommandState(0, commandKey(propId, row.id), 0, &raw);
        if (propertyType(propId) != 2)
            dropValue(propId, raw);
        benchmark::DoNotOptimize(raw);
    }
}

// One rig and sink for the ribbon and its baseline, which makes its host
// calls on the same objects; built on first use and kept to the end.
struct Ribbon {
    Rig rig;
    IActionTarget* sink = nullptr;
    // The host calls of each command's refresh and reads, in table order.
    std::vector<bench::Replay> calls;
    int standIns = 0;
    size_t callCount = 0;
};
Ribbon* ribbon()
{
    static Ribbon* r = [] {
        auto* r = new Ribbon;
        if (FAILED(morane::_PdCreateMainWindowEvent(&r->rig.window, &r->sink)))
            return r;
        const morane::CommandTable table = morane::commandTable();
        for (const morane::CommandRow& row : table)
            refreshAndRead(r->sink, row);
        for (const morane::CommandRow& row : table) {
            r->calls.push_back(
                bench::replayOf(bench::traceOf([&] { refreshAndRead(r->sink, row); })));
            r->standIns += r->calls.back().standIns;
            r->callCount += r->calls.back().calls.size();
        }
        return r;
    }();
    return r;
}

void BM_RibbonRefresh(benchmark::State& state)
{
    Ribbon* r = ribbon();
    if (!r->sink) {
        state.SkipWithError("no main-window sink");
        return;
    }
    const morane::CommandTable table = morane::commandTable();
    for (auto _ : state)
        for (const morane::CommandRow& row : table)
            refreshAndRead(r->sink, row);
    state.counters["host_calls"] = double(r->callCount);
    state.counters["stand_ins"] = double(r->standIns);
    state.counters["commands"] = double(table.count);
}
BENCHMARK(BM_RibbonRefresh);

void BM_RibbonBaseline(benchmark::State& state)
{
    Ribbon* r = ribbon();
    bench::BareMap map;
    const morane::CommandTable table = morane::commandTable();
    if (r->calls.size() != size_t(table.count)) {
        state.SkipWithError("no main-window sink");
        return;
    }
    for (auto _ : state) {
        const bench::Replay* calls = r->calls.data();
        for (const morane::CommandRow& row : table) {
            map.refresh(row.id);
            bench::replay(*calls++);
            for (int i = 0; i < row.propertyCount; ++i)
                map.read(row.id, i);
        }
    }
}
BENCHMARK(BM_RibbonBaseline);

// A new application's main-window sink: its dispatcher is made and every
// command registered. Only the creation is timed and counted.
void BM_MainWindowSink(benchmark::State& state)
{
    // Each application keeps its dispatcher for the process's life, so the
    // rigs of every run stay until the end and no new one reuses an old
    // one's address.
    static auto* rigs = new std::vector<std::unique_ptr<Rig>>;
    // Handler objects are built on first use, once per process.
    if (rigs->empty()) {
        rigs->push_back(std::make_unique<Rig>());
        IActionTarget* sink = nullptr;
        morane::_PdCreateMainWindowEvent(&rigs->back()->window, &sink);
        if (sink)
            sink->Release();
    }
    long long allocations = 0;
    for (auto _ : state) {
        rigs->push_back(std::make_unique<Rig>());
        Rig& rig = *rigs->back();
        IActionTarget* sink = nullptr;
        const long long before = alloccount::allocations();
        const auto start = std::chrono::steady_clock::now();
        const HRESULT hr = morane::_PdCreateMainWindowEvent(&rig.window, &sink);
        const auto end = std::chrono::steady_clock::now();
        allocations += alloccount::allocations() - before;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (FAILED(hr)) {
            state.SkipWithError("no main-window sink");
            break;
        }
        sink->Release();
    }
    state.counters["allocs"] = double(allocations) / double(state.iterations());
}
BENCHMARK(BM_MainWindowSink)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
