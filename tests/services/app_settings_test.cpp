/*
 * Tests the component's stored settings and the memory guard that relies on them. Each test points
 * the suite's configuration at a fresh ini file, writes values through QSettings or as raw text,
 * and reads them back through the helper functions. The guard tests add a fake figure for
 * committed memory and a UI service that records dialogs. Some helpers keep their first reading
 * for the life of the process, so the order of storing and calling matters, and one test needs a
 * process of its own.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "platform/os/memory.h"
#include "platform/suite/zsuite_config.h"
#include "services/app_settings.h"
#include "tests/support/hosttest.h"
#include "tests/support/own_process.h"

namespace {

// Every test gets its own settings file; the suite's per-user file is never touched.
class AppSettingsTest : public HostTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("zsuite.ini"));
        zsuite::config::setSettingsFile(path);
    }
    void TearDown() override
    {
        // The fake figure is not tied to the fixture object, so one left in place would also
        // answer in later tests.
        zos::setTestCommittedMemory(nullptr);
        HostTest::TearDown();
    }

    // What a user's settings file holds under the component's groups.
    void store(const QString& key, const QVariant& value)
    {
        // The object goes out of scope at the end of this function, and its destructor writes the
        // value to the file.
        QSettings file(path, QSettings::IniFormat);
        file.setValue(
            zrt::productVersion() + QStringLiteral("/pdf/Application Settings/") + key, value);
    }
    // A new file each time: Qt keeps settings files it has read in a cache.
    void storeRaw(const QByteArray& line)
    {
        path = dir.filePath(QStringLiteral("zsuite%1.ini").arg(++files));
        zsuite::config::setSettingsFile(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Writes the ini form by hand so that malformed values reach the reader unchanged.
        // QSettings turns the first part of a key into the section and joins the rest with
        // backslashes, a space becoming %20. With version 13.5, the key 13.5/pdf/Application
        // Settings/probe is the line pdf\Application%20Settings\probe=7 under [13.5].
        file.write("[" + zrt::productVersion().toUtf8() + "]\npdf\\Application%20Settings\\" + line
            + "\n");
    }
    void setCommitted(quint64 bytes)
    {
        // Captures the number by copy, because the source is called long after this function has
        // returned.
        zos::setTestCommittedMemory([bytes](quint64* out) {
            *out = bytes;
            return true;
        });
    }

    QTemporaryDir dir;
    QString path;
    int files = 0;
};

TEST_F(AppSettingsTest, KeysLiveUnderVersionPdfApplicationSettings)
{
    zsuite::config::setProductVersion(QStringLiteral("13.5"));
    {
        // The inner scope ends the settings object before the file is read back through a separate
        // QSettings.
        ZPdfAppSettings settings;
        EXPECT_EQ(settings.group(), QStringLiteral("13.5/pdf/Application Settings"));
        EXPECT_EQ(settings.scope(), 0);
        settings.setValue(QStringLiteral("probe"), 7);
    }
    EXPECT_EQ(ZPdfSettings().group(), QStringLiteral("13.5/pdf"));
    QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("13.5/pdf/Application Settings/probe")).toInt(), 7);
}

TEST_F(AppSettingsTest, MemoryThresholdDefaultsAndBadValues)
{
    // 3 GiB in a 64-bit process and 1.5 GiB in a 32-bit one. The first check below runs before
    // anything is stored.
    constexpr uint64_t kDefault = sizeof(void*) == 8 ? 3221225472ull : 1610612736ull;
    EXPECT_EQ(moranehelper::GetMemoryThreshold(), kDefault);
    // Zero, negative, non-numeric and empty values all fall back to the default, so a stored 0
    // does not mean "no memory allowed". 8589934592 is 2^33 and would be lost in 32 bits, while
    // the row of twenty nines does not fit even in 64. An unquoted "1, 2" is read by QSettings as
    // a list, the quoted one as a single string.
    const struct {
        QByteArray stored;
        uint64_t expected;
    } cases[] = {
        { "pdfmemorythreshold=2147483648", 2147483648ull },
        { "pdfmemorythreshold=8589934592", 8589934592ull },
        { "pdfmemorythreshold=0", kDefault },
        { "pdfmemorythreshold=-5", kDefault },
        { "pdfmemorythreshold=3G", kDefault },
        { "pdfmemorythreshold=", kDefault },
        { "pdfmemorythreshold=\"1,2\"", kDefault },
        { "pdfmemorythreshold=1, 2", kDefault },
        { "pdfmemorythreshold=99999999999999999999", kDefault },
        { "otherkey=5", kDefault },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.constData());
        storeRaw(c.stored);
        EXPECT_EQ(moranehelper::GetMemoryThreshold(), c.expected);
    }
}

TEST_F(AppSettingsTest, TextReplaceFollowsStoredBooleanElseSwitch)
{
    // A readable boolean wins over the switch, in words of either case or as 1 and 0. Anything
    // else, such as "maybe", "2" or an empty value, leaves the decision to the switch, which is
    // why "maybe" appears with the switch both on and off.
    const struct {
        bool switchOn;
        QByteArray stored;
        bool expected;
    } cases[] = {
        { false, "", false },
        { true, "", true },
        { false, "PdfTextReplace=true", true },
        { true, "PdfTextReplace=false", false },
        { false, "PdfTextReplace=TRUE", true },
        { false, "PdfTextReplace=1", true },
        { true, "PdfTextReplace=0", false },
        { true, "PdfTextReplace=maybe", true },
        { false, "PdfTextReplace=maybe", false },
        { false, "PdfTextReplace=2", false },
        { true, "PdfTextReplace=", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.constData());
        // The switch and the stored key differ in spelling: PDFTextReplace here, PdfTextReplace in
        // the file.
        zsuite::config::setSwitch(QStringLiteral("PDFTextReplace"), c.switchOn);
        storeRaw(c.stored);
        EXPECT_EQ(moranehelper::ReadPdfTextReplaceSetting(), c.expected);
    }
}

TEST_F(AppSettingsTest, TextReplaceIsReadOnce)
{
    // An earlier call in the same process may already have fixed this value, so the test takes
    // whatever comes and works with its opposite. Switch and stored value are both turned to
    // !first, so a new reading must differ from the kept one.
    const bool first = moranehelper::IsPdfTextReplaceEnabled();
    zsuite::config::setSwitch(QStringLiteral("PDFTextReplace"), !first);
    store(QStringLiteral("PdfTextReplace"), !first);
    EXPECT_EQ(moranehelper::ReadPdfTextReplaceSetting(), !first);
    EXPECT_EQ(moranehelper::IsPdfTextReplaceEnabled(), first);
}

// ---- the memory guard; the threshold is the default one unless a test
// stores another before the guard's first call caches it.

constexpr uint64_t kThreshold = sizeof(void*) == 8 ? 0xC0000000ull : 0x60000000ull;
const std::u16string kTips = u"Out of memory, continued operation may result in a program "
                             u"exception.Please save the document and do it again.";
const std::u16string kOkTips = u"Confirm";

// Gives the application a UI service that records each dialog request and returns prepared
// answers, so tests can tell a silent pass from a refusal the user was told about.
class MemoryGuardTest : public AppSettingsTest {
protected:
    void SetUp() override
    {
        AppSettingsTest::SetUp();
        host.app()->uiService = &ui;
    }
    testhost::TestUiService ui;
};

TEST_F(MemoryGuardTest, AtOrUnderThresholdGoesOnWithoutDialog)
{
    // The threshold itself still passes; refusal starts one byte above it.
    for (quint64 committed : { quint64(0), quint64(kThreshold - 1), quint64(kThreshold) }) {
        setCommitted(committed);
        EXPECT_TRUE(moranehelper::CheckMemoryThreshold(host.app(), kTips, kOkTips)) << committed;
    }
    EXPECT_TRUE(ui.dialogRequests.isEmpty());
    // Below the limit the guard must not even fetch the UI service.
    EXPECT_FALSE(
        testhost::CallLog::all().join(QLatin1Char('\n')).contains(QLatin1String("GetUiService")));
}

TEST_F(MemoryGuardTest, UnreadableFigureGoesOn)
{
    zos::setTestCommittedMemory([](quint64*) { return false; });
    EXPECT_TRUE(moranehelper::CheckMemoryThreshold(host.app(), kTips, kOkTips));
    // A null application does no harm here, because without a figure there is nothing to tell the
    // user.
    EXPECT_TRUE(moranehelper::CheckMemoryThreshold(nullptr, kTips, kOkTips));
    EXPECT_TRUE(ui.dialogRequests.isEmpty());
}

// Whatever the user answers, the operation does not go on.
TEST_F(MemoryGuardTest, OverThresholdAsksAndRefuses)
{
    setCommitted(kThreshold + 1);
    for (int answer : { 1, 2 }) {
        ui.dialogAnswers[16392] = answer;
        // Each round is compared with the complete log, so calls left from the round before would
        // break the match. The recorded dialog requests are not cleared by this and add up to two
        // after the loop.
        testhost::CallLog::clear();
        EXPECT_FALSE(moranehelper::CheckMemoryThreshold(host.app(), kTips, kOkTips));
        EXPECT_EQ(testhost::CallLog::take(),
            QStringList({ QStringLiteral("Application.GetUiService"),
                QStringLiteral("UiService.CreateDialog id=16392 [Tips=%1, OkTips=Confirm]")
                    .arg(QString::fromStdU16String(kTips)),
                QStringLiteral("Dialog16392.Exec %1").arg(answer) }));
    }
    ASSERT_EQ(ui.dialogRequests.size(), 2);
    const QVector<QPair<QString, QString>> expected { { QStringLiteral("Tips"),
                                                          QString::fromStdU16String(kTips) },
        { QStringLiteral("OkTips"), QStringLiteral("Confirm") } };
    EXPECT_EQ(ui.dialogRequests[0].id, 16392u);
    EXPECT_EQ(ui.dialogRequests[0].params, expected);
}

TEST_F(MemoryGuardTest, OverThresholdRefusesWhenNobodyCanBeTold)
{
    setCommitted(kThreshold + 1);
    EXPECT_FALSE(moranehelper::CheckMemoryThreshold(nullptr, kTips, kOkTips));
    // The failing service still records the request, so the count becomes 1, but no dialog object
    // exists afterwards. With no service at all, further down, the count stays at 1.
    ui.setResult(QStringLiteral("CreateDialog"), E_FAIL);
    EXPECT_FALSE(moranehelper::CheckMemoryThreshold(host.app(), kTips, kOkTips));
    EXPECT_EQ(ui.dialogRequests.size(), 1);
    EXPECT_TRUE(ui.ownedDialogs.empty());
    host.app()->uiService = nullptr;
    EXPECT_FALSE(moranehelper::CheckMemoryThreshold(host.app(), kTips, kOkTips));
    EXPECT_EQ(ui.dialogRequests.size(), 1);
}

TEST_F(AppSettingsTest, DpiScaledValueIsTheSuitesScaling)
{
    zsuite::config::setDpiScale(1.5);
    EXPECT_DOUBLE_EQ(moranehelper::DpiScaledValue(20.0), 30.0);
    // Negative values scale in the same way and keep their fraction: -3 * 1.5 = -4.5.
    EXPECT_DOUBLE_EQ(moranehelper::DpiScaledValue(-3.0), -4.5);
}

// A stored threshold: the guard reads it on its first call and keeps it, so a
// value written afterwards changes nothing in this process.
TEST_F(MemoryGuardTest, StoredThresholdIsReadOnceAndKept)
{
    // Read once per process: the value under test must be the first read.
    if (ranInOwnProcess())
        return;
    // Below the 64-bit default of 3221225472, so there a refusal at 2000000001 can only come from
    // the stored value.
    constexpr quint64 stored = 2000000000ull;
    store(QStringLiteral("pdfmemorythreshold"), QString::number(stored));
    struct Row {
        quint64 committed;
        bool goesOn;
    };
    for (const Row& row :
        { Row { stored - 1, true }, Row { stored, true }, Row { stored + 1, false } }) {
        setCommitted(row.committed);
        EXPECT_EQ(moranehelper::CheckMemoryThreshold(host.app(), kTips, kOkTips), row.goesOn)
            << row.committed;
    }
    EXPECT_EQ(ui.dialogRequests.size(), 1) << "only the figure above asks";

    // The new limit would let 2000000001 through, so the refusal below shows that the guard still
    // uses 2000000000.
    storeRaw("pdfmemorythreshold=4000000000");
    EXPECT_EQ(moranehelper::GetMemoryThreshold(), 4000000000ull) << "the setting itself is new";
    setCommitted(stored + 1);
    EXPECT_FALSE(moranehelper::CheckMemoryThreshold(host.app(), kTips, kOkTips))
        << "the guard keeps the threshold it read first";
}

} // namespace
