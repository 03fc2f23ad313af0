// Fixture of tests that load the real sibling libraries: each test gets empty
// framework and plugin folders of its own, into which it installs copies of
// the built libraries, so the folders hold exactly what the test says.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "entry/entry.h"
#include "platform/os/module.h"
#include "platform/suite/zsuite_config.h"
#include "testhost/siblings.h"
#include "tests/support/hosttest.h"

// Empty framework and plugin folders of the test's own, and copies of the
// built sibling libraries installed into them on request.
class SiblingFolders {
protected:
    SiblingFolders()
    {
        // Before it is configured, the framework folder is the build's output.
        builtFolder = zrt::dirs::frameworks(QString());
        zsuite::config::setFolder(zsuite::config::Folder::Frameworks, frameworks.path());
        zsuite::config::setPluginPath(QStringLiteral("zostrelplugin"), plugin.path());
        zsuite::config::takeLogLines();
        // Siblings loaded by an earlier test stay loaded: this test starts
        // with nothing recorded and the engine as it was loaded.
        testhost::siblings::resetOstrel();
        testhost::siblings::takeTesselCalls();
    }

    // Copies the built library of base into folder: readable and runnable by
    // all, writable by the owner only. Returns the copy's path.
    QString install(const char* base, const QString& folder)
    {
        return install(base, folder, zrt::getLibFileName(QString::fromLatin1(base)));
    }
    // The same, under another file name.
    QString install(const char* base, const QString& folder, const QString& fileName)
    {
        const QString name = zrt::getLibFileName(QString::fromLatin1(base));
        const QString target = QDir(folder).absoluteFilePath(fileName);
        QFile::remove(target);
        // A plugin is built into its own folder among the plugins.
        QString built = QDir(builtFolder).absoluteFilePath(name);
        if (!QFile::exists(built))
            built = QDir(builtFolder)
                        .absoluteFilePath(
                            QStringLiteral("plugins/%1/%2").arg(QString::fromLatin1(base), name));
        EXPECT_TRUE(QFile::copy(built, target))
            << name.toStdString() << " from " << builtFolder.toStdString();
        QFile::setPermissions(target,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        return target;
    }

    // The engine in the framework folder and in the process. The loader looks
    // for it once per process: where an earlier test's look found none, it
    // comes in here as an engine the host loaded, which the loader then uses.
    void provideEngine()
    {
        const QString path = install("ostrel", frameworks.path());
        if (!zos::findLoadedModule(zrt::getLibFileName(QStringLiteral("ostrel")))) {
            EXPECT_EQ(zos::loadModule(path).status, zos::LoadStatus::Loaded);
        }
    }

    QTemporaryDir frameworks;
    QTemporaryDir plugin;
    QString builtFolder;
};

class SiblingTest : public HostTest, protected SiblingFolders {
protected:
    // The host's first call: hands the application to the library.
    void initLibrary()
    {
        IZUilGlobal* global = nullptr;
        ASSERT_EQ(morane::_PdInitUIL(host.app(), &global), S_OK);
        global->Release();
        testhost::CallLog::take();
    }
};
