// Insert-pages commands, and the source checks the replace commands share.
#pragma once

#include <QString>

#include "framework/command_decl.h"
#include "framework/host/document.h"
#include "framework/host/ui.h"

MORANE_COMMAND_OWN_BODIES(ZCommand_InsertBlankPages, ZCommandDocument);
MORANE_COMMAND_OWN_BODIES(ZCommand_InsertPagesFromDoc, ZCommandDocument);
// Its state is the document default.
MORANE_COMMAND(ZCommand_InsertPagesFromDragFile, ZCommandDocument, MORANE_EXECUTE_BODY);
MORANE_COMMAND_OWN_BODIES(ZCommand_InsertPagesFromPic, ZCommandDocument);
MORANE_COMMAND_OWN_BODIES(ZCommand_InsertPagesFromScan, ZCommandDocument);
MORANE_COMMAND_OWN_BODIES(ZCommand_InsertPagesFromClipboard, ZCommandDocument);

namespace moranehelper {

// False when app or source is null, or after showing tip for an XFA source;
// true otherwise (also when there is no UI service to show the tip).
bool CheckSourceNotXfa(IZApplication* app, IZPdfDocument* source, const WCHAR* tip);
// Tells the user that the source is certificate-encrypted without the right
// to assemble.
void ShowCertEncryptedSourceTip(IZUiService* ui);
// Whether a source opened for a page operation may be used: not an XFA form
// (else xfaTip is shown) and not certificate-encrypted without the assemble
// right (else the certificate tip is shown).
bool CheckSourceDocument(IZApplication* app, IZPdfDocument* source, const QString& xfaTip);
// The usage code of a file's type by its suffix: "1" pdf ... "10" slides, "0" other.
QString GetInsertFileTypeCode(const QString& path);
// The host's message box 16388 with the one pair "Tips".
void ShowPageTip(IZUiService* ui, const QString& tips);

} // namespace moranehelper
