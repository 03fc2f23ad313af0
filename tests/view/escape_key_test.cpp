// Esc: the release unwinds one thing in its fixed order; the press leaves
// full screen and placement mode; form tools and fill-and-sign marks end.
#include "testhost/annotmanager.h"
#include "testhost/mainwindow.h"
#include "tests/view/view_input_fixture.h"

namespace {

using testhost::CallLog;

// Sends Esc (27) as a release or a press and compares what is ended. The release walks a fixed
// chain: annotation editing, reading mode and a drag-out come first, and past these the escape
// latch is cleared and the form tools get their turn. Tests therefore set several things at once
// and release the key again and again to see the order. The press is a separate path for full
// screen, drawing tools and placement mode. The window's tool and pointer mode are shared input
// for both.
class EscapeKey : public ViewInputTest {
protected:
    // Lists the calls that end something. "SetEscapeLatch false" as the only entry means that the
    // release passed the earlier steps and found nothing to end after them.
    QStringList unwound()
    {
        return callsOf({ "AnnotationManager.EndAnnotationEditing", "View.ExitReadingMode",
            "DragOut.Cancel", "AnnotationManager.SetEscapeLatch", "FormManager.SetActiveMark",
            "FormManager.SetActiveDateKind", "FillSign.SetCurrentKind", "View.SetFullScreen",
            "Document.SetPlacementMode", "AnnotationManager.ClearSelection" });
    }
    // Tests that need these two doubles hang them on the view or the document and set the pointer
    // back to null at their end.
    testhost::TestDragOut dragOut;
    testhost::TestFillSignManager fillSign;
};

TEST_F(EscapeKey, TheReleaseEndsTheFirstThingInItsOrder)
{
    doc.annotations->annotationEditing = true;
    doc.view->readingMode = 1;
    dragOut.active = true;
    doc.view->dragOut = &dragOut;

    EXPECT_EQ(release(27), S_CMD_NOTHANDLED);
    EXPECT_EQ(unwound(), QStringList { "AnnotationManager.EndAnnotationEditing" });
    // Cleared by hand so that the next release gets past this step; reading mode needs no such
    // line, as the third release already finds it left.
    doc.annotations->annotationEditing = false;
    release(27);
    EXPECT_EQ(unwound(), QStringList { "View.ExitReadingMode" });
    EXPECT_EQ(sent(), QStringList { R"(event pdf_basicfunc_read_readmode quit="shortcut")" });
    release(27);
    EXPECT_EQ(unwound(), QStringList { "DragOut.Cancel" });
    dragOut.active = false;
    release(27);
    EXPECT_EQ(unwound(), QStringList { "AnnotationManager.SetEscapeLatch false" });
    doc.view->dragOut = nullptr;
}

TEST_F(EscapeKey, ReadingModeStaysWhileAnAnnotationToolIsChosen)
{
    doc.view->readingMode = 1;
    // With tool 4 chosen the release passes over reading mode without leaving it and goes on to
    // the latch.
    window->tool = 4;
    release(27);
    EXPECT_EQ(unwound(), QStringList { "AnnotationManager.SetEscapeLatch false" });
}

TEST_F(EscapeKey, FreeTextIsLeftOnlyWithoutTheLatchWhichEveryReleaseClears)
{
    doc.annotations->escapeLatch = true;
    release(27);
    // The latch is read before it is cleared; the other way round the free text step would never
    // see it set. The form tools are still asked afterwards.
    EXPECT_EQ(callsOf({ "AnnotationManager.GetEscapeLatch", "AnnotationManager.SetEscapeLatch",
                  "FormManager.GetActiveMark" }),
        QStringList({ "AnnotationManager.GetEscapeLatch", "AnnotationManager.SetEscapeLatch false",
            "FormManager.GetActiveMark" }));
    EXPECT_FALSE(doc.annotations->escapeLatch);
}

TEST_F(EscapeKey, FormToolsEndOneAtATimeAndTheCursorFollowsThePointerMode)
{
    // Both are active at once, and one release ends one of them: the mark first, the date kind on
    // the next. The cursor goes to 200 and then to the one for the pointer mode, 206 for mode 1
    // and 201 for mode 0.
    rig.forms->activeMark = 3;
    rig.forms->activeDateKind = 2;
    window->pointerMode = 1;
    release(27);
    EXPECT_EQ(callsOf({ "FormManager.SetActiveMark", "FormManager.SetActiveDateKind",
                  "CursorService.SetCursor" }),
        QStringList({ "FormManager.SetActiveMark 0", "CursorService.SetCursor 200",
            "CursorService.SetCursor 206" }));
    window->pointerMode = 0;
    release(27);
    EXPECT_EQ(callsOf({ "FormManager.SetActiveMark", "FormManager.SetActiveDateKind",
                  "CursorService.SetCursor" }),
        QStringList({ "FormManager.SetActiveDateKind 0", "CursorService.SetCursor 200",
            "CursorService.SetCursor 201" }));
    release(27);
    EXPECT_EQ(callsOf({ "CursorService.SetCursor" }), QStringList()) << "nothing left to end";
}

TEST_F(EscapeKey, TypewriterTextInFormFillingEndsWithItsTool)
{
    doc.document->editState = 3;
    doc.document->formFillMode = true;
    window->tool = 0;
    window->pointerMode = 1;
    release(27);
    // Typewriter mode is turned off twice, before and after the edit state, kind and mode go back
    // to 0, and the list fixes both places.
    EXPECT_EQ(callsOf({ "Document.SetEditState", "Document.SetEditKind", "Editor.SetEditMode",
                  "Editor.SetTypewriterMode", "MainWindow.SetTool", "MainWindow.SetPointerMode",
                  "CursorService.SetCursor" }),
        QStringList({ "Editor.SetTypewriterMode false", "Document.SetEditState 0", "Document.SetEditKind 0", "Editor.SetEditMode 0",
            "Editor.SetTypewriterMode false", "MainWindow.SetTool 0", "MainWindow.SetPointerMode 0",
            "CursorService.SetCursor 200", "CursorService.SetCursor 206" }))
        << "the cursor is the one of the mode read before";
}

TEST_F(EscapeKey, FillSignMarksEndWithTheirSwitch)
{
    doc.document->fillSignManager = &fillSign;
    doc.document->formFillMode = true;
    fillSign.currentKind = 2;
    // The switch is still off here, so the chosen kind is left alone and the release only clears
    // the latch.
    release(27);
    EXPECT_EQ(unwound(), QStringList { "AnnotationManager.SetEscapeLatch false" });
    zsuite::config::setSwitch(QStringLiteral("PdfFormFillShape"), true);
    release(27);
    EXPECT_EQ(callsOf({ "FillSign.SetCurrentKind", "FillSign.EndInteraction",
                  "CursorService.SetCursor" }),
        QStringList({ "FillSign.SetCurrentKind 0", "FillSign.EndInteraction",
            "CursorService.SetCursor 200", "CursorService.SetCursor 201" }));
    fillSign.currentKind = 0;
    release(27);
    EXPECT_EQ(callsOf({ "FillSign.SetCurrentKind" }), QStringList());
    // The switch belongs to the configuration, not to this fixture, so it is turned off again for
    // the tests that follow.
    zsuite::config::setSwitch(QStringLiteral("PdfFormFillShape"), false);
    doc.document->fillSignManager = nullptr;
}

TEST_F(EscapeKey, ThePressLeavesFullScreenUnlessSomethingIsEditedOrAModifierHeld)
{
    struct Row {
        int editMode;
        bool formFilling;
        uint32_t modifiers;
        bool leaves;
    };
    // Edit modes 0 and 2 let Esc leave full screen, while 1 and 4 keep it, as do form filling and
    // a held modifier. Each refusing row has just one such reason, so a failure names its cause.
    const QList<Row> rows {
        { 0, false, 0, true },
        { 0, false, 1, false },
        { 1, false, 0, false },
        { 4, false, 0, false },
        { 2, false, 0, true },
        { 0, true, 0, false },
    };
    for (const Row& row : rows) {
        // Set again for each row, because a row that leaves full screen has changed it.
        doc.view->fullScreen = true;
        doc.editor->editMode = row.editMode;
        doc.document->formFillMode = row.formFilling;
        press(27, row.modifiers);
        EXPECT_EQ(
            unwound(), row.leaves ? QStringList { "View.SetFullScreen false" } : QStringList())
            << row.editMode << " " << row.formFilling << " " << row.modifiers;
        EXPECT_EQ(sent(),
            row.leaves ? QStringList { R"(event pdf_basicfunc_read_fullscreen exit="shortcut")" }
                       : QStringList());
    }
}

TEST_F(EscapeKey, ThePressGoesToTheDrawingToolAndEndsPlacementMode)
{
    doc.view->fullScreen = true;
    // With a drawing tool chosen the press clears the selection and ends placement mode, in that
    // order, and full screen is not touched.
    window->tool = 9;
    doc.document->placementMode = true;
    press(27);
    EXPECT_EQ(unwound(),
        QStringList({ "AnnotationManager.ClearSelection", "Document.SetPlacementMode false" }))
        << "a drawing tool keeps full screen";
    // The tool is gone, so an active measurement is what keeps the press from leaving full screen,
    // which is still on.
    window->tool = 0;
    testhost::TestMeasureController measure;
    measure.active = true;
    doc.document->measureController = &measure;
    press(27);
    EXPECT_EQ(unwound(), QStringList());
    // The controller is a local object, so the document must not keep its address after the test.
    doc.document->measureController = nullptr;
}

TEST_F(EscapeKey, WithoutAMainWindowNothingHappens)
{
    host.app()->mainWindow = nullptr;
    // Called directly, because the handlers' own answer is checked: without a window to read the
    // tool and pointer mode from, they return S_OK, where the release in the first test is passed
    // on.
    EXPECT_EQ(sink->onEscapeKey(0x202, 27, 0), S_OK);
    EXPECT_EQ(sink->onEscapeFormTool(), S_OK);
    EXPECT_EQ(sink->onEscapeFillSign(), S_OK);
}

} // namespace
