/*
 * Checks how committed memory is worked out from the status text of a Linux process, and how a
 * test source can stand in for the live figure. The parsing tests pass literal text in. The last
 * test replaces the source behind the live call, so it has to put the real one back.
 */
#include <gtest/gtest.h>

#include "platform/os/memory.h"

namespace {

TEST(CommittedMemory, ResidentAnonymousPlusSwapFromStatus)
{
    const QByteArray status = "Name:\tmorane\nVmRSS:\t  90000 kB\nRssAnon:\t   51200 kB\n"
                              "RssFile:\t  38800 kB\nVmSwap:\t    1024 kB\n";
    quint64 bytes = 0;
    ASSERT_TRUE(zos::committedMemoryFromStatus(status, &bytes));
    // Only RssAnon and VmSwap count, turned from kB into bytes: (51200 + 1024) * 1024 = 53477376.
    EXPECT_EQ(bytes, (51200ull + 1024ull) * 1024ull);
}

TEST(CommittedMemory, MalformedStatusCannotBeRead)
{
    const QByteArray cases[] = {
        "",
        "RssAnon:\t51200 kB\n", // no swap line
        "VmSwap:\t0 kB\n", // no anonymous line
        "RssAnon:\tlots kB\nVmSwap:\t0 kB\n", // not a number
        "RssAnon:\t51200 MB\nVmSwap:\t0 kB\n", // unexpected unit
        "RssAnonymous:\t1 kB\nVmSwap:\t0 kB\n", // only a longer name
        "RssAnon:\t99999999999999999999 kB\nVmSwap:\t0 kB\n", // too large
    };
    for (const QByteArray& status : cases) {
        // 7 is no multiple of 1024, so no parsed kB figure could leave it here: it stays only if a
        // failed parse writes nothing.
        quint64 bytes = 7;
        EXPECT_FALSE(zos::committedMemoryFromStatus(status, &bytes)) << status.constData();
        EXPECT_EQ(bytes, 7u);
    }
    EXPECT_FALSE(zos::committedMemoryFromStatus("RssAnon:\t1 kB\nVmSwap:\t0 kB\n", nullptr));
}

TEST(CommittedMemory, ReadsTheProcessOrTheTestSource)
{
    quint64 bytes = 0;
    ASSERT_TRUE(zos::committedMemoryBytes(&bytes));
    EXPECT_GT(bytes, 0u);
    zos::setTestCommittedMemory([](quint64* out) {
        *out = 42;
        return true;
    });
    EXPECT_TRUE(zos::committedMemoryBytes(&bytes));
    EXPECT_EQ(bytes, 42u);
    zos::setTestCommittedMemory([](quint64*) { return false; });
    EXPECT_FALSE(zos::committedMemoryBytes(&bytes));
    zos::setTestCommittedMemory(nullptr);
    EXPECT_TRUE(zos::committedMemoryBytes(&bytes));
    EXPECT_NE(bytes, 42u);
    EXPECT_FALSE(zos::committedMemoryBytes(nullptr));
}

} // namespace
