// View sink steps: view, pointer, hit, set pointermode.
#include "entry/entry.h"
#include "framework/host/view_event.h"
#include "testhost/view_services.h"
#include "tools/morane-host/scenario.h"
#include "view/view_event.h"

namespace mhost {
namespace {

// The sink of the active document's view; the reference is the host's.
IActionTarget* g_viewSink = nullptr;
// The view that keeps the sink, as a host keeps it with the view.
testhost::TestView* g_sinkView = nullptr;

// The view's pointer is cleared before Release, so the view is not left pointing at a sink whose
// last reference may just have gone. Both globals are tested and then nulled, so a second call, or
// one made before any sink exists, does nothing.
void releaseViewSink()
{
    if (g_sinkView)
        g_sinkView->viewEvent = nullptr;
    g_sinkView = nullptr;
    if (g_viewSink)
        g_viewSink->Release();
    g_viewSink = nullptr;
}

// Every tool a view has, inactive and passing every event on, as a host's view has them.
void giveViewItsTools(testhost::TestHost& host, testhost::TestView* v)
{
    // Each slot is filled only while it is empty. A tool set up by an earlier step keeps its
    // state, and running view twice on the same view does not replace its tools.
    if (!v->pageClipTool)
        v->pageClipTool = host.adopt(new testhost::TestPageClipTool);
    if (!v->pathMaskTool)
        v->pathMaskTool = host.adopt(new testhost::TestPathMaskTool);
    if (!v->linkTool)
        v->linkTool = host.adopt(new testhost::TestLinkTool);
    if (!v->splitTool)
        v->splitTool = host.adopt(new testhost::TestSplitTool);
    if (!v->dragOut)
        v->dragOut = host.adopt(new testhost::TestDragOut);
    if (!v->overlayTool)
        v->overlayTool = host.adopt(new testhost::TestOverlayTool);
    if (!v->readingOrderTool)
        v->readingOrderTool = host.adopt(new testhost::TestReadingOrderTool);
    if (!v->assistTool)
        v->assistTool = host.adopt(new testhost::TestAssistTool);
}

} // namespace

// A borrowed pointer without a reference of its own; null until a view step has made a sink, and
// null again after releaseViewSink.
IActionTarget* viewSink() { return g_viewSink; }

namespace {

// A null active view and one that is not a TestView both fail the cast and give the same error, so
// callers can use the result unchecked.
testhost::TestView* activeView(Runner& r)
{
    auto* view = dynamic_cast<testhost::TestView*>(r.host().app()->activeView);
    if (!view)
        throw StepError { QStringLiteral("no active view: open a document first") };
    return view;
}

// Both bounds are inclusive. The check runs on 64 bits, before callers narrow the result, so
// 0x100000000 for MSG is refused instead of wrapping to 0.
qint64 numberIn(const QString& text, qint64 min, qint64 max, const char* what)
{
    const qint64 v = Runner::number(text);
    if (v < min || v > max)
        throw StepError { QStringLiteral("%1 out of range").arg(QLatin1String(what)) };
    return v;
}

StepRegistrar view(QStringLiteral("view"), QStringLiteral("view"),
    QStringLiteral("_PdCreateViewEvent for the active document's view, set up with "
                   "its panes, services, tooltip window and every view tool (inactive, passing "
                   "events on) with a drag-out object"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 0, 0);
        testhost::TestView* v = activeView(r);
        // A view lives in the host's main window, beside its UI service.
        hostMainWindow(r);
        r.host().uiService();
        // May be null when the active document is not a TestDocument; the catalog step below tests
        // for that.
        auto* document = dynamic_cast<testhost::TestDocument*>(r.host().app()->activeDocument);
        r.host().equipView(v, document);
        giveViewItsTools(r.host(), v);
        // The document's catalog, without areas unless a scenario gives some.
        if (document && !document->catalog)
            document->catalog = r.host().adopt(new testhost::TestCatalog);
        // Each page as the view shows it.
        for (int page = 0; page < v->pageRects.size(); ++page) {
            if (!v->pageViews.contains(page))
                v->pageViews.insert(page, r.host().adopt(new testhost::TestPageView(page, v->pageRects[page])));
        }
        // The cleanup is queued only while no sink is held, so repeating view on a live sink does
        // not queue it again. If creation failed before, a second entry is queued, which then
        // finds nothing left to release.
        if (!g_viewSink)
            r.cleanups.push_back(releaseViewSink);
        // The old sink must go first: _PdCreateViewEvent writes into g_viewSink, and a reference
        // still held there would be lost.
        releaseViewSink();
        const HRESULT hr = morane::_PdCreateViewEvent(v, &g_viewSink);
        // The view gets the bare pointer; the one reference stays with g_viewSink. g_sinkView
        // remembers which view to clear, since another view may be active by the time the sink is
        // released.
        v->viewEvent = g_viewSink;
        g_sinkView = v;
        // A failing HRESULT is printed and not thrown, so a scenario can go on after it and show
        // the code.
        r.printResult(hr);
    });

StepRegistrar pointer(QStringLiteral("pointer"), QStringLiteral("pointer MSG BUTTON FLAGS X Y"),
    QStringLiteral("the view sink's OnPointer (MSG 0x101 press, 0x102 release, 0x103 move, 0x104 "
                   "click, 0x105 double click, ...; BUTTON 0 left, 1 right, 0xFFFF none)"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 5, 5);
        const auto message = uint32_t(numberIn(args[0], 0, 0xFFFFFFFFll, "MSG"));
        const auto button = uint32_t(numberIn(args[1], 0, 0xFFFFFFFFll, "BUTTON"));
        const auto flags = uint32_t(numberIn(args[2], 0, 0xFFFFFFFFll, "FLAGS"));
        const auto x = int32_t(numberIn(args[3], INT32_MIN, INT32_MAX, "X"));
        const auto y = int32_t(numberIn(args[4], INT32_MIN, INT32_MAX, "Y"));
        // The arguments are parsed before this test, so a bad number is reported ahead of a
        // missing sink.
        if (!g_viewSink)
            throw StepError { QStringLiteral("no view sink: run view first") };
        ComPtr<IViewEvent> events;
        // The HRESULT is not looked at; the pointer staying null is what marks a sink without this
        // interface.
        g_viewSink->QueryInterface(IID_IViewEvent, events.putVoid());
        if (!events)
            throw StepError { QStringLiteral("the view sink has no view events") };
        r.printResult(events->OnPointer(message, button, flags, x, y));
    });

StepRegistrar hit(QStringLiteral("hit"), QStringLiteral("hit KIND [CATEGORY]"),
    QStringLiteral("what the active view's hit test finds from now on: the hit kind "
                   "(0 to 80) and its category (1 on an object, 12 a form-fill mark)"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 2);
        const qint64 kind = numberIn(args[0], 0, 0xFFFF, "KIND");
        // Without CATEGORY the category is 0: "hit 16" prints kind=16 category=0.
        const qint64 category = args.size() > 1 ? numberIn(args[1], 0, 0xFFFF, "CATEGORY") : 0;
        testhost::TestView* v = activeView(r);
        // The whole record is reset first, so nothing from an earlier hit step stays in the fields
        // that are not set here.
        v->hit = PdfHitRecord();
        v->hit.kind = uint16_t(kind);
        v->hit.flag = uint16_t(category);
        r.print(QStringLiteral("hit kind=%1 category=%2").arg(kind).arg(category));
    });

StepRegistrar setPointerMode(QStringLiteral("set pointermode"), QStringLiteral("set pointermode N"),
    QStringLiteral("the main window's pointer mode (0 select, 1 hand, 3 "
                   "page screenshot)"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 1);
        // Takes the full int32_t range and not just the modes named in the help, so a scenario can
        // also try a mode the code does not know.
        const qint64 mode = numberIn(args[0], INT32_MIN, INT32_MAX, "N");
        hostMainWindow(r)->pointerMode = int(mode);
        r.print(QStringLiteral("pointer mode %1").arg(mode));
    });

} // namespace

// Hands out a borrowed pointer that holds only until the next view step or the cleanup releases
// the sink. The cast has no check at run time, so nothing but the view step may fill g_viewSink.
ZPdfViewEvent* activeViewSink()
{
    if (!g_viewSink)
        throw StepError { QStringLiteral("no view sink: run view first") };
    // The sink came from _PdCreateViewEvent, so it is the library's view sink;
    // its class is not exported, so no dynamic_cast.
    return static_cast<ZPdfViewEvent*>(g_viewSink);
}

// The interface comes back in a ComPtr with its own reference, so it stays usable for the caller
// even if releaseViewSink runs in the meantime. It throws when there is no sink or the sink lacks
// the interface, so the result is never null.
ComPtr<IViewEvent> viewSinkEvents()
{
    if (!g_viewSink)
        throw StepError { QStringLiteral("no view sink: run view first") };
    ComPtr<IViewEvent> events;
    g_viewSink->QueryInterface(IID_IViewEvent, events.putVoid());
    if (!events)
        throw StepError { QStringLiteral("the view sink has no view events") };
    return events;
}

} // namespace mhost
