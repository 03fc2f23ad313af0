/*
 * Runs the table commands against a test host and compares their return values, the editor calls
 * they cause, the usage events they send and the states they set. A command is run with parameters
 * that carry a trigger id or a value; the test document, editor and UI service then record what
 * reaches them. Reading the calls or the events empties the record, so each check covers what
 * happened since the last one. Arrangements such as a refused right or a removed editor last until
 * the test changes them back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "commands/file_edit/table_commands.h"
#include "testhost/editing.h"
#include "testhost/params.h"
#include "testhost/ui.h"
#include "testhost/view_services.h"
#include "tests/support/command_run.h"

using testhost::CallLog;

namespace {

// Adds an equipped view to the command runner, with a known pointer position and ready parameters.
class TableCommandsTest : public CommandRunTest {
protected:
    void SetUp() override
    {
        CommandRunTest::SetUp();
        rig = host.equipView(d.view, d.document);
        // The two coordinates differ, so a swap of x and y would show in SetPendingTable, which
        // must get x=70 and y=90.
        rig.cursor->position = QPoint(70, 90);
        params = host.newParams();
        // Setting up may itself leave calls and events behind; both records are emptied so that
        // the first check sees the command alone.
        CallLog::take();
        sent();
    }
    // Keeps the calls that make up an insertion or a table change and drops the rest, so the tests
    // can compare whole lists and thereby the order.
    static QStringList editorCalls()
    {
        return calls({ "MainWindow.SetTool", "CursorService.SetCursor", "Editor.SetPendingTable",
            "Editor.BeginTableInsert", "Editor.SetCellAlignment", "Editor.SetTableBorders",
            "UiService.CreateDialog", "Dialog16556.Exec" });
    }

    // The name must fill the line or be followed by a space, so a longer operation name that
    // begins the same way does not count.
    static bool called(const QStringList& lines, const QString& op)
    {
        for (const QString& line : lines)
            if (line == op || line.startsWith(op + QLatin1Char(' ')))
                return true;
        return false;
    }

    testhost::TestHost::ViewRig rig;
    testhost::TestCommandParams* params = nullptr;
};

// The tool is reset before the dialog opens, and the pointer shape after it was accepted. The
// pending table has to be set before BeginTableInsert, which takes no size itself.
TEST_F(TableCommandsTest, DialogInsertsTheTableAtThePointer)
{
    ui->dialogData[16556] = { { "rows", 3 }, { "cols", 4 } };
    params->triggerProperties.insert("id", "TableTab_AddTable");
    EXPECT_EQ(run(ZCommand_InsertTable::Instance(), 42581, params), 0);
    EXPECT_EQ(editorCalls(),
        (QStringList { "MainWindow.SetTool 0", "UiService.CreateDialog id=16556 []",
            "Dialog16556.Exec 1", "CursorService.SetCursor 0",
            "Editor.SetPendingTable y=90 x=70 cols=4 rows=3", "Editor.BeginTableInsert true" }));
    EXPECT_EQ(sent(),
        QStringList { R"(event pdf_func_source col="4" funcname="InsertTable" row="3" )"
                      R"(source="edit_table_tab" type="addevalue")" });
}

// The trigger id is compared exactly, including case: "Edit_AddTable" gives edit_tab, while
// "edit_addtable" matches no special name and gives the default insert_tab.
TEST_F(TableCommandsTest, EntranceNameByControl)
{
    ui->dialogData[16556] = { { "rows", 1 }, { "cols", 1 } };
    const QPair<QString, QString> rows[] = {
        { "Edit_AddTable", "edit_tab" },
        { "TableTab_AddTable", "edit_table_tab" },
        { "RightMenu_AddTable", "right_menu_read" },
        { "Edit_Right_Menu_Insert_Table", "right_menu" },
        { "edit_addtable", "insert_tab" },
        { "", "insert_tab" },
    };
    for (const auto& row : rows) {
        testhost::TestCommandParams* p = host.newParams();
        // The last row sets no id property, which leads to the default as well.
        if (!row.first.isEmpty())
            p->triggerProperties.insert("id", row.first);
        EXPECT_EQ(run(ZCommand_InsertTable::Instance(), 42581, p), 0) << row.first.toStdString();
        const QStringList events = sent();
        // Ends the test when the count is wrong, because events[0] is read next.
        ASSERT_EQ(events.size(), 1);
        EXPECT_TRUE(events[0].contains(QStringLiteral("source=\"%1\"").arg(row.second)))
            << events[0].toStdString();
    }
}

// Every refusal returns 1, starts no insertion and sends no event, whether the cause is the
// dialog, the parameters, a service or the right to modify.
TEST_F(TableCommandsTest, InsertRefusals)
{
    struct Row {
        const char* name;
        std::function<void()> arrange;
        bool withParams;
    };
    const Row rows[] = {
        { "no rows",
            [&] {
                ui->dialogData[16556] = { { "rows", 0 }, { "cols", 4 } };
            },
            true },
        { "cancelled", [&] { ui->dialogAnswers[16556] = 2; }, true },
        { "dialog fails", [&] { ui->failingDialogs.insert(16556); }, true },
        { "no params", [] {}, false },
        { "no UI service", [&] { host.app()->uiService = nullptr; }, true },
        { "no editor", [&] { d.document->editor = nullptr; }, true },
        { "modify refused", [&] { refuseModify(); }, true },
    };
    for (const Row& row : rows) {
        // Restores a valid size, since the first row sets the rows to 0.
        ui->dialogData[16556] = { { "rows", 3 }, { "cols", 4 } };
        row.arrange();
        EXPECT_EQ(
            run(ZCommand_InsertTable::Instance(), 42581, row.withParams ? params : nullptr), 1)
            << row.name;
        // Just the final step is ruled out: tool or dialog calls may already have happened when
        // the command gives up.
        EXPECT_FALSE(called(CallLog::take(), "Editor.BeginTableInsert")) << row.name;
        EXPECT_TRUE(sent().isEmpty()) << row.name;
    }
}

// The value packs both sizes: 0x00040003 has 4 columns in the high 16 bits and 3 rows in the low
// 16. No dialog is involved, and a zero in either half is refused before the tool is touched.
TEST_F(TableCommandsTest, GridValueCarriesRowsAndColumns)
{
    EXPECT_EQ(run(ZCommand_InsertTablePalette::Instance(), 42582, entrance(0, 0x00040003)), 0);
    EXPECT_EQ(editorCalls(),
        (QStringList { "MainWindow.SetTool 0", "CursorService.SetCursor 0",
            "Editor.SetPendingTable y=90 x=70 cols=4 rows=3", "Editor.BeginTableInsert true" }));
    EXPECT_EQ(sent().size(), 1);
    for (int value : { 0x00040000, 0x00000003, 0 }) {
        EXPECT_EQ(run(ZCommand_InsertTablePalette::Instance(), 42582, entrance(0, value)), 1)
            << value;
        EXPECT_TRUE(editorCalls().isEmpty()) << value;
    }
    testhost::TestCommandParams* failing = entrance(0, 0x00040003);
    // The value itself would be valid; the command must go by the failed query and refuse.
    failing->setResult("QueryProperty", E_FAIL);
    EXPECT_EQ(run(ZCommand_InsertTablePalette::Instance(), 42582, failing), 1);
}

// A code joins a horizontal bit (8, 16, 32) and a vertical bit (1, 2, 4). The palette runs row by
// row, so entry 5, third column of the second row, gives 32 + 2 = 34.
TEST_F(TableCommandsTest, AlignmentEntriesAndCodes)
{
    struct Row {
        ICommandHandle* command;
        uint32_t id;
        QVector<int> codes; // by entry; one entry beyond gives 0
    };
    const Row rows[] = {
        { ZCommand_TableCellAlignmentPalette::Instance(), 42583,
            { 9, 17, 33, 10, 18, 34, 12, 20, 36 } },
        { ZCommand_TableCellHAlignPopup::Instance(), 42584, { 8, 16, 32 } },
        { ZCommand_TableCellVAlignPopup::Instance(), 42585, { 1, 2, 4 } },
    };
    for (const Row& row : rows) {
        // Starts one before the first entry and ends one past the last. Both extremes send code 0
        // to the editor, and the command still returns 0.
        for (int entry = -1; entry <= row.codes.size(); ++entry) {
            const int code = entry >= 0 && entry < row.codes.size() ? row.codes[entry] : 0;
            EXPECT_EQ(run(row.command, row.id, entrance(0, entry)), 0);
            EXPECT_EQ(editorCalls(),
                QStringList { QStringLiteral("Editor.SetCellAlignment %1 0").arg(code) })
                << row.id << " entry " << entry;
        }
    }
}

// The reverse of the codes: 34 reads back as palette entry 5, horizontal 2 and vertical 1. The
// last row has a horizontal bit without a vertical one; such an incomplete code reads as 0 in all
// three, even the horizontal one.
TEST_F(TableCommandsTest, AlignmentStatesReadTheNineCodesBack)
{
    // code -> palette, horizontal, vertical
    const int rows[][4]
        = { { 9, 0, 0, 0 }, { 17, 1, 1, 0 }, { 33, 2, 2, 0 }, { 10, 3, 0, 1 }, { 18, 4, 1, 1 },
              { 34, 5, 2, 1 }, { 12, 6, 0, 2 }, { 20, 7, 1, 2 }, { 36, 8, 2, 2 }, { 16, 0, 0, 0 } };
    ICommandHandle* commands[] = { ZCommand_TableCellAlignmentPalette::Instance(),
        ZCommand_TableCellHAlignPopup::Instance(), ZCommand_TableCellVAlignPopup::Instance() };
    for (const auto& row : rows) {
        d.editor->cellAlignment = row[0];
        for (int i = 0; i < 3; ++i) {
            // Starts at a value other than the expected 0, so the check shows that state filled it
            // in.
            int32_t r = -1;
            // The ids are consecutive, so the commands array must keep their order.
            const RecordingItem item = state(commands[i], 42583 + i, &r);
            EXPECT_EQ(r, 0);
            // The fallback -1 is in no row, so a value that was not set cannot pass.
            EXPECT_EQ(item.ints.value(PropValue, -1), row[i + 1]) << row[0] << " command " << i;
        }
    }
}

// The entry value is the position in masks: 2 sends 255 and 3 sends 16. Entries 0, 1 and 11 send
// 0, which is still a call to the editor and not a refusal.
TEST_F(TableCommandsTest, BorderListMasks)
{
    const uint32_t masks[] = { 0, 0, 255, 16, 32, 2, 8, 1, 4, 128, 64, 0 };
    for (int value = 0; value <= 11; ++value) {
        EXPECT_EQ(run(ZCommand_TableBorderDisplay::Instance(), 42586, entrance(0, value)), 0);
        EXPECT_EQ(editorCalls(),
            QStringList { QStringLiteral("Editor.SetTableBorders %1").arg(masks[value]) })
            << value;
    }
}

// Takes away the right, the editor and the document in turn; each loss alone makes the four
// commands return 1.
TEST_F(TableCommandsTest, ContentChangesNeedDocumentEditorAndModifyRight)
{
    ICommandHandle* commands[] = { ZCommand_TableCellAlignmentPalette::Instance(),
        ZCommand_TableCellHAlignPopup::Instance(), ZCommand_TableCellVAlignPopup::Instance(),
        ZCommand_TableBorderDisplay::Instance() };
    refuseModify();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(run(commands[i], 42583 + i, entrance(0, 1)), 1) << i;
        EXPECT_TRUE(editorCalls().isEmpty()) << i;
    }
    // Gives the modify right back, so that the next refusals come from the missing editor.
    d.document->permissions = 0xF3C;
    d.document->editor = nullptr;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(run(commands[i], 42583 + i, entrance(0, 1)), 1) << i;
        // The border command is left out here; its state is checked in PaletteAndFixedStates.
        if (i < 3) {
            EXPECT_EQ(state(commands[i], 42583 + i).calls, 0);
        }
    }
    host.closeDocument();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(run(commands[i], 42583 + i, entrance(0, 1)), 1) << i;
}

// Both switches flip the editor's flag, but table recognition sends no event, while the other
// reports "open" when it turns on and "close" when it turns off.
TEST_F(TableCommandsTest, RecognitionSwitches)
{
    EXPECT_EQ(run(ZCommand_EditRecognizeTable::Instance(), 42587), 0);
    EXPECT_TRUE(d.editor->tableRecognition);
    EXPECT_TRUE(sent().isEmpty());
    RecordingItem item = state(ZCommand_EditRecognizeTable::Instance(), 42587);
    EXPECT_EQ(item.ints, (QMap<uint32_t, int> { { PropEnabled, 1 }, { PropChecked, 1 } }));

    for (const char* action : { "open", "close" }) {
        EXPECT_EQ(run(ZCommand_PrevRecognizeText::Instance(), 42593), 0);
        EXPECT_EQ(sent(),
            QStringList { QStringLiteral(R"(event pdf_addevalue_preocr_switch action="%1")")
                              .arg(QLatin1String(action)) });
    }
    // An unavailable feature is hidden, yet its check mark still follows the flag. Comparing the
    // whole map also shows that the enabled property is not set.
    d.editor->preRecognitionAvailable = false;
    d.editor->preRecognition = true;
    item = state(ZCommand_PrevRecognizeText::Instance(), 42593);
    EXPECT_EQ(item.ints, (QMap<uint32_t, int> { { PropVisible, 0 }, { PropChecked, 1 } }));

    // With both pointers null the command returns 0, unlike the closed document below, which gives
    // 1.
    EXPECT_EQ(ZCommand_PrevRecognizeText::Instance()->Execute(0, 42593, 0, nullptr, nullptr), 0);
    d.document->editor = nullptr;
    int32_t r = 0;
    EXPECT_EQ(run(ZCommand_EditRecognizeTable::Instance(), 42587), 1);
    EXPECT_EQ(state(ZCommand_EditRecognizeTable::Instance(), 42587, &r).calls, 0);
    EXPECT_EQ(r, 1);
    host.closeDocument();
    EXPECT_EQ(run(ZCommand_PrevRecognizeText::Instance(), 42593), 1);
    EXPECT_TRUE(sent().isEmpty());
}

// An unavailable table feature hides the palette but leaves it enabled; the refused right together
// with the security type disables it.
TEST_F(TableCommandsTest, PaletteAndFixedStates)
{
    d.editor->tableFeatureAvailable = 0;
    int32_t r = -1;
    RecordingItem item = state(ZCommand_InsertTablePalette::Instance(), 42582, &r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(item.ints,
        (QMap<uint32_t, int> { { PropEnabled, 1 }, { PropVisible, 0 }, { PropChecked, 0 } }));
    refuseModify();
    d.document->securityType = 2;
    EXPECT_EQ(state(ZCommand_InsertTablePalette::Instance(), 42582).enabled(), 0);

    // Neither case sets a property, but the results differ: 1 without an editor, 0 without a
    // document.
    d.document->editor = nullptr;
    EXPECT_EQ(state(ZCommand_InsertTablePalette::Instance(), 42582, &r).calls, 0);
    EXPECT_EQ(r, 1);
    host.closeDocument();
    EXPECT_EQ(state(ZCommand_InsertTablePalette::Instance(), 42582, &r).calls, 0);
    EXPECT_EQ(r, 0);
    // The insert command is enabled even without a document; the border list keeps its defaults.
    EXPECT_EQ(state(ZCommand_InsertTable::Instance(), 42581).enabled(), 1);
    EXPECT_EQ(state(ZCommand_TableBorderDisplay::Instance(), 42586, &r).calls, 0);
    EXPECT_EQ(r, 0);
}

} // namespace
