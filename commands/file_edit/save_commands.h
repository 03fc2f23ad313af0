// Save commands.
#pragma once

#include "framework/command_decl.h"
#include "framework/host/document.h"

// Hands a compressed save-as to the PDF main window; carries the repeat guard
// without reading it.
MORANE_GUARDED_COMMAND(ZCommand_SaveAs_CompressBridge, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_SaveFile, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_SaveAllFiles, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_SaveAs, ZCommandDocument, MORANE_BODIES);

namespace moranehelper {
// Tells the PDF main window from which entrance a save (or save-as) started:
// notification 1163 with the shell entrance and "_save" / "_saveas".
void NotifySaveEntrance(IZApplication* app, IZCommandParams* params, bool saveAs);
// Saves one document as the save command does; true when it was saved.
bool SaveDocument(IZApplication* app, IZPdfDocument* document);
} // namespace moranehelper
