// Pointer streams through the view sink: any message, button, flags and
// point, with any hit record, tool and pointer mode, on a document in any
// state. Later input families come in through the same sink.
#include "testhost/view.h"
#include "entry/entry.h"
#include "fuzz/harness.h"
#include "testhost/annotmanager.h"
#include "testhost/editing.h"
#include "testhost/view_services.h"
#include "view/view_event.h"

namespace {
// Mostly the tools the sink tells apart, sometimes any.
int tool(FuzzedDataProvider& data)
{
    static const int known[]
        = { 0, 1, 2, 4, 6, 7, 9, 10, 11, 12, 20, 22, 24, 27, 28, 29, 31, 32, 33, 34, 36, 37 };
    return data.ConsumeIntegralInRange(0, 3) == 0 ? data.ConsumeIntegralInRange(-1, 120)
                                                  : data.PickValueInArray(known);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    mfuzz::Input input;
    testhost::TestHost& host = mfuzz::host();
    testhost::TestHost::OpenDocument doc = mfuzz::openFuzzedDocument(data);
    host.equipView(doc.view, doc.document);
    testhost::TestMainWindow* window = host.mainWindow();
    host.uiService();
    window->tool = tool(data);
    window->pointerMode = data.ConsumeIntegralInRange(-1, 8);
    doc.view->inputEnabled = data.ConsumeIntegralInRange(0, 15) != 0;
    testhost::TestSuperNoteLayer* notes = nullptr;
    if (data.ConsumeBool()) {
        notes = host.adopt(new testhost::TestSuperNoteLayer);
        notes->currentPage = data.ConsumeIntegralInRange(-1, 4);
        notes->hitEverywhere = data.ConsumeBool();
        doc.view->superNoteLayer = notes;
    }
    // Geometry the host may get wrong: zooms and page rectangles of any size.
    static const double odd[] = { 1.0, 0.0, -1.0, 1e30, -1e30, 1e300, qQNaN(), qInf(), -qInf() };
    if (data.ConsumeBool())
        doc.layout->zoom = data.ConsumeBool() ? data.ConsumeFloatingPointInRange(0.01, 64.0)
                                              : data.PickValueInArray(odd);
    for (QRectF& page : doc.view->pageRects) {
        if (data.ConsumeIntegralInRange(0, 3) == 0)
            page = QRectF(data.PickValueInArray(odd) * data.ConsumeIntegralInRange(-5000, 5000),
                data.PickValueInArray(odd) * data.ConsumeIntegralInRange(-5000, 5000),
                data.PickValueInArray(odd) * data.ConsumeIntegralInRange(0, 5000),
                data.PickValueInArray(odd) * data.ConsumeIntegralInRange(0, 5000));
    }
    for (int i = 0; i < doc.view->pageRects.size(); ++i) {
        doc.view->pageViews.insert(
            i, host.adopt(new testhost::TestPageView(i, doc.view->pageRects[i])));
        doc.view->visiblePages.append(i);
    }

    IActionTarget* sink = nullptr;
    if (FAILED(morane::_PdCreateViewEvent(
            data.ConsumeIntegralInRange(0, 31) ? doc.view : nullptr, &sink))
        || !sink)
        return 0;
    doc.view->viewEvent = sink;
    ComPtr<IViewEvent> events;
    sink->QueryInterface(IID_IViewEvent, events.putVoid());

    static const uint32_t messages[]
        = { 0x101, 0x102, 0x103, 0x104, 0x105, 0x106, 0x107, 0x108, 0x109, 0x10A, 0x10B };
    static const uint32_t buttons[] = { 0, 1, 2, 0xFFFF };
    while (events && data.remaining_bytes() > 0) {
        if (data.ConsumeIntegralInRange(0, 3) == 0) {
            // What the host's hit test finds from now on.
            doc.view->hit.kind = data.ConsumeIntegralInRange<uint16_t>(0, 82);
            doc.view->hit.flag = data.ConsumeIntegralInRange<uint16_t>(0, 13);
            for (uint32_t& w : doc.view->hit.hostWords)
                w = data.ConsumeIntegral<uint32_t>();
            window->tool = tool(data);
            window->pointerMode = data.ConsumeIntegralInRange(-1, 8);
            // Strokes the annotation manager reports in progress.
            if (doc.annotations) {
                doc.annotations->inking = data.ConsumeBool();
                doc.annotations->erasing = data.ConsumeBool();
                doc.annotations->correcting = data.ConsumeBool();
                doc.annotations->hitsErasable = data.ConsumeBool();
                doc.annotations->hitsTarget = data.ConsumeBool();
            }
            continue;
        }
        const uint32_t message = data.ConsumeIntegralInRange(0, 15) == 0
            ? data.ConsumeIntegral<uint32_t>()
            : data.PickValueInArray(messages);
        const uint32_t button = data.ConsumeIntegralInRange(0, 15) == 0
            ? data.ConsumeIntegral<uint32_t>()
            : data.PickValueInArray(buttons);
        const uint32_t flags = data.ConsumeBool() ? 0 : data.ConsumeIntegral<uint32_t>();
        const bool wild = data.ConsumeIntegralInRange(0, 7) == 0;
        const int32_t x
            = wild ? data.ConsumeIntegral<int32_t>() : data.ConsumeIntegralInRange(-50, 700);
        const int32_t y
            = wild ? data.ConsumeIntegral<int32_t>() : data.ConsumeIntegralInRange(-50, 2500);
        events->OnPointer(message, button, flags, x, y);
    }
    events.reset();
    doc.view->viewEvent = nullptr;
    sink->Release();
    return 0;
}
