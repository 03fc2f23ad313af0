#include "commands/pages/page_edit_gate.h"

#include "commands/viewing/save_confirm.h"
#include "framework/host/annotmanager.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/ui.h"
#include "platform/suite/zsuite.h"
#include "services/edit_modes.h"
#include "services/host_query.h"
#include "services/permissions.h"
#include "services/string_maps.h"
#include "services/usage_events.h"

namespace moranehelper {
namespace {

// The question's texts and routes of one mode.
struct QuestionRow {
    int mode;
    const char* route; // sent when the question is shown; null: none
    const char* tips;
    const char* noTips;
    const char* saveRoute; // sent on "Save"
    const char* goOnRoute; // sent on the other button
};

const QuestionRow kQuestions[] = {
    { ConfirmSaveDeletePages, "Edit|Delpage_ComfirmWin",
        "The contents of the current editor have not been saved, and the deletion of the page "
        "will result in the loss of the edited content.",
        "Continue to delete", "Edit|Delpage_ComfirmWin|Save", "Edit|Delpage_ComfirmWin|Comfirm" },
    { ConfirmSaveInsertPages, "Edit|Insertpage_ComfirmWin",
        "The text of the current editor has not been saved yet. Inserting the page will cause the "
        "edited content to be lost.",
        "Continue to insert", "Edit|Insertpage_ComfirmWin|Save",
        "Edit|Insertpage_ComfirmWin|Comfirm" },
    { ConfirmSaveReplacePages, "Edit|replacepage_ComfirmWin",
        "Please save the edited text, otherwise continue replacing will result in the loss of "
        "unsaved edits at this time.",
        "Continue to replace", "Edit|replacepage_ComfirmWin|Save",
        "Edit|replacepage_ComfirmWin|Comfirm" },
    { ConfirmSavePrintErase, "CT_Edit|Eraser|SavebeforeprintWin",
        "The current document needs to be saved before this operation can be performed.", "Cancle",
        "CT_Edit|Eraser|SavebeforeprintWin|save", nullptr },
    { ConfirmSaveErase, nullptr, "The current document needs to be saved to use eraser.", "Cancle",
        nullptr, nullptr },
};

const QuestionRow* questionOf(int mode)
{
    for (const QuestionRow& row : kQuestions)
        if (row.mode == mode)
            return &row;
    return nullptr;
}

QString tr(const char* text) { return zCachedTr("pdf_ostrel", text); }

void sendRoute(const char* route)
{
    if (route)
        SendTriggerRoutinesInfo(QString::fromLatin1(route));
}

// Whether the editor holds changes that the operation would lose.
bool editorChangesAtStake(IZDocument* document)
{
    if (!document->IsContentEditorOpen())
        return false;
    if (document->IsTextEditing())
        document->CommitTextEditing();
    return document->HasUnsavedEditorChanges();
}

} // namespace

PdfPageSelection SelectedPagesOfView(IZPdfView* view, IZDocument* document, bool documentWhenNoPane)
{
    PdfPageSelection selection;
    IZPdfViewLayout* layout = view ? view->GetViewLayout() : nullptr;
    if (layout && layout->GetPageLayout() == ThumbnailPageLayout
        && view->IsPaneShown(ThumbnailPane)) {
        IZPdfViewPanes* panes = view->GetPanes();
        const ComPtr<IZPdfThumbnailPane> thumbnails = panes
            ? queryHost<IZPdfThumbnailPane>(panes->GetPane(ThumbnailPane), IID_IZPdfThumbnailPane)
            : ComPtr<IZPdfThumbnailPane>();
        if (thumbnails) {
            selection = thumbnails->GetSelectedPages(false);
            return selection;
        }
        if (!documentWhenNoPane)
            return selection;
    }
    IZPdfPageSelection* pages = document ? document->GetPageSelection() : nullptr;
    if (pages)
        selection = pages->GetSelection();
    return selection;
}

QString GetPageEntrancePositionName(int entrance)
{
    switch (entrance) {
    case 2:
        return QStringLiteral("thumbnail_rightmenu");
    case 3:
        return QStringLiteral("tab_page_Thumbnail_floattool");
    case 4:
        return QStringLiteral("tab_page_Thumbnail_rightmenu");
    case 5:
        return QStringLiteral("tab_insert");
    case 6:
        return QStringLiteral("draginsertfile");
    case 8:
        return QStringLiteral("rightmenu");
    case 9:
        return QStringLiteral("rmenu_insert");
    default:
        return QStringLiteral("tab_page");
    }
}

bool CheckPageEditAllowed(IZApplication* app, int confirmMode)
{
    if (!app)
        return false;
    IZDocument* document = app->GetActiveDocument();
    if (!document || document->IsReadOnly())
        return false;
    IZPdfAnnotationManager* annotations = document->GetAnnotationManager();
    if (!annotations || !annotations->FinishPendingEdits(1, 0, 0))
        return false;
    if (!ConfirmSaveBeforeOperation(app, confirmMode))
        return false;
    if (document->GetEditor()) {
        IZPdfDocumentHost* documentHost = document->GetHost();
        IZMainWindow* mainWindow = documentHost ? documentHost->GetMainWindow() : nullptr;
        LeaveAllEditModes(mainWindow, document, false);
        if (mainWindow)
            mainWindow->SetTool(0);
    }
    if (document->GetFormManager())
        document->SetFormFillMode(false);
    if (!CheckDocumentPermission(document, PermAssemble, !document->IsXfa()))
        return false;
    return document->GetDocumentState() != 2;
}

bool ConfirmSaveBeforeOperation(IZApplication* app, int mode)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document)
        return false;
    if (!document->IsModified())
        return true;
    IZPdfEditor* editor = document->GetEditor();
    if (!editor) {
        // Without an editor there are no editor changes to lose.
        return mode == ConfirmSaveDeletePages || mode == ConfirmSaveInsertPages
            || mode == ConfirmSaveReplacePages;
    }
    const bool ask = mode == ConfirmSavePrintErase
        || (mode == ConfirmSaveErase && document->RequiresSaveBeforeErase())
        || editorChangesAtStake(document);
    if (!ask)
        return true;

    const QuestionRow* row = questionOf(mode);
    ZROStringsMapImpl params;
    params.add(u"ShowNo", u"true");
    if (row) {
        sendRoute(row->route);
        params.add(u"Tips", wstr(tr(row->tips)));
        params.add(u"OKTips", wstr(tr("Save")));
        params.add(u"NoTips", wstr(tr(row->noTips)));
        if (mode == ConfirmSaveErase) {
            params.add(u"OKHotKey", u"S");
            params.add(u"NoHotKey", u"C");
        }
    }
    IZUiService* ui = app->GetUiService();
    ComPtr<IZDialog> dialog;
    if (!ui || FAILED(ui->CreateDialog(16392, &params, 0, 0, nullptr, dialog.put())) || !dialog)
        return false;
    const int answer = dialog->Exec();
    if (!row)
        return false;
    if (answer == 6) {
        sendRoute(row->saveRoute);
        switch (mode) {
        case ConfirmSavePrintErase: {
            IZPdfAnnotationManager* annotations = document->GetAnnotationManager();
            if (annotations && annotations->FinishPendingEdits(0, 1, 1)) {
                annotations->ResetAfterFinish(false);
                return true;
            }
            return false;
        }
        case ConfirmSaveErase:
            return morane::SaveFileConfirm(app, SaveSourceSaveQuestion);
        default:
            // Saved; the user starts the page operation again.
            morane::SaveFileConfirm(app, SaveSourceSaveQuestion);
            return false;
        }
    }
    if (answer == 7) {
        if (mode == ConfirmSavePrintErase || mode == ConfirmSaveErase)
            return false;
        if (mode == ConfirmSaveReplacePages)
            editor->DiscardEdits();
        sendRoute(row->goOnRoute);
        return true;
    }
    return false;
}

} // namespace moranehelper
