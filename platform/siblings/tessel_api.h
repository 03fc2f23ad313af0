// The transaction library's exports, as the library resolves them by name.
// Their results are never used.
#pragma once

#include <QHash>
#include <QString>

struct IZApplication;

namespace tessel {
using SendGeneralEventFn
    = int (*)(IZApplication* app, const QString& eventName, const QHash<QString, QString>& fields);
using PostPdfMenuShowEventFn
    = int (*)(IZApplication* app, const QString& menuName, const QString& menuKind);
// The route is a zero-terminated byte string in the local 8-bit encoding.
using SendTriggerRoutinesInfoFn = int (*)(const char* route);
} // namespace tessel
