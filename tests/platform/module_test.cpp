#include <QDir>
#include <QFile>

#include "platform/os/module.h"
#include "tests/support/siblings_fixture.h"

namespace {

class ModuleTest : public SiblingTest {
protected:
    QString engineIn(const QString& folder)
    {
        return QDir(folder).absoluteFilePath(zrt::getLibFileName("ostrel"));
    }
};

TEST_F(ModuleTest, OnlyAbsolutePathsAreLoaded)
{
    install("ostrel", frameworks.path());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(frameworks.path()));
    for (const QString& relative :
        { zrt::getLibFileName("ostrel"), "./" + zrt::getLibFileName("ostrel"), QString() })
        EXPECT_EQ(zos::loadModule(relative).status, zos::LoadStatus::NotAbsolute)
            << relative.toStdString();
    EXPECT_EQ(zos::findLoadedModule(zrt::getLibFileName("ostrel")), nullptr) << "nothing came in";
    EXPECT_EQ(zos::modulePathIn(".", "libx.so"), QString());
    EXPECT_EQ(zos::modulePathIn("", "libx.so"), QString());
    EXPECT_EQ(zos::modulePathIn("/opt/suite", "libx.so"), "/opt/suite/libx.so");
    QDir::setCurrent(before);
}

TEST_F(ModuleTest, StatusOfEachOutcome)
{
    EXPECT_EQ(zos::loadModule(engineIn(frameworks.path())).status, zos::LoadStatus::Missing);
    EXPECT_EQ(zos::loadModule(frameworks.path()).status, zos::LoadStatus::Missing)
        << "a folder is no module";

    QFile garbage(engineIn(frameworks.path()));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("garbage");
    garbage.close();
    const zos::LoadResult failed = zos::loadModule(garbage.fileName());
    EXPECT_EQ(failed.status, zos::LoadStatus::Failed);
    EXPECT_FALSE(failed.error.isEmpty());

    const QString good = install("ostrel", plugin.path());
    const zos::LoadResult loaded = zos::loadModule(good);
    ASSERT_EQ(loaded.status, zos::LoadStatus::Loaded) << loaded.error.toStdString();
    EXPECT_EQ(zos::findLoadedModule(zrt::getLibFileName("ostrel")), loaded.handle);
    EXPECT_NE(zos::resolveFunction(loaded.handle, "GetOstrelCommonApi"), nullptr);
    EXPECT_EQ(zos::resolveFunction(loaded.handle, "NoSuchFunction"), nullptr);
    EXPECT_EQ(zos::resolveFunction(nullptr, "GetOstrelCommonApi"), nullptr);
    EXPECT_EQ(zos::findLoadedModule(QString()), nullptr);
}

TEST_F(ModuleTest, CodeOthersCanChangeIsRefused)
{
    // Through a link in a safe folder to a file in a folder others may write.
    QTemporaryDir exposed;
    const QString target = install("ostrel", exposed.path());
    ASSERT_TRUE(QFile::setPermissions(
        exposed.path(), QFile::permissions(exposed.path()) | QFile::WriteOther));
    const QString link = engineIn(frameworks.path());
    ASSERT_TRUE(QFile::link(target, link));
    const zos::LoadResult viaLink = zos::loadModule(link);
    EXPECT_EQ(viaLink.status, zos::LoadStatus::Unsafe);
    EXPECT_TRUE(viaLink.error.contains(exposed.path())) << viaLink.error.toStdString();
    EXPECT_EQ(zos::findLoadedModule(zrt::getLibFileName("ostrel")), nullptr);

    // The same file once only its owner may change it and its folder.
    QFile::setPermissions(exposed.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(zos::unsafeModuleReason(link), QString());
    EXPECT_EQ(zos::loadModule(link).status, zos::LoadStatus::Loaded);
}

} // namespace
