// The published list of the library's commands (id, class, base and the
// properties each registers with its default), as a host's tools read it.
#pragma once

#include <QPair>
#include <QString>
#include <QVector>
#include <cstdint>

namespace testhost {

struct CommandListRow {
    uint32_t id = 0;
    QString className;
    QString base; // "system" or "document"
    QVector<QPair<uint32_t, int32_t>> properties; // in registration order
};

// The property id of a code of the list ("E", "V", "C", "Val", "Idx",
// "Items", "Text"), 0 for any other.
uint32_t commandListPropertyId(const QString& code);

// Every row of the list's text; empty when a line is malformed.
QVector<CommandListRow> parseCommandList(const QString& text);

} // namespace testhost
