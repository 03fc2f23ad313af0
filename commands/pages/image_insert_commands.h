// Image insertion: a picture file chosen in the host's file dialog, handed to
// the view's image tool.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "framework/command_decl.h"

struct IZCommandParams;
struct IZApplication;

namespace moranehelper {
// Runs one insertion: 0 when a picture was handed to the image tool, 1 otherwise.
uint32_t InsertImage(IZApplication* app, IZCommandParams* params);
// "label(p1;p2)|p1;p2".
QString MakeFilterEntry(const QString& label, const QStringList& patterns);
// Whether the image reader knows "heif" (case-sensitive); asked once.
bool IsHeifSupported();
// Where IsHeifSupported takes the image reader's formats from (null: the
// reader's own list); the answer is asked again on the next call.
void SetImageFormatSource(std::function<QList<QByteArray>()> source);
// The picture dialog's filter.
QString BuildImageInsertFilter();
} // namespace moranehelper

MORANE_COMMAND(ZCommand_EditContentInsertImage, ZCommandDocument,
    MORANE_EXECUTE_BODY MORANE_SHARED_STATE(registeredDefaults));
MORANE_COMMAND(ZCommand_AddImage, ZCommandDocument, MORANE_BODIES);
