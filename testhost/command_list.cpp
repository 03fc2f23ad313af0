/*
 * Reads the command list line by line into rows and maps each property code to its id. Parsing is
 * all or nothing: one malformed line discards the rows already read, so an empty result means
 * either a bad line or a text without rows.
 */
#include "testhost/command_list.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include "framework/host/command.h"

namespace testhost {

uint32_t commandListPropertyId(const QString& code)
{
    static const QHash<QString, uint32_t> ids { { "E", PropEnabled }, { "V", PropVisible },
        { "C", PropChecked }, { "Val", PropValue }, { "Idx", PropListIndex },
        { "Items", PropListItems }, { "Text", PropText } };
    return ids.value(code, 0);
}

QVector<CommandListRow> parseCommandList(const QString& text)
{
    // Letters, then a whole number with an optional minus: "Val-1" splits into Val and -1, while
    // "Val" alone does not match.
    static const QRegularExpression property(QStringLiteral("^([A-Za-z]+)(-?\\d+)$"));
    QVector<CommandListRow> rows;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Id, class and base need at least one property after them.
        if (words.size() < 4)
            return {};
        CommandListRow row;
        row.id = words[0].toUInt();
        row.className = words[1];
        row.base = words[2];
        for (const QString& p : words.mid(3)) {
            const auto m = property.match(p);
            // Relies on 0 never being the id of a listed code, since 0 stands for an unknown one.
            if (!m.hasMatch() || !commandListPropertyId(m.captured(1)))
                return {};
            row.properties.append({ commandListPropertyId(m.captured(1)), m.captured(2).toInt() });
        }
        rows.append(row);
    }
    return rows;
}

} // namespace testhost
