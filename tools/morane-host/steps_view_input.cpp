// View sink input besides the pointer: key, viewevent, paint; and the host
// answers they meet: set notify, set appprop.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include "framework/host/view_event.h"
#include "platform/suite/zsuite.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// Bounds are inclusive and compared on 64 bits, so one helper serves both unsigned words up to
// UINT32_MAX and signed ones down to INT32_MIN before the caller narrows them.
qint64 wordIn(const QString& text, qint64 min, qint64 max, const char* what)
{
    const qint64 v = Runner::number(text);
    if (v < min || v > max)
        throw StepError { QStringLiteral("%1 out of range").arg(QLatin1String(what)) };
    return v;
}

StepRegistrar key(QStringLiteral("key"), QStringLiteral("key MSG KEY MODS"),
    QStringLiteral("the view sink's OnKey (MSG 0x201 press, 0x202 release; KEY a virtual-key "
                   "code, 27 Esc, 32 space, 37 to 40 arrows, 187 plus; MODS 1 Shift, 4 Ctrl)"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 3, 3);
        const auto message = uint32_t(wordIn(args[0], 0, UINT32_MAX, "MSG"));
        const auto code = uint32_t(wordIn(args[1], 0, UINT32_MAX, "KEY"));
        const auto modifiers = uint32_t(wordIn(args[2], 0, UINT32_MAX, "MODS"));
        // The temporary ComPtr lives to the end of the full expression, so the interface is held
        // while OnKey runs. The arguments have been checked by then, so a bad number is reported
        // before a missing sink.
        r.printResult(viewSinkEvents()->OnKey(message, code, modifiers));
    });

StepRegistrar viewEvent(QStringLiteral("viewevent"), QStringLiteral("viewevent ID [PARAM [EXTRA]]"),
    QStringLiteral("a host event of the view (OnEvent) with its two 32-bit values: 770/771 "
                   "tooltips on/off, 777/778 scroll areas, 791 hover timer PARAM expired, 802, "
                   "849, 850"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 3);
        const auto id = uint32_t(wordIn(args[0], 0, UINT32_MAX, "ID"));
        const auto param
            = int32_t(args.size() > 1 ? wordIn(args[1], INT32_MIN, INT32_MAX, "PARAM") : 0);
        // A value left out counts as 0: "viewevent 791 5" sends 5 and 0. Both are widened with
        // their sign through intptr_t below, so -1 arrives as a word with every bit set. The words
        // carry numbers and must not be dereferenced as maps.
        const auto extra
            = int32_t(args.size() > 2 ? wordIn(args[2], INT32_MIN, INT32_MAX, "EXTRA") : 0);
        // The host passes the two values in the argument words of the event.
        r.printResult(
            viewSinkEvents()->OnEvent(id, reinterpret_cast<IROStringsMap*>(intptr_t(param)),
                reinterpret_cast<IROStringsMap*>(intptr_t(extra))));
    });

StepRegistrar paint(QStringLiteral("paint"), QStringLiteral("paint"),
    QStringLiteral(
        "the view sink's OnPaint on an image of the view's size, the whole view as clip"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 0, 0);
        ComPtr<IViewEvent> events = viewSinkEvents();
        // Looked up apart from the sink: if the active view is not a TestView, the image falls
        // back to 800 by 600 instead of failing the step.
        auto* view = dynamic_cast<testhost::TestView*>(r.host().app()->activeView);
        const QSize size = view ? view->viewportSize : QSize(800, 600);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A QImage made from a size has undefined pixels, so it is filled before the sink paints
        // over it.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setClipRect(QRect(QPoint(0, 0), size));
        // The order of declaration matters: ext uses the painter and the painter draws on the
        // image, and destruction runs backwards, so the painter ends before its image goes.
        zpt::PainterExt ext(&painter);
        r.printResult(events->OnPaint(&ext));
    });

// Returns the script inside the window or the view itself, not a copy, so what setNotify changes
// takes effect on that object. The pointer is good only as long as its owner lives.
testhost::NotifyScript* notifyScriptOf(Runner& r, const QString& receiver)
{
    if (receiver == QLatin1String("mainwindow"))
        return &r.host().mainWindow()->notify;
    if (receiver == QLatin1String("view")) {
        auto* view = dynamic_cast<testhost::TestView*>(r.host().app()->activeView);
        if (!view)
            throw StepError { QStringLiteral("no active view: open a document first") };
        return &view->notify;
    }
    throw StepError { QStringLiteral("expected view or mainwindow, not '%1'").arg(receiver) };
}

StepRegistrar setNotify(QStringLiteral("set notify"),
    QStringLiteral("set notify view|mainwindow CODE RESULT [ANSWER]"),
    QStringLiteral("what Notify of the active view or of the main window returns for "
                   "records of CODE from now on; ANSWER is written into the record's answer"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 3, 4);
        testhost::NotifyScript* script = notifyScriptOf(r, args[0]);
        const auto code = uint32_t(wordIn(args[1], 0, UINT32_MAX, "CODE"));
        // The range joins the signed and the unsigned 32-bit forms, so a failure code can be
        // written either way: 2147500037 and -2147467259 give the same HRESULT.
        const auto result = HRESULT(wordIn(args[2], INT32_MIN, UINT32_MAX, "RESULT"));
        script->setResult(code, result);
        if (args.size() > 3) {
            // The answer is captured by value because the callback runs on later notifications,
            // after this step has returned. It is narrowed per record: -1 becomes 64 set bits in a
            // view record and 32 in a main window record.
            const qint64 answer = wordIn(args[3], INT32_MIN, UINT32_MAX, "ANSWER");
            // The record's own answer field when it has one, else the base result.
            script->answer<tvoNotify>(code, [answer](tvoNotify& record) {
                if (auto* view = dynamic_cast<tvoPdfViewNotify*>(&record))
                    view->answer = uint64_t(answer);
                else if (auto* window = dynamic_cast<tvoPdfMainWindowNotify*>(&record))
                    window->answer = uint32_t(answer);
                else
                    record.result = uint64_t(answer);
            });
        }
        r.print(QStringLiteral("notify %1 code=%2 result %3")
                    .arg(args[0])
                    .arg(code)
                    .arg(Runner::hex(result)));
    });

StepRegistrar setAppProp(QStringLiteral("set appprop"), QStringLiteral("set appprop NAME VALUE"),
    QStringLiteral("a property of the application object (true, false, a number or a text), "
                   "such as IsJustFinishedDrawPolygonShape"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 2, 2);
        QVariant value;
        // The comparison is exact and case-sensitive; only these two spellings are stored as a
        // bool.
        if (args[1] == QLatin1String("true") || args[1] == QLatin1String("false")) {
            value = args[1] == QLatin1String("true");
        } else {
            // The exception serves as the test: text that Runner::number refuses is kept as a
            // string, so the step does not fail on it.
            try {
                value = Runner::number(args[1]);
            } catch (const StepError&) {
                value = args[1];
            }
        }
        // The temporary QByteArray lives until the call ends, so the name pointer stays valid. The
        // view sink's left-release step reads IsJustFinishedDrawPolygonShape from this same object
        // and sets it back to false.
        QCoreApplication::instance()->setProperty(args[0].toUtf8().constData(), value);
        r.print(QStringLiteral("appprop %1 = %2").arg(args[0], args[1]));
    });

} // namespace
} // namespace mhost
