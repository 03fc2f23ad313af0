// The test binary's own allocation functions: plain malloc and free, with one
// failure on request. Every allocation of the library and the test host goes
// through them.
#include "tests/support/failing_new.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>

namespace failnew {
namespace {
std::atomic<bool> g_armed { false };
std::atomic<long> g_failAt { 0 };
std::atomic<long> g_calls { 0 };
std::atomic<bool> g_fired { false };
std::thread::id g_thread;

// Qt's own allocations are not counted: Qt does not promise to survive them
// (a connection cut short by a failure stays half-linked), and what is tested
// here is the library's answer to its own.
bool calledFromQt(void* caller)
{
    Dl_info info;
    return dladdr(caller, &info) && info.dli_fname && std::strstr(info.dli_fname, "libQt5");
}

bool shouldFail(void* caller)
{
    if (!g_armed.load(std::memory_order_relaxed) || std::this_thread::get_id() != g_thread)
        return false;
    if (calledFromQt(caller))
        return false;
    if (++g_calls != g_failAt.load())
        return false;
    g_fired = true;
    return true;
}

void* allocate(std::size_t size, void* caller)
{
    if (shouldFail(caller))
        throw std::bad_alloc();
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    return p;
}

void* allocateNoThrow(std::size_t size, void* caller) noexcept
{
    if (shouldFail(caller))
        return nullptr;
    return std::malloc(size ? size : 1);
}
} // namespace

void arm(long n)
{
    g_thread = std::this_thread::get_id();
    g_calls = 0;
    g_fired = false;
    g_failAt = n;
    g_armed = true;
}

long disarm()
{
    g_armed = false;
    return g_calls.load();
}

bool fired() { return g_fired.load(); }

} // namespace failnew

void* operator new(std::size_t size)
{
    return failnew::allocate(size, __builtin_return_address(0));
}
void* operator new[](std::size_t size)
{
    return failnew::allocate(size, __builtin_return_address(0));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return failnew::allocateNoThrow(size, __builtin_return_address(0));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return failnew::allocateNoThrow(size, __builtin_return_address(0));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
