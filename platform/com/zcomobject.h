// Creation and destruction pattern of every reference-counted object the
// library hands to its host: suite allocator, atomic count, the module's
// live-object count and the two hooks.
#pragma once

#include <atomic>
#include <new>
#include <utility>

#include "platform/com/com.h"
#include "platform/suite/zsuite.h"

namespace morane {
int IncrementModuleObjectCount();
int DecrementModuleObjectCount();
int ComObjectCreatedHook(void* object);
void ComObjectDestroyedHook(void* object);
} // namespace morane

namespace zbase {

struct ZMultiThreadModel {};

// T implements QueryInterface and the interface operations; this class adds
// the count. It overrides AddRef/Release of every IUnknown base of T at once.
template <typename T, typename Model = ZMultiThreadModel>
class ZComObject final : public T {
public:
    template <typename... Args>
    static ZComObject* CreateInstance(Args&&... args)
    {
        void* memory = _XFastAllocate(sizeof(ZComObject));
        if (!memory)
            return nullptr;
        ZComObject* object = nullptr;
        try {
            object = new (memory) ZComObject(std::forward<Args>(args)...);
        } catch (...) {
            // The members built so far are gone; the block must go too.
            _XFastDeallocate(memory, sizeof(ZComObject));
            throw;
        }
        object->m_refCount.store(1);
        morane::IncrementModuleObjectCount();
        morane::ComObjectCreatedHook(object);
        return object;
    }

    ULONG AddRef() override { return ULONG(++m_refCount); }
    ULONG Release() override
    {
        const int32_t count = --m_refCount;
        if (count == 0) {
            // Guards against a re-entrant release during destruction.
            m_refCount.store(0x7FFFFFFF);
            this->~ZComObject();
            _XFastDeallocate(this, sizeof(ZComObject));
        }
        return ULONG(count);
    }
    int32_t refCount() const { return m_refCount.load(); }

private:
    template <typename... Args>
    explicit ZComObject(Args&&... args) : T(std::forward<Args>(args)...)
    {
    }
    ~ZComObject()
    {
        morane::ComObjectDestroyedHook(this);
        morane::DecrementModuleObjectCount();
    }

    std::atomic<int32_t> m_refCount{0};
};

} // namespace zbase
