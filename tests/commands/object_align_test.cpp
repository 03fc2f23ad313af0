/*
 * Runs the commands of the alignment panel against a test editor and checks their answers, editor
 * calls, events and states. A panel index carried in the parameters becomes the code given to the
 * editor's AlignObjects, while the three reference commands write the editor's alignReference.
 * That reference, together with the number of selected objects, then decides whether aligning and
 * distributing are enabled. Reading the recorded calls or events empties them, so each check sees
 * only what has happened since the last reading. The last tests take away the editor, the document
 * or the right to modify.
 */
#include <gtest/gtest.h>

#include "commands/file_edit/object_align_commands.h"
#include "testhost/editing.h"
#include "testhost/params.h"
#include "tests/support/command_run.h"

using testhost::CallLog;

namespace {

class ObjectAlignTest : public CommandRunTest {
protected:
    void SetUp() override
    {
        CommandRunTest::SetUp();
        params = host.newParams();
    }
    // Params carrying the panel index on the alignment command's Value.
    testhost::TestCommandParams* panel(int index, const QString& control = QString())
    {
        testhost::TestCommandParams* p = host.newParams();
        // The index goes under the alignment command's key, the one the distribution command reads
        // too.
        p->keyed.insert(commandKey(PropValue, 42588), index);
        // Without a control name no trigger id is set, and the run then sends no source event.
        if (!control.isEmpty())
            p->triggerProperties.insert("id", control);
        return p;
    }
    static QStringList editorCalls()
    {
        return calls({ "Editor.AlignObjects", "Editor.SetAlignReference" });
    }
    testhost::TestCommandParams* params = nullptr;
};

// The placeholder takes the whole button attribute, because the panel's actions use button2 and
// the references button1.
const QString kClick
    = R"(event pdf_dialog_click %1 dialogname="alignment_panel" funcname="alignment")";

TEST_F(ObjectAlignTest, EnablementBySelectionAndReference)
{
    // selected count, reference -> alignment (threshold 2), distribution (threshold 3)
    for (int count = 0; count <= 3; ++count) {
        for (int reference = 0; reference <= 2; ++reference) {
            d.editor->selectedObjectCount = count;
            d.editor->alignReference = reference;
            // Reference 1, the page, makes a single object enough. One object with reference 1
            // enables both commands, two with reference 0 only the alignment, and none enables
            // nothing.
            const bool page = reference == 1 && count >= 1;
            EXPECT_EQ(state(ZCommand_ObjectAlignment::Instance(), 42588).enabled(),
                count >= 2 || page ? 1 : 0)
                << count << " " << reference;
            EXPECT_EQ(state(ZCommand_ObjectDistribute::Instance(), 42592).enabled(),
                count >= 3 || page ? 1 : 0)
                << count << " " << reference;
        }
    }
    d.document->editor = nullptr;
    EXPECT_EQ(state(ZCommand_ObjectAlignment::Instance(), 42588).enabled(), 0);
    host.closeDocument();
    EXPECT_EQ(state(ZCommand_ObjectDistribute::Instance(), 42592).enabled(), 0);
}

TEST_F(ObjectAlignTest, PanelIndexChoosesTheCode)
{
    const char* names[] = { "top", "vertical", "bottom", "left", "horizontal", "right", "center",
        "horizontal_dist", "vertical_dist" };
    // Runs one step past both ends. Indexes 0 to 8 reach the editor unchanged, so 4 calls
    // AlignObjects 4 and reports "horizontal"; -1 and 9 answer 1 with no call and no event.
    for (int index = -1; index <= 9; ++index) {
        const int32_t r = run(ZCommand_ObjectAlignment::Instance(), 42588, panel(index));
        if (index < 0 || index > 8) {
            EXPECT_EQ(r, 1) << index;
            EXPECT_TRUE(editorCalls().isEmpty()) << index;
            EXPECT_TRUE(sent().isEmpty()) << index;
            continue;
        }
        EXPECT_EQ(r, 0) << index;
        EXPECT_EQ(
            editorCalls(), QStringList { QStringLiteral("Editor.AlignObjects %1").arg(index) });
        EXPECT_EQ(sent(),
            QStringList { kClick.arg(QStringLiteral(R"(button2="%1")").arg(names[index])) });
    }
    // No parameter object: no index.
    EXPECT_EQ(run(ZCommand_ObjectAlignment::Instance(), 42588, nullptr), 1);
}

TEST_F(ObjectAlignTest, DistributionReadsTheAlignmentValue)
{
    testhost::TestCommandParams* p = host.newParams();
    // Both keys are filled with different values so that the call shows which one is read: 7 from
    // 42588. With only its own key filled, the command answers 1.
    p->keyed.insert(commandKey(PropValue, 42588), 7);
    p->keyed.insert(commandKey(PropValue, 42592), 2);
    EXPECT_EQ(run(ZCommand_ObjectDistribute::Instance(), 42592, p), 0);
    EXPECT_EQ(editorCalls(), QStringList { "Editor.AlignObjects 7" });
    testhost::TestCommandParams* own = host.newParams();
    own->keyed.insert(commandKey(PropValue, 42592), 2);
    EXPECT_EQ(run(ZCommand_ObjectDistribute::Instance(), 42592, own), 1);
}

TEST_F(ObjectAlignTest, SourceFromTheTriggerId)
{
    // The source is the id's part before the underscore in lower case, so Align_Panel gives align.
    // An id without an underscore is used whole.
    const QPair<QString, QString> rows[] = {
        { "Align_Panel", "align" },
        { "Nounderscore", "nounderscore" },
    };
    for (const auto& row : rows) {
        EXPECT_EQ(run(ZCommand_ObjectAlignment::Instance(), 42588, panel(0, row.first)), 0);
        EXPECT_EQ(sent(),
            (QStringList { kClick.arg(R"(button2="top")"),
                QStringLiteral(
                    R"(event pdf_func_source funcname="alignment" source="%1" type="addevalue")")
                    .arg(row.second) }));
    }
    // An empty id sends no source.
    EXPECT_EQ(run(ZCommand_ObjectAlignToPage::Instance(), 42590, params), 0);
    EXPECT_EQ(sent(), QStringList { kClick.arg(R"(button1="current_page")") });
}

TEST_F(ObjectAlignTest, ReferencesSetAndShowTheEditorsReference)
{
    const struct {
        ICommandHandle* command;
        uint32_t id;
        int reference;
        const char* usage;
    } rows[] = {
        { ZCommand_ObjectAlignToGroup::Instance(), 42589, 0, "current_objects" },
        { ZCommand_ObjectAlignToPage::Instance(), 42590, 1, "current_page" },
        { ZCommand_ObjectAlignToLastObject::Instance(), 42591, 2, "last_object" },
    };
    for (const auto& row : rows) {
        EXPECT_EQ(run(row.command, row.id, params), 0);
        EXPECT_EQ(d.editor->alignReference, row.reference);
        EXPECT_EQ(
            sent(), QStringList { kClick.arg(QStringLiteral(R"(button1="%1")").arg(row.usage)) });
        // The three references act as one choice: after each run exactly the command just used
        // shows as checked.
        for (const auto& other : rows)
            EXPECT_EQ(state(other.command, other.id).ints.value(PropChecked, -1),
                other.reference == row.reference ? 1 : 0);
    }
    // Without an editor they still report and succeed, and show nothing.
    d.document->editor = nullptr;
    EXPECT_EQ(run(rows[0].command, rows[0].id, params), 0);
    EXPECT_EQ(sent().size(), 1);
    // Counts the calls made on the item: without an editor the state is left untouched, not set to
    // unchecked.
    EXPECT_EQ(state(rows[0].command, rows[0].id).calls, 0);
    d.document->editor = d.editor;
    EXPECT_EQ(run(ZCommand_ObjectAlignment::Instance(), 42588, panel(3)), 0);
    // The alignment run above leaves a call and an event behind. Both are emptied here, so the
    // check after closing the document starts from nothing.
    CallLog::take();
    sent();
    host.closeDocument();
    EXPECT_EQ(run(rows[1].command, rows[1].id, params), 1);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(ObjectAlignTest, PanelWithoutModifyRightChangesNothing)
{
    // 0xF3C without bit 8 is 0xF34.
    d.document->permissions = 0xF3C & ~8u;
    d.document->permissionRestricted = 1;
    EXPECT_EQ(run(ZCommand_ObjectAlignment::Instance(), 42588, panel(4)), 1);
    EXPECT_TRUE(editorCalls().isEmpty());
    EXPECT_TRUE(sent().isEmpty());
    // Without an editor there is nothing to change: the click is still reported.
    d.document->editor = nullptr;
    // The right to modify is still missing here, yet the answer is 0: without an editor that right
    // does not decide the outcome.
    EXPECT_EQ(run(ZCommand_ObjectAlignment::Instance(), 42588, panel(4)), 0);
    EXPECT_EQ(sent(), QStringList { kClick.arg(R"(button2="horizontal")") });
}

} // namespace
