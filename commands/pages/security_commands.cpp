/*
 * Runs the protection commands on the active document: password and certificate encryption,
 * signing, signature verification and the certificate dialogs. The commands that only open a
 * dialog share one Execute and one UpdateState, which pick their behaviour from a row of kDialogs.
 * The others have their own bodies, which check the document first, then leave tools and edit
 * modes, then hand over to the host. The refusal tests are shared between Execute and UpdateState,
 * so a greyed item and a refused run follow the same rule. Nothing is kept between calls; state
 * lives in the host's document, window and settings.
 */
#include "commands/pages/security_commands.h"

#include "commands/annotation/annotation_tools.h"
#include "framework/host/annotmanager.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/settings.h"
#include "framework/host/ui.h"
#include "framework/host/view.h"
#include "framework/host/view_services.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/host_query.h"
#include "services/permissions.h"
#include "services/settings_schema.h"
#include "services/usage_events.h"

using namespace moranehelper;

// One line for each command class the header declares; a class added there needs its line here
// too.
MORANE_COMMAND_INSTANCE(ZCommand_EncryptDoc)
MORANE_COMMAND_INSTANCE(ZCommand_RightMenu_CAVerification)
MORANE_COMMAND_INSTANCE(ZCommand_RightMenu_CAProperty)
MORANE_COMMAND_INSTANCE(ZCommand_VerificationSignature)
MORANE_COMMAND_INSTANCE(ZCommand_CAEncrypt)
MORANE_COMMAND_INSTANCE(ZCommand_CAManagement)
MORANE_COMMAND_INSTANCE(ZCommand_DigitalSignDoc)
MORANE_COMMAND_INSTANCE(ZCommand_ManageCert)
MORANE_COMMAND_INSTANCE(ZCommand_TSSManage)
MORANE_COMMAND_INSTANCE(ZCommand_RightsInfo)

namespace {

constexpr uint32_t kSetPasswordDialog = 16421;
constexpr uint32_t kVerifyAllDialog = 16437;
// 0xFFFFFFFC, every bit but the two lowest, which carry no right in a PDF permission value.
constexpr uint32_t kAllPermissions = ~3u;
constexpr int kPasswordSecurity = 2;
constexpr int kSignaturePanel = 2;
constexpr int kVerifyingTool = 35;
// The schema's default of both tip settings.
constexpr int64_t kTipSettingDefault = 1;

// Runs a host dialog; false when it could not be shown (no UI service, or
// the host failed to create it). Its answer is not looked at.
bool runDialog(IZApplication* app, uint32_t id)
{
    // A missing application is treated like a missing UI service, so callers need not test for it
    // first.
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    ComPtr<IZDialog> dialog;
    if (!ui || FAILED(ui->CreateDialog(id, nullptr, 0, 0, nullptr, dialog.put())) || !dialog)
        return false;
    dialog->Exec();
    return true;
}

// The source is fixed to the protection tab, whatever the command was started from. The name is
// read as Latin-1, so keep it to that character set.
void sendProtectTabEvent(const char* name)
{
    SendUsageEvent(QStringLiteral("pdf_func_source"),
        { { QStringLiteral("funcname"), QString::fromLatin1(name) },
            { QStringLiteral("source"), QStringLiteral("tab_protect") },
            { QStringLiteral("type"), QStringLiteral("basic") } });
}

// Needs a non-null application; only the window is tested here.
void resetTool(IZApplication* app)
{
    if (IZMainWindow* window = app->GetMainWindow())
        window->SetTool(0);
}

// Certificate encryption would strip rights a restricted document keeps.
bool certificateEncryptionRefused(IZPdfDocument* document)
{
    // Without a document nothing is refused. An encrypted document passes only with every right
    // granted: 0xFFFFFFFF masks to 0xFFFFFFFC and equals kAllPermissions, while 0xFFFFFFF8 lacks
    // bit 2 and is refused.
    return document
        && (document->IsOutputRestricted()
            || (document->IsEncrypted()
                && (document->GetPermissionValue() & ~3u) != kAllPermissions));
}

// The same for a password.
bool passwordEncryptionRefused(IZPdfDocument* document)
{
    if (!document)
        return false;
    // The guard is optional; without one only the document's own output and encryption tests
    // decide. Unlike the certificate test, this one looks at the kind of security already in place
    // and not at the granted rights.
    IZPdfOperationGuard* guard = document->GetOperationGuard();
    return (guard && guard->IsRestricted()) || document->IsOutputRestricted()
        || (document->IsEncrypted() && document->GetSecurityType() == kPasswordSecurity);
}

// A setting read with a status; a failed read is the schema default.
int64_t readSetting(IZSettingsService* settings, uint32_t id, int64_t schemaDefault)
{
    // The result is dropped: the schema is asked for only so that the request precedes the read.
    GetPdfSettingsSchema();
    int32_t status = 0;
    const int64_t value = settings->GetValue(id, &status);
    // Any non-zero status counts as failure, and the value that came with it is ignored. With a
    // default of 1, an unreadable tip setting therefore acts as if the tip were on.
    return status ? schemaDefault : value;
}

} // namespace

// ---- the dialog commands

struct ZSecurityDialogCommand::Spec {
    // What the state shows: certificate encryption's refusal, the registered
    // defaults, the assemble right, an active view.
    enum class State { CertificateEncryption, Defaults, Assemble, ActiveView };
    // The key of the row, equal to the id the header gives to the command class.
    uint32_t id;
    // The protection tab's event, or null.
    const char* tabEvent;
    // The current tool is switched off before the dialog.
    bool resetsTool;
    // The host's dialog number, passed on to runDialog; it is separate from the command id.
    uint32_t dialog;
    State state;
};

namespace {
using DialogSpec = ZSecurityDialogCommand::Spec;
// To add a dialog command, add a row here and a class with the same id in the header. A new State
// value also needs its case in UpdateState; in Execute only CertificateEncryption is treated
// specially.
const DialogSpec kDialogs[] = {
    { 3118, "certificateencryption", false, 16511, DialogSpec::State::CertificateEncryption },
    { 3119, nullptr, false, 16512, DialogSpec::State::Defaults },
    { 3143, "Certificatemanage", true, 16528, DialogSpec::State::Assemble },
    { 3154, "timestamp", true, 16538, DialogSpec::State::Assemble },
    // The signature properties of the context menu.
    { 3082, nullptr, false, 16448, DialogSpec::State::ActiveView },
};
} // namespace

// Returns 0 once the dialog has been shown, however the user closed it, and 1 when it was refused
// or could not be shown.
int32_t ZSecurityDialogCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const DialogSpec& s = specRow(kDialogs, rowId());
    // Sent before any check, so the event counts attempts, including those refused below.
    if (s.tabEvent)
        sendProtectTabEvent(s.tabEvent);
    if (!app)
        return 1;
    // Tested again here because Execute does not rely on the item having been disabled by
    // UpdateState.
    if (s.state == DialogSpec::State::CertificateEncryption
        && certificateEncryptionRefused(app->GetActiveDocument()))
        return 1;
    if (!app->GetUiService())
        return 1;
    // Comes after the service check, so that the user's tool is not dropped when no dialog can
    // follow.
    if (s.resetsTool)
        resetTool(app);
    return runDialog(app, s.dialog) ? 0 : 1;
}

int32_t ZSecurityDialogCommand::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    const DialogSpec& s = specRow(kDialogs, rowId());
    switch (s.state) {
    case DialogSpec::State::CertificateEncryption:
        if (!item)
            return 0;
        // Enabled first and disabled only on a refusal, so the item stays enabled without an
        // application or a document.
        item->SetEnabled(1);
        if (app && certificateEncryptionRefused(app->GetActiveDocument()))
            item->SetEnabled(0);
        return 0;
    case DialogSpec::State::Defaults:
        return 0;
    case DialogSpec::State::Assemble: {
        if (!app || !item)
            return 1;
        IZDocument* document = app->GetActiveDocument();
        // Without a document the item is disabled; otherwise the assemble right alone decides.
        item->SetEnabled(document && HasDocumentPermission(document, PermAssemble) ? 1 : 0);
        return 0;
    }
    case DialogSpec::State::ActiveView:
        // This case only ever enables. Without an active view the item keeps the state it came
        // with.
        if (item && app && app->GetActiveView())
            item->SetEnabled(1);
        return 0;
    }
    return 0;
}

// ---- signing

int32_t ZCommand_DigitalSignDoc::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZMainWindow* window = app ? app->GetMainWindow() : nullptr;
    // Nothing to sign with: no UI, no document or no window to sign in.
    if (!document || !window || !app->GetUiService())
        return 0;
    // Checked before the event and before any mode is left, so a document without the modify right
    // stays as it was.
    if (!CheckDocumentPermission(document, PermModify, true))
        return 1;
    sendProtectTabEvent("CertificateSign");
    window->SetTool(0);
    // The tool and the edit modes are dropped before the save prompt, so that saving and signing
    // start with no editing under way.
    LeaveAllEditModes(window, document, false);
    LeaveFreeTextMode(window, document);
    QString text;
    const int answer = document->PromptSave(u"", true, true, false, &text, 0);
    // Answer 2 ends the command, as does a blocked start. The tool and modes left above are not
    // restored.
    if (answer == 2 || window->IsSignatureStartBlocked())
        return 1;
    if (!window->StartDigitalSignature(-1, 0))
        return 0;
    // Reached only once signing has started; a failed start returns earlier and leaves the
    // visibility of annotations alone.
    document->SetAnnotationsHidden(false);
    return 0;
}

int32_t ZCommand_DigitalSignDoc::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    // Never enabled where Execute refuses for the modify right.
    item->SetEnabled(document && HasDocumentPermission(document, PermAssemble)
                && HasDocumentPermission(document, PermModify)
            ? 1
            : 0);
    return 0;
}

// ---- password encryption

int32_t ZCommand_EncryptDoc::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    // Both usage reports go out before the checks, so refused attempts are counted as well.
    SendTriggerRoutinesInfo(QStringLiteral("CT_Protect|encrypt"));
    QString source;
    SendUsageEventField(QStringLiteral("pdf_basicfunc_setpassword_enter"), QStringLiteral("source"),
        GetShellEntryType(source, params));
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZMainWindow* window = app ? app->GetMainWindow() : nullptr;
    if (!document || !view || !window || !CheckDocumentEditable(document, true)
        || passwordEncryptionRefused(document))
        return 1;
    IZPdfAnnotationManager* manager = document->GetAnnotationManager();
    // Pending annotation edits must be finished before the modes are left. If the manager cannot
    // finish them, the command stops here and the password dialog is not opened.
    if (manager && !manager->FinishPendingEdits(1, 0, 0))
        return 1;
    LeaveAllEditModes(window, document, false);
    LeaveFreeTextMode(window, document);
    // Measuring and page splitting are ended separately from the edit modes above, each only when
    // it is active.
    IZPdfMeasureController* measure = document->GetMeasureController();
    if (measure && measure->IsMeasuring())
        measure->Stop();
    IZPdfSplitTool* split = view->GetSplitTool();
    if (split && split->IsActive())
        split->Deactivate();
    // The result is kept because the tool is reset in either case, while the return value reports
    // only whether the dialog was shown.
    const bool shown = runDialog(app, kSetPasswordDialog);
    window->SetTool(0);
    return shown ? 0 : 1;
}

int32_t ZCommand_EncryptDoc::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    item->SetEnabled(HasActiveDocument(app));
    // Overrides the line above: an open document that already has password security still gets a
    // disabled item.
    if (app && passwordEncryptionRefused(app->GetActiveDocument()))
        item->SetEnabled(0);
    return 0;
}

// ---- verification

int32_t ZCommand_RightMenu_CAVerification::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    if (item)
        item->SetEnabled(HasActiveDocument(app) && IsCommandAllowedInThumbnailMode(cmdId, app));
    return 0;
}

int32_t ZCommand_VerificationSignature::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZMainWindow* window = app ? app->GetMainWindow() : nullptr;
    if (!document || !window)
        return 0;
    SendTriggerRoutinesInfo(QStringLiteral("Protect|VerifyAllSign"));
    SendUsageEventFields(QStringLiteral("pdf_basicfunc_signature_verify"), QStringLiteral("source"),
        QStringLiteral("tab_protect"), QStringLiteral("type"),
        QStringLiteral("VerifyAllSignature"));
    // Verification works without the settings service; the null pointer left here is tested before
    // each read.
    ComPtr<IZSettingsService> settings;
    if (FAILED(app->QueryService(IID_IZSettingsService, settings.putVoid())))
        settings.reset();
    // The user's choice to see the tip instead; without a store both tips are off.
    if (settings
        && readSetting(settings.get(), PdfSetting::IsShowCaProtectTip, kTipSettingDefault) != 0) {
        // Showing this tip replaces the whole verification: no signature is checked and no panel
        // opens on this run.
        window->ShowCaTip(u"caTabType");
        return 0;
    }
    if (IZPdfView* view = document->GetView())
        view->SetSignatureCheckMode(true);
    // The status display and the signature panel follow the check, and they are switched on even
    // when it returns 0.
    const int verified = document->VerifyAllSignatures(true);
    document->SetSignatureStatusShown(true);
    if (const ComPtr<IZPdfWindow> pdfWindow = ActivePdfWindowOf(app))
        pdfWindow->ShowPanel(kSignaturePanel, true);
    if (!verified)
        return 0;
    // Chooses how the result is presented. No store or a stored 0 opens the dialog; a stored 1 or
    // a failed read shows the tip.
    if (!settings
        || readSetting(settings.get(), PdfSetting::IsShowCaVerResultTip, kTipSettingDefault) == 0)
        runDialog(app, kVerifyAllDialog);
    else
        window->ShowCaTip(u"caVerResultType");
    return 0;
}

int32_t ZCommand_VerificationSignature::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZMainWindow* window = app ? app->GetMainWindow() : nullptr;
    // Every condition must hold. A signed document is still disabled while tool 35 is selected, or
    // when there is no main window to ask for the tool.
    const bool enabled = document && document->IsSigned()
        && IsCommandAllowedInThumbnailMode(cmdId, app) && IsDocumentEnable(document) && window
        && window->GetTool() != kVerifyingTool;
    item->SetEnabled(enabled ? 1 : 0);
    return 0;
}
