// Some behaviour happens once per process (the engine is looked for on the
// first call of the process, and stays loaded). A test of it needs a process
// that has run nothing else: ctest gives every test one; where the binary runs
// several tests, such a test runs itself again in a child process that runs
// only it.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

// True when the test ran in a child process, whose failures are reported
// here: the test body then returns at once. False when this process runs
// nothing but this test: the body runs here.
inline bool ranInOwnProcess()
{
    const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
    if (unit->test_to_run_count() == 1 && GTEST_FLAG_GET(repeat) == 1)
        return false;
    const ::testing::TestInfo* test = unit->current_test_info();
    const QString name = QStringLiteral("%1.%2").arg(
        QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()));
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_filter=") + name, QStringLiteral("--gtest_color=no") });
    const bool finished = child.waitForFinished(120000);
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    const QByteArray output = child.readAll();
    EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        << name.toStdString() << " in its own process:\n"
        << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << "the child ran the test";
    return true;
}
