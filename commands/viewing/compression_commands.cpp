/*
 * Hands compression to the PDF main window, runs the page-extraction dialog, and sets how the
 * items for both are shown. Both Execute bodies offer to save a modified document before going on,
 * and a refusal ends the command with 1. Extraction looks up where it was started from in a small
 * table, which feeds its route, its usage events and the dialog's position string. One rights mask
 * serves its Execute and its UpdateState, so the two agree.
 */
#include "commands/viewing/compression_commands.h"

#include "commands/pages/page_edit_gate.h"
#include "commands/viewing/plugin_ids.h"
#include "commands/viewing/save_confirm.h"
#include "framework/host/annotmanager.h"
#include "framework/host/command_bars.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/ui.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/event_names.h"
#include "services/host_query.h"
#include "services/permissions.h"
#include "services/string_maps.h"
#include "services/usage_events.h"

MORANE_COMMAND_INSTANCE(ZCommand_CompressBridge)
MORANE_COMMAND_INSTANCE(ZCommand_PDFExtractPage)
MORANE_COMMAND_INSTANCE(ZCommand_DocExcerpt)
MORANE_COMMAND_INSTANCE(ZCommand_Compress)
MORANE_COMMAND_INSTANCE(ZCommand_SaveAsPDFCompressBridge)

using namespace moranehelper;

int32_t ZCommand_CompressBridge::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    // Asked before anything else, so a refused run raises no save prompt and leaves the
    // annotations alone.
    if (!acceptExecution())
        return 1;
    const ComPtr<IZPdfDocument> active = ActivePdfDocumentOf(app);
    if (active && active->IsModified() && !morane::SaveFileConfirm(app, SaveSourceCompress))
        return 1;
    const ComPtr<IZPdfMainWindow> mainWindow = PdfMainWindowOf(app);
    if (!mainWindow)
        return 0;
    const ComPtr<IZPdfWindow> window = ActivePdfWindowOf(app);
    IZDocument* document = window ? window->GetDocument() : nullptr;
    // A null window also ends here, through the null document. State 2 is the one
    // conversion_commands.cpp calls kBusy; nothing is reset or started in that state.
    if (!document || document->GetDocumentState() == 2)
        return 1;
    // Runs whatever the entrance value is, so a call with a non-zero Value still gets this reset.
    if (IZPdfAnnotationManager* annotations = document->GetAnnotationManager())
        annotations->ResetBeforeCompress(0);
    // A non-zero Value prepares the document without starting.
    if (CommandEntrance(params, 3078) == 0)
        mainWindow->StartCompress();
    return 0;
}

int32_t ZCommand_CompressBridge::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    // Two gates hide the item: the product switch first, then the plugin. When either one closes,
    // Enabled is not touched.
    if (!zrt::zcmc::support(QStringLiteral("PdfThirdPlugin"))) {
        item->SetVisible(0);
        return 1;
    }
    const bool available = IsPluginAvailable(app, QString::fromLatin1(pluginid::batchCompression));
    item->SetVisible(available);
    if (!available)
        return 1;
    if (const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app)) {
        IZPdfRightsPolicy* policy = document->GetRightsPolicy();
        // The conditional takes the whole && as its test: a missing or inactive policy gives 1,
        // and CanSaveAs decides under an active one. With no active PDF document Enabled is not
        // set here.
        item->SetEnabled(policy && policy->IsActive() ? policy->CanSaveAs() : 1);
    }
    return 0;
}

namespace {

// Where an extraction was started from: its route, the dialog's "Position"
// and the entrance id its usage event names.
struct ExtractEntrance {
    int value;
    const char* route; // null: none
    const char* position;
    int usageEntrance;
};

// Rows 2 and 5 send the same route and differ in position and usage id. Value 4 sends no route,
// passes "trcp" to the dialog and reports 15.
const ExtractEntrance kExtractEntrances[] = {
    { 1, "Thumbnail|PDFZZ_extractpages", "thumbnail", 12 },
    { 2, "Page|Rightmenu|Extractpages", "pagetab", 13 },
    { 3, "Page|ExtractPage", "pagetab", 4 },
    { 4, nullptr, "trcp", 15 },
    { 5, "Page|Rightmenu|Extractpages", "rightmenu_add", 18 },
};
// Taken for a Value without a row, 0 included: no route, position "tab", usage id 3.
const ExtractEntrance kDefaultExtractEntrance = { 0, nullptr, "tab", 3 };

const ExtractEntrance& extractEntrance(int value)
{
    for (const ExtractEntrance& e : kExtractEntrances)
        if (e.value == value)
            return e;
    return kDefaultExtractEntrance;
}

// Every one of print, modify, copy, annotate, fill forms, extract, assemble
// and high-quality print.
constexpr uint32_t kAllExtractRights = 0xF3C;

// Under security type 2 a single missing bit refuses: permissions of 0xF38 masked with 0xF3C give
// 0xF38, which is not the full mask. Other types go by CheckDocumentEditable.
bool extractionAllowed(IZDocument* document)
{
    if (document->GetSecurityType() == 2)
        return (document->GetPermissions() & kAllExtractRights) == kAllExtractRights;
    return CheckDocumentEditable(document, true);
}

} // namespace

int32_t ZCommand_PDFExtractPage::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document)
        return 1;
    IZPdfView* view = app->GetActiveView();
    if (!view)
        return 1;
    // The clip and interaction tools end before the rights are looked at, so they are off even
    // when the extraction is then refused.
    IZPdfPageClipTool* clip = view->GetPageClipTool();
    if (clip && clip->IsActive())
        clip->SetActive(false, true);
    IZPdfInteractionTool* interaction = view->GetInteractionTool();
    if (interaction && interaction->IsActive())
        interaction->Deactivate();

    // Route and usage events go out ahead of the rights and save checks, so refused attempts are
    // counted too.
    const ExtractEntrance& entrance = extractEntrance(CommandEntrance(params, 3079));
    if (entrance.route)
        SendTriggerRoutinesInfo(QString::fromLatin1(entrance.route));
    if (entrance.value == 1)
        SendUsageEventFields(QStringLiteral("pdf_basicfunc_thumbnail"), QStringLiteral("source"),
            QStringLiteral("1"), QStringLiteral("action"), QStringLiteral("7"));
    SendUsageEventEntrance(QStringLiteral("pdf_addevalue_extractpage_enter"),
        QStringLiteral("source"), entrance.usageEntrance);

    ZROStringsMapImpl dialogParams;
    dialogParams.add(u"Position", wstr(QString::fromLatin1(entrance.position)));

    // The rights come first, so a refused document is never asked to be saved.
    if (!extractionAllowed(document))
        return 1;
    if (document->IsModified() && !morane::SaveFileConfirm(app, SaveSourceExtractPage))
        return 1;

    IZUiService* ui = app->GetUiService();
    ComPtr<IZDialog> dialog;
    // A missing service, a failed call and a null dialog all end with 0.
    if (!ui || FAILED(ui->CreateDialog(16432, &dialogParams, 0, 0, nullptr, dialog.put()))
        || !dialog)
        return 0;
    // The dialog is given a pointer to this local, which stays alive until Exec has returned. An
    // empty selection is not passed at all.
    const PdfPageSelection selection = SelectedPagesOfView(view, document, false);
    if (!selection.isEmpty())
        dialog->SetPageSelection(&selection);
    dialog->Exec();
    return 0;
}

int32_t ZCommand_PDFExtractPage::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!app || !item)
        return 0;
    IZDocument* document = app->GetActiveDocument();
    // HasActiveDocument stands first, so the document is dereferenced only after it has answered
    // yes.
    bool enabled = HasActiveDocument(app) && HasDocumentPermission(document, PermAssemble)
        && !document->IsOutputRestricted();
    // Never shown enabled where Execute refuses.
    if (enabled && document->GetSecurityType() == 2)
        enabled = (document->GetPermissions() & kAllExtractRights) == kAllExtractRights;
    item->SetEnabled(enabled);
    item->SetVisible(!IsReadingMode(app));
    return 0;
}
