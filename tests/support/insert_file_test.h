// Commands that insert a chosen file: a scratch folder with files of any
// size (sparse), the host's file dialog answering a choice, and the pairs
// the dialog was shown with.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/command_test.h"

class InsertFileTest : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        ui = host.uiService();
        params = host.newParams();
        testhost::CallLog::take();
    }

    // A file of that size in the scratch folder.
    QString file(const QString& name, qint64 size)
    {
        const QString path = QDir(scratch.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(size));
        return path;
    }
    // The file dialog confirms these names ("a|b" for two).
    void choose(const QString& names)
    {
        ui->fileDialogAnswer = 1;
        ui->fileDialogNames = names;
    }
    // The pairs of the last file dialog shown; empty when none was.
    QVector<QPair<QString, QString>> lastFileDialog() const
    {
        for (int i = ui->dialogRequests.size() - 1; i >= 0; --i) {
            if (ui->dialogRequests[i].id == 0x3000)
                return ui->dialogRequests[i].params;
        }
        return {};
    }
    QString initialDir() const
    {
        for (const auto& pair : lastFileDialog()) {
            if (pair.first == QLatin1String("InitialDir"))
                return pair.second;
        }
        return QString();
    }
    // A folder in the scratch folder that no longer exists.
    QString deletedFolder()
    {
        const QString path = QDir(scratch.path()).filePath(QStringLiteral("gone"));
        QDir().mkpath(path);
        QDir(path).removeRecursively();
        return path;
    }

    QTemporaryDir scratch;
    testhost::TestUiService* ui = nullptr;
    testhost::TestCommandParams* params = nullptr;
};
