#include "commands/annotation/review_state_commands.h"

MORANE_COMMAND_INSTANCE(ZCommand_SetStateNone)
MORANE_COMMAND_INSTANCE(ZCommand_SetStateAccept)
MORANE_COMMAND_INSTANCE(ZCommand_SetStateFinish)
MORANE_COMMAND_INSTANCE(ZCommand_SetStateReject)
MORANE_COMMAND_INSTANCE(ZCommand_SetStateCancel)
MORANE_COMMAND_INSTANCE(ZCommand_SuperNoteMode)
MORANE_COMMAND_INSTANCE(ZCommand_HideAnnotations)
MORANE_COMMAND_INSTANCE(ZCommand_AddSignFiled)
MORANE_COMMAND_INSTANCE(ZCommand_ExportHighlight)

#include "commands/annotation/annotation_tools.h"
#include "framework/host/annotmanager.h"
#include "framework/host/content_edit.h"
#include "framework/host/editing.h"
#include "framework/host/settings.h"
#include "framework/host/view.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/event_names.h"
#include "services/settings_schema.h"
#include "services/usage_events.h"

using namespace moranehelper;

namespace {
constexpr uint32_t kShowSuperNoteTipSetting = 0xE0020099;
const QString kNoteModeEvent = QStringLiteral("pdf_basicfunc_comments_notemode");
constexpr int kReadingModeTabPosition = 38;
constexpr int kNavigationShown = 2;
constexpr int kAnnotationListTab = 3;

bool isEbook(IZDocument* document)
{
    const int type = document->GetDocumentType();
    return type == 1 || type == 2;
}

// Switches off the view tools that would compete for the pointer.
void deactivateViewTools(IZPdfView* view)
{
    if (IZPdfPageClipTool* clip = view->GetPageClipTool()) {
        if (clip->IsActive())
            clip->SetActive(false, true);
    }
    if (IZPdfInteractionTool* tool = view->GetInteractionTool()) {
        if (tool->IsActive())
            tool->Deactivate();
    }
}
} // namespace

namespace moranehelper {

void ToggleSuperNoteMode(IZApplication* app, IZCommandParams* params)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    if (!view)
        return;
    QString source;
    SendUsageEventField(
        kNoteModeEvent, QStringLiteral("source"), GetShellEntryType(source, params));
    if (view->IsReadingMode())
        SendUsageEventEntrance(kNoteModeEvent, QStringLiteral("source"), kReadingModeTabPosition);
    deactivateViewTools(view);

    IZDocument* document = app->GetActiveDocument();
    if (!document || isEbook(document))
        return;
    ShowHiddenAnnotations(document);
    const bool on = !document->IsSuperNoteMode();
    if (on) {
        if (IZPdfViewLayout* layout = view->GetViewLayout())
            layout->SetFitMode(1, true);
    }
    document->SetSuperNoteMode(on, true);
    if (IZPdfPageSelection* pages = document->GetPageSelection())
        pages->Update();
    view->SetSuperNoteLayout(on);
    view->Refresh(0);

    if (on) {
        // A failed read counts as 0, so the tip stays away rather than repeats.
        int32_t status = 0;
        const int64_t show = GetSettingValue(app, kShowSuperNoteTipSetting, &status);
        if (status == 0 && show != 0) {
            SetSettingValue(app, kShowSuperNoteTipSetting, 0);
            view->ShowSuperNoteTip();
        }
    }

    if (IZPdfPendingTask* task = document->GetPendingTask())
        task->Finish();
    if (IZPdfMeasureController* measure = document->GetMeasureController()) {
        if (measure->IsActive())
            measure->Stop();
    }
    IZPdfSidePanels* panels = view->GetSidePanels();
    IZPdfNavigationPanel* navigation = panels ? panels->GetNavigationPanel() : nullptr;
    IZPdfAnnotationManager* manager = document->GetAnnotationManager();
    if (navigation && manager && navigation->GetState() == kNavigationShown
        && navigation->GetCurrentTab() == kAnnotationListTab) {
        if (on) {
            manager->OnSuperNoteModeOn();
        } else {
            manager->OnSuperNoteModeOff();
            view->Refresh(0);
        }
    }
}

} // namespace moranehelper

int32_t ZCommand_SuperNoteMode::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    ToggleSuperNoteMode(app, params);
    return 0;
}

int32_t ZCommand_SuperNoteMode::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    item->SetEnabled(HasActiveDocument(app) && IsCommandAllowedInThumbnailMode(cmdId, app));
    item->SetChecked(0);
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (document) {
        if (isEbook(document))
            item->SetEnabled(0);
        else
            item->SetChecked(document->IsSuperNoteMode() ? 1 : 0);
    }
    return 0;
}

int32_t ZCommand_HideAnnotations::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document)
        return 0;
    const bool hidden = document->AreAnnotationsHidden();
    SetAllAnnotationsHidden(!hidden, app);
    SendUsageEventField(QStringLiteral("pdf_basicfunc_comments_hidden_annotation"),
        QStringLiteral("click"),
        hidden ? QStringLiteral("Display_annotation") : QStringLiteral("Hidden_annotation"));
    return 0;
}

int32_t ZCommand_HideAnnotations::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document) {
        item->SetEnabled(0);
        return 0;
    }
    item->SetEnabled(!document->IsSuperNoteMode() && IsCommandAllowedInThumbnailMode(cmdId, app));
    item->SetValue(document->AreAnnotationsHidden() ? 1 : 0);
    return 0;
}
