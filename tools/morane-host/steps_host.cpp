// Scripted host answers and the event loop: set host, flush.
#include <QCoreApplication>

#include "testhost/answers.h"
#include "testhost/hostobject.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// A number, numbers joined by commas, or a text in double quotes.
QVariant parseAnswer(const QString& text)
{
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    if (text.contains(QLatin1Char(','))) {
        QVariantList list;
        for (const QString& part : text.split(QLatin1Char(',')))
            list << Runner::number(part.trimmed());
        return list;
    }
    return Runner::number(text);
}

QString hostHelp()
{
    QString text = QStringLiteral(
        "makes that test-host operation answer VALUE from now on (a number, numbers joined "
        "by commas, or a \"quoted text\"); OBJECT as the call log names it; for an "
        "event-taking operation VALUE is its result. Pairs:");
    for (const QString& pair : testhost::answerablePairs())
        text += QStringLiteral("\n        ") + pair;
    return text;
}

StepRegistrar setHost(QStringLiteral("set host"), QStringLiteral("set host OBJECT.OPERATION VALUE"),
    hostHelp(), [](Runner& r, const QStringList& args) {
        if (args.size() < 2)
            throw StepError { QStringLiteral("wrong number of arguments") };
        const QString target = args[0];
        // Object names may hold dots (a document's file name); operations do not.
        const int dot = target.lastIndexOf(QLatin1Char('.'));
        if (dot <= 0 || dot == target.size() - 1)
            throw StepError { QStringLiteral("not OBJECT.OPERATION: '%1'").arg(target) };
        const QString valueText = args.mid(1).join(QLatin1Char(' '));
        const QVariant value = parseAnswer(valueText);
        testhost::HostObject* object = testhost::HostObject::findByName(target.left(dot));
        if (!object)
            throw StepError { QStringLiteral("no host object '%1'").arg(target.left(dot)) };
        const QString operation = target.mid(dot + 1);
        object->setAnswer(operation, value);
        if (value.type() == QVariant::LongLong)
            object->setResult(operation, HRESULT(value.toLongLong()));
        r.print(QStringLiteral("host %1 = %2").arg(target, valueText));
    });

StepRegistrar flush(QStringLiteral("flush"), QStringLiteral("flush"),
    QStringLiteral("delivers the calls the library queued on the event loop"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 0, 0);
        QCoreApplication::sendPostedEvents();
        r.print(QStringLiteral("flushed"));
    });

} // namespace
} // namespace mhost
