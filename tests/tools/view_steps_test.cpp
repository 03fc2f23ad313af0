// The host program's steps for scripted host answers and the view's input,
// run as a host's developer runs them.
#include <gtest/gtest.h>

#include "tests/support/host_program.h"

namespace {

QString runScenario(const QByteArray& scenario, int* exitCode)
{
    return runHostProgram({ QStringLiteral("-") }, scenario, exitCode);
}

TEST(ViewSteps, SetHostNamesAnObjectAndAnOperation)
{
    int code = 0;
    const QString out = runScenario("doc open a pages=2\n"
                                    "set host View.ClientToScreen 100,50\n"
                                    "set host a.GetTitle \"two words\"\n"
                                    "set host Nobody.GetIt 1\n"
                                    "set host View 1\n"
                                    "set host View.ClientToScreen 1,x\n"
                                    "flush\n",
        &code);
    EXPECT_EQ(code, 1) << "three steps failed";
    EXPECT_EQ(out.toStdString(),
        "> doc open a pages=2\n"
        "  document a pages=2 perm=0xf3c active\n"
        "> set host View.ClientToScreen 100,50\n"
        "  host View.ClientToScreen = 100,50\n"
        "> set host a.GetTitle \"two words\"\n"
        "  host a.GetTitle = \"two words\"\n"
        "> set host Nobody.GetIt 1\n"
        "  error: no host object 'Nobody'\n"
        "> set host View 1\n"
        "  error: not OBJECT.OPERATION: 'View'\n"
        "> set host View.ClientToScreen 1,x\n"
        "  error: not a number: 'x'\n"
        "> flush\n"
        "  flushed\n");
}

TEST(ViewSteps, HelpListsTheAnswerablePairs)
{
    int code = 0;
    const QString out = runHostProgram({ QStringLiteral("--help") }, {}, &code);
    EXPECT_TRUE(out.contains(QStringLiteral("set host OBJECT.OPERATION VALUE")))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("View.ClientToScreen X,Y"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("\n  flush\n"))) << out.toStdString();
}

} // namespace
