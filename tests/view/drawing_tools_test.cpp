// The freehand tools: correction fluid, the eraser's targets and menu, ink,
// the ink eraser, and Esc leaving a drawing tool.
#include "testhost/annotmanager.h"
#include "testhost/mainwindow.h"
#include "testhost/menus.h"
#include "tests/view/view_input_fixture.h"

namespace {

using testhost::CallLog;

// Runs the freehand tools through press, move and release and compares the strokes they begin,
// extend and end on the annotation manager. The chosen tool in the window and the manager's flags
// for a running stroke together decide what a handler does. Some events go through the whole
// pointer entry; others call one sink handler directly, because only then can its answer be seen:
// S_OK keeps the event, S_CMD_NOTHANDLED passes it on. The last group sends Esc and checks the
// order in which a tool, its selection, its pointer mode and its cursor are put back.
constexpr int kCorrectionFluid = 22;
constexpr int kInk = 24;
constexpr int kInkEraser = 31;

class DrawingTools : public ViewInputTest {
protected:
    // Lists the stroke calls of correction fluid, ink and ink eraser together, so an empty list
    // means that none of the three began, grew or ended a stroke.
    QStringList strokes()
    {
        return callsOf({ "AnnotationManager.BeginCorrection", "AnnotationManager.CorrectionTo",
            "AnnotationManager.EndCorrection", "AnnotationManager.BeginInk",
            "AnnotationManager.InkTo", "AnnotationManager.EndInk", "AnnotationManager.BeginErase",
            "AnnotationManager.EraseTo", "AnnotationManager.EndErase",
            "MainWindow.OnEraserPoint" });
    }
    // Every press that is no correction-fluid stroke on an eraser target ends so.
    QStringList strokesAndPressEnds()
    {
        return callsOf({ "AnnotationManager.BeginCorrection", "AnnotationManager.CorrectionTo",
            "AnnotationManager.EndCorrection", "AnnotationManager.ClearPressState",
            "View.OnPressDone" });
    }
    // Takes one bit out of 0xF3C and marks the document as restricted: with 32 the permissions
    // become 0xF1C.
    void refuseAnnotating(uint32_t bit)
    {
        doc.document->permissions = 0xF3C & ~bit;
        doc.document->permissionRestricted = 1;
    }
};

TEST_F(DrawingTools, CorrectionFluidBeginsOnlyOnAnUnsignedModifiableDocument)
{
    window->tool = kCorrectionFluid;
    leftPress(30, 40);
    move(35, 45);
    leftRelease(36, 46);
    // The press finishes its own clean-up right after the stroke begins, and the stroke outlives
    // it: the move still extends it and the release ends it.
    EXPECT_EQ(strokesAndPressEnds(),
        QStringList({ "AnnotationManager.BeginCorrection 30 40",
            "AnnotationManager.ClearPressState", "View.OnPressDone",
            "AnnotationManager.CorrectionTo 35 45", "AnnotationManager.EndCorrection 36 46" }));

    struct {
        const char* name;
        std::function<void(bool)> set;
    } refusals[] = {
        { "signed", [&](bool on) { doc.document->isSigned = on; } },
        { "moving", [&](bool on) { doc.annotations->moving = on; } },
        { "resizing", [&](bool on) { doc.annotations->resizing = on; } },
        { "secondary drag", [&](bool on) { doc.annotations->secondaryDragging = on; } },
        { "no modify right",
            [&](bool on) {
                // On, the value is 0xF34, with bit 8 gone; off, both fields go back, so that the
                // next row is refused by its own reason only.
                doc.document->permissions = on ? 0xF3C & ~8u : 0xF3C;
                doc.document->permissionRestricted = on;
            } },
    };
    for (const auto& row : refusals) {
        row.set(true);
        // The handler is called directly because its answer is part of the check: a refused press
        // is passed on, not swallowed.
        EXPECT_EQ(sink->onEraserPress(0x101, 0, 0, 30, 40), S_CMD_NOTHANDLED) << row.name;
        EXPECT_EQ(strokesAndPressEnds(),
            QStringList({ "AnnotationManager.ClearPressState", "View.OnPressDone" }))
            << row.name << ": the press still ends";
        row.set(false);
    }
}

TEST_F(DrawingTools, EraserPressOnATargetCommitsEditsInMemoryAfterATextToolPress)
{
    window->tool = 1;
    doc.annotations->hitsErasable = true;
    leftPress(30, 40);
    // Updates are suspended around the save and the notification and resumed last. ClearPressState
    // is in the filter to show its absence: a press on a target doesn't take the ordinary press
    // end.
    EXPECT_EQ(callsOf({ "View.OnErasePress", "AnnotationManager.SuspendUpdates",
                  "Document.SaveInPlace", "Frame.Notify", "AnnotationManager.ClearPressState" }),
        QStringList({ "View.OnErasePress", "AnnotationManager.SuspendUpdates true",
            "Document.SaveInPlace false", "Frame.Notify code=1284",
            "AnnotationManager.SuspendUpdates false" }));

    // An answer of 1 is no error but means that nothing was saved, so the notification is left
    // out.
    doc.document->saveInPlaceResult = 1;
    leftPress(30, 40);
    EXPECT_FALSE(called(CallLog::take(), "Frame.Notify")) << "no 1284 when nothing was saved";

    window->tool = 0;
    leftPress(30, 40);
    EXPECT_FALSE(called(CallLog::take(), "Document.SaveInPlace")) << "no text tool";

    // With an annotation on top the press goes the ordinary way and ends with ClearPressState,
    // although hitsErasable is still true.
    doc.annotations->atPoint = handle(4);
    leftPress(30, 40);
    EXPECT_EQ(callsOf({ "View.OnErasePress", "AnnotationManager.ClearPressState" }),
        QStringList({ "AnnotationManager.ClearPressState" }))
        << "an annotation lies over the target";
}

TEST_F(DrawingTools, InkBeginsOverItsHitKindsAndThePressPassesOn)
{
    window->tool = kInk;
    for (uint16_t kind : { 0, 1, 22, 52, 57 }) {
        doc.view->hit.kind = kind;
        // No release is sent between the hit kinds, so the flag of the stroke before is dropped by
        // hand and each kind starts without a running stroke.
        doc.annotations->inking = false;
        leftPress(20, 30);
        // The contextual tab is switched to the ink colours before the stroke begins, and the list
        // fixes that order.
        EXPECT_EQ(callsOf({ "AnnotationManager.BeginInk", "MainWindow.UpdateContextualTab" }),
            QStringList({ "MainWindow.UpdateContextualTab Graffiti_Color",
                "AnnotationManager.BeginInk 20 30" }))
            << kind;
    }
    doc.annotations->inking = false;
    doc.view->hit.kind = 3;
    leftPress(20, 30);
    EXPECT_EQ(strokes(), QStringList()) << "not over hit kind 3";
    EXPECT_EQ(sink->onInkPress(0x101, 0, 0, 20, 30), S_CMD_NOTHANDLED);

    // This 22 is a hit kind, not the tool number of correction fluid. The press through the entry
    // shows nothing of the handler's own answer, hence the direct call after it.
    doc.view->hit.kind = 22;
    leftPress(20, 30);
    CallLog::take();
    EXPECT_EQ(sink->onInkPress(0x101, 0, 0, 20, 30), S_CMD_NOTHANDLED)
        << "passed on although a stroke began";
    EXPECT_EQ(strokes(), QStringList { "AnnotationManager.BeginInk 20 30" });

    doc.annotations->inking = false;
    doc.annotations->finishPendingEdits = false;
    leftPress(20, 30);
    EXPECT_EQ(strokes(), QStringList()) << "pending edits not finished";
    // 2 is not zero, so a plain truth test in the handler would let the stroke begin; the answer
    // has to equal 1.
    doc.annotations->finishPendingEdits = 2;
    leftPress(20, 30);
    EXPECT_EQ(strokes(), QStringList()) << "only an answer of 1 lets the stroke begin";
    // The good answer is put back first, so the missing right is the only thing left that can
    // refuse the stroke.
    doc.annotations->finishPendingEdits = true;
    refuseAnnotating(32);
    leftPress(20, 30);
    EXPECT_EQ(strokes(), QStringList()) << "no annotate right";
}

TEST_F(DrawingTools, InkGrowsOnMovesAndEndsOnTheRelease)
{
    window->tool = kInk;
    leftPress(20, 30);
    move(25, 35);
    leftRelease(26, 36);
    // The stroke has ended by now, so this move must leave no entry.
    move(27, 37);
    EXPECT_EQ(strokes(),
        QStringList({ "AnnotationManager.BeginInk 20 30", "AnnotationManager.InkTo 25 35",
            "AnnotationManager.EndInk 26 36" }));
    // Two things must hold for a move to be taken: a running stroke and the ink tool. The flag
    // stays set while the tool changes to 0, and the same move is then passed on.
    doc.annotations->inking = true;
    EXPECT_EQ(sink->onInkMove(0x103, 0xFFFF, 0, 25, 35), S_OK);
    window->tool = 0;
    EXPECT_EQ(sink->onInkMove(0x103, 0xFFFF, 0, 25, 35), S_CMD_NOTHANDLED);
}

// While an annotation is being moved, each of the three move handlers ends its stroke at the new
// point and then still extends it to that point, in this order: EndInk 40 50, then InkTo 40 50.
// The flags are set by hand, so no press is needed, and each tool gets its own point, which shows
// whose handler wrote an entry. The ink eraser reports its point to the window before both.
TEST_F(DrawingTools, AMoveDuringAnAnnotationMoveEndsTheStrokeThenGrowsIt)
{
    doc.annotations->moving = true;
    window->tool = kInk;
    doc.annotations->inking = true;
    EXPECT_EQ(sink->onInkMove(0x103, 0xFFFF, 0, 40, 50), S_OK);
    window->tool = kInkEraser;
    doc.annotations->erasing = true;
    EXPECT_EQ(sink->onInkEraserMove(0x103, 0xFFFF, 0, 41, 51), S_OK);
    window->tool = kCorrectionFluid;
    doc.annotations->correcting = true;
    EXPECT_EQ(sink->onEraserMove(0x103, 0xFFFF, 0, 42, 52), S_OK);
    EXPECT_EQ(strokes(),
        QStringList({ "AnnotationManager.EndInk 40 50", "AnnotationManager.InkTo 40 50",
            "MainWindow.OnEraserPoint 41 51", "AnnotationManager.EndErase 41 51",
            "AnnotationManager.EraseTo 41 51", "AnnotationManager.EndCorrection 42 52",
            "AnnotationManager.CorrectionTo 42 52" }));
}

TEST_F(DrawingTools, InkEraserTakesThePressItBegins)
{
    window->tool = kInkEraser;
    // Unlike the ink press, which is passed on even when a stroke begins, this one is kept. The
    // release that ends the stroke is passed on again.
    EXPECT_EQ(sink->onInkEraserPress(0x101, 0, 0, 20, 30), S_OK);
    EXPECT_EQ(sink->onInkEraserMove(0x103, 0xFFFF, 0, 22, 32), S_OK);
    EXPECT_EQ(sink->onInkEraserRelease(0x102, 0, 0, 23, 33), S_CMD_NOTHANDLED);
    EXPECT_EQ(strokes(),
        QStringList({ "MainWindow.OnEraserPoint 20 30", "AnnotationManager.BeginErase 20 30",
            "MainWindow.OnEraserPoint 22 32", "AnnotationManager.EraseTo 22 32",
            "AnnotationManager.EndErase 23 33" }));

    // Each refusal is tried twice, through the pointer entry and directly. The direct call shows
    // the answer, and the single check at the end shows that none of the four presses logged a
    // stroke.
    window->tool = 32;
    doc.view->hit.kind = 3;
    leftPress(20, 30);
    EXPECT_EQ(sink->onInkEraserPress(0x101, 0, 0, 20, 30), S_CMD_NOTHANDLED);
    doc.view->hit.kind = 0;
    // 32 is the permission bit here, not the tool chosen above. The hit kind is back at 0, so it
    // no longer plays a part.
    refuseAnnotating(32);
    leftPress(20, 30);
    EXPECT_EQ(sink->onInkEraserPress(0x101, 0, 0, 20, 30), S_CMD_NOTHANDLED);
    EXPECT_EQ(strokes(), QStringList());
}

TEST_F(DrawingTools, EraserTargetsSwitchThePointerModeAndBack)
{
    window->tool = 4;
    window->pointerMode = 1;
    doc.annotations->hitsTarget = true;
    move(10, 10);
    EXPECT_EQ(window->pointerMode, 4);
    // The second move over the target must not remember 4 as the mode to return to, or the move
    // off the target would not bring back 1.
    move(11, 11);
    EXPECT_EQ(window->pointerMode, 4);
    doc.annotations->hitsTarget = false;
    move(12, 12);
    EXPECT_EQ(window->pointerMode, 1) << "the hand comes back";

    window->tool = kCorrectionFluid;
    doc.annotations->hitsTarget = true;
    move(13, 13);
    EXPECT_EQ(window->pointerMode, 1) << "no targets with correction fluid";
}

TEST_F(DrawingTools, EraserMenuNeedsTheAnnotateBit)
{
    doc.annotations->showsEraserMenu = true;
    pointer(0x101, 1, 0, 60, 70);
    EXPECT_TRUE(called(CallLog::take(), "CommandBars.FindBar PdfEraserMenu"));
    // Only the bit is removed here and permissionRestricted is left alone, so the bit by itself
    // hides the menu.
    doc.document->permissions = 0xF3C & ~0x20u;
    pointer(0x101, 1, 0, 60, 70);
    EXPECT_FALSE(called(CallLog::take(), "CommandBars.FindBar PdfEraserMenu"));
    // The right comes back before the manager's own answer is turned off, so the last press tests
    // that answer alone.
    doc.document->permissions = 0xF3C;
    doc.annotations->showsEraserMenu = false;
    pointer(0x101, 1, 0, 60, 70);
    EXPECT_FALSE(called(CallLog::take(), "CommandBars.FindBar PdfEraserMenu"));
}

class EscapeDrawingTool : public DrawingTools {
protected:
    // Lists what leaving a tool can touch, in the order logged. The measurement calls are included
    // because a running measurement takes Esc before the tool does.
    QStringList leaving()
    {
        return callsOf({ "MainWindow.SetPointerMode", "AnnotationManager.ClearSelection",
            "MainWindow.SetGraffitiMode", "MainWindow.SetTool", "CursorService.SetCursor",
            "AnnotationManager.FinishMeasurement", "MeasureController.Stop" });
    }
};

TEST_F(EscapeDrawingTool, InkClearsAnInkOnlySelectionAndKeepsAMixedOne)
{
    window->tool = kInk;
    // Two annotations of type 23 count as an ink-only selection, which goes away with the tool.
    // Below, one of type 4 beside it makes the selection mixed, and ClearSelection is missing from
    // the list.
    doc.annotations->select(23);
    doc.annotations->select(23);
    press(27);
    EXPECT_EQ(leaving(),
        QStringList({ "MainWindow.SetPointerMode 0", "AnnotationManager.ClearSelection",
            "MainWindow.SetGraffitiMode false", "MainWindow.SetTool 0",
            "CursorService.SetCursor 200", "CursorService.SetCursor 201" }));
    EXPECT_EQ(window->tool, 0);

    window->tool = kInk;
    doc.annotations->select(23);
    doc.annotations->select(4);
    press(27);
    EXPECT_EQ(leaving(),
        QStringList({ "MainWindow.SetPointerMode 0", "MainWindow.SetGraffitiMode false",
            "MainWindow.SetTool 0", "CursorService.SetCursor 200",
            "CursorService.SetCursor 201" }));
}

TEST_F(EscapeDrawingTool, CorrectionFluidAndOtherToolsByPointerMode)
{
    // Correction fluid resets the pointer mode to 0 first, so the cursor ends at 201, the one for
    // mode 0, although mode 1 was set before.
    window->tool = kCorrectionFluid;
    window->pointerMode = 1;
    EXPECT_EQ(sink->onEscapeDrawingTool(0x201, 27, 0), S_CMD_NOTHANDLED);
    EXPECT_EQ(leaving(),
        QStringList({ "MainWindow.SetPointerMode 0", "MainWindow.SetTool 0",
            "CursorService.SetCursor 200", "CursorService.SetCursor 201" }));
    window->tool = 4;
    // The mode is set again because the case before has reset it. Tool 4 keeps its mode, so the
    // cursor is 206 for mode 1, and with mode 3 below no cursor is set.
    window->pointerMode = 1;
    sink->onEscapeDrawingTool(0x201, 27, 0);
    EXPECT_EQ(leaving(),
        QStringList({ "MainWindow.SetTool 0", "CursorService.SetCursor 200",
            "CursorService.SetCursor 206" }));
    window->tool = 4;
    window->pointerMode = 3;
    sink->onEscapeDrawingTool(0x201, 27, 0);
    EXPECT_EQ(leaving(), QStringList({ "MainWindow.SetTool 0" }));
    // These two tools are left alone: the key is passed on and nothing is logged.
    for (int tool : { 0, 26 }) {
        window->tool = tool;
        EXPECT_EQ(sink->onEscapeDrawingTool(0x201, 27, 0), S_CMD_NOTHANDLED);
        EXPECT_EQ(leaving(), QStringList()) << tool;
    }
}

TEST_F(EscapeDrawingTool, ARunningMeasurementIsAllItEnds)
{
    auto* measure = host.adopt(new testhost::TestMeasureController);
    measure->active = true;
    doc.document->measureController = measure;
    doc.annotations->measuring = true;
    window->tool = kInk;
    // One key press undoes one thing: the first finishes the measurement, the second stops the
    // controller, and both keep the key and leave the ink tool chosen. Only without a controller
    // does Esc get as far as the tool.
    EXPECT_EQ(sink->onEscapeDrawingTool(0x201, 27, 0), S_OK);
    EXPECT_EQ(leaving(), QStringList { "AnnotationManager.FinishMeasurement" });
    EXPECT_EQ(window->tool, kInk);
    EXPECT_EQ(sink->onEscapeDrawingTool(0x201, 27, 0), S_OK);
    EXPECT_EQ(leaving(), QStringList { "MeasureController.Stop" });

    doc.document->measureController = nullptr;
    EXPECT_EQ(sink->onEscapeDrawingTool(0x201, 27, 0), S_CMD_NOTHANDLED);
    EXPECT_EQ(window->tool, 0) << "without a measure controller the tool is left";
}

TEST_F(EscapeDrawingTool, MissingHostObjectsTakeTheKey)
{
    window->tool = kInk;
    // The handler gives up before it changes anything: the key counts as taken, and the tool is
    // still ink.
    doc.view->cursorService = nullptr;
    EXPECT_EQ(sink->onEscapeDrawingTool(0x201, 27, 0), S_OK);
    EXPECT_EQ(window->tool, kInk);
}

} // namespace
