// The functions besides the entry points that the library exports: a host
// that drives its own menus and dialogs calls them by name. Each takes the
// host's objects borrowed for the call and keeps none of them; a null host
// object makes it do nothing and give the answer noted.
#pragma once

#include <QString>

#include "framework/host/annotmanager.h"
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
// others ask through the document's save prompt. False without an active PDF
// window and document.
MORANE_API bool SaveFileConfirm(IZApplication* app, PdfSaveFileSourceType type);
// Toggles typewriter creation; the type is not read. Always 0.
MORANE_API HRESULT FreeTextExecAction(IZApplication* app, int type);
// The tip for an attempt to edit: kind 1 a signed document, 2 an edited one;
// shown through the UI service's message dialog. Always 0.
MORANE_API HRESULT CheckEditeAuthorityAction(IZApplication* app, int kind);
// The usage report of an action of an annotation's context menu; nothing for
// a null manager or an annotation it does not know.
MORANE_API void sendAnnotRMenuEvent(
    IZPdfAnnotationManager* manager, const PdfAnnotationHandle& annotation, const QString& action);
} // namespace morane

namespace moranehelper {
// 1 when the application has an active document, else 0.
MORANE_API int HasActiveDocument(IZApplication* app);
// 1 when the application has an active document that is not an XFA form, else 0.
MORANE_API int isCurrentDocumentEnable(IZApplication* app);
} // namespace moranehelper
