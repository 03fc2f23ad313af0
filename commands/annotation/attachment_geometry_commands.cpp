/*
 * Carries out the commands on file attachments and on drawn geometry and shading. The panel
 * commands and the geometry commands each share one body: the body takes rowId(), finds its row in
 * a constant table and acts on the fields of that row, so behaviour is changed in the table rather
 * than in a class. The attachment annotation tool has bodies of its own and works as a switch on
 * the main window. Nothing is stored here; document, panel, window and view are fetched from the
 * application on each call, and operations that change the document pass mayModify first.
 */
#include "commands/annotation/attachment_geometry_commands.h"

#include <algorithm>
#include <iterator>

#include "commands/annotation/annotation_tools.h"
#include "commands/file_edit/content_edit_commands.h"
#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/content_edit.h"
#include "framework/host/document.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "services/command_helpers.h"
#include "services/event_names.h"
#include "services/permissions.h"
#include "services/usage_events.h"

using namespace moranehelper;

// The list matches the classes declared in the header one for one, so a command added there needs
// its line here as well.
MORANE_COMMAND_INSTANCE(ZCommand_AnnotAttachment)
MORANE_COMMAND_INSTANCE(ZCommand_OpenAttachment)
MORANE_COMMAND_INSTANCE(ZCommand_SaveAsAttachment)
MORANE_COMMAND_INSTANCE(ZCommand_AddAttachment)
MORANE_COMMAND_INSTANCE(ZCommand_DeleteAttachment)
MORANE_COMMAND_INSTANCE(ZCommand_AnnotTest)
MORANE_COMMAND_INSTANCE(ZCommand_PdfSignature)
MORANE_COMMAND_INSTANCE(ZCommand_AddGeomLine)
MORANE_COMMAND_INSTANCE(ZCommand_AddGeomShape)
MORANE_COMMAND_INSTANCE(ZCommand_AddGeomRectangle)
MORANE_COMMAND_INSTANCE(ZCommand_AddGeomRoundedRectangle)
MORANE_COMMAND_INSTANCE(ZCommand_AddGeomEllipse)
MORANE_COMMAND_INSTANCE(ZCommand_AddGeomPolyline)
MORANE_COMMAND_INSTANCE(ZCommand_AddGeomPolygon)
MORANE_COMMAND_INSTANCE(ZCommand_AddGeomBezier)
MORANE_COMMAND_INSTANCE(ZCommand_AddGeomClosedBezier)
MORANE_COMMAND_INSTANCE(ZCommand_AddGeomFreeShape)
MORANE_COMMAND_INSTANCE(ZCommand_EditGeometry)
MORANE_COMMAND_INSTANCE(ZCommand_AddShadingShape)
MORANE_COMMAND_INSTANCE(ZCommand_AddShadingRectangle)
MORANE_COMMAND_INSTANCE(ZCommand_AddShadingRoundedRectangle)
MORANE_COMMAND_INSTANCE(ZCommand_AddShadingEllipse)
MORANE_COMMAND_INSTANCE(ZCommand_AddShadingPolyline)
MORANE_COMMAND_INSTANCE(ZCommand_AddShadingPolygon)
MORANE_COMMAND_INSTANCE(ZCommand_AddShadingBezier)
MORANE_COMMAND_INSTANCE(ZCommand_AddShadingClosedBezier)
MORANE_COMMAND_INSTANCE(ZCommand_AddShadingFreeShape)
MORANE_COMMAND_INSTANCE(ZCommand_EditShading)
MORANE_COMMAND_INSTANCE(ZCommand_PathBorderColor)

namespace {
// These are the permission bits of PDF encryption, kept as masks: the attachment tool's
// UpdateState ands kAnnotate directly with GetPermissions().
constexpr uint32_t kModify = 8;
constexpr uint32_t kAnnotate = 32;
// The attachment panel's context menu.
constexpr int kPanelMenuPosition = 32;
// Tool and type are separate numberings. GetTool() is compared with 30, while SyncMainWindowTool
// and SetActiveAnnotationType are given 24; swapping them would break both the Checked mark and
// switching off.
constexpr int kAttachmentTool = 30;
constexpr int kAttachmentType = 24;

// A refused change: the document is read-only or may not be modified.
bool mayModify(IZDocument* document)
{
    // The order matters: a null document stops the chain before it is used, and a read-only one is
    // refused without the permission check being run.
    return document && !document->IsReadOnly() && CheckDocumentPermission(document, kModify, true);
}
} // namespace

// ---- the attachment panel

enum class PanelOp { Add, Open, SaveAs, Delete };
// Chooses how UpdateState enables the item. AddRule looks at neither the panel nor its selection;
// the other two depend on the number of selected attachments.
enum class PanelState { AddRule, ExactlyOne, AtLeastOneModifiable };

// One table row per panel command. With changesDocument set, Execute asks mayModify before it
// touches the panel.
struct ZAttachmentPanelCommand::Spec {
    uint32_t id;
    PanelOp op;
    PanelState state;
    bool changesDocument;
};

namespace {
using PanelSpec = ZAttachmentPanelCommand::Spec;
// The ids must equal those given to MORANE_ATTACHMENT_COMMAND in the header, because rowId() is
// the only link between a class and its row.
const PanelSpec kPanelSpecs[] = {
    { 3110, PanelOp::Open, PanelState::ExactlyOne, false },
    { 3111, PanelOp::SaveAs, PanelState::ExactlyOne, false },
    { 3112, PanelOp::Add, PanelState::AddRule, true },
    { 3113, PanelOp::Delete, PanelState::AtLeastOneModifiable, true },
};
const PanelSpec& panelSpecOf(uint32_t id) { return specRow(kPanelSpecs, id); }
} // namespace

// Returns 0 on every path, so the caller cannot tell a refusal from a completed operation. For id
// 3113 the row gives Delete with changesDocument true: mayModify is asked, then panel->Delete
// runs.
int32_t ZAttachmentPanelCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const PanelSpec& s = panelSpecOf(rowId());
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfAttachmentPanel* panel = document ? document->GetAttachmentPanel() : nullptr;
    // A missing application, document or panel all end here, since each lookup passes null on to
    // the next.
    if (!panel)
        return 0;
    // Open and save-as skip this test, so they still work in a document that is read-only or may
    // not be modified.
    if (s.changesDocument && !mayModify(document))
        return 0;
    const QString source = GetEntrancePositionName(kPanelMenuPosition);
    switch (s.op) {
    case PanelOp::Add:
        panel->Add(source);
        break;
    case PanelOp::Open:
        panel->Open(source);
        break;
    case PanelOp::SaveAs:
        panel->SaveAs(source);
        break;
    case PanelOp::Delete:
        panel->Delete(source);
        break;
    }
    return 0;
}

// The row is found by rowId(), while the thumbnail-mode test gets the cmdId passed in by the host.
int32_t ZAttachmentPanelCommand::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    const PanelSpec& s = panelSpecOf(rowId());
    if (!item)
        return 0;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    // Handled before the panel is fetched, so adding can be enabled in a document that has no
    // panel.
    if (s.state == PanelState::AddRule) {
        item->SetEnabled(document && IsCommandAllowedInThumbnailMode(cmdId, app)
                    && HasDocumentPermission(document, kModify)
                ? 1
                : 0);
        return 0;
    }
    IZPdfAttachmentPanel* panel = document ? document->GetAttachmentPanel() : nullptr;
    if (!panel) {
        item->SetEnabled(0);
        return 0;
    }
    // With 0 selected, all three remaining commands are disabled. With 1, open and save-as are
    // enabled, and delete too if modifying is permitted. With 3, only delete can be enabled.
    const int32_t selected = panel->GetSelectedCount();
    if (s.state == PanelState::ExactlyOne)
        item->SetEnabled(selected == 1 ? 1 : 0);
    else
        item->SetEnabled(selected >= 1 && HasDocumentPermission(document, kModify) ? 1 : 0);
    return 0;
}

// ---- the file-attachment annotation tool

int32_t ZCommand_AnnotAttachment::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    // Refusals up to the permission check return 1; a missing main window further down returns 0.
    if (!document || !document->GetAnnotationManager() || document->IsReadOnly())
        return 1;
    if (!CheckDocumentPermission(document, kAnnotate, true))
        return 1;
    IZMainWindow* window = app->GetMainWindow();
    if (!window)
        return 0;
    // Running the command while its tool is on switches it off: tool and active type both go back
    // to 0, and no usage event is sent.
    if (window->GetTool() == kAttachmentTool) {
        SyncMainWindowTool(app, 0);
        window->SetActiveAnnotationType(0);
        return 0;
    }
    QString source;
    SendUsageEventField(QStringLiteral("pdf_addevalue_attachment_add"), QStringLiteral("source"),
        GetShellEntryType(source, params));
    // Hidden annotations are shown and edit mode is left before the tool is set. The last two
    // calls belong together, as they do in the switch-off branch with 0; changing one alone would
    // leave the window's tool and active type out of step.
    SetAllAnnotationsHidden(false, app);
    ExitEditMode(app, params);
    SyncMainWindowTool(app, kAttachmentType);
    window->SetActiveAnnotationType(kAttachmentType);
    return 0;
}

// Enabled may be set twice, and the later call decides. Checked follows the window's tool even
// when no document is open.
int32_t ZCommand_AnnotAttachment::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (item)
        item->SetEnabled(HasActiveDocument(app) && IsCommandAllowedInThumbnailMode(cmdId, app)
                    && HasDocumentPermission(document, kAnnotate)
                ? 1
                : 0);
    if (IZMainWindow* window = app ? app->GetMainWindow() : nullptr) {
        if (item)
            item->SetChecked(window->GetTool() == kAttachmentTool ? 1 : 0);
    }
    // Overrides the value set above. An XFA document is always disabled; security type 2 disables
    // only without the annotate bit: permissions 44 (32+8+4) keep the earlier result, 12 (8+4)
    // give 12 & 32 = 0 and disable the item.
    if (item && document
        && (document->IsXfa()
            || (document->GetSecurityType() == 2 && !(document->GetPermissions() & kAnnotate))))
        item->SetEnabled(0);
    return 0;
}

// ---- geometry, shading and the annotation test

enum class GeometryOp { Add, EditGeometry, EditShading, Test };

// kind is read only for Add; rows with another operation carry 0 there.
struct ZGeometryCommand::Spec {
    uint32_t id;
    GeometryOp op;
    int32_t kind;
};

namespace {
using GeometrySpec = ZGeometryCommand::Spec;
// Shading shapes also use Add and differ from geometry only in kind: 5 to 13 for geometry, 14 to
// 21 for shading. Kind cannot be computed from the id, because the offset varies: 42158-5 is
// 42153, 42160-6 is 42154 and 42170-14 is 42156.
const GeometrySpec kGeometrySpecs[] = {
    { 42147, GeometryOp::Test, 0 },
    { 42158, GeometryOp::Add, 5 },
    { 42160, GeometryOp::Add, 6 },
    { 42161, GeometryOp::Add, 7 },
    { 42162, GeometryOp::Add, 8 },
    { 42163, GeometryOp::Add, 9 },
    { 42164, GeometryOp::Add, 10 },
    { 42165, GeometryOp::Add, 11 },
    { 42166, GeometryOp::Add, 12 },
    { 42167, GeometryOp::Add, 13 },
    { 42168, GeometryOp::EditGeometry, 0 },
    { 42170, GeometryOp::Add, 14 },
    { 42171, GeometryOp::Add, 15 },
    { 42172, GeometryOp::Add, 16 },
    { 42173, GeometryOp::Add, 17 },
    { 42174, GeometryOp::Add, 18 },
    { 42175, GeometryOp::Add, 19 },
    { 42176, GeometryOp::Add, 20 },
    { 42177, GeometryOp::Add, 21 },
    { 42178, GeometryOp::EditShading, 0 },
};
const GeometrySpec& geometrySpecOf(uint32_t id) { return specRow(kGeometrySpecs, id); }
} // namespace

// Returns 0 whether or not anything was done. For id 42163 the row gives Add with kind 9, so
// AddGeometry(0.0, 0.0, 9) is called.
int32_t ZGeometryCommand::Execute(int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const GeometrySpec& s = geometrySpecOf(rowId());
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document || !document->GetAnnotationManager())
        return 0;
    IZPdfView* view = app->GetActiveView();
    // The view is tested before the change, so the document is never altered without a view to
    // refresh afterwards.
    if (!view || !mayModify(document))
        return 0;
    switch (s.op) {
    case GeometryOp::Add:
        document->AddGeometry(0.0, 0.0, s.kind);
        break;
    case GeometryOp::EditGeometry:
        document->EditGeometry(0.0, 0.0);
        break;
    case GeometryOp::EditShading:
        document->EditShading(0.0, 0.0);
        break;
    case GeometryOp::Test:
        document->AnnotTest(0.0, 0.0);
        break;
    }
    // Each case breaks out of the switch to reach this call, so a new operation must not return
    // early or the view is not refreshed.
    view->Refresh(0);
    return 0;
}
