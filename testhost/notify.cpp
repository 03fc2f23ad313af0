/*
 * Turns notification records into one-line log text and plays back the scripted reaction to them.
 * A static table holds one form per record type, with functions that print its fields;
 * describeNotifyRecord picks the form by the record's exact dynamic type, and describeRecordForms
 * lists the same table as help text. NotifyScript::deliver ties this together: it logs the record,
 * runs the answer stored for its code, then returns the result stored for that code. The record
 * helpers at the top fix the text format for every field.
 */
#include "testhost/notify.h"

#include <QLocale>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QStringList>
#include <typeinfo>

#include "testhost/view_services.h"

namespace testhost {

// Ten significant digits in the C locale, so the text does not depend on the user's decimal
// separator and rounding noise disappears: 0.1 + 0.2 prints as 0.3.
QString recordNumber(double v) { return QLocale::c().toString(v, 'g', 10); }

// Quotes the text so that spaces inside it cannot be confused with the spaces between fields. The
// backslash is escaped along with the quote, which keeps a typed backslash followed by n distinct
// from a real line break. Empty text gives a pair of quotes.
QString recordText(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

// The order is x, y, width, height, not two corners: a rectangle from 10,20 to 40,60 prints as
// 10,20,30,40.
QString recordRect(const QRectF& r)
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(recordNumber(r.x()), recordNumber(r.y()), recordNumber(r.width()),
            recordNumber(r.height()));
}

// Recurses through lists and maps, so nested values use the same format as single ones. A map with
// b = true and a = the list 1, "x" prints as {a:[1,"x"],b:1}.
QString recordValue(const QVariant& v)
{
    // The cast to int allows QMetaType::Float as a case below, since it is not a member of
    // QVariant::Type.
    switch (int(v.type())) {
    // An unset variant prints the bare word none, which differs from a string holding that word
    // because strings are quoted.
    case QVariant::Invalid:
        return QStringLiteral("none");
    case QVariant::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QVariant::String:
        return recordText(v.toString());
    case QVariant::Point:
    case QVariant::PointF: {
        const QPointF p = v.toPointF();
        return recordNumber(p.x()) + QLatin1Char(',') + recordNumber(p.y());
    }
    case QVariant::Rect:
    case QVariant::RectF:
        return recordRect(v.toRectF());
    // toList also converts a string list, so both kinds share this branch and their strings come
    // out quoted.
    case QVariant::StringList:
    case QVariant::List: {
        QStringList items;
        for (const QVariant& item : v.toList())
            items << recordValue(item);
        return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    case QVariant::Map: {
        QStringList items;
        // QVariantMap iterates in key order, so equal maps give equal text however they were
        // filled. Keys are written without quotes or escapes.
        const QVariantMap map = v.toMap();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            items << it.key() + QLatin1Char(':') + recordValue(it.value());
        return QLatin1Char('{') + items.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    case QVariant::Int:
    case QVariant::LongLong:
        return QString::number(v.toLongLong());
    case QVariant::UInt:
    case QVariant::ULongLong:
        return QString::number(v.toULongLong());
    case QVariant::Double:
    case QMetaType::Float:
        return recordNumber(v.toDouble());
    default:
        // The id of a custom metatype is assigned at run time and cannot be a case label, so the
        // handle is tested here. Any other type without a case, such as QByteArray, prints as
        // object.
        if (v.userType() == qMetaTypeId<PdfAnnotationHandle>())
            return handleText(v.value<PdfAnnotationHandle>());
        return QStringLiteral("object");
    }
}

namespace {

QString number(qint64 v) { return QString::number(v); }
QString unsignedNumber(quint64 v) { return QString::number(v); }
// Tells only whether the pointer is set, as an address would change from run to run and make logs
// impossible to compare.
QString pointer(const void* p) { return p ? QStringLiteral("set") : QStringLiteral("null"); }
// Two lowercase hex digits per byte without separators: 0, 10, 255 gives 000aff. The zero padding
// keeps byte positions readable.
template <size_t N> QString bytes(const std::array<uint8_t, N>& data)
{
    QString out;
    for (uint8_t b : data)
        out += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
    return out;
}

// One record type: its name in the log, whom it goes to, and its fields in order.
struct RecordForm {
    const char* type;
    const char* about;
    // Points at the type_info that typeid yields, which lives until the program ends; type_info
    // itself cannot be copied.
    const std::type_info* info;
    std::vector<std::pair<const char*, std::function<QString(const tvoNotify&)>>> fields;
};

// Wraps field printers written for R into printers that take the base record, so forms of
// different types fit in one vector. The static_cast is unchecked: a printer may only be called on
// a record that really is an R, which describeNotifyRecord ensures by comparing typeid first.
template <typename R>
RecordForm form(const char* type, const char* about,
    std::vector<std::pair<const char*, std::function<QString(const R&)>>> fields)
{
    RecordForm f { type, about, &typeid(R), {} };
    // No structured binding: clang does not capture one in a lambda.
    for (auto& field : fields)
        f.fields.push_back({ field.first,
            [text = field.second](const tvoNotify& r) { return text(static_cast<const R&>(r)); } });
    return f;
}

using Main = tvoPdfMainWindowNotify;
using View = tvoPdfViewNotify;
using App = tvoPdfAppNotify;
using State = tvoPdfAnnotationUpdateStateNotify;
using FreeText = tvoEditFreeTextNotify;
using Note = tvoPdfNoteNofity;
using Measure = tvoPdfMeasureResultNotify;
using TaskPane = tvoPdfTaskPaneNotify;

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// A new record type needs an entry here, or its records are described as type=other. The printers
// run in the order listed, which is also the order of fields in the log. A form prints just the
// fields it names; main, for one, does not show the base result.
const std::vector<RecordForm>& recordForms()
{
    static const std::vector<RecordForm> forms = {
        form<tvoNotify>("plain", "the code alone",
            { { "result", [](const tvoNotify& r) { return unsignedNumber(r.result); } } }),
        form<Main>("main", "to the main window",
            { { "param1", [](const Main& r) { return unsignedNumber(r.param1); } },
                { "param2", [](const Main& r) { return unsignedNumber(r.param2); } },
                { "answer", [](const Main& r) { return unsignedNumber(r.answer); } },
                { "object", [](const Main& r) { return pointer(r.object); } },
                { "text1", [](const Main& r) { return recordText(r.text1); } },
                { "text2", [](const Main& r) { return recordText(r.text2); } },
                { "value", [](const Main& r) { return recordValue(r.value); } } }),
        form<View>("view", "to the view",
            { { "param", [](const View& r) { return unsignedNumber(r.param); } },
                { "answer", [](const View& r) { return unsignedNumber(r.answer); } },
                { "data", [](const View& r) { return bytes(r.data); } },
                { "number", [](const View& r) { return number(r.number); } },
                { "flags", [](const View& r) { return unsignedNumber(r.flags); } },
                { "flag", [](const View& r) { return unsignedNumber(r.flag); } } }),
        form<App>("app", "to the PDF application",
            { { "object", [](const App& r) { return pointer(r.object); } },
                { "data", [](const App& r) { return bytes(r.data); } } }),
        form<State>("state", "an annotation's state",
            { { "handle", [](const State& r) { return handleText(r.handle); } },
                { "state", [](const State& r) { return number(r.state); } } }),
        form<FreeText>("freetext", "free-text editing",
            { { "tag", [](const FreeText& r) { return unsignedNumber(r.tag); } },
                { "handle", [](const FreeText& r) { return handleText(r.handle); } },
                { "x", [](const FreeText& r) { return recordNumber(double(r.x)); } },
                { "y", [](const FreeText& r) { return recordNumber(double(r.y)); } },
                { "value1", [](const FreeText& r) { return number(r.value1); } },
                { "value2", [](const FreeText& r) { return number(r.value2); } },
                { "flag", [](const FreeText& r) { return unsignedNumber(r.flag); } } }),
        form<Note>("note", "a placed note",
            { { "kind", [](const Note& r) { return unsignedNumber(r.kind); } },
                { "page", [](const Note& r) { return number(r.page); } },
                { "haspage", [](const Note& r) { return unsignedNumber(r.hasPage); } },
                { "rect", [](const Note& r) { return recordRect(r.rect); } },
                { "handle", [](const Note& r) { return handleText(r.handle); } },
                { "param", [](const Note& r) { return unsignedNumber(r.param); } },
                { "flag1", [](const Note& r) { return unsignedNumber(r.flag1); } },
                { "flag2", [](const Note& r) { return unsignedNumber(r.flag2); } },
                { "param2", [](const Note& r) { return unsignedNumber(r.param2); } },
                { "entries", [](const Note& r) { return number(qint64(r.entries.size())); } } }),
        form<tvoPdfSelectionNotify>("selection", "a selection",
            { { "result",
                [](const tvoPdfSelectionNotify& r) { return unsignedNumber(r.result); } } }),
        form<tvoPdfWriteStringInFreeTextEditNotify>("write", "text into a free-text box",
            { { "result",
                [](const tvoPdfWriteStringInFreeTextEditNotify& r) {
                    return unsignedNumber(r.result);
                } } }),
        form<tvoPdfCertStrustNofity>("cert", "a certificate's trust",
            { { "result",
                [](const tvoPdfCertStrustNofity& r) { return unsignedNumber(r.result); } } }),
        form<tvoScrollerNotify>("scroller", "a gesture scroller moved",
            { { "scroller", [](const tvoScrollerNotify& r) { return pointer(r.scroller); } } }),
        form<Measure>("measure", "a measurement result",
            { { "value1", [](const Measure& r) { return unsignedNumber(r.value1); } },
                { "value2", [](const Measure& r) { return unsignedNumber(r.value2); } },
                { "count1", [](const Measure& r) { return number(r.count1); } },
                { "count2", [](const Measure& r) { return number(r.count2); } },
                { "index", [](const Measure& r) { return number(r.index); } } }),
        form<tvoPdfAppBackUpNotify>("backup", "a backup was saved",
            { { "path", [](const tvoPdfAppBackUpNotify& r) { return recordText(r.path); } } }),
        form<tvoPdfOcrDeleteTempFileNotify>("ocrtemp", "a recognition file may go",
            { { "path",
                [](const tvoPdfOcrDeleteTempFileNotify& r) { return recordText(r.path); } } }),
        form<TaskPane>("taskpane", "the task pane",
            { { "action", [](const TaskPane& r) { return number(r.action); } },
                { "pageid", [](const TaskPane& r) { return number(r.pageId); } },
                { "entrance", [](const TaskPane& r) { return recordText(r.entrance); } },
                { "flag", [](const TaskPane& r) { return number(r.flag ? 1 : 0); } },
                { "extra", [](const TaskPane& r) { return recordValue(r.extra); } } }),
    };
    return forms;
}

} // namespace

// Gives the type and the fields but not the code, which deliver logs separately. A plain record
// with result 3 becomes type=plain result=3.
QString describeNotifyRecord(const tvoNotify& record)
{
    for (const RecordForm& f : recordForms()) {
        // Exact comparison, not a dynamic_cast: a class derived from a listed type does not match
        // its base's form. Every record derives from tvoNotify, so a looser test would let the
        // plain form, first in the table, claim them all.
        if (*f.info != typeid(record))
            continue;
        QStringList parts { QStringLiteral("type=") + QLatin1String(f.type) };
        for (const auto& [name, text] : f.fields)
            parts << QLatin1String(name) + QLatin1Char('=') + text(record);
        return parts.join(QLatin1Char(' '));
    }
    return QStringLiteral("type=other");
}

// Produces one indented line per form, ending in a line break, for example type=app (to the PDF
// application): object data.
QString describeRecordForms()
{
    QString text;
    for (const RecordForm& f : recordForms()) {
        QStringList names;
        for (const auto& field : f.fields)
            names << QLatin1String(field.first);
        text += QStringLiteral("  type=%1 (%2): %3\n")
                    .arg(QLatin1String(f.type), QLatin1String(f.about),
                        names.join(QLatin1Char(' ')));
    }
    return text;
}

// A null record is logged and refused with E_POINTER before any field is read. Otherwise the
// answer and the result are looked up independently by code, so a code may have either, both or
// neither.
HRESULT NotifyScript::deliver(const HostObject& receiver, tvoNotify* record) const
{
    if (!record) {
        logCallOf(receiver, QStringLiteral("Notify"), QStringLiteral("null"));
        return E_POINTER;
    }
    // Skips building the text when logging is off; the answer and result below still apply.
    if (CallLog::enabled()) {
        QString args = QStringLiteral("code=%1").arg(record->code);
        // Shown for plain records alone, and only when nonzero: code 5 with result 2 logs code=5
        // result=2, while result 0 leaves code=5. Other types show their fields through the
        // description passed to logCallText.
        if (record->result != 0 && typeid(*record) == typeid(tvoNotify))
            args += QStringLiteral(" result=%1").arg(record->result);
        // Unlike the typeid tests, this also accepts types derived from the backup record. The
        // path is appended raw here, but quoted in the description.
        if (const auto* backup = dynamic_cast<const tvoPdfAppBackUpNotify*>(record))
            args += QStringLiteral(" path=") + backup->path;
        if (const auto* temporary = dynamic_cast<const tvoPdfOcrDeleteTempFileNotify*>(record))
            args += QStringLiteral(" path=") + temporary->path;
        receiver.logCallText(QStringLiteral("Notify"), args, describeNotifyRecord(*record));
    }
    // Runs after logging because the answer receives the mutable record and may write to it; the
    // log thus shows the record as it arrived.
    auto it = m_answers.constFind(record->code);
    if (it != m_answers.constEnd())
        (*it)(record);
    // S_OK stands in for a code with no stored result, so an unscripted notification succeeds.
    return m_results.value(record->code, S_OK);
}

} // namespace testhost
