/*
 * Runs the reading mode, side panel, toolbar and page background commands and reports their button
 * state. Execute acts on the active view, its document or the main window, and UpdateState reads
 * the same host objects back into the item, so nearly no state is kept here. The one exception is
 * the last toolbox style, which the annotation toolbox command writes when it closes the pane and
 * reads when it reopens it. Both background commands go through one helper that stores the style
 * and then applies it to the open documents.
 */
#include "commands/viewing/reading_mode_commands.h"

#include "commands/viewing/undo_tool_commands.h"
#include "framework/host/annotmanager.h"
#include "framework/host/content_edit.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/event_names.h"
#include "services/host_query.h"
#include "services/notify_records.h"
#include "services/permissions.h"
#include "services/usage_events.h"

MORANE_COMMAND_INSTANCE(ZCommand_ReadingMode)
MORANE_COMMAND_INSTANCE(ZCommand_ExitReadingMode)
MORANE_COMMAND_INSTANCE(ZCommand_ReadingModeBookMark)
MORANE_COMMAND_INSTANCE(ZCommand_AnnoToolBox)
MORANE_COMMAND_INSTANCE(ZCommand_NavigationBarVisible)
MORANE_COMMAND_INSTANCE(ZCommand_FloatToolBarVisible)
MORANE_COMMAND_INSTANCE(ZCommand_ChangeBackGround)
MORANE_COMMAND_INSTANCE(ZCommand_BackGroundEyeShield)
MORANE_COMMAND_INSTANCE(ZCommand_HideNavigationPanel)

using namespace moranehelper;

namespace {

// Key under which the chosen background style is stored; the value written is the same style
// number that the view layouts receive.
constexpr uint32_t kBackgroundSetting = 0xE002002D;
// The eye shield command's usage event repeats this number as the literal text 3, so a change here
// needs one there.
constexpr int kEyeShield = 3;
constexpr int kBookmarksTab = 1;
// The entrance of the exit command (1074) is the one reading mode reports.
constexpr uint32_t kExitReadingModeId = 1074;

// The toolbox style last shown; the first use shows style 2.
int g_lastToolboxStyle = 2;

// Gives null when the view, its side panels or the panel itself is missing, so callers can pass a
// null view and test only the result.
IZPdfNavigationPanel* navigationPanel(IZPdfView* view)
{
    IZPdfSidePanels* panels = view ? view->GetSidePanels() : nullptr;
    return panels ? panels->GetNavigationPanel() : nullptr;
}

// Applies a background style to a view; notification 106 to its document
// when the view changed.
void applyBackground(IZPdfView* view, IZDocument* document, int32_t style)
{
    // The document is tested before the style is set, so a view without one is not restyled
    // without its notification being sent.
    IZPdfViewLayout* layout = view ? view->GetViewLayout() : nullptr;
    if (!document || !layout || !layout->SetBackgroundStyle(style))
        return;
    // The record is a local whose address is handed over, so it is valid only while Notify runs.
    tvoNotify record(106, document);
    document->Notify(&record);
}

// Stores the style and applies it to the active view and every other open document.
void setBackgroundEverywhere(IZApplication* app, IZPdfView* view, int32_t style)
{
    // The application is not tested here: both callers have already obtained a view from it. The
    // style is stored first, so it is kept even if no document takes it.
    StoreSetting(app, kBackgroundSetting, style);
    const ComPtr<IZPdfDocument> active = ActivePdfDocumentOf(app);
    applyBackground(view, active.get(), style);
    const ComPtr<IZDocumentManager> documents
        = queryHost<IZDocumentManager>(app->GetDocuments(), IID_IZDocumentManager);
    // Without a document manager the count is 0, and only the active view is changed.
    const int count = documents ? documents->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        // The host's list ends at its first missing item, whatever its count says.
        IUnknown* item = documents->GetItem(i);
        if (!item)
            break;
        // Items that are not PDF documents fail the query and are skipped. The active document is
        // skipped too, because its view was handled above.
        const ComPtr<IZPdfDocument> d = queryHost<IZPdfDocument>(item, IID_IZPdfDocument);
        if (!d || d.get() == active.get())
            continue;
        applyBackground(d->GetView(), d.get(), style);
    }
}

// Supplies the string that GetShellEntryType wants as its first argument; the events use only the
// returned text.
QString shellEntry(IZCommandParams* params)
{
    QString source;
    return GetShellEntryType(source, params);
}

} // namespace

// ---- reading mode

int32_t ZCommand_ReadingMode::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    if (!app)
        return 1;
    // Reported before the checks below, so an attempt that is then refused still counts as a use.
    SendUsageEventEntrance(QStringLiteral("pdf_basicfunc_read_readmode"), QStringLiteral("source"),
        GetEntrance(params, kExitReadingModeId));
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    IZPdfView* view = app->GetActiveView();
    const ComPtr<IZPdfMainWindow> mainWindow = PdfMainWindowOf(app);
    if (!document || !view || !mainWindow)
        return 1;
    // Pending annotation edits must finish before anything is switched. If they cannot, the
    // command stops here with edit modes, tools and view unchanged; a document without an
    // annotation manager passes.
    IZPdfAnnotationManager* annotations = document->GetAnnotationManager();
    if (annotations && !annotations->FinishPendingEdits(true, 0, 0))
        return 1;
    // Edit modes and the image tool are left before the view changes, so that neither is still
    // active when reading mode starts.
    LeaveAllEditModes(mainWindow.get(), document.get(), false);
    if (IZPdfImageTool* imageTool = view->GetImageTool())
        imageTool->SetActive(false);
    view->SetReadingMode(true);
    // The tool is reset to 0 only when the task pane is closed; with the pane in another state the
    // current tool stays selected.
    if (view->GetTaskPaneState() == 0)
        mainWindow->SetTool(0);
    return 0;
}

int32_t ZCommand_ReadingMode::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    item->SetEnabled(isCurrentDocumentEnable(app));
    return 0;
}

int32_t ZCommand_ExitReadingMode::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    // The event name and entrance id match those sent on entering; the field tells the two apart,
    // source on entry and quit on exit. It is sent even without an application or view.
    SendUsageEventEntrance(QStringLiteral("pdf_basicfunc_read_readmode"), QStringLiteral("quit"),
        GetEntrance(params, kExitReadingModeId));
    if (IZPdfView* view = app ? app->GetActiveView() : nullptr)
        view->ExitReadingMode();
    return 0;
}

int32_t ZCommand_ExitReadingMode::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    // One value drives both properties, so outside reading mode the entry is disabled and hidden
    // together.
    const int reading = IsReadingMode(app);
    item->SetEnabled(reading);
    item->SetVisible(reading);
    return 0;
}

// Works as a toggle on the bookmarks tab. With state 2 and tab 1 the panel goes to state 1; with
// state 2 on another tab only the tab changes; from state 0 the panel is first set to 2 and then
// the tab is selected.
int32_t ZCommand_ReadingModeBookMark::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZPdfNavigationPanel* panel = navigationPanel(app ? app->GetActiveView() : nullptr);
    if (!panel)
        return 1;
    const int state = panel->GetState();
    if (state == 2 && panel->GetCurrentTab() == kBookmarksTab) {
        panel->SetState(1, 1);
    } else {
        if (state == 0)
            panel->SetState(2, 1);
        panel->SelectTab(kBookmarksTab);
        // Sent only when the tab is being shown. The event after the branch goes out both ways, so
        // showing the tab sends two events and closing it sends one.
        SendUsageEventField(QStringLiteral("pdf_basicfunc_bookmark"), QStringLiteral("source"),
            QStringLiteral("tab_readingmode"));
    }
    SendUsageEventEntrance(QStringLiteral("pdf_basicfunc_bookmark"), QStringLiteral("source"), 38);
    return 0;
}

int32_t ZCommand_ReadingModeBookMark::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    if (!item || !view)
        return 1;
    const int reading = view->IsReadingMode();
    item->SetEnabled(reading);
    item->SetVisible(reading);
    // Uses the same test as the closing branch of Execute, so a checked entry means the next run
    // closes the panel. Without a panel the check mark is left as it was.
    if (IZPdfNavigationPanel* panel = navigationPanel(view))
        item->SetChecked(panel->GetState() == 2 && panel->GetCurrentTab() == kBookmarksTab ? 1 : 0);
    return 0;
}

// Closes the task pane if it is in a nonzero state, otherwise reopens it in the remembered style.
// A pane closed from state 1 comes back as 1; one closed from state 2 comes back as 2 and also
// sends notification 6691.
int32_t ZCommand_AnnoToolBox::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    if (!view || !document || document->IsReadOnly()
        || !CheckDocumentPermission(document.get(), 32, true))
        return 1;
    const int state = view->GetTaskPaneState();
    if (state != 0) {
        // The remembered style is one variable for the whole process, so closing the toolbox in
        // one document decides how it opens in the next.
        g_lastToolboxStyle = state;
        view->SetTaskPaneState(0);
    } else if (g_lastToolboxStyle == 2) {
        view->SetTaskPaneState(2);
        tvoPdfTaskPaneNotify record(6691, view);
        view->Notify(&record);
    } else {
        view->SetTaskPaneState(1);
    }
    // The state is read back rather than inferred from the branch taken, so the pointer is also
    // reset when the host did not open the pane.
    if (view->GetTaskPaneState() == 0)
        ResetToSelectionPointer(app, view, document.get());
    return 0;
}

int32_t ZCommand_AnnoToolBox::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item || !app)
        return 1;
    if (const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app)) {
        // Permission bit 32 matters here only for security type 2: permissions of 36 contain it
        // and pass, while 4 does not and disables the entry. The early return leaves the check
        // mark and visibility untouched.
        if (document->IsXfa()
            || (document->GetSecurityType() == 2 && !(document->GetPermissions() & 32))) {
            item->SetEnabled(0);
            return 0;
        }
    }
    IZPdfView* view = app->GetActiveView();
    if (!view)
        return 1;
    const int reading = view->IsReadingMode();
    item->SetEnabled(reading);
    // Visible is not registered for this command, so the host drops it.
    item->SetVisible(reading);
    // Outside reading mode the entry is unchecked even if the task pane is open.
    item->SetChecked(reading && view->GetTaskPaneState() != 0 ? 1 : 0);
    return 0;
}

// ---- page background

int32_t ZCommand_BackGroundEyeShield::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    if (!view)
        return 0;
    // Any background on switches it off; none switches the eye shield on.
    const int32_t style = view->GetBackgroundMode(true) != 0 ? 0 : kEyeShield;
    setBackgroundEverywhere(app, view, style);
    SendUsageEventFields(QStringLiteral("pdf_basicfunc_read_background"), QStringLiteral("source"),
        shellEntry(params), QStringLiteral("style"), QStringLiteral("3"));
    return 0;
}

int32_t ZCommand_BackGroundEyeShield::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    item->SetEnabled(HasActiveDocument(app));
    if (IZPdfView* view = app ? app->GetActiveView() : nullptr) {
        // Checked for every nonzero style, not just the eye shield, which matches Execute: a
        // checked entry switches the background off.
        item->SetChecked(view->GetBackgroundMode(true) != 0 ? 1 : 0);
        item->SetVisible(view->IsReadingMode() ? 0 : 1);
    }
    return 0;
}

int32_t ZCommand_ChangeBackGround::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    if (!view)
        return 0;
    // An open background panel is closed before the new style is applied.
    IZPdfBackgroundPanel* panel = view->GetBackgroundPanel();
    if (panel && panel->IsVisible())
        panel->Hide();
    // The style number itself arrives as the entrance value of the command.
    const int32_t style = GetEntrance(params, 42108);
    setBackgroundEverywhere(app, view, style);
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    if (!document)
        return 0;
    const QString text = QString::number(style);
    const int type = document->GetDocumentType();
    // Document types 1 and 2 report under their own event name and return, so they never reach the
    // general background events below.
    if (type == 1 || type == 2) {
        SendUsageEventFields(QStringLiteral("pdf_ebook_read_background"), QStringLiteral("source"),
            GetEntrancePositionName(34), QStringLiteral("style"), text);
        return 0;
    }
    // An additional event for reading mode; the general one that follows is still sent.
    if (view->IsReadingMode())
        SendUsageEventEntrance(
            QStringLiteral("pdf_basicfunc_read_background"), QStringLiteral("source"), 36);
    SendUsageEventFields(QStringLiteral("pdf_basicfunc_read_background"), QStringLiteral("source"),
        shellEntry(params), QStringLiteral("style"), text);
    return 0;
}

int32_t ZCommand_ChangeBackGround::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    item->SetEnabled(HasActiveDocument(app));
    if (IZPdfView* view = app ? app->GetActiveView() : nullptr)
        item->SetValue(view->GetBackgroundMode(true));
    return 0;
}

// ---- toolbars and navigation

int32_t ZCommand_FloatToolBarVisible::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    if (IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr)
        mainWindow->SetFloatToolBarVisible(!mainWindow->IsFloatToolBarVisible());
    return 0;
}

int32_t ZCommand_HideNavigationPanel::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZPdfNavigationPanel* panel = navigationPanel(app ? app->GetActiveView() : nullptr);
    if (!panel)
        return 1;
    const int state = panel->GetState();
    // Every nonzero state, 1 included, closes to 0, and only 0 opens to 2. The event below uses
    // the state read before this change.
    panel->SetState(state == 0 ? 2 : 0, 1);
    SendUsageEventFields(QStringLiteral("pdf_basicfunc_read_viewjump"), QStringLiteral("funcname"),
        QStringLiteral("view"), QStringLiteral("button"),
        state == 0 ? QStringLiteral("show_view") : QStringLiteral("hide_view"));
    return 0;
}

int32_t ZCommand_HideNavigationPanel::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    // Having no document is a normal state that disables the entry and returns 0, whereas a
    // missing panel further down returns 1 and leaves the item alone.
    if (!(app && app->GetActiveDocument())) {
        item->SetEnabled(0);
        return 0;
    }
    IZPdfView* view = app->GetActiveView();
    IZPdfNavigationPanel* panel = navigationPanel(view);
    if (!panel)
        return 1;
    item->SetEnabled(1);
    // The value is the state the next run would set: 2 while the panel is at 0, and 0 otherwise.
    item->SetValue(panel->GetState() == 0 ? 2 : 0);
    item->SetVisible(view->IsReadingMode() ? 0 : 1);
    return 0;
}

int32_t ZCommand_NavigationBarVisible::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    if (!mainWindow)
        return 0;
    // States 1 and 2 both count as shown and go to 0, and 0 goes to 2. A value outside these three
    // changes nothing here, and UpdateState likewise leaves the check mark alone for it.
    const int state = mainWindow->GetSidePanelState();
    if (state == 0)
        mainWindow->SetSidePanelState(2);
    else if (state == 1 || state == 2)
        mainWindow->SetSidePanelState(0);
    return 0;
}

int32_t ZCommand_NavigationBarVisible::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    // Set before the main window is looked up, so the entry is enabled even when there is none.
    item->SetEnabled(1);
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    if (!mainWindow)
        return 0;
    const int state = mainWindow->GetSidePanelState();
    if (state == 0)
        item->SetChecked(0);
    else if (state == 1 || state == 2)
        item->SetChecked(1);
    item->SetVisible(mainWindow->ShouldHideViewCommands() ? 0 : 1);
    return 0;
}
