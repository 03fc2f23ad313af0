/*
 * Turns a trace of host calls into a list of plain function pointers that can be run again without
 * any searching. Each traced call is matched by operation name and object type against a fixed
 * table of direct calls, and one without a match gets a substitute. All string comparison and type
 * testing happens while the list is built, so a timed replay pays only for an indirect call and
 * the host call behind it. Arguments come from the table, not from the trace, and the objects are
 * borrowed, so they must outlive the list.
 */
#include "bench/replay.h"

#include <benchmark/benchmark.h>

#include <QPoint>
#include <QPointF>
#include <QRectF>

#include "testhost/annotmanager.h"
#include "testhost/application.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/mainwindow.h"
#include "testhost/view.h"
#include "testhost/view_services.h"

namespace bench {
namespace {

using testhost::HostObject;

// One row of the table: the logged operation name, a test of the object's type, and the call
// itself. The call casts without checking, so it may run only on an object that the test accepted.
// The macros below make the name from the method's own spelling, so the log must use that same
// spelling for a row to match.
struct Form {
    const char* operation;
    bool (*matches)(const HostObject*);
    void (*call)(const HostObject*);
};

// One direct host call through the interface the library uses.
#define DIRECT(Type, Interface, Operation, ...)                                                    \
    Form                                                                                           \
    {                                                                                              \
#Operation, [](const HostObject* o) { return dynamic_cast<const Type*>(o) != nullptr; },   \
            [](const HostObject* o) {                                                              \
                Interface* p = const_cast<Type*>(static_cast<const Type*>(o));                     \
                benchmark::DoNotOptimize(p->Operation(__VA_ARGS__));                               \
            }       \
    }
// For operations that return nothing. There is no result to hand to DoNotOptimize, so
// ClobberMemory makes the compiler assume that memory written by the call is read afterwards.
#define DIRECT_VOID(Type, Interface, Operation, ...)                                               \
    Form                                                                                           \
    {                                                                                              \
#Operation, [](const HostObject* o) { return dynamic_cast<const Type*>(o) != nullptr; },   \
            [](const HostObject* o) {                                                              \
                Interface* p = const_cast<Type*>(static_cast<const Type*>(o));                     \
                p->Operation(__VA_ARGS__);                                                         \
                benchmark::ClobberMemory();                                                        \
            }       \
    }

// Shared argument storage for the calls that take pointers. HitTest and UpdateHover use the same
// record, so a replayed hover update sees whatever the record holds at that point in the sequence.
PdfHitRecord g_hit;
const QPoint g_point(110, 110);
const QPointF g_pointF(110, 110);
QRectF g_rect;
// The same values that ViewRig::move passes in pointer_bench.cpp. Change them together, or the
// baseline replays a different pointer event from the one measured.
#define POINTER_ARGS 0x103, 0xFFFF, 0, 110, 110

using testhost::TestAnnotationManager;
using testhost::TestApplication;
using testhost::TestDocument;
using testhost::TestEditor;
using testhost::TestMainWindow;
using testhost::TestView;
using testhost::TestViewPane;
using testhost::TestViewPanes;
using testhost::TestViewTool;

// The first matching row wins. The type test is needed because names repeat: OnPointer appears for
// the panes, a single pane, the annotation manager, the editor and the view tool. A host call
// newly made by the library needs a row here, or it is replayed as a substitute.
const Form kForms[] = {
    DIRECT(TestApplication, IZApplication, GetActiveDocument),
    DIRECT(TestApplication, IZApplication, GetMainWindow),
    DIRECT(TestMainWindow, IZMainWindow, GetPointerMode),
    DIRECT(TestMainWindow, IZMainWindow, GetTool),
    DIRECT(TestView, IZPdfView, IsInputEnabled),
    DIRECT_VOID(TestView, IZPdfView, SetCurrentButton, 0xFFFF),
    DIRECT(TestView, IZPdfView, HitTest, 110, 110, &g_hit),
    DIRECT_VOID(TestView, IZPdfView, UpdateHover, &g_hit, 110, 110),
    DIRECT(TestView, IZPdfView, GetAssistTool),
    DIRECT(TestView, IZPdfView, GetPanes),
    DIRECT(TestView, IZPdfView, GetPageClipTool),
    DIRECT(TestView, IZPdfView, GetPathMaskTool),
    DIRECT(TestView, IZPdfView, GetLinkTool),
    DIRECT(TestView, IZPdfView, GetSplitTool),
    DIRECT(TestView, IZPdfView, GetDragOutObject),
    DIRECT(TestView, IZPdfView, GetOverlayTool),
    DIRECT(TestView, IZPdfView, GetReadingOrderTool),
    DIRECT(TestView, IZPdfView, GetToolController),
    DIRECT(TestView, IZPdfView, BeginObjectAtPoint, &g_pointF),
    DIRECT(TestView, IZPdfView, PageAtPoint, &g_point),
    DIRECT_VOID(TestView, IZPdfView, GetPageRect, &g_rect, 0, true),
    DIRECT(TestDocument, IZDocument, GetFormEditTool),
    DIRECT(TestDocument, IZDocument, GetAnnotationManager),
    DIRECT(TestDocument, IZDocument, GetEditor),
    DIRECT(TestDocument, IZDocument, IsPlacementMode),
    DIRECT(TestDocument, IZDocument, IsFormEditMode),
    DIRECT(TestDocument, IZDocument, IsSuperNoteMode),
    DIRECT(TestDocument, IZDocument, IsCollection),
    DIRECT(TestDocument, IZDocument, GetEditKind),
    DIRECT(TestDocument, IZDocument, GetResizableSelection),
    DIRECT(TestViewPanes, IZPdfViewPanes, OnPointer, POINTER_ARGS),
    DIRECT(TestViewPanes, IZPdfViewPanes, GetPane, 15),
    DIRECT(TestViewPane, IZPdfViewPane, GetId),
    DIRECT(TestViewPane, IZPdfViewPane, IsDisabled),
    DIRECT(TestViewPane, IZPdfViewPane, OnPointer, POINTER_ARGS),
    DIRECT(TestAnnotationManager, IZPdfAnnotationManager, OnPointer, POINTER_ARGS),
    DIRECT(TestEditor, IZPdfEditor, OnPointer, POINTER_ARGS),
    DIRECT(TestEditor, IZPdfEditor, GetPathShapeKind),
    DIRECT(TestViewTool, IZViewTool, OnPointer, POINTER_ARGS),
};

// Keeps the replay as long as the trace when no row fits, so the reported number of host calls
// stays right.
void standIn(const HostObject* o) { benchmark::DoNotOptimize(o->refCount()); }

} // namespace

Replay replayOf(const std::vector<testhost::CallLog::TracedCall>& trace)
{
    Replay r;
    for (const testhost::CallLog::TracedCall& t : trace) {
        void (*call)(const HostObject*) = nullptr;
        for (const Form& f : kForms) {
            // The name is compared first, so the dynamic_cast runs only for rows with the right
            // operation.
            if (t.operation == QLatin1String(f.operation) && f.matches(t.object)) {
                call = f.call;
                break;
            }
        }
        if (!call) {
            call = standIn;
            ++r.standIns;
        }
        r.calls.push_back(ReplayCall { call, t.object });
    }
    return r;
}

} // namespace bench
