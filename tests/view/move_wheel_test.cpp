// Pointer moves, the wheel and the right button: the order in which a move
// hands itself on, hover, the hand pan and edge scrolling, the selection
// drag step, the signature-field band, the image preview refresh, the
// fill-and-sign drag; wheel zoom and scrolling; the right press.
#include <limits>

#include "platform/suite/zsuite_config.h"
#include "testhost/view_services.h"
#include "tests/view/spy_sink.h"

namespace {

using testhost::CallLog;

// Fixture whose sink logs its own handlers as "Sink" lines beside the host's calls. callsOf uses
// the log up as it filters it, so a check sees just what happened since the one before.
class MoveWheel : public SpySinkTest {
protected:
    void SetUp() override
    {
        SpySinkTest::SetUp();
        if (auto* layout = dynamic_cast<testhost::TestViewLayout*>(doc.view->layout))
            layout->view = doc.view;
    }
    // Gives the view a drag-out object. Wheel tests that expect an effect call it first, because
    // the sink ignores the wheel without one.
    testhost::TestDragOut* dragOut()
    {
        auto* tool = host.adopt(new testhost::TestDragOut);
        doc.view->dragOut = tool;
        return tool;
    }
    HRESULT wheel(uint32_t message, uint32_t flags) { return pointer(message, 0xFFFF, flags); }
    // Begins a hand pan or object drag at the point.
    void beginDrag(int32_t x, int32_t y)
    {
        objectUnderPointer();
        leftPress(x, y);
        // The drag-detect code counts only when the left press is the last code seen, so nothing
        // may come between these two calls.
        pointer(0x10A, 0, 0, x, y);
        CallLog::take();
    }
};

TEST_F(MoveWheel, MoveHandsOnInItsOrder)
{
    move();
    EXPECT_EQ(callsOf({ "Sink" }),
        QStringList({ "Sink.onMoveOverPageObject", "Sink.onEraserTool", "Sink.onInkTool",
            "Sink.onInkEraserTool", "Sink.onReadingOrderMove", "Sink.onSecondaryDrag",
            "Sink.onAnnotationMove", "Sink.onAnnotationResize", "Sink.onMeasureTool",
            "Sink.onTextSelectTool", "Sink.onTextMarkupPointer", "Sink.onAnnotationHover" }));
    // Form editing leaves page objects and annotations alone.
    doc.document->formEditMode = true;
    // The switch adds onFillSignTool at the end, while form-edit mode drops onMoveOverPageObject,
    // onAnnotationMove and onAnnotationResize; the other nine handlers keep their order.
    zsuite::config::setSwitch(QStringLiteral("PdfFormFillShape"), true);
    move();
    EXPECT_EQ(callsOf({ "Sink" }),
        QStringList({ "Sink.onEraserTool", "Sink.onInkTool", "Sink.onInkEraserTool",
            "Sink.onReadingOrderMove", "Sink.onSecondaryDrag", "Sink.onMeasureTool",
            "Sink.onTextSelectTool", "Sink.onTextMarkupPointer", "Sink.onAnnotationHover",
            "Sink.onFillSignTool" }));
    // Without the PDF main window nothing runs.
    host.app()->mainWindow = nullptr;
    move();
    EXPECT_EQ(callsOf({ "Sink" }), QStringList());
    host.app()->mainWindow = window;
}

TEST_F(MoveWheel, HoverFollowsTheAnnotationsUnlessAnEditIsOn)
{
    doc.annotations->atPoint = handle(4);
    move();
    EXPECT_EQ(callsOf({ "AnnotationManager.SetHoverAnnotation",
                  "AnnotationManager.ClearHoverAnnotation" }),
        QStringList { "AnnotationManager.SetHoverAnnotation #4" });
    // Two moves over empty space: the first clears the hover set above, the second finds none left
    // and must not clear again.
    doc.annotations->atPoint = PdfAnnotationHandle();
    move();
    move();
    EXPECT_EQ(callsOf({ "AnnotationManager.SetHoverAnnotation",
                  "AnnotationManager.ClearHoverAnnotation" }),
        QStringList { "AnnotationManager.ClearHoverAnnotation" })
        << "cleared once, when it is there";
    // The annotation is back under the pointer, so the missing call can come only from the edit
    // that editKind 7 marks.
    doc.annotations->atPoint = handle(4);
    doc.document->editKind = 7;
    move();
    EXPECT_EQ(callsOf({ "AnnotationManager.SetHoverAnnotation" }), QStringList());
}

TEST_F(MoveWheel, MoveOverPageObjectsOnlyWithoutToolOrWithTextTools)
{
    objectUnderPointer();
    // Tools 0, 1, 2 and 33 let the move through to the page object, tool 4 does not. The object
    // gets points measured from 10, 10: 110, 40 arrives as 100, 30, with the flags unchanged.
    for (int tool : { 0, 1, 2, 33, 4 }) {
        window->tool = tool;
        move(110, 40, 1);
        EXPECT_EQ(callsOf({ "ObjectEditor.OnMoveAt" }),
            tool == 4 ? QStringList() : QStringList { "ObjectEditor.OnMoveAt 100 30 1" })
            << tool;
    }
}

// The scroll is the step from the last position, with the new one first held within the view. From
// 100, 100 to 130, 90 gives 30, -10; 900, -20 then counts as 800, 0, which gives 800 - 130 = 670
// and 0 - 90 = -90.
TEST_F(MoveWheel, HandPanFollowsThePointerWithinTheView)
{
    window->pointerMode = 1;
    beginDrag(100, 100);
    move(130, 90);
    move(900, -20);
    EXPECT_EQ(callsOf({ "Layout.ScrollBy" }),
        QStringList({ "Layout.ScrollBy 30 -10 true false false",
            "Layout.ScrollBy 670 -90 true false false" }))
        << "clamped to the 800 x 600 view";
}

// The press point is not held within the view, so 600 - INT_MIN is 2147484248, more than an int
// holds, and the step has to be worked out in a wider type. The log prints six digits, so the
// check covers sign and size, not the last digits.
TEST_F(MoveWheel, HandPanFromFarOutsideTheViewStepsTheWholeWay)
{
    window->pointerMode = 1;
    beginDrag(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    move(600, 100);
    EXPECT_EQ(callsOf({ "Layout.ScrollBy" }),
        QStringList({ "Layout.ScrollBy 2.14748e+09 -2.14748e+09 true false false" }));
}

TEST_F(MoveWheel, PanNeedsItsModeKindNoToolAndNoResizeCursor)
{
    // Each row tries one pointer mode, tool, hit kind or cursor. Modes 1 and 2 pan, mode 0 does
    // not; kinds 0, 1, 48 and 57 allow it, kind 2 does not; cursor 14 is one of the resize cursors
    // and stops the pan.
    struct Row {
        const char* name;
        int mode;
        int tool;
        uint16_t kind;
        int cursor;
        bool pans;
    } rows[] = { { "select mode", 0, 0, 0, 0, false }, { "mode 2", 2, 0, 1, 0, true },
        { "kind 48", 1, 0, 48, 0, true }, { "kind 57", 1, 0, 57, 0, true },
        { "kind 2", 1, 0, 2, 0, false }, { "a tool", 1, 3, 0, 0, false },
        { "resize cursor", 1, 0, 0, 14, false }, { "other cursor", 1, 0, 0, 17, true } };
    // The view's own cursor choice stays out of it.
    rig.cursor->enabled = 0;
    for (const Row& row : rows) {
        window->pointerMode = row.mode;
        window->tool = row.tool;
        doc.view->hit.kind = row.kind;
        rig.cursor->cursor = row.cursor;
        beginDrag(100, 100);
        move(120, 100);
        EXPECT_EQ(called(CallLog::take(), "Layout.ScrollBy"), row.pans) << row.name;
        leftRelease();
    }
}

TEST_F(MoveWheel, SelectionDragStepExtendsTextOrDrawsTheBand)
{
    move();
    CallLog::take();
    // Sets the hit kind and tool, lets a move load that hit into the sink, then calls the step
    // directly and returns the calls that it alone made.
    auto step = [&](uint16_t kind, int tool) {
        doc.view->hit.kind = kind;
        window->tool = tool;
        // The step reads the hit of the current event.
        move();
        CallLog::take();
        sink->dragSelectionStep(50, 60, 0);
        return callsOf({ "AnnotationManager.SetTextHover", "TextSelection", "View.Refresh" });
    };
    EXPECT_EQ(step(1, 0),
        QStringList({ "AnnotationManager.SetTextHover false", "TextSelection.ExtendTo 50 60",
            "View.Refresh 0" }));
    EXPECT_EQ(step(52, 2), QStringList({ "TextSelection.TrackTo 50 60", "View.Refresh 0" }));
    // Tool 12 tracks the band like tool 2 but clears the selection before the redraw; tools 15 and
    // 29 leave the selection alone and just redraw.
    EXPECT_EQ(step(0, 12),
        QStringList({ "TextSelection.TrackTo 50 60", "TextSelection.Clear", "View.Refresh 0" }));
    EXPECT_EQ(step(0, 15), QStringList { "View.Refresh 0" });
    EXPECT_EQ(step(0, 29), QStringList { "View.Refresh 0" });
    // Right after a press nothing follows the pointer, unless the flags are 9.
    doc.view->hit.kind = 0;
    window->tool = 0;
    // The direct calls after this press show the guard: flags 0 give no tracking and no redraw,
    // flags 9 get past it.
    leftPress();
    CallLog::take();
    sink->dragSelectionStep(50, 60, 0);
    EXPECT_EQ(callsOf({ "TextSelection", "View.Refresh" }), QStringList());
    sink->dragSelectionStep(50, 60, 9);
    EXPECT_EQ(callsOf({ "TextSelection", "View.Refresh" }),
        QStringList({ "TextSelection.TrackTo 50 60", "View.Refresh 0" }));
}

// The view is 800 x 600. A point beyond an edge scrolls by a fixed 20, whether it lies 30 or 1
// outside, and 830, 630 makes two separate scrolls, the vertical one first.
TEST_F(MoveWheel, EdgeScrollingWhileAnAnnotationIsEdited)
{
    auto* area = host.adopt(new testhost::TestScrollArea(QStringLiteral("ScrollArea")));
    doc.view->scrollArea = area;
    sink->dragSelectionStep(400, 300, 0);
    EXPECT_EQ(callsOf({ "Layout.ScrollBy" }), QStringList()) << "no edit: no edge scrolling";
    doc.annotations->editing = handle(9);
    sink->dragSelectionStep(830, 630, 0);
    EXPECT_EQ(callsOf({ "Layout.ScrollBy" }),
        QStringList(
            { "Layout.ScrollBy 0 -20 true false false", "Layout.ScrollBy -20 0 true false false" }))
        << "below and right of the view";
    sink->dragSelectionStep(-1, 300, 0);
    sink->dragSelectionStep(400, -1, 0);
    sink->dragSelectionStep(400, 600, 0);
    EXPECT_EQ(callsOf({ "Layout.ScrollBy" }),
        QStringList(
            { "Layout.ScrollBy 20 0 true false false", "Layout.ScrollBy 0 20 true false false" }))
        << "an edge point itself is inside";
}

TEST_F(MoveWheel, SignatureFieldToolDrawsItsBand)
{
    window->tool = 37;
    objectUnderPointer();
    pointer(0x106, 0);
    CallLog::take();
    move(150, 160);
    EXPECT_EQ(callsOf({ "TextSelection.TrackTo", "TextSelection.Clear", "View.Refresh" }),
        QStringList({ "TextSelection.TrackTo 150 160", "TextSelection.Clear", "View.Refresh 0" }));
    leftRelease();
    // Before any drag the guide is redrawn over page objects only.
    move();
    EXPECT_EQ(callsOf({ "View.Refresh" }), QStringList { "View.Refresh 0" });
    doc.view->objectAtPoint = nullptr;
    move();
    EXPECT_EQ(callsOf({ "View.Refresh" }), QStringList());
}

TEST_F(MoveWheel, ImageToolRefreshesOverShownPageContent)
{
    window->tool = 34;
    auto* pageView = host.adopt(new testhost::TestPageView(0, QRectF(10, 10, 600, 800)));
    doc.view->pageViews.insert(0, pageView);
    move(100, 100);
    EXPECT_EQ(callsOf({ "View.Refresh" }), QStringList { "View.Refresh 0" });
    // The shown part now spans y 200 to 300, so y 100 is still on the page but no longer in that
    // part.
    pageView->clipRect = QRectF(10, 200, 600, 100);
    move(100, 100);
    EXPECT_EQ(callsOf({ "View.Refresh" }), QStringList()) << "outside the shown part";
    move(5, 5);
    EXPECT_EQ(callsOf({ "View.Refresh" }), QStringList()) << "off every page";
}

TEST_F(MoveWheel, FillSignObjectIsDraggedInFormFillMode)
{
    // The switch must be on: without it the code map does not pass 0x107 on, and the drag would
    // never get its end.
    zsuite::config::setSwitch(QStringLiteral("PdfFormFillShape"), true);
    auto* fillSign = host.adopt(new testhost::TestFillSignManager);
    doc.document->fillSignManager = fillSign;
    doc.document->formFillMode = true;
    fillSign->canDrag = true;
    pointer(0x106, 0, 0, 20, 30);
    move(25, 35);
    pointer(0x107, 0, 0, 30, 40);
    move(35, 45);
    EXPECT_EQ(callsOf({ "FillSign.BeginDrag", "FillSign.DragTo", "FillSign.EndDrag" }),
        QStringList(
            { "FillSign.BeginDrag 20 30", "FillSign.DragTo 25 35", "FillSign.EndDrag 30 40" }));
    doc.document->formFillMode = false;
    pointer(0x106, 0);
    EXPECT_EQ(callsOf({ "FillSign.BeginDrag" }), QStringList());
}

TEST_F(MoveWheel, CtrlWheelZoomsAboutThePointerUnlessBusy)
{
    dragOut();
    wheel(0x108, 4);
    // Flags 5 are Ctrl (4) with Shift (1): Ctrl wins, and the wheel zooms instead of scrolling
    // sideways. 0x109 zooms the opposite way to 0x108.
    wheel(0x109, 5);
    EXPECT_EQ(callsOf({ "Layout.ZoomStepAt", "View.ClearTransientState" }),
        QStringList({ "Layout.ZoomStepAt true 100 100", "View.ClearTransientState 0",
            "Layout.ZoomStepAt false 100 100", "View.ClearTransientState 0" }));
    doc.annotations->inking = true;
    wheel(0x108, 4);
    EXPECT_EQ(callsOf({ "Layout.ZoomStepAt", "View.ClearTransientState" }),
        QStringList { "View.ClearTransientState 0" })
        << "a blocked zoom still clears the transient state";
}

TEST_F(MoveWheel, ShiftWheelScrollsSidewaysWhenThePageCan)
{
    dragOut();
    // Having the area is not enough. While it cannot scroll, the wheel goes the ordinary way,
    // which asks GetWheelDelta; once it can, the sink asks for the visible rectangle instead.
    auto* horizontal = host.adopt(new testhost::TestScrollArea(QStringLiteral("HScrollArea")));
    doc.view->horizontalScrollArea = horizontal;
    wheel(0x108, 1);
    EXPECT_TRUE(called(CallLog::take(), "View.GetWheelDelta")) << "falls back to the wheel step";
    horizontal->canScroll = true;
    wheel(0x108, 1);
    const QStringList calls = CallLog::take();
    EXPECT_FALSE(called(calls, "View.GetWheelDelta"));
    EXPECT_TRUE(called(calls, "View.GetVisibleRect")) << "a line step sideways";
}

TEST_F(MoveWheel, PlainWheelScrollsUnlessBusyOrTakenByAnObject)
{
    dragOut();
    wheel(0x108, 0);
    EXPECT_TRUE(called(CallLog::take(), "View.GetWheelDelta"));
    wheel(0x109, 8);
    EXPECT_TRUE(called(CallLog::take(), "View.GetWheelDelta"));
    wheel(0x108, 2);
    EXPECT_FALSE(called(CallLog::take(), "View.GetWheelDelta")) << "flags 2: nothing";
    doc.annotations->measuring = true;
    wheel(0x108, 0);
    EXPECT_FALSE(called(CallLog::take(), "View.GetWheelDelta"));
    doc.annotations->measuring = false;

    testhost::TestObjectEditor* object = objectUnderPointer();
    // With input pending in the forms, the object under the pointer is asked before the view
    // scrolls. Measured from 10, 10 the point 100, 100 becomes 90, 90, and the delta is -50 for
    // 0x108 and 50 for 0x109.
    rig.forms->inputPending = true;
    object->takesWheel = true;
    wheel(0x108, 0);
    QStringList calls = CallLog::take();
    EXPECT_TRUE(called(calls, "ObjectEditor.OnWheelAt 90 90 -50"));
    EXPECT_FALSE(called(calls, "View.GetWheelDelta")) << "the field took the notch";
    object->takesWheel = false;
    wheel(0x109, 0);
    calls = CallLog::take();
    EXPECT_TRUE(called(calls, "ObjectEditor.OnWheelAt 90 90 50"));
    EXPECT_TRUE(called(calls, "View.GetWheelDelta"));
}

TEST_F(MoveWheel, WheelDoesNothingWithoutADragOutObject)
{
    wheel(0x108, 0);
    wheel(0x108, 4);
    EXPECT_EQ(callsOf({ "View.GetWheelDelta", "Layout.ZoomStepAt" }), QStringList());
}

TEST_F(MoveWheel, WheelOverEditedContentIsOfferedToTheObject)
{
    dragOut();
    // Not the object being edited, which keeps every pointer event itself.
    objectUnderPointer()->objectId = 5;
    doc.document->editKind = 7;
    // Flags 2 scroll nothing in the plain case above, yet during an edit the object is offered the
    // notch all the same, without input pending.
    wheel(0x108, 2);
    EXPECT_EQ(
        callsOf({ "ObjectEditor.OnWheelAt" }), QStringList { "ObjectEditor.OnWheelAt 90 90 -50" });
}

TEST_F(MoveWheel, RightPressForwardsToAnObjectThatTakesContextMenus)
{
    testhost::TestObjectEditor* object = objectUnderPointer();
    // The context point is stored in view coordinates, but the object is asked with its own: 110,
    // 40 becomes 100, 30. When it declines, ForwardPress gets null and the press still goes on to
    // the tools.
    pointer(0x101, 1, 0, 110, 40);
    EXPECT_EQ(callsOf({ "View.SetContextPoint", "ObjectEditor.AcceptsContextAt",
                  "View.ForwardPress", "Sink.onEraserTool" }),
        QStringList({ "View.SetContextPoint 110 40", "ObjectEditor.AcceptsContextAt 100 30",
            "View.ForwardPress null 0", "Sink.onEraserTool" }));
    object->acceptsContext = true;
    pointer(0x101, 1, 0, 110, 40);
    EXPECT_TRUE(called(CallLog::take(), "View.ForwardPress object 0"));
    // The policy is a local object, so the document's pointer to it is cleared at the end;
    // otherwise it would dangle after the test body.
    testhost::TestRightsPolicy policy;
    policy.formEditAllowed = false;
    doc.document->rightsPolicy = &policy;
    pointer(0x101, 1, 0, 110, 40);
    EXPECT_FALSE(called(CallLog::take(), "View.ForwardPress")) << "forms may not be edited";
    doc.document->rightsPolicy = nullptr;
}

TEST_F(MoveWheel, RightPressDoesNothingDuringSlidesOrWithTool35)
{
    window->tool = 35;
    pointer(0x101, 1);
    doc.view->playingSlides = true;
    // Tool 35 is put away so that the playing slides alone stop this press; the one check below
    // covers both presses.
    window->tool = 0;
    pointer(0x101, 1);
    EXPECT_EQ(callsOf({ "View.SetContextPoint", "Sink" }), QStringList());
}

} // namespace
