// Saving the active document before an operation that works on its file.
#pragma once

// SaveFileConfirm and its source types are exported: declared with the host's.
#include "entry/helpers.h"
#include "framework/host/application.h"

namespace moranehelper {
// Mode 0: true when the active document has no unsaved changes left after a
// save; modes 1 and 2: the save prompt (2 with its message) answered 6 and
// the document is saved.
bool EnsureDocumentSaved(IZApplication* app, int mode);
} // namespace moranehelper
