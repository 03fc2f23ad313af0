/*
 * Switches drawing tools on and off for the line, the other shapes, the shape group, the note and
 * the stamp. The classes share one Execute and one UpdateState, which use rowId() to find a row in
 * a constant table. The row's way decides which checks run and how the tool is set, and its state
 * rule is passed on to AnnotationToolState. The current tool is read from the main window each
 * time, so no state is kept here.
 */
#include "commands/annotation/shape_note_stamp_commands.h"

MORANE_COMMAND_INSTANCE(ZCommand_Note)
MORANE_COMMAND_INSTANCE(ZCommand_Line)
MORANE_COMMAND_INSTANCE(ZCommand_Square)
MORANE_COMMAND_INSTANCE(ZCommand_Circle)
MORANE_COMMAND_INSTANCE(ZCommand_Polygon)
MORANE_COMMAND_INSTANCE(ZCommand_PolyLine)
MORANE_COMMAND_INSTANCE(ZCommand_Arrow)
MORANE_COMMAND_INSTANCE(ZCommand_Cloudy)
MORANE_COMMAND_INSTANCE(ZCommand_AnnotShape)
MORANE_COMMAND_INSTANCE(ZCommand_ShapeFillColor)
MORANE_COMMAND_INSTANCE(ZCommand_ShapeBorderColor)
MORANE_COMMAND_INSTANCE(ZCommand_Stamp)

#include <algorithm>
#include <iterator>

#include "commands/annotation/annotation_tools.h"
#include "framework/host/annotmanager.h"
#include "framework/host/mainwindow.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/event_names.h"
#include "services/permissions.h"

using namespace moranehelper;

namespace {

// How a command switches its tool:
// A  line: needs document, view and window; through SetAnnotationTool, not interactive;
// B  arrow, ellipse, rectangle: annotate check, needs window, document and view; sets the tool;
// C  cloud, polyline, polygon: annotate check; sets the tool when there is a window;
// D  the shape group: through SetAnnotationTool, any shape tool counts as its own;
// E  note: through SetAnnotationTool, interactive;
// F  stamp: annotate check; sets the tool only, no active type, no report.
enum class Way { A, B, C, D, E, F };

// Tool and activeType are separate numberings that only sometimes agree: 42131 has 13 for both,
// while 42141 has tool 19 and type 20.
struct ToolSpec {
    uint32_t id;
    int tool;
    int activeType;
    Way way;
    bool reports;
    AnnotationToolStateRule state;
};

using Rule = AnnotationToolStateRule;
constexpr uint8_t kShapeEnable = Rule::NotInThumbnailMode | Rule::MayAnnotate;

const ToolSpec kSpecs[] = {
    { 42131, 13, 13, Way::A, true, { kShapeEnable, 13, 0, false } },
    { 42141, 19, 20, Way::B, true, { kShapeEnable, 19, 0, false } },
    { 42138, 14, 17, Way::B, true, { kShapeEnable, 14, 0, false } },
    { 42137, 15, 16, Way::B, true, { kShapeEnable, 15, 0, false } },
    { 42142, 18, 21, Way::C, true, { kShapeEnable, 18, 0, false } },
    { 42140, 17, 19, Way::C, true, { kShapeEnable, 17, 0, false } },
    { 42139, 16, 18, Way::C, true, { kShapeEnable, 16, 0, false } },
    { 42143, 13, 13, Way::D, false, { kShapeEnable, 0, 0, true } },
    { 42117, ToolNote, AnnotNote, Way::E, false, { Rule::NotInThumbnailMode, ToolNote, 0, false } },
    { 42146, ToolStamp, 0, Way::F, false, { 0, ToolStamp, 0, false } },
};

// The id must have a row, as the search result is dereferenced without a test for the end. Add the
// row together with the class.
const ToolSpec& specOf(uint32_t id)
{
    return *std::find_if(
        std::begin(kSpecs), std::end(kSpecs), [id](const ToolSpec& s) { return s.id == id; });
}

// The group cannot compare with its own number 13, since any shape tool has to count as current
// for it.
bool isOwnTool(const ToolSpec& s, int tool)
{
    return s.way == Way::D ? IsShapeTool(tool) : tool == s.tool;
}

} // namespace

// The order of the checks matters: permission comes first, then the objects a way needs, and only
// then are modes left and the tool changed. Each early return gives 0, as success does.
int32_t ZDrawingToolCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const ToolSpec& s = specOf(rowId());
    if (!app)
        return 0;
    IZDocument* document = app->GetActiveDocument();
    IZMainWindow* mainWindow = app->GetMainWindow();
    const Way way = s.way;
    const bool checked = way == Way::B || way == Way::C || way == Way::F;
    if (checked && !CheckDocumentPermission(document, PermAnnotate, true))
        return 0;
    if ((way == Way::A || way == Way::B) && (!document || !app->GetActiveView() || !mainWindow))
        return 0;
    // Reached only once permission is granted, so a refused click does not reveal hidden
    // annotations.
    if (checked)
        ShowHiddenAnnotations(document);
    // The note and the stamp are exempt from the read-only test here.
    if (way != Way::E && way != Way::F && document && document->IsReadOnly())
        return 0;
    // A and B have tested the window above and C tests it where it is used, which leaves these
    // three.
    if ((way == Way::D || way == Way::E || way == Way::F) && !mainWindow)
        return 0;
    if (way == Way::A || way == Way::B || way == Way::D)
        LeaveAllEditModes(mainWindow, document, false);

    switch (way) {
    case Way::A:
    case Way::D:
    case Way::E:
        // Clicking again switches off: with tool 13 current, the line asks for AnnotNone,
        // otherwise for type 13.
        SetAnnotationTool(
            app, isOwnTool(s, mainWindow->GetTool()) ? AnnotNone : s.activeType, way == Way::E);
        // The tool is read afresh, because the call above may have changed it. The active type
        // thus follows the tool that is really current, and is 0 after switching off.
        mainWindow->SetActiveAnnotationType(isOwnTool(s, mainWindow->GetTool()) ? s.activeType : 0);
        break;
    case Way::B:
    case Way::C:
        if (IZMainWindow* window = app->GetMainWindow()) {
            window->SetTool(window->GetTool() == s.tool ? ToolNone : s.tool);
            // Also reads the tool again after setting it. For the arrow, tool 19 gives type 20,
            // and ToolNone gives 0.
            window->SetActiveAnnotationType(window->GetTool() == s.tool ? s.activeType : 0);
        }
        break;
    case Way::F:
        mainWindow->SetTool(mainWindow->GetTool() == s.tool ? ToolNone : s.tool);
        break;
    }
    // The name comes from the row and not from the current tool, so it is the same whether the
    // click switched the tool on or off.
    if (s.reports) {
        QString source;
        SendAnnotationInsertEvent(document, GetShellEntryType(source, params),
            GetAnnotationTypeName(document->GetAnnotationManager(), s.activeType));
    }
    return 0;
}

int32_t ZDrawingToolCommand::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    return AnnotationToolState(specOf(rowId()).state, cmdId, app, item);
}
