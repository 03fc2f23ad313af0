// Touch and pen input: the pointer events synthesized from grabbed one-finger
// sequences, taps and holds, the drag-out capture and text selection by touch.
#include "tests/view/touch_fixture.h"

namespace {

using testhost::CallLog;

class TouchInput : public TouchTest {
protected:
    // An active link tool makes the hit test grab any one-finger begin at its raw point, even off
    // the pages. Tests that call this see pointer sequences that don't depend on page content or
    // snapping.
    void grabEverything()
    {
        auto* link = host.adopt(new testhost::TestLinkTool);
        link->active = true;
        doc.view->linkTool = link;
    }
};

TEST_F(TouchInput, GrabbedPanBecomesPressDragAndRelease)
{
    grabEverything();
    EXPECT_EQ(gesture(drag(0, 1, QPoint(100, 100))), S_OK);
    // The last two numbers of an entry are x and y. Reading the pointers also empties the log, so
    // the next expectation holds only what later gestures send.
    EXPECT_EQ(pointers(), QStringList({ "0x101 0 1024 100 100" }));
    gesture(drag(0, 2, QPoint(110, 104), QPoint(10, 4)));
    // The first move after a press sends two extra events at the press point (100, 100) before the
    // drag itself goes to the finger at (110, 104). The next move sends the drag alone.
    EXPECT_EQ(pointers(),
        QStringList(
            { "0x10a 0 1024 100 100", "0x106 0 1024 100 100", "0x103 4294967295 1024 110 104" }));
    gesture(drag(0, 2, QPoint(120, 108), QPoint(10, 4)));
    EXPECT_EQ(pointers(), QStringList({ "0x103 4294967295 1024 120 108" }));
    gesture(drag(0, 3, QPoint(125, 108)));
    // The release pair uses the finish record's own point, x 125, not the last move's x 120.
    EXPECT_EQ(pointers(), QStringList({ "0x107 0 1024 125 108", "0x102 0 1024 125 108" }));
    // A fling end sends nothing more.
    gesture(drag(0, 1, QPoint(100, 100)));
    CallLog::take();
    gesture(drag(0, 4, QPoint(100, 100)));
    EXPECT_EQ(pointers(), QStringList());
}

TEST_F(TouchInput, PassedBeginSendsNothing)
{
    EXPECT_EQ(events->OnTouchPoints(nullptr), E_POINTER);
    // Kind 9 is refused without sending any event, so it creates the helpers and leaves no press
    // or gesture state that could affect the next begin.
    gesture(record(9, 1)); // makes the helpers
    PdfGestureEvent r = drag(0, 1, QPoint(100, 100));
    // No tool or object is set up here, so the hit test leaves the point to scrolling, and the
    // direct call reports that through its result instead of a handled flag.
    EXPECT_EQ(events->OnTouchPoints(&r), S_CMD_NOTHANDLED);
    EXPECT_EQ(pointers(), QStringList());
}

TEST_F(TouchInput, SnappedPressAndTheMovesAfterIt)
{
    window->tool = 5;
    const PdfAnnotationHandle h = handle(4);
    doc.annotations->types[h] = 16;
    doc.annotations->selected.insert(h);
    // Tool 5 would grab at the finger; the selected annotation's snap point, 5 px left and 8 px
    // up, takes the press instead.
    doc.annotations->snapPoints[h.word1] = QPoint(95, 92);
    gesture(drag(0, 1, QPoint(100, 100)));
    EXPECT_EQ(pointers(), QStringList({ "0x101 0 1024 95 92" }));
    gesture(drag(0, 2, QPoint(110, 100)));
    // Only the press is moved by snapping. The first move's two extra events repeat the snapped
    // (95, 92), while the drag reports the finger's real (110, 100): the snap offset is not
    // carried along.
    EXPECT_EQ(pointers(),
        QStringList(
            { "0x10a 0 1024 95 92", "0x106 0 1024 95 92", "0x103 4294967295 1024 110 100" }));
}

TEST_F(TouchInput, PressAndHoldGivesARightReleaseOnlyWhenShort)
{
    struct Case {
        qint64 heldMs;
        QStringList events;
    };
    // The limit is inclusive: a finish after 200 ms still sends the 0x102 release, and one after
    // 201 ms sends nothing. The press at the begin is sent in all four cases.
    const Case cases[] = {
        { 150, { "0x101 1 1024 50 60", "0x102 1 1024 50 60" } },
        { 200, { "0x101 1 1024 50 60", "0x102 1 1024 50 60" } },
        { 201, { "0x101 1 1024 50 60" } },
        { 300, { "0x101 1 1024 50 60" } },
    };
    for (const Case& c : cases) {
        gesture(hold(1, QPoint(50, 60)));
        // The test clock moves only here, so the hold lasts exactly heldMs whatever the real
        // running time.
        now += c.heldMs;
        gesture(hold(3, QPoint(50, 60)));
        EXPECT_EQ(pointers(), c.events) << c.heldMs;
    }
    // A finish without a begin, or a second finish, sends nothing.
    gesture(hold(3, QPoint(50, 60)));
    // The last case was held too long and got no release, yet its finish still ended the hold;
    // otherwise this second finish could send one.
    EXPECT_EQ(pointers(), QStringList());
}

TEST_F(TouchInput, TapsByClass)
{
    struct Case {
        uint32_t phase;
        uint32_t tapClass;
        QStringList events;
    };
    const Case cases[] = {
        { 1, 0, { "0x101 0 1024 40 50" } },
        { 1, 1, {} },
        { 2, 0, { "0x104 0 1024 40 50" } },
        { 2, 1, { "0x104 0 1024 40 50", "0x105 0 1024 40 50" } },
        { 2, 2, { "0x104 0 1024 40 50", "0x10b 0 1024 40 50" } },
        { 3, 0, { "0x104 0 1024 40 50", "0x102 0 1024 40 50" } },
    };
    for (const Case& c : cases) {
        // The result is S_OK even for the class 1 begin, which sends no events, so the result
        // alone doesn't tell whether anything was sent.
        EXPECT_EQ(gesture(tap(c.phase, c.tapClass, QPoint(40, 50))), S_OK);
        EXPECT_EQ(pointers(), c.events) << c.phase << " " << c.tapClass;
    }
}

TEST_F(TouchInput, TapFinishDuringSlidesOverLinks)
{
    // The hit kind is the one of the tap's own press.
    doc.view->playingSlides = true;
    for (uint16_t kind : { 32, 33 }) {
        // Set before the begin, because the press records the kind that the finish later checks.
        // Kinds 32 and 33 drop the finish's 0x104 and keep only the 0x102 release; 34 gets both.
        doc.view->hit.kind = kind;
        gesture(tap(1, 0, QPoint(40, 50)));
        CallLog::take();
        gesture(tap(3, 0, QPoint(40, 50)));
        EXPECT_EQ(pointers(), QStringList({ "0x102 0 1024 40 50" })) << kind;
    }
    doc.view->hit.kind = 34;
    gesture(tap(1, 0, QPoint(40, 50)));
    CallLog::take();
    gesture(tap(3, 0, QPoint(40, 50)));
    EXPECT_EQ(pointers(), QStringList({ "0x104 0 1024 40 50", "0x102 0 1024 40 50" }));
}

TEST_F(TouchInput, TapFinishInContentEditingShowsOrHidesTheKeyboard)
{
    doc.view->contentEditing = true;
    gesture(tap(3, 0, QPoint(40, 50)));
    EXPECT_EQ(callsOf({ "InputPanel" }), QStringList({ "InputPanel.Hide" }));
    doc.view->textInputActive = true;
    gesture(tap(3, 0, QPoint(40, 50)));
    EXPECT_EQ(callsOf({ "InputPanel" }), QStringList({ "InputPanel.Show" }));
    // Cleared so that the text cursor's overlay line alone has to bring up the keyboard.
    doc.view->textInputActive = false;
    doc.view->overlayLines.insert(QStringLiteral("PDF_Edit_Text_Cursor"), QLineF(1, 1, 1, 9));
    gesture(tap(3, 0, QPoint(40, 50)));
    EXPECT_EQ(callsOf({ "InputPanel" }), QStringList({ "InputPanel.Show" }));
    // The cursor line is still there and would show the keyboard, so the empty list comes from the
    // running slides: they suppress both Show and Hide.
    doc.view->playingSlides = true;
    gesture(tap(3, 0, QPoint(40, 50)));
    EXPECT_EQ(callsOf({ "InputPanel" }), QStringList());
}

TEST_F(TouchInput, UnknownKindsAreRefused)
{
    EXPECT_EQ(gesture(record(9, 1)), 1);
    EXPECT_EQ(pointers(), QStringList());
    PdfGestureEvent r = record(9, 2);
    uint8_t h = 0;
    // The pen entry gets as far as refusing the kind only because the gesture above already made
    // its helper; without that it would return E_FAIL.
    EXPECT_EQ(events->OnPenTouch(&r, &h), 1);
}

TEST_F(TouchInput, PenEntryNeedsTheGestureHelper)
{
    PdfGestureEvent r = record(1, 1);
    uint8_t h = 0;
    EXPECT_EQ(events->OnPenTouch(&r, &h), E_FAIL);
    // The null record is reported as E_POINTER although the helper is still absent, so the pointer
    // check must come before the helper check.
    EXPECT_EQ(events->OnPenTouch(nullptr, &h), E_POINTER);
    EXPECT_EQ(events->OnGesture(nullptr, &h), E_POINTER);
    EXPECT_EQ(pointers(), QStringList());
}

TEST_F(TouchInput, ActiveDragOutObjectIsCapturedNearItsRectangle)
{
    auto* dragOut = host.adopt(new testhost::TestDragOut);
    dragOut->active = true;
    dragOut->objectRect = QRectF(200, 200, 100, 50);
    doc.view->dragOut = dragOut;
    // 10 px from a corner: captured, pressed on the corner.
    gesture(drag(0, 1, QPoint(190, 200)));
    EXPECT_EQ(pointers(), QStringList({ "0x101 0 1024 200 200" }));
    gesture(drag(0, 2, QPoint(230, 230)));
    // Only the last event is compared, since a first move also sends its two extra events at the
    // press point.
    EXPECT_EQ(pointers().last(), "0x103 4294967295 1024 230 230");
    gesture(drag(0, 3, QPoint(240, 230)));
    EXPECT_EQ(pointers(), QStringList({ "0x107 0 1024 240 230", "0x102 0 1024 240 230" }));
    // Inside, far from the hot points: captured where it is.
    gesture(drag(0, 1, QPoint(240, 225)));
    // The point lies 10 px from the rectangle's centre (250, 225) but is not moved there: the
    // centre is no hot point. The nearest ones, (250, 200) and (250, 250), are about 27 px away,
    // beyond the 15 px tolerance.
    EXPECT_EQ(pointers(), QStringList({ "0x101 0 1024 240 225" }));
    gesture(drag(0, 3, QPoint(240, 225)));
    CallLog::take();
    // 30 px away: not captured, the hit test passes it to scrolling.
    gesture(drag(0, 1, QPoint(170, 200)));
    EXPECT_EQ(pointers(), QStringList());
    // A handled mark of 1 means the touch was left to scrolling; a grab leaves it 0.
    EXPECT_EQ(handled, 1);
}

class TouchSelection : public TouchTest {
protected:
    void SetUp() override
    {
        TouchTest::SetUp();
        object = host.adopt(new testhost::TestObjectEditor);
        doc.view->objectAtPoint = static_cast<IZObjectEditor*>(object);
        doc.view->touchSelectionEnabled = true;
        doc.view->charIndexAtPoint = 5;
        PdfTextSegment s;
        s.page = 0;
        s.firstIndex = 5;
        s.lastIndex = 9;
        rig.textSelection->segments = { s };
    }
    // Pointer, view and keyboard calls come back in one list, so the tests can also check their
    // order relative to one another.
    QStringList sent()
    {
        return callsOf(
            { "Panes.OnPointer", "View.SetTouchDragging", "View.Refresh", "InputPanel" });
    }

    testhost::TestObjectEditor* object = nullptr;
};

TEST_F(TouchSelection, DragFromACharacterSelects)
{
    gesture(drag(3, 1, QPoint(100, 100)));
    EXPECT_EQ(sent(), QStringList({ "Panes.OnPointer 0x101 0 1024 100 100" }));
    gesture(drag(3, 2, QPoint(150, 100)));
    EXPECT_EQ(sent(),
        QStringList({ "Panes.OnPointer 0x10a 0 1024 100 100",
            "Panes.OnPointer 0x106 0 1024 100 100", "Panes.OnPointer 0x103 4294967295 1024 150 100",
            "View.Refresh 0", "View.SetTouchDragging true" }))
        << "the markup selection follows the drag";
    PdfGestureEvent end = drag(3, 3, QPoint(150, 100));
    // The hot point differs from the drag's (150, 100) on purpose, to show that the release pair
    // is sent at (152, 101).
    end.hotX = 152;
    end.hotY = 101;
    gesture(end);
    EXPECT_EQ(sent(),
        QStringList(
            { "Panes.OnPointer 0x107 0 1024 152 101", "Panes.OnPointer 0x102 0 1024 152 101",
                "View.Refresh 0", "View.SetTouchDragging false", "View.Refresh 0" }))
        << "the markup release redraws the view";
    // An object lies under the finger, but outside content editing the drag selects page text and
    // must not begin editing that object.
    EXPECT_EQ(doc.view->objectsBegun, 0);
}

TEST_F(TouchSelection, AnObjectPointBeyondTheIntRangeIsHeldAtItsEnd)
{
    doc.view->contentEditing = true;
    // The page's left edge at -3e9 puts x 100 at 3000000100 from the page corner, above the int
    // maximum 2147483647, so it is held there and logged as 2.14748e+09. The y stays in range: 100
    // - 10 = 90.
    doc.view->pageRects[0] = QRectF(-3e9, 10, 6e9, 800);
    gesture(drag(3, 1, QPoint(100, 100)));
    EXPECT_EQ(callsOf({ "ObjectEditor.CharIndexAt" }),
        QStringList { "ObjectEditor.CharIndexAt 2.14748e+09 90" });
}

TEST_F(TouchSelection, DragWithoutACharacterOnlyMovesThePointer)
{
    // An index of -1 stands for no character at the point; the pointer sequence still runs, but no
    // selection drag or keyboard may follow.
    doc.view->charIndexAtPoint = -1;
    gesture(drag(3, 1, QPoint(100, 100)));
    gesture(drag(3, 2, QPoint(150, 100)));
    gesture(drag(3, 3, QPoint(150, 100)));
    const QStringList calls = sent();
    // The eight events and the markup selection's redraws of the move and the release.
    EXPECT_EQ(calls.size(), 10);
    EXPECT_FALSE(called(calls, "View.SetTouchDragging true"));
    EXPECT_FALSE(called(calls, "InputPanel.Show"));
}

TEST_F(TouchSelection, APinchBeforeLeavesNoSelectionBehind)
{
    doc.view->contentEditing = true;
    doc.view->charIndexAtPoint = -1;
    PdfGestureEvent pan = record(4, 2);
    pan.pinchKind = 1;
    // The whole pinch runs before the drag on the same helpers. If it left selection state behind,
    // the drag below would turn on touch dragging or show the keyboard despite starting on no
    // character.
    gesture(record(4, 1));
    gesture(pan);
    gesture(record(4, 3));
    CallLog::take();
    gesture(drag(3, 1, QPoint(100, 100)));
    gesture(drag(3, 2, QPoint(150, 100)));
    gesture(drag(3, 3, QPoint(150, 100)));
    const QStringList calls = sent();
    EXPECT_FALSE(called(calls, "View.SetTouchDragging true"));
    EXPECT_FALSE(called(calls, "InputPanel.Show"));
}

TEST_F(TouchSelection, UpdateWithoutTextSelectionFails)
{
    doc.document->textSelection = nullptr;
    gesture(drag(3, 1, QPoint(100, 100)));
    EXPECT_EQ(gesture(drag(3, 2, QPoint(150, 100))), 1);
    // Off the pages there is nothing to follow.
    EXPECT_EQ(gesture(drag(3, 2, QPoint(2, 2))), S_OK);
}

TEST_F(TouchSelection, ContentEditingClampsToTheOutlineAndShowsTheKeyboard)
{
    doc.view->contentEditing = true;
    object->charCount = 40;
    auto* editor = host.adopt(new testhost::TestObjectEditor);
    editor->charCount = 40;
    editor->hasBounds = true;
    // Page units from page 0's corner (10, 10): the outline is (110, 110)-(310, 210).
    editor->bounds = QRectF(100, 200, 200, 100);
    // The outline comes from this editor, not from the object under the finger, which has no
    // bounds set.
    doc.view->objectEditor = editor;
    auto* display = host.adopt(new testhost::TestPageDisplay);
    display->pageViews.insert(
        0, host.adopt(new testhost::TestPageView(0, QRectF(10, 10, 600, 800))));
    doc.layout->pageDisplay = display;

    gesture(drag(3, 1, QPoint(150, 150)));
    CallLog::take();
    gesture(drag(3, 2, QPoint(150, 260)));
    const QStringList moved = sent();
    // The finger at y 260 is below the outline's bottom edge, so the drag is sent at y 210; x 150
    // is inside 110 to 310 and stays.
    EXPECT_TRUE(called(moved, "Panes.OnPointer 0x103 4294967295 1024 150 210"))
        << moved.join("\n").toStdString();
    gesture(drag(3, 3, QPoint(150, 210)));
    EXPECT_TRUE(called(sent(), "InputPanel.Show"));
}

} // namespace
