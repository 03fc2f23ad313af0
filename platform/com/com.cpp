/*
 * Converts GUIDs to and from text and manages the memory behind OLE strings, arrays and variants.
 * The containers call one another: destroying an array frees its strings and clears its variants,
 * while clearing a variant may destroy an array, so nested content goes recursively. Copying
 * follows the same route, since VariantCopy fills a new array through SafeArrayPutElement, which
 * duplicates strings and adds references. Two atomic counters shared by the allocating and freeing
 * functions track how many strings and arrays are alive.
 */
#include "com.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
std::atomic<long> g_liveStrings{0};
std::atomic<long> g_liveArrays{0};

// Zero marks an element type that arrays do not support; SafeArrayCreateVector turns it into a
// null result.
size_t elementSize(VARTYPE vt)
{
    switch (vt) {
    case VT_I2:
    case VT_BOOL:
        return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
        return 4;
    case VT_R8:
    case VT_I8:
    case VT_UI8:
        return 8;
    case VT_BSTR:
    case VT_UNKNOWN:
        return sizeof(void*);
    case VT_VARIANT:
        return sizeof(VARIANT);
    default:
        return 0;
    }
}

void* elementAt(SAFEARRAY* a, int32_t index)
{
    // Widened to 64 bits so that the subtraction cannot overflow. With lower bound 1 and 3
    // elements, index 3 gives offset 2, while 0 gives -1 and 4 gives 3, both rejected. An empty
    // array rejects every index, so its null pvData is never used.
    const int64_t offset = int64_t(index) - a->rgsabound[0].lLbound;
    if (offset < 0 || offset >= int64_t(a->rgsabound[0].cElements))
        return nullptr;
    return static_cast<char*>(a->pvData) + offset * a->cbElements;
}
} // namespace

bool guidFromText(const QString& text, GUID* out)
{
    if (!out || text.size() != 38 || text.at(0) != u'{' || text.at(37) != u'}')
        return false;
    const QByteArray latin = text.toLatin1();
    char buf[39];
    std::memcpy(buf, latin.constData(), 38);
    // The terminator makes 39 characters, the exact array size guidFromString takes.
    buf[38] = 0;
    // Checks every character between the braces first, because guidFromString throws on malformed
    // text when it runs outside constant evaluation. On failure *out stays untouched.
    for (int i = 1; i < 37; ++i) {
        const bool dash = (i == 9 || i == 14 || i == 19 || i == 24);
        const char c = buf[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (dash ? c != '-' : !hex)
            return false;
    }
    *out = guidFromString(buf);
    return true;
}

QString guidToText(const GUID& g)
{
    QString s = QStringLiteral("{%1-%2-%3-")
                    .arg(g.Data1, 8, 16, QLatin1Char('0'))
                    .arg(g.Data2, 4, 16, QLatin1Char('0'))
                    .arg(g.Data3, 4, 16, QLatin1Char('0'));
    for (int i = 0; i < 8; ++i) {
        // The dash falls after two bytes of Data4, which splits its eight bytes into groups of 4
        // and 12 digits.
        if (i == 2)
            s += QLatin1Char('-');
        s += QStringLiteral("%1").arg(g.Data4[i], 2, 16, QLatin1Char('0'));
    }
    s += QLatin1Char('}');
    return s.toUpper();
}

BSTR SysAllocStringLen(const WCHAR* text, uint32_t length)
{
    // 32-bit byte length, the characters, a terminating NUL.
    const size_t bytes = size_t(length) * sizeof(WCHAR);
    // Keeps the byte length within 32 bits, and the character count small enough for the int that
    // fromBstr passes to QString.
    if (bytes > 0x7FFFFFF0u)
        return nullptr;
    auto* block = static_cast<char*>(std::malloc(sizeof(uint32_t) + bytes + sizeof(WCHAR)));
    if (!block)
        return nullptr;
    const uint32_t byteLength = uint32_t(bytes);
    // The prefix counts text bytes only. For "abc" it holds 6, the block takes 4 + 6 + 2 = 12
    // bytes, and the caller gets the address 4 bytes in.
    std::memcpy(block, &byteLength, sizeof byteLength);
    auto* chars = reinterpret_cast<WCHAR*>(block + sizeof(uint32_t));
    // Null text with a length is allowed: it gives a zeroed buffer for the caller to fill.
    if (text)
        std::memcpy(chars, text, bytes);
    else
        std::memset(chars, 0, bytes);
    chars[length] = 0;
    ++g_liveStrings;
    return chars;
}

// Null text gives a null BSTR, whereas empty text gives an allocated string of length 0 that must
// be freed.
BSTR SysAllocString(const WCHAR* text)
{
    if (!text)
        return nullptr;
    uint32_t n = 0;
    while (text[n])
        ++n;
    return SysAllocStringLen(text, n);
}

void SysFreeString(BSTR s)
{
    if (!s)
        return;
    --g_liveStrings;
    // The allocation starts at the length prefix, so only pointers returned by the allocating
    // functions here may be passed in.
    std::free(reinterpret_cast<char*>(s) - sizeof(uint32_t));
}

uint32_t SysStringByteLen(BSTR s)
{
    if (!s)
        return 0;
    uint32_t bytes;
    std::memcpy(&bytes, reinterpret_cast<char*>(s) - sizeof(uint32_t), sizeof bytes);
    return bytes;
}

uint32_t SysStringLen(BSTR s) { return SysStringByteLen(s) / sizeof(WCHAR); }

long SysLiveStringCount() { return g_liveStrings.load(); }

// Passes the size explicitly, so embedded NULs survive. An empty QString still gives an allocated
// string, not null.
BSTR toBstr(const QString& s)
{
    return SysAllocStringLen(reinterpret_cast<const WCHAR*>(s.utf16()), uint32_t(s.size()));
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, int32_t lowerBound, uint32_t count)
{
    const size_t size = elementSize(vt);
    if (size == 0)
        return nullptr;
    auto* a = static_cast<SAFEARRAY*>(std::calloc(1, sizeof(SAFEARRAY)));
    if (!a)
        return nullptr;
    a->cDims = 1;
    a->cbElements = uint32_t(size);
    a->vt = vt;
    a->rgsabound[0].cElements = count;
    a->rgsabound[0].lLbound = lowerBound;
    if (count) {
        // Zeroed elements are valid empty ones: null strings, null interfaces and VT_EMPTY
        // variants. An array that was never or only partly filled can therefore be destroyed.
        a->pvData = std::calloc(count, size);
        if (!a->pvData) {
            std::free(a);
            return nullptr;
        }
    }
    ++g_liveArrays;
    return a;
}

HRESULT SafeArrayDestroy(SAFEARRAY* a)
{
    if (!a)
        return S_OK;
    if (a->cLocks)
        return static_cast<HRESULT>(0x8002000Du); // DISP_E_ARRAYISLOCKED
    // Contents are released before the storage that points to them.
    for (uint32_t i = 0; i < a->rgsabound[0].cElements; ++i) {
        void* e = static_cast<char*>(a->pvData) + size_t(i) * a->cbElements;
        if (a->vt == VT_BSTR)
            SysFreeString(*static_cast<BSTR*>(e));
        else if (a->vt == VT_UNKNOWN) {
            if (auto* u = *static_cast<IUnknown**>(e))
                u->Release();
        } else if (a->vt == VT_VARIANT)
            VariantClear(static_cast<VARIANT*>(e));
    }
    std::free(a->pvData);
    std::free(a);
    --g_liveArrays;
    return S_OK;
}

HRESULT SafeArrayPutElement(SAFEARRAY* a, const int32_t* index, const void* value)
{
    if (!a || !index)
        return E_INVALIDARG;
    void* e = elementAt(a, *index);
    if (!e)
        return static_cast<HRESULT>(0x8002000Bu); // DISP_E_BADINDEX
    // Like the OLE original: strings, interfaces and variants are copied in.
    if (a->vt == VT_BSTR) {
        // The length comes from the prefix, so value must be a real BSTR, not a plain wide
        // literal. The copy is made before the old string is freed, since value may be that very
        // string.
        BSTR copy = value ? SysAllocStringLen(static_cast<const WCHAR*>(value),
                                              SysStringLen(BSTR(value)))
                          : nullptr;
        SysFreeString(*static_cast<BSTR*>(e));
        *static_cast<BSTR*>(e) = copy;
    } else if (a->vt == VT_UNKNOWN) {
        // The new reference is taken before the old one is dropped; storing the same object again
        // could otherwise destroy it in between.
        auto* u = const_cast<IUnknown*>(static_cast<const IUnknown*>(value));
        if (u)
            u->AddRef();
        if (auto* old = *static_cast<IUnknown**>(e))
            old->Release();
        *static_cast<IUnknown**>(e) = u;
    } else if (a->vt == VT_VARIANT) {
        VariantClear(static_cast<VARIANT*>(e));
        return VariantCopy(static_cast<VARIANT*>(e), static_cast<const VARIANT*>(value));
    } else {
        std::memcpy(e, value, a->cbElements);
    }
    return S_OK;
}

HRESULT SafeArrayGetElement(SAFEARRAY* a, const int32_t* index, void* value)
{
    if (!a || !index || !value)
        return E_INVALIDARG;
    void* e = elementAt(a, *index);
    if (!e)
        return static_cast<HRESULT>(0x8002000Bu);
    if (a->vt == VT_BSTR) {
        BSTR s = *static_cast<BSTR*>(e);
        *static_cast<BSTR*>(value) = s ? SysAllocStringLen(s, SysStringLen(s)) : nullptr;
    } else if (a->vt == VT_UNKNOWN) {
        auto* u = *static_cast<IUnknown**>(e);
        if (u)
            u->AddRef();
        *static_cast<IUnknown**>(value) = u;
    } else if (a->vt == VT_VARIANT) {
        // The target may be uninitialised, and VariantCopy begins by clearing it, which would
        // otherwise free garbage pointers.
        VariantInit(static_cast<VARIANT*>(value));
        return VariantCopy(static_cast<VARIANT*>(value), static_cast<VARIANT*>(e));
    } else {
        std::memcpy(value, e, a->cbElements);
    }
    return S_OK;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* a, uint32_t dim, int32_t* bound)
{
    if (!a || !bound || dim != 1)
        return E_INVALIDARG;
    *bound = a->rgsabound[0].lLbound;
    return S_OK;
}

// The bound is inclusive: lower bound 0 with 3 elements gives 2. An empty array gives one less
// than its lower bound, so a loop from lower to upper runs zero times.
HRESULT SafeArrayGetUBound(SAFEARRAY* a, uint32_t dim, int32_t* bound)
{
    if (!a || !bound || dim != 1)
        return E_INVALIDARG;
    *bound = a->rgsabound[0].lLbound + int32_t(a->rgsabound[0].cElements) - 1;
    return S_OK;
}

long SafeArrayLiveCount() { return g_liveArrays.load(); }

void VariantInit(VARIANT* v)
{
    if (v)
        std::memset(v, 0, sizeof *v);
}

HRESULT VariantClear(VARIANT* v)
{
    if (!v)
        return E_INVALIDARG;
    // VT_ARRAY is a flag combined with the element type, so it is tested as a bit, before the
    // exact comparisons.
    if (v->vt & VT_ARRAY)
        SafeArrayDestroy(v->parray);
    else if (v->vt == VT_BSTR)
        SysFreeString(v->bstrVal);
    else if (v->vt == VT_UNKNOWN && v->punkVal)
        v->punkVal->Release();
    // Leaves VT_EMPTY behind, so a second clear releases nothing twice.
    std::memset(v, 0, sizeof *v);
    return S_OK;
}

HRESULT VariantCopy(VARIANT* dest, const VARIANT* src)
{
    if (!dest || !src)
        return E_INVALIDARG;
    // Without this check the clear below would destroy the source.
    if (dest == src)
        return S_OK;
    // Reads dest's old type, so dest must be initialised. If the array allocation below fails,
    // dest stays empty.
    VariantClear(dest);
    if (src->vt & VT_ARRAY) {
        SAFEARRAY* a = src->parray;
        SAFEARRAY* copy = nullptr;
        if (a) {
            copy = SafeArrayCreateVector(a->vt, a->rgsabound[0].lLbound, a->rgsabound[0].cElements);
            if (!copy)
                return E_OUTOFMEMORY;
            for (uint32_t i = 0; i < a->rgsabound[0].cElements; ++i) {
                // SafeArrayPutElement expects a logical index: with lower bound 1, the first
                // element is index 1.
                const int32_t idx = a->rgsabound[0].lLbound + int32_t(i);
                void* e = static_cast<char*>(a->pvData) + size_t(i) * a->cbElements;
                // Strings and interfaces are passed as the pointer itself, other types by address,
                // as SafeArrayPutElement expects.
                const void* val = (a->vt == VT_BSTR || a->vt == VT_UNKNOWN)
                                      ? *static_cast<void**>(e)
                                      : e;
                SafeArrayPutElement(copy, &idx, val);
            }
        }
        *dest = *src;
        // Replaces the pointer the assignment took from src, so the two variants never own the
        // same array. A null source array stays null.
        dest->parray = copy;
        return S_OK;
    }
    *dest = *src;
    // The plain assignment shares pointers, so a string needs its own copy and an interface one
    // more reference. A VT_BYREF variant keeps pointing at the same value, which neither side
    // owns.
    if (src->vt == VT_BSTR && src->bstrVal)
        dest->bstrVal = SysAllocStringLen(src->bstrVal, SysStringLen(src->bstrVal));
    else if (src->vt == VT_UNKNOWN && src->punkVal)
        src->punkVal->AddRef();
    return S_OK;
}
