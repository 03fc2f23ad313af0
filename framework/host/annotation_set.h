// The annotation manager's selection: an ordered set of annotation handles.
#pragma once

#include <set>
#include <tuple>

#include "services/annotation_handle.h"

struct PdfAnnotationHandleOrder {
    // Copies: the handle is packed on 4 bytes, so a reference to one of its
    // 8-byte words may be misaligned.
    static auto key(const PdfAnnotationHandle& h)
    {
        const uint64_t w0 = h.word0;
        const uint64_t w1 = h.word1;
        const uint32_t w2 = h.word2;
        const uint32_t w3 = h.word3;
        const decltype(PdfAnnotationHandle::word4) w4 = h.word4;
        return std::make_tuple(w0, w1, w2, w3, w4);
    }
    bool operator()(const PdfAnnotationHandle& a, const PdfAnnotationHandle& b) const
    {
        return key(a) < key(b);
    }
};
using PdfAnnotationSet = std::set<PdfAnnotationHandle, PdfAnnotationHandleOrder>;
