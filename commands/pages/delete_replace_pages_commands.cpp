/*
 * Deletes or replaces the selected pages of the active document. ZCommand_DeleteCurPage applies
 * the deletion itself, while ZCommand_DeletePages hands the same kind of request to a dialog. Both
 * refuse to remove every page. Replacing asks for a source file until one passes the checks or the
 * user cancels, then opens a dialog with that document and the page range. The Execute methods
 * check the edit right before changing pages and return 1 when they stop early, 0 when they run
 * through.
 */
#include "commands/pages/delete_replace_pages_commands.h"

#include <QDir>
#include <algorithm>

#include "commands/annotation/annotation_tools.h"
#include "commands/pages/insert_pages_commands.h"
#include "commands/pages/page_edit_gate.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/strings.h"
#include "framework/host/ui.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/event_names.h"
#include "services/host_query.h"
#include "services/page_operation.h"
#include "services/permissions.h"
#include "services/string_maps.h"
#include "services/usage_events.h"

MORANE_COMMAND_INSTANCE(ZCommand_DeletePages)
MORANE_COMMAND_INSTANCE(ZCommand_DeleteCurPage)
MORANE_COMMAND_INSTANCE(ZCommand_PdfReplacePages)
MORANE_COMMAND_INSTANCE(ZCommand_PdfReplacePagesNoIcon)
MORANE_COMMAND_INSTANCE(ZCommand_PdfReplacePages_page)

namespace moranehelper {

// Returns true when the dialog gave a value for the file names, which may still be an empty
// string, so callers test for that. On success the caller owns the string in *path and has to free
// it, as with other BSTR out parameters.
bool SelectSourceFile(
    IZApplication* app, BSTR* path, const std::wstring& title, const std::wstring& filter)
{
    const QString filterText = QString::fromStdWString(filter);
    const QString titleText = QString::fromStdWString(title);
    const QString home = QDir::homePath();
    ZOpenSaveDlgParams params;
    params.init(nullptr, u"*", wstr(filterText), 1, wstr(titleText), 0x484206, wstr(home), 0, 0);
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    // A null `path` is refused before the dialog opens, so the user isn't asked for a file that
    // could not be returned.
    if (!ui || !path)
        return false;
    params.add(u"BusinessFrom", u"FD_Pdf_STSelectFile");
    params.add(u"returnFilePath", u"1");
    ComPtr<IROStringsMap> result;
    if (!ui->ShowFileDialog(0x3000, &params, result.put(), 0, 0) || !result)
        return false;
    const BstrHolder key(toBstr(QStringLiteral("FileNames")));
    return SUCCEEDED(result->GetValueByKey(key.get(), path));
}

// Shown by both delete commands when the selection covers the whole document. Without a UI service
// it does nothing, and the callers still refuse the deletion.
void ShowDeleteAllPagesTip(IZApplication* app)
{
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    if (!ui)
        return;
    ZROStringsMapImpl params;
    params.add(u"Tips",
        wstr(zCachedTr("pdf_ostrel", "can not delete all pages.Must keep at least one page.")));
    ComPtr<IZDialog> dialog;
    if (SUCCEEDED(ui->CreateDialog(16392, &params, 0, 0, nullptr, dialog.put())) && dialog)
        dialog->Exec();
}

} // namespace moranehelper

using namespace moranehelper;

namespace {

// Both delete commands look up their entrance under this id, so the entrance numbers are read from
// the same place.
constexpr uint32_t kDeletePagesId = 3071;
constexpr uint32_t kReplacePagesId = 3086;

PdfPageSelection selectedPages(IZApplication* app)
{
    PdfPageSelection selection;
    GetSelectedPages(selection, app, false);
    return selection;
}

void sendThumbnailEvent(const char* action)
{
    SendUsageEventFields(QStringLiteral("pdf_basicfunc_thumbnail"), QStringLiteral("source"),
        QStringLiteral("1"), QStringLiteral("action"), QString::fromLatin1(action));
}

void sendDeleteEnter(const QString& source)
{
    SendUsageEventField(
        QStringLiteral("pdf_addevalue_deletepage_enter"), QStringLiteral("source"), source);
}

// The view's page tools give way to a page operation.
void switchPageToolsOff(IZPdfView* view)
{
    // Each tool may be missing and is stopped only while active, so an idle tool gets no call.
    if (IZPdfPageClipTool* clip = view->GetPageClipTool(); clip && clip->IsActive())
        clip->SetActive(false, true);
    if (IZPdfInteractionTool* tool = view->GetInteractionTool(); tool && tool->IsActive())
        tool->Deactivate();
    if (IZPdfSplitTool* split = view->GetSplitTool(); split && split->IsActive())
        split->Deactivate();
}

// Shared by both delete commands, so the direct deletion and the dialog receive a request built in
// the same way.
PdfPageOperationRequest deletionOf(const PdfPageSelection& pages)
{
    PdfPageOperationRequest request;
    request.op = PageOpDelete;
    request.pages = pages;
    return request;
}

// Where a replacement was started from: its dialog position and usage id.
struct ReplaceEntrance {
    const char* position;
    int usageId;
};

// Unknown entrances get an empty position but the same usage id, 3, as entrance 0.
ReplaceEntrance replaceEntrance(int entrance)
{
    switch (entrance) {
    case 0:
        return { "tab_edit", 3 };
    case 1:
        return { "thumbnail_rmenu", 12 };
    case 2:
        return { "tab_rmenu", 13 };
    case 3:
        return { "tab_page", 4 };
    default:
        return { "", 3 };
    }
}

// The least and greatest page of a selection; 0 and 0 for an empty list.
QPair<int32_t, int32_t> pageRange(const PdfPageSelection& selection)
{
    // A selection is either a first and last page or a list; the two forms keep their pages in
    // different fields.
    if (!selection.isList)
        return { selection.first, selection.last };
    // Needed before the search: on an empty list minmax_element returns the end iterator, which
    // must not be dereferenced.
    if (selection.pages.empty())
        return { 0, 0 };
    // The list need not be sorted: pages 7, 2, 5 give 2 and 7. Gaps are lost, so the result
    // describes the span and not the exact selection.
    const auto [least, greatest]
        = std::minmax_element(selection.pages.begin(), selection.pages.end());
    return { *least, *greatest };
}

} // namespace

// Deletes without a dialog of its own. The checks run from the edit right through the media
// manager to the page count, and the document is changed only after all of them.
int32_t ZCommand_DeleteCurPage::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    if (!document || !view || !app->GetMainWindow())
        return 1;
    const PdfPageSelection selection = selectedPages(app);
    // Sent before any check, so it counts attempts, including those refused below.
    SendUsageEventField(QStringLiteral("pdf_addevalue_deletepage_trydelete"), QStringLiteral("num"),
        QString::number(selection.pageCount()));
    // The edit check comes first and therefore runs even when nothing is selected.
    if (!CheckPageEditAllowed(app, ConfirmSaveDeletePages) || selection.isEmpty())
        return 1;
    IZPdfMediaManager* media = document->GetMediaManager();
    if (!media || !media->PreparePagesChange(&selection))
        return 1;
    // At least one page has to remain: with 5 pages, selecting 4 passes and selecting 5 shows the
    // tip.
    if (selection.pageCount() >= document->GetPageCount()) {
        ShowDeleteAllPagesTip(app);
        return 1;
    }
    if (CommandEntrance(params, kDeletePagesId) == 1) {
        sendDeleteEnter(QStringLiteral("thumbnail_rightmenu"));
        sendThumbnailEvent("6");
    } else {
        sendDeleteEnter(QStringLiteral("thumbnail_delete"));
    }
    switchPageToolsOff(view);
    const PdfPageOperationRequest request = deletionOf(selection);
    if (document->GetDocumentState() == 2)
        return 1;
    // Has to be read before the operation, as it is the only record of the old page count.
    const int before = document->GetPageCount();
    document->BeforePageDeletion();
    if (document->ApplyPageOperation(&request, 0) != 0)
        return 1;
    const int after = document->GetPageCount();
    // Reports the pages that really went, not the number selected: 10 before and 7 after gives 3.
    // The lower bound of 0 keeps a negative number out of the event.
    SendUsageEventField(QStringLiteral("pdf_addevalue_deletepage_success"), QStringLiteral("num"),
        QString::number(std::max(before - after, 0)));
    // Reached only when the operation returned 0, so the view is told about new pages only after
    // the document has changed.
    document->AfterPageDeletion();
    view->NotifyPagesChanged(2);
    return 0;
}

int32_t ZCommand_DeleteCurPage::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item || !app)
        return 0;
    IZDocument* document = app->GetActiveDocument();
    IZPdfView* view = app->GetActiveView();
    if (!document) {
        // With a view but no document the page count alone decides; with neither, the item keeps
        // its state.
        if (view)
            item->SetEnabled(view->GetPageCount() > 1);
        return 0;
    }
    // A missing view doesn't disable the item; a view with a single page does, as that page could
    // not be deleted.
    item->SetEnabled(
        HasDocumentPermission(document, PermAssemble) && (!view || view->GetPageCount() > 1));
    return 0;
}

int32_t ZCommand_DeletePages::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document)
        return 1;
    // Also the position passed to the dialog for entrances the switch doesn't know; those send no
    // enter event.
    QString position = QStringLiteral("tab_page");
    switch (CommandEntrance(params, kDeletePagesId)) {
    case 1:
        position = QStringLiteral("shortcut");
        sendDeleteEnter(position);
        break;
    case 2:
        position = QStringLiteral("tab_edit");
        sendDeleteEnter(position);
        break;
    case 3:
        sendDeleteEnter(position);
        break;
    default:
        break;
    }
    if (!CheckPageEditAllowed(app, ConfirmSaveDeletePages))
        return 1;
    const PdfPageSelection selection = selectedPages(app);
    if (selection.isEmpty())
        return 1;
    // Checked before the dialog is created, so a selection of all pages never reaches it.
    if (selection.pageCount() >= document->GetPageCount()) {
        ShowDeleteAllPagesTip(app);
        return 1;
    }
    if (!app->GetActiveView())
        return 1;
    // Lives until Execute returns, so the pointer given to the dialog stays valid through Exec.
    const PdfPageOperationRequest request = deletionOf(selection);
    ZROStringsMapImpl dialogParams;
    dialogParams.add(u"Position", wstr(position));
    IZUiService* ui = app->GetUiService();
    ComPtr<IZDialog> dialog;
    if (!ui || FAILED(ui->CreateDialog(16407, &dialogParams, 0, 0, nullptr, dialog.put()))
        || !dialog)
        return 1;
    // The dialog deletes; one that refuses the pages has nothing to do.
    if (dialog->SetPageSelection(&request) != S_OK)
        return 1;
    dialog->Exec();
    return 0;
}

int32_t ZCommand_DeletePages::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item || !app)
        return 0;
    // Later conditions only narrow this value. While it is true there is an active document, which
    // the permission test at the end relies on.
    bool enabled = HasActiveDocument(app) && IsCommandAllowedInThumbnailMode(kDeletePagesId, app);
    if (IZPdfView* view = app->GetActiveView()) {
        IZPdfViewLayout* layout = view->GetViewLayout();
        // In the thumbnail layout with its pane shown, the selection decides: one selected page is
        // enough. Selecting all pages still enables the item; Execute then refuses with the tip.
        if (layout && layout->GetPageLayout() == ThumbnailPageLayout
            && view->IsPaneShown(ThumbnailPane)) {
            IZPdfViewPanes* panes = view->GetPanes();
            const ComPtr<IZPdfThumbnailPane> thumbnails = panes
                ? queryHost<IZPdfThumbnailPane>(
                    panes->GetPane(ThumbnailPane), IID_IZPdfThumbnailPane)
                : ComPtr<IZPdfThumbnailPane>();
            if (thumbnails)
                enabled = enabled && thumbnails->GetSelectedPages(false).pageCount() >= 1;
        } else {
            // In other layouts the page count of the view decides, so a one-page document disables
            // the item.
            enabled = enabled && view->GetPageCount() > 1;
        }
    }
    // The && keeps the permission test from running when there is no active document.
    item->SetEnabled(enabled && HasDocumentPermission(app->GetActiveDocument(), PermAssemble));
    return 0;
}

int ZCommand_PdfReplacePages::entranceOf(IZCommandParams* params) const
{
    // Uses the fixed id, whichever command is running. The number picks the row in
    // replaceEntrance() and tells whether the thumbnail event is sent.
    return CommandEntrance(params, kReplacePagesId);
}

int32_t ZCommand_PdfReplacePages::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const int entrance = entranceOf(params);
    const ReplaceEntrance where = replaceEntrance(entrance);
    if (entrance == 1)
        sendThumbnailEvent("5");
    // Sent before the edit check, so it counts refused starts too.
    SendUsageEventEntrance(QStringLiteral("pdf_addevalue_replacepage_source"),
        QStringLiteral("source"), where.usageId);
    if (!CheckPageEditAllowed(app, ConfirmSaveReplacePages))
        return 1;
    IZDocument* document = app->GetActiveDocument();
    if (!document || document->GetDocumentState() == 2)
        return 1;
    PdfPageSelection selection = selectedPages(app);
    if (IZPdfView* view = app->GetActiveView())
        if (IZPdfSplitTool* split = view->GetSplitTool(); split && split->IsActive())
            split->Deactivate();
    // With nothing selected, the document's own page selection supplies the pages. If it can't,
    // the selection stays as it was.
    if (selection.isEmpty()) {
        const ComPtr<IZPdfDocument> pdf = ActivePdfDocumentOf(app);
        if (IZPdfPageSelection* pages = pdf ? pdf->GetPageSelection() : nullptr)
            pages->GetFallbackPages(&selection);
    }

    // Until the user picks a file that opens and may be used, or cancels.
    const std::wstring filter = zCachedTr("pdf_morane", "PDF Files (*.pdf)|*.pdf|").toStdWString();
    const std::wstring title
        = zCachedTr("pdf_ostrel", "Title", "Select source file.").toStdWString();
    const QString xfaTip
        = zCachedTr("pdf_ostrel", "Can not Support Replace to This XFA Type Form File.");
    QString path;
    ComPtr<IZPdfDocument> source;
    // Leaves by break only with an opened document that passed the check. A file that fails either
    // test brings the file dialog back.
    for (;;) {
        BstrHolder chosen;
        // An empty path counts as a cancel, so OpenDocument is never given one.
        if (!SelectSourceFile(app, chosen.put(), title, filter) || chosen.toQString().isEmpty())
            return 1;
        path = chosen.toQString();
        source = ComPtr<IZPdfDocument>::adopt(app->OpenDocument(chosen.get(), 0));
        if (source && CheckSourceDocument(app, source.get(), xfaTip))
            break;
        // Lets go of the rejected document before the next file dialog, so it isn't held open
        // while the user chooses again.
        source.reset();
    }

    const QPair<int32_t, int32_t> range = pageRange(selection);
    ZROStringsMapImpl dialogParams;
    dialogParams.add(u"SourceFile", wstr(path));
    // Pages are counted from 0 here and from 1 in the dialog: a selection of 2 to 4 is passed as 3
    // and 5.
    dialogParams.add(u"FirstPage", wstr(QString::number(range.first + 1)));
    dialogParams.add(u"EndPage", wstr(QString::number(range.second + 1)));
    dialogParams.add(u"Position", wstr(QString::fromLatin1(where.position)));
    IZUiService* ui = app->GetUiService();
    ComPtr<IZDialog> dialog;
    // The source stays ours until the dialog is done; one that keeps it takes its own reference.
    if (!ui || FAILED(ui->CreateDialog(16471, &dialogParams, 0, 0, source.get(), dialog.put()))
        || !dialog)
        return 1;
    // The replacement is left to the dialog; its result isn't examined, so a cancelled dialog also
    // returns 0.
    dialog->Exec();
    return 0;
}

int32_t ZCommand_PdfReplacePages::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item || !app)
        return 0;
    // Has no page count condition, unlike the delete commands, since replacing the only page
    // doesn't leave the document empty. The thumbnail-mode test uses the id passed in, not the
    // fixed one.
    item->SetEnabled(HasActiveDocument(app) && IsCommandAllowedInThumbnailMode(cmdId, app)
        && HasDocumentPermission(app->GetActiveDocument(), PermAssemble));
    return 0;
}
