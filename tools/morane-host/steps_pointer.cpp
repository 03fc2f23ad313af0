// Steps for what the view's pointer handlers find: the page object under the
// pointer, and the sink's timers.
#include <QTimer>

#include "testhost/editing.h"
#include "tools/morane-host/scenario.h"
#include "view/view_event.h"

namespace mhost {
namespace {

// Sets up what the pointer handlers of the active view meet and drives their timers by hand. One
// step places or removes the page object and the optional object editor on the view. The other two
// work on the view's sink through one table of timer names and getters: the first lists what is
// running, the second makes a running timer expire at once, so a scenario need not wait for it.
StepRegistrar object(QStringLiteral("object"), QStringLiteral("object on|off [editor]"),
    QStringLiteral("a page object under every point of the active view (on; ObjectAtPoint in "
                   "the call log), or none (off); editor: the view also has an object editor "
                   "(ObjectEditor), an object of its own"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 2);
        auto* view = dynamic_cast<testhost::TestView*>(r.host().app()->activeView);
        if (!view)
            throw StepError { QStringLiteral("no active view: open a document first") };
        // The second word is checked before the switch, so "object off editor" is accepted and
        // clears both objects.
        const bool editor = args.size() > 1;
        if (editor && args[1] != QLatin1String("editor"))
            throw StepError { QStringLiteral("expected editor, not '%1'").arg(args[1]) };
        if (args[0] == QLatin1String("off")) {
            view->objectAtPoint = nullptr;
            view->objectEditor = nullptr;
            r.print(QStringLiteral("no page object"));
            return;
        }
        if (args[0] != QLatin1String("on"))
            throw StepError { QStringLiteral("expected on or off, not '%1'").arg(args[0]) };
        // Reuses the object of an earlier "object on", so repeating the step keeps the same
        // object. The cast to IZObjectEditor gives dynamic_cast the interface to start from.
        auto* existing = dynamic_cast<testhost::TestObjectEditor*>(
            static_cast<IZObjectEditor*>(view->objectAtPoint));
        if (!existing)
            existing
                = r.host().adopt(new testhost::TestObjectEditor(QStringLiteral("ObjectAtPoint")));
        view->objectAtPoint = static_cast<IZObjectEditor*>(existing);
        // Two objects with two names, so "set host" reaches each.
        if (editor && !view->objectEditor)
            view->objectEditor = r.host().adopt(new testhost::TestObjectEditor);
        else if (!editor)
            view->objectEditor = nullptr;
        r.print(editor ? QStringLiteral("page object and object editor")
                       : QStringLiteral("page object"));
    });

// Ties the word a scenario writes to the sink's getter for that timer. Both timer steps walk the
// table, so a new row serves listing and firing alike.
struct NamedTimer {
    const char* name;
    // Called on the sink each time a step runs; the result can be null, which both steps treat as
    // not running.
    QTimer* (ZPdfViewEvent::*get)() const;
};
const NamedTimer kTimers[] = { { "wheelstop", &ZPdfViewEvent::wheelStopTimer },
    { "keyscrollstop", &ZPdfViewEvent::keyScrollStopTimer },
    { "measurefinish", &ZPdfViewEvent::measureFinishTimer } };

StepRegistrar timers(QStringLiteral("timers"), QStringLiteral("timers"),
    QStringLiteral("the view sink's running timers and their intervals"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 0, 0);
        ZPdfViewEvent* sink = activeViewSink();
        bool any = false;
        for (const NamedTimer& t : kTimers) {
            QTimer* timer = (sink->*t.get)();
            if (timer && timer->isActive()) {
                r.print(QStringLiteral("timer %1 %2 ms")
                            .arg(QLatin1String(t.name))
                            .arg(timer->interval()));
                any = true;
            }
        }
        if (!any)
            r.print(QStringLiteral("no timer runs"));
    });

StepRegistrar timer(QStringLiteral("timer"),
    QStringLiteral("timer wheelstop|keyscrollstop|measurefinish"),
    QStringLiteral("fires that running timer of the view sink now"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 1);
        ZPdfViewEvent* sink = activeViewSink();
        for (const NamedTimer& t : kTimers) {
            if (args[0] != QLatin1String(t.name))
                continue;
            QTimer* timer = (sink->*t.get)();
            // Firing a timer that is not running is an error, so a scenario notices when the
            // handler it expected did not start one.
            if (!timer || !timer->isActive())
                throw StepError { QStringLiteral("timer %1 does not run").arg(args[0]) };
            // Stopped first so that the real timeout cannot come as well; if a handler starts the
            // timer again, that new run survives.
            timer->stop();
            // What its timeout reaches runs now, as when the time is up.
            QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
            r.print(QStringLiteral("fired %1").arg(args[0]));
            return;
        }
        throw StepError { QStringLiteral("unknown timer '%1'").arg(args[0]) };
    });

} // namespace
} // namespace mhost
