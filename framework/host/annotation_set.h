// The annotation manager's selection: an ordered set of annotation handles.
#pragma once

#include <set>
#include <tuple>

#include "services/annotation_handle.h"

struct PdfAnnotationHandleOrder {
    bool operator()(const PdfAnnotationHandle& a, const PdfAnnotationHandle& b) const
    {
        return std::tie(a.word0, a.word1, a.word2, a.word3, a.word4)
            < std::tie(b.word0, b.word1, b.word2, b.word3, b.word4);
    }
};
using PdfAnnotationSet = std::set<PdfAnnotationHandle, PdfAnnotationHandleOrder>;
