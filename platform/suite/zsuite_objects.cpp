// Allocator, UI-layer global and execution guard.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "zsuite.h"
#include "zsuite_state.h"

using zsuite::detail::Settings;
using zsuite::detail::suiteState;
using zsuite::detail::withSettings;

namespace {

// Each block carries its size in front, so the count stays right even when a
// caller frees with a different size than it asked for.
constexpr size_t kBlockHeader = alignof(std::max_align_t);
// The header is as long as the strictest basic alignment, not just sizeof(size_t), so the address
// after it stays as well aligned as malloc's own. With a 16-byte header, a request for 100 bytes
// takes 116 from malloc and adds 100 to liveBytes.
static_assert(kBlockHeader >= sizeof(size_t), "the header holds the block size");

// The guard handed out when no factory is configured. m_depth tracks the open enters of this one
// object, while the totals for execGuardStats() go to the shared settings.
class BuiltInExecGuard final : public IZExecGuard {
public:
    static BuiltInExecGuard* create()
    {
        // The nothrow form gives null when memory runs out. Only a guard that was really built is
        // counted, and its destructor takes that count back.
        auto* guard = new (std::nothrow) BuiltInExecGuard;
        if (guard)
            ++suiteState().liveExecGuards;
        return guard;
    }

    HRESULT QueryInterface(REFIID riid, void** out) override
    {
        if (!out)
            return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IZExecGuard) {
            AddRef();
            *out = static_cast<IZExecGuard*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ULONG(++m_refCount); }
    ULONG Release() override
    {
        // Only the thread whose decrement reaches 0 deletes, and the local copy is what may still
        // be read afterwards.
        const int count = --m_refCount;
        if (count == 0)
            delete this;
        return ULONG(count);
    }

    HRESULT Enter(const char* area, const char* kind) override
    {
        ++m_depth;
        withSettings([](Settings& s) { ++s.execGuardEnters; });
        return S_OK;
    }
    HRESULT Leave() override
    {
        // A leave without its enter is answered, not counted.
        if (m_depth == 0)
            return E_UNEXPECTED;
        --m_depth;
        withSettings([](Settings& s) { ++s.execGuardLeaves; });
        return S_OK;
    }

private:
    BuiltInExecGuard() = default;
    ~BuiltInExecGuard() { --suiteState().liveExecGuards; }

    std::atomic<int> m_refCount { 1 };
    std::atomic<int> m_depth { 0 };
};

} // namespace

void* _XFastAllocate(size_t size)
{
    // Without this test the sum below could wrap round, and malloc would return a block far
    // smaller than the caller asked for.
    if (size > SIZE_MAX - kBlockHeader)
        return nullptr;
    auto* block = static_cast<unsigned char*>(std::malloc(kBlockHeader + size));
    if (!block)
        return nullptr;
    *reinterpret_cast<size_t*>(block) = size;
    // Counted only after malloc succeeded, so a failed request leaves both counters as they were.
    suiteState().liveBytes += static_cast<long long>(size);
    ++suiteState().liveBlocks;
    return block + kBlockHeader;
}

void _XFastDeallocate(void* p, size_t size)
{
    if (!p)
        return;
    // Steps back to the start of the malloc block, so p must come from _XFastAllocate(). The size
    // argument is not used; the header's is.
    auto* block = static_cast<unsigned char*>(p) - kBlockHeader;
    // The header has to be read before the block is freed.
    suiteState().liveBytes -= static_cast<long long>(*reinterpret_cast<size_t*>(block));
    --suiteState().liveBlocks;
    std::free(block);
}

HRESULT _tvo_CreateUilGlobal(IZApplication* application, IZUilGlobal** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    // Called outside the lock: a factory may use the runtime itself.
    const auto factory = withSettings([](Settings& s) { return s.uilGlobalFactory; });
    if (!factory)
        return E_NOTIMPL;
    // A throwing factory is turned into E_FAIL with a null out pointer, so its exception does not
    // reach the caller.
    try {
        const HRESULT hr = factory(application, out);
        // Remembered only on success, so a failed attempt leaves the previous application in place
        // for showSecurityRefusal().
        if (SUCCEEDED(hr))
            withSettings([&](Settings& s) { s.uilApplication = application; });
        return hr;
    } catch (...) {
        *out = nullptr;
        return E_FAIL;
    }
}

HRESULT _tvo_GetExceptExecGuard(IZExecGuard** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    const auto factory = withSettings([](Settings& s) { return s.execGuardFactory; });
    // A configured factory takes over completely: when it fails, its error is returned and no
    // built-in guard steps in.
    if (factory) {
        try {
            return factory(out);
        } catch (...) {
            *out = nullptr;
            return E_FAIL;
        }
    }
    *out = BuiltInExecGuard::create();
    return *out ? S_OK : E_OUTOFMEMORY;
}
