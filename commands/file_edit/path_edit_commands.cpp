/*
 * Switches the path drawing tools on and off, turns and flips a path, and starts vertex and mask
 * editing. A tool command works out the wanted shape kind from its row id and the editor's current
 * kind, then hands it to SetPathTool, which ends competing tools and selections before it enters
 * path editing. The other commands act directly on the editor or the view's mask tool. Shape kind,
 * edit mode and vertex state live in the editor, so the UpdateState methods read them there and
 * the commands keep no copies.
 */
#include "commands/file_edit/path_edit_commands.h"

#include "framework/host/annotmanager.h"
#include "framework/host/content_edit.h"
#include "framework/host/editing.h"
#include "framework/host/view_services.h"
#include "services/command_helpers.h"
#include "services/host_query.h"
#include "services/permissions.h"
#include "services/usage_events.h"

using namespace moranehelper;

MORANE_COMMAND_INSTANCE(ZCommand_PathShape)
MORANE_COMMAND_INSTANCE(ZCommand_PathLine)
MORANE_COMMAND_INSTANCE(ZCommand_PathRectangle)
MORANE_COMMAND_INSTANCE(ZCommand_PathRoundRect)
MORANE_COMMAND_INSTANCE(ZCommand_PathEllipse)
MORANE_COMMAND_INSTANCE(ZCommand_PathLeftRotate90)
MORANE_COMMAND_INSTANCE(ZCommand_PathRightRotate90)
MORANE_COMMAND_INSTANCE(ZCommand_PathHorizontalFlip)
MORANE_COMMAND_INSTANCE(ZCommand_PathVerticalFlip)
MORANE_COMMAND_INSTANCE(ZCommand_EditPathVertex)
MORANE_COMMAND_INSTANCE(ZCommand_PathFillColor)
MORANE_COMMAND_INSTANCE(ZCommand_EditPathMask)

namespace {

constexpr int kPathEditMode = 7;
// The same number as kPathEditMode but another property: this one is compared with the document's
// edit kind, the other with the editor's edit mode.
constexpr int kMixedEditKind = 7;
constexpr int kHandPointer = 1;
constexpr int kArrowCursor = 201;
// Path states: every path command, or only the turns and flips.
constexpr int kPathStateFull = 3;
constexpr int kPathStateTurns = 12;

// The drawing tools by command: PathShape (kind -1 here) switches the tool
// on with a line and off whatever kind is set.
int toolKind(uint32_t id) { return id == 3133 ? -1 : int(id - 3133); }

// Usage letters of the kinds 1 to 4.
const char* const kKindLetters[] = { "l", "r", "u", "o" };

IZPdfEditor* editorOf(IZPdfDocument* document)
{
    return document ? document->GetEditor() : nullptr;
}

// A failed lookup counts as false. The answer does not change which tool is chosen; in SetPathTool
// it decides whether the edit mode is switched and which usage field is sent.
bool fromInsertTab(IZMainWindow* mainWindow, IZCommandParams* params)
{
    QString id;
    return mainWindow->GetCommandTriggerProperty(params, QStringLiteral("id"), &id) == S_OK
        && id.endsWith(QLatin1String("_Insert"));
}

// Content changes of the selected path need the modify right and a writable document.
bool mayChangeContent(IZPdfDocument* document)
{
    return CheckDocumentPermission(document, PermModify, true) && !document->IsReadOnly();
}

void sendPathEvent(const QString& name, const UsageFields& extra)
{
    UsageFields fields = extra;
    fields.insert(QStringLiteral("funcname"), QStringLiteral("path"));
    SendUsageEvent(name, fields);
}

void sendRightMenuClick(const char* button)
{
    sendPathEvent(QStringLiteral("pdf_dialog_click"),
        { { QStringLiteral("dialogname"), QStringLiteral("rightmenu") },
            { QStringLiteral("button"), QLatin1String(button) } });
}

} // namespace

namespace moranehelper {

// A kind of 0 takes the tool off, 1 to 4 set a shape. A read-only document, or one without an
// editor, returns before anything is changed or reported. The steps depend on their order: the old
// kind is read before it is overwritten, and the event and the refresh come after all state is
// set.
void SetPathTool(
    IZPdfMainWindow* mainWindow, IZPdfDocument* document, IZPdfView* view, int kind, bool insert)
{
    if (!mainWindow || !document || !view || document->IsReadOnly())
        return;
    IZPdfEditor* editor = document->GetEditor();
    if (!editor)
        return;
    if (IZPdfAttachmentPanel* attachments = document->GetAttachmentPanel())
        attachments->ClearSelection();
    if (IZPdfAnnotationManager* annotations = document->GetAnnotationManager())
        annotations->ClearSelection();
    IZPdfPageClipTool* clip = view->GetPageClipTool();
    if (clip && clip->IsActive())
        clip->SetActive(false, true);
    IZPdfInteractionTool* interaction = view->GetInteractionTool();
    if (interaction && interaction->IsActive())
        interaction->Deactivate();

    mainWindow->SetTool(0);
    // Only the hand is replaced; any other pointer mode is left alone.
    if (mainWindow->GetPointerMode() == kHandPointer) {
        mainWindow->SetPointerMode(0);
        if (IZCursorService* cursor = view->GetCursorService())
            cursor->SetCursor(kArrowCursor);
    }
    const bool mixed = document->GetEditKind() == kMixedEditKind;
    // In the mixed kind the hand tool is set when drawing stops or starts from no shape; a change
    // from kind 2 to 4 leaves it alone. This has to run before SetPathShapeKind, since the test
    // needs the previous kind.
    if (mixed && (kind == 0 || editor->GetPathShapeKind() == 0))
        document->SetHandTool(true, true);
    editor->SetPathShapeKind(kind);
    // The other kinds of editing are cleared on every call, also when path editing is already on,
    // because one of them may have been started since.
    document->SetImageEditing(false);
    document->SetTextEditing(false);
    document->SetMode10Editing(false);
    if (IZPdfImageTool* image = view->GetImageTool())
        image->Deactivate();
    editor->ResetObjectSelection(0, true);
    if (!mixed) {
        document->SetHandTool(false, true);
        editor->SetHandMode(false);
    }
    // Entering path editing sets mode 7 whatever the kind is, and the source event is sent only on
    // this entry, not on a later change of shape.
    if (!document->IsPathEditing()) {
        document->SetPathEditing(true);
        editor->SetEditMode(kPathEditMode);
        SendUsageEvent(QStringLiteral("pdf_func_source"),
            { { QStringLiteral("funcname"), QStringLiteral("path") },
                { QStringLiteral("source"), QStringLiteral("pdf_co_edittab") },
                { QStringLiteral("type"), QStringLiteral("addevalue") } });
    } else if (!insert) {
        // Path editing itself stays on here and only the edit mode follows the kind: 7 with a
        // shape, 0 without. For an insert trigger the mode is not touched; a tool taken off that
        // way still shows unchecked, because its kind is 0.
        editor->SetEditMode(kind != 0 ? kPathEditMode : 0);
    }
    SendPathToolResultEvent(insert, kind);
    view->Refresh(0);
}

void SendPathToolResultEvent(bool insert, int kind)
{
    // Keeps the index into kKindLetters in range, as kind 3 reads entry 2, "u". Kind 0, a tool
    // taken off, is therefore not reported.
    if (kind < 1 || kind > 4)
        return;
    sendPathEvent(QStringLiteral("pdf_func_result"),
        { { insert ? QStringLiteral("button2") : QStringLiteral("button1"),
            QLatin1String(kKindLetters[kind - 1]) } });
}

} // namespace moranehelper

int32_t ZPathToolCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZPdfEditor* editor = editorOf(document.get());
    if (!mainWindow || !view || !params || !editor)
        return 1;
    if (!CheckDocumentPermission(document.get(), PermModify, true))
        return 1;
    // A read-only document takes no tool: nothing would be done.
    if (document->IsReadOnly())
        return 1;
    const int current = editor->GetPathShapeKind();
    const int own = toolKind(rowId());
    // Every tool command is a toggle. Id 3135 has kind 2: with 2 set it gives 0, with 0 or 4 set
    // it gives 2. Id 3133 has -1: with no shape set it gives 1, with any shape set it gives 0.
    const int kind = own < 0 ? (current == 0 ? 1 : 0) : (current == own ? 0 : own);
    SetPathTool(mainWindow, document.get(), view, kind, fromInsertTab(mainWindow, params));
    return 0;
}

int32_t ZPathToolCommand::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    if (!document || !item)
        return 1;
    item->SetEnabled(document->IsXfa() ? 0 : 1);
    // This test can only take the enabling away, so an XFA document stays disabled whatever its
    // rights. The permission bits count only for security type 2.
    if (document->GetSecurityType() == 2 && !(document->GetPermissions() & PermModify))
        item->SetEnabled(0);
    IZPdfEditor* editor = editorOf(document.get());
    if (!editor)
        return 1;
    bool checked = false;
    // The shape kind alone does not make a tool active; outside the path edit mode all the tool
    // commands show unchecked.
    if (editor->GetEditMode() == kPathEditMode) {
        const int kind = editor->GetPathShapeKind();
        const int own = toolKind(rowId());
        // The general command is checked with any shape: with kind 4 set, both 3133 and 3137 are
        // checked.
        checked = own < 0 ? kind != 0 : kind == own;
    }
    item->SetChecked(checked ? 1 : 0);
    return 0;
}

int32_t ZPathTransformCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    IZPdfEditor* editor = editorOf(document.get());
    if (!params || !editor)
        return 1;
    IZPdfPathTransform* transform = editor->GetPathTransform();
    if (!transform)
        return 1;
    if (!mayChangeContent(document.get()))
        return 1;
    const uint32_t id = rowId();
    // The value for turns, which a flip started from the right-click menu keeps as well; other
    // flips replace it with "button13" and their direction.
    UsageFields extra { { QStringLiteral("button15"), QStringLiteral("spin") } };
    if (id == 3138 || id == 3139) {
        // The two turns differ only in sign: 3138 passes -90 and 3139 passes 90.
        transform->Rotate(id == 3138 ? -90 : 90);
    } else {
        // Ids other than the two turns end up here; 3140 flips with 1 and the remaining command
        // with 2.
        const bool horizontal = id == 3140;
        transform->Flip(horizontal ? 1 : 2);
        QString entrance;
        if (GetShellEntryType(entrance, params) != QLatin1String("rightmenu"))
            extra = { { QStringLiteral("button13"),
                horizontal ? QStringLiteral("level") : QStringLiteral("vertical") } };
    }
    sendPathEvent(QStringLiteral("pdf_func_result"), extra);
    return 0;
}

int32_t ZPathTransformCommand::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    IZPdfEditor* editor = editorOf(document.get());
    if (!item || !editor)
        return 1;
    const int state = editor->GetPathState(-1);
    // State 12 enables the turns and flips alone, as the vertex and mask commands accept only
    // state 3.
    item->SetEnabled(state == kPathStateFull || state == kPathStateTurns ? 1 : 0);
    return 0;
}

namespace {
// The vertex and mask commands are enabled only while the editor's path is whole: 1 without an
// editor, 0 without an item; `more` sets what else the command shows.
template <typename More> int32_t wholePathState(IZApplication* app, ICommandItem* item, More more)
{
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    IZPdfEditor* editor = editorOf(document.get());
    if (!editor)
        return 1;
    if (!item)
        return 0;
    const bool full = editor->GetPathState(-1) == kPathStateFull;
    item->SetEnabled(full ? 1 : 0);
    // Runs last and only when both the editor and the item are there, so the callback can use them
    // without a null test.
    more(editor, full);
    return 0;
}
} // namespace

int32_t ZCommand_EditPathVertex::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    IZPdfEditor* editor = editorOf(document.get());
    if (!editor)
        return 1;
    if (!mayChangeContent(document.get()))
        return 1;
    // The drawing tool is taken off in both directions of the toggle; ending vertex editing does
    // not bring the earlier shape back.
    editor->SetPathShapeKind(0);
    editor->SetVertexEditing(!editor->IsVertexEditing());
    if (IZPdfView* view = document->GetView())
        view->Refresh(0);
    sendRightMenuClick("editVertex");
    return 0;
}

int32_t ZCommand_EditPathVertex::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    return wholePathState(app, item, [item](IZPdfEditor* editor, bool full) {
        // When the path is no longer whole the check mark goes, even if the editor still reports
        // vertex editing.
        item->SetChecked(full && editor->IsVertexEditing() ? 1 : 0);
    });
}

int32_t ZCommand_EditPathMask::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    IZPdfEditor* editor = editorOf(document.get());
    if (!view || !editor)
        return 1;
    IZPdfPathMaskTool* mask = view->GetPathMaskTool();
    if (!mask)
        return 1;
    if (!mayChangeContent(document.get()))
        return 1;
    // Vertex editing and the drawing tool are ended before the mask tool starts, so that neither
    // stays on beside it.
    if (editor->IsVertexEditing())
        editor->SetVertexEditing(false);
    if (editor->GetPathShapeKind() != 0)
        editor->SetPathShapeKind(0);
    // Unlike the vertex command this is no toggle: with the mask already active nothing is
    // switched, but the click is still reported. ChooseInsertFile is one place where the mask is
    // ended.
    if (!mask->IsActive()) {
        mask->Activate();
        view->Refresh(0);
    }
    sendRightMenuClick("crop_mask");
    return 0;
}

int32_t ZCommand_EditPathMask::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    // The callback is empty because only the enabled state is set; the item does not show whether
    // the mask is active.
    return wholePathState(app, item, [](IZPdfEditor*, bool) {});
}
