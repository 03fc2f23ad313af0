#include "commands/file_edit/table_commands.h"

#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/ui.h"
#include "framework/host/view.h"
#include "framework/host/view_services.h"
#include "services/command_helpers.h"
#include "services/host_query.h"
#include "services/permissions.h"
#include "services/usage_events.h"

using namespace moranehelper;

MORANE_COMMAND_INSTANCE(ZCommand_TableCellFillColor)
MORANE_COMMAND_INSTANCE(ZCommand_InsertTable)
MORANE_COMMAND_INSTANCE(ZCommand_InsertTablePalette)
MORANE_COMMAND_INSTANCE(ZCommand_TableCellAlignmentPalette)
MORANE_COMMAND_INSTANCE(ZCommand_TableCellHAlignPopup)
MORANE_COMMAND_INSTANCE(ZCommand_TableCellVAlignPopup)
MORANE_COMMAND_INSTANCE(ZCommand_TableBorderDisplay)
MORANE_COMMAND_INSTANCE(ZCommand_EditRecognizeTable)
MORANE_COMMAND_INSTANCE(ZCommand_PrevRecognizeText)

namespace {

constexpr uint32_t kInsertTableDialog = 16556;

// The nine combined codes, in the palette's order: vertical step x 3 + horizontal step.
constexpr int kPaletteCodes[] = { 9, 17, 33, 10, 18, 34, 12, 20, 36 };
constexpr int kHorizontalCodes[] = { 8, 16, 32 };
constexpr int kVerticalCodes[] = { 1, 2, 4 };

// A control's entries, and how its state reads a palette entry back: the
// palette shows the entry, the popups the entry's step on their own axis.
struct AlignmentRow {
    uint32_t id;
    const int* codes;
    int count;
    int divisor;
    int modulus;
};
constexpr AlignmentRow kAlignmentRows[] = {
    { 42583, kPaletteCodes, 9, 1, 9 },
    { 42584, kHorizontalCodes, 3, 1, 3 },
    { 42585, kVerticalCodes, 3, 3, 3 },
};
const AlignmentRow& alignmentRow(uint32_t id)
{
    for (const AlignmentRow& row : kAlignmentRows)
        if (row.id == id)
            return row;
    return kAlignmentRows[0];
}

// The border list's Values 2 to 10; any other Value shows no border.
uint32_t borderMask(int value)
{
    static const uint32_t masks[] = { 255, 16, 32, 2, 8, 1, 4, 128, 64 };
    return value >= 2 && value <= 10 ? masks[value - 2] : 0;
}

// The source of the insert report, by the control that started it.
QString entranceName(IZApplication* app, IZCommandParams* params)
{
    static const struct {
        const char* control;
        const char* name;
    } names[] = {
        { "Edit_AddTable", "edit_tab" },
        { "TableTab_AddTable", "edit_table_tab" },
        { "RightMenu_AddTable", "right_menu_read" },
        { "Edit_Right_Menu_Insert_Table", "right_menu" },
    };
    QString id;
    GetTriggerProperty(app, params, QStringLiteral("id"), &id);
    for (const auto& n : names)
        if (id == QLatin1String(n.control))
            return QLatin1String(n.name);
    return QStringLiteral("insert_tab");
}

// What both inserts need before they ask for rows and columns.
struct InsertContext {
    ComPtr<IZPdfDocument> document;
    IZMainWindow* mainWindow = nullptr;
    IZPdfView* view = nullptr;
    QString source;
};
bool prepareInsert(IZCommandParams* params, IZApplication* app, InsertContext* c)
{
    if (!params || !app)
        return false;
    c->document = ActivePdfDocumentOf(app);
    c->mainWindow = app->GetMainWindow();
    c->view = app->GetActiveView();
    if (!c->document || !c->mainWindow || !c->view)
        return false;
    if (!CheckDocumentPermission(c->document.get(), PermModify, true))
        return false;
    c->source = entranceName(app, params);
    return true;
}

// Hands the table to the editor at the pointer and reports it.
void insertTable(const InsertContext& c, IZPdfEditor* editor, int rows, int columns)
{
    int32_t x = 0;
    int32_t y = 0;
    if (IZCursorService* cursor = c.view->GetCursorService()) {
        x = cursor->GetCursorPosX();
        y = cursor->GetCursorPosY();
        cursor->SetCursor(0);
    }
    const PdfTableInsertRecord record { y, x, columns, rows };
    editor->SetPendingTable(&record);
    editor->BeginTableInsert(true);
    SendUsageEvent(QStringLiteral("pdf_func_source"),
        { { QStringLiteral("funcname"), QStringLiteral("InsertTable") },
            { QStringLiteral("source"), c.source },
            { QStringLiteral("type"), QStringLiteral("addevalue") },
            { QStringLiteral("row"), QString::number(rows) },
            { QStringLiteral("col"), QString::number(columns) } });
}

// The command's own Value; false when the query fails.
bool ownValue(IZCommandParams* params, int64_t hostArg, uint32_t cmdId, int32_t* value)
{
    *value = 0;
    if (!params)
        return true;
    return SUCCEEDED(params->QueryProperty(hostArg, commandKey(PropValue, cmdId), 0, value));
}

IZPdfEditor* editorOf(IZPdfDocument* document)
{
    return document ? document->GetEditor() : nullptr;
}

} // namespace

int32_t ZCommand_InsertTable::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    InsertContext c;
    if (!prepareInsert(params, app, &c))
        return 1;
    c.mainWindow->SetTool(0);
    IZUiService* ui = app->GetUiService();
    if (!ui)
        return 1;
    // Rows, then columns; the dialog fills them when confirmed.
    int32_t data[2] = { 0, 0 };
    ComPtr<IZDialog> dialog;
    if (FAILED(ui->CreateDialog(kInsertTableDialog, nullptr, 0, 0, data, dialog.put())) || !dialog
        || dialog->Exec() != 1)
        return 1;
    dialog.reset();
    const int rows = data[0];
    const int columns = data[1];
    if (rows < 1 || columns < 1)
        return 1;
    IZPdfEditor* editor = editorOf(c.document.get());
    if (!editor)
        return 1;
    insertTable(c, editor, rows, columns);
    return 0;
}

int32_t ZCommand_InsertTablePalette::Execute(
    int64_t hostArg, uint32_t cmdId, uint32_t, IZCommandParams* params, IZApplication* app)
{
    InsertContext c;
    if (!prepareInsert(params, app, &c))
        return 1;
    int32_t value = 0;
    if (!ownValue(params, hostArg, cmdId, &value))
        return 1;
    // Rows in the low half, columns in the high half.
    const int rows = value & 0xFFFF;
    const int columns = (value >> 16) & 0xFFFF;
    if (rows == 0 || columns == 0)
        return 1;
    IZPdfEditor* editor = editorOf(c.document.get());
    if (!editor)
        return 1;
    c.mainWindow->SetTool(0);
    insertTable(c, editor, rows, columns);
    return 0;
}

int32_t ZCommand_InsertTablePalette::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!app || !item)
        return 1;
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    if (!document)
        return 0;
    IZPdfEditor* editor = editorOf(document.get());
    if (!editor)
        return 1;
    item->SetEnabled(1);
    item->SetVisible(1);
    item->SetChecked(0);
    item->SetEnabled(HasDocumentPermission(document.get(), PermModify));
    item->SetVisible(editor->IsTableFeatureAvailable());
    return 0;
}

int32_t ZCellAlignmentCommand::Execute(
    int64_t hostArg, uint32_t cmdId, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    IZPdfEditor* editor = editorOf(document.get());
    if (!editor)
        return 1;
    if (!CheckDocumentPermission(document.get(), PermModify, true))
        return 1;
    const AlignmentRow& row = alignmentRow(rowId());
    int32_t entry = 0;
    ownValue(params, hostArg, cmdId, &entry);
    editor->SetCellAlignment(entry >= 0 && entry < row.count ? row.codes[entry] : 0, 0);
    return 0;
}

int32_t ZCellAlignmentCommand::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    IZPdfEditor* editor = editorOf(document.get());
    if (!editor)
        return 1;
    if (!item)
        return 0;
    int code = 0;
    editor->GetCellAlignment(&code, 0);
    const AlignmentRow& row = alignmentRow(rowId());
    int value = 0;
    // Only the nine combined codes are recognised.
    for (int i = 0; i < 9; ++i)
        if (kPaletteCodes[i] == code)
            value = i / row.divisor % row.modulus;
    item->SetValue(value);
    return 0;
}

int32_t ZCommand_TableBorderDisplay::Execute(
    int64_t hostArg, uint32_t cmdId, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    IZPdfEditor* editor = editorOf(document.get());
    if (!editor)
        return 1;
    if (!CheckDocumentPermission(document.get(), PermModify, true))
        return 1;
    int32_t value = 0;
    ownValue(params, hostArg, cmdId, &value);
    editor->SetTableBorders(borderMask(value));
    return 0;
}

int32_t ZRecognitionSwitchCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    if (!app)
        return 0;
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    IZPdfEditor* editor = editorOf(document.get());
    if (!editor)
        return 1;
    if (rowId() == 42587) {
        editor->SwitchTableRecognition();
        return 0;
    }
    editor->SwitchPreRecognition();
    SendUsageEventField(QStringLiteral("pdf_addevalue_preocr_switch"), QStringLiteral("action"),
        editor->IsPreRecognitionOn() ? QStringLiteral("open") : QStringLiteral("close"));
    return 0;
}

int32_t ZRecognitionSwitchCommand::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!app || !item)
        return 0;
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    IZPdfEditor* editor = editorOf(document.get());
    if (!editor)
        return 1;
    if (rowId() == 42587) {
        item->SetEnabled(editor->IsTableFeatureAvailable());
        item->SetChecked(editor->IsTableRecognitionOn() ? 1 : 0);
    } else {
        item->SetVisible(editor->IsPreRecognitionAvailable() ? 1 : 0);
        item->SetChecked(editor->IsPreRecognitionOn() ? 1 : 0);
    }
    return 0;
}
