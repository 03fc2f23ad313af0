/*
 * Returns the test clock's value if one is set, otherwise milliseconds since processTimer() first
 * ran; the test clock runs under the mutex, so it must not call either public function here.
 */
#include "platform/os/clock.h"

#include <QElapsedTimer>
#include <mutex>

namespace zos {
namespace {
std::mutex g_mutex;
std::function<qint64()> g_testClock;

const QElapsedTimer& processTimer()
{
    static const QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}
} // namespace

qint64 monotonicMs()
{
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_testClock)
            return g_testClock();
    }
    return processTimer().elapsed();
}

void setTestClock(std::function<qint64()> clock)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_testClock = std::move(clock);
}
} // namespace zos
