#include <gtest/gtest.h>

#include "services/page_selection.h"

namespace {

PdfPageSelection range(int first, int last)
{
    PdfPageSelection s;
    s.first = first;
    s.last = last;
    return s;
}

PdfPageSelection list(std::vector<int32_t> pages)
{
    PdfPageSelection s;
    s.isList = true;
    s.pages = std::move(pages);
    return s;
}

TEST(PageSelection, DefaultsAreTheResetSelection)
{
    const PdfPageSelection s;
    EXPECT_EQ(s.first, -1);
    EXPECT_EQ(s.last, -1);
    EXPECT_FALSE(s.isList);
    EXPECT_TRUE(s.pages.empty());
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(s.pageCount(), 0);
}

TEST(PageSelection, EmptinessAndPageCount)
{
    struct Row {
        PdfPageSelection selection;
        bool empty;
        int count;
    };
    const Row rows[] = {
        { range(2, 4), false, 3 },
        { range(5, 5), false, 1 },
        { range(-1, 4), true, 0 },
        { range(2, -1), true, 0 },
        { list({}), true, 0 },
        { list({ 7 }), false, 1 },
        { list({ 0, 3, 9 }), false, 3 },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.selection.isEmpty(), row.empty) << row.selection.first << row.selection.last;
        EXPECT_EQ(row.selection.pageCount(), row.count)
            << row.selection.first << row.selection.last;
    }
    // A range ignores stray list entries; a list ignores the range.
    PdfPageSelection stray = range(-1, -1);
    stray.pages = { 1, 2 };
    EXPECT_TRUE(stray.isEmpty());
    PdfPageSelection listWithRange = list({});
    listWithRange.first = 0;
    listWithRange.last = 3;
    EXPECT_TRUE(listWithRange.isEmpty());
}

TEST(PageSelection, MoveAssignmentTakesTheListAndLeavesTheSourceEmpty)
{
    PdfPageSelection target = list({ 1, 2 });
    PdfPageSelection source = range(3, 8);
    source.pages = { 4, 5, 6 };
    target = std::move(source);
    EXPECT_EQ(target.first, 3);
    EXPECT_EQ(target.last, 8);
    EXPECT_FALSE(target.isList);
    EXPECT_EQ(target.pages, (std::vector<int32_t> { 4, 5, 6 }));
    EXPECT_TRUE(source.pages.empty());
    // The source keeps its other fields.
    EXPECT_EQ(source.first, 3);
    EXPECT_EQ(source.last, 8);
}

TEST(PageSelection, MoveAssignmentToItselfKeepsItsPages)
{
    PdfPageSelection s = list({ 2, 4, 6 });
    PdfPageSelection& alias = s;
    s = std::move(alias);
    EXPECT_TRUE(s.isList);
    EXPECT_EQ(s.pages, (std::vector<int32_t> { 2, 4, 6 }));
}

TEST(PageSelection, ResetKeepsTheListCapacity)
{
    PdfPageSelection s = list({ 1, 2, 3, 4 });
    s.first = 1;
    const size_t capacity = s.pages.capacity();
    s.reset();
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(s.first, -1);
    EXPECT_FALSE(s.isList);
    EXPECT_TRUE(s.pages.empty());
    EXPECT_EQ(s.pages.capacity(), capacity);
}

} // namespace
