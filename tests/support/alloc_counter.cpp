#include "tests/support/alloc_counter.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace {

std::atomic<long long> g_all { 0 };

// Per thread, so allocations of Qt's or the test runner's own threads never
// land in a watch. All trivially built: the allocator may run before any
// constructor of this file.
thread_local bool t_watching = false;
thread_local bool t_capturing = false;
thread_local long long t_count = 0;
thread_local long long t_captureAt = 0;
constexpr int kMaxFrames = 48;
thread_local void* t_frames[kMaxFrames];
thread_local int t_frameCount = 0;

void counted()
{
    g_all.fetch_add(1, std::memory_order_relaxed);
    if (!t_watching || t_capturing)
        return;
    if (t_count++ == t_captureAt) {
        // backtrace() may allocate itself; those allocations are not counted.
        t_capturing = true;
        t_frameCount = backtrace(t_frames, kMaxFrames);
        t_capturing = false;
    }
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer owns malloc and reports each allocation to this hook instead.
extern "C" __attribute__((visibility("default"))) void __sanitizer_malloc_hook(
    const volatile void*, size_t)
{
    counted();
}
#else
// glibc's own entry points, which the replacements below forward to.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

// The program's definitions take the place of the C library's for every
// module of the process, Qt and the library under test included.
#define COUNTED_ALLOCATOR extern "C" __attribute__((visibility("default")))
COUNTED_ALLOCATOR void* malloc(size_t size)
{
    counted();
    return __libc_malloc(size);
}
COUNTED_ALLOCATOR void* calloc(size_t count, size_t size)
{
    counted();
    return __libc_calloc(count, size);
}
COUNTED_ALLOCATOR void* realloc(void* p, size_t size)
{
    counted();
    return __libc_realloc(p, size);
}
COUNTED_ALLOCATOR void* memalign(size_t alignment, size_t size)
{
    counted();
    return __libc_memalign(alignment, size);
}
COUNTED_ALLOCATOR void* aligned_alloc(size_t alignment, size_t size)
{
    counted();
    return __libc_memalign(alignment, size);
}
COUNTED_ALLOCATOR int posix_memalign(void** out, size_t alignment, size_t size)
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
#endif

namespace alloccount {

long long allocations() { return g_all.load(std::memory_order_relaxed); }

void Watch::start(long long budget)
{
    // The unwinder is loaded by its first use, which allocates: not in a watch.
    void* warm[2];
    backtrace(warm, 2);
    t_count = 0;
    t_captureAt = budget;
    t_frameCount = 0;
    t_watching = true;
    m_running = true;
}

long long Watch::stop()
{
    if (m_running) {
        t_watching = false;
        m_running = false;
        m_count = t_count;
    }
    return m_count;
}

namespace {
struct Frame {
    std::string module;
    uintptr_t offset = 0;
    std::string where;
};

// "function at file:line" for each frame, one addr2line run a module.
void describe(std::vector<Frame>& frames)
{
    std::map<std::string, std::vector<Frame*>> byModule;
    for (Frame& f : frames)
        byModule[f.module].push_back(&f);
    for (auto& [module, list] : byModule) {
        std::string command = "addr2line -C -f -p -e '" + module + "'";
        for (const Frame* f : list) {
            char offset[32];
            std::snprintf(
                offset, sizeof offset, " 0x%llx", static_cast<unsigned long long>(f->offset));
            command += offset;
        }
        command += " 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            continue;
        char line[2048];
        for (Frame* f : list) {
            if (!std::fgets(line, sizeof line, pipe))
                break;
            std::string text = line;
            while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
                text.pop_back();
            if (text.rfind("??", 0) != 0)
                f->where = text;
        }
        pclose(pipe);
    }
}

bool isAllocatorFrame(const std::string& where)
{
    static const char* const kNames[]
        = { "(anonymous namespace)::counted", "(anonymous namespace)::onMalloc", "malloc", "calloc",
              "realloc", "memalign", "aligned_alloc", "posix_memalign" };
    for (const char* name : kNames)
        if (where.rfind(name, 0) == 0)
            return true;
    return false;
}
} // namespace

std::string Watch::firstPlace() const
{
    std::vector<Frame> frames;
    for (int i = 0; i < t_frameCount; ++i) {
        // A return address points past its call.
        const uintptr_t address = reinterpret_cast<uintptr_t>(t_frames[i]) - (i > 0 ? 1 : 0);
        Dl_info info {};
        Frame f;
        if (dladdr(reinterpret_cast<void*>(address), &info)) {
            // The program itself has no file name of its own here.
            f.module = info.dli_fname && *info.dli_fname ? info.dli_fname : "/proc/self/exe";
            f.offset = address - reinterpret_cast<uintptr_t>(info.dli_fbase);
            if (info.dli_sname)
                f.where = info.dli_sname;
        }
        frames.push_back(f);
    }
    describe(frames);
    std::string text;
    bool inCounter = true;
    for (const Frame& f : frames) {
        // The frames of the counter and the allocator itself tell nothing.
        if (inCounter
            && (f.where.empty() || isAllocatorFrame(f.where)
                || f.module.find("libasan") != std::string::npos))
            continue;
        inCounter = false;
        // The test runner's own frames below the test.
        if (f.where.rfind("void testing::", 0) == 0 || f.where.rfind("testing::", 0) == 0)
            break;
        const size_t slash = f.module.rfind('/');
        text += "  " + (f.where.empty() ? std::string("?") : f.where) + " ("
            + f.module.substr(slash == std::string::npos ? 0 : slash + 1) + ")\n";
        if (f.where.rfind("main ", 0) == 0)
            break;
    }
    return text;
}

} // namespace alloccount
