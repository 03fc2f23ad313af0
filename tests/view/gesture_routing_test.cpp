// The gesture helper: which of the two touch entries gets a record, what it
// does to the host's kinetic scroller around them, and what it reports.
#include "tests/view/touch_fixture.h"
#include "view/gesture_helper.h"

namespace {

using testhost::CallLog;

// Stands in for the sink's two entries where a test needs answers the sink
// itself never gives.
class StubEntries : public IViewEvent, public testhost::HostObject {
public:
    // The name given to the base becomes the prefix of the logged lines, such as
    // "Entries.OnPenTouch 0 1", and entries() filters on it.
    StubEntries()
        : HostObject(QStringLiteral("Entries"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override
    {
        return testhost::answerInterface(
            { { IID_IUnknown, this }, { IID_IViewEvent, this } }, iid, out);
    }
    // The methods that only answer S_OK log nothing. They exist so that the class can be
    // instantiated, and a call to one of them would not show up in entries().
    HRESULT OnEvent(uint32_t, IROStringsMap*, IROStringsMap*) override { return S_OK; }
    HRESULT ViewSlot4() override { return S_OK; }
    HRESULT OnPointer(uint32_t, uint32_t, uint32_t, int32_t, int32_t) override { return S_OK; }
    HRESULT ViewSlot6() override { return S_OK; }
    HRESULT OnGesture(PdfGestureEvent*, uint8_t*) override { return S_OK; }
    // The log line holds the record's kind and then its phase, so "0 2" is a kind-0 record in
    // phase 2.
    HRESULT OnPenTouch(PdfGestureEvent* r, uint8_t*) override
    {
        logCall(QStringLiteral("OnPenTouch"), QStringLiteral("%1 %2").arg(r->kind).arg(r->phase));
        return pen;
    }
    HRESULT OnTouchPoints(PdfGestureEvent* r) override
    {
        logCall(
            QStringLiteral("OnTouchPoints"), QStringLiteral("%1 %2").arg(r->kind).arg(r->phase));
        return touch;
    }
    HRESULT OnKey(uint32_t, uint32_t, uint32_t) override { return S_OK; }
    HRESULT OnPaint(zpt::PainterExt*) override { return S_OK; }
    HRESULT ViewSlot13() override { return S_OK; }
    HRESULT ViewSlot14() override { return S_OK; }
    HRESULT ViewSlot15() override { return S_OK; }
    HRESULT ViewSlot16() override { return S_OK; }
    HRESULT ForwardToHandler(uint32_t) override { return S_OK; }
    HRESULT GetCaretPosition(float*, float*) override { return S_OK; }
    HRESULT ViewSlot19() override { return S_OK; }
    HRESULT ViewSlot20() override { return S_OK; }
    HRESULT ViewSlot21() override { return S_OK; }

    // 0x77 is neither zero nor negative, so it counts as a success yet differs from S_OK. A test
    // that gets it back knows that the pen entry's own answer came through unchanged.
    HRESULT pen = 0x77;
    // The touch entry declines unless a test sets another answer.
    HRESULT touch = S_CMD_NOTHANDLED;
};

class GestureRouting : public TouchTest {
protected:
    // Takes the record by value, so the caller's record stays as it was. The helper is a member
    // and keeps its state between calls, which lets a test send a begin, an update and an end as
    // one sequence. Tests that look at the scroller or the tracker ask for the context; the
    // handled byte is dropped.
    HRESULT route(PdfGestureEvent r, bool withContext = false)
    {
        if (withContext)
            r.context = &context;
        uint8_t h = 0;
        return helper.route(&r, &h);
    }
    // Reading the calls also empties the log, so each check covers what happened since the
    // previous one.
    QStringList entries() { return callsOf({ "Entries" }); }

    // Declared before the helper, which is given its address: members are built in this order and
    // destroyed in reverse, so the stub outlives the helper.
    StubEntries stub;
    ZGestureHelper helper { &stub, nullptr };
};

TEST_F(GestureRouting, WithoutTargetNothingIsCalled)
{
    // View and context are both supplied, which leaves the missing target as the one reason for
    // the failure.
    ZGestureHelper none(nullptr, doc.view);
    PdfGestureEvent r = drag(0, 1, QPoint(1, 1));
    r.context = &context;
    uint8_t h = 0;
    EXPECT_EQ(none.route(&r, &h), E_FAIL);
    r.phase = 2;
    EXPECT_EQ(none.route(&r, &h), E_FAIL);
    // The empty log covers the scroller too: the helper gives up before it touches the host.
    EXPECT_EQ(CallLog::take(), QStringList());
}

// An S_OK from the touch entry on the begin (phase 1) ties the rest of the sequence to that entry.
TEST_F(GestureRouting, TakenBeginCapturesTheSequence)
{
    stub.touch = S_OK;
    EXPECT_EQ(route(drag(0, 1, {})), S_OK);
    // Later records go to the touch entry only, whatever it answers.
    stub.touch = S_CMD_NOTHANDLED;
    // The stub declines this record, but the helper still reports S_OK: once captured, the touch
    // entry's refusal is not passed to the caller.
    EXPECT_EQ(route(drag(0, 2, {})), S_OK);
    EXPECT_EQ(route(drag(0, 3, {})), S_OK);
    EXPECT_EQ(entries(),
        QStringList({ "Entries.OnTouchPoints 0 1", "Entries.OnTouchPoints 0 2",
            "Entries.OnTouchPoints 0 3" }));
}

// The stub's default refusal sends the same begin on to the pen entry. The update then goes
// straight there, without a second question to the touch entry.
TEST_F(GestureRouting, DeclinedBeginGoesToThePenEntry)
{
    EXPECT_EQ(route(drag(0, 1, {})), 0x77);
    EXPECT_EQ(route(drag(0, 2, {})), 0x77);
    EXPECT_EQ(entries(),
        QStringList(
            { "Entries.OnTouchPoints 0 1", "Entries.OnPenTouch 0 1", "Entries.OnPenTouch 0 2" }));
}

TEST_F(GestureRouting, AbortHandsTheSequenceToThePenEntry)
{
    stub.touch = S_OK;
    route(drag(0, 1, {}), true);
    // Switched off by hand so that the last check proves the abort switched it on again.
    scroller->scrollEnabled = false;
    CallLog::take();
    stub.touch = E_ABORT;
    EXPECT_EQ(route(drag(0, 2, {}), true), 0x77);
    // The order matters: the scroller is enabled and both axes get mode 6 before the pen entry
    // sees the aborted record, so the pen entry finds a scroller that can move.
    EXPECT_EQ(callsOf({ "Entries", "Scroller" }),
        QStringList({ "Entries.OnTouchPoints 0 2", "Scroller.SetScrollEnabled true",
            "Scroller.SetAxisMode 0 6", "Scroller.SetAxisMode 1 6", "Entries.OnPenTouch 0 2" }));
    EXPECT_TRUE(scroller->scrollEnabled);
}

TEST_F(GestureRouting, KindsThatBypassTheCapture)
{
    // 6 always to the pen entry, 7 always to the touch entry, also mid-capture.
    stub.touch = S_OK;
    // Starts a capture, so that the two records below arrive in the middle of one.
    route(drag(0, 1, {}));
    CallLog::take();
    EXPECT_EQ(route(drag(6, 2, {})), 0x77);
    EXPECT_EQ(route(drag(7, 1, {})), S_OK);
    EXPECT_EQ(entries(), QStringList({ "Entries.OnPenTouch 6 2", "Entries.OnTouchPoints 7 1" }));

    // A pan whose tracker is of kind 6 or 7 is the scroller's.
    tracker->kind = 7;
    // The touch entry would still answer S_OK here. That it is not called shows the tracker's kind
    // is looked at before the touch entry is asked.
    EXPECT_EQ(route(drag(0, 1, {}), true), 0x77);
    EXPECT_EQ(entries(), QStringList({ "Entries.OnPenTouch 0 1" }));
    tracker->kind = 0;

    // A pan marked for the pen entry goes there directly.
    PdfGestureEvent direct = drag(0, 1, {});
    direct.direct = 1;
    EXPECT_EQ(route(direct), 0x77);
    EXPECT_EQ(entries(), QStringList({ "Entries.OnPenTouch 0 1" }));

    // A kind-5 begin of sub-kind 1 is captured even when declined.
    stub.touch = S_CMD_NOTHANDLED;
    PdfGestureEvent five = record(5, 1);
    // The mark is set on the begin alone; the update after it follows the capture without being
    // marked by the test.
    five.word10 = 1;
    EXPECT_EQ(route(five), S_OK);
    EXPECT_EQ(route(record(5, 2)), S_OK);
    EXPECT_EQ(entries(), QStringList({ "Entries.OnTouchPoints 5 1", "Entries.OnTouchPoints 5 2" }));
}

// The sink's own entries, with the view's scroller, cursor service and notifications.
class SinkRouting : public TouchTest {
protected:
    void SetUp() override
    {
        TouchTest::SetUp();
        // The values 3, 4 and false differ from the 0 used to hold the axes and from the 6 and
        // true used to free them, so the log tells a restore from either.
        scroller->axisModes[0] = 3;
        scroller->axisModes[1] = 4;
        scroller->scrollEnabled = false;
    }
    QStringList scrollerCalls()
    {
        return callsOf({ "Scroller", "GestureTarget", "View.Notify", "Application.Notify" });
    }
};

// With no tool to take the pan, the begin passes through both entries. The scroller's state is
// read and saved, the axes are held at 0, the touch entry declines, the saved state comes back,
// and the pen entry then frees the scroller. The saved state must be read before the axes are set
// to 0, or the restore would write back 0 and 0 instead of 3 and 4.
TEST_F(SinkRouting, DeclinedPanBeginRestoresTheScrollerThenThePenEntryFreesIt)
{
    EXPECT_EQ(withContext(drag(0, 1, QPoint(100, 100))), S_OK);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(scrollerCalls(),
        QStringList({ "GestureTarget.TestFlag 2", "Scroller.IsScrollEnabled",
            "Scroller.GetAxisMode 0", "Scroller.GetAxisMode 1", "GestureTarget.SetFlag 2",
            "Scroller.SetScrollEnabled false", "Scroller.SetAxisMode 0 0",
            "Scroller.SetAxisMode 1 0", "GestureTarget.Touch 2",
            // restored as it was
            "GestureTarget.ClearFlag 2", "Scroller.SetScrollEnabled false",
            "Scroller.SetAxisMode 0 3", "Scroller.SetAxisMode 1 4",
            // the pen entry's pan
            "Scroller.SetScrollEnabled true", "Scroller.SetAxisMode 0 6",
            "Scroller.SetAxisMode 1 6", "GestureTarget.ClearFlag 2",
            "Scroller.SetScrollEnabled true", "View.Notify code=12332" }));
}

TEST_F(SinkRouting, TakenPanBeginKeepsTheScrollerStill)
{
    auto* link = host.adopt(new testhost::TestLinkTool);
    // An active link tool makes the touch entry take the pan, so neither the restore nor the pen
    // entry's steps follow.
    link->active = true;
    doc.view->linkTool = link;
    EXPECT_EQ(withContext(drag(0, 1, QPoint(100, 100))), S_OK);
    EXPECT_EQ(handled, 0);
    // The log's "SetFlag 2" names a bit by its index, and 1 << 2 gives the mask 4.
    EXPECT_TRUE(gestureTarget->flags & 4);
    EXPECT_FALSE(scroller->scrollEnabled);
    EXPECT_EQ(scroller->axisModes[0], 0);
    EXPECT_EQ(scroller->axisModes[1], 0);
    CallLog::take();

    withContext(drag(0, 2, QPoint(110, 100), QPoint(10, 0)));
    withContext(drag(0, 3, QPoint(120, 100)));
    // The update and the end each add one Touch and leave the scroller's settings alone, so axis
    // mode 0 set by the begin is still there after phase 3.
    EXPECT_EQ(scrollerCalls(),
        QStringList(
            { "GestureTarget.Touch 2", "GestureTarget.Touch 2", "Application.Notify code=42" }));
    EXPECT_EQ(scroller->axisModes[0], 0);
}

// All three records carry the same point, so the phase alone decides: 1 and 3 clear the cursor, 2
// does not. Each callsOf empties the log, which keeps the checks apart.
TEST_F(SinkRouting, OnlyUpdatesLeaveTheCursorAlone)
{
    withContext(drag(0, 1, QPoint(100, 100)));
    EXPECT_EQ(
        callsOf({ "CursorService.ClearCursor" }), QStringList({ "CursorService.ClearCursor 0" }));
    withContext(drag(0, 2, QPoint(100, 100)));
    EXPECT_EQ(callsOf({ "CursorService.ClearCursor" }), QStringList());
    withContext(drag(0, 3, QPoint(100, 100)));
    EXPECT_EQ(
        callsOf({ "CursorService.ClearCursor" }), QStringList({ "CursorService.ClearCursor 0" }));
}

TEST_F(SinkRouting, FirstGestureMakesAndRegistersTheTouchHandles)
{
    // The handles are made on demand; a view that has seen no gesture has none.
    EXPECT_EQ(doc.view->touchPointHelper, nullptr);
    gesture(record(9, 1));
    ASSERT_NE(doc.view->touchPointHelper, nullptr);
    auto* helper = doc.view->touchPointHelper;
    // The interface pointer is cast across to the QObject side of the same object, which works
    // only if the object derives from both.
    auto* object = dynamic_cast<QObject*>(helper);
    ASSERT_NE(object, nullptr);
    // qt_metacast must return the address of the interface part, not of the QObject part. With
    // several bases the two can differ, hence the comparison with the interface pointer.
    EXPECT_EQ(object->qt_metacast("IZPdfTouchPointHelper"), static_cast<void*>(helper));
    gesture(record(9, 1));
    // The log was not read between the two gestures, so the single line shows that the second one
    // registered nothing more.
    EXPECT_EQ(callsOf({ "View.RegisterTouchPointHelper" }),
        QStringList({ "View.RegisterTouchPointHelper helper" }));
}

} // namespace
