/*
 * Keeps one process-wide registry of live host objects and of the calls logged on them.
 * Constructors and destructors register and unregister objects, while logCallText feeds the
 * optional trace and then the call log. The reference audit and the lookup by name walk the same
 * set of live objects. One mutex guards all of this and is not recursive, so code that holds it
 * must not call another function that takes it. A renewal lets an object be rebuilt in place
 * without leaving the registry.
 */
#include "testhost/hostobject.h"

#include <QMutex>
#include <QSet>
#include <functional>
#include <iterator>

// Sanitizer builds: Qt's offscreen platform plugin keeps a few allocations
// until exit in every program that hosts the library. Nothing wider is
// suppressed, so a leak of ours inside a slot, timer or queued call shows.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions()
{
    // The leak sanitizer's runtime finds this function by its unmangled name, hence the C linkage
    // and default visibility.
    return "leak:libqoffscreen.so\n";
}

namespace testhost {

namespace {
struct Registry {
    QMutex mutex;
    QStringList lines;
    // The record of a line, by the line's index.
    QHash<int, QString> records;
    // Index of the first line not yet handed out; take and takeEntries share it, so a line goes to
    // just one of them.
    int taken = 0;
    QSet<HostObject*> live;
    // Borrowed, not owned: the vector must outlive its use here, until setTrace is given null or
    // another vector.
    std::vector<CallLog::TracedCall>* trace = nullptr;
    quint64 serial = 0;
};
Registry& registry()
{
    // Built on first use, so host objects created during static initialization already find it
    // ready.
    static Registry r;
    return r;
}
} // namespace

void CallLog::setTrace(std::vector<TracedCall>* trace)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    r.trace = trace;
}

void CallLog::add(const QString& line)
{
    if (!enabled())
        return;
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    r.lines.append(line);
}

void CallLog::add(const QString& line, const QString& record)
{
    if (!enabled())
        return;
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    // The record is stored before the line is appended, because the current size is the index the
    // line is about to get: with 4 lines stored, both end up at index 4.
    if (!record.isEmpty())
        r.records.insert(r.lines.size(), record);
    r.lines.append(line);
}

QVector<CallLog::Entry> CallLog::takeEntries()
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    QVector<Entry> out;
    out.reserve(r.lines.size() - r.taken);
    for (int i = r.taken; i < r.lines.size(); ++i)
        out.append({ r.lines[i], r.records.value(i) });
    r.taken = r.lines.size();
    return out;
}

QStringList CallLog::take()
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    QStringList out = r.lines.mid(r.taken);
    r.taken = r.lines.size();
    return out;
}

QStringList CallLog::all()
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    return r.lines;
}

void CallLog::clear()
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    r.lines.clear();
    // Records are keyed by line index, so they and the taken mark must be reset together with the
    // lines; otherwise old records would attach to new lines.
    r.records.clear();
    r.taken = 0;
}

namespace {
// The storage being renewed on this thread, and the host objects in it that
// were destroyed and not yet made again, with the serials they keep.
struct Renewing {
    const char* begin = nullptr;
    const char* end = nullptr;
    struct Kept {
        const HostObject* object;
        quint64 serial;
    };
    // Enough for any test-host object's members; one past it is unregistered
    // and registered again, as outside a renewal.
    Kept kept[8];
    int count = 0;

    bool holds(const HostObject* o) const
    {
        const char* at = reinterpret_cast<const char*>(o);
        // std::less gives a total order even for pointers into unrelated storage, which the
        // built-in operators do not promise. Outside a renewal both ends are null, so no object is
        // inside.
        return std::less_equal<const char*>()(begin, at) && std::less<const char*>()(at, end);
    }
};
// Being per thread, a renewal needs no lock for this state and does not affect objects built on
// other threads.
thread_local Renewing t_renewing;
} // namespace

HostObject::Renewal::Renewal(const void* storage, size_t size)
{
    // The Renewal must span both the destruction of the old object and the construction of the new
    // one. A thread has one such range, so renewals must not be nested.
    t_renewing.begin = static_cast<const char*>(storage);
    t_renewing.end = t_renewing.begin + size;
    t_renewing.count = 0;
}

HostObject::Renewal::~Renewal()
{
    // A member the new object no longer has is gone from the registry too.
    if (t_renewing.count > 0) {
        Registry& r = registry();
        QMutexLocker lock(&r.mutex);
        for (int i = 0; i < t_renewing.count; ++i)
            r.live.remove(const_cast<HostObject*>(t_renewing.kept[i].object));
    }
    t_renewing = {};
}

HostObject::HostObject(QString name)
    : m_name(std::move(name))
{
    Renewing& renewing = t_renewing;
    if (renewing.holds(this)) {
        for (int i = 0; i < renewing.count; ++i) {
            // Matches by address alone, since the old object is already gone. The last entry fills
            // the freed slot: taking B from A, B, C leaves A, C. A member without an entry is
            // registered below under a new serial.
            if (renewing.kept[i].object == this) {
                m_serial = renewing.kept[i].serial;
                renewing.kept[i] = renewing.kept[--renewing.count];
                return;
            }
        }
    }
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    r.live.insert(this);
    m_serial = ++r.serial;
}

HostObject::~HostObject()
{
    Renewing& renewing = t_renewing;
    if (renewing.holds(this) && renewing.count < int(std::size(renewing.kept))) {
        // The address stays in the live set until the constructor claims this entry or the Renewal
        // ends.
        renewing.kept[renewing.count++] = { this, m_serial };
        return;
    }
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    r.live.remove(this);
}

ULONG HostObject::release()
{
    const int n = --m_refs;
    // The owner's reference is never the library's to release, so reaching 0 is already one too
    // many. The flag stays set even if a later addRef raises the count again.
    if (n < 1)
        m_overReleased = true;
    return ULONG(n < 0 ? 0 : n);
}

void HostObject::logCallText(const QString& operation, const QString& args) const
{
    logCallText(operation, args, QString());
}

void HostObject::logCallText(
    const QString& operation, const QString& args, const QString& record) const
{
    {
        // The inner block frees the mutex before CallLog::add locks it again; holding it across
        // that call would deadlock.
        Registry& r = registry();
        QMutexLocker lock(&r.mutex);
        if (r.trace)
            r.trace->push_back(CallLog::TracedCall { this, operation });
    }
    CallLog::add(args.isEmpty() ? m_name + QLatin1Char('.') + operation
                                : m_name + QLatin1Char('.') + operation + QLatin1Char(' ') + args,
        record);
}

QStringList HostObject::auditAll()
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    QStringList problems;
    for (HostObject* o : r.live) {
        const int refs = o->m_refs.load();
        // The count includes the owner's reference, so 3 is reported as 2 not released.
        if (o->m_overReleased || refs < 1)
            problems << QStringLiteral("%1: released once too often").arg(o->m_name);
        else if (refs > 1)
            problems
                << QStringLiteral("%1: %2 reference(s) not released").arg(o->m_name).arg(refs - 1);
    }
    // The set has no stable order, so sorting makes the report repeatable.
    problems.sort();
    return problems;
}

int HostObject::outstandingReferences()
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    int n = 0;
    for (HostObject* o : r.live)
        n += o->m_refs.load() - 1;
    return n;
}

} // namespace testhost

namespace testhost {

HostObject* HostObject::findByName(const QString& name)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    HostObject* found = nullptr;
    for (HostObject* o : r.live) {
        // The highest serial is the newest object; one rebuilt in a renewal keeps its old serial
        // and so its place. The lock ends on return, so the caller must make sure that the object
        // stays alive.
        if (o->m_name == name && (!found || o->m_serial > found->m_serial))
            found = o;
    }
    return found;
}

} // namespace testhost
