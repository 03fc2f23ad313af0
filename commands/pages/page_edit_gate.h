// What every command that changes the page structure does first: the gate
// that finishes and leaves editing state, and the question that offers to
// save unsaved content-editor changes.
#pragma once

#include <QString>

#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/view.h"
#include "services/page_selection.h"

namespace moranehelper {

// The question's modes.
enum PdfConfirmSaveMode : int {
    ConfirmSaveDeletePages = 0,
    ConfirmSaveInsertPages = 1,
    ConfirmSaveReplacePages = 3,
    ConfirmSavePrintErase = 5,
    ConfirmSaveErase = 6,
};

// The pages a page command works on: in the thumbnail layout with the
// thumbnail pane shown, the pane's selection (nothing when the pane object is
// missing, unless documentWhenNoPane); otherwise the document's selection.
PdfPageSelection SelectedPagesOfView(
    IZPdfView* view, IZDocument* document, bool documentWhenNoPane);

// The usage name of the control a page command was started from.
QString GetPageEntrancePositionName(int entrance);
// True when the page operation may go on.
bool CheckPageEditAllowed(IZApplication* app, int confirmMode);
// True to go on with the operation, false to stop.
bool ConfirmSaveBeforeOperation(IZApplication* app, int mode);

} // namespace moranehelper
