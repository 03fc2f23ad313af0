// COM basics for the library and its host: result codes, GUIDs, IUnknown,
// OLE strings, variants and safe arrays, and an RAII holder.
#pragma once

#include <QString>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "zole_export.h"

using HRESULT = int32_t;
using ULONG = uint32_t;
using WCHAR = char16_t;
using BSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using VARTYPE = uint16_t;
using VARIANT_BOOL = int16_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
// This and the next code are positive, so SUCCEEDED accepts them; a caller that cares whether the
// command was handled must compare the exact value.
constexpr HRESULT S_CMD_NOTHANDLED = 0x20001;
constexpr HRESULT S_CMD_GROUPNOTHANDLED = 0x20002;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80004004u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT DISP_E_UNKNOWNINTERFACE = static_cast<HRESULT>(0x80020001u);
constexpr HRESULT DISP_E_MEMBERNOTFOUND_2 = static_cast<HRESULT>(0x80020002u);

// Failure codes have the top bit set and are negative as int32_t. S_FALSE is 1 and therefore
// counts as success, so comparing with S_OK is a stricter test.
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// True has all 16 bits set. A value of 1 does not equal VARIANT_TRUE, so testing against
// VARIANT_FALSE is more tolerant.
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

struct GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};
using IID = GUID;
using REFIID = const IID&;

constexpr bool operator==(const GUID& a, const GUID& b)
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
        return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i])
            return false;
    return true;
}
constexpr bool operator!=(const GUID& a, const GUID& b) { return !(a == b); }

namespace zcom_detail {
// A throw reached during constant evaluation stops the build, so a bad digit in a GUID constant is
// caught at compile time.
constexpr uint32_t hexDigit(char c)
{
    return (c >= '0' && c <= '9') ? uint32_t(c - '0')
        : (c >= 'a' && c <= 'f')  ? uint32_t(c - 'a' + 10)
        : (c >= 'A' && c <= 'F')  ? uint32_t(c - 'A' + 10)
                                  : throw "bad hex digit in GUID";
}
// Shifts in four bits per digit: "C0" gives 12, then 12 * 16 + 0 = 192. More than 8 digits would
// push the first ones out of the 32-bit result.
constexpr uint32_t hexAt(const char* s, int pos, int len)
{
    uint32_t v = 0;
    for (int i = 0; i < len; ++i)
        v = (v << 4) | hexDigit(s[pos + i]);
    return v;
}
} // namespace zcom_detail

// Parses the braced text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" at compile time.
constexpr GUID guidFromString(const char (&s)[39])
{
    using zcom_detail::hexAt;
    if (s[0] != '{' || s[9] != '-' || s[14] != '-' || s[19] != '-' || s[24] != '-' || s[37] != '}')
        throw "malformed GUID text";
    // The offsets step over the dashes at 9, 14, 19 and 24. Data4 takes two bytes from the fourth
    // group and six from the last, in text order.
    return GUID { hexAt(s, 1, 8), uint16_t(hexAt(s, 10, 4)), uint16_t(hexAt(s, 15, 4)),
        { uint8_t(hexAt(s, 20, 2)), uint8_t(hexAt(s, 22, 2)), uint8_t(hexAt(s, 25, 2)),
            uint8_t(hexAt(s, 27, 2)), uint8_t(hexAt(s, 29, 2)), uint8_t(hexAt(s, 31, 2)),
            uint8_t(hexAt(s, 33, 2)), uint8_t(hexAt(s, 35, 2)) } };
}

// Runtime parse of the same form; false when the text is not a GUID.
ZOLE_API bool guidFromText(const QString& text, GUID* out);
// Gives the braced form in upper case with leading zeros kept, which guidFromText accepts back.
ZOLE_API QString guidToText(const GUID& g);

struct IUnknown {
    virtual HRESULT QueryInterface(REFIID riid, void** out) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    // Protected and non-virtual, so code holding an interface pointer cannot delete through it and
    // has to call Release.
    ~IUnknown() = default;
};
constexpr IID IID_IUnknown = guidFromString("{00000000-0000-0000-C000-000000000046}");

// ---- OLE strings: UTF-16, a 32-bit byte length before the text, a NUL after it.
ZOLE_API BSTR SysAllocString(const WCHAR* text);
// The length counts UTF-16 units, not bytes. The result is null when the length is too large or
// memory runs out.
ZOLE_API BSTR SysAllocStringLen(const WCHAR* text, uint32_t length);
// Accepts null and does nothing then.
ZOLE_API void SysFreeString(BSTR s);
ZOLE_API uint32_t SysStringLen(BSTR s);
ZOLE_API uint32_t SysStringByteLen(BSTR s);
// Strings allocated and not yet freed in this process; tests use it to find leaks.
ZOLE_API long SysLiveStringCount();

// ---- Safe arrays: one-dimensional vectors of the element types the library uses.
enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
    // A flag added to the element type: an array of strings has type 0x2000 | 8 = 0x2008.
    VT_ARRAY = 0x2000,
    // With VT_VARIANT: pvarVal points to the value.
    VT_BYREF = 0x4000,
};

struct SAFEARRAYBOUND {
    uint32_t cElements;
    int32_t lLbound;
};

// One header with a separate element block. pvData is null when there are no elements, and a
// non-zero cLocks makes SafeArrayDestroy refuse. The element type in vt decides how elements are
// copied and released, so it must not change once the array exists.
struct SAFEARRAY {
    uint16_t cDims;
    uint16_t fFeatures;
    uint32_t cbElements;
    uint32_t cLocks;
    void* pvData;
    VARTYPE vt;
    SAFEARRAYBOUND rgsabound[1];
};

ZOLE_API SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, int32_t lowerBound, uint32_t count);
ZOLE_API HRESULT SafeArrayDestroy(SAFEARRAY* array);
// For VT_BSTR and VT_UNKNOWN value is the string or interface pointer itself; for other types it
// is the address of the value. The caller keeps its own copy or reference.
ZOLE_API HRESULT SafeArrayPutElement(SAFEARRAY* array, const int32_t* index, const void* value);
// Here value is always the address of a variable that receives the element, strings and interfaces
// included. Old content is overwritten without being released, and the caller must free or release
// what it gets.
ZOLE_API HRESULT SafeArrayGetElement(SAFEARRAY* array, const int32_t* index, void* value);
ZOLE_API HRESULT SafeArrayGetLBound(SAFEARRAY* array, uint32_t dim, int32_t* bound);
ZOLE_API HRESULT SafeArrayGetUBound(SAFEARRAY* array, uint32_t dim, int32_t* bound);
ZOLE_API long SafeArrayLiveCount();

// ---- Variants
struct VARIANT {
    // Selects the union member that is valid; clearing and copying rely on it, so it has to be set
    // together with the value.
    VARTYPE vt;
    uint16_t wReserved1, wReserved2, wReserved3;
    union {
        int64_t llVal;
        uint64_t ullVal;
        int32_t lVal;
        uint32_t ulVal;
        int32_t intVal;
        uint32_t uintVal;
        int16_t iVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        BSTR bstrVal;
        IUnknown* punkVal;
        SAFEARRAY* parray;
        struct VARIANT* pvarVal;
    };
};
// Four 16-bit fields make 8 bytes, followed by the 8-byte union.
static_assert(sizeof(VARIANT) == 16, "VARIANT is 16 bytes");

// For uninitialised memory: it zeroes without releasing, so using it on a variant that holds
// something leaks the content.
ZOLE_API void VariantInit(VARIANT* v);
ZOLE_API HRESULT VariantClear(VARIANT* v);
ZOLE_API HRESULT VariantCopy(VARIANT* dest, const VARIANT* src);

// ---- Conversions between Qt strings and wide strings
inline const WCHAR* wstr(const QString& s) { return reinterpret_cast<const WCHAR*>(s.utf16()); }
// By length, code unit for code unit: a leading U+FEFF or U+FFFE is text, not
// a byte-order mark.
inline QString fromWide(const WCHAR* s)
{
    if (!s)
        return QString();
    int n = 0;
    while (s[n])
        ++n;
    return QString(reinterpret_cast<const QChar*>(s), n);
}
// Uses the stored length, so text after an embedded NUL is kept, unlike in fromWide.
inline QString fromBstr(BSTR s)
{
    return s ? QString(reinterpret_cast<const QChar*>(s), int(SysStringLen(s))) : QString();
}
ZOLE_API BSTR toBstr(const QString& s);

// ---- RAII holder of one reference.
template <typename T> class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) { }
    // Takes a new reference on p.
    explicit ComPtr(T* p)
        : m_p(p)
    {
        if (m_p)
            m_p->AddRef();
    }
    ComPtr(const ComPtr& o)
        : ComPtr(o.m_p)
    {
    }
    // Takes over the reference and leaves the source empty, so the count does not change.
    ComPtr(ComPtr&& o) noexcept
        : m_p(o.m_p)
    {
        o.m_p = nullptr;
    }
    ~ComPtr() { reset(); }
    ComPtr& operator=(const ComPtr& o)
    {
        if (this != &o) {
            T* old = m_p;
            m_p = o.m_p;
            // The new object gains its reference before the old one is released. Two holders may
            // share one object, and releasing first could destroy it.
            if (m_p)
                m_p->AddRef();
            if (old)
                old->Release();
        }
        return *this;
    }
    ComPtr& operator=(ComPtr&& o) noexcept
    {
        if (this != &o) {
            reset();
            m_p = o.m_p;
            o.m_p = nullptr;
        }
        return *this;
    }
    // Adopts a reference the caller already owns.
    static ComPtr adopt(T* p)
    {
        ComPtr c;
        c.m_p = p;
        return c;
    }
    void reset()
    {
        if (m_p) {
            T* p = m_p;
            // Emptied before Release, because destroying the object may lead back to this holder,
            // which must not release a second time.
            m_p = nullptr;
            p->Release();
        }
    }
    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    // For out-pointers: releases what is held, then hands the slot out.
    T** put()
    {
        reset();
        return &m_p;
    }
    void** putVoid() { return reinterpret_cast<void**>(put()); }
    // Hands the reference to the caller, who must release it; the destructor then finds nothing.
    T* detach()
    {
        T* p = m_p;
        m_p = nullptr;
        return p;
    }
    // Without an object, out keeps what it held. Otherwise putVoid empties it first, and the
    // reference QueryInterface returns is stored without another AddRef.
    template <typename U> HRESULT queryInto(REFIID iid, ComPtr<U>& out) const
    {
        if (!m_p)
            return E_POINTER;
        return m_p->QueryInterface(iid, out.putVoid());
    }

private:
    T* m_p = nullptr;
};

// RAII for a BSTR that the holder owns.
class BstrHolder {
public:
    BstrHolder() = default;
    // Takes ownership without copying, so the caller must not free the string afterwards.
    explicit BstrHolder(BSTR s)
        : m_s(s)
    {
    }
    ~BstrHolder() { SysFreeString(m_s); }
    // A copied holder would free the same string twice.
    BstrHolder(const BstrHolder&) = delete;
    BstrHolder& operator=(const BstrHolder&) = delete;
    BSTR get() const { return m_s; }
    // For out-parameters: frees the current string first, so that the callee's write does not leak
    // it.
    BSTR* put()
    {
        SysFreeString(m_s);
        m_s = nullptr;
        return &m_s;
    }
    QString toQString() const { return fromBstr(m_s); }

private:
    BSTR m_s = nullptr;
};
