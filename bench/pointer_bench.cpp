// A pointer move through the view sink's whole chain, against the host calls
// it makes, made directly in order; and what a press-move-release cycle
// allocates on its moves.
#include <benchmark/benchmark.h>

#include "bench/replay.h"
#include "framework/host/view_event.h"
#include "testhost/testhost.h"
#include "tests/support/alloc_counter.h"
#include "view/view_event.h"

namespace {

// A document of three pages in a fully set-up view, and its sink.
struct ViewRig {
    ViewRig()
    {
        doc = host.openDocument(QStringLiteral("Document"), 3);
        host.equipView(doc.view, doc.document);
        host.mainWindow();
        doc.view->pageRects
            = { QRectF(10, 10, 600, 800), QRectF(10, 820, 600, 800), QRectF(10, 1630, 600, 800) };
        if (SUCCEEDED(morane::_PdCreateViewEvent(doc.view, &target)))
            target->QueryInterface(IID_IViewEvent, events.putVoid());
    }
    ~ViewRig()
    {
        events.reset();
        if (target)
            target->Release();
    }
    void move() { events->OnPointer(0x103, 0xFFFF, 0, 110, 110); }

    testhost::TestHost host;
    testhost::TestHost::OpenDocument doc;
    IActionTarget* target = nullptr;
    ComPtr<IViewEvent> events;
};

ViewRig* viewRig()
{
    // Kept to the end: the baseline makes its calls on the same objects.
    static ViewRig* rig = new ViewRig;
    return rig;
}

void BM_PointerMove(benchmark::State& state)
{
    ViewRig* rig = viewRig();
    if (!rig->events) {
        state.SkipWithError("no view sink");
        return;
    }
    for (auto _ : state)
        rig->move();

    // Allocations of the moves of press-move-release cycles; the first move
    // after a release is among them.
    constexpr int cycles = 200;
    long long allocations = 0;
    for (int i = 0; i < cycles; ++i) {
        rig->events->OnPointer(0x101, 0, 0, 110, 110);
        for (int m = 0; m < 3; ++m) {
            const long long before = alloccount::allocations();
            rig->move();
            allocations += alloccount::allocations() - before;
        }
        rig->events->OnPointer(0x102, 0, 0, 110, 110);
    }
    state.counters["allocs_per_move"] = double(allocations) / double(cycles * 3);
}
BENCHMARK(BM_PointerMove);

void BM_PointerMoveBaseline(benchmark::State& state)
{
    ViewRig* rig = viewRig();
    if (!rig->events) {
        state.SkipWithError("no view sink");
        return;
    }
    rig->move();
    const bench::Replay calls = bench::replayOf(bench::traceOf([&] { rig->move(); }));
    for (auto _ : state)
        bench::replay(calls);
    state.counters["host_calls"] = double(calls.calls.size());
    state.counters["stand_ins"] = double(calls.standIns);
}
BENCHMARK(BM_PointerMoveBaseline);

} // namespace
