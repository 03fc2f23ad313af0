// A press-move-release cycle allocates nothing, whatever tool or pointer mode
// the main window has: neither the view sink nor the host calls it makes (a
// host's getters and interface queries do not allocate).
#include <gtest/gtest.h>

#include "tests/support/alloc_counter.h"
#include "tests/view/view_fixture.h"

namespace {

struct ToolCase {
    const char* family;
    int tool;
    int pointerMode;
};
void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.family; }

// Every tool the sink tells apart, with the plain pointer, and the pointer
// modes without a tool.
const ToolCase kToolCases[] = {
    { "no tool", 0, 0 },
    { "hand", 0, 1 },
    { "page capture", 0, 3 },
    { "eraser target mode", 0, 4 },
    { "text box", 1, 0 },
    { "typewriter", 2, 0 },
    { "note", 3, 0 },
    { "highlight", 4, 0 },
    { "squiggly", 6, 0 },
    { "underline", 7, 0 },
    { "strike-out", 9, 0 },
    { "replace text", 10, 0 },
    { "insert text", 11, 0 },
    { "area highlight", 12, 0 },
    { "shape 13", 13, 0 },
    { "shape 16", 16, 0 },
    { "shape 19", 19, 0 },
    { "stamp", 20, 0 },
    { "tool 21", 21, 0 },
    { "correction fluid", 22, 0 },
    { "tool 23", 23, 0 },
    { "ink", 24, 0 },
    { "left-alone tool", 26, 0 },
    { "measure distance", 27, 0 },
    { "measure perimeter", 28, 0 },
    { "measure area", 29, 0 },
    { "file attachment", 30, 0 },
    { "ink eraser, part", 31, 0 },
    { "ink eraser, whole", 32, 0 },
    { "callout", 33, 0 },
    { "image placement", 34, 0 },
    { "signature", 35, 0 },
    { "media", 36, 0 },
    { "signature field", 37, 0 },
    { "tool controller tool", 45, 0 },
    { "ink, hand mode", 24, 1 },
};

class PointerAllocationTest : public ViewSinkTest, public ::testing::WithParamInterface<ToolCase> {
protected:
    void SetUp() override
    {
        ViewSinkTest::SetUp();
        // A host writes no call log.
        testhost::CallLog::setEnabled(false);
    }
    void TearDown() override
    {
        testhost::CallLog::setEnabled(true);
        ViewSinkTest::TearDown();
    }

    void cycle()
    {
        leftPress(110, 110);
        for (int i = 0; i < 3; ++i)
            move(120 + i * 10, 130 + i * 10);
        leftRelease(150, 160);
        move(110, 110);
    }
};

TEST_P(PointerAllocationTest, APressMoveReleaseCycleAllocatesNothing)
{
    const ToolCase& c = GetParam();
    window->tool = c.tool;
    window->pointerMode = c.pointerMode;
    // What the first cycles set up once (a tool's state, the view's caches)
    // is not per cycle.
    for (int i = 0; i < 3; ++i)
        cycle();

    alloccount::Watch watch;
    watch.start();
    for (int i = 0; i < 4; ++i)
        cycle();
    const long long count = watch.stop();
    EXPECT_EQ(count, 0) << c.family << ": " << count << " allocation(s) in 4 cycles; the first at\n"
                        << watch.firstPlace();
}

INSTANTIATE_TEST_SUITE_P(EveryTool, PointerAllocationTest, ::testing::ValuesIn(kToolCases),
    [](const ::testing::TestParamInfo<ToolCase>& info) {
        std::string name = "tool" + std::to_string(info.param.tool) + "_mode"
            + std::to_string(info.param.pointerMode);
        return name;
    });

} // namespace
