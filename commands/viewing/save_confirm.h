// Saving the active document before an operation that works on its file.
#pragma once

#include "framework/host/application.h"
#include "framework/host/export.h"

// On whose behalf SaveFileConfirm is asked.
enum PdfSaveFileSourceType : int {
    SaveSourceCompress = 0,
    SaveSourceHostSave = 1,
    SaveSourceExtractPage = 2,
    SaveSourceSaveQuestion = 3,
    SaveSourceSplitPage = 4,
    SaveSourceTableExtract = 5,
};

namespace morane {
// True when the operation may go on. Types 1 and 3 save without asking, the
// others ask through the document's save prompt.
MORANE_API bool SaveFileConfirm(IZApplication* app, PdfSaveFileSourceType type);
} // namespace morane

namespace moranehelper {
// Mode 0: true when the active document has no unsaved changes left after a
// save; modes 1 and 2: the save prompt (2 with its message) answered 6 and
// the document is saved.
bool EnsureDocumentSaved(IZApplication* app, int mode);
} // namespace moranehelper
