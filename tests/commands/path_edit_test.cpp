/*
 * Runs the path tool, transform, vertex and mask commands against a test host and checks return
 * codes, editor and document state, logged host calls and sent events. The fixture puts a path
 * transform on the editor and a mask tool on the view before each test, then empties both logs.
 * From there a test changes a few fields, runs a command by its instance and id, and compares the
 * log with an exact list. Reading a log also empties it, so the order of reads decides which run a
 * check covers.
 */
#include <gtest/gtest.h>

#include "commands/file_edit/path_edit_commands.h"
#include "testhost/content_edit.h"
#include "testhost/editing.h"
#include "testhost/params.h"
#include "testhost/view_services.h"
#include "tests/support/command_run.h"

using testhost::CallLog;

namespace {

class PathEditTest : public CommandRunTest {
protected:
    void SetUp() override
    {
        // The base set-up must come first, because the lines below use the host and the document
        // that it provides.
        CommandRunTest::SetUp();
        rig = host.equipView(d.view, d.document);
        transform = host.adopt(new testhost::TestPathTransform);
        mask = host.adopt(new testhost::TestPathMaskTool);
        d.view->pathMaskTool = mask;
        d.editor->pathTransform = transform;
        params = host.newParams();
        // Set-up itself may log calls and send events. Both logs are emptied here so that a test's
        // exact lists hold what its own commands did.
        CallLog::take();
        sent();
    }
    // Builds parameters that name the control that started the command, under the trigger property
    // "id". InsertTabLeavesTheEditorModeAlone uses it to show that the same kind of command acts
    // differently by control.
    testhost::TestCommandParams* from(const QString& control)
    {
        testhost::TestCommandParams* p = host.newParams();
        p->triggerProperties.insert("id", control);
        return p;
    }
    // Builds parameters that say which shell menu the command came from. An empty type still
    // inserts the key, so that case tests an empty value and not an absent one.
    testhost::TestCommandParams* shellEntry(const QString& type)
    {
        testhost::TestCommandParams* p = host.newParams();
        p->values.insert("shellEntryType", type);
        return p;
    }
    // Picks out the four calls that switch the drawing mode. The result follows the order in which
    // they were logged, not the order of this filter, which is why EllipseOnThenOff can check
    // their sequence.
    static QStringList modeCalls()
    {
        return calls({ "Editor.SetPathShapeKind", "Editor.SetEditMode", "Document.SetPathEditing",
            "Document.SetHandTool" });
    }

    testhost::TestHost::ViewRig rig;
    // Both tools are created anew in SetUp and handed to the host with adopt, so the fixture does
    // not delete them. The pointers stay here for tests to inspect.
    testhost::TestPathTransform* transform = nullptr;
    testhost::TestPathMaskTool* mask = nullptr;
    testhost::TestCommandParams* params = nullptr;
};

// Expected ahead of the result event when a tool is switched on while path editing is still off.
// Tests that start with path editing on expect the result event alone.
const QString kSource
    = R"(event pdf_func_source funcname="path" source="pdf_co_edittab" type="addevalue")";

TEST_F(PathEditTest, EllipseOnThenOff)
{
    EXPECT_EQ(run(ZCommand_PathEllipse::Instance(), 3137, params), 0);
    EXPECT_EQ(d.editor->pathShapeKind, 4);
    EXPECT_TRUE(d.document->pathEditing);
    EXPECT_EQ(d.editor->editMode, 7);
    // The order matters here: the shape kind is set first and the edit mode last, after the hand
    // tool and path editing calls.
    EXPECT_EQ(modeCalls(),
        (QStringList { "Editor.SetPathShapeKind 4", "Document.SetHandTool false true",
            "Document.SetPathEditing true", "Editor.SetEditMode 7" }));
    EXPECT_EQ(
        sent(), (QStringList { kSource, R"(event pdf_func_result button1="o" funcname="path")" }));

    // A second run of the same command finds its own kind 4 active and switches off. Kind and edit
    // mode both go back to 0, and no event is sent.
    EXPECT_EQ(run(ZCommand_PathEllipse::Instance(), 3137, params), 0);
    EXPECT_EQ(d.editor->pathShapeKind, 0);
    EXPECT_EQ(d.editor->editMode, 0);
    EXPECT_TRUE(d.document->pathEditing) << "switching the tool off keeps path editing";
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(PathEditTest, ShapeToolOnAndOff)
{
    // Each row holds the kind before and the kind expected after. From 0 the command turns on kind
    // 1. From 3 it goes to 0, just as it does from its own kind 1, so it does not change over from
    // 3 to 1.
    const int rows[][2] = { { 0, 1 }, { 3, 0 }, { 1, 0 } };
    for (const auto& row : rows) {
        d.editor->pathShapeKind = row[0];
        EXPECT_EQ(run(ZCommand_PathShape::Instance(), 3133, params), 0);
        EXPECT_EQ(d.editor->pathShapeKind, row[1]) << row[0];
    }
    // Drops the events of the loop, so the check below sees a single run. That run starts from
    // kind 0 and is therefore a switch-on.
    sent();
    d.editor->pathShapeKind = 0;
    run(ZCommand_PathShape::Instance(), 3133, params);
    EXPECT_EQ(sent(), QStringList { R"(event pdf_func_result button1="l" funcname="path")" });
}

TEST_F(PathEditTest, InsertTabLeavesTheEditorModeAlone)
{
    // Path editing is on beforehand, so neither run is expected to send the source event.
    d.document->pathEditing = true;
    d.editor->editMode = 3;
    EXPECT_EQ(run(ZCommand_PathRectangle::Instance(), 3135, from("Path_Rect_Insert")), 0);
    EXPECT_EQ(d.editor->editMode, 3);
    EXPECT_EQ(sent(), QStringList { R"(event pdf_func_result button2="r" funcname="path")" });

    // This id ends in a lower-case "insert", and the expected result differs: the edit mode goes
    // from 3 to 7, where the rectangle run above left it at 3. Keep the spelling of both ids as it
    // is.
    EXPECT_EQ(run(ZCommand_PathRoundRect::Instance(), 3136, from("Path_Round_insert")), 0);
    EXPECT_EQ(d.editor->editMode, 7);
    EXPECT_EQ(sent(), QStringList { R"(event pdf_func_result button1="u" funcname="path")" });
}

TEST_F(PathEditTest, MixedEditingAndTheHandTool)
{
    // With edit kind 7 and path editing already on, the expected hand tool call is "true true".
    // EllipseOnThenOff starts without these and expects "false true".
    d.document->editKind = 7;
    d.document->pathEditing = true;
    // kind before -> command: SetHandTool(true, true) expected
    const struct {
        int before;
        ICommandHandle* command;
        uint32_t id;
        bool hand;
    } rows[] = {
        { 0, ZCommand_PathLine::Instance(), 3134, true },
        { 1, ZCommand_PathRectangle::Instance(), 3135, false },
        { 2, ZCommand_PathRectangle::Instance(), 3135, true },
    };
    // Line from kind 0 switches a tool on and calls the hand tool. Rectangle from kind 1 changes
    // from one shape to another and makes no call. Rectangle from kind 2, its own kind, switches
    // off and calls it again.
    for (const auto& row : rows) {
        d.editor->pathShapeKind = row.before;
        CallLog::take();
        EXPECT_EQ(run(row.command, row.id, params), 0);
        EXPECT_EQ(calls({ "Document.SetHandTool" }),
            row.hand ? QStringList { "Document.SetHandTool true true" } : QStringList {})
            << row.before << " " << row.id;
    }
}

TEST_F(PathEditTest, LeavesOtherToolsAndModesFirst)
{
    // Gives the command something to leave in each area: a pointer mode, an active clip tool, an
    // image tool and an attachment panel.
    mw->pointerMode = 1;
    auto* clip = host.adopt(new testhost::TestPageClipTool);
    clip->active = true;
    d.view->pageClipTool = clip;
    auto* image = host.adopt(new testhost::TestImageTool);
    d.view->imageTool = image;
    auto* attachments = host.adopt(new testhost::TestAttachmentPanel);
    d.document->attachmentPanel = attachments;
    EXPECT_EQ(run(ZCommand_PathLine::Instance(), 3134, params), 0);
    // The whole sequence is compared in logged order, with selections cleared first and the view
    // refreshed last. The calls that start the line tool are not in this filter, so their place
    // among these is not checked.
    EXPECT_EQ(calls({ "AttachmentPanel.ClearSelection", "AnnotationManager.ClearSelection",
                  "PageClipTool.SetActive", "MainWindow.SetTool", "MainWindow.SetPointerMode",
                  "CursorService.SetCursor", "Document.SetImageEditing", "Document.SetTextEditing",
                  "Document.SetMode10Editing", "ImageTool.Deactivate",
                  "Editor.ResetObjectSelection", "Editor.SetHandMode", "View.Refresh" }),
        (QStringList { "AttachmentPanel.ClearSelection", "AnnotationManager.ClearSelection",
            "PageClipTool.SetActive false true", "MainWindow.SetTool 0",
            "MainWindow.SetPointerMode 0", "CursorService.SetCursor 201",
            "Document.SetImageEditing false", "Document.SetTextEditing false",
            "Document.SetMode10Editing false", "ImageTool.Deactivate",
            "Editor.ResetObjectSelection 0 true", "Editor.SetHandMode false", "View.Refresh 0" }));
}

TEST_F(PathEditTest, ToolRefusals)
{
    // Each refusal is tried after the previous cause is lifted: read-only document, no modify
    // right, null parameters, then no editor. If two causes overlapped, one could hide the other.
    d.document->readOnly = 1;
    EXPECT_EQ(run(ZCommand_PathLine::Instance(), 3134, params), 1);
    EXPECT_EQ(d.editor->pathShapeKind, 0);
    EXPECT_TRUE(sent().isEmpty());
    d.document->readOnly = 0;
    refuseModify();
    EXPECT_EQ(run(ZCommand_PathLine::Instance(), 3134, params), 1);
    EXPECT_TRUE(sent().isEmpty());
    d.document->permissions = 0xF3C;
    EXPECT_EQ(run(ZCommand_PathLine::Instance(), 3134, nullptr), 1);
    d.document->editor = nullptr;
    EXPECT_EQ(run(ZCommand_PathLine::Instance(), 3134, params), 1);
    EXPECT_TRUE(modeCalls().isEmpty());
}

TEST_F(PathEditTest, ToolStates)
{
    d.editor->editMode = 7;
    d.editor->pathShapeKind = 2;
    // The array order must match the ids, because the loop computes each id as 3133 + i. Index 2
    // is the rectangle with id 3135.
    ICommandHandle* tools[] = { ZCommand_PathShape::Instance(), ZCommand_PathLine::Instance(),
        ZCommand_PathRectangle::Instance(), ZCommand_PathRoundRect::Instance(),
        ZCommand_PathEllipse::Instance() };
    // With kind 2 in edit mode 7 the rectangle is checked, and so is the general shape tool at
    // index 0. The other three are not.
    const int checked[] = { 1, 0, 1, 0, 0 };
    for (int i = 0; i < 5; ++i) {
        const RecordingItem item = state(tools[i], 3133 + i);
        EXPECT_EQ(
            item.ints, (QMap<uint32_t, int> { { PropEnabled, 1 }, { PropChecked, checked[i] } }))
            << i;
    }
    // The kind is still 2, so this shows that the checked mark needs edit mode 7 as well.
    d.editor->editMode = 0;
    EXPECT_EQ(state(tools[2], 3135).ints.value(PropChecked), 0);
    d.document->securityType = 2;
    // Clearing bit 8 turns 0xF3C into 0xF34. Together with security type 2 this disables the tool.
    d.document->permissions = 0xF3C & ~8u;
    EXPECT_EQ(state(tools[2], 3135).enabled(), 0);
    d.document->securityType = 0;
    d.document->xfa = 1;
    EXPECT_EQ(state(tools[2], 3135).enabled(), 0);
}

TEST_F(PathEditTest, TransformsAndTheirReports)
{
    const struct {
        ICommandHandle* command;
        uint32_t id;
        QString call;
        // Event field expected when the shell entry type is exactly "rightmenu"; otherField
        // applies to the other types tried.
        QString menuField;
        QString otherField;
    } rows[] = {
        { ZCommand_PathLeftRotate90::Instance(), 3138, "PathTransform.Rotate -90",
            R"(button15="spin")", R"(button15="spin")" },
        { ZCommand_PathRightRotate90::Instance(), 3139, "PathTransform.Rotate 90",
            R"(button15="spin")", R"(button15="spin")" },
        { ZCommand_PathHorizontalFlip::Instance(), 3140, "PathTransform.Flip 1",
            R"(button15="spin")", R"(button13="level")" },
        { ZCommand_PathVerticalFlip::Instance(), 3141, "PathTransform.Flip 2", R"(button15="spin")",
            R"(button13="vertical")" },
    };
    const QString event = R"(event pdf_func_result %1 funcname="path")";
    for (const auto& row : rows) {
        // The match is case-sensitive, so "Rightmenu" and the empty string both take otherField.
        // For id 3140, "rightmenu" reports button15="spin" and "Rightmenu" reports
        // button13="level". The rotations report the same field either way.
        for (const QString& shell :
            { QStringLiteral("rightmenu"), QStringLiteral("Rightmenu"), QString() }) {
            EXPECT_EQ(run(row.command, row.id, shellEntry(shell)), 0);
            EXPECT_EQ(
                calls({ "PathTransform.Rotate", "PathTransform.Flip" }), QStringList { row.call });
            EXPECT_EQ(sent(),
                QStringList { event.arg(shell == "rightmenu" ? row.menuField : row.otherField) })
                << row.id << " " << shell.toStdString();
        }
    }
}

TEST_F(PathEditTest, StatesByPathState)
{
    // path state -> transforms, crop mask, vertex (checked while vertex editing)
    const int rows[][4] = { { 3, 1, 1, 1 }, { 12, 1, 0, 0 }, { 0, 0, 0, 0 }, { 5, 0, 0, 0 } };
    // Stays on for all the rows. In path state 12 the vertex item is still expected unchecked, so
    // the mark depends on the path state as well as on this flag.
    d.editor->vertexEditing = true;
    for (const auto& row : rows) {
        d.editor->pathState = row[0];
        for (uint32_t id = 3138; id <= 3141; ++id) {
            ICommandHandle* c = id == 3138 ? ZCommand_PathLeftRotate90::Instance()
                : id == 3139               ? ZCommand_PathRightRotate90::Instance()
                : id == 3140               ? ZCommand_PathHorizontalFlip::Instance()
                                           : ZCommand_PathVerticalFlip::Instance();
            EXPECT_EQ(state(c, id).enabled(), row[1]) << row[0] << " " << id;
        }
        EXPECT_EQ(state(ZCommand_EditPathMask::Instance(), 42575).enabled(), row[2]) << row[0];
        const RecordingItem vertex = state(ZCommand_EditPathVertex::Instance(), 42570);
        EXPECT_EQ(
            vertex.ints, (QMap<uint32_t, int> { { PropEnabled, row[3] }, { PropChecked, row[3] } }))
            << row[0];
    }
    // Without an editor the state query returns 1 and sets no property at all, which differs from
    // reporting a disabled item.
    d.document->editor = nullptr;
    int32_t r = 0;
    EXPECT_EQ(state(ZCommand_EditPathMask::Instance(), 42575, &r).calls, 0);
    EXPECT_EQ(r, 1);
}

TEST_F(PathEditTest, VertexEditingAndCropMask)
{
    // An active drawing tool has to give way: starting vertex editing sets the kind back to 0.
    d.editor->pathShapeKind = 2;
    EXPECT_EQ(run(ZCommand_EditPathVertex::Instance(), 42570, params), 0);
    EXPECT_TRUE(d.editor->vertexEditing);
    EXPECT_EQ(d.editor->pathShapeKind, 0);
    EXPECT_EQ(sent(),
        QStringList {
            R"(event pdf_dialog_click button="editVertex" dialogname="rightmenu" funcname="path")" });

    // Vertex editing is still on from the first half, so the mask command has both a drawing tool
    // and vertex editing to end.
    d.editor->pathShapeKind = 1;
    CallLog::take();
    EXPECT_EQ(run(ZCommand_EditPathMask::Instance(), 42575, params), 0);
    EXPECT_FALSE(d.editor->vertexEditing);
    EXPECT_EQ(d.editor->pathShapeKind, 0);
    EXPECT_TRUE(mask->active);
    EXPECT_EQ(calls({ "PathMaskTool.Activate", "View.Refresh" }),
        (QStringList { "PathMaskTool.Activate", "View.Refresh 0" }));
    const QString crop
        = R"(event pdf_dialog_click button="crop_mask" dialogname="rightmenu" funcname="path")";
    EXPECT_EQ(sent(), QStringList { crop });
    // Already active: no activation and no redraw, still reported.
    EXPECT_EQ(run(ZCommand_EditPathMask::Instance(), 42575, params), 0);
    EXPECT_TRUE(calls({ "PathMaskTool.Activate", "View.Refresh" }).isEmpty());
    EXPECT_EQ(sent(), QStringList { crop });

    // With no mask tool on the view the command fails and sends no event, unlike the repeated run
    // above, which succeeds and reports.
    d.view->pathMaskTool = nullptr;
    EXPECT_EQ(run(ZCommand_EditPathMask::Instance(), 42575, params), 1);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(PathEditTest, ContentChangesRefusedWithoutModifyRight)
{
    refuseModify();
    const struct {
        ICommandHandle* command;
        uint32_t id;
    } rows[] = {
        { ZCommand_PathLeftRotate90::Instance(), 3138 },
        { ZCommand_PathRightRotate90::Instance(), 3139 },
        { ZCommand_PathHorizontalFlip::Instance(), 3140 },
        { ZCommand_PathVerticalFlip::Instance(), 3141 },
        { ZCommand_EditPathVertex::Instance(), 42570 },
        { ZCommand_EditPathMask::Instance(), 42575 },
    };
    for (const auto& row : rows) {
        EXPECT_EQ(run(row.command, row.id, params), 1) << row.id;
        // A refused command must stop before it touches the path, so none of the calls that would
        // change it may be logged.
        EXPECT_TRUE(calls({ "PathTransform.Rotate", "PathTransform.Flip", "Editor.SetVertexEditing",
                              "PathMaskTool.Activate" })
                        .isEmpty())
            << row.id;
        EXPECT_TRUE(sent().isEmpty()) << row.id;
    }
    // The permissions are put back so that the read-only flag is what refuses the second round.
    d.document->permissions = 0xF3C;
    d.document->readOnly = 1;
    for (const auto& row : rows)
        EXPECT_EQ(run(row.command, row.id, params), 1) << row.id;
    d.document->readOnly = 0;
    // With the document writable again, the missing transform object is the reason left for the
    // refusal.
    d.editor->pathTransform = nullptr;
    EXPECT_EQ(run(rows[0].command, rows[0].id, params), 1);
}

} // namespace
