// A ribbon refresh: every command of the table refreshed and each of its
// registered properties read through the main-window sink, against the same
// number of bare std::map lookups and copies.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <vector>

#include "bench/alloc_counter.h"
#include "framework/app_sink.h"
#include "framework/command_table.h"
#include "testhost/document.h"
#include "testhost/services.h"

namespace {

// The test host's application without its call log, which would otherwise
// be timed and grow with every refresh of a command that asks for the document.
struct QuietApplication : testhost::TestApplication {
    IZDocument* GetActiveDocument() override { return activeDocument; }
};

// Frees what a read handed out; pending commands hand out nothing.
void dropValue(uint32_t propId, uint64_t raw)
{
    if (!raw)
        return;
    if (propertyType(propId) == 1)
        SysFreeString(reinterpret_cast<BSTR>(raw));
    else if (propertyType(propId) == 4)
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

void BM_RibbonRefresh(benchmark::State& state)
{
    QuietApplication app;
    testhost::TestMainWindow window;
    testhost::TestServiceProvider provider;
    testhost::TestDocument document;
    testhost::TestHostCommandTarget commandTarget;
    provider.services.append(
        { IID_IZHostCommandTarget, static_cast<IZHostCommandTarget*>(&commandTarget) });
    window.application = &app;
    app.mainWindow = &window;
    app.serviceProvider = &provider;
    app.activeDocument = &document;
    IActionTarget* sink = nullptr;
    if (FAILED(morane::_PdCreateMainWindowEvent(&window, &sink))) {
        state.SkipWithError("no main-window sink");
        return;
    }
    const morane::CommandTable table = morane::commandTable();
    for (auto _ : state)
        for (const morane::CommandRow& row : table)
            refreshAndRead(sink, row);

    // Heap allocations of one refresh and read of an integer-only command
    // whose state is built (ZCommand_ShapeFillColor: Enabled, Checked).
    const morane::CommandRow* integerOnly = nullptr;
    for (const morane::CommandRow& row : table)
        if (std::strcmp(row.className, "ZCommand_ShapeFillColor") == 0)
            integerOnly = &row;
    constexpr int rounds = 1000;
    const long long before = bench::allocations();
    for (int i = 0; i < rounds; ++i)
        refreshAndRead(sink, *integerOnly);
    state.counters["allocs_per_int_refresh"] = double(bench::allocations() - before) / rounds;
    state.counters["commands"] = double(table.count);
    sink->Release();
}
BENCHMARK(BM_RibbonRefresh);

// Baseline: per command one lookup that copies the defaults in, then one
// lookup and copy out per registered property.
void BM_BaselineRibbonRefresh(benchmark::State& state)
{
    struct Entry {
        int count;
        int64_t values[4];
        int64_t defaults[4];
        uint32_t props[4];
    };
    std::map<uint32_t, Entry> table;
    std::vector<uint32_t> ids;
    for (const morane::CommandRow& row : morane::commandTable()) {
        Entry e {};
        e.count = row.propertyCount;
        for (int i = 0; i < row.propertyCount; ++i) {
            e.props[i] = row.properties[i].propId;
            e.defaults[i] = row.properties[i].defaultValue;
        }
        table.emplace(row.id, e);
        ids.push_back(row.id);
    }
    for (auto _ : state) {
        for (uint32_t id : ids) {
            Entry& e = table.find(id)->second;
            std::memcpy(e.values, e.defaults, sizeof e.values);
            for (int i = 0; i < e.count; ++i) {
                Entry& f = table.find(id)->second;
                int64_t out = f.values[i];
                f.values[i] = 0;
                benchmark::DoNotOptimize(out);
            }
        }
    }
}
BENCHMARK(BM_BaselineRibbonRefresh);

} // namespace
