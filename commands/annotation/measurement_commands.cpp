#include "commands/annotation/measurement_commands.h"

#include "commands/annotation/annotation_tools.h"
#include "commands/file_edit/content_edit_commands.h"
#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/content_edit.h"
#include "framework/host/document.h"
#include "framework/host/mainwindow.h"
#include "framework/host/ui.h"
#include "framework/host/view.h"
#include "services/command_helpers.h"
#include "services/notify_records.h"
#include "services/permissions.h"
#include "services/usage_events.h"

using namespace moranehelper;

MORANE_COMMAND_INSTANCE(ZCommand_MeasureTool)
MORANE_COMMAND_INSTANCE(ZCommand_MeasureDistance)
MORANE_COMMAND_INSTANCE(ZCommand_MeasurePerimeter)
MORANE_COMMAND_INSTANCE(ZCommand_MeasureArea)
MORANE_COMMAND_INSTANCE(ZCommand_MeasureScale)
MORANE_COMMAND_INSTANCE(ZCommand_MeasureResultPanel)
MORANE_COMMAND_INSTANCE(ZCommand_AdsorptionEndpoint)
MORANE_COMMAND_INSTANCE(ZCommand_AdsorptionMidpoint)
MORANE_COMMAND_INSTANCE(ZCommand_AdsorptionPath)
MORANE_COMMAND_INSTANCE(ZCommand_AdsorptionIntersection)
MORANE_COMMAND_INSTANCE(ZCommand_MeasureToolExit)

namespace {
constexpr uint32_t kAnnotate = 32;
constexpr uint32_t kToolSwitchedOn = 5378;
constexpr uint32_t kPanelOpened = 5377;
constexpr uint32_t kPanelClosed = 5380;
constexpr uint32_t kScaleDialog = 0x4069;
const QString kOptionsEvent = QStringLiteral("pdf_basicfunc_measure_options");

void sendOption(const QString& type)
{
    SendUsageEventField(kOptionsEvent, QStringLiteral("type"), type);
}

IZPdfMeasureController* controllerOf(IZDocument* document)
{
    return document ? document->GetMeasureController() : nullptr;
}
} // namespace

void moranehelper::ToggleMeasureMode(
    IZCommandParams* params, IZMainWindow* mainWindow, IZDocument* document, IZPdfView* view)
{
    if (!document) {
        if (view)
            view->Refresh(0);
        return;
    }
    IZPdfMeasureController* controller = controllerOf(document);
    if (!mainWindow || !controller || controller->IsMeasuring()) {
        if (controller)
            controller->Stop();
        if (view)
            view->Refresh(0);
        return;
    }
    ExitEditMode(mainWindow->GetApplication(), params);
    if (!view)
        return;
    if (IZPdfImageTool* image = view->GetImageTool())
        image->Deactivate();
    if (IZPdfPageClipTool* clip = view->GetPageClipTool(); clip && clip->IsActive())
        clip->SetActive(false, true);
    if (IZPdfSplitTool* split = view->GetSplitTool(); split && split->IsActive())
        split->Deactivate();
    IZPdfAnnotationManager* manager = document->GetAnnotationManager();
    if (manager && manager->IsAnnotationEditing())
        manager->EndAnnotationEditing();
    controller->Start();
    view->Refresh(0);
}

// ---- the measuring mode

int32_t ZCommand_MeasureTool::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!CheckDocumentPermission(document, kAnnotate, true))
        return 1;
    IZPdfView* view = app->GetActiveView();
    if (!view || !controllerOf(document) || document->IsReadOnly())
        return 1;
    if (IZPdfTextSelection* selection = document->GetTextSelection())
        selection->Clear();
    SetAllAnnotationsHidden(false, app);
    SendUsageEventField(QStringLiteral("pdf_basicfunc_measure_enter"), QStringLiteral("source"),
        QStringLiteral("tab_comments"));
    ToggleMeasureMode(params, app->GetMainWindow(), document, view);
    return 0;
}

int32_t ZCommand_MeasureTool::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document || !item)
        return 1;
    item->SetVisible(1);
    const bool enabled = !document->IsXfa()
        && !(document->GetSecurityType() == 2 && !(document->GetPermissions() & kAnnotate));
    item->SetEnabled(enabled ? 1 : 0);
    // Its Checked is not registered: the host never sees it.
    if (IZPdfMeasureController* controller = controllerOf(document); enabled && controller)
        item->SetChecked(controller->IsMeasuring() ? 1 : 0);
    return 0;
}

int32_t ZCommand_MeasureToolExit::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    if (IZPdfMeasureController* controller = controllerOf(app ? app->GetActiveDocument() : nullptr))
        controller->Stop();
    return 0;
}

int32_t ZCommand_MeasureToolExit::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    IZPdfMeasureController* controller = controllerOf(app ? app->GetActiveDocument() : nullptr);
    if (!controller || !item)
        return 1;
    const int measuring = controller->IsMeasuring() ? 1 : 0;
    item->SetVisible(measuring);
    item->SetEnabled(measuring);
    return 0;
}

// ---- the three tools

struct ZMeasureToolCommand::Spec {
    uint32_t id;
    int32_t tool;
    int32_t mode;
    const char* type;
};

namespace {
const ZMeasureToolCommand::Spec kToolSpecs[] = {
    { 42525, 27, 1, "distance" },
    { 42526, 28, 2, "perimeter" },
    { 42527, 29, 3, "area" },
};
} // namespace

int32_t ZMeasureToolCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const Spec& s = specRow(kToolSpecs, rowId());
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZMainWindow* window = app ? app->GetMainWindow() : nullptr;
    IZPdfMeasureController* controller = controllerOf(document);
    IZPdfAnnotationManager* manager = document ? document->GetAnnotationManager() : nullptr;
    if (!window || !controller || !manager)
        return 0;
    if (window->GetTool() == s.tool && controller->GetMode() == s.mode) {
        controller->SetMode(0);
        window->SetTool(0);
        return 0;
    }
    // Switching on is annotating: the measuring mode's own tests.
    if (!CheckDocumentPermission(document, kAnnotate, true) || document->IsReadOnly())
        return 0;
    controller->SetMode(s.mode);
    window->SetTool(s.tool);
    sendOption(QString::fromLatin1(s.type));
    tvoPdfMeasureResultNotify notify(kToolSwitchedOn, app);
    manager->Notify(&notify);
    return 0;
}

int32_t ZMeasureToolCommand::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    const Spec& s = specRow(kToolSpecs, rowId());
    if (!item)
        return 0;
    item->SetEnabled(HasActiveDocument(app));
    IZPdfMeasureController* controller = controllerOf(app ? app->GetActiveDocument() : nullptr);
    if (controller && controller->IsMeasuring())
        item->SetChecked(controller->GetMode() == s.mode ? 1 : 0);
    return 0;
}

// ---- the result panel and the scale

int32_t ZCommand_MeasureResultPanel::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZPdfMeasureController* controller = controllerOf(document);
    if (!view || !controller)
        return 0;
    const bool shown = controller->IsResultPanelShown();
    tvoPdfMeasureResultNotify notify(shown ? kPanelClosed : kPanelOpened, view);
    view->Notify(&notify);
    controller->SetResultPanelShown(!shown);
    // The type names the state the panel had when the command was chosen.
    sendOption(shown ? QStringLiteral("result_panel_1") : QStringLiteral("result_panel_0"));
    return 0;
}

int32_t ZCommand_MeasureResultPanel::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    IZPdfMeasureController* controller = controllerOf(app ? app->GetActiveDocument() : nullptr);
    if (!controller || !item)
        return 1;
    item->SetVisible(1);
    item->SetEnabled(1);
    item->SetChecked(controller->IsResultPanelShown() ? 1 : 0);
    return 0;
}

int32_t ZCommand_MeasureScale::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    sendOption(QStringLiteral("scale"));
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    ComPtr<IZDialog> dialog;
    if (!ui || FAILED(ui->CreateDialog(kScaleDialog, nullptr, 0, 0, nullptr, dialog.put()))
        || !dialog)
        return 1;
    dialog->Exec();
    return 0;
}

int32_t ZCommand_MeasureScale::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item || !(app && app->GetActiveDocument()))
        return 1;
    item->SetVisible(1);
    item->SetEnabled(1);
    return 0;
}

// ---- snapping

struct ZMeasureSnapCommand::Spec {
    uint32_t id;
    int32_t kind;
    // The flag byte of the controller's snap record.
    int offset;
    // Shown with a document even without a controller.
    bool withDocumentOnly;
};

namespace {
const ZMeasureSnapCommand::Spec kSnapSpecs[] = {
    { 42530, 0, 17, false },
    { 42531, 1, 19, false },
    { 42532, 2, 18, true },
    { 42533, 3, 20, false },
};
} // namespace

int32_t ZMeasureSnapCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const Spec& s = specRow(kSnapSpecs, rowId());
    if (IZPdfMeasureController* controller = controllerOf(app ? app->GetActiveDocument() : nullptr))
        controller->ToggleSnap(s.kind);
    return 0;
}

int32_t ZMeasureSnapCommand::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    const Spec& s = specRow(kSnapSpecs, rowId());
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfMeasureController* controller = controllerOf(document);
    if (!item || !document || (!controller && !s.withDocumentOnly))
        return 1;
    item->SetVisible(1);
    item->SetEnabled(1);
    if (controller) {
        uint8_t record[32] = {};
        controller->GetSnapSettings(record);
        item->SetChecked(record[s.offset] != 0 ? 1 : 0);
    }
    return 0;
}
