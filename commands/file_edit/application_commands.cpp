/*
 * Carries out the print, dialog, help, exit, window and feedback commands and two view preferences
 * kept in the settings service. Print is the longest path: Execute runs a chain of checks and a
 * possible save question, where a refusal ends the command, and then hands over to runPrintDialog.
 * The dialog commands ask the UI service for a dialog and run it, but differ in which creation
 * results they accept and what they return. The preference commands read through readSetting in
 * both Execute and UpdateState, and the two must pass the same default or the check mark and the
 * toggle would disagree.
 */
#include "commands/file_edit/application_commands.h"

#include <atomic>

#include "commands/file_edit/file_helpers.h"
#include "commands/pages/page_edit_gate.h"
#include "framework/host/annotmanager.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/services.h"
#include "framework/host/settings.h"
#include "framework/host/ui.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/backup.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/event_names.h"
#include "services/host_query.h"
#include "services/notify_records.h"
#include "services/settings_schema.h"
#include "services/string_maps.h"
#include "services/usage_events.h"

MORANE_COMMAND_INSTANCE(ZCommand_About)
MORANE_COMMAND_INSTANCE(ZCommand_SaveLastPosition)
MORANE_COMMAND_INSTANCE(ZCommand_HidePageGap)
MORANE_COMMAND_INSTANCE(ZCommand_PdfFeedback)
MORANE_COMMAND_INSTANCE(ZCommand_WeChatCustomerService)
MORANE_COMMAND_INSTANCE(ZCommand_RightMenu_AddPageNumberBridge)
MORANE_COMMAND_INSTANCE(ZCommand_Print)
MORANE_COMMAND_INSTANCE(ZCommand_SendMail)
MORANE_COMMAND_INSTANCE(ZCommand_Properties)
MORANE_COMMAND_INSTANCE(ZCommand_Exit)
MORANE_COMMAND_INSTANCE(ZCommand_CloseWindow)
MORANE_COMMAND_INSTANCE(ZCommand_TemplatesPrint)
MORANE_COMMAND_INSTANCE(ZCommand_Help)
MORANE_COMMAND_INSTANCE(ZCommand_OptionsDlgTab)

using namespace moranehelper;

namespace {

constexpr uint32_t kNotifyBeforePrint = 790;
constexpr uint32_t kMessageDialog = 16388;
constexpr uint32_t kPrintDialog = 16386;
constexpr uint32_t kPropertiesDialog = 16385;
constexpr uint32_t kTemplatesPrintDialog = 16452;
constexpr uint32_t kAboutDialog = 20480;
constexpr uint32_t kCustomerServiceDialog = 20602;
constexpr uint32_t kHidePageGapSetting = 0xE0020015;
constexpr uint32_t kSaveLastPositionSetting = 0xE0020011;
// printRestricted looks at this bit alone, while Print's UpdateState accepts either this one or
// kPermPrintHighQuality.
constexpr uint32_t kPermPrint = 4;
constexpr uint32_t kPermPrintHighQuality = 2048;

QString shellEntry(IZCommandParams* params)
{
    QString source;
    return GetShellEntryType(source, params);
}

// Creates a dialog and runs it when creation answered exactly 0.
void runDialog(IZApplication* app, uint32_t id, IUnknown* params, const void* data = nullptr)
{
    // Does nothing without an application or UI service. The callers are not told whether a dialog
    // was shown.
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    ComPtr<IZDialog> dialog;
    if (ui && ui->CreateDialog(id, params, 0, 0, data, dialog.put()) == S_OK && dialog)
        dialog->Exec();
}

// A failed query is reset to null, so callers have a single case to test: no service.
ComPtr<IZSettingsService> settingsOf(IZApplication* app)
{
    ComPtr<IZSettingsService> settings;
    if (app && FAILED(app->QueryService(IID_IZSettingsService, settings.putVoid())))
        settings.reset();
    return settings;
}

// A setting read with a status; a failed read is the schema default.
int64_t readSetting(IZSettingsService* settings, uint32_t id, int64_t schemaDefault)
{
    // Called before the service is used, here and in writeSetting; its result is not needed. Keep
    // it ahead of GetValue.
    GetPdfSettingsSchema();
    if (!settings)
        return schemaDefault;
    // A nonzero status means the value cannot be used, so the default is returned instead of
    // whatever GetValue answered.
    int32_t status = 0;
    const int64_t value = settings->GetValue(id, &status);
    return status ? schemaDefault : value;
}

// Without a service the write is dropped silently, and a toggle then leaves the stored setting as
// it was.
void writeSetting(IZSettingsService* settings, uint32_t id, int64_t value)
{
    GetPdfSettingsSchema();
    if (settings)
        settings->SetValue(id, value);
}

// The returned pointer carries no reference of its own, so callers use it at once and do not keep
// it.
IZPortfolioPanel* portfolioPanel(IZApplication* app)
{
    const ComPtr<IZPdfWindow> window = ActivePdfWindowOf(app);
    return window ? window->GetPortfolioPanel() : nullptr;
}

// Both parts must hold. Permissions of 2048 give 2048 & 4 = 0, which restricts printing only if
// the document also says its permissions are restricted; permissions of 4 never do.
bool printRestricted(IZDocument* document)
{
    return !(document->GetPermissions() & kPermPrint) && document->IsPermissionRestricted();
}

// The save question's two events share these fixed fields. The pair passed in tells them apart: a
// source when the question appears, a button when it is answered.
void dialogEvent(const char* eventName, const char* key, const char* value)
{
    SendUsageEvent(QString::fromLatin1(eventName),
        { { QStringLiteral("funcname"), QStringLiteral("save") },
            { QStringLiteral("dialogname"), QStringLiteral("print_save") },
            { QString::fromLatin1(key), QString::fromLatin1(value) } });
}

} // namespace

// ---- print

int32_t ZCommand_Print::Execute(
    int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params, IZApplication* app)
{
    // No view or a running slide show ends the command with 0, before anything is notified or
    // reported. Later refusals by the document or the user return 1.
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    if (!view || view->IsPlayingSlides())
        return 0;
    // Sent ahead of all the remaining checks, so a listener may hear it for a print that is then
    // refused.
    tvoPdfViewNotify beforePrint(kNotifyBeforePrint, view);
    view->Notify(&beforePrint);
    const QString source = shellEntry(params);
    if (source == QLatin1String("tab_page_Thumbnail_rightmenu"))
        SendTriggerRoutinesInfo(QStringLiteral("Page|Rightmenu|Print"));
    // An extra event for reading mode when the command carries no entrance; the event after it is
    // sent as well, with the shell source.
    if (CommandEntrance(params, 42007) == 0 && view->IsReadingMode())
        SendUsageEventEntrance(
            QStringLiteral("pdf_basicfunc_print_enter"), QStringLiteral("source"), 37);
    SendUsageEventField(
        QStringLiteral("pdf_basicfunc_print_enter"), QStringLiteral("source"), source);

    // Tested before the document is touched, so a user without a printer is not asked to confirm
    // erasures or to save first.
    if (zrt::printerNames().isEmpty()) {
        // The dialog receives the address of this local. It is declared before the dialog pointer,
        // so it is destroyed after the dialog has been released.
        ZROStringsMapImpl tip;
        tip.add(u"Tips",
            wstr(zCachedTr("tvo_print", "Tarvo Office has not found any installed printers.",
                "_tvoErr_Print_NoPrinter")));
        IZUiService* ui = app->GetUiService();
        ComPtr<IZDialog> dialog;
        if (ui && SUCCEEDED(ui->CreateDialog(kMessageDialog, &tip, 0, 0, nullptr, dialog.put()))
            && dialog)
            dialog->Exec();
        return 0;
    }
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    if (!document)
        return 1;
    if (IZPdfAnnotationManager* annotations = document->GetAnnotationManager()) {
        // Pending erasures need the user's consent; a refusal ends the command with the selection
        // still in place. The selection is cleared only past this point.
        if (annotations->GetPendingEraseCount() > 0
            && !ConfirmSaveBeforeOperation(app, ConfirmSavePrintErase))
            return 1;
        annotations->ClearSelection();
    }
    // The flag is cleared before the permission checks, so it stays cleared even if they refuse
    // the print.
    if (document->IsInteractionPending())
        document->SetInteractionPending(false);
    // Tested before FireDocPrintEnable, so that a restricted document does not reach that call,
    // and again after it, so that a restriction appearing during the call still stops the print.
    if (printRestricted(document.get()))
        return 1;
    if (!SecurityDocumentSpace::FireDocPrintEnable(document.get())
        || printRestricted(document.get()))
        return 1;

    // The pane is optional: without panes or a thumbnail pane the pointer is null and has no say
    // in mustSave.
    IZPdfViewPanes* panes = view->GetPanes();
    const ComPtr<IZPdfThumbnailPane> thumbnails = panes
        ? queryHost<IZPdfThumbnailPane>(panes->GetPane(ThumbnailPane), IID_IZPdfThumbnailPane)
        : ComPtr<IZPdfThumbnailPane>();
    const int saveKind = document->GetSaveKind();
    // Save kinds 0, 8 and 16 require saving when the document is modified. With another kind, say
    // 4, a modified document goes on unsaved unless the thumbnail pane asks for a save, which it
    // can do whether or not the document is modified.
    const bool mustSave
        = ((saveKind == 0 || saveKind == 8 || saveKind == 16) && document->IsModified())
        || (thumbnails && thumbnails->RequiresSaveBeforePrint());
    if (mustSave) {
        dialogEvent("pdf_dialog_pop", "source", "content_changes");
        // The path is fetched just to choose the wording: a backup document gets its own message.
        BstrHolder path;
        document->GetFileInfo(path.put());
        const QString message = IsBackupDocument(app, path.toQString())
            ? zCachedTr("pdf_ostrel", "The current buckup document need to be saved before print.")
            : zCachedTr("pdf_ostrel",
                "The current document needs to be saved before this operation can be performed.");
        QString text;
        // Only the answer 6 counts as saved. All others are reported as "cancel" and end the
        // command with 1, so the print dialog never opens on a document that had to be saved.
        const bool saved = document->PromptSave(wstr(message), true, true, false, &text, 0) == 6;
        dialogEvent("pdf_dialog_click", "button", saved ? "save" : "cancel");
        if (!saved)
            return 1;
    }
    return runPrintDialog(hostArg, cmdId, flags, params, app);
}

// Needs a non-null app, which Execute has established by finding a view. Called directly, it skips
// the permission checks and the save question.
int32_t ZCommand_Print::runPrintDialog(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const ComPtr<IZPdfApplication> dialogApp
        = queryHost<IZPdfApplication>(app, IID_IZPdfApplication);
    if (IZDocument* document = app->GetActiveDocument()) {
        // A collection is printed by its portfolio panel and never reaches the print dialog. The
        // answer is 0 even if there is no panel.
        if (document->IsCollection()) {
            if (IZPortfolioPanel* panel = portfolioPanel(app))
                panel->Print();
            return 0;
        }
        IZMainWindow* mainWindow = app->GetMainWindow();
        // In pointer mode 1 the editor steps below are skipped, but the text editing flag is
        // cleared all the same.
        const bool hand = mainWindow && mainWindow->GetPointerMode() == 1;
        if (!hand && document->IsTextEditing()) {
            // Editing is wound up before the dialog opens: the editor leaves its mode, free text
            // input is finished, and the view is refreshed last so that it shows the outcome.
            if (IZPdfEditor* editor = document->GetEditor())
                editor->SetEditMode(0);
            document->FinishFreeTextInput(1, 1);
            if (IZPdfView* view = app->GetActiveView())
                view->Refresh(0);
        }
        document->SetTextEditing(false);
    }
    // Passed to the dialog by address, so it has to stay alive until Exec has returned.
    const int32_t one = 1;
    IZUiService* ui = app->GetUiService();
    ComPtr<IZDialog> dialog;
    // A print dialog that cannot be created prints nothing.
    if (!ui || ui->CreateDialog(kPrintDialog, dialogApp.get(), 0, 0, &one, dialog.put()) != S_OK
        || !dialog)
        return 1;
    dialog->Exec();
    return 0;
}

// Decides whether Print is enabled. enabled starts at 1 and a later test runs only while it is
// still nonzero, so a test can switch the command off but not back on.
int32_t ZCommand_Print::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    // A missing document and one with restricted output are both answered here, before the
    // document's other properties are read.
    if (!document || document->IsOutputRestricted()) {
        item->SetEnabled(0);
        return 0;
    }
    int enabled = 1;
    // The two bits together are 2052. For security type 2, permissions of 2048 pass, while
    // permissions of 16 give 0 and disable the command.
    if (document->GetSecurityType() == 2
        && !(document->GetPermissions() & (kPermPrint | kPermPrintHighQuality)))
        enabled = 0;
    // A collection follows its panel's answer; with no panel the command stays enabled.
    if (enabled && document->IsCollection())
        if (IZPortfolioPanel* panel = portfolioPanel(app))
            enabled = panel->CanPrint() ? 1 : 0;
    if (enabled) {
        // The guard matters only when it reports a restriction; SecurityDocumentSpace then has the
        // last word on printing. No guard means no objection.
        IZPdfOperationGuard* guard = document->GetOperationGuard();
        if (guard && guard->IsRestricted())
            enabled = SecurityDocumentSpace::IsOutwardDocSupportPrint() ? 1 : 0;
    }
    // Never enabled where Execute refuses for the permission.
    if (enabled && !CanPrintDocument(document.get()))
        enabled = 0;
    item->SetEnabled(enabled);
    return 0;
}

// ---- dialogs

int32_t ZCommand_TemplatesPrint::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    // Reported before the dialog is created, so the event goes out even if no dialog appears.
    SendUsageEventField(QStringLiteral("pdf_basicfunc_templateprint_enter"),
        QStringLiteral("source"), QStringLiteral("print_menu"));
    const ComPtr<IZPdfApplication> pdfApp = queryHost<IZPdfApplication>(app, IID_IZPdfApplication);
    runDialog(app, kTemplatesPrintDialog, pdfApp.get());
    return 0;
}

int32_t ZCommand_Properties::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    SendNormalUseEvent(params, QStringLiteral("Properties"));
    const ComPtr<IZPdfApplication> pdfApp = queryHost<IZPdfApplication>(app, IID_IZPdfApplication);
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    ComPtr<IZDialog> dialog;
    // Any success code will do here, S_FALSE for instance, whereas runDialog insists on S_OK.
    // Switching to runDialog would change which answers open the dialog.
    if (ui
        && SUCCEEDED(ui->CreateDialog(kPropertiesDialog, pdfApp.get(), 0, 0, nullptr, dialog.put()))
        && dialog)
        dialog->Exec();
    return 0;
}

// Returns E_FAIL without a UI service or a dialog, otherwise the code that creation answered, once
// the dialog has closed.
int32_t ZCommand_About::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    SendNormalUseEvent(params, QStringLiteral("Help_aboutsoftware"));
    ComPtr<IUnknown> info;
    _tvo_GetPdfUserInformation(info.put());
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    if (!ui)
        return int32_t(E_FAIL);
    ComPtr<IZDialog> dialog;
    const HRESULT created = ui->CreateDialog(kAboutDialog, info.get(), 0, 0, nullptr, dialog.put());
    // The pointer decides, not the code: a dialog that was handed over is run whatever created
    // holds.
    if (!dialog)
        return int32_t(E_FAIL);
    dialog->Exec();
    return int32_t(created);
}

// E_FAIL is returned only when the UI service is missing; a dialog that could not be created still
// gives 0. The dialog receives app itself, not its PDF interface.
int32_t ZCommand_WeChatCustomerService::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    if (!ui)
        return int32_t(E_FAIL);
    ComPtr<IZDialog> dialog;
    ui->CreateDialog(kCustomerServiceDialog, app, 0, 0, nullptr, dialog.put());
    if (dialog)
        dialog->Exec();
    return 0;
}

// ---- application

int32_t ZCommand_Help::Execute(int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication*)
{
    SendNormalUseEvent(params, QStringLiteral("help"));
    // The help call's own result becomes the command's result.
    return int32_t(_tvo_OpenHelp(0, 0));
}

int32_t ZCommand_Exit::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    // Quit is called first, so the event is sent once it returns. Without an application the event
    // is still sent.
    if (app)
        app->Quit();
    SendNormalUseEvent(params, QStringLiteral("Exit"));
    return 0;
}

int32_t ZCommand_CloseWindow::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    // The active window may lack the document window interface; the pointer is then null and the
    // command does nothing, still answering 0.
    const ComPtr<IZDocumentWindow> window = app
        ? queryHost<IZDocumentWindow>(app->GetActiveWindow(), IID_IZDocumentWindow)
        : ComPtr<IZDocumentWindow>();
    if (window)
        window->Close();
    return 0;
}

int32_t ZCommand_PdfFeedback::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    // The window is optional, the two events are not: the click is reported even when there was
    // nothing to show the feedback from.
    if (const ComPtr<IZPdfMainWindow> mainWindow = PdfMainWindowOf(app))
        mainWindow->ShowFeedback();
    SendUsageEventEntranceName(QStringLiteral("pdf_basicfunc_feedback_enter"),
        QStringLiteral("source"), QStringLiteral("filemenu"));
    SendNormalUseEvent(params, QStringLiteral("Help_feadback"));
    return 0;
}

int32_t ZCommand_RightMenu_AddPageNumberBridge::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    if (const ComPtr<IZPdfMainWindow> mainWindow = PdfMainWindowOf(app))
        mainWindow->StartAddPageNumber();
    return 0;
}

int32_t ZCommand_RightMenu_AddPageNumberBridge::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    // Once the plugin was reported available it stays so for the process.
    static std::atomic<int> available { 0 };
    // Answers 1 without an item, unlike the other UpdateState bodies here, which answer 0.
    if (!item)
        return 1;
    // This only ever enables. Without an active document the item's enabled state is left as it
    // was.
    if (HasActiveDocument(app))
        item->SetEnabled(1);
    // Once the flag is set, the plugin query is skipped on later updates.
    if (available.load()) {
        item->SetVisible(1);
        return 0;
    }
    // A negative answer is not remembered, so the query is repeated at the next update and a
    // plugin that becomes available later is noticed. Until then the item is hidden and the result
    // is 1.
    const bool now = IsPluginAvailable(app, QStringLiteral("pdfpagenumber"));
    if (now)
        available.store(1);
    item->SetVisible(now);
    return now ? 0 : 1;
}

// ---- view preferences

int32_t ZCommand_HidePageGap::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const ComPtr<IZSettingsService> settings = settingsOf(app);
    const int64_t old = readSetting(settings.get(), kHidePageGapSetting, 0);
    // Hiding is stored as 3 and showing as 0: an old value of 0 becomes 3, any nonzero one becomes
    // 0.
    writeSetting(settings.get(), kHidePageGapSetting, old != 0 ? 0 : 3);
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    ComPtr<IZWindowCollection> windows;
    // The new setting is applied to all listed document windows, not just the active one. If the
    // list cannot be had, the setting has still been written.
    if (mainWindow && SUCCEEDED(mainWindow->GetDocumentWindows(windows.put())) && windows) {
        for (int i = 0; i < windows->GetCount(); ++i) {
            // The host's list ends at its first missing item, whatever its count says.
            IUnknown* item = windows->GetItem(i);
            if (!item)
                break;
            const ComPtr<IZDocumentWindow> window
                = queryHost<IZDocumentWindow>(item, IID_IZDocumentWindow);
            IZPdfView* view = window ? window->GetView() : nullptr;
            IZPdfViewLayout* layout = view ? view->GetViewLayout() : nullptr;
            // A window without a view or layout is passed over and the loop goes on, unlike a
            // missing item, which ends it.
            if (!layout)
                continue;
            // old is the value from before the write, so nonzero means the gaps were hidden and
            // must now be shown.
            if (old != 0)
                layout->ShowPageGaps(1, 1);
            else
                layout->HidePageGaps(1, 1);
        }
    }
    return 0;
}

int32_t ZCommand_HidePageGap::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    item->SetEnabled(1);
    const ComPtr<IZSettingsService> settings = settingsOf(app);
    // Checked for values above 0, so the stored 3 shows as checked; an unreadable setting counts
    // as 0 and shows unchecked.
    item->SetChecked(int32_t(readSetting(settings.get(), kHidePageGapSetting, 0)) > 0);
    return 0;
}

int32_t ZCommand_SaveLastPosition::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const ComPtr<IZSettingsService> settings = settingsOf(app);
    // The default is 1, so when the setting cannot be read it counts as on, and the first toggle
    // writes 0.
    const int64_t old = readSetting(settings.get(), kSaveLastPositionSetting, 1);
    writeSetting(settings.get(), kSaveLastPositionSetting, int32_t(old) == 0 ? 1 : 0);
    return 0;
}

int32_t ZCommand_SaveLastPosition::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    const ComPtr<IZSettingsService> settings = settingsOf(app);
    // Passes on the stored number itself, cut to 32 bits, not a comparison. The default must stay
    // the same as in Execute, or an unreadable setting would show the opposite of what the toggle
    // assumes.
    item->SetChecked(int32_t(readSetting(settings.get(), kSaveLastPositionSetting, 1)));
    item->SetEnabled(1);
    return 0;
}
