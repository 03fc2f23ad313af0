#include "bench/alloc_counter.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

// glibc's own entry points, which the replacements below forward to.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace bench {
std::atomic<long long> g_allocations { 0 };
}

namespace {
inline void counted() { bench::g_allocations.fetch_add(1, std::memory_order_relaxed); }
} // namespace

// The program's definitions take the place of the C library's for every
// module of the process, the library under test included. operator new ends
// in malloc, so it is counted once.
extern "C" {
void* malloc(size_t size)
{
    counted();
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size)
{
    counted();
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size)
{
    counted();
    return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size)
{
    counted();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size)
{
    counted();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size)
{
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    counted();
    void* p = __libc_memalign(alignment, size);
    if (!p)
        return ENOMEM;
    *out = p;
    return 0;
}
}
