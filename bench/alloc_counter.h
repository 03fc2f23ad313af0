// Counts heap allocations made by the benchmark process.
#pragma once

#include <atomic>
#include <cstddef>

namespace bench {
extern std::atomic<long long> g_allocations;
inline long long allocations() { return g_allocations.load(std::memory_order_relaxed); }
} // namespace bench
