// Counts heap allocations made by the benchmark process at the malloc level:
// malloc, calloc, realloc and the aligned forms, which operator new, Qt's
// strings and the OLE strings and arrays all end in.
#pragma once

#include <atomic>
#include <cstddef>

namespace bench {
extern std::atomic<long long> g_allocations;
inline long long allocations() { return g_allocations.load(std::memory_order_relaxed); }
} // namespace bench
