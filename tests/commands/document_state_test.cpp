// Commands whose state only follows whether a document is open.
#include "tests/support/command_test.h"

namespace {

using DocumentStateTest = CommandTest;

TEST_F(DocumentStateTest, EnabledWhileADocumentIsActive)
{
    // Clockwise, Counterclockwise, InterceptSelectedArea (which keeps its
    // registered Visible), AiOcr.
    const struct {
        uint32_t id;
        QString withDocument;
        QString without;
    } rows[] = {
        { 42089, "E=1", "E=0" },
        { 42090, "E=1", "E=0" },
        { 42149, "E=1 V=1", "E=0 V=1" },
        { 42153, "E=1", "E=0" },
    };
    for (const auto& r : rows)
        EXPECT_EQ(state(r.id), r.withDocument) << r.id;
    host.closeDocument();
    for (const auto& r : rows)
        EXPECT_EQ(state(r.id), r.without) << r.id;
}

} // namespace
