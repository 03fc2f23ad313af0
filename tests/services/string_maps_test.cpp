/*
 * Exercises string maps and string lists through their BSTR interfaces: order of lookup, error
 * codes, the parameters of the file dialog and reference counting. Strings handed out belong to
 * the caller, and the helpers free each one they read. The fixtures compare the number of live
 * strings before and after a test, so a forgotten copy fails the test that made it. Maps are used
 * as stack objects, while lists live on the heap and end with their last release.
 */
#include <gtest/gtest.h>

#include "entry/entry.h"
#include "entry/module_state.h"
#include "framework/cmditem.h"
#include "platform/suite/zsuite_config.h"
#include "services/string_maps.h"
#include "tests/support/hosttest.h"

namespace {

// Takes a BSTR out-parameter's text and frees it.
QString take(BSTR s)
{
    // The text is copied before the string is freed, so the result stays valid.
    const QString text = fromBstr(s);
    SysFreeString(s);
    return text;
}

QString keyAt(IROStringsMap& m, int i)
{
    BSTR s = nullptr;
    EXPECT_EQ(m.GetKey(i, &s), S_OK);
    return take(s);
}

QString valueOf(IROStringsMap& m, const QString& key, HRESULT* hr = nullptr)
{
    BSTR s = nullptr;
    // Frees the key when the function returns; the map only looks at it.
    BstrHolder k(toBstr(key));
    const HRESULT r = m.GetValueByKey(k.get(), &s);
    if (hr)
        *hr = r;
    return take(s);
}

// Every pair as "key=value", through the interface.
QStringList pairs(IROStringsMap& m)
{
    // The count is read once and fixes the index range, so the map must not change during the
    // loop.
    uint32_t n = 0;
    EXPECT_EQ(m.GetCount(&n), S_OK);
    QStringList out;
    for (int i = 0; i < int(n); ++i) {
        BSTR v = nullptr;
        EXPECT_EQ(m.GetValue(i, &v), S_OK);
        out << keyAt(m, i) + "=" + take(v);
    }
    return out;
}

class StringMapTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(SysLiveStringCount(), strings) << "a copy leaked"; }
    // Initialised when the fixture is constructed, before the test body runs, which makes it the
    // baseline for TearDown.
    long strings = SysLiveStringCount();
};

TEST_F(StringMapTest, LookupsKeepOrderAndTakeTheFirstOfDuplicates)
{
    ZROStringsMapImpl map;
    map.add(u"Tips", u"first");
    map.add(u"Tips", u"second");
    // Null key and value are stored as empty strings and still take a place in the order: the pair
    // reads "=" and is found under "" at index 2.
    map.add(nullptr, nullptr);
    // Any non-zero number counts as true, so 7 reads back as True.
    map.addBool(u"Flag", 7);
    map.addBool(u"Off", 0);
    IROStringsMap& m = map;
    EXPECT_EQ(
        pairs(m), QStringList({ "Tips=first", "Tips=second", "=", "Flag=True", "Off=False" }));
    EXPECT_EQ(valueOf(m, "Tips"), "first");
    BstrHolder tips(toBstr("Tips")), lower(toBstr("tips")), empty(toBstr(""));
    EXPECT_EQ(m.FindKey(tips.get()), 0);
    EXPECT_EQ(m.FindKey(lower.get()), -1) << "case-sensitive";
    EXPECT_EQ(m.FindKey(empty.get()), 2);
    HRESULT hr = S_OK;
    EXPECT_EQ(valueOf(m, "Missing", &hr), "");
    EXPECT_EQ(hr, E_FAIL);
    // A key with an embedded NUL is compared over its whole length.
    BstrHolder withNul(SysAllocStringLen(u"Tips\0x", 6));
    EXPECT_EQ(m.FindKey(withNul.get()), -1);
}

TEST_F(StringMapTest, IndexErrorsAndNullOutPointersWriteNothing)
{
    ZROStringsMapImpl map;
    map.add(u"A", u"1");
    IROStringsMap& m = map;
    // The map holds one pair, so 1 is the first index past the end.
    for (int index : { -1, 1, 0x7FFFFFFF }) {
        // A marker, not a string: it shows that a failed call leaves the pointer alone, and it
        // must never be freed.
        BSTR s = reinterpret_cast<BSTR>(0x1);
        // A bad index has its own code; E_INVALIDARG is kept for null out-pointers.
        EXPECT_EQ(m.GetKey(index, &s), HRESULT(0xFFF10001)) << index;
        EXPECT_EQ(m.GetValue(index, &s), HRESULT(0xFFF10001)) << index;
        EXPECT_EQ(s, reinterpret_cast<BSTR>(0x1));
    }
    BstrHolder key(toBstr("A"));
    EXPECT_EQ(m.GetCount(nullptr), E_INVALIDARG);
    EXPECT_EQ(m.GetKey(0, nullptr), E_INVALIDARG);
    EXPECT_EQ(m.GetValue(0, nullptr), E_INVALIDARG);
    EXPECT_EQ(m.GetValueByKey(key.get(), nullptr), E_INVALIDARG);
    EXPECT_EQ(m.Join(nullptr), E_INVALIDARG);
    EXPECT_EQ(m.QueryInterface(IID_IROStringsMap, nullptr), E_INVALIDARG);
}

TEST_F(StringMapTest, ListOperationsAndInterfaces)
{
    ZROStringsMapImpl map;
    map.add(u"A", u"1");
    map.add(u"B", u"");
    IROStringsMap& m = map;
    BSTR joined = nullptr;
    EXPECT_EQ(m.Join(&joined), S_OK);
    // Every pair ends with a line break, the last one too, and an empty value keeps its equals
    // sign.
    EXPECT_EQ(take(joined), "A=1\r\nB=\r\n");
    ZROStringsMapImpl none;
    EXPECT_EQ(static_cast<IROStringsMap&>(none).Join(&joined), S_OK);
    EXPECT_EQ(take(joined), "");

    BSTR item = nullptr;
    EXPECT_EQ(m.GetItem(0, &item), E_NOTIMPL);
    EXPECT_EQ(item, nullptr);
    BstrHolder a(toBstr("A"));
    EXPECT_EQ(m.IndexOf(a.get()), -1);

    void* out = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(m.QueryInterface(IID_IROStringsMap, &out), S_OK);
    EXPECT_EQ(out, static_cast<IROStringsMap*>(&map));
    EXPECT_EQ(m.QueryInterface(IID_IUnknown, &out), S_OK);
    // The map offers Join, GetItem and IndexOf but does not give itself out as a plain string
    // list; the refusal also clears the pointer.
    EXPECT_EQ(m.QueryInterface(IID_IROStrings, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    // Lives on the stack: nothing is counted.
    EXPECT_EQ(m.AddRef(), 2u);
    EXPECT_EQ(m.Release(), 1u);
    // A second release gives 1 again, so the returned numbers are constants and no release can
    // destroy the map.
    EXPECT_EQ(m.Release(), 1u);
}

TEST_F(StringMapTest, OpenSaveDialogParameters)
{
    // The translation is global state, so it is reset here and again at the end to keep it from
    // other tests.
    zsuite::config::reset();
    zsuite::config::setTranslation("tvo_tvocomm", "Open", "Ouvrir");
    ZOpenSaveDlgParams params;
    // With a null title the translated word for Open is used, hence Ouvrir. The options are
    // printed in hexadecimal.
    params.init(u"a.pdf", u"pdf", u"PDF (*.pdf)", 2, nullptr, 0x484206, u"/docs", 1, 0);
    EXPECT_EQ(pairs(params),
        QStringList({ "Title=Ouvrir", "Options=0x484206", "FilterIndex=2", "FileName=a.pdf",
            "DefaultExt=pdf", "Ctl3D=True", "Filter=PDF (*.pdf)", "InitialDir=/docs",
            "CanCustom=False" }));

    ZOpenSaveDlgParams recent;
    // 4294967295 is the largest 32-bit value and must be printed unsigned, not as -1. A given
    // title is taken as it is.
    recent.init(nullptr, nullptr, nullptr, 4294967295u, u"Save", 0x1484206, nullptr, 0, 1);
    EXPECT_EQ(pairs(recent),
        QStringList({ "Title=Save", "Options=0x1484206", "FilterIndex=4294967295",
            "FileName=", "DefaultExt=", "Ctl3D=False", "Filter=", "InitialDir=", "CanCustom=True",
            "IsShowRecentTab=false" }));
    ZOpenSaveDlgParams zero;
    zero.init(nullptr, nullptr, nullptr, 0, u"", 0, nullptr, 0, 0);
    EXPECT_EQ(pairs(zero)[1], "Options=0x0");
    zsuite::config::reset();
}

class StringListTest : public HostTest {
protected:
    void TearDown() override
    {
        // Compared before the base class tears the host down, so the counts describe what the test
        // itself left behind.
        EXPECT_EQ(morane::moduleObjectCount(), objects);
        EXPECT_EQ(SysLiveStringCount(), strings);
        HostTest::TearDown();
    }
    int objects = morane::moduleObjectCount();
    long strings = SysLiveStringCount();
};

TEST_F(StringListTest, ItemsAreCopiesAndIndexesAreChecked)
{
    ZAEOShellString* list = ZAEOShellString::create();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(morane::moduleObjectCount(), objects + 1);
    // The list takes over the string passed to Add: nothing here frees it, and the live count
    // still has to balance at the end.
    EXPECT_EQ(list->Add(toBstr("Slide 1")), S_OK);
    EXPECT_EQ(list->Add(toBstr("Slide 2")), S_OK);
    uint32_t n = 0;
    EXPECT_EQ(list->GetCount(&n), S_OK);
    EXPECT_EQ(n, 2u);
    BSTR s = nullptr;
    EXPECT_EQ(list->GetItem(1, &s), S_OK);
    // GetItem hands out a copy, which take() frees; the list keeps and later frees its own.
    EXPECT_EQ(take(s), "Slide 2");
    s = nullptr;
    for (int index : { -1, 2 })
        EXPECT_EQ(list->GetItem(index, &s), E_INVALIDARG) << index;
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(list->GetItem(0, nullptr), E_INVALIDARG);
    EXPECT_EQ(list->GetCount(nullptr), E_INVALIDARG);
    EXPECT_EQ(list->IndexOf(nullptr), E_NOTIMPL);
    EXPECT_EQ(list->Join(&s), E_NOTIMPL);

    void* out = nullptr;
    EXPECT_EQ(list->QueryInterface(IID_IROStringsMap, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(list->QueryInterface(IID_IROStrings, &out), S_OK);
    // QueryInterface added a reference, so giving it back leaves the creator's one.
    EXPECT_EQ(static_cast<IROStrings*>(out)->Release(), 1u);
    EXPECT_EQ(list->Release(), 0u) << "the last release frees the list and its strings";
}

TEST_F(StringListTest, HostReleasesTheReferenceItReadsFromListItems)
{
    // As the slide list hands its titles to the host: the item adds a
    // reference, the creator releases its own, the reader releases the last.
    ICommandDispatcherEx* d = nullptr;
    ASSERT_EQ(morane::_PdGetPdfCmdDispatcher(host.app(), &d), S_OK);
    struct Titles : ICommandHandle {
        int32_t Execute(int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication*) override
        {
            return 0;
        }
        int32_t UpdateState(uint16_t, int64_t, IZApplication*, ICommandItem*) override { return 0; }
        int32_t UpdateInterfaceState(uint16_t, int64_t, IZApplication*, ICommandItem* item) override
        {
            ZAEOShellString* list = ZAEOShellString::create();
            list->Add(toBstr("Intro"));
            item->SetListItems(list);
            // Gives up the creator's reference. The item holds its own from SetListItems, so the
            // list lives on.
            list->Release();
            return 0;
        }
    } handler;
    d->RegisterCommand(41011, PropListItems, &handler, 0);
    // The refresh query runs the handler, which builds the list; the query below then has
    // something to read.
    EXPECT_EQ(d->QueryCommandState(0, commandKey(PropRefresh, 41011), 0, nullptr), S_OK);
    IUnknown* items = nullptr;
    EXPECT_EQ(d->QueryCommandState(0, commandKey(PropListItems, 41011), 0, &items), S_OK);
    ASSERT_NE(items, nullptr);
    ComPtr<IROStrings> strings;
    ASSERT_EQ(items->QueryInterface(IID_IROStrings, strings.putVoid()), S_OK);
    BSTR s = nullptr;
    EXPECT_EQ(strings->GetItem(0, &s), S_OK);
    EXPECT_EQ(take(s), "Intro");
    strings.reset();
    // Count of the list: created 1, set on the item 2, creator's release 1, handed to the reader
    // still 1, QueryInterface 2, reset 1, and 0 here. Any other result means the item kept a
    // reference or gave one too many away.
    EXPECT_EQ(items->Release(), 0u);
    d->Release();
}

} // namespace
