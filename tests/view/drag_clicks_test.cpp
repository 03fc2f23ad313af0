// Double and triple clicks, drag detection and the drag end: the order in
// which they hand the event on, what they do themselves (attachments,
// selection, the measurement finish, the object drag) and what stops them.
#include <QCoreApplication>
#include <QTimer>

#include "platform/suite/zsuite_config.h"
#include "tests/view/spy_sink.h"

namespace {

using testhost::CallLog;

// Feeds double clicks (0x105), triple clicks (0x10B), drag detects (0x10A) and drag ends (0x107)
// through the fixture's pointer entry and compares the calls that the host doubles and the spying
// sink write to one shared log. A test first arranges what lies under the pointer and which tool
// is chosen, then sends the event, then reads the log. Each read covers only the calls since the
// read before, so an expected list holds one step's calls, and a press whose calls don't matter is
// read away before the event under test. Drag detects need a press before them.
class DragClicks : public SpySinkTest {
protected:
    // The type is stored by handle and the hit is a handle too, so both must be set for a click to
    // find an annotation of that type. The setting stays until the next call: a loop over types
    // just replaces it, and with the default n the log shows the annotation as #3.
    PdfAnnotationHandle annotationAtPoint(int type, quint64 n = 3)
    {
        const PdfAnnotationHandle h = handle(n);
        doc.annotations->types[h] = type;
        doc.annotations->atPoint = h;
        return h;
    }
    HRESULT doubleClick(int32_t x = 100, int32_t y = 100) { return pointer(0x105, 0, 0, x, y); }
    // Fires the measurement timer now if it runs; true when it ran.
    bool fireMeasureTimer()
    {
        QTimer* timer = sink->measureFinishTimer();
        if (!timer->isActive())
            return false;
        // Starting with 0 replaces the timer's interval as well, so a test that checks the 500 ms
        // has to read it before calling this. The timeout is then delivered by the event loop pass
        // below, without a wait.
        timer->start(0);
        QCoreApplication::processEvents();
        return true;
    }
};

TEST_F(DragClicks, DoubleClickHandsOnInItsOrder)
{
    doc.toolController->hitsEverywhere = true;
    annotationAtPoint(5);
    // The edited annotation is #9 and the one under the pointer #3, so the log can tell them
    // apart: the click selects #3 although #9 is being edited.
    doc.annotations->editing = handle(9);
    window->tool = 15;
    doubleClick();
    // The filter name "Sink" takes in the calls of the spying sink as a group, so an extra sink
    // handler at a wrong place would break the list too.
    EXPECT_EQ(callsOf({ "ToolController.OnDoubleClick", "AnnotationManager.SelectAnnotation",
                  "Sink", "AnnotationManager.OnEditDoubleClick", "View.IsContentEditing" }),
        QStringList(
            { "ToolController.OnDoubleClick 100 100 0", "AnnotationManager.SelectAnnotation #3",
                "Sink.onTextMarkupPointer", "AnnotationManager.OnEditDoubleClick 100 100",
                "Sink.onTextSelectTool", "View.IsContentEditing" }));
}

TEST_F(DragClicks, ToolControllerSkipsTextAndMarkupHits)
{
    // The controller would take a hit anywhere, so a missing call can only come from the hit kind.
    doc.toolController->hitsEverywhere = true;
    for (uint16_t kind : { 1, 4 }) {
        doc.view->hit.kind = kind;
        doubleClick();
        EXPECT_FALSE(called(CallLog::take(), "ToolController.OnDoubleClick")) << kind;
    }
}

TEST_F(DragClicks, AttachmentIsOpenedOnceAndNothingSelected)
{
    const PdfAnnotationHandle h = annotationAtPoint(24);
    // The set is keyed by the handle's word1. Clearing it further down leaves the type 24
    // annotation under the pointer but nothing to describe it.
    doc.annotations->attachments.insert(h.word1);
    doubleClick();
    EXPECT_EQ(callsOf({ "Document.OpenAttachment", "AnnotationManager.SelectAnnotation" }),
        QStringList { "Document.OpenAttachment doubleclick attachment3" });
    // An attachment the manager cannot describe is not opened.
    doc.annotations->attachments.clear();
    doubleClick();
    EXPECT_EQ(callsOf({ "Document.OpenAttachment" }), QStringList());
}

TEST_F(DragClicks, SomeAnnotationsAreNeverSelectedByADoubleClick)
{
    // Only type 40 is refused as a form field. The other three are not in this list, so their
    // refusal rests on the type itself.
    doc.annotations->formFieldTypes = { 40 };
    for (int type : { 14, 34, 36, 40 }) {
        annotationAtPoint(type);
        doubleClick();
        EXPECT_FALSE(called(CallLog::take(), "AnnotationManager.SelectAnnotation")) << type;
    }
    // Type 5 is selected by the last click below, so the click before it fails only because slides
    // are playing.
    annotationAtPoint(5);
    doc.view->playingSlides = true;
    doubleClick();
    EXPECT_FALSE(called(CallLog::take(), "AnnotationManager.SelectAnnotation"));
    doc.view->playingSlides = false;
    doubleClick();
    EXPECT_TRUE(called(CallLog::take(), "AnnotationManager.SelectAnnotation"));
}

// Each double click ends the measurement at its own point and disarms it at once; only the finish
// waits for the timer.
TEST_F(DragClicks, MeasurementDoubleClicksRestartOneTimer)
{
    window->tool = 28;
    doubleClick();
    doubleClick(120, 130);
    EXPECT_EQ(
        callsOf({ "AnnotationManager.EndMeasurementAt", "AnnotationManager.SetMeasureArmed" }),
        QStringList({ "AnnotationManager.EndMeasurementAt 100 100",
            "AnnotationManager.SetMeasureArmed false", "AnnotationManager.EndMeasurementAt 120 130",
            "AnnotationManager.SetMeasureArmed false" }));
    EXPECT_EQ(sink->measureFinishTimer()->interval(), 500);
    EXPECT_TRUE(fireMeasureTimer());
    EXPECT_EQ(callsOf({ "MeasureObject" }), QStringList { "MeasureObject.onMeasureFinishTimeout" });
    EXPECT_FALSE(fireMeasureTimer()) << "a single-shot timer, restarted rather than doubled";
}

// Without a text selection the double click is answered S_OK before the hit test, so no annotation
// is looked up and no sink handler runs.
TEST_F(DragClicks, DoubleClickNeedsManagerAndTextSelection)
{
    doc.document->textSelection = nullptr;
    EXPECT_EQ(doubleClick(), S_OK);
    EXPECT_EQ(callsOf({ "AnnotationManager.HitTest", "Sink" }), QStringList());
    doc.document->textSelection = rig.textSelection;
}

TEST_F(DragClicks, TripleClickReachesTheObjectAndTheEditedAnnotation)
{
    objectUnderPointer();
    doc.annotations->editing = handle(9);
    // The object editor gets the point in its own coordinates, 10 less each way: 110, 50 arrives
    // as 100, 40. The view and the annotation manager get it unchanged.
    pointer(0x10B, 0, 0, 110, 50);
    EXPECT_EQ(callsOf({ "View.SetClickPoint", "ObjectEditor.OnTripleClickAt", "Sink",
                  "AnnotationManager.OnEditTripleClick" }),
        QStringList({ "View.SetClickPoint 110 50", "ObjectEditor.OnTripleClickAt 100 40",
            "Sink.onTextMarkupPointer", "AnnotationManager.OnEditTripleClick 110 50" }));
}

TEST_F(DragClicks, DragOverEmptySpaceIsSwallowed)
{
    leftPress();
    // The press logs calls of its own; they are dropped so that the checks see the drag detect
    // alone.
    CallLog::take();
    pointer(0x10A, 0);
    QStringList calls = CallLog::take();
    EXPECT_TRUE(called(calls, "ToolController.IsTracking"));
    EXPECT_FALSE(called(calls, "Document.GetResizableSelection")) << "no later chain step";
    // The code before stays the press, so the next drag detect is taken again.
    pointer(0x10A, 0);
    EXPECT_TRUE(called(CallLog::take(), "ToolController.IsTracking"));
}

TEST_F(DragClicks, DragGoesOnWhileTheToolTracksOrImagesAreEdited)
{
    // Either condition is enough by itself: first the tool tracks, then tracking is off and only
    // image editing is on. Each case gets its own press.
    leftPress();
    doc.toolController->tracking = true;
    pointer(0x10A, 0);
    EXPECT_TRUE(called(CallLog::take(), "Document.GetResizableSelection"));
    leftPress();
    doc.toolController->tracking = false;
    doc.document->imageEditing = true;
    pointer(0x10A, 0);
    EXPECT_TRUE(called(CallLog::take(), "Document.GetResizableSelection"));
}

TEST_F(DragClicks, DragOnAResizeHandleStartsNoObjectDrag)
{
    objectUnderPointer();
    doc.document->resizableSelection = 0;
    doc.view->resizeHandle = 2;
    move();
    leftPress();
    CallLog::take();
    pointer(0x10A, 0);
    const QStringList calls = CallLog::take();
    // An object lies under the pointer, yet neither the object editor nor the tool controller is
    // asked: the handle is decided before both.
    EXPECT_FALSE(called(calls, "ObjectEditor.IsActive"));
    EXPECT_FALSE(called(calls, "ToolController.IsTracking"));
}

TEST_F(DragClicks, PageObjectBeginsAnObjectDragOrHandPan)
{
    window->pointerMode = 1;
    testhost::TestObjectEditor* object = objectUnderPointer();
    // Whether a drag is pending shows only in the cursor of the next move: 206 without one, 207
    // with one. The lambda leaves the button down, so a caller must release before it counts on a
    // state without a pending drag.
    auto cursorOnMoveAfter = [&](bool detect) {
        leftPress();
        if (detect)
            pointer(0x10A, 0);
        CallLog::take();
        move();
        return callsOf({ "CursorService.SetCursor" });
    };
    EXPECT_EQ(cursorOnMoveAfter(false), QStringList { "CursorService.SetCursor 206" });
    leftPress();
    pointer(0x10A, 0);
    EXPECT_TRUE(called(CallLog::take(), "Layout.GetViewState")) << "the view is remembered";
    leftRelease();
    EXPECT_EQ(cursorOnMoveAfter(true), QStringList { "CursorService.SetCursor 207" })
        << "a pending drag shows the grabbing hand";
    leftRelease();
    // Back to 206 after the release, so the release has dropped the pending drag.
    EXPECT_EQ(cursorOnMoveAfter(false), QStringList { "CursorService.SetCursor 206" });

    // An active object of a modified document keeps the pointer.
    object->active = true;
    doc.document->modified = true;
    EXPECT_EQ(cursorOnMoveAfter(true), QStringList { "CursorService.SetCursor 206" });
}

// The same event is sent twice and only the switch differs, so the switch alone decides whether
// the handler is reached.
TEST_F(DragClicks, DragEndGoesToTheFillSignObjectOnlyWithItsSwitch)
{
    pointer(0x107, 0);
    EXPECT_EQ(callsOf({ "Sink" }), QStringList());
    zsuite::config::setSwitch(QStringLiteral("PdfFormFillShape"), true);
    pointer(0x107, 0);
    EXPECT_EQ(callsOf({ "Sink.onFillSignTool" }), QStringList { "Sink.onFillSignTool" });
}

} // namespace
