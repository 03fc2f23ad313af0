// The test-host operations whose answer a scenario can script with
// "set host OBJECT.OPERATION VALUE": one table, read by the host program's
// step and its --help, and walked whole by a test.
#pragma once

#include <QString>
#include <QStringList>

namespace testhost {

class HostObject;

// What VALUE is, as the step reads it.
enum class AnswerForm {
    Flag, // 0|1
    Flags, // 0|1,0|1: two flags
    Number, // N, decimal or 0x hexadecimal
    Decimal, // D, with a fraction if need be
    Text, // "TEXT"
    Texts, // "TEXT|TEXT|..."; "" for none
    Point, // X,Y
    Rect, // X,Y,W,H
    Numbers, // N,N,...
    Handle, // N: annotation N
    Result, // N: the call's result code
};

struct AnswerPair {
    // The object as the call log names it; "<doc>" is any document, by its name.
    const char* object;
    const char* operation;
    AnswerForm form;
    // What the answer means, where the name does not say it; may be empty.
    const char* help;
};

// Every answerable pair, grouped by object.
const AnswerPair* answerPairsBegin();
const AnswerPair* answerPairsEnd();

// The pair of that object kind (HostObject::answerKind) and operation, or null.
const AnswerPair* findAnswerPair(const QString& kind, const QString& operation);
// The operations an object kind takes, sorted; empty for a kind that takes none.
QStringList answerOperations(const QString& kind);
// How VALUE is written for that form ("0|1", "X,Y", ...).
QString answerFormText(AnswerForm form);

// Makes that operation of the object answer what `text` says from now on, or
// its own field again for "clear". Returns why it refused (nothing changed),
// or an empty text.
QString scriptAnswer(HostObject& object, const QString& operation, const QString& text);

// For an object of the table that does not exist yet: the step that makes it,
// "no step makes one", or an empty text for a name the table does not know.
QString answerObjectStep(const QString& name);

// The pairs of every object a scenario can reach, one a line, with the step
// that makes each object exist: what --help prints.
QStringList answerablePairs();

} // namespace testhost
