/*
 * Checks the settings schema, a pair of tables indexed by the same slot number, and then reads and
 * writes of settings through the host's store, which fall back on the schema's defaults. The
 * helpers build the schema before they read it, so a test may start with any of them. Totals,
 * sample rows and a text table beside the source confirm the contents from different sides. The
 * race test looks at the raw header instead and needs a process in which nothing has built the
 * schema yet.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "services/settings_schema.h"
#include "tests/support/hosttest.h"
#include "tests/support/own_process.h"

namespace {

const PdfSettingsSchemaHeader& builtSchema()
{
    // Called for its effect: it fills the tables. The header alone can be fetched earlier, but its
    // slots are then still zero, which the race test relies on.
    GetPdfSettingsSchema();
    return PdfSettingsSchema::header();
}

// The slot is not checked here; callers keep it below 364.
const PdfSettingDescriptor& descriptor(uint32_t slot) { return builtSchema().descriptors[slot]; }
const PdfSettingDefault& defaultOf(uint32_t slot)
{
    const PdfSettingDefault* defaults = builtSchema().defaults->defaults;
    return defaults[slot];
}
// The records are packed: fields are read by value, never bound to a reference.
uint32_t tagOf(uint32_t slot) { return uint32_t(defaultOf(slot).tag); }
// Signed, so that defaults such as -1 and -1000000 compare as written.
int64_t valueOf(uint32_t slot) { return int64_t(defaultOf(slot).value); }

QString keyOf(uint32_t slot)
{
    // An empty slot has a null key; it becomes an empty string, so loops over all slots need no
    // special case.
    const char16_t* key = descriptor(slot).key;
    return key ? QString::fromUtf16(key) : QString();
}

// The reference count lies in the 32 bits right in front of the characters.
int32_t sharedStringRefs(const char16_t* chars)
{
    int32_t refs = 0;
    // Steps back four bytes, not four characters, hence the cast to char. Copying the bytes avoids
    // reading the count through a pointer of another type. The argument must not be null.
    std::memcpy(&refs, reinterpret_cast<const char*>(chars) - sizeof refs, sizeof refs);
    return refs;
}

// Slot 4, DocumentsPath, is a string setting. Any string slot would do, because they all point at
// the same characters.
const char16_t* sharedString() { return pdfSettingText(defaultOf(4)); }

// The type sits in the top four bits, both in a default's tag and in the id: 0xA for the group,
// 0xE for integers, 0xF for strings.
constexpr uint32_t kGroupTag = 0xA0000000u;
constexpr uint32_t kIntegerTag = 0xE0000000u;
constexpr uint32_t kStringTag = 0xF0000000u;

TEST(SettingsSchema, HeaderPointsAtTablesOf364Slots)
{
    const PdfSettingsSchemaHeader& header = builtSchema();
    EXPECT_EQ(header.version, 2u);
    EXPECT_EQ(header.count, 364u);
    ASSERT_NE(header.descriptors, nullptr);
    // ASSERT, because the next line reads through this pointer.
    ASSERT_NE(header.defaults, nullptr);
    // The cast produces a temporary; EXPECT_EQ takes its arguments by reference and the field lies
    // in a packed record.
    EXPECT_EQ(uint32_t(header.defaults->count), 364u);
    const PdfSettingDefault* defaults = header.defaults->defaults;
    EXPECT_NE(defaults, nullptr);
}

TEST(SettingsSchema, CountsByTypeAndFlag)
{
    QHash<uint32_t, int> byTag;
    QHash<uint32_t, int> byFlags;
    int empty = 0;
    for (uint32_t slot = 0; slot < 364; ++slot) {
        // An id of 0 marks an empty slot. It is left out of both tallies, which would otherwise
        // gain an entry for tag 0.
        if (descriptor(slot).id == 0) {
            ++empty;
            continue;
        }
        ++byTag[tagOf(slot)];
        ++byFlags[descriptor(slot).flags];
    }
    // The numbers have to add up to the table size: 24 empty + 1 group + 272 integers + 67 strings
    // = 364.
    EXPECT_EQ(empty, 24);
    EXPECT_EQ(byTag.value(kGroupTag), 1);
    EXPECT_EQ(byTag.value(kIntegerTag), 272);
    EXPECT_EQ(byTag.value(kStringTag), 67);
    // Looking up with value() inserts nothing, so a size of 3 proves that no other tag occurs.
    EXPECT_EQ(byTag.size(), 3);
    // The flag counts cover the same 340 used slots: 1 + 311 + 4 + 24.
    EXPECT_EQ(byFlags.value(0), 1);
    EXPECT_EQ(byFlags.value(1), 311);
    EXPECT_EQ(byFlags.value(5), 4);
    EXPECT_EQ(byFlags.value(13), 24);
    EXPECT_EQ(byFlags.size(), 4);
}

TEST(SettingsSchema, EmptySlotsStayZero)
{
    // Holds 24 slots, the number of empty ones counted above. A setting added in one of these gaps
    // changes this set as well as the totals.
    const QSet<uint32_t> free { 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 125, 126, 127,
        128, 129, 221, 222, 223, 224, 225, 304, 317, 318, 337 };
    for (uint32_t slot = 0; slot < 364; ++slot) {
        SCOPED_TRACE(slot);
        if (free.contains(slot)) {
            EXPECT_EQ(descriptor(slot).id, 0u);
            EXPECT_EQ(descriptor(slot).flags, 0u);
            EXPECT_EQ(descriptor(slot).key, nullptr);
            EXPECT_EQ(tagOf(slot), 0u);
            EXPECT_EQ(valueOf(slot), 0);
        } else {
            EXPECT_NE(descriptor(slot).id, 0u);
            EXPECT_NE(descriptor(slot).key, nullptr);
        }
    }
}

// Every id is type << 28 | 0x00020000 | slot and agrees with its default's tag.
TEST(SettingsSchema, IdsCarryTypeAndSlot)
{
    // Collects the keys to find duplicates: 340 used slots must leave 340 different keys.
    QSet<QString> keys;
    for (uint32_t slot = 0; slot < 364; ++slot) {
        const PdfSettingDescriptor& d = descriptor(slot);
        if (d.id == 0)
            continue;
        SCOPED_TRACE(slot);
        EXPECT_EQ(d.id & 0x0FFFFFFFu, 0x00020000u | slot);
        EXPECT_EQ(d.id & 0xF0000000u, tagOf(slot));
        EXPECT_FALSE(keyOf(slot).isEmpty());
        keys.insert(keyOf(slot));
    }
    EXPECT_EQ(keys.size(), 340);
    EXPECT_EQ(descriptor(0).id, 0xA0020000u);
    EXPECT_EQ(tagOf(0), kGroupTag);
    EXPECT_EQ(valueOf(0), 0);
    EXPECT_EQ(descriptor(0).flags, 0u);
    // Slot 248 is 0xF8, so an integer id there is 0xE0000000 | 0x00020000 | 0xF8.
    EXPECT_EQ(descriptor(248).id, 0xE00200F8u);
}

struct SlotCase {
    uint32_t slot;
    uint32_t id;
    const char* key;
    uint32_t flags;
    // Not compared in rows with a string id; those check the text pointer instead.
    int64_t value;
};

// Keys are the store's, misspellings included; colours as stored.
TEST(SettingsSchema, SampleSlots)
{
    // The sample covers the group, integers and strings, all four flag values that occur, and
    // negative defaults, which must keep their sign.
    const SlotCase cases[] = {
        { 0, 0xA0020000, "AppSettingsBaseStyle", 0, 0 },
        { 1, 0xE0020001, "ShowStatusBar", 1, 1 },
        { 5, 0xE0020005, "AssociatePdfPropmt", 1, 1 },
        { 8, 0xE0020008, "PrintCustomScale", 13, 100 },
        { 20, 0xE0020014, "Pdf2WordPluinLoaded", 1, 0 },
        { 24, 0xE0020018, "AnnotationCommentDefaultColor", 1, 0xFFDE21 },
        { 39, 0xE0020027, "SpecifiedScale", 1, -1000000 },
        { 48, 0xE0020030, "UseDocSettringPriority", 1, 0 },
        { 57, 0xE0020039, "AnnotationLineDefaultFillColor", 1, -1 },
        { 93, 0xE002005D, "AnnotationCloudyDefaultLineStyle", 1, 7 },
        { 101, 0xE0020065, "PrintSimpleUi", 13, 1 },
        { 102, 0xE0020066, "HistoryFileListType", 1, 1 },
        { 113, 0xE0020071, "PageNumberPageRangeType", 1, 0 },
        { 141, 0xE002008D, "AppSettings_WaterMarkPropotion", 1, 50 },
        { 248, 0xE00200F8, "AutoWheelSpeed", 1, -1 },
        { 265, 0xE0020109, "BackupEncodeSize", 1, 204800 },
        { 286, 0xE002011E, "SaveFileInHidde", 1, 1 },
        { 353, 0xE0020161, "AppSettings_DefaultNavitationItems", 1, 0 },
        { 363, 0xE002016B, "AppSettings_AiRotatePagesCount", 1, 3 },
        { 4, 0xF0020004, "DocumentsPath", 5, -1 },
        { 6, 0xF0020006, "PrinterName", 13, -1 },
        { 52, 0xF0020034, "AnnotationDefaultFreeTextFont", 1, -1 },
        { 360, 0xF0020168, "PrinterPaperType", 13, -1 },
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(descriptor(c.slot).id, c.id);
        EXPECT_EQ(keyOf(c.slot), QString::fromUtf8(c.key));
        EXPECT_EQ(descriptor(c.slot).flags, c.flags);
        // The top four bits of the id choose the comparison: 0xF0020004 >> 28 is 0xF, a string,
        // while 0xE0020001 >> 28 is 0xE and is compared by value.
        if (c.id >> 28 == 0xF)
            EXPECT_EQ(pdfSettingText(defaultOf(c.slot)), sharedString());
        else
            EXPECT_EQ(valueOf(c.slot), c.value);
    }
}

TEST(SettingsSchema, TwoKeysEndWithTab)
{
    // The tab is part of the stored key: 28 visible characters and the tab at index 28 give a
    // length of 29. Trimming it would name a different key.
    for (uint32_t slot : { 157u, 163u }) {
        const QString key = keyOf(slot);
        EXPECT_EQ(key.size(), 29);
        EXPECT_EQ(key.at(28), QLatin1Char('\t'));
    }
    EXPECT_EQ(keyOf(157), QStringLiteral("AnnotationTextDefaultSubject\t"));
    EXPECT_EQ(keyOf(163), QStringLiteral("AnnotationLineDefaultSubject\t"));
    // Each slot adds 0 or 1, so the total of 2 shows that no further key contains a tab.
    int withTab = 0;
    for (uint32_t slot = 0; slot < 364; ++slot)
        withTab += keyOf(slot).contains(QLatin1Char('\t'));
    EXPECT_EQ(withTab, 2);
}

TEST(SettingsSchema, StringDefaultsShareOneEmptyString)
{
    const char16_t* shared = sharedString();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared[0], u'\0');
    int strings = 0;
    for (uint32_t slot = 0; slot < 364; ++slot) {
        if (tagOf(slot) != kStringTag)
            continue;
        ++strings;
        // Compares addresses, not text: two separate empty strings would fail here.
        EXPECT_EQ(pdfSettingText(defaultOf(slot)), shared) << slot;
    }
    EXPECT_EQ(strings, 67);
    // One reference of its own and one for each string default.
    EXPECT_EQ(sharedStringRefs(shared), 1 + 67);
}

TEST(SettingsSchema, BuiltOnceWhenFirstCallersRace)
{
    // Read once per process: the value under test must be the first read.
    if (ranInOwnProcess())
        return;
    // Nothing has built it in this process yet: the tables are still zero.
    const PdfSettingsSchemaHeader& header = PdfSettingsSchema::header();
    // Slot 1 holds a setting once the schema is built (0xE0020001), so an id of 0 proves that no
    // build has happened.
    ASSERT_EQ(header.descriptors[1].id, 0u) << "the schema must be unbuilt when the race starts";
    // ready and go form a starting gate: each thread reports in and waits, so that the first calls
    // fall as close together as possible.
    std::atomic<int> ready { 0 };
    std::atomic<bool> go { false };
    // Sized in advance and never resized while the threads run. Each thread writes only its own
    // element, so no lock is needed.
    std::vector<PdfSettingsSchema*> got(8, nullptr);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            ++ready;
            while (!go.load())
                std::this_thread::yield();
            got[size_t(t)] = &GetPdfSettingsSchema();
        });
    // Opens the gate only after all eight threads have reported in.
    while (ready.load() < 8)
        std::this_thread::yield();
    go.store(true);
    for (std::thread& t : threads)
        t.join();
    // Read after the joins, which make the threads' writes visible here.
    for (PdfSettingsSchema* schema : got)
        EXPECT_EQ(schema, got[0]);
    EXPECT_EQ(&GetPdfSettingsSchema(), got[0]);
    // Each build takes one reference per string default: filled once, 1 + 67.
    EXPECT_EQ(sharedStringRefs(sharedString()), 68);
}

// Every slot against the documented key table (settings_schema_table.txt):
// id, flags, key, default tag and value; a slot it does not list is empty.
TEST(SettingsSchema, EverySlotIsTheDocumentedOne)
{
    // Found through the path of this source file, so the test needs the source directory when it
    // runs.
    QFile file(QFileInfo(QStringLiteral(__FILE__)).absolutePath()
        + QStringLiteral("/settings_schema_table.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    struct Entry {
        QString key;
        PdfSettingType type;
        uint32_t flags;
        int64_t value;
    };
    QHash<uint32_t, Entry> documented;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split('\n')) {
        if (raw.isEmpty() || raw.startsWith('#'))
            continue;
        // Five fields separated by single spaces: slot, key, type, flags and value. Empty parts
        // are kept, so a doubled space makes the count wrong and stops the test.
        const QStringList w = raw.split(' ');
        ASSERT_EQ(w.size(), 5) << raw.toStdString();
        QString key = w[1];
        // The file spells a trailing tab as a backslash and a t. Those two characters are replaced
        // by the real one to match the stored key.
        if (key.endsWith(QLatin1String("\\t")))
            key = key.left(key.size() - 2) + QLatin1Char('\t');
        // Any word other than group or string is taken as integer.
        const PdfSettingType type = w[2] == "group" ? PdfSettingType::Group
            : w[2] == "string"                      ? PdfSettingType::String
                                                    : PdfSettingType::Integer;
        documented.insert(w[0].toUInt(), { key, type, w[3].toUInt(), w[4].toLongLong() });
    }
    // 364 slots less 24 empty ones. A slot listed twice would overwrite its first entry and show
    // up here as a smaller count.
    ASSERT_EQ(documented.size(), 340);
    const char16_t* empty = sharedString();
    for (uint32_t slot = 0; slot < kPdfSettingSlotCount; ++slot) {
        const auto it = documented.constFind(slot);
        if (it == documented.constEnd()) {
            EXPECT_EQ(descriptor(slot).id, 0u) << slot;
            EXPECT_EQ(descriptor(slot).key, nullptr) << slot;
            EXPECT_EQ(tagOf(slot), 0u) << slot;
            continue;
        }
        EXPECT_EQ(descriptor(slot).id, pdfSettingId(it->type, slot)) << slot;
        EXPECT_EQ(descriptor(slot).flags, it->flags) << slot;
        EXPECT_EQ(keyOf(slot), it->key) << slot;
        // The enumerator is the bare type number, so shifting it by 28 gives the tag.
        EXPECT_EQ(tagOf(slot), uint32_t(it->type) << 28) << slot;
        // The value column is not used for strings; they must point at the shared text.
        if (it->type == PdfSettingType::String)
            EXPECT_EQ(pdfSettingText(defaultOf(slot)), empty) << slot;
        else
            EXPECT_EQ(valueOf(slot), it->value) << slot << " " << it->key.toStdString();
    }
}

// ---- reads and writes through the host's settings store

class SettingsServiceTest : public HostTest {
protected:
    void SetUp() override { settings = host.installSettings(); }
    testhost::TestSettingsService* settings = nullptr;
};

TEST_F(SettingsServiceTest, UnwrittenIdAnswersSchemaDefault)
{
    // Starts at a value that means neither outcome, so the 0 below proves that the call wrote it.
    int32_t status = 7;
    EXPECT_EQ(moranehelper::GetSettingValue(host.app(), PdfSetting::AutoWheelSpeed, &status), -1);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(moranehelper::GetSettingValue(host.app(), PdfSetting::AiRotatePagesCount), 3);
    // Every read queries the service again and asks the store by id, with or without a status
    // argument; nothing is remembered between the two reads.
    EXPECT_EQ(testhost::CallLog::take(),
        QStringList({ QStringLiteral("Application.QueryService "
                                     "{7B1D3459-647C-4E31-B968-965975674158}"),
            QStringLiteral("Settings.GetValue id=0xE00200F8"),
            QStringLiteral("Application.QueryService "
                           "{7B1D3459-647C-4E31-B968-965975674158}"),
            QStringLiteral("Settings.GetValue id=0xE002016B") }));
}

TEST_F(SettingsServiceTest, WrittenValueReadsBackWithAndWithoutStatus)
{
    EXPECT_EQ(moranehelper::SetSettingValue(host.app(), PdfSetting::SaveLastPosition, 0), S_OK);
    EXPECT_EQ(moranehelper::SetSettingValue(host.app(), PdfSetting::AssistReadingOrder, 1), S_OK);
    int32_t status = 7;
    EXPECT_EQ(moranehelper::GetSettingValue(host.app(), PdfSetting::SaveLastPosition, &status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(moranehelper::GetSettingValue(host.app(), PdfSetting::AssistReadingOrder), 1);
    // Looks into the store itself, so the check does not depend on the getter that was just used.
    EXPECT_EQ(settings->values.value(PdfSetting::SaveLastPosition), 0);
    EXPECT_TRUE(testhost::CallLog::all().contains(
        QStringLiteral("Settings.SetValue id=0xE0020160 value=1")));
}

struct UnreadableCase {
    const char* name;
    uint32_t id;
    // Runs after the store has been installed and breaks one part of the way to the value.
    std::function<void(testhost::TestHost&)> arrange;
};

// Whatever keeps the value from being read gives 0 and a non-zero status.
TEST(SettingsService, UnreadableValuesSetStatus)
{
    // Slot 221 is one of the empty ones: the id is well formed, but there is no default to fall
    // back on.
    const UnreadableCase cases[] = {
        { "empty slot", pdfSettingId(PdfSettingType::Integer, 221), [](testhost::TestHost&) {} },
        { "store fails", PdfSetting::WheelRow,
            [](testhost::TestHost& h) { h.settings->setResult("GetValue", E_FAIL); } },
        { "no store", PdfSetting::WheelRow,
            [](testhost::TestHost& h) { h.app()->services.clear(); } },
        { "query fails", PdfSetting::WheelRow,
            [](testhost::TestHost& h) { h.app()->setResult("QueryService", E_NOINTERFACE); } },
    };
    for (const UnreadableCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each case, because the arrangement damages it.
        testhost::TestHost host;
        host.installSettings();
        c.arrange(host);
        // Starts at 0 here, the opposite of the success tests, so that a non-zero result proves
        // the failure was reported.
        int32_t status = 0;
        EXPECT_EQ(moranehelper::GetSettingValue(host.app(), c.id, &status), 0);
        EXPECT_NE(status, 0);
        EXPECT_EQ(moranehelper::GetSettingValue(host.app(), c.id), 0);
        EXPECT_TRUE(host.audit().isEmpty()) << host.audit().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(SettingsServiceTest, BadWritesAreRefused)
{
    EXPECT_EQ(moranehelper::SetSettingValue(nullptr, PdfSetting::HidePageGap, 1), E_POINTER);
    // 0xDD is 221, an empty slot, so the id is refused as an argument.
    EXPECT_EQ(moranehelper::SetSettingValue(host.app(), 0xE00200DD, 1), E_INVALIDARG);
    settings->setResult("SetValue", E_FAIL);
    // The store's own error code is passed on unchanged.
    EXPECT_EQ(moranehelper::SetSettingValue(host.app(), PdfSetting::HidePageGap, 1), E_FAIL);
    EXPECT_TRUE(settings->values.isEmpty());
    host.app()->services.clear();
    // A missing store has its own code, different from the one for a null application.
    EXPECT_EQ(moranehelper::SetSettingValue(host.app(), PdfSetting::HidePageGap, 1), E_NOINTERFACE);
    int32_t status = 0;
    // Reading without an application gives 0 like the other failures, so only the status tells it
    // from a stored 0.
    EXPECT_EQ(moranehelper::GetSettingValue(nullptr, PdfSetting::HidePageGap, &status), 0);
    EXPECT_NE(status, 0);
}

} // namespace
