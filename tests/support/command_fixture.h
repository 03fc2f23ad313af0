// The command table as a test fixture (tests/framework/command_table.txt):
// what the dispatcher must hold once the commands are registered.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>
#include <cstdint>

#include "framework/host/command.h"
#include "testhost/command_list.h"

using FixtureRow = testhost::CommandListRow;

inline uint32_t fixturePropertyId(const QString& code)
{
    return testhost::commandListPropertyId(code);
}

// Every row; an empty list when the file is missing or a line is malformed.
inline QVector<FixtureRow> loadCommandFixture()
{
    QFile file(QFileInfo(QStringLiteral(__FILE__)).absolutePath()
        + QStringLiteral("/../framework/command_table.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return testhost::parseCommandList(QString::fromUtf8(file.readAll()));
}
