// Makes the n-th `operator new` of the calling thread fail with
// std::bad_alloc, so a test can walk every allocation of an operation.
#pragma once

namespace failnew {

// Arms the failure at the n-th allocation (1-based) from now, on this thread.
void arm(long n);
// Stops counting; answers how many allocations were made while armed.
long disarm();
// Whether the armed allocation was reached (and failed).
bool fired();

} // namespace failnew
