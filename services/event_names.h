// The fixed words usage events carry for where a command was started (its
// entrance) and for the kind of annotation it works on.
#pragma once

#include <QString>

struct IZPdfAnnotationManager;

namespace moranehelper {

// Empty for an id without a name.
QString GetEntrancePositionName(int id);
// Sends {key: name of id}; nothing for an id without a name.
void SendUsageEventEntrance(const QString& eventName, const QString& key, int id);
// Sends {key: canonical name} of the entrance text, chosen by how the text
// ends; nothing when no ending matches.
void SendUsageEventEntranceName(
    const QString& eventName, const QString& key, const QString& entrance);
// The usage name of a PdfAnnotationType; a straight underline (5) is named
// after the underline kind the manager currently creates.
QString GetAnnotationTypeName(IZPdfAnnotationManager* manager, int type);

} // namespace moranehelper
