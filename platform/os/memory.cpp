/*
 * Sums the RssAnon and VmSwap fields of the process status text, unless a test source is set,
 * whose answer, failure included, is then final. That source runs with the mutex held and must not
 * call back into committedMemoryBytes.
 */
#include "platform/os/memory.h"

#include <QFile>
#include <limits>
#include <mutex>

namespace zos {
namespace {
std::mutex g_mutex;
std::function<bool(quint64*)> g_testSource;

// A "Name:   123 kB" line of the status file, in bytes.
bool fieldBytes(const QByteArray& status, const QByteArray& name, quint64* bytes)
{
    for (const QByteArray& line : status.split('\n')) {
        // Requiring the colon right after the name keeps a longer field name with the same
        // beginning from matching.
        if (!line.startsWith(name) || line.size() <= name.size() || line.at(name.size()) != ':')
            continue;
        // Whitespace runs collapse, so ":\t   123 kB" becomes the two parts "123" and "kB".
        const QList<QByteArray> parts = line.mid(name.size() + 1).simplified().split(' ');
        if (parts.size() != 2 || parts.at(1) != "kB")
            return false;
        bool ok = false;
        const quint64 kb = parts.at(0).toULongLong(&ok);
        // Rejects a figure whose conversion to bytes would overflow.
        if (!ok || kb > std::numeric_limits<quint64>::max() / 1024)
            return false;
        *bytes = kb * 1024;
        return true;
    }
    return false;
}
} // namespace

bool committedMemoryFromStatus(const QByteArray& status, quint64* bytes)
{
    quint64 anon = 0;
    quint64 swap = 0;
    // Both fields are needed; *bytes is written only once the sum is known to fit.
    if (!bytes || !fieldBytes(status, "RssAnon", &anon) || !fieldBytes(status, "VmSwap", &swap))
        return false;
    if (anon > std::numeric_limits<quint64>::max() - swap)
        return false;
    *bytes = anon + swap;
    return true;
}

bool committedMemoryBytes(quint64* bytes)
{
    if (!bytes)
        return false;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_testSource)
            return g_testSource(bytes);
    }
    QFile file(QStringLiteral("/proc/self/status"));
    // The proc file reports no size; read it to the end.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return committedMemoryFromStatus(file.readAll(), bytes);
}

void setTestCommittedMemory(std::function<bool(quint64*)> source)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_testSource = std::move(source);
}
} // namespace zos
