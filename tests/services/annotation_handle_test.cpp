// The annotation handle as the host packs it, and the order of the manager's
// selection over handles wherever they lie.
#include <gtest/gtest.h>

#include <cstddef>

#include "framework/host/annotation_set.h"

namespace {

// Two handles side by side, as in the host's arrays: the second one starts
// 4 bytes past an 8-byte boundary.
struct alignas(8) HandlePair {
    PdfAnnotationHandle first;
    PdfAnnotationHandle second;
};

TEST(AnnotationHandle, SelectionOrdersHandlesThatAreNotEightByteAligned)
{
    HandlePair pair;
    ASSERT_EQ(offsetof(HandlePair, second) % 8, 4u);
    pair.first.word1 = 7;
    pair.second.word1 = 9;
    pair.second.word4 = 3;

    PdfAnnotationSet selection;
    selection.insert(pair.second);
    selection.insert(pair.first);
    EXPECT_EQ(selection.size(), 2u);
    EXPECT_EQ(selection.begin()->word1, 7u);
    EXPECT_EQ(selection.count(pair.second), 1u);
    pair.second.word4 = 4;
    EXPECT_EQ(selection.count(pair.second), 0u);
}

} // namespace
