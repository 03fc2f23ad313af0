// Keys in a view: the pre-dispatch order, the page object being edited and
// the permission its kind needs, arrows, space, the Ctrl zoom keys and the
// hover tooltip every key ends.
#include "testhost/annotmanager.h"
#include "testhost/mainwindow.h"
#include "tests/view/view_input_fixture.h"

namespace {

using testhost::CallLog;

class Keys : public ViewInputTest {
protected:
    // The two ways in which a key can move the view. An empty list means that it neither scrolled
    // nor turned a page.
    QStringList scrolls() { return callsOf({ "Layout.ScrollBy", "View.GotoPage" }); }
};

TEST_F(Keys, ArrowsScrollByALineAndShiftUpAndDownByAPage)
{
    struct Row {
        uint32_t message;
        uint32_t key;
        uint32_t modifiers;
        QStringList want;
    };
    // The line step depends on the screen's DPI, so it is computed and not written out as 20.
    const QString line = QString::number(zrt::dpiScaledValue(20.0));
    // Message 0x201 is a press and 0x202 a release. Up gives a positive distance and Down a
    // negative one, Shift (1) swaps the line step for 580, and modifier 2 stops the scroll.
    const QList<Row> rows {
        { 0x201, 38, 0, { "Layout.ScrollBy 0 " + line + " true true false" } },
        { 0x201, 40, 0, { "Layout.ScrollBy 0 -" + line + " true true false" } },
        { 0x201, 37, 0, {} }, // the document is as wide as the view: no page to its left
        { 0x201, 38, 1, { "Layout.ScrollBy 0 580 true true false" } },
        { 0x201, 40, 1, { "Layout.ScrollBy 0 -580 true true false" } },
        { 0x201, 38, 2, {} },
        { 0x202, 38, 0, {} },
        { 0x202, 40, 1, {} },
    };
    for (const Row& row : rows) {
        // Every row answers S_OK, even when nothing moves, so the log has to tell the cases apart.
        EXPECT_EQ(key(row.message, row.key, row.modifiers), S_OK);
        EXPECT_EQ(scrolls(), row.want) << row.message << " " << row.key << " " << row.modifiers;
    }
}

TEST_F(Keys, AnArrowAtTheEdgeOfAFittingDocumentTurnsThePage)
{
    // The document now fits the view and leaves nothing to scroll, so the arrow turns the page
    // instead.
    doc.view->documentRect = QRectF(0, 0, 800, 600);
    doc.view->currentPage = 1;
    press(40);
    EXPECT_EQ(scrolls(), QStringList { "View.GotoPage 2 true true" });
    // Up counts from page 2, which the Down before it reached.
    press(38);
    EXPECT_EQ(scrolls(), QStringList { "View.GotoPage 1 true true" });
}

TEST_F(Keys, SelectedAnnotationsAreNudgedNeverScrolled)
{
    // One selected annotation is enough to turn the arrows from scrolling to nudging. Shift makes
    // the step 2 instead of 1, and the release adds nothing.
    doc.annotations->selected.insert(handle(4));
    press(39);
    press(38, 1);
    release(38);
    EXPECT_EQ(callsOf({ "AnnotationManager.NudgeSelection", "Layout.ScrollBy" }),
        QStringList({ "AnnotationManager.NudgeSelection 1 key=39 step=1",
            "AnnotationManager.NudgeSelection 1 key=38 step=2" }));
}

TEST_F(Keys, ACaretMovesWithTheArrowsAndShiftExtendsTheSelection)
{
    rig.textSelection->hasCaret = true;
    press(37);
    press(40);
    // Left moves the caret by -1 and Down is passed as 2. ScrollBy is in the filter to show that
    // the view stays put.
    EXPECT_EQ(callsOf({ "TextSelection.MoveCaretBy", "View.OnCaretMoved", "Layout.ScrollBy" }),
        QStringList({ "TextSelection.MoveCaretBy -1", "View.OnCaretMoved",
            "TextSelection.MoveCaretBy 2", "View.OnCaretMoved" }));
    // Without a caret, an existing selection is enough for Shift with an arrow to extend it.
    rig.textSelection->hasCaret = false;
    rig.textSelection->segmentCount = 2;
    press(39, 1);
    EXPECT_EQ(callsOf({ "TextSelection.ExtendBy", "View.Refresh", "Layout.ScrollBy" }),
        QStringList({ "TextSelection.ExtendBy 1", "View.Refresh 0" }));
}

TEST_F(Keys, SpaceScrollsAPageDownOnItsReleaseUnlessSomethingIsEdited)
{
    press(32);
    EXPECT_EQ(callsOf({ "Layout.ScrollBy", "View.ConsumeSpaceKey" }), QStringList());
    release(32);
    // The view is asked first, since it may keep the key; the scroll and the report of the page
    // step follow only if it does not.
    EXPECT_EQ(callsOf({ "Layout.ScrollBy", "View.ConsumeSpaceKey", "View.NotifyPageStep" }),
        QStringList({ "View.ConsumeSpaceKey", "Layout.ScrollBy 0 -580 true true false",
            "View.NotifyPageStep 0" }));

    doc.view->consumesSpace = true;
    release(32);
    EXPECT_EQ(callsOf({ "Layout.ScrollBy", "View.ConsumeSpaceKey" }),
        QStringList { "View.ConsumeSpaceKey" });
    doc.view->consumesSpace = false;
    // The view no longer consumes the key, so the annotation being edited is what holds the scroll
    // back.
    doc.annotations->editing = handle(2);
    release(32);
    EXPECT_EQ(callsOf({ "Layout.ScrollBy", "View.ConsumeSpaceKey" }),
        QStringList { "View.ConsumeSpaceKey" })
        << "the view hears of the key once in every case";
}

TEST_F(Keys, CtrlPlusAndMinusStepTheZoomOrZoomTheThumbnailsAboutThePointer)
{
    doc.layout->zoom = 1.1;
    press(187, 4);
    press(109, 4);
    // Neither this plus without Ctrl nor the minus below, which is a release, may zoom: the checks
    // expect the two presses above and no more.
    press(187, 0);
    release(189, 4);
    EXPECT_EQ(sent(),
        QStringList({ R"(event pdf_basicfunc_read_ratio ratio="ZoomIn" source="shortcut")",
            R"(event pdf_basicfunc_read_ratio ratio="ZoomOut" source="shortcut")" }));
    EXPECT_EQ(callsOf({ "Layout.SetZoom", "Layout.ZoomStepAt" }).size(), 2);

    // In this page layout the zoom step is taken about the pointer. The pointer lies left of the
    // view at x = -5 and is brought to 0, while y = 30 is kept.
    doc.layout->pageLayout = 4;
    rig.cursor->position = QPoint(-5, 30);
    press(107, 4);
    EXPECT_EQ(callsOf({ "Layout.SetZoom", "Layout.ZoomStepAt" }),
        QStringList { "Layout.ZoomStepAt false 0 30" });
}

// Each block switches on one taker and checks that those after it are not asked: the panes, a
// running ink operation, an edited annotation, the link tool, then the tool controller. A taker is
// switched off again before the next block, or it would hide the ones behind it.
TEST_F(Keys, PreDispatchTakesKeysInItsOrder)
{
    // What takes the key; nothing after it is asked.
    doc.panes->setResult(QStringLiteral("OnKey"), S_OK);
    press(40);
    EXPECT_EQ(callsOf({ "Panes.OnKey", "Layout.ScrollBy", "AnnotationManager" }),
        QStringList { "Panes.OnKey 0x201 40 0" });
    doc.panes->clearResult(QStringLiteral("OnKey"));

    doc.annotations->inking = true;
    press(40);
    EXPECT_FALSE(called(callsOf({ "Layout.ScrollBy" }), "Layout.ScrollBy"));
    // The escape latch is set in the sink's own steps, so its call proves that Esc got through.
    release(27);
    EXPECT_TRUE(called(CallLog::take(), "AnnotationManager.SetEscapeLatch"))
        << "Esc passes a running operation";
    doc.annotations->inking = false;

    doc.annotations->editing = handle(3);
    press(40, 1);
    EXPECT_FALSE(called(callsOf({ "Layout.ScrollBy" }), "Layout.ScrollBy"))
        << "Shift while an annotation is edited is the annotation's";
    doc.annotations->editing = PdfAnnotationHandle();

    testhost::TestLinkTool link;
    link.active = true;
    link.setResult(QStringLiteral("OnKey"), S_OK);
    doc.view->linkTool = &link;
    // Link tool and controller are both ready for the key, so the result shows which goes first.
    doc.toolController->active = true;
    press(40);
    EXPECT_EQ(callsOf({ "LinkTool.OnKey", "ToolController.OnKey", "Layout.ScrollBy" }),
        QStringList { "LinkTool.OnKey 0x201 40 0" });
    link.active = false;
    press(40);
    EXPECT_EQ(callsOf({ "LinkTool.OnKey", "ToolController.OnKey" }),
        QStringList { "ToolController.OnKey 0x201 40 0" });
    doc.view->linkTool = nullptr;
}

TEST_F(Keys, ThePageObjectTakesKeysAndItsChangesAreHandedOn)
{
    testhost::TestObjectEditor* object = editObject(6);
    // The object reports the key as used, so it goes no further.
    object->usesKeys = true;
    press(65);
    release(65);
    EXPECT_EQ(callsOf({ "ObjectEditor.KeyDown", "ObjectEditor.KeyUp", "Layout.ScrollBy" }),
        QStringList({ "ObjectEditor.KeyDown 65 0", "ObjectEditor.KeyUp 65 0" }));

    // Esc the object took still reaches the sink in content editing only.
    press(27);
    // The sink reads the escape latch when it handles Esc, so a missing call means that the key
    // stopped at the object.
    EXPECT_FALSE(called(CallLog::take(), "AnnotationManager.GetEscapeLatch"));
    doc.document->editKind = 7;
    release(27);
    EXPECT_TRUE(called(CallLog::take(), "AnnotationManager.GetEscapeLatch"));
}

TEST_F(Keys, PastingWhileEditingTextIsLeftToTheHostAndCtrlShiftVIsReported)
{
    testhost::TestObjectEditor* object = editObject(6);
    doc.document->textEditing = true;
    press(86, 4);
    EXPECT_FALSE(called(CallLog::take(), "ObjectEditor.KeyDown"));
    // 5 is Ctrl (4) plus Shift (1); unlike plain Ctrl+V, this reaches the object.
    press(86, 5);
    EXPECT_TRUE(called(CallLog::take(), "ObjectEditor.KeyDown"));
    EXPECT_EQ(sent(), QStringList { R"(event pdf_addevalue_pdfedit_rmenu click="10")" })
        << "sent whether or not the object used the key";
    Q_UNUSED(object);
}

TEST_F(Keys, TheObjectsKindDecidesThePermissionItsKeysNeed)
{
    struct Row {
        int kind;
        uint32_t deny;
        uint32_t key;
        bool reachesObject;
    };
    // Each row takes one permission away. Kinds 1, 3 and 15 are stopped without 8, kinds 6, 8 and
    // 12 without 32, and kind 5 without 256. The rows that deny a different bit show that the kind
    // does not depend on that one.
    const QList<Row> rows {
        { 1, 8, 65, false },
        { 1, 32, 65, true },
        { 3, 8, 65, false },
        { 15, 8, 65, false },
        { 6, 32, 65, false },
        { 6, 8, 65, true },
        { 8, 32, 65, false },
        { 5, 256, 65, false },
        { 5, 32, 65, true },
        { 5, 256, 9, true }, // a form field's Tab, Left and Right change nothing
        { 5, 256, 39, true },
        { 5, 256, 46, false },
        { 12, 32, 65, false },
        { 12, 8, 65, true },
    };
    for (const Row& row : rows) {
        // Editors that are not active are checked too.
        editObject(row.kind, false);
        // Clears a single bit and leaves the rest: denying 8 turns 0xF3C into 0xF34, denying 32
        // gives 0xF1C and denying 256 gives 0xE3C.
        doc.document->permissions = 0xF3C & ~row.deny;
        press(row.key);
        QStringList calls = CallLog::take();
        EXPECT_EQ(called(calls, "ObjectEditor.KeyDown"), row.reachesObject)
            << "kind " << row.kind << " key " << row.key;
        // The argument true is the form of the query that shows the refusal to the user. It is
        // expected once on a refused press and not at all on an allowed one.
        EXPECT_EQ(calls.count(QStringLiteral("EditLock.IsLocked true")), row.reachesObject ? 0 : 1)
            << "a refusal is shown once, on the press";
        release(row.key);
        calls = CallLog::take();
        EXPECT_EQ(called(calls, "ObjectEditor.KeyUp"), row.reachesObject);
        // The release of a refused key is dropped without a second notice.
        EXPECT_FALSE(calls.contains(QStringLiteral("EditLock.IsLocked true")));
    }
}

TEST_F(Keys, ARefusedObjectKeyStillReachesTheSinksOwnSteps)
{
    // Kind 6 needs permission 32, so the object is passed over although it would have used the
    // key, and Down scrolls the view as if no object were there.
    doc.document->permissions = 0xF3C & ~32u;
    editObject(6, false)->usesKeys = true;
    press(40);
    const QStringList calls = CallLog::take();
    EXPECT_FALSE(called(calls, "ObjectEditor.KeyDown"));
    EXPECT_TRUE(called(calls, "Layout.ScrollBy"));
}

TEST_F(Keys, ForwardedCommandsRunOnTheObjectOnlyWhenItMayChange)
{
    testhost::TestObjectEditor* object = editObject(1);
    // The object is willing to run the command, so whether it does depends on the lock alone.
    object->executes = true;
    EXPECT_EQ(events->ForwardToHandler(501), S_OK);
    EXPECT_TRUE(called(CallLog::take(), "ObjectEditor.ExecuteCommand"));
    doc.lock->locked = 1;
    // The answer is S_OK with or without the lock, so the caller cannot tell a refusal from it;
    // the log can.
    EXPECT_EQ(events->ForwardToHandler(501), S_OK);
    const QStringList calls = CallLog::take();
    EXPECT_FALSE(called(calls, "ObjectEditor.ExecuteCommand"));
    // The allowed command adds no query with true. The lock is first asked quietly, with false,
    // and asked again with true once the command is refused.
    EXPECT_EQ(calls.filter(QStringLiteral("EditLock.IsLocked")),
        QStringList({ "EditLock.IsLocked false", "EditLock.IsLocked true" }));
}

TEST_F(Keys, AKeyEndsAShownTooltipAndAllButModifierKeysAPendingOne)
{
    showTooltip();
    // Shift is a modifier key, yet it hides a tooltip that is already shown; no timer is killed
    // for that.
    press(16, 1);
    EXPECT_EQ(callsOf({ "TooltipWindow.Hide", "TimerService.KillTimer" }),
        QStringList { "TooltipWindow.Hide" });
    press(16, 1);
    EXPECT_EQ(callsOf({ "TooltipWindow.Hide" }), QStringList()) << "hidden once";

    const int32_t pending = armTooltip();
    press(17, 4);
    EXPECT_TRUE(rig.timers->running.contains(pending)) << "Ctrl leaves the hover timer running";
    // An ordinary key kills the pending timer, so the tooltip cannot appear after it.
    press(65);
    EXPECT_EQ(callsOf({ "TimerService" }),
        QStringList { QStringLiteral("TimerService.KillTimer id=%1").arg(pending) });
    EXPECT_TRUE(rig.timers->running.isEmpty());

    showTooltip();
    // The panes take the key in pre-dispatch, before the steps that end a tooltip.
    doc.panes->setResult(QStringLiteral("OnKey"), S_OK);
    press(65);
    EXPECT_EQ(callsOf({ "TooltipWindow.Hide", "TimerService.KillTimer" }), QStringList())
        << "a key taken before the sink's own steps leaves the tooltip";
}

TEST_F(Keys, WithoutAMainWindowKeysDoNothing)
{
    // The main window is checked before anything else: not even the panes, first in the order,
    // hear of the key, and the answer is still S_OK.
    host.app()->mainWindow = nullptr;
    EXPECT_EQ(press(40), S_OK);
    EXPECT_EQ(callsOf({ "Layout", "Panes" }), QStringList());
}

} // namespace
