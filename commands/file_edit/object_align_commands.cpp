/*
 * Turns the alignment controls into calls on the active document's editor. The reference commands
 * store in the editor what objects are aligned to; the panel commands pass it an index from 0 to 8
 * and read the stored reference back to decide whether they are enabled. That reference lives in
 * the editor, not in the commands, and each command finds its own case by the row id of its class.
 * Both kinds report the click only after the editor step.
 */
#include "commands/file_edit/object_align_commands.h"

#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "services/command_helpers.h"
#include "services/host_query.h"
#include "services/permissions.h"
#include "services/usage_events.h"

using namespace moranehelper;

MORANE_COMMAND_INSTANCE(ZCommand_ObjectAlignment)
MORANE_COMMAND_INSTANCE(ZCommand_ObjectAlignToGroup)
MORANE_COMMAND_INSTANCE(ZCommand_ObjectAlignToPage)
MORANE_COMMAND_INSTANCE(ZCommand_ObjectAlignToLastObject)
MORANE_COMMAND_INSTANCE(ZCommand_ObjectDistribute)

namespace {

constexpr uint32_t kAlignmentId = 42588;
// Must stay equal to the reference of the 42590 row below, as the panel commands compare it with
// the editor's value.
constexpr int kPageReference = 1;

// The references by command, with their usage values.
struct ReferenceRow {
    uint32_t id;
    int reference;
    const char* usage;
};
constexpr ReferenceRow kReferences[] = {
    { 42589, 0, "current_objects" },
    { 42590, 1, "current_page" },
    { 42591, 2, "last_object" },
};
// An id outside the table gets the first row, so the result can be used without a test. The three
// reference commands carry 42589 to 42591 and each finds its own row.
const ReferenceRow& referenceRow(uint32_t id)
{
    for (const ReferenceRow& row : kReferences)
        if (row.id == id)
            return row;
    return kReferences[0];
}

// The panel's choices; the index is the editor's code.
const char* const kPanelNames[] = { "top", "vertical", "bottom", "left", "horizontal", "right",
    "center", "horizontal_dist", "vertical_dist" };

// Takes a null document, so callers can pass on the result of a failed lookup and test only the
// editor.
IZPdfEditor* editorOf(IZPdfDocument* document)
{
    return document ? document->GetEditor() : nullptr;
}

// The key tells the two groups of the panel apart: "button1" for a reference, "button2" for an
// alignment or distribution.
void sendPanelClick(const char* key, const char* value)
{
    SendUsageEvent(QStringLiteral("pdf_dialog_click"),
        { { QStringLiteral("funcname"), QStringLiteral("alignment") },
            { QStringLiteral("dialogname"), QStringLiteral("alignment_panel") },
            { QLatin1String(key), QLatin1String(value) } });
}

// "pdf_func_source" with the trigger id up to its first underscore, when there is one.
void sendSource(IZApplication* app, IZCommandParams* params)
{
    QString id;
    GetTriggerProperty(app, params, QStringLiteral("id"), &id);
    if (id.isEmpty())
        return;
    // An id "Edit_Align" is sent as "edit"; one without an underscore is sent whole, in lower
    // case.
    SendUsageEvent(QStringLiteral("pdf_func_source"),
        { { QStringLiteral("funcname"), QStringLiteral("alignment") },
            { QStringLiteral("source"), id.section(QLatin1Char('_'), 0, 0).toLower() },
            { QStringLiteral("type"), QStringLiteral("addevalue") } });
}

} // namespace

namespace moranehelper {

int RunAlignmentPanel(IZCommandParams* params, IZApplication* app)
{
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    if (!document || !app->GetMainWindow())
        return 1;
    // Alignment and distribution both read the alignment command's Value.
    int32_t index = -1;
    // Without params the index stays -1, which the range test below refuses.
    if (params)
        params->QueryProperty(0, commandKey(PropValue, kAlignmentId), 0, &index);
    // The range is that of kPanelNames, which is indexed further down: 4 stands for "horizontal".
    // A new choice needs both the name and the wider range.
    if (index < 0 || index > 8)
        return 1;
    // A refused permission returns before any event is sent. Without an editor the click is still
    // reported and the result is 0.
    if (IZPdfEditor* editor = editorOf(document.get())) {
        if (!CheckDocumentPermission(document.get(), PermModify, true))
            return 1;
        editor->AlignObjects(index);
    }
    sendPanelClick("button2", kPanelNames[index]);
    sendSource(app, params);
    return 0;
}

} // namespace moranehelper

int32_t ZAlignReferenceCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    if (!document || !app->GetMainWindow())
        return 1;
    const ReferenceRow& row = referenceRow(rowId());
    if (IZPdfEditor* editor = editorOf(document.get()))
        editor->SetAlignReference(row.reference);
    sendPanelClick("button1", row.usage);
    sendSource(app, params);
    return 0;
}

int32_t ZAlignReferenceCommand::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    // The references differ, so at most one of the three commands matches and they show as a
    // single choice. Without an editor the check mark is left as it was.
    if (IZPdfEditor* editor = editorOf(document.get()))
        item->SetChecked(editor->GetAlignReference() == referenceRow(rowId()).reference ? 1 : 0);
    return 0;
}

int32_t ZAlignPanelCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    return RunAlignmentPanel(params, app);
}

int32_t ZAlignPanelCommand::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    IZPdfEditor* editor = editorOf(document.get());
    bool enabled = false;
    if (editor) {
        // Two selected objects enable alignment but not distribution, which needs three. With the
        // page as reference a single object is enough for either.
        const int threshold = rowId() == kAlignmentId ? 2 : 3;
        const int count = editor->GetSelectedObjectCount();
        enabled
            = count >= threshold || (count >= 1 && editor->GetAlignReference() == kPageReference);
    }
    item->SetEnabled(enabled ? 1 : 0);
    return 0;
}
