/*
 * Checks the suite runtime by setting its answers through zsuite::config and reading them back
 * through the functions that host code calls. The configuration is shared by the whole process, so
 * the fixture resets it before and after each test. Simple answers are covered by one table that
 * is read by default, after configuration and after reset. Factories, process starts, logging,
 * allocation, settings and painting have their own tests, which concentrate on failure results,
 * cleared out parameters and ownership.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/suite/zsuite.h"
#include "platform/suite/zsuite_config.h"

namespace cfg = zsuite::config;

namespace {

// Stand-ins for host objects the runtime only passes along.
struct FakeHostObject {
    int tag = 0;
};
// The result is an identity only. It can be compared, stored or used as a key, but no method may
// be called through it, because there is no real host object behind it.
template <typename T> T* fakeHost(FakeHostObject& object) { return reinterpret_cast<T*>(&object); }

// Gives bool answers the same type as the other rows, so one table can hold them all.
QString text(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

class SuiteTest : public ::testing::Test {
protected:
    // Resetting here as well as in TearDown means a test starts from defaults even if something
    // before it left settings behind.
    void SetUp() override { cfg::reset(); }
    void TearDown() override { cfg::reset(); }
};

// The folder every folder answer defaults to: the one holding libzsuite.so.
QString libraryFolder() { return zrt::dirs::frameworks(QString()); }

// One answer in three states: read() must give byDefault, then configured once configure() has
// run, then byDefault again after a reset.
struct AnswerRow {
    const char* name;
    std::function<QString()> read;
    std::function<void()> configure;
    QString byDefault;
    QString configured;
};

// Must be called while the defaults hold, since the library folder is read here and built into the
// expected texts. The test configures all rows before reading any of them, so rows that share a
// setting must set it to the same value, as the two dpi rows do with 1.5.
std::vector<AnswerRow> answerRows(IZDocument* document)
{
    const QString lib = libraryFolder();
    // With a scale of 1.5, the int 3 becomes 4.5 and rounds to 5, while the double 3.0 stays 4.5.
    // A sub path is appended to whichever folder is in force, default or configured.
    return {
        { "switch", [] { return text(zrt::zcmc::support("NewFormFill")); },
            [] { cfg::setSwitch("NewFormFill", true); }, "false", "true" },
        { "group value", [] { return text(zrt::zcmc::boolValue("pdf", "formfill")); },
            [] { cfg::setGroupValue("pdf", "formfill", true); }, "false", "true" },
        { "translation", [] { return zCachedTr("pdf_morane", "Save"); },
            [] { cfg::setTranslation("pdf_morane", "Save", "Sichern"); }, "Save", "Sichern" },
        { "dpi int rounds", [] { return QString::number(zrt::dpiScaledValue(3)); },
            [] { cfg::setDpiScale(1.5); }, "3", "5" },
        { "dpi double", [] { return QString::number(zrt::dpiScaledValue(3.0)); },
            [] { cfg::setDpiScale(1.5); }, "3", "4.5" },
        { "logical dpi", [] { return QString::number(zrt::logicalDpiX()); },
            [] { cfg::setLogicalDpiX(144); }, "96", "144" },
        { "frameworks", [] { return zrt::dirs::frameworks(QString()); },
            [] { cfg::setFolder(cfg::Folder::Frameworks, "/opt/suite"); }, lib, "/opt/suite" },
        { "frameworks sub", [] { return zrt::dirs::frameworks("office6"); },
            [] { cfg::setFolder(cfg::Folder::Frameworks, "/opt/suite"); }, lib + "/office6",
            "/opt/suite/office6" },
        { "launch", [] { return zrt::dirs::launchPath(); },
            [] { cfg::setFolder(cfg::Folder::Launch, "/opt/launch"); }, lib, "/opt/launch" },
        { "utility", [] { return zrt::dirs::utility(); },
            [] { cfg::setFolder(cfg::Folder::Utility, "/opt/utility"); }, lib, "/opt/utility" },
        { "product version", [] { return zrt::productVersion(); },
            [] { cfg::setProductVersion("13.0"); }, "12.1", "13.0" },
        { "entry hidden", [] { return text(zrt::zentrycontrol::isEntryNeedHide("cmd/SaveFile")); },
            [] { cfg::setEntryHidden("cmd/SaveFile", true); }, "false", "true" },
        { "plugin path", [] { return zpluginconfig::getPluginPath("zostrelplugin"); },
            [] { cfg::setPluginPath("zostrelplugin", "/p/ostrel"); },
            lib + "/plugins/zostrelplugin", "/p/ostrel" },
        { "plugin sub path", [] { return zpluginconfig::getPluginPath("zostrelplugin", "bin"); },
            [] { cfg::setPluginPath("zostrelplugin", "/p/ostrel"); },
            lib + "/plugins/zostrelplugin/bin", "/p/ostrel/bin" },
        { "feature state", [] { return QString::number(_tvo_QueryFeatureState(0x100000b)); },
            [] { cfg::setFeatureState(0x100000b, 2); }, "0", "2" },
        { "outward doc", [=] { return text(SecurityDocumentSpace::FireDocIsOutwardDoc(document)); },
            [] { cfg::setOutwardDoc(nullptr, true); }, "false", "true" },
        { "operation enabled",
            [=] {
                // Asks about a particular document although the row configures a null one: a null
                // document in the setter stands for every document without an answer of its own.
                return text(
                    SecurityDocumentSpace::FirePdfOperationEnableWithLocalRights(document, 3, 0));
            },
            [] { cfg::setOperationEnable(nullptr, 3, false); }, "true", "false" },
        { "forbid save as ordinary",
            [=] { return text(FireForbidSecdocSaveAsNormalDoc(document, true)); },
            [] { cfg::setAnswer("forbidsaveas", true); }, "false", "true" },
        // Each operation is answered on its own.
        { "edition operation 5",
            [=] { return text(ZQnUtils::FireDocOperationEnable(document, 5, true)); },
            [] { cfg::setAnswer("op:5", false); }, "true", "false" },
        { "edition operation 4",
            [=] { return text(ZQnUtils::FireDocOperationEnable(document, 4, true)); },
            [] { cfg::setAnswer("op:5", false); }, "true", "true" },
        { "secured edition", [] { return text(ZQnUtils::IsQnVersion()); },
            [] { cfg::setAnswer("qnversion", true); }, "false", "true" },
    };
}

} // namespace

TEST_F(SuiteTest, DefaultFolderHoldsTheRuntimeLibrary)
{
    const QString folder = libraryFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(folder + "/libzsuite.so")) << folder.toStdString();
    const QString outDir = qEnvironmentVariable("MORANE_OUT_DIR");
    // The build folder is compared only when the environment names it, so the test also runs
    // without that variable.
    if (!outDir.isEmpty()) {
        // Canonical paths make a symbolic link to the same folder compare equal.
        EXPECT_EQ(QFileInfo(folder).canonicalFilePath(), QFileInfo(outDir).canonicalFilePath());
    }
    EXPECT_EQ(zrt::dirs::separator(), QChar('/'));
}

TEST_F(SuiteTest, AnswersFollowConfigurationAndResetRestoresDefaults)
{
    FakeHostObject doc;
    const auto rows = answerRows(fakeHost<IZDocument>(doc));
    for (const AnswerRow& row : rows)
        EXPECT_EQ(row.read(), row.byDefault) << "default of " << row.name;
    // A separate pass, so the reads below also show that no row disturbs another, such as
    // operation 4 staying enabled after operation 5 is turned off.
    for (const AnswerRow& row : rows)
        row.configure();
    for (const AnswerRow& row : rows)
        EXPECT_EQ(row.read(), row.configured) << "configured " << row.name;
    // Called in mid-test because the reset is itself what the last pass checks; the fixture's own
    // reset comes too late for that.
    cfg::reset();
    for (const AnswerRow& row : rows)
        EXPECT_EQ(row.read(), row.byDefault) << "after reset " << row.name;
}

TEST_F(SuiteTest, GroupValueReportsWhetherItWasSet)
{
    // Starts as true so that a false afterwards can only have been written by the call.
    bool ok = true;
    EXPECT_FALSE(zrt::zcmc::boolValue("pdf", "missing", &ok));
    EXPECT_FALSE(ok);
    // A stored false and a missing value return the same answer; only ok tells them apart.
    cfg::setGroupValue("pdf", "off", false);
    EXPECT_FALSE(zrt::zcmc::boolValue("pdf", "off", &ok));
    EXPECT_TRUE(ok);
}

TEST_F(SuiteTest, SecurityAnswerForOneDocumentOverridesEveryDocument)
{
    FakeHostObject a, b;
    IZDocument* docA = fakeHost<IZDocument>(a);
    IZDocument* docB = fakeHost<IZDocument>(b);
    // The general answer is set first and the one for docA second. docA then gets its own false,
    // while docB and a null document fall back to the general true.
    cfg::setOutwardDoc(nullptr, true);
    cfg::setOutwardDoc(docA, false);
    // Limits one operation on one document: docA keeps the default for operation 7, and docB keeps
    // it for operation 8.
    cfg::setOperationEnable(docB, 7, false);
    EXPECT_FALSE(SecurityDocumentSpace::FireDocIsOutwardDoc(docA));
    EXPECT_TRUE(SecurityDocumentSpace::FireDocIsOutwardDoc(docB));
    EXPECT_TRUE(SecurityDocumentSpace::FireDocIsOutwardDoc(nullptr));
    EXPECT_TRUE(SecurityDocumentSpace::FirePdfOperationEnableWithLocalRights(docA, 7, 0));
    EXPECT_FALSE(SecurityDocumentSpace::FirePdfOperationEnableWithLocalRights(docB, 7, 1));
    EXPECT_TRUE(SecurityDocumentSpace::FirePdfOperationEnableWithLocalRights(docB, 8, 0));
}

TEST_F(SuiteTest, MeaninglessDpiSettingsAreIgnored)
{
    // Valid values other than the defaults come first. If a bad value reset the setting instead of
    // being ignored, 10 would scale to 10 and the dpi would read 96.
    cfg::setDpiScale(2.0);
    cfg::setLogicalDpiX(120);
    for (double bad : { 0.0, -1.5, std::nan(""), double(INFINITY) })
        cfg::setDpiScale(bad);
    cfg::setLogicalDpiX(0);
    cfg::setLogicalDpiX(-96);
    EXPECT_EQ(zrt::dpiScaledValue(10), 20);
    EXPECT_EQ(zrt::logicalDpiX(), 120);

    // Finite and positive, so it is accepted, but the products are far beyond int. The result must
    // stop at the int limits instead of overflowing in the conversion.
    cfg::setDpiScale(1e10);
    EXPECT_EQ(zrt::dpiScaledValue(INT_MAX), INT_MAX);
    EXPECT_EQ(zrt::dpiScaledValue(INT_MIN), INT_MIN);
}

TEST_F(SuiteTest, TranslationFallsBackToSourceText)
{
    cfg::setTranslation("pdf_ostrel", "Confirm", "OK!");
    // The disambiguation text and the count play no part in the lookup: context and source text
    // alone find the translation, through the global name and the zrt one.
    EXPECT_EQ(zCachedTr("pdf_ostrel", "Confirm", nullptr, -1), "OK!");
    EXPECT_EQ(zrt::zCachedTr("pdf_ostrel", "Confirm", "button", 3), "OK!");
    EXPECT_EQ(zCachedTr("pdf_morane", "Confirm"), "Confirm");
    // Without a translation the source is decoded as UTF-8 and %n stays in the text, as no count
    // is filled in.
    EXPECT_EQ(zCachedTr("pdf_ostrel", "Größe %n"), QString::fromUtf8("Größe %n"));
    // A null context still gives the source text back, whereas a null source has nothing to fall
    // back on and gives an empty string.
    EXPECT_EQ(zCachedTr(nullptr, "Confirm"), "Confirm");
    EXPECT_TRUE(zCachedTr("pdf_ostrel", nullptr).isEmpty());
}

TEST_F(SuiteTest, UilGlobalComesFromTheFactory)
{
    FakeHostObject app, global;
    // Starts non-null so that the check below proves the failing call cleared it.
    IZUilGlobal* out = fakeHost<IZUilGlobal>(global);
    EXPECT_EQ(_tvo_CreateUilGlobal(fakeHost<IZApplication>(app), &out), E_NOTIMPL);
    EXPECT_EQ(out, nullptr);

    IZApplication* seen = nullptr;
    int calls = 0;
    // Captures locals by reference, so it may only run inside this test; the reset in TearDown
    // drops it.
    cfg::setUilGlobalFactory([&](IZApplication* application, IZUilGlobal** result) {
        ++calls;
        seen = application;
        *result = fakeHost<IZUilGlobal>(global);
        return S_OK;
    });
    // The missing out pointer is rejected before the factory is reached, which is why calls is
    // still 0.
    EXPECT_EQ(_tvo_CreateUilGlobal(nullptr, nullptr), E_POINTER);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(_tvo_CreateUilGlobal(fakeHost<IZApplication>(app), &out), S_OK);
    EXPECT_EQ(out, fakeHost<IZUilGlobal>(global));
    EXPECT_EQ(seen, fakeHost<IZApplication>(app));

    // The return type is spelled out because a lambda that only throws would otherwise be deduced
    // as void. The exception must not leave the function: it becomes E_FAIL, and out, still set
    // from the call before, is cleared.
    cfg::setUilGlobalFactory([](IZApplication*, IZUilGlobal**) -> HRESULT { throw 1; });
    EXPECT_EQ(_tvo_CreateUilGlobal(nullptr, &out), E_FAIL);
    EXPECT_EQ(out, nullptr);
}

TEST_F(SuiteTest, BuiltInExecGuardCountsAndAnswersItsInterfaces)
{
    EXPECT_EQ(_tvo_GetExceptExecGuard(nullptr), E_POINTER);

    IZExecGuard* guard = nullptr;
    ASSERT_EQ(_tvo_GetExceptExecGuard(&guard), S_OK);
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(cfg::execGuardStats().alive, 1);

    void* asUnknown = nullptr;
    void* asGuard = nullptr;
    // Each successful query adds a reference. With the one from creation there are now three,
    // which the releases at the end count down.
    EXPECT_EQ(guard->QueryInterface(IID_IUnknown, &asUnknown), S_OK);
    EXPECT_EQ(guard->QueryInterface(IID_IZExecGuard, &asGuard), S_OK);
    EXPECT_EQ(asUnknown, static_cast<void*>(guard));
    EXPECT_EQ(asGuard, static_cast<void*>(guard));
    // Starts non-null to show that an unsupported interface clears the out pointer.
    void* other = guard;
    EXPECT_EQ(
        guard->QueryInterface(guidFromString("{0B1C2D3E-4F50-6172-8394-A5B6C7D8E9F0}"), &other),
        E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(guard->QueryInterface(IID_IUnknown, nullptr), E_POINTER);

    EXPECT_EQ(guard->Enter("29", "1"), S_OK);
    EXPECT_EQ(guard->Leave(), S_OK);
    // A Leave without a matching Enter fails and is not counted, so the statistics below show one
    // of each despite two Leave calls.
    EXPECT_EQ(guard->Leave(), E_UNEXPECTED);
    const cfg::ExecGuardStats stats = cfg::execGuardStats();
    EXPECT_EQ(stats.enters, 1);
    EXPECT_EQ(stats.leaves, 1);

    // 2, 1, 0 accounts for the creation and the two successful queries; the failed queries added
    // nothing. The guard is gone after the last call, so nothing may use it from there on.
    EXPECT_EQ(guard->Release(), 2u);
    EXPECT_EQ(guard->Release(), 1u);
    EXPECT_EQ(guard->Release(), 0u);
    EXPECT_EQ(cfg::execGuardStats().alive, 0);
}

TEST_F(SuiteTest, ExecGuardFactoryTakesOver)
{
    int calls = 0;
    // Returns a failure and leaves out unwritten. The code must pass through unchanged, with no
    // fallback to the built-in guard, as the alive count of 0 confirms.
    cfg::setExecGuardFactory([&](IZExecGuard** out) {
        ++calls;
        return E_ABORT;
    });
    IZExecGuard* guard = nullptr;
    EXPECT_EQ(_tvo_GetExceptExecGuard(&guard), E_ABORT);
    EXPECT_EQ(guard, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cfg::execGuardStats().alive, 0);
}

TEST_F(SuiteTest, StartDetachHandsProgramAndArgumentsToTheStarterUntouched)
{
    struct Call {
        QString program;
        QStringList arguments;
        QString workingFolder;
        // Keeps the pointer itself, not the number, to check that the starter receives the
        // caller's own variable.
        qint64* processId;
    };
    std::vector<Call> calls;
    cfg::setProcessStarter([&](const QString& program, const QStringList& arguments,
                               const QString& workingFolder, qint64* processId) {
        calls.push_back({ program, arguments, workingFolder, processId });
        // Callers may leave the process id out, in which case the starter is handed a null
        // pointer.
        if (processId)
            *processId = 4242;
        return true;
    });

    const QString program = "/opt/my tools/tarvoofd.exe";
    // Spaces, quotes, shell characters and an empty argument must arrive as the same three list
    // entries, neither split, quoted nor dropped.
    const QStringList arguments
        = { "/home/u/My Docs/a b;rm -rf ~ && $(id) `x` | y > z.ofd", "'q'", "" };
    qint64 pid = 0;
    EXPECT_TRUE(zrt::zsafe::ZProcess::StartDetach(program, arguments, "/tmp/w d", &pid));
    EXPECT_EQ(pid, 4242);
    // An empty program is turned down before the starter is asked, so calls stays at one entry,
    // and the 4242 left in pid is set to 0.
    EXPECT_FALSE(zrt::zsafe::ZProcess::StartDetach(QString(), arguments, QString(), &pid));
    EXPECT_EQ(pid, 0);

    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].program, program);
    EXPECT_EQ(calls[0].arguments, arguments);
    EXPECT_EQ(calls[0].workingFolder, "/tmp/w d");
    EXPECT_EQ(calls[0].processId, &pid);
}

TEST_F(SuiteTest, StartDetachStartsARealProcess)
{
    qint64 pid = 0;
    // No starter is configured here, so this goes to the operating system.
    EXPECT_TRUE(zrt::zsafe::ZProcess::StartDetach("/bin/true", {}, QString(), &pid));
    EXPECT_GT(pid, 0);
    // pid still holds the id of the first process; a failed start must overwrite it with 0 so that
    // no caller mistakes the old id for a new one.
    EXPECT_FALSE(zrt::zsafe::ZProcess::StartDetach("/nonexistent/program", {}, QString(), &pid));
    EXPECT_EQ(pid, 0);
    EXPECT_TRUE(zrt::zsafe::ZProcess::StartDetach("/bin/true", {}, QString()));
}

TEST_F(SuiteTest, StartDetachPassesAnArgumentWithShellCharactersAsOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // One file name that a shell would read as several words and commands. Passed on as a single
    // argument, it is simply an odd name.
    const QString name = dir.filePath("a b;touch c $(touch d)");
    // The temporary folder is also the working folder, so files made by a split or interpreted
    // argument would land there and show up in the listing below.
    ASSERT_TRUE(zrt::zsafe::ZProcess::StartDetach("/usr/bin/touch", { name }, dir.path()));

    // The detached process runs on its own; wait for its one file.
    QElapsedTimer timer;
    timer.start();
    // Polls every 10 ms for at most 10 seconds, so a process that never creates the file fails the
    // test instead of hanging it.
    while (!QFileInfo::exists(name) && timer.elapsed() < 10000)
        QThread::msleep(10);
    EXPECT_TRUE(QFileInfo::exists(name));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QFileInfo(name).fileName() });
}

TEST_F(SuiteTest, LoggerKeepsLinesUntilTakenAndWritesTheLogFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString logFile = dir.filePath("suite.log");
    // The variable is set and removed between writes, which works only because the logger looks at
    // it for each line instead of once at start.
    qputenv("MORANE_LOG_FILE", QFile::encodeName(logFile));

    ZxLoggerLite::writeInfo(
        "ostrel_dynamic_load", "[ZOstrelLoader::init] ostrel library already loaded.");
    // The %1 has to come out as written; the logger does not treat the message as a format.
    ZxLoggerLite::writeError("ostrel_dynamic_load", "[getFunc] Failed to load function: %1");
    qunsetenv("MORANE_LOG_FILE");
    ZxLoggerLite::writeInfo("m", "only kept");

    const QStringList expected = {
        "INFO [ostrel_dynamic_load] [ZOstrelLoader::init] ostrel library already loaded.",
        "ERROR [ostrel_dynamic_load] [getFunc] Failed to load function: %1",
        "INFO [m] only kept",
    };
    EXPECT_EQ(cfg::takeLogLines(), expected);
    // Taking the lines also removes them, so a second take finds none.
    EXPECT_TRUE(cfg::takeLogLines().isEmpty());

    QFile file(logFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds just the two lines written while the variable was set, each ended by a
    // newline. The third exists in memory only.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), expected[0] + "\n" + expected[1] + "\n");
}

TEST_F(SuiteTest, AllocatorCountsLiveBytes)
{
    // A baseline, since other live blocks in the process may already be counted.
    const long long before = cfg::liveAllocatedBytes();
    void* block = _XFastAllocate(100);
    // A request for zero bytes still yields a pointer of its own, and adds 0 to the count: the
    // total below rises by 100 only.
    void* empty = _XFastAllocate(0);
    ASSERT_NE(block, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_NE(block, empty);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u);
    memset(block, 0xAB, 100);
    EXPECT_EQ(cfg::liveAllocatedBytes(), before + 100);

    // The counter must survive a reset, because the blocks are still live and will be subtracted
    // when they are freed.
    cfg::reset();
    EXPECT_EQ(cfg::liveAllocatedBytes(), before + 100);

    // The block's own size counts, whatever size the caller frees with.
    _XFastDeallocate(block, 1);
    _XFastDeallocate(empty, 0);
    // Freeing null does nothing, even with a size of 64: the count returns exactly to the
    // baseline.
    _XFastDeallocate(nullptr, 64);
    EXPECT_EQ(cfg::liveAllocatedBytes(), before);

    // A request that cannot be met returns null and must leave the count alone.
    EXPECT_EQ(_XFastAllocate(SIZE_MAX), nullptr);
    EXPECT_EQ(cfg::liveAllocatedBytes(), before);
}

TEST_F(SuiteTest, LibFileName)
{
    // The base name gets the lib prefix and the .so suffix, but an empty name stays empty instead
    // of turning into "lib.so".
    const struct {
        const char* base;
        const char* file;
    } cases[] = { { "ostrel", "libostrel.so" }, { "tessel", "libtessel.so" }, { "", "" } };
    for (const auto& c : cases)
        EXPECT_EQ(zrt::getLibFileName(c.base), c.file) << c.base;
}

TEST_F(SuiteTest, PluginPathNeedsAName)
{
    // Storing a path under an empty name must not make that name answer, and asking for a sub path
    // must not produce a bare "/bin".
    cfg::setPluginPath(QString(), "/p");
    EXPECT_TRUE(zpluginconfig::getPluginPath(QString()).isEmpty());
    EXPECT_TRUE(zpluginconfig::getPluginPath(QString(), "bin").isEmpty());
}

TEST_F(SuiteTest, ResetDropsFactoriesStarterAndLogLines)
{
    // A factory's captured state may call into the runtime when it is destroyed.
    auto callsBack = std::shared_ptr<int>(new int(0), [](int* p) {
        // Runs when the last owner of the pointer goes away, which is during the reset below. It
        // calls back into the configuration at that moment, so a reset that held a non-recursive
        // lock while destroying the factory would hang here.
        cfg::setSwitch("DestroyedFactory", true);
        delete p;
    });
    cfg::setUilGlobalFactory([callsBack](IZApplication*, IZUilGlobal**) { return S_OK; });
    cfg::setExecGuardFactory([](IZExecGuard**) { return E_ABORT; });
    cfg::setProcessStarter(
        [](const QString&, const QStringList&, const QString&, qint64*) { return true; });
    ZxLoggerLite::writeInfo("m", "t");
    // Drops the test's own copy, leaving the factory as the last owner.
    callsBack.reset();

    cfg::reset();

    // The switch was set from inside the reset and is still there, so the old factory was
    // destroyed after the switches had been cleared. TearDown then removes it.
    EXPECT_TRUE(zrt::zcmc::support("DestroyedFactory"));
    IZUilGlobal* global = nullptr;
    EXPECT_EQ(_tvo_CreateUilGlobal(nullptr, &global), E_NOTIMPL);
    IZExecGuard* guard = nullptr;
    ASSERT_EQ(_tvo_GetExceptExecGuard(&guard), S_OK);
    ASSERT_NE(guard, nullptr);
    guard->Release();
    // The configured starter would have said true. False shows that a real start was attempted and
    // failed.
    EXPECT_FALSE(zrt::zsafe::ZProcess::StartDetach("/nonexistent/program", {}, QString()));
    EXPECT_TRUE(cfg::takeLogLines().isEmpty());
}

TEST_F(SuiteTest, BaseSettingsUseTheConfiguredFileAndScope)
{
    // Puts Qt's standard locations into test mode, away from the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("suite.ini");
    cfg::setSettingsFile(file);
    {
        // Lives in its own block so that it is destroyed before the file is read back through a
        // separate QSettings.
        zrt::ZBaseSettings settings;
        EXPECT_EQ(settings.scope(), 0);
        // The groups nest: version 12.1, then pdf, then the key, which gives
        // "12.1/pdf/pdfmemorythreshold" in the file.
        settings.beginGroup(zrt::productVersion());
        settings.beginGroup("pdf");
        settings.setValue("pdfmemorythreshold", 1234);
    }
    EXPECT_EQ(
        QSettings(file, QSettings::IniFormat).value("12.1/pdf/pdfmemorythreshold").toInt(), 1234);
    EXPECT_EQ(zrt::ZBaseSettings(1).scope(), 1);
    // A scope that is not known falls back to 0.
    EXPECT_EQ(zrt::ZBaseSettings(7).scope(), 0);
}

TEST_F(SuiteTest, PainterExtForwardsToItsPainter)
{
    QImage canvas(4, 4, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QImage blue(2, 2, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    {
        // The painter has to end before the canvas is inspected, hence the block. ext is declared
        // after it and so goes away first.
        QPainter painter(&canvas);
        zpt::PainterExt ext(&painter);
        EXPECT_EQ(ext.painter(), &painter);
        ext.setPen(QPen(Qt::red));
        ext.setBrush(QBrush(Qt::green));
        EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
        EXPECT_EQ(painter.brush().color(), QColor(Qt::green));
        // At a point the image keeps its size and covers pixels 0 to 1 both ways. With a rectangle
        // it is scaled, here from 2x2 down to the single pixel (3, 3). Pixel (2, 2) lies between
        // the two and stays white.
        ext.drawImage(QPointF(0, 0), blue);
        ext.drawImage(QRectF(3, 3, 1, 1), blue);
    }
    EXPECT_EQ(canvas.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(canvas.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(3, 3), QColor(Qt::blue));

    // Without a painter the calls must do nothing rather than use the null pointer.
    zpt::PainterExt none(nullptr);
    none.setPen(QPen());
    none.setBrush(QBrush());
    none.drawImage(QPointF(), blue);
    none.drawImage(QRectF(), blue);
    EXPECT_EQ(none.painter(), nullptr);
}
