/*
 * Reads and moves the pointer through two replaceable functions that share one mutex, and falls
 * back to QCursor wherever no function is installed.
 */
#include "platform/os/pointer.h"

#include <QCursor>
#include <mutex>

namespace zos {
namespace {
std::mutex g_mutex;
std::function<QPoint()> g_get;
std::function<void(const QPoint&)> g_set;
} // namespace

QPoint pointerPos()
{
    std::function<QPoint()> get;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Copied under the lock but called after its release, so a function that re-enters this
        // seam cannot deadlock.
        get = g_get;
    }
    return get ? get() : QCursor::pos();
}

void setPointerPos(const QPoint& pos)
{
    std::function<void(const QPoint&)> set;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        set = g_set;
    }
    if (set)
        set(pos);
    else
        QCursor::setPos(pos);
}

void setTestPointer(std::function<QPoint()> get, std::function<void(const QPoint&)> set)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_get = std::move(get);
    g_set = std::move(set);
}
} // namespace zos
