// Signature fields in the view: the warning before a certificate signature
// and the verification state of a signed field.
#include <functional>

#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/mainwindow.h"
#include "framework/host/settings.h"
#include "framework/host/ui.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/notify_records.h"
#include "services/ostrel_loader.h"
#include "services/permissions.h"
#include "services/settings_schema.h"
#include "services/string_maps.h"
#include "services/usage_events.h"
#include "view/view_event.h"

namespace {
// Dialog ids handed to CreateDialog: this one is the question before signing, the next a plain
// message that replaces the info dialog when verification failed.
constexpr uint32_t kSignWarningDialog = 0x4008;
constexpr uint32_t kMessageDialog = 0x4004;
constexpr uint32_t kSignatureInfoDialog = 0x4034;
constexpr uint32_t kNotifyVerifySignature = 6976;
constexpr uint32_t kIsOpenDocVerification = 0xE0020098;
// The one Exec result that lets signing go on; each other answer counts as a cancel.
constexpr int kContinue = 6;

// Looks the text up in the pdf_ostrel translation context. Callers wrap the result in wstr before
// it goes into a dialog's parameter map.
QString ostrelText(const char* text) { return zCachedTr("pdf_ostrel", text, nullptr, -1); }
} // namespace

// Checks the modify permission before the reminder, so a user who may not sign is not asked to
// confirm first. Field signing starts when the reminder is switched off or was answered with
// kContinue.
void ZPdfViewEvent::onClickSignField(PdfAnnotationHandle field)
{
    IZUiService* ui = m_application ? m_application->GetUiService() : nullptr;
    if (!m_document || !ui)
        return;
    Hold hold(this);
    if (!moranehelper::CheckDocumentPermission(m_document, moranehelper::PermModify, true))
        return;
    if (m_document->IsSignRemindEnabled()) {
        ZROStringsMapImpl params;
        params.add(u"ShowNo", u"true");
        params.add(u"ShowCheckBox", u"true");
        params.add(u"Tips",
            wstr(ostrelText(
                "After a certificate signature is added to the document, no content can be "
                "modified. It is recommended to complete the editing before adding the "
                "signature.")));
        params.add(u"OKTips", wstr(ostrelText("Continue signing")));
        params.add(u"NoTips", wstr(ostrelText("Cancel")));
        params.add(u"CheckBoxTips", wstr(ostrelText("No more remind")));
        ComPtr<IZDialog> dialog;
        if (ui->CreateDialog(kSignWarningDialog, &params, 0, 0, nullptr, dialog.put()) < 0
            || !dialog)
            return;
        int answer = 0;
        {
            // The check box's callable lives for the whole Exec, whichever button ends it.
            IZDocument* document = m_document;
            // Captures the document pointer rather than this, and passes the check box's value on
            // unchanged.
            const std::function<void(bool)> remind
                = [document](bool value) { document->SetSignRemindEnabled(value); };
            dialog->SetData(&remind);
            answer = dialog->Exec();
            // The dialog was given the address of a local. It must be cleared before the block
            // ends, or the dialog would hold a dangling pointer until its release.
            dialog->SetData(nullptr);
        }
        // Released on both paths, so the warning is let go before the main window starts signing.
        dialog.reset();
        if (answer != kContinue)
            return;
    }
    // No null check is needed for m_application: ui was obtained through it, so it is set here.
    IZMainWindow* window = m_application->GetMainWindow();
    if (window) {
        const PdfAnnotationHandle copy = field;
        window->StartFieldSignature(&copy);
    }
}

// Requests verification first, then reads the active signature, and last picks a dialog by whether
// that signature carries a failure text.
void ZPdfViewEvent::showSignatureInfo()
{
    if (!m_document || !m_view)
        return;
    Hold hold(this);
    // Stays 0 when the application or the settings service is missing, which also skips the update
    // further down.
    int64_t verifyOnOpen = 0;
    ComPtr<IZSettingsService> settings;
    if (m_application
        && SUCCEEDED(m_application->QueryService(IID_IZSettingsService, settings.putVoid()))
        && settings) {
        // The return value is dropped, so the call stands here for its effect alone; keep it ahead
        // of the read.
        GetPdfSettingsSchema();
        verifyOnOpen = settings->GetValue(kIsOpenDocVerification, nullptr);
    }
    settings.reset();

    moranehelper::SendTriggerRoutinesInfo(QStringLiteral("VerifySign"));
    moranehelper::SendUsageEventFields(QStringLiteral("pdf_basicfunc_signature_verify"),
        QStringLiteral("source"), QStringLiteral("Signature_click"), QStringLiteral("type"),
        QStringLiteral("VerifySignature"));
    // Sent before the signature info is read, so the values below are those found after Notify has
    // returned.
    tvoPdfCertStrustNofity verify(kNotifyVerifySignature, m_view);
    m_view->Notify(&verify);

    int32_t index = 0;
    PdfSignatureInfo info;
    if (IZPdfAnnotationManager* annotations = m_document->GetAnnotationManager()) {
        // The focus call comes before the two getters because they ask for the active signature.
        // Without a manager, index stays 0 and info keeps its default state.
        annotations->FocusSignature(true, m_view->GetCurrentPage());
        index = annotations->GetActiveSignatureIndex();
        annotations->GetActiveSignatureInfo(&info);
    }
    // The fetched list serves only as an emptiness test; the update itself uses the active info
    // and index.
    if (m_document->IsSigned() && verifyOnOpen != 0) {
        QList<PdfSignatureInfo> verified;
        m_document->GetSignatureInfos(&verified);
        if (!verified.isEmpty())
            m_document->UpdateSignatureInfo(info, index);
    }

    // A missing UI service costs only the dialog: notification, focus and update are already done.
    IZUiService* ui = m_application ? m_application->GetUiService() : nullptr;
    if (!ui)
        return;
    ZROStringsMapImpl params;
    uint32_t id = kSignatureInfoDialog;
    if (!info.failureText().isEmpty()) {
        // Stays empty without the common API; the message then ends in an empty paragraph.
        QString shown;
        if (IZOstrelCommonApi* common = OstrelCommonApi())
            common->ToDisplayText(shown, wstr(info.failureText()));
        // The text comes from the document and its signer: it stays text in
        // the rich-text message; only the paragraph tag is markup.
        const QString message = ostrelText("The signature cannot be verified.")
            + QStringLiteral("<p style='margin-top:4px'>") + shown.toHtmlEscaped();
        params.add(u"SignIndex", wstr(message));
        params.add(u"OkTips", wstr(ostrelText("OK(F)")));
        id = kMessageDialog;
    } else {
        params.add(u"SignSource", u"MousePosition");
        // The same key carries the whole message in the failure branch and the decimal index here,
        // so index 2 is sent as "2".
        params.add(u"SignIndex", wstr(QString::number(index)));
        params.add(u"SelectedType", u"PDFViewSignType");
    }
    ComPtr<IZDialog> dialog;
    if (ui->CreateDialog(id, &params, 0, 0, nullptr, dialog.put()) >= 0 && dialog)
        dialog->Exec();
}
