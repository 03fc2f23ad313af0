// Touch and gesture input: the gesture step and the test host's gesture context.
#include <cstring>

#include "framework/host/gesture.h"
#include "framework/host/view_event.h"
#include "testhost/gesture.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// The host's gesture context, made on first use; its objects are the host's.
struct Context {
    testhost::TestGestureScroller* scroller = nullptr;
    testhost::TestGestureTarget* target = nullptr;
    testhost::TestGestureThird* third = nullptr;
    testhost::TestGestureTracker* tracker = nullptr;
    PdfGestureContext record {};
};
Context* g_context = nullptr;

Context& context(Runner& r)
{
    if (!g_context) {
        g_context = new Context;
        g_context->scroller = r.host().adopt(new testhost::TestGestureScroller);
        g_context->target = r.host().adopt(new testhost::TestGestureTarget);
        g_context->third = r.host().adopt(new testhost::TestGestureThird);
        g_context->tracker = r.host().adopt(new testhost::TestGestureTracker);
        g_context->record
            = { g_context->scroller, g_context->target, g_context->third, g_context->tracker };
        r.cleanups.push_back([] {
            delete g_context;
            g_context = nullptr;
        });
    }
    return *g_context;
}

QPoint pairIn(const QString& field, const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        throw StepError { QStringLiteral("%1 needs X,Y: '%2'").arg(field, text) };
    const qint64 x = Runner::number(parts[0]);
    const qint64 y = Runner::number(parts[1]);
    if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX)
        throw StepError { QStringLiteral("%1 out of range").arg(field) };
    return QPoint(int32_t(x), int32_t(y));
}

double realIn(const QString& field, const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok)
        throw StepError { QStringLiteral("%1 is not a number: '%2'").arg(field, text) };
    return v;
}

const char* kGestureHelp
    = "sends a gesture record to the view sink's OnGesture (to=pen: OnPenTouch, to=touch: "
      "OnTouchPoints) and prints the result and *handled. KIND 0 pan, 1 tap, 2 press and "
      "hold, 3 text-selection drag, 4 pinch (5 to 7 routed only); PHASE 1 began, 2 updated, "
      "3 finished, 4 flung. Fields: at=X,Y (the hot point), cur=X,Y (current point), "
      "class=N (tap class), tap=X,Y, d=DX,DY (movement), centre=X,Y (pinch centre), "
      "direct=1, lock=h|v|hv, pan2=DX,DY (two-finger pan), scale=F (pinch), sub=N (pinch "
      "sub-kind: 1 pan, 2 zoom; kind 5: its sub-kind), ctx (the test host's gesture "
      "context: Scroller, GestureTarget, Tracker), tracker=KIND, velocity=VX,VY (both imply "
      "ctx). Scroller and target answers: set host";

StepRegistrar gesture(QStringLiteral("gesture"),
    QStringLiteral("gesture KIND PHASE [FIELD=VALUE]..."), QString::fromLatin1(kGestureHelp),
    [](Runner& r, const QStringList& args) {
        if (args.size() < 2)
            throw StepError { QStringLiteral("wrong number of arguments") };
        PdfGestureEvent record;
        std::memset(&record, 0, sizeof record);
        record.scale = 1.0;
        const qint64 kind = Runner::number(args[0]);
        const qint64 phase = Runner::number(args[1]);
        if (kind < 0 || kind > 0xFFFFFFFFll || phase < 0 || phase > 0xFFFFFFFFll)
            throw StepError { QStringLiteral("KIND or PHASE out of range") };
        record.kind = uint32_t(kind);
        record.phase = uint32_t(phase);

        QString to;
        bool withContext = false;
        for (const QString& arg : args.mid(2)) {
            const int eq = arg.indexOf(QLatin1Char('='));
            const QString field = eq < 0 ? arg : arg.left(eq);
            const QString value = eq < 0 ? QString() : arg.mid(eq + 1);
            if (field == QLatin1String("ctx") && eq < 0) {
                withContext = true;
            } else if (eq < 0) {
                throw StepError { QStringLiteral("not FIELD=VALUE: '%1'").arg(arg) };
            } else if (field == QLatin1String("at")) {
                const QPoint p = pairIn(field, value);
                record.hotX = p.x();
                record.hotY = p.y();
            } else if (field == QLatin1String("cur")) {
                const QPoint p = pairIn(field, value);
                record.word10 = p.x();
                record.word14 = p.y();
            } else if (field == QLatin1String("class")) {
                record.word10 = int32_t(Runner::number(value));
            } else if (field == QLatin1String("tap")) {
                const QPoint p = pairIn(field, value);
                record.word14 = p.x();
                record.word18 = p.y();
            } else if (field == QLatin1String("d") || field == QLatin1String("centre")) {
                const QPoint p = pairIn(field, value);
                record.word18 = p.x();
                record.word1C = p.y();
            } else if (field == QLatin1String("direct")) {
                record.direct = uint8_t(Runner::number(value) != 0);
            } else if (field == QLatin1String("lock")) {
                if (value != QLatin1String("h") && value != QLatin1String("v")
                    && value != QLatin1String("hv"))
                    throw StepError { QStringLiteral("lock is h, v or hv: '%1'").arg(value) };
                record.lockHorizontal = value.contains(QLatin1Char('h'));
                record.lockVertical = value.contains(QLatin1Char('v'));
            } else if (field == QLatin1String("pan2")) {
                const QPoint p = pairIn(field, value);
                record.panX = p.x();
                record.panY = p.y();
            } else if (field == QLatin1String("scale")) {
                record.scale = realIn(field, value);
            } else if (field == QLatin1String("sub")) {
                const auto sub = uint32_t(Runner::number(value));
                if (record.kind == 5)
                    record.word10 = int32_t(sub);
                else
                    record.pinchKind = sub;
            } else if (field == QLatin1String("tracker")) {
                context(r).tracker->kind = int32_t(Runner::number(value));
                withContext = true;
            } else if (field == QLatin1String("velocity")) {
                const QPoint v = pairIn(field, value);
                context(r).tracker->velocity = QPointF(v);
                withContext = true;
            } else if (field == QLatin1String("to")) {
                if (value != QLatin1String("pen") && value != QLatin1String("touch"))
                    throw StepError { QStringLiteral("to is pen or touch: '%1'").arg(value) };
                to = value;
            } else {
                throw StepError { QStringLiteral("unknown field '%1'").arg(field) };
            }
        }
        if (withContext)
            record.context = &context(r).record;

        IActionTarget* sink = viewSink();
        if (!sink)
            throw StepError { QStringLiteral("no view sink: run view first") };
        ComPtr<IViewEvent> events;
        sink->QueryInterface(IID_IViewEvent, events.putVoid());
        if (!events)
            throw StepError { QStringLiteral("the view sink has no view events") };
        uint8_t handled = 0;
        HRESULT result = S_OK;
        if (to == QLatin1String("pen"))
            result = events->OnPenTouch(&record, &handled);
        else if (to == QLatin1String("touch"))
            result = events->OnTouchPoints(&record);
        else
            result = events->OnGesture(&record, &handled);
        r.print(QStringLiteral("result %1 handled=%2").arg(Runner::hex(result)).arg(handled));
    });

} // namespace
} // namespace mhost
