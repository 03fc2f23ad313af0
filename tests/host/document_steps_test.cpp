/*
 * Runs the host program as a separate process, feeds it a scenario on standard input and checks
 * its printed output and exit code. One test compares the complete transcript of a good run; the
 * other sends a malformed step followed by a valid one and expects an error, a continued run and a
 * failing exit code.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

namespace {

// Runs the host program on a scenario given on its standard input.
QString runScenario(const QString& scenario, int* exitCode)
{
    // The environment variable names the folder with the host program; if it is unset or empty,
    // the test's own folder is used.
    QString dir = qEnvironmentVariable("MORANE_OUT_DIR");
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath();
    QProcess host;
    host.start(dir + "/morane-host", { "-" });
    host.write(scenario.toUtf8());
    // Closing the channel gives the host its end of input, without which a program reading to the
    // end would keep waiting.
    host.closeWriteChannel();
    host.waitForFinished(30000);
    *exitCode = host.exitCode();
    return QString::fromUtf8(host.readAllStandardOutput());
}

TEST(DocumentSteps, OpenCloseAndTool)
{
    int exitCode = -1;
    const QString out = runScenario("doc open report pages=3 perm=0x20 security=2 guard=1\n"
                                    "set tool 24\n"
                                    "doc close\n"
                                    "objects\n",
        &exitCode);
    EXPECT_EQ(out.toStdString(),
        "> doc open report pages=3 perm=0x20 security=2 guard=1\n"
        "  document report pages=3 perm=0x20 active\n"
        "> set tool 24\n"
        "  tool 24\n"
        "> doc close\n"
        "  no active document\n"
        "> objects\n"
        "  live 0\n"
        "  refs 0\n");
    EXPECT_EQ(exitCode, 0);
}

TEST(DocumentSteps, MalformedStepsFailAndTheRunGoesOn)
{
    // The two long hexadecimal values exceed 32 bits: cut to 32 bits, 0x100000000 would become 0
    // and 0x100000002 would become 2, so they check that the parser rejects them and does not
    // truncate.
    const char* bad[] = {
        "doc open",
        "doc open a",
        "doc open a pages=0",
        "doc open a pages=2 xfa=2",
        "doc open a pages=2 perm=0x100000000",
        "doc open a pages=2 security=0x100000002",
        "doc open a pages=2 colour=1",
        "doc open a pages=2 pages=3",
        "doc close",
        "set tool",
        "set tool x",
    };
    for (const char* step : bad) {
        int exitCode = 0;
        const QString out = runScenario(QString(step) + "\nset tool 1\n", &exitCode);
        EXPECT_TRUE(out.contains("\n  error: ")) << step << "\n" << out.toStdString();
        EXPECT_TRUE(out.endsWith("> set tool 1\n  tool 1\n")) << step;
        // The last step succeeds, so an exit code of 1 shows that the earlier error is remembered.
        EXPECT_EQ(exitCode, 1) << step;
    }
}

} // namespace
