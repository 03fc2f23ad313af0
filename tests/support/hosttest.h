// Fixture of every test that drives the library against the test host: the
// reference audit must pass at teardown.
#pragma once

#include <gtest/gtest.h>

#include "testhost/testhost.h"

class HostTest : public ::testing::Test {
protected:
    void TearDown() override
    {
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
