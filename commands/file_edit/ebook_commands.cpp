/*
 * Runs the e-book reader's commands: switching the page layout, opening other books, saving and
 * quitting. The three page modes share one body that finds its layout in kPageModes by the row id
 * of the command. Opening hands over to OpenChosenFiles with the e-book dialog, and the page mode,
 * save and quit commands report their use through sendEbookEvent.
 */
#include "commands/file_edit/ebook_commands.h"

#include "commands/file_edit/file_helpers.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "services/command_helpers.h"
#include "services/host_query.h"
#include "services/usage_events.h"

using namespace moranehelper;

MORANE_COMMAND_INSTANCE(ZCommand_EbookSelfAdaptionPage)
MORANE_COMMAND_INSTANCE(ZCommand_EbookSinglePage)
MORANE_COMMAND_INSTANCE(ZCommand_EbookDoublePage)
MORANE_COMMAND_INSTANCE(ZCommand_EbookOpenFile)
MORANE_COMMAND_INSTANCE(ZCommand_EbookSaveAs)
MORANE_COMMAND_INSTANCE(ZCommand_EbookExit)
MORANE_COMMAND_INSTANCE(ZCommand_EbookReserve)

namespace {

// The reader's layouts and the mode each reports.
struct PageModeRow {
    uint32_t id;
    int layout;
    const char* mode;
};
// The ids are the ones the row commands in the header are declared with. Id 42183, for example,
// sets layout 2 and is reported as mode "1".
constexpr PageModeRow kPageModes[] = {
    { 42182, 5, "0" },
    { 42183, 2, "1" },
    { 42184, 3, "2" },
};
const PageModeRow& pageModeRow(uint32_t id)
{
    for (const PageModeRow& row : kPageModes)
        if (row.id == id)
            return row;
    // An unknown id falls back to the first row, so callers always get a valid reference and need
    // no check.
    return kPageModes[0];
}

void sendEbookEvent(
    IZCommandParams* params, const QString& event, const QString& key, const QString& value)
{
    QString source;
    GetShellEntryType(source, params);
    SendUsageEventFields(event, QStringLiteral("source"), source, key, value);
}

} // namespace

int32_t ZEbookPageModeCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    if (!view)
        return 0;
    // The mode is reported even if the view has no layout object to change.
    const PageModeRow& row = pageModeRow(rowId());
    if (IZPdfViewLayout* layout = view->GetViewLayout())
        layout->SetPageLayout(row.layout);
    sendEbookEvent(params, QStringLiteral("pdf_ebook_read_viewmode"), QStringLiteral("mode"),
        QLatin1String(row.mode));
    return 0;
}

int32_t ZEbookPageModeCommand::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    // Done before the view is tested, so the item's enabled state is refreshed even when there is
    // no view.
    if (item)
        item->SetEnabled(HasActiveDocument(app));
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    if (!view || !item)
        return 0;
    IZPdfViewLayout* layout = view->GetViewLayout();
    // The condition groups as (layout && layouts equal) ? 1 : 0, so a view without a layout object
    // unchecks the item.
    item->SetChecked(layout && layout->GetPageLayout() == pageModeRow(rowId()).layout ? 1 : 0);
    return 0;
}

int32_t ZCommand_EbookOpenFile::Execute(
    int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params, IZApplication* app)
{
    // A full-screen reader opens nothing.
    if (const ComPtr<IZPdfView> view
        = queryHost<IZPdfView>(app ? app->GetActiveView() : nullptr, IID_IZPdfView)) {
        if (view->IsFullScreen())
            return 0;
    }
    // The cast keeps the bits, so a failure HRESULT such as E_FAIL comes back as a negative
    // number.
    return int32_t(openChosenEbooks(hostArg, cmdId, flags, params, app));
}

uint32_t ZCommand_EbookOpenFile::openChosenEbooks(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    // The empty open source makes OpenChosenFiles skip setting doc_open_source.
    return OpenChosenFiles(app, params, ShowOpenEbookDialog, QString());
}

int32_t ZCommand_EbookSaveAs::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const ComPtr<IZPdfWindow> window = ActivePdfWindowOf(app);
    IZDocument* document = window ? window->GetDocument() : nullptr;
    if (!document)
        return 0;
    // Sent before the save, so a save that then fails is counted too.
    sendEbookEvent(params, QStringLiteral("pdf_ebook_normal"), QStringLiteral("click"),
        QStringLiteral("pdf_ebook_SaveAs"));
    // A save that failed did not do the command.
    return FAILED(document->Save(false)) ? 1 : 0;
}

int32_t ZCommand_EbookExit::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    // Reported before the application goes.
    sendEbookEvent(params, QStringLiteral("pdf_ebook_normal"), QStringLiteral("click"),
        QStringLiteral("pdf_ebook_Quit"));
    if (app)
        app->Quit();
    return 0;
}
