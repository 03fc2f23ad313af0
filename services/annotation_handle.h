// The host's reference to one annotation. The library never looks inside it;
// it only passes it between annotation-manager calls, records and signals.
#pragma once

#include <QMetaType>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#pragma pack(push, 4)
struct PdfAnnotationHandle {
    uint64_t word0 = 0;
    uint64_t word1 = 0;
    uint32_t word2 = 1;
    uint32_t word3 = 1;
    uint32_t word4 = 0xFFFFFFFF;

    // Default-built handles are the empty one: {0, 0, 1, 1, 0xFFFFFFFF}.
    bool isEmpty() const { return *this == PdfAnnotationHandle(); }

    friend bool operator==(const PdfAnnotationHandle& a, const PdfAnnotationHandle& b)
    {
        return a.word0 == b.word0 && a.word1 == b.word1 && a.word2 == b.word2 && a.word3 == b.word3
            && a.word4 == b.word4;
    }
    friend bool operator!=(const PdfAnnotationHandle& a, const PdfAnnotationHandle& b)
    {
        return !(a == b);
    }
};
#pragma pack(pop)

static_assert(sizeof(PdfAnnotationHandle) == 28, "the host's handle is 28 bytes");
static_assert(alignof(PdfAnnotationHandle) == 4, "the host packs its handle on 4 bytes");
static_assert(
    offsetof(PdfAnnotationHandle, word2) == 16 && offsetof(PdfAnnotationHandle, word4) == 24,
    "two 64-bit words, then three 32-bit words");
static_assert(
    std::is_unsigned<decltype(PdfAnnotationHandle::word4)>::value, "the fifth word is unsigned");

Q_DECLARE_METATYPE(PdfAnnotationHandle)
Q_DECLARE_METATYPE(PdfAnnotationHandle*)
