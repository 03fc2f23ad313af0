// Nothing the library throws reaches the host: every operation the host can
// call runs its body through one of these and answers a result code instead.
#pragma once

#include <new>

#include "platform/com/com.h"

namespace morane {

// E_OUTOFMEMORY for a failed allocation, E_FAIL for anything else.
template <typename Body> HRESULT guardedResult(Body&& body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

// For operations whose result is not a result code: the operation's own
// failure value.
template <typename Result, typename Body> Result guardedValue(Result failure, Body&& body) noexcept
{
    try {
        return body();
    } catch (...) {
        return failure;
    }
}

// For operations without a result: a failure leaves nothing half-done behind
// that the body did not undo itself.
template <typename Body> void guardedVoid(Body&& body) noexcept
{
    try {
        body();
    } catch (...) {
    }
}

} // namespace morane
