#include <QFile>

#include "platform/os/module.h"
#include "services/ostrel_loader.h"
#include "tests/support/own_process.h"
#include "tests/support/siblings_fixture.h"

using testhost::siblings::takeOstrelCalls;

namespace {

QString info(const QString& tag, const QString& message)
{
    return QStringLiteral("INFO [ostrel_dynamic_load] [%1] %2").arg(tag, message);
}

QString error(const QString& tag, const QString& message)
{
    return QStringLiteral("ERROR [ostrel_dynamic_load] [%1] %2").arg(tag, message);
}

const QString kInit = QStringLiteral("ZOstrelLoader::init");
const QString kPlugin = QStringLiteral("ZOstrelLoader::getOstrelLibraryPathInPlugin");
const QString kFramework = QStringLiteral("ZOstrelLoader::getOstrelLibraryPathInVireo6");
const QString kGetFunc = QStringLiteral("ZOstrelLoader::getFunc");

QString loaded(const QString& path, int ret)
{
    return info(kInit, QStringLiteral("ostrel library load path: %1, ret: %2.").arg(path).arg(ret));
}

QString accessorLine(const char* tag, const char* factory, int found, int got)
{
    return info(tag,
        QStringLiteral("Loding function: %1, loading ret: %2, calling ret: %3")
            .arg(factory)
            .arg(found)
            .arg(got));
}

QStringList takeLog() { return zsuite::config::takeLogLines(); }

// The engine is looked for once per process: every test here runs in a
// process of its own.
class OstrelLoaderTest : public SiblingTest { };

TEST_F(OstrelLoaderTest, PluginCopyGoesFirstAndTheFrameworkIsNeverExamined)
{
    if (ranInOwnProcess())
        return;
    const QString pluginCopy = install("ostrel", plugin.path());
    install("ostrel", frameworks.path());
    EXPECT_NE(OstrelCommonApi(), nullptr);
    EXPECT_EQ(takeLog(),
        (QStringList {
            info(kPlugin, "ostrel library exists in plugin path: " + pluginCopy),
            loaded(pluginCopy, 1),
            accessorLine("OstrelCommonApi", "GetOstrelCommonApi", 1, 1),
        }));
    EXPECT_EQ(takeOstrelCalls(), QStringList { "GetOstrelCommonApi" });
}

TEST_F(OstrelLoaderTest, FrameworkCopyWhenThePluginFolderHasNone)
{
    if (ranInOwnProcess())
        return;
    const QString frameworkCopy = install("ostrel", frameworks.path());
    EXPECT_NE(OstrelMediaApi(), nullptr);
    EXPECT_EQ(takeLog(),
        (QStringList {
            info(kPlugin, "ostrel library doesn't exists in plugin path"),
            info(kFramework, "ostrel library exists in framework path: " + frameworkCopy),
            loaded(frameworkCopy, 1),
            accessorLine("OstrelMediaApi", "GetOstrelMediaApi", 1, 1),
        }));
}

TEST_F(OstrelLoaderTest, NoCopyAnywhere)
{
    if (ranInOwnProcess())
        return;
    EXPECT_EQ(OstrelCommonApi(), nullptr);
    EXPECT_EQ(takeLog(),
        (QStringList {
            info(kPlugin, "ostrel library doesn't exists in plugin path"),
            error(kFramework, "ostrel library not found"),
            error(kGetFunc, "Failed to get module handle for ostrel.dll"),
            error("OstrelCommonApi", "Failed to load function: GetOstrelCommonApi"),
            error("OstrelCommonApi", "Failed to get interface: IZOstrelCommonApi"),
            accessorLine("OstrelCommonApi", "GetOstrelCommonApi", 0, 0),
        }));
    // The search ran once; each later call only reports the missing module.
    install("ostrel", frameworks.path());
    EXPECT_EQ(OstrelRegApi(), nullptr);
    EXPECT_EQ(takeLog(),
        (QStringList {
            error(kGetFunc, "Failed to get module handle for ostrel.dll"),
            error("OstrelRegApi", "Failed to load function: GetOstrelRegApi"),
            error("OstrelRegApi", "Failed to get interface: IZOstrelRegApi"),
            accessorLine("OstrelRegApi", "GetOstrelRegApi", 0, 0),
        }));
}

TEST_F(OstrelLoaderTest, EngineLoadedByTheHostIsUsedWithoutASearch)
{
    if (ranInOwnProcess())
        return;
    QTemporaryDir hostFolder;
    const zos::LoadResult byHost = zos::loadModule(install("ostrel", hostFolder.path()));
    ASSERT_EQ(byHost.status, zos::LoadStatus::Loaded) << byHost.error.toStdString();
    EXPECT_NE(OstrelRegApi(), nullptr);
    EXPECT_EQ(takeLog(),
        (QStringList {
            info(kInit, "ostrel library already loaded."),
            accessorLine("OstrelRegApi", "GetOstrelRegApi", 1, 1),
        }));
}

TEST_F(OstrelLoaderTest, PluginCopyThatFailsToLoadFallsBackToTheFramework)
{
    if (ranInOwnProcess())
        return;
    const QString broken = QDir(plugin.path()).absoluteFilePath(zrt::getLibFileName("ostrel"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();
    const QString frameworkCopy = install("ostrel", frameworks.path());
    EXPECT_NE(OstrelCommonApi(), nullptr);
    EXPECT_EQ(takeLog(),
        (QStringList {
            info(kPlugin, "ostrel library exists in plugin path: " + broken),
            loaded(broken, 0),
            info(kFramework, "ostrel library exists in framework path: " + frameworkCopy),
            loaded(frameworkCopy, 1),
            accessorLine("OstrelCommonApi", "GetOstrelCommonApi", 1, 1),
        }));
}

struct Exposure {
    const char* name;
    bool folder; // else the file
    QFile::Permission grant;
};

void PrintTo(const Exposure& e, std::ostream* os) { *os << e.name; }

class OstrelRefusalTest : public OstrelLoaderTest,
                          public ::testing::WithParamInterface<Exposure> { };

TEST_P(OstrelRefusalTest, CopyOthersCanChangeIsRefusedAndLogged)
{
    if (ranInOwnProcess())
        return;
    const QString pluginCopy = install("ostrel", plugin.path());
    const QString exposed = GetParam().folder ? plugin.path() : pluginCopy;
    ASSERT_TRUE(QFile::setPermissions(exposed, QFile::permissions(exposed) | GetParam().grant));
    const QString frameworkCopy = install("ostrel", frameworks.path());
    EXPECT_NE(OstrelCommonApi(), nullptr) << "the framework copy is used";
    const QStringList log = takeLog();
    ASSERT_EQ(log.size(), 6) << log.join('\n').toStdString();
    EXPECT_EQ(log[0], info(kPlugin, "ostrel library exists in plugin path: " + pluginCopy));
    EXPECT_TRUE(log[1].startsWith(error(kInit, "ostrel library refused: ")))
        << log[1].toStdString();
    EXPECT_TRUE(log[1].contains(exposed)) << log[1].toStdString();
    EXPECT_EQ(log.mid(2),
        (QStringList {
            loaded(pluginCopy, 0),
            info(kFramework, "ostrel library exists in framework path: " + frameworkCopy),
            loaded(frameworkCopy, 1),
            accessorLine("OstrelCommonApi", "GetOstrelCommonApi", 1, 1),
        }));
}

INSTANTIATE_TEST_SUITE_P(Exposures, OstrelRefusalTest,
    ::testing::Values(Exposure { "FileByGroup", false, QFile::WriteGroup },
        Exposure { "FileByAll", false, QFile::WriteOther },
        Exposure { "FolderByAll", true, QFile::WriteOther }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OstrelLoaderTest, FactoryWithoutInterface)
{
    if (ranInOwnProcess())
        return;
    install("ostrel", frameworks.path());
    ASSERT_NE(OstrelCommonApi(), nullptr);
    takeLog();
    ASSERT_TRUE(testhost::siblings::setOstrelFactoryAnswers("GetOstrelCommonApi", false));
    EXPECT_EQ(OstrelCommonApi(), nullptr);
    EXPECT_EQ(takeLog(),
        (QStringList {
            error("OstrelCommonApi", "Failed to get interface: IZOstrelCommonApi"),
            accessorLine("OstrelCommonApi", "GetOstrelCommonApi", 1, 0),
        }));
}

TEST_F(OstrelLoaderTest, FoundFunctionsAreCachedMissingOnesLookedUpEachTime)
{
    if (ranInOwnProcess())
        return;
    install("ostrel", frameworks.path());
    ZOstrelLoader* loader = ZOstrelLoader::instance();
    takeLog();
    const FARPROC factory = loader->getFunc("GetOstrelRegApi");
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(loader->getFunc("GetOstrelRegApi"), factory);
    EXPECT_EQ(takeLog(), QStringList());
    EXPECT_EQ(loader->getFunc("GetOstrelPrintApi"), nullptr);
    EXPECT_EQ(loader->getFunc("GetOstrelPrintApi"), nullptr);
    const QString missing = error(kGetFunc, "Failed to load function: GetOstrelPrintApi");
    EXPECT_EQ(takeLog(), (QStringList { missing, missing }));
    EXPECT_EQ(ZOstrelLoader::instance(), loader);
    // Only the address is cached: each accessor call asks the factory again.
    OstrelRegApi();
    OstrelRegApi();
    EXPECT_EQ(takeOstrelCalls(), (QStringList { "GetOstrelRegApi", "GetOstrelRegApi" }));
}

TEST_F(OstrelLoaderTest, InterfacesReachTheEngine)
{
    if (ranInOwnProcess())
        return;
    install("ostrel", frameworks.path());
    IZOstrelCommonApi* common = OstrelCommonApi();
    ASSERT_NE(common, nullptr);
    QString shown;
    EXPECT_EQ(&common->ToDisplayText(shown, u"<b>bad</b>"), &shown);
    EXPECT_EQ(shown, "<b>bad</b>") << "display text, not markup";
    EXPECT_TRUE(common->GetNameList().isEmpty()) << "no application bound yet";
    common->BindApplication(host.app());
    EXPECT_FALSE(common->GetNameList().isEmpty());

    IZOstrelRegApi* reg = OstrelRegApi();
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->IsPdfAssociated(), 0);
    EXPECT_EQ(reg->SetPdfAssociation(), 0u);
    EXPECT_NE(reg->IsPdfAssociated(), 0);

    IZOstrelMediaApi* media = OstrelMediaApi();
    ASSERT_NE(media, nullptr);
    QString size;
    EXPECT_FALSE(media->FormatFileSize(size, 2048).isEmpty());
    EXPECT_EQ(takeOstrelCalls(),
        (QStringList { "GetOstrelCommonApi", "ToDisplayText <b>bad</b>", "GetNameList",
            "BindApplication", "GetNameList", "GetOstrelRegApi", "IsPdfAssociated",
            "SetPdfAssociation", "IsPdfAssociated", "GetOstrelMediaApi", "FormatFileSize 2048" }));
}

} // namespace
