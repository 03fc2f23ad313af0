// Counts heap allocations at the malloc level: malloc, calloc, realloc and
// the aligned forms, which operator new, Qt's strings and the OLE strings and
// arrays all end in. The benchmarks and the allocation-budget tests share it.
#pragma once

#include <string>

namespace alloccount {

// Every allocation of the process since it started.
long long allocations();

// Counts the allocations of the calling thread between start() and stop(),
// and keeps the call stack of the first one past a budget. One watch a
// thread at a time.
class Watch {
public:
    Watch() = default;
    ~Watch() { stop(); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    void start(long long budget = 0);
    // The allocations since start().
    long long stop();
    // The call stack of the first allocation past the budget, one frame a
    // line with the function and source line where the binary has them;
    // empty when there was none.
    std::string firstPlace() const;

private:
    bool m_running = false;
    long long m_count = 0;
};

} // namespace alloccount
