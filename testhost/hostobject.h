// Base of every test-host object: a reference count that the audit reads,
// and the call log every host call is written to.
#pragma once

#include <QHash>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "platform/com/com.h"

namespace testhost {

class HostObject;

// An annotation handle: a struct whose first two words number it.
template <typename T, typename = void> struct IsHandle : std::false_type {
};
template <typename T>
struct IsHandle<T, std::void_t<decltype(T::word0), decltype(T::word1)>> : std::true_type {
};

// The calls the library made on test-host objects, as readable lines.
class CallLog {
public:
    // On by default. Off, no call is written and no text is built (benchmarks).
    static bool enabled() { return s_enabled.load(std::memory_order_relaxed); }
    static void setEnabled(bool on) { s_enabled.store(on, std::memory_order_relaxed); }
    // While a trace is set, each logged call also goes there with its object,
    // so a benchmark can make the same calls again directly.
    struct TracedCall {
        const HostObject* object;
        QString operation;
    };
    static void setTrace(std::vector<TracedCall>* trace);

    static void add(const QString& line);
    // A call that hands the host a record: the record's fields ("key=value ...")
    // stay with its line, apart from it, so the line reads as any other.
    static void add(const QString& line, const QString& record);
    // Lines since the last take.
    static QStringList take();
    struct Entry {
        QString line;
        // The fields of the record the call handed over; empty for none.
        QString record;
    };
    // Lines since the last take, each with its record.
    static QVector<Entry> takeEntries();
    // Every line since the log was last cleared.
    static QStringList all();
    static void clear();

private:
    static inline std::atomic<bool> s_enabled { true };
};

// Every host object starts with one reference, held by its owner (the test
// host). The library's references come and go on top of it; the audit at
// teardown reports any that are left over or released once too often.
class HostObject {
public:
    explicit HostObject(QString name);
    virtual ~HostObject();
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;

    const QString& objectName() const { return m_name; }
    int refCount() const { return m_refs.load(); }
    ULONG addRef() { return ULONG(++m_refs); }
    // Never frees: the owner does, so an over-release is reported, not a crash.
    ULONG release();

    // A scripted result for an operation name; `fallback` when none is set.
    void setResult(const QString& operation, HRESULT result)
    {
        m_results.insert(operation, result);
    }
    HRESULT scriptedResult(const QString& operation, HRESULT fallback = S_OK) const
    {
        return m_results.value(operation, fallback);
    }
    void clearResult(const QString& operation) { m_results.remove(operation); }

    // An answer scripted by operation name (the host program's "set host",
    // checked against the table in answers.h): a number, a list of numbers,
    // a text or a list of texts. Operations that answer a state read it
    // through answerOr in place of their own field.
    void setAnswer(const QString& operation, const QVariant& value)
    {
        m_answers.insert(operation, value);
    }
    void clearAnswer(const QString& operation) { m_answers.remove(operation); }
    bool hasAnswer(const QString& operation) const { return m_answers.contains(operation); }
    // The scripted answer as the operation's type, or `fallback` when none is
    // set. Without any answer set this neither looks up nor allocates.
    template <typename T> T answerOr(const QString& operation, T fallback) const
    {
        if (m_answers.isEmpty())
            return fallback;
        auto it = m_answers.constFind(operation);
        return it == m_answers.constEnd() ? fallback : answerAs(*it, fallback);
    }
    // For helpers handed the operation's name as a literal: the name becomes
    // a QString only when some answer is set.
    template <typename T> T answerOr(const char* operation, T fallback) const
    {
        return m_answers.isEmpty() ? fallback : answerOr(QString::fromLatin1(operation), fallback);
    }
    // A pair of numbers ("800,600"); one number answers both halves.
    QPoint answerPair(const QString& operation, QPoint fallback) const
    {
        return answerOr(operation, fallback);
    }
    // Every number of the answer; empty when none is set.
    QVariantList answerList(const QString& operation) const
    {
        return answerOr(operation, QVariantList());
    }

    // QRect(x, y, w, h) for any four ints: a size past what the int range
    // holds from that corner is cut to fit, so neither the rectangle nor its
    // width and height overflow (QRect's own constructor would).
    static QRect rectOfSize(int x, int y, int w, int h)
    {
        static constexpr int64_t kMin = std::numeric_limits<int>::min();
        static constexpr int64_t kMax = std::numeric_limits<int>::max();
        auto fit = [](int64_t at, int64_t n) {
            return std::clamp(n, std::max(kMin + 1, kMin - at + 1), std::min(kMax, kMax - at + 1));
        };
        QRect r;
        r.setCoords(x, y, int(x + fit(x, w) - 1), int(y + fit(y, h) - 1));
        return r;
    }

    // A scripted value read as T: numbers, flags, texts, lists of texts,
    // points (X,Y), rectangles (X,Y,W,H) and lists of numbers.
    template <typename T> static T answerAs(const QVariant& v, T fallback)
    {
        const QVariantList list = v.type() == QVariant::List ? v.toList() : QVariantList { v };
        auto at = [&list](int i) { return list.value(i < list.size() ? i : list.size() - 1); };
        if constexpr (std::is_same_v<T, QString>)
            return v.toString();
        else if constexpr (std::is_same_v<T, QStringList>)
            return v.toStringList();
        else if constexpr (std::is_same_v<T, QVariantList>)
            return list;
        else if constexpr (std::is_same_v<T, QPoint>)
            return QPoint(at(0).toInt(), at(1).toInt());
        else if constexpr (std::is_same_v<T, QPointF>)
            return QPointF(at(0).toDouble(), at(1).toDouble());
        else if constexpr (std::is_same_v<T, QRect>)
            return list.size() < 4
                ? fallback
                : rectOfSize(list[0].toInt(), list[1].toInt(), list[2].toInt(), list[3].toInt());
        else if constexpr (std::is_same_v<T, QRectF>)
            return list.size() < 4 ? fallback
                                   : QRectF(list[0].toDouble(), list[1].toDouble(),
                                       list[2].toDouble(), list[3].toDouble());
        else if constexpr (std::is_same_v<T, bool>)
            return list.isEmpty() ? fallback : at(0).toDouble() != 0;
        else if constexpr (std::is_floating_point_v<T>)
            return list.isEmpty() ? fallback : T(at(0).toDouble());
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return list.isEmpty() ? fallback : T(at(0).toLongLong());
        else if constexpr (IsHandle<T>::value) {
            // Annotation N, numbered as the host program's annotation step numbers them.
            T handle {};
            handle.word0 = decltype(handle.word0)(at(0).toLongLong());
            handle.word1 = decltype(handle.word1)(at(0).toLongLong());
            return handle;
        } else
            return v.value<T>();
    }

    // The name the answer table knows this object's operations by; its own
    // name unless the object is one of many (every document is "<doc>").
    QString answerKind() const { return m_kind.isEmpty() ? m_name : m_kind; }
    void setAnswerKind(const QString& kind) { m_kind = kind; }

    // Logs "Name.Operation args"; call it through logCall, which builds no
    // text while the log is off.
    void logCallText(const QString& operation, const QString& args = QString()) const;
    // The same for a call that hands over a record, with the record's fields.
    void logCallText(const QString& operation, const QString& args, const QString& record) const;

    // While the object at `storage` is built anew at its own address (see
    // renew in reset.h), it and the host objects it holds as members stay
    // registered, each under the serial it was first made with: the registry
    // keeps them, and no lookup sees one missing or newer.
    class Renewal {
    public:
        Renewal(const void* storage, size_t size);
        ~Renewal();
        Renewal(const Renewal&) = delete;
        Renewal& operator=(const Renewal&) = delete;
    };

    // Problems of all live host objects: leaked or over-released references.
    static QStringList auditAll();
    // Sum over live objects of the references beyond the owner's.
    static int outstandingReferences();
    // The newest live object of that name (as the call log writes it), or null.
    static HostObject* findByName(const QString& name);

private:
    QString m_name;
    QString m_kind;
    std::atomic<int> m_refs { 1 };
    bool m_overReleased = false;
    QHash<QString, HRESULT> m_results;
    QHash<QString, QVariant> m_answers;
    quint64 m_serial = 0;
};

} // namespace testhost

// A host call is logged as logCall(operation[, args]) inside a host object and
// as logCallOf(object, operation[, args]) elsewhere; the arguments are built
// only while the log is on.
#define logCall(...) (::testhost::CallLog::enabled() ? logCallText(__VA_ARGS__) : void())
#define logCallOf(object, ...)                                                                     \
    (::testhost::CallLog::enabled() ? (object).logCallText(__VA_ARGS__) : void())

// IUnknown reference counting forwarded to HostObject.
#define TESTHOST_REFCOUNT                                                                          \
    ULONG AddRef() override { return addRef(); }                                                   \
    ULONG Release() override { return release(); }
