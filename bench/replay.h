// The host calls a library call made, traced once with the call log on and
// then made again directly, in the same order, with the log off: the
// baseline that leaves the library's own cost in a same-run ratio.
#pragma once

#include <QString>
#include <vector>

#include "testhost/hostobject.h"

namespace bench {

struct ReplayCall {
    void (*call)(const testhost::HostObject* object);
    const testhost::HostObject* object;
};

struct Replay {
    std::vector<ReplayCall> calls;
    // Calls with no direct form below, made as one indirect call on the object.
    int standIns = 0;
};

// Runs `work` once with the log on and returns the host calls it made.
template <typename Work> std::vector<testhost::CallLog::TracedCall> traceOf(Work&& work)
{
    std::vector<testhost::CallLog::TracedCall> trace;
    testhost::CallLog::setEnabled(true);
    testhost::CallLog::setTrace(&trace);
    work();
    testhost::CallLog::setTrace(nullptr);
    testhost::CallLog::setEnabled(false);
    testhost::CallLog::clear();
    return trace;
}

Replay replayOf(const std::vector<testhost::CallLog::TracedCall>& trace);

inline void replay(const Replay& r)
{
    for (const ReplayCall& c : r.calls)
        c.call(c.object);
}

} // namespace bench
