// Content-edit modes: text, insertion, image and mixed content editing, the
// content frames, copying as an image, and the helpers every mode switch uses.
#pragma once

#include "framework/command_decl.h"
#include "framework/host/document.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"

namespace moranehelper {
// Puts the document into content text editing (insert: text insertion).
void EnterTextEdit(
    IZPdfMainWindow* mainWindow, IZPdfDocument* document, IZPdfView* view, bool insert);
// Ends the editing of a free-text annotation before another mode starts.
void EndFreeTextEditing(
    IZPdfMainWindow* mainWindow, IZPdfDocument* document, IZPdfView* view, bool notify);
// Leaves every content-edit mode; 1 when a host object it needs is missing.
int ExitEditMode(IZApplication* app, IZCommandParams* params);
} // namespace moranehelper

#define MORANE_CONTENT_EDIT_COMMAND(Name) MORANE_COMMAND_OWN_BODIES(Name, ZCommandDocument)

MORANE_CONTENT_EDIT_COMMAND(ZCommand_EditText);
MORANE_CONTENT_EDIT_COMMAND(ZCommand_EditImage);
MORANE_CONTENT_EDIT_COMMAND(ZCommand_EditExit);
MORANE_CONTENT_EDIT_COMMAND(ZCommand_EditInsertText);
MORANE_CONTENT_EDIT_COMMAND(ZCommand_EditContent);
MORANE_CONTENT_EDIT_COMMAND(ZCommand_EditContentInsertText);
MORANE_CONTENT_EDIT_COMMAND(ZCommand_ShowContentFrame);
MORANE_CONTENT_EDIT_COMMAND(ZCommand_CopyAsImage);
