// Base of every test-host object: a reference count that the audit reads,
// and the call log every host call is written to.
#pragma once

#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <atomic>
#include <vector>

#include "platform/com/com.h"

namespace testhost {

class HostObject;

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

    // An answer scripted by operation name (the host program's "set host"):
    // a number, a list of numbers or a text. Operations that consult it answer
    // it instead of their own field.
    void setAnswer(const QString& operation, const QVariant& value)
    {
        m_answers.insert(operation, value);
    }
    bool hasAnswer(const QString& operation) const { return m_answers.contains(operation); }
    template <typename T> T answerOr(const QString& operation, T fallback) const
    {
        auto it = m_answers.constFind(operation);
        if (it == m_answers.constEnd())
            return fallback;
        if (it->type() == QVariant::List) {
            const QVariantList list = it->toList();
            return list.isEmpty() ? fallback : list.first().value<T>();
        }
        return it->value<T>();
    }
    // A pair of numbers ("800,600"); one number answers both halves.
    QPoint answerPair(const QString& operation, QPoint fallback) const;
    // Every number of the answer; empty when none is set.
    QVariantList answerList(const QString& operation) const
    {
        const QVariant v = m_answers.value(operation);
        return v.type() == QVariant::List ? v.toList() : v.isValid() ? QVariantList { v } : QVariantList();
    }


    // Logs "Name.Operation args"; call it through logCall, which builds no
    // text while the log is off.
    void logCallText(const QString& operation, const QString& args = QString()) const;
    // The same for a call that hands over a record, with the record's fields.
    void logCallText(const QString& operation, const QString& args, const QString& record) const;

    // Problems of all live host objects: leaked or over-released references.
    static QStringList auditAll();
    // Sum over live objects of the references beyond the owner's.
    static int outstandingReferences();
    // The newest live object of that name (as the call log writes it), or null.
    static HostObject* findByName(const QString& name);

private:
    QString m_name;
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
