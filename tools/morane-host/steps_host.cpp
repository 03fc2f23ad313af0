// Scripted host answers and the event loop: set host, flush.
#include <QCoreApplication>

#include "testhost/answers.h"
#include "testhost/hostobject.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// Registers set host, which scripts the answer of one operation on a named host object, and flush,
// which delivers posted events. hostHelp() runs while the step is being registered and appends one
// line for each answerable pair, so the help follows that list. set host turns each refusal into a
// StepError, so its closing line is printed only once the answer has been accepted.
QString hostHelp()
{
    QString text = QStringLiteral(
        "makes that test-host operation answer VALUE from now on instead of its own state; "
        "VALUE clear goes back to it. OBJECT as the call log names it; an object or "
        "operation not listed here is refused. Values: 0|1, 0|1,0|1, N (decimal or 0x), D (a "
        "decimal), \"TEXT\", \"TEXT|TEXT...\" (\"\" for none), X,Y, X,Y,W,H, N,N...; for a "
        "call that reports a result, VALUE is that result. Pairs, by object (with the step "
        "that makes it, where one is needed):");
    for (const QString& pair : testhost::answerablePairs())
        text += QStringLiteral("\n        ") + pair;
    return text;
}

StepRegistrar setHost(QStringLiteral("set host"),
    QStringLiteral("set host OBJECT.OPERATION VALUE|clear"), hostHelp(),
    [](Runner& r, const QStringList& args) {
        // There is a lower limit only, because VALUE may be spread over several words that are
        // joined again below.
        if (args.size() < 2)
            throw StepError { QStringLiteral("wrong number of arguments") };
        const QString target = args[0];
        // Object names may hold dots (a document's file name); operations do not.
        const int dot = target.lastIndexOf(QLatin1Char('.'));
        // Refuses a missing dot (-1), an empty object name (0) and an empty operation.
        // "A.pdf.Save" splits at index 5 into "A.pdf" and "Save".
        if (dot <= 0 || dot == target.size() - 1)
            throw StepError { QStringLiteral("not OBJECT.OPERATION: '%1'").arg(target) };
        const QString valueText = args.mid(1).join(QLatin1Char(' '));
        // The object is looked up when the step runs, so the step that makes it must come earlier;
        // the error names that step where one is known.
        testhost::HostObject* object = testhost::HostObject::findByName(target.left(dot));
        if (!object) {
            const QString step = testhost::answerObjectStep(target.left(dot));
            throw StepError { QStringLiteral("no host object '%1'%2")
                                  .arg(target.left(dot),
                                      step.isEmpty() ? QString()
                                                     : QStringLiteral(" (%1)").arg(step)) };
        }
        const QString refused = testhost::scriptAnswer(*object, target.mid(dot + 1), valueText);
        if (!refused.isEmpty())
            throw StepError { refused };
        r.print(valueText == QLatin1String("clear")
                ? QStringLiteral("host %1 answers its own state").arg(target)
                : QStringLiteral("host %1 = %2").arg(target, valueText));
    });

StepRegistrar flush(QStringLiteral("flush"), QStringLiteral("flush"),
    QStringLiteral("delivers the calls the library queued on the event loop"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 0, 0);
        // Handles what is already posted, queued slot calls included, without entering the event
        // loop.
        QCoreApplication::sendPostedEvents();
        r.print(QStringLiteral("flushed"));
    });

} // namespace
} // namespace mhost
