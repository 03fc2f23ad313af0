#include "commands/pages/portfolio_commands.h"

#include "commands/file_edit/file_helpers.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "services/host_query.h"
#include "services/permissions.h"

MORANE_COMMAND_INSTANCE(ZCommand_PdfCollectionPanSaveAs)
MORANE_COMMAND_INSTANCE(ZCommand_PdfCollectionPanSortName)
MORANE_COMMAND_INSTANCE(ZCommand_PdfCollectionPanSortModifyTime)
MORANE_COMMAND_INSTANCE(ZCommand_PdfCollectionPanSortCreateTime)
MORANE_COMMAND_INSTANCE(ZCommand_PdfCollectionPanSortSize)
MORANE_COMMAND_INSTANCE(ZCommand_PdfCollectionPanPrint)
MORANE_COMMAND_INSTANCE(ZCommand_PdfCollectionSelectAll)
MORANE_COMMAND_INSTANCE(ZCommand_PdfCollectionFileAttribute)
MORANE_COMMAND_INSTANCE(ZCommand_ThumbnailsZoomIn)
MORANE_COMMAND_INSTANCE(ZCommand_ThumbnailsZoomOut)
MORANE_COMMAND_INSTANCE(ZCommand_FindDlg)
MORANE_COMMAND_INSTANCE(ZCommand_AutoTextEditKeyPress)

namespace {

// What a portfolio command's state shows.
enum class PanelState { Always, NotOutputRestricted, Print };

struct PanelRow {
    uint32_t id;
    void (*operation)(IZPortfolioPanel*);
    PanelState state;
};

const PanelRow kPanelRows[] = {
    { 3125, [](IZPortfolioPanel* p) { p->SaveAs(); }, PanelState::NotOutputRestricted },
    { 3126, [](IZPortfolioPanel* p) { p->SortByName(); }, PanelState::Always },
    { 3127, [](IZPortfolioPanel* p) { p->SortByModifyTime(); }, PanelState::Always },
    { 3128, [](IZPortfolioPanel* p) { p->SortByCreateTime(); }, PanelState::Always },
    { 3129, [](IZPortfolioPanel* p) { p->SortBySize(); }, PanelState::Always },
    { 3130, [](IZPortfolioPanel* p) { p->Print(); }, PanelState::Print },
    { 3131, [](IZPortfolioPanel* p) { p->SelectAll(); }, PanelState::Always },
    { 3132, [](IZPortfolioPanel* p) { p->ShowFileAttributes(); }, PanelState::Always },
};

const PanelRow& panelRow(uint32_t id)
{
    for (const PanelRow& row : kPanelRows) {
        if (row.id == id)
            return row;
    }
    return kPanelRows[0];
}

// The portfolio panel of the active window, with the window interface that
// must be held while the panel is used; a null panel when there is none.
struct ActivePanel {
    ComPtr<IZPdfWindow> window;
    IZPortfolioPanel* panel = nullptr;
};
ActivePanel activePanel(IZApplication* app)
{
    ActivePanel found;
    found.window = moranehelper::ActivePdfWindowOf(app);
    if (found.window)
        found.panel = found.window->GetPortfolioPanel();
    return found;
}

// Printing the portfolio: the print bits of a password-secured document, the
// panel's own answer, output restriction; and what Execute checks too, so the
// command is never enabled where it would refuse.
int portfolioPrintAllowed(IZApplication* app)
{
    const ComPtr<IZPdfDocument> document = moranehelper::ActivePdfDocumentOf(app);
    if (!document)
        return -1;
    int allowed = 1;
    const uint32_t bits = document->GetPermissions();
    if (document->GetSecurityType() == 2
        && !(bits & (moranehelper::PermPrint | moranehelper::PermPrintHighQuality)))
        allowed = 0;
    if (document->IsCollection() && allowed) {
        const ActivePanel found = activePanel(app);
        if (found.panel)
            allowed = found.panel->CanPrint() ? 1 : 0;
    }
    if (document->IsOutputRestricted() || !moranehelper::CanPrintDocument(document.get()))
        allowed = 0;
    return allowed;
}

} // namespace

int32_t ZPortfolioPanelCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const PanelRow& row = panelRow(rowId());
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document || !document->IsCollection())
        return 1;
    // Saving and printing are refused where their state shows them disabled.
    if (row.state != PanelState::Always && document->IsOutputRestricted())
        return 1;
    if (row.state == PanelState::Print && !moranehelper::CanPrintDocument(document))
        return 1;
    const ActivePanel found = activePanel(app);
    if (!found.panel)
        return 1;
    row.operation(found.panel);
    return 0;
}

int32_t ZPortfolioPanelCommand::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    switch (panelRow(rowId()).state) {
    case PanelState::Always:
        item->SetEnabled(1);
        return 0;
    case PanelState::NotOutputRestricted: {
        IZDocument* document = app ? app->GetActiveDocument() : nullptr;
        item->SetEnabled(document ? !document->IsOutputRestricted() : 1);
        return 0;
    }
    case PanelState::Print: {
        const int allowed = portfolioPrintAllowed(app);
        if (allowed < 0)
            return 1;
        item->SetEnabled(allowed);
        return 0;
    }
    }
    return 0;
}

int32_t ZThumbnailZoomCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document)
        return 1;
    IZPdfPageSelection* pages = document->GetPageSelection();
    if (!pages)
        return 0;
    if (rowId() == 11010)
        pages->ZoomInThumbnails(1.0);
    else
        pages->ZoomOutThumbnails(1.0);
    return 0;
}

int32_t ZThumbnailZoomCommand::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document)
        return 1;
    IZPdfPageSelection* pages = document->GetPageSelection();
    if (!pages)
        return 0;
    item->SetEnabled(
        rowId() == 11010 ? pages->CanZoomInThumbnails() : pages->CanZoomOutThumbnails());
    return 0;
}

int32_t ZCommand_FindDlg::Execute(int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    if (!app)
        return 0;
    // A view showing page thumbnails has no text to find.
    if (IZPdfView* view = app->GetActiveView()) {
        IZPdfViewLayout* layout = view->GetViewLayout();
        if (layout && layout->GetPageLayout() == 4 && view->IsPaneShown(7))
            return 0;
    }
    if (IZMainWindow* window = app->GetMainWindow())
        window->ShowFindDialog();
    return 0;
}

namespace {
// The application the main window belongs to: the one that keeps the setting.
IZApplication* settingOwner(IZApplication* app)
{
    IZMainWindow* window = app ? app->GetMainWindow() : nullptr;
    return window ? window->GetApplication() : nullptr;
}
} // namespace

int32_t ZCommand_AutoTextEditKeyPress::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    // Without a main window or its application there is nothing to switch.
    IZApplication* owner = settingOwner(app);
    if (!owner)
        return 1;
    owner->SetAutoTextEditKeyPress(!owner->GetAutoTextEditKeyPress());
    return 0;
}

int32_t ZCommand_AutoTextEditKeyPress::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return S_CMD_NOTHANDLED;
    IZApplication* owner = settingOwner(app);
    if (!owner)
        return 1;
    item->SetEnabled(1);
    item->SetChecked(owner->GetAutoTextEditKeyPress() ? 1 : 0);
    return 0;
}
