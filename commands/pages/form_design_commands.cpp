#include "commands/pages/form_design_commands.h"

#include "commands/file_edit/content_edit_commands.h"
#include "framework/host/annotmanager.h"
#include "framework/host/document.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "framework/host/view_services.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/host_query.h"
#include "services/permissions.h"
#include "services/usage_events.h"

using namespace moranehelper;

MORANE_COMMAND_INSTANCE(ZCommand_FormEditEnter)
MORANE_COMMAND_INSTANCE(ZCommand_FormHighlight)
MORANE_COMMAND_INSTANCE(ZCommand_FormEditExit)
MORANE_COMMAND_INSTANCE(ZCommand_FormCheckBox)
MORANE_COMMAND_INSTANCE(ZCommand_FormRadioButton)
MORANE_COMMAND_INSTANCE(ZCommand_FormComboBox)
MORANE_COMMAND_INSTANCE(ZCommand_FormListBox)
MORANE_COMMAND_INSTANCE(ZCommand_FormButton)
MORANE_COMMAND_INSTANCE(ZCommand_FormTextBox)
MORANE_COMMAND_INSTANCE(ZCommand_FormFontColor)
MORANE_COMMAND_INSTANCE(ZCommand_FormBoxBkColor)

// ---- the field tools

struct ZFormFieldToolCommand::Spec {
    uint32_t id;
    int tool;
    const char* result;
};

namespace {
const ZFormFieldToolCommand::Spec kFieldTools[] = {
    { 3160, 38, "checkbox" },
    { 3161, 39, "radiobutton" },
    { 3162, 42, "dropdownbox" },
    { 3163, 41, "listbox" },
    { 3164, 40, "button" },
    { 3169, 43, "text" },
};

const QString kFuncResult = QStringLiteral("pdf_func_result");
const QString kFuncSource = QStringLiteral("pdf_func_source");

// A field is part of the document: adding one needs the rights to modify
// and to annotate, on a document that can be changed and is not an XFA form.
bool MayAddField(IZPdfDocument* document)
{
    return CheckDocumentPermission(document, PermModify, true)
        && CheckDocumentPermission(document, PermAnnotate, true) && !document->IsReadOnly()
        && !document->IsXfa();
}
} // namespace

int32_t ZFormFieldToolCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const Spec& s = specRow(kFieldTools, rowId());
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    const ComPtr<IZPdfMainWindow> window = PdfMainWindowOf(app);
    if (!document)
        return 0;
    IZPdfAnnotationManager* manager = document->GetAnnotationManager();
    if (!view || !window || !manager || !MayAddField(document))
        return 0;
    if (manager->IsSelectionEmpty() == 0)
        manager->ClearSelection();
    // The same tool again disarms it; another one replaces it directly.
    window->SetTool(window->GetTool() == s.tool ? 0 : s.tool);
    QString entry;
    GetShellEntryType(entry, params);
    SendUsageEvent(kFuncResult,
        { { QStringLiteral("funcname"), QStringLiteral("addform") },
            { QStringLiteral("result"), QLatin1String(s.result) },
            { QStringLiteral("button1"),
                entry == QLatin1String("new_tab") ? QStringLiteral("new_tab")
                                                  : QStringLiteral("new_rightmenu") } });
    return 0;
}

// Always enabled and never checked, also while the tool is armed.
int32_t ZFormFieldToolCommand::UpdateState(uint16_t, int64_t, IZApplication*, ICommandItem*)
{
    return 0;
}

// ---- form edit mode

int32_t ZCommand_FormEditEnter::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZMainWindow* window = app ? app->GetMainWindow() : nullptr;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!window || !view || !document || !document->GetFormManager())
        return 0;
    if (!CheckDocumentPermission(document, PermModify, true))
        return 1;
    ExitEditMode(app, params);
    if (IZPdfInteractionTool* tool = view->GetInteractionTool(); tool && tool->IsActive())
        tool->Deactivate();
    if (IZPdfPageClipTool* clip = view->GetPageClipTool(); clip && clip->IsActive())
        clip->SetActive(false, true);
    if (IZPdfSplitTool* split = view->GetSplitTool(); split && split->IsActive())
        split->Deactivate();
    if (document->IsFormFillMode())
        document->SetFormFillMode(false);
    // A toggle: on again switches form edit mode off.
    document->SetFormEditMode(!document->IsFormEditMode());
    view->Refresh(0);
    SendUsageEvent(kFuncSource,
        { { QStringLiteral("funcname"), QStringLiteral("editform") },
            { QStringLiteral("source"), QStringLiteral("table_edit") },
            { QStringLiteral("type"), QStringLiteral("basic") } });
    return 0;
}

int32_t ZCommand_FormEditEnter::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document || !item)
        return 0;
    // An XFA form cannot be designed.
    item->SetEnabled(document->IsXfa() ? 0 : 1);
    return 0;
}

int32_t ZCommand_FormEditExit::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    const ComPtr<IZPdfMainWindow> window = PdfMainWindowOf(app);
    if (!document || !window)
        return 0;
    LeaveFormEditMode(window.get(), document);
    SendUsageEvent(kFuncSource,
        { { QStringLiteral("funcname"), QStringLiteral("exit") },
            { QStringLiteral("source"), QStringLiteral("tab_formedit") },
            { QStringLiteral("type"), QStringLiteral("basic") } });
    return 0;
}

// ---- the field highlight

int32_t ZCommand_FormHighlight::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfFormManager* forms = document ? document->GetFormManager() : nullptr;
    if (!forms)
        return 0;
    if (!CheckDocumentPermission(document, PermFillForms, true))
        return 1;
    const bool on = forms->IsFieldHighlightOn();
    forms->SetFieldHighlight(!on);
    document->RefreshFormHighlight();
    // Reports the state switched to.
    SendUsageEvent(kFuncResult,
        { { QStringLiteral("funcname"), QStringLiteral("hightlightform") },
            { QStringLiteral("result"),
                on ? QStringLiteral("hightlightoff") : QStringLiteral("highlighton") } });
    return 0;
}

int32_t ZCommand_FormHighlight::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfFormManager* forms = document ? document->GetFormManager() : nullptr;
    if (!item || !forms)
        return 0;
    item->SetEnabled(document->IsFormHighlightAvailable(0) ? 1 : 0);
    item->SetChecked(forms->IsFieldHighlightOn() ? 1 : 0);
    return 0;
}
