// Fixture of every test that drives the library against the test host: the
// host terminates the library at teardown, as a host does before it frees its
// application, and the reference audit must pass.
#pragma once

#include <gtest/gtest.h>

#include "entry/entry.h"
#include "testhost/testhost.h"

class HostTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        morane::_PdTerminateUilGbl(host.global());
        const QStringList problems = host.audit();
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    }

    testhost::TestHost host;
};

// Lets EXPECT_EQ print QStrings and QStringLists.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}
