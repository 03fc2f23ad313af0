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

struct FixtureRow {
    uint32_t id = 0;
    QString className;
    QString base; // "system" or "document"
    QVector<QPair<uint32_t, int32_t>> properties; // in registration order
};

inline uint32_t fixturePropertyId(const QString& code)
{
    static const QHash<QString, uint32_t> ids { { "E", PropEnabled }, { "V", PropVisible },
        { "C", PropChecked }, { "Val", PropValue }, { "Idx", PropListIndex },
        { "Items", PropListItems }, { "Text", PropText } };
    return ids.value(code, 0);
}

// Every row; an empty list when the file is missing or a line is malformed.
inline QVector<FixtureRow> loadCommandFixture()
{
    QFile file(QFileInfo(QStringLiteral(__FILE__)).absolutePath()
        + QStringLiteral("/../framework/command_table.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression property(QStringLiteral("^([A-Za-z]+)(-?\\d+)$"));
    QVector<FixtureRow> rows;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() < 4)
            return {};
        FixtureRow row;
        row.id = words[0].toUInt();
        row.className = words[1];
        row.base = words[2];
        for (const QString& p : words.mid(3)) {
            const auto m = property.match(p);
            if (!m.hasMatch() || !fixturePropertyId(m.captured(1)))
                return {};
            row.properties.append({ fixturePropertyId(m.captured(1)), m.captured(2).toInt() });
        }
        rows.append(row);
    }
    return rows;
}
