/*
 * Loads real library copies from temporary folders and checks which paths the loader accepts,
 * which status and error it gives otherwise, and which library a handle belongs to. The base
 * fixture gives each test its own file names and installs the copies. The derived one adds a
 * scratch folder in which tests change modes, owners and links. Most of those tests expect a
 * refusal first and load only after the cause is removed, because a loaded module stays loaded and
 * would spoil a later check that nothing came in.
 */
#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/os/module.h"
#include "tests/support/siblings_fixture.h"

namespace {

// The modules loaded here stay loaded for the rest of the process. Each test
// loads its copies under file names no other test uses, so what it finds
// loaded by those names is what it loaded itself, and the libraries that
// other tests look up by name are not shadowed.
class ModuleTest : public SiblingTest {
protected:
    static QString uniqueName(const char* base)
    {
        // Shared by all tests in the process and raised on each call, so a number is never handed
        // out twice. The first fixture built gets 1 for the engine and 2 for the transactions
        // library, as members are initialised in declaration order.
        static int serial = 0;
        return zrt::getLibFileName(QStringLiteral("%1-probe-%2").arg(base).arg(++serial));
    }
    QString engineIn(const QString& folder) { return QDir(folder).absoluteFilePath(engineName); }
    QString installEngine(const QString& folder) { return install("ostrel", folder, engineName); }
    QString installTransactions(const QString& folder)
    {
        return install("tessel", folder, transactionsName);
    }

    const QString engineName = uniqueName("ostrel");
    const QString transactionsName = uniqueName("tessel");
};

TEST_F(ModuleTest, OnlyAbsolutePathsAreLoaded)
{
    // The library lies in what becomes the working folder, so the relative names below would lead
    // to a real file. The refusal therefore comes from the form of the path, not from a missing
    // file.
    installEngine(frameworks.path());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(frameworks.path()));
    for (const QString& relative : { engineName, "./" + engineName, QString() })
        EXPECT_EQ(zos::loadModule(relative).status, zos::LoadStatus::NotAbsolute)
            << relative.toStdString();
    EXPECT_EQ(zos::findLoadedModule(engineName), nullptr) << "nothing came in";
    EXPECT_EQ(zos::modulePathIn(".", "libx.so"), QString());
    EXPECT_EQ(zos::modulePathIn("", "libx.so"), QString());
    EXPECT_EQ(zos::modulePathIn("/opt/suite", "libx.so"), "/opt/suite/libx.so");
    // The working folder belongs to the whole process, so later tests would inherit the change.
    QDir::setCurrent(before);
}

TEST_F(ModuleTest, StatusOfEachOutcome)
{
    EXPECT_EQ(zos::loadModule(engineIn(frameworks.path())).status, zos::LoadStatus::Missing);
    EXPECT_EQ(zos::loadModule(frameworks.path()).status, zos::LoadStatus::Missing)
        << "a folder is no module";

    // The same path that was Missing above now exists but holds no library, which moves the
    // outcome to Failed and brings an error text. The file is closed first so that its bytes are
    // on disk when the loader reads it.
    QFile garbage(engineIn(frameworks.path()));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("garbage");
    garbage.close();
    const zos::LoadResult failed = zos::loadModule(garbage.fileName());
    EXPECT_EQ(failed.status, zos::LoadStatus::Failed);
    EXPECT_FALSE(failed.error.isEmpty());

    // Same file name as the garbage, in another folder: the failed attempt must not stand in the
    // way of this load or of the lookup by name.
    const QString good = installEngine(plugin.path());
    const zos::LoadResult loaded = zos::loadModule(good);
    ASSERT_EQ(loaded.status, zos::LoadStatus::Loaded) << loaded.error.toStdString();
    EXPECT_EQ(zos::findLoadedModule(engineName), loaded.handle);
    EXPECT_NE(zos::resolveFunction(loaded.handle, "GetOstrelCommonApi"), nullptr);
    EXPECT_EQ(zos::resolveFunction(loaded.handle, "NoSuchFunction"), nullptr);
    EXPECT_EQ(zos::resolveFunction(nullptr, "GetOstrelCommonApi"), nullptr);
    EXPECT_EQ(zos::findLoadedModule(QString()), nullptr);
}

TEST_F(ModuleTest, CodeOthersCanChangeIsRefused)
{
    // Through a link in a safe folder to a file in a folder others may write.
    QTemporaryDir exposed;
    const QString target = installEngine(exposed.path());
    ASSERT_TRUE(QFile::setPermissions(
        exposed.path(), QFile::permissions(exposed.path()) | QFile::WriteOther));
    const QString link = engineIn(frameworks.path());
    ASSERT_TRUE(QFile::link(target, link));
    const zos::LoadResult viaLink = zos::loadModule(link);
    EXPECT_EQ(viaLink.status, zos::LoadStatus::Unsafe);
    // The message has to name the folder of the link's target, since the folder that holds the
    // link is not the cause.
    EXPECT_TRUE(viaLink.error.contains(exposed.path())) << viaLink.error.toStdString();
    EXPECT_EQ(zos::findLoadedModule(engineName), nullptr);

    // The same file once only its owner may change it and its folder.
    QFile::setPermissions(exposed.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The link is untouched; only the mode of the target's folder differs from the refused
    // attempt. The owner's execute bit stays set because a folder cannot be entered without it.
    EXPECT_EQ(zos::unsafeModuleReason(link), QString());
    EXPECT_EQ(zos::loadModule(link).status, zos::LoadStatus::Loaded);
}

} // namespace

namespace {

// chown needs root; where the tests cannot give a file away they say so.
bool giveAway(const QString& path, uid_t uid = 12345)
{
    // A group of -1 tells chown to leave the group as it is, so only the owner changes.
    return ::chown(QFile::encodeName(path).constData(), uid, gid_t(-1)) == 0;
}

// Uses chmod because QFile permissions have no sticky bit, and because chmod sets the exact mode
// whatever the umask. A failed assertion here ends only this helper; the calling test runs on.
void setMode(const QString& path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

class ModuleChainTest : public ModuleTest {
protected:
    // A folder below the test's own scratch folder.
    QString folder(const QString& relative)
    {
        const QString path = QDir(scratch.path()).absoluteFilePath(relative);
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }
    // Expects a refusal whose error contains the given text, and that no module came in under the
    // engine's name. Call it before the test's first successful load of the engine: afterwards the
    // lookup finds that module and the last check fails.
    void expectRefused(const QString& path, const QString& named)
    {
        const zos::LoadResult r = zos::loadModule(path);
        EXPECT_EQ(r.status, zos::LoadStatus::Unsafe) << path.toStdString();
        EXPECT_TRUE(r.error.contains(named)) << r.error.toStdString();
        EXPECT_EQ(zos::findLoadedModule(engineName), nullptr);
    }

    QTemporaryDir scratch;
};

TEST_F(ModuleChainTest, ALinkInAFolderOthersCanWriteIsRefusedHowEverManyHops)
{
    // frameworks/lib -> exposed/hop -> safe/lib: both ends are in safe folders.
    const QString real = installEngine(folder("safe"));
    const QString exposed = folder("exposed");
    const QString hop = exposed + "/hop";
    ASSERT_TRUE(QFile::link(real, hop));
    setMode(exposed, 0777);
    const QString entry = engineIn(frameworks.path());
    ASSERT_TRUE(QFile::link(hop, entry));
    // The error must name the folder in the middle, so checking only the first link and the final
    // file would not be enough.
    expectRefused(entry, exposed);

    setMode(exposed, 0755);
    EXPECT_EQ(zos::loadModule(entry).status, zos::LoadStatus::Loaded);
}

TEST_F(ModuleChainTest, EveryFolderAboveTheFileCounts)
{
    const QString parent = folder("parent");
    const QString lib = installEngine(folder("parent/child"));
    // 0775 gives write access to the group and not to everyone else, and that already counts as
    // writable by others. The folder is two levels above the file, and the child folder itself is
    // unchanged.
    setMode(parent, 0775);
    expectRefused(lib, "folder " + parent + " is writable by others");
    setMode(parent, 0755);
    EXPECT_EQ(zos::loadModule(lib).status, zos::LoadStatus::Loaded);
}

TEST_F(ModuleChainTest, AStickyFolderIsAllowedOnlyWhenRootOwnsIt)
{
    const QString shared = folder("shared");
    const QString lib = installEngine(folder("shared/mine"));
    setMode(shared, 01777);
    if (::geteuid() != 0) {
        // Without root the folder belongs to the user running the tests, so the sticky bit does
        // not help and the write access decides.
        expectRefused(lib, "folder " + shared + " is writable by others");
        GTEST_SKIP() << "not root: a root-owned sticky folder cannot be made here";
    }
    ASSERT_TRUE(giveAway(shared)) << "root can chown";
    // The mode is still 01777, yet the error speaks of the owner: a foreign owner is reported
    // ahead of the write access.
    expectRefused(lib, "folder " + shared + " is owned by another user");
    ASSERT_TRUE(giveAway(shared, 0));
    // Asks for the reason instead of loading, because the refusal expected below needs the engine
    // not to be loaded yet.
    EXPECT_EQ(zos::unsafeModuleReason(lib), QString());

    // In a sticky folder whoever owns an entry may replace it: a link too.
    const QString link = shared + "/link";
    ASSERT_TRUE(QFile::link(lib, link));
    // lchown changes the link itself; chown would follow it and give away the library instead.
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), 12345, gid_t(-1)), 0);
    expectRefused(link, "link " + link + " is owned by another user");
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), 0, gid_t(-1)), 0);
    EXPECT_EQ(zos::loadModule(link).status, zos::LoadStatus::Loaded);
}

TEST_F(ModuleChainTest, AFileOrFolderOfAnotherUserIsRefused)
{
    const QString lib = installEngine(folder("theirs"));
    // Also serves as the probe for root: if the first chown fails, the rest cannot be set up.
    if (!giveAway(lib))
        GTEST_SKIP() << "cannot chown here (the tests run as root in CI)";
    expectRefused(lib, lib + " is owned by another user");
    // The file goes back to the current user first, so that the folder is the only thing left to
    // refuse.
    ASSERT_TRUE(giveAway(lib, ::geteuid()));
    ASSERT_TRUE(giveAway(QFileInfo(lib).absolutePath()));
    expectRefused(lib, "folder " + QFileInfo(lib).absolutePath() + " is owned by another user");
}

TEST_F(ModuleChainTest, AColonFolderIsNoAbsolutePath)
{
    // Qt takes ":name" for a resource, which dlopen would look for in the working folder.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(scratch.path()));
    installEngine(folder(":engine"));
    EXPECT_EQ(zos::modulePathIn(":engine", engineName), QString());
    EXPECT_EQ(zos::modulePathIn(":/engine", engineName), QString());
    // The loader has to refuse such a path by itself, as a caller may join folder and name without
    // modulePathIn.
    EXPECT_EQ(zos::loadModule(":engine/" + engineName).status, zos::LoadStatus::NotAbsolute);
    EXPECT_EQ(zos::findLoadedModule(engineName), nullptr);
    QDir::setCurrent(before);
}

TEST_F(ModuleChainTest, TheFileCheckedIsTheFileLoaded)
{
    const QString lib = installEngine(frameworks.path());
    const QString other = installTransactions(folder("other"));
    // Someone renames another library over the checked one before the load.
    zos::setCheckedHook([&](const QString& path) {
        // After the rename the checked path names the transactions library. Loading by path again
        // would bring that one in, which the two function lookups below would show.
        ASSERT_EQ(
            ::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    });
    const zos::LoadResult r = zos::loadModule(lib);
    // Cleared before the assertion that may end the test, since the hook refers to a local
    // variable and would otherwise outlive it.
    zos::setCheckedHook(nullptr);
    ASSERT_EQ(r.status, zos::LoadStatus::Loaded) << r.error.toStdString();
    EXPECT_NE(zos::resolveFunction(r.handle, "GetOstrelCommonApi"), nullptr);
    EXPECT_EQ(zos::resolveFunction(r.handle, "SendGeneralEvent"), nullptr);
    EXPECT_EQ(zos::findLoadedModule(engineName), r.handle);
}

TEST_F(ModuleChainTest, TwoLibrariesLoadedOneAfterTheOtherStayApart)
{
    const QString engine = installEngine(frameworks.path());
    const QString transactions = installTransactions(folder("other"));
    const zos::LoadResult first = zos::loadModule(transactions);
    ASSERT_EQ(first.status, zos::LoadStatus::Loaded) << first.error.toStdString();
    // The second load goes through a descriptor with the number the first one had.
    const zos::LoadResult second = zos::loadModule(engine);
    ASSERT_EQ(second.status, zos::LoadStatus::Loaded) << second.error.toStdString();
    // Different handles alone do not tell which library is which, so each one is also asked for a
    // function of its own library and looked up by its own name.
    EXPECT_NE(first.handle, second.handle);
    EXPECT_NE(zos::resolveFunction(second.handle, "GetOstrelCommonApi"), nullptr);
    EXPECT_NE(zos::resolveFunction(first.handle, "SendGeneralEvent"), nullptr);
    EXPECT_EQ(zos::findLoadedModule(engineName), second.handle);
    EXPECT_EQ(zos::findLoadedModule(transactionsName), first.handle);
}

} // namespace
