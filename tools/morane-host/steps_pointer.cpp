// Steps for what the view's pointer handlers find: annotations, the page
// object under the pointer, and the sink's timers.
#include <QTimer>

#include "testhost/annotmanager.h"
#include "testhost/editing.h"
#include "tools/morane-host/scenario.h"
#include "view/view_event.h"

namespace mhost {
namespace {

testhost::TestDocument* activeDocument(Runner& r)
{
    auto* document = dynamic_cast<testhost::TestDocument*>(r.host().app()->activeDocument);
    if (!document)
        throw StepError { QStringLiteral("no active document: open a document first") };
    return document;
}

testhost::TestAnnotationManager* annotations(Runner& r)
{
    auto* manager
        = dynamic_cast<testhost::TestAnnotationManager*>(activeDocument(r)->annotationManager);
    if (!manager)
        throw StepError { QStringLiteral("the document has no annotation manager") };
    return manager;
}

StepRegistrar annot(QStringLiteral("annot"),
    QStringLiteral("annot TYPE [under] [selected] [editing] | none | clear"),
    QStringLiteral("adds an annotation of TYPE to the active document and prints its number; "
                   "under: every annotation hit test finds it; selected: it is in the "
                   "selection; editing: its text is being edited. none: no annotation lies "
                   "under the pointer; clear: the document has no annotations"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 4);
        testhost::TestAnnotationManager* manager = annotations(r);
        if (args[0] == QLatin1String("none")) {
            Runner::needArgs(args, 1, 1);
            manager->atPoint = PdfAnnotationHandle();
            r.print(QStringLiteral("no annotation under the pointer"));
            return;
        }
        if (args[0] == QLatin1String("clear")) {
            Runner::needArgs(args, 1, 1);
            manager->atPoint = PdfAnnotationHandle();
            manager->editing = PdfAnnotationHandle();
            manager->selected.clear();
            manager->types.clear();
            r.print(QStringLiteral("no annotations"));
            return;
        }
        const qint64 type = Runner::number(args[0]);
        if (type < 0 || type > 0xFFFF)
            throw StepError { QStringLiteral("TYPE out of range") };
        bool under = false, selected = false, editing = false;
        for (const QString& word : args.mid(1)) {
            if (word == QLatin1String("under"))
                under = true;
            else if (word == QLatin1String("selected"))
                selected = true;
            else if (word == QLatin1String("editing"))
                editing = true;
            else
                throw StepError {
                    QStringLiteral("expected under, selected or editing, not '%1'").arg(word)
                };
        }
        quint64 number = 1;
        for (const auto& entry : manager->types)
            number = std::max<quint64>(number, entry.first.word1 + 1);
        PdfAnnotationHandle handle;
        handle.word0 = 1;
        handle.word1 = number;
        manager->types[handle] = int(type);
        if (under)
            manager->atPoint = handle;
        if (selected)
            manager->selected.insert(handle);
        if (editing)
            manager->editing = handle;
        r.print(QStringLiteral("annotation %1 type=%2").arg(number).arg(type));
    });

StepRegistrar object(QStringLiteral("object"), QStringLiteral("object on|off [editor]"),
    QStringLiteral("a page object under every point of the active view (on), or none (off); "
                   "editor: it is also the view's object editor"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 2);
        auto* view = dynamic_cast<testhost::TestView*>(r.host().app()->activeView);
        if (!view)
            throw StepError { QStringLiteral("no active view: open a document first") };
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
        auto* existing = dynamic_cast<testhost::TestObjectEditor*>(
            static_cast<IZObjectEditor*>(view->objectAtPoint));
        if (!existing)
            existing = r.host().adopt(new testhost::TestObjectEditor);
        view->objectAtPoint = static_cast<IZObjectEditor*>(existing);
        view->objectEditor = editor ? static_cast<IZObjectEditor*>(existing) : nullptr;
        r.print(editor ? QStringLiteral("page object, also the object editor")
                       : QStringLiteral("page object"));
    });

struct NamedTimer {
    const char* name;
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
            if (!timer || !timer->isActive())
                throw StepError { QStringLiteral("timer %1 does not run").arg(args[0]) };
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
