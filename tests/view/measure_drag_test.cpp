// The measurement tool (its gate, points, moves and Esc) and the annotation
// move, resize and secondary drag.
#include <QTimer>

#include "testhost/view_services.h"
#include "tests/view/view_fixture.h"

namespace {

using testhost::CallLog;

// The tests begin with the tool chosen and its controller active. The sink is also held by its
// concrete type, because the Esc handler and the finish timer are reached directly.
class Measure : public ViewSinkTest {
protected:
    void SetUp() override
    {
        ViewSinkTest::SetUp();
        sink = dynamic_cast<ZPdfViewEvent*>(target);
        measure = host.adopt(new testhost::TestMeasureController);
        measure->active = true;
        doc.document->measureController = measure;
        window->tool = 27;
    }
    QStringList measureCalls()
    {
        return callsOf(
            { "AnnotationManager.BeginMeasurementAt", "AnnotationManager.AddMeasurePoint",
                "AnnotationManager.MeasureTo", "AnnotationManager.SetMeasureArmed",
                "AnnotationManager.FinishMeasurement", "MeasureController.Stop" });
    }
    ZPdfViewEvent* sink = nullptr;
    testhost::TestMeasureController* measure = nullptr;
};

// The first click shows that the gate is open, and it begins a measurement and at once draws it to
// the same point. Each row then closes the gate in one way.
TEST_F(Measure, ClickBeginsWhereTheGateLetsIt)
{
    leftClick(50, 60);
    EXPECT_EQ(measureCalls(),
        QStringList({ "AnnotationManager.BeginMeasurementAt 50 60",
            "AnnotationManager.MeasureTo 50 60 false" }));
    // With a measurement running a click would add a point instead of passing the gate, so the
    // state is cleared first.
    doc.annotations->measuring = false;
    auto* pageObject = host.adopt(new testhost::TestPageObject(0));
    doc.view->pageObjects.insert(0, pageObject);
    struct {
        const char* name;
        // Called with true it closes the gate and with false it opens it again, so the rows do not
        // add up. For the pending edits only the answer 1 lets a measurement begin: both 0 and 2
        // refuse it.
        std::function<void(bool)> set;
    } rows[] = {
        { "link", [&](bool on) { doc.view->hit.kind = on ? 2 : 0; } },
        { "page object", [&](bool on) { pageObject->state = on ? 8 : 0; } },
        { "edits pending", [&](bool on) { doc.annotations->finishPendingEdits = !on; } },
        { "edits answer 2", [&](bool on) { doc.annotations->finishPendingEdits = on ? 2 : 1; } },
        { "tool off", [&](bool on) { measure->active = !on; } },
    };
    for (const auto& row : rows) {
        row.set(true);
        leftClick();
        // The start of a drag has to be refused by the same gate as the click.
        pointer(0x106, 0);
        EXPECT_EQ(measureCalls(), QStringList()) << row.name;
        row.set(false);
    }
}

TEST_F(Measure, ClickEndingADoubleClickBeginsNothing)
{
    pointer(0x105, 0);
    // Whatever the double click did to the measurement is undone, so the click below could begin a
    // new one if it were allowed to.
    doc.annotations->measuring = false;
    CallLog::take();
    leftClick();
    EXPECT_EQ(measureCalls(), QStringList());
}

// A point that completes the figure disarms the tool and starts a timer of 500 milliseconds.
// FinishMeasurement is not among the calls yet, so finishing is left for later.
TEST_F(Measure, CompletingPointStartsTheFinishTimer)
{
    doc.annotations->measuring = true;
    leftClick(70, 80);
    EXPECT_EQ(measureCalls(), QStringList { "AnnotationManager.AddMeasurePoint 70 80" });
    // An ordinary point leaves the timer idle, which shows that the completing one starts it.
    EXPECT_FALSE(sink->measureFinishTimer()->isActive());
    doc.annotations->pointCompletes = true;
    leftClick(70, 80);
    EXPECT_EQ(measureCalls(),
        QStringList({ "AnnotationManager.AddMeasurePoint 70 80",
            "AnnotationManager.SetMeasureArmed false" }));
    EXPECT_TRUE(sink->measureFinishTimer()->isActive());
    EXPECT_EQ(sink->measureFinishTimer()->interval(), 500);
}

// While measuring, a move draws to the pointer and passes Shift, flag 1, as true. Otherwise it
// only tracks the hover, and only when the controller asks for that.
TEST_F(Measure, MovesFollowWithShiftAndTrackTheHover)
{
    doc.annotations->measuring = true;
    move(10, 20, 1);
    measure->hoverTracking = true;
    doc.annotations->measuring = false;
    move(30, 40);
    EXPECT_EQ(callsOf({ "AnnotationManager.MeasureTo", "AnnotationManager.TrackMeasureHover" }),
        QStringList({ "AnnotationManager.MeasureTo 10 20 true",
            "AnnotationManager.TrackMeasureHover 30 40" }));
}

// Key 27 is Esc. The first press finishes the running measurement, the second stops the tool, and
// the third finds nothing to end and returns S_CMD_NOTHANDLED so that others may use the key.
TEST_F(Measure, EscFinishesThenStopsThenPasses)
{
    doc.annotations->measuring = true;
    EXPECT_EQ(sink->finishMeasurement(0x202, 27, 0), S_OK);
    EXPECT_EQ(sink->finishMeasurement(0x202, 27, 0), S_OK);
    EXPECT_EQ(sink->finishMeasurement(0x202, 27, 0), S_CMD_NOTHANDLED);
    EXPECT_EQ(measureCalls(),
        QStringList({ "AnnotationManager.FinishMeasurement", "MeasureController.Stop" }));
    // A document with no controller must also let the key pass.
    doc.document->measureController = nullptr;
    EXPECT_EQ(sink->finishMeasurement(0x202, 27, 0), S_CMD_NOTHANDLED) << "nothing to end";
}

// The tests either send pointer events through the whole sink or call its move and resize handlers
// directly, which isolates one handler from the others.
class AnnotationDrag : public ViewSinkTest {
protected:
    PdfAnnotationHandle annotationAtPoint(int type, bool selected = false, quint64 n = 3)
    {
        const PdfAnnotationHandle h = handle(n);
        doc.annotations->types[h] = type;
        doc.annotations->atPoint = h;
        // False leaves an earlier selection of the same handle in place, so a test that repeats
        // the call has to clear the set itself.
        if (selected)
            doc.annotations->selected.insert(h);
        return h;
    }
    ZPdfViewEvent* sink() { return dynamic_cast<ZPdfViewEvent*>(target); }
    QStringList dragCalls()
    {
        return callsOf({ "AnnotationManager.ClearSelection", "AnnotationManager.BeginMove",
            "AnnotationManager.MoveTo", "AnnotationManager.EndMove",
            "AnnotationManager.BeginResize", "AnnotationManager.SetResizeModifier",
            "AnnotationManager.ResizeTo", "AnnotationManager.EndResize" });
    }
};

// The selection is cleared before the move begins. Start, move and release each pass on their own
// point.
TEST_F(AnnotationDrag, DragStartMovesTheAnnotationAndReleaseEndsIt)
{
    annotationAtPoint(10);
    pointer(0x106, 0, 0, 40, 50);
    move(45, 55);
    leftRelease(45, 55);
    EXPECT_EQ(dragCalls(),
        QStringList(
            { "AnnotationManager.ClearSelection", "AnnotationManager.BeginMove #3 0,0 0x0 40 50",
                "AnnotationManager.MoveTo 45 55", "AnnotationManager.EndMove 45 55 false" }));
}

// Free text being edited stops the press before it touches the selection. The other three refusals
// come later, so the selection is cleared but no move begins.
TEST_F(AnnotationDrag, NoMoveOfEditedFreeTextSignedDocumentsOrType36WhenReading)
{
    annotationAtPoint(3);
    doc.annotations->editing = handle(3);
    pointer(0x106, 0);
    EXPECT_EQ(dragCalls(), QStringList()) << "the selection stays";
    doc.annotations->editing = PdfAnnotationHandle();
    doc.document->isSigned = true;
    pointer(0x106, 0);
    EXPECT_EQ(dragCalls(), QStringList { "AnnotationManager.ClearSelection" });
    // Each condition is undone before the next is set, so that every press is refused for one
    // reason.
    doc.document->isSigned = false;
    annotationAtPoint(36);
    doc.view->readingMode = 1;
    pointer(0x106, 0);
    EXPECT_EQ(dragCalls(), QStringList { "AnnotationManager.ClearSelection" });
    doc.view->readingMode = 0;
    // Taking bit 0x20 out of 0xF3C leaves 0xF1C, all the other rights unchanged.
    doc.document->permissions = 0xF3C & ~0x20u;
    doc.document->permissionRestricted = 1;
    pointer(0x106, 0);
    EXPECT_EQ(dragCalls(), QStringList { "AnnotationManager.ClearSelection" })
        << "no move without the annotate right";
}

// A move already under way must end on release even without a media manager or a main window, or
// the annotation would stay attached to the pointer.
TEST_F(AnnotationDrag, ReleaseEndsTheMoveWhateverIsMissing)
{
    annotationAtPoint(26);
    doc.annotations->media.insert(3);
    doc.annotations->moving = true;
    doc.annotations->movingAnnotation = handle(3);
    doc.document->mediaManager = nullptr;
    host.app()->mainWindow = nullptr;
    EXPECT_EQ(sink()->onAnnotationMove(0x102, 0, 0, 10, 10), S_OK);
    EXPECT_EQ(dragCalls(), QStringList { "AnnotationManager.EndMove 10 10 false" });
    host.app()->mainWindow = window;
    doc.document->mediaManager = rig.media;
}

// Outside media editing the type decides: 11 can be resized, 13 cannot. In mode 8 the media must
// not be audio, and in mode 9 it must be.
TEST_F(AnnotationDrag, ResizeNeedsOneSelectedResizableAnnotation)
{
    struct {
        const char* name;
        int type;
        int mode;
        bool audio;
        bool starts;
    } rows[] = { { "area highlight", 11, 0, false, true }, { "square", 13, 0, false, false },
        { "video in mode 8", 26, 8, false, true }, { "audio in mode 8", 26, 8, true, false },
        { "audio in mode 9", 27, 9, true, true }, { "video in mode 9", 27, 9, false, false } };
    for (const auto& row : rows) {
        // Emptied for each row so that exactly one annotation is selected.
        doc.annotations->selected.clear();
        annotationAtPoint(row.type, true);
        doc.annotations->media = { 3 };
        rig.media->audio = row.audio ? QSet<quint64> { 3 } : QSet<quint64>();
        doc.editor->editMode = row.mode;
        // Nothing lies under the pointer, so the resize has to find its annotation through the
        // selection.
        doc.annotations->atPoint = PdfAnnotationHandle();
        sink()->onAnnotationResize(0x106, 0, 0, 10, 10);
        EXPECT_EQ(called(dragCalls(), "AnnotationManager.BeginResize"), row.starts) << row.name;
        // A started resize is still marked as running, so it is cleared before the next row.
        doc.annotations->resizing = false;
    }
    // Number 3 is still selected from the last row, and number 4 makes two.
    annotationAtPoint(11, true, 4);
    sink()->onAnnotationResize(0x106, 0, 0, 10, 10);
    EXPECT_FALSE(called(dragCalls(), "AnnotationManager.BeginResize")) << "two selected";
}

// The modifier needs flags 8 and 2 together and nothing else: either alone gives false, and so
// does 9. The call is made in every case, so a value left by an earlier resize is overwritten.
TEST_F(AnnotationDrag, ResizeModifierOnlyForFlagsTen)
{
    annotationAtPoint(11, true);
    for (uint32_t flags : { 10u, 9u, 8u, 2u }) {
        sink()->onAnnotationResize(0x106, 0, flags, 10, 10);
        EXPECT_TRUE(called(dragCalls(),
            QStringLiteral("AnnotationManager.SetResizeModifier %1")
                .arg(flags == 10 ? "true" : "false")))
            << flags;
        doc.annotations->resizing = false;
    }
    sink()->onAnnotationResize(0x106, 0, 0, 10, 10);
    // While resizing, flag 1 is passed on as the last argument of ResizeTo. The button is 0xFFFF,
    // as a move carries no button of its own.
    sink()->onAnnotationResize(0x103, 0xFFFF, 1, 20, 30);
    EXPECT_EQ(sink()->onAnnotationResize(0x102, 0, 0, 20, 30), S_OK);
    EXPECT_EQ(dragCalls(),
        QStringList(
            { "AnnotationManager.BeginResize 10 10", "AnnotationManager.SetResizeModifier false",
                "AnnotationManager.ResizeTo 20 30 true", "AnnotationManager.EndResize false" }));
}

// With no annotation under the pointer the press begins a secondary drag. The move after the
// release logs nothing, which shows that the drag has really ended.
TEST_F(AnnotationDrag, SecondaryDragBeginsFollowsAndEnds)
{
    pointer(0x106, 0, 0, 1, 2);
    move(3, 4);
    leftRelease(5, 6);
    move(7, 8);
    EXPECT_EQ(callsOf({ "AnnotationManager.BeginSecondaryDrag", "AnnotationManager.SecondaryDragTo",
                  "AnnotationManager.EndSecondaryDrag" }),
        QStringList({ "AnnotationManager.BeginSecondaryDrag 1 2",
            "AnnotationManager.SecondaryDragTo 3 4", "AnnotationManager.EndSecondaryDrag 5 6" }));
}

} // namespace
