/*
 * Reads a string map through its interface by index and by key, then checks the status of bad
 * lookups, the logged calls and that no reference is left over.
 */
#include <gtest/gtest.h>

#include "testhost/strings.h"
#include "tests/support/hosttest.h"

namespace {

// Frees the BSTR once its text is copied, since each successful getter below leaves the string to
// the caller.
QString take(BSTR s)
{
    const QString text = fromBstr(s);
    SysFreeString(s);
    return text;
}

TEST(TestStringsMap, ItemsKeysAndNamedValues)
{
    testhost::CallLog::clear();
    testhost::TestStringsMap args(
        { { "newscan", "kind" }, { "3", "number" } }, { { "source", "tray" } });
    IROStringsMap& m = args;
    uint32_t n = 0;
    EXPECT_EQ(m.GetCount(&n), S_OK);
    // The named value source is not counted, yet GetValueByKey still finds it.
    EXPECT_EQ(n, 2u);
    BSTR s = nullptr;
    EXPECT_EQ(m.GetItem(1, &s), S_OK);
    EXPECT_EQ(take(s), "3");
    EXPECT_EQ(m.GetKey(0, &s), S_OK);
    EXPECT_EQ(take(s), "kind");
    BstrHolder source(toBstr("source")), kind(toBstr("kind")), none(toBstr("none"));
    EXPECT_EQ(m.GetValueByKey(source.get(), &s), S_OK);
    EXPECT_EQ(take(s), "tray");
    EXPECT_EQ(m.GetValueByKey(kind.get(), &s), S_OK);
    EXPECT_EQ(take(s), "newscan");
    EXPECT_EQ(m.GetValueByKey(none.get(), &s), E_FAIL);
    EXPECT_EQ(m.GetKey(2, &s), HRESULT(0xFFF10001));
    EXPECT_EQ(m.GetItem(-1, &s), E_INVALIDARG);
    // Failing lookups are logged too, with the index or key as it was passed in.
    EXPECT_EQ(testhost::CallLog::take(),
        QStringList({ "Args.GetCount", "Args.GetItem 1", "Args.GetKey 0",
            "Args.GetValueByKey source", "Args.GetValueByKey kind", "Args.GetValueByKey none",
            "Args.GetKey 2", "Args.GetItem -1" }));
    void* out = nullptr;
    EXPECT_EQ(m.QueryInterface(IID_IROStrings, &out), S_OK);
    // QueryInterface added a reference, so the audit comes out empty only after the Release.
    EXPECT_EQ(args.refCount(), 2);
    m.Release();
    EXPECT_TRUE(args.auditAll().isEmpty());
}

} // namespace
