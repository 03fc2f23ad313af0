// The pointer entry: its guards, the order of the offers to the host's tools,
// the active pane, the tool pre-processing, the code map's gates, the resize
// step and the bookkeeping of the codes seen.
#include <functional>

#include "platform/com/zcomobject.h"
#include "platform/suite/zsuite_config.h"
#include "tests/view/view_fixture.h"

namespace {

using testhost::CallLog;

// Fixture for the path of one pointer event: from the entry through the offers to the host's
// tools, then the active pane and the sink's own handlers. A test sets the state of the tools,
// sends an event and reads from the call log how far it got.
class PointerDispatch : public ViewSinkTest {
protected:
    // Every tool of the view present and active, so each one is offered the event.
    void equipAllTools()
    {
        assist = host.adopt(new testhost::TestAssistTool);
        clip = host.adopt(new testhost::TestPageClipTool);
        mask = host.adopt(new testhost::TestPathMaskTool);
        link = host.adopt(new testhost::TestLinkTool);
        split = host.adopt(new testhost::TestSplitTool);
        dragOut = host.adopt(new testhost::TestDragOut);
        overlay = host.adopt(new testhost::TestOverlayTool);
        readingOrder = host.adopt(new testhost::TestReadingOrderTool);
        formTool = host.adopt(new testhost::TestFormEditTool);
        notes = host.adopt(new testhost::TestSuperNoteLayer);
        // These seven have a switch of their own. The form-edit tool and the note layer depend on
        // the document modes set below, and the drag-out object needs no switch, just to be there.
        for (auto* t : std::initializer_list<bool*> { &assist->active, &clip->active, &mask->active,
                 &link->active, &split->active, &overlay->active, &readingOrder->active })
            *t = true;
        doc.view->assistTool = assist;
        doc.view->pageClipTool = clip;
        doc.view->pathMaskTool = mask;
        doc.view->linkTool = link;
        doc.view->splitTool = split;
        doc.view->dragOut = dragOut;
        doc.view->overlayTool = overlay;
        doc.view->readingOrderTool = readingOrder;
        doc.view->superNoteLayer = notes;
        // The note layer gets points relative to a page, so a page must lie under the default
        // press point.
        doc.view->pageViews.insert(
            0, host.adopt(new testhost::TestPageView(0, QRectF(10, 10, 600, 800))));
        doc.document->formEditTool = formTool;
        doc.document->formEditMode = true;
        doc.document->superNoteMode = true;
    }

    // Finds an object by the name it has in the call log, among the tools and the document's own
    // editor, annotation manager, tool controller and panes. Tools that were not equipped are null
    // and passed over.
    testhost::HostObject* object(const QString& name)
    {
        for (testhost::HostObject* o :
            std::initializer_list<testhost::HostObject*> { assist, clip, mask, link, split, dragOut,
                overlay, readingOrder, formTool, notes, doc.editor, doc.annotations,
                doc.toolController, dynamic_cast<testhost::HostObject*>(doc.view->panes) })
            if (o && o->objectName() == name)
                return o;
        // A wrong name fails the test, but a real object is returned so that the caller can go on
        // without a null pointer.
        ADD_FAILURE() << "no " << name.toStdString();
        return rig.activePane;
    }

    // The offers the last event made, in order.
    static QStringList offers()
    {
        // Uses the log up and keeps the first word of each line that is an offer, without the
        // arguments. SetHitKind is kept as well, because its place right before the form-edit
        // tool's offer is part of the order.
        QStringList out;
        for (const QString& line : CallLog::take()) {
            const QString op = line.section(QLatin1Char(' '), 0, 0);
            if (op.endsWith(QLatin1String(".OnPointer"))
                || op == QLatin1String("FormEditTool.SetHitKind"))
                out << op;
        }
        return out;
    }

    // Not owned here: the host adopts these objects. They are null until equipAllTools or a
    // derived fixture creates them.
    testhost::TestAssistTool* assist = nullptr;
    testhost::TestPageClipTool* clip = nullptr;
    testhost::TestPathMaskTool* mask = nullptr;
    testhost::TestLinkTool* link = nullptr;
    testhost::TestSplitTool* split = nullptr;
    testhost::TestDragOut* dragOut = nullptr;
    testhost::TestOverlayTool* overlay = nullptr;
    testhost::TestReadingOrderTool* readingOrder = nullptr;
    testhost::TestFormEditTool* formTool = nullptr;
    testhost::TestSuperNoteLayer* notes = nullptr;
};

// The full sequence when nobody takes the event: fifteen offers and the SetHitKind call, with the
// active pane last. Tests compare with it whole or cut it off at the taker, so its order must
// match the sink's.
const QStringList kAllOffers { "AssistTool.OnPointer", "Panes.OnPointer", "FormEditTool.SetHitKind",
    "FormEditTool.OnPointer", "AnnotationManager.OnPointer", "Editor.OnPointer",
    "SuperNoteLayer.OnPointer", "PageClipTool.OnPointer", "PathMaskTool.OnPointer",
    "LinkTool.OnPointer", "SplitTool.OnPointer", "ToolController.OnPointer", "DragOut.OnPointer",
    "OverlayTool.OnPointer", "ReadingOrderTool.OnPointer", "Pane15.OnPointer" };

TEST_F(PointerDispatch, DisabledInputIsDropped)
{
    doc.view->inputEnabled = false;
    EXPECT_EQ(leftPress(), S_OK);
    EXPECT_EQ(CallLog::take(), QStringList({ "View.IsInputEnabled" }));
}

TEST_F(PointerDispatch, HitTestAndHoverComeFirst)
{
    doc.view->hit.kind = 7;
    move(30, 40);
    EXPECT_EQ(CallLog::take().mid(0, 4),
        QStringList({ "View.IsInputEnabled", "View.SetCurrentButton none", "View.HitTest 30 40",
            "View.UpdateHover kind=7 30 40" }));
    // A move with a modifier held hovers over nothing.
    move(30, 40, 1);
    EXPECT_TRUE(called(CallLog::take(), "View.UpdateHover null 30 40"));
}

TEST_F(PointerDispatch, EveryToolIsOfferedTheEventInOrder)
{
    equipAllTools();
    EXPECT_EQ(leftPress(), S_OK);
    EXPECT_EQ(offers(), kAllOffers);
}

// One offer after another takes the event: the offers after it, the active
// pane and the sink's own handlers never see it.
struct Taker {
    // The object whose offer takes the event, and what it answers.
    const char* object;
    // The answer that counts as taken differs: S_FALSE for AssistTool and FormEditTool, S_OK for
    // the others in the list.
    HRESULT answer;
};
// gtest prints the parameter through this overload, so a failure names the tool instead of dumping
// bytes.
void PrintTo(const Taker& t, std::ostream* os) { *os << t.object; }

class PointerOffers : public PointerDispatch, public ::testing::WithParamInterface<Taker> { };

TEST_P(PointerOffers, TakenEventGoesNoFurther)
{
    equipAllTools();
    const QString name = QString::fromLatin1(GetParam().object);
    object(name)->setResult(QStringLiteral("OnPointer"), GetParam().answer);
    // The entry answers S_OK even when the taker answered S_FALSE; the taker's answer is not
    // handed out.
    EXPECT_EQ(leftPress(), S_OK);
    // The list up to and including the taker is expected. For Editor the index is 5, so the first
    // six entries remain, SetHitKind among them.
    const int upTo = kAllOffers.indexOf(name + QStringLiteral(".OnPointer"));
    ASSERT_GE(upTo, 0);
    EXPECT_EQ(offers(), kAllOffers.mid(0, upTo + 1));
}

INSTANTIATE_TEST_SUITE_P(Offers, PointerOffers,
    ::testing::Values(Taker { "AssistTool", S_FALSE }, Taker { "Panes", S_OK },
        Taker { "FormEditTool", S_FALSE }, Taker { "AnnotationManager", S_OK },
        Taker { "Editor", S_OK }, Taker { "SuperNoteLayer", S_OK }, Taker { "PageClipTool", S_OK },
        Taker { "PathMaskTool", S_OK }, Taker { "LinkTool", S_OK }, Taker { "SplitTool", S_OK },
        Taker { "ToolController", S_OK }, Taker { "DragOut", S_OK }, Taker { "OverlayTool", S_OK },
        Taker { "ReadingOrderTool", S_OK }),
    [](const ::testing::TestParamInfo<Taker>& info) { return std::string(info.param.object); });

// The editor and the page tools take an event only with 0.
TEST_F(PointerDispatch, OtherAnswersOfTheEditorAndToolsPassItOn)
{
    equipAllTools();
    // S_FALSE is the answer with which AssistTool and FormEditTool take an event, so it must not
    // be read the same way for these.
    for (testhost::HostObject* o : std::initializer_list<testhost::HostObject*> { doc.editor, clip,
             mask, link, split, doc.toolController, dragOut, overlay, readingOrder, notes })
        o->setResult(QStringLiteral("OnPointer"), S_FALSE);
    leftPress();
    EXPECT_EQ(offers(), kAllOffers);
}

TEST_F(PointerDispatch, InactiveToolsAreNotOffered)
{
    equipAllTools();
    for (auto* t : std::initializer_list<bool*> { &assist->active, &clip->active, &mask->active,
             &link->active, &split->active, &overlay->active, &readingOrder->active })
        *t = false;
    doc.document->formEditMode = false;
    doc.document->superNoteMode = false;
    leftPress();
    // Without form-edit mode the SetHitKind call goes too, not just the offer.
    EXPECT_EQ(offers(),
        QStringList({ "Panes.OnPointer", "AnnotationManager.OnPointer", "Editor.OnPointer",
            "ToolController.OnPointer", "DragOut.OnPointer", "Pane15.OnPointer" }));
}

TEST_F(PointerDispatch, HandModeEndsThePageTools)
{
    equipAllTools();
    // Hand mode switches the clip and split tools off rather than just passing them by, whereas
    // the reading-order tool is still offered the event.
    window->pointerMode = 1;
    leftPress();
    const QStringList calls = CallLog::take();
    EXPECT_TRUE(called(calls, "PageClipTool.SetActive false true"));
    EXPECT_TRUE(called(calls, "SplitTool.Deactivate"));
    for (const char* tool : { "PageClipTool.OnPointer", "SplitTool.OnPointer",
             "ToolController.OnPointer", "DragOut.OnPointer", "OverlayTool.OnPointer" })
        EXPECT_FALSE(called(calls, tool)) << tool;
    EXPECT_TRUE(called(calls, "ReadingOrderTool.OnPointer"));
}

TEST_F(PointerDispatch, ToolFortyFiveGoesToTheToolControllerOnly)
{
    equipAllTools();
    window->tool = 45;
    leftPress();
    QStringList made = offers();
    EXPECT_TRUE(made.contains("ToolController.OnPointer"));
    EXPECT_FALSE(made.contains("PageClipTool.OnPointer"));
    EXPECT_FALSE(made.contains("DragOut.OnPointer"));
    // Not over hit kind 66.
    doc.view->hit.kind = 66;
    leftPress();
    EXPECT_FALSE(offers().contains("ToolController.OnPointer"));
}

TEST_F(PointerDispatch, ToolControllerLeavesSomeHitKindsAlone)
{
    // The tool controller is there without equipAllTools, so the hit kind alone decides here.
    for (uint16_t kind : { 66, 1, 51 }) {
        doc.view->hit.kind = kind;
        leftPress();
        EXPECT_FALSE(offers().contains("ToolController.OnPointer")) << kind;
    }
    doc.view->hit.kind = 2;
    leftPress();
    EXPECT_TRUE(offers().contains("ToolController.OnPointer"));
}

TEST_F(PointerDispatch, DragOutIsNotOfferedWhileSlidesPlay)
{
    equipAllTools();
    doc.view->playingSlides = true;
    leftPress();
    EXPECT_FALSE(offers().contains("DragOut.OnPointer"));
}

TEST_F(PointerDispatch, PlacementModeSwallowsLeftDoubleClicks)
{
    equipAllTools();
    doc.document->placementMode = true;
    // Swallowed before the first offer: not even AssistTool sees it, and the answer is S_OK.
    EXPECT_EQ(pointer(0x105, 0), S_OK);
    EXPECT_EQ(offers(), QStringList());
    // A right double click is no left one.
    pointer(0x105, 1);
    EXPECT_TRUE(offers().contains("Pane15.OnPointer"));
}

TEST_F(PointerDispatch, ActivePaneMustBeFifteenAndEnabled)
{
    rig.activePane->disabled = true;
    leftPress();
    EXPECT_FALSE(offers().contains("Pane15.OnPointer"));
    // Enabled again, so that the wrong id alone keeps the pane out.
    rig.activePane->disabled = false;
    rig.activePane->id = 14;
    leftPress();
    EXPECT_FALSE(offers().contains("Pane15.OnPointer"));
}

class SuperNotes : public PointerDispatch {
protected:
    // Equips the note layer but none of the other page tools, so they cannot take the event from
    // it.
    void SetUp() override
    {
        PointerDispatch::SetUp();
        notes = host.adopt(new testhost::TestSuperNoteLayer);
        doc.view->superNoteLayer = notes;
        doc.document->superNoteMode = true;
        doc.view->pageViews.insert(
            0, host.adopt(new testhost::TestPageView(0, QRectF(10, 10, 600, 800))));
        CallLog::take();
    }
};

TEST_F(SuperNotes, DragDetectIsSwallowed)
{
    pointer(0x10A, 0);
    const QStringList calls = CallLog::take();
    EXPECT_FALSE(called(calls, "SuperNoteLayer.OnPointer"));
    EXPECT_FALSE(called(calls, "Pane15.OnPointer"));
}

TEST_F(SuperNotes, LayerGetsPageLocalPoints)
{
    // The layer gets 100 - 10 = 90 and 130 - 10 = 120, measured from the page's corner at 10, 10;
    // the pane after it gets the view's own 100, 130. The layer's default answer passes the event
    // on, but a redraw still follows.
    leftPress(100, 130);
    const QStringList calls = callsOf({ "SuperNoteLayer", "View.Refresh", "Pane15.OnPointer" });
    EXPECT_EQ(calls,
        QStringList(
            { "SuperNoteLayer.GetCurrentPage", "SuperNoteLayer.OnPointer 0x101 0 0 90 120 page=0",
                "View.Refresh 0", "Pane15.OnPointer 0x101 0 0 100 130" }));
    // The layer takes what it answers 0 to.
    notes->setResult(QStringLiteral("OnPointer"), S_OK);
    leftPress(100, 130);
    EXPECT_FALSE(called(CallLog::take(), "Pane15.OnPointer"));
}

TEST_F(SuperNotes, PageLocalPointsThatDoNotFitAnIntAreHeldAtItsEnds)
{
    // No page lies under so extreme a point. Page 0 is made the current note page and put in
    // sight, so the points are measured from its corner.
    notes->currentPage = 0;
    doc.view->visiblePages = { 0 };
    doc.view->pageViews.insert(
        0, host.adopt(new testhost::TestPageView(0, QRectF(-10.5, 20, 600, 800))));
    // From the corner at -10.5, 20 the point would be INT32_MAX + 10.5 and INT32_MIN - 20, both
    // past the int range. They are held at its ends, since converting such a double to int is
    // undefined.
    leftPress(INT32_MAX, INT32_MIN);
    EXPECT_TRUE(called(
        CallLog::take(), "SuperNoteLayer.OnPointer 0x101 0 0 2147483647 -2147483648 page=0"));
}

TEST_F(SuperNotes, HoverShowsTheNoteCursorAndGivesTheOldOneBack)
{
    rig.cursor->cursor = 5;
    // The view's own cursor choice stays out of it.
    rig.cursor->enabled = 0;
    notes->hitEverywhere = true;
    // A move over a note ends at the layer: Pane15 is missing from the list. Cursor 5 is saved at
    // the switch to 61; further moves over the note set nothing, and 5 comes back once, when the
    // note is left.
    move();
    QStringList calls = callsOf({ "CursorService.SetCursor", "View.Refresh", "Pane15.OnPointer" });
    EXPECT_EQ(calls, QStringList({ "CursorService.SetCursor 61", "View.Refresh 0" }));
    move();
    EXPECT_EQ(callsOf({ "CursorService.SetCursor" }), QStringList());
    notes->hitEverywhere = false;
    move();
    EXPECT_EQ(callsOf({ "CursorService.SetCursor" }), QStringList({ "CursorService.SetCursor 5" }));
    move();
    EXPECT_EQ(callsOf({ "CursorService.SetCursor" }), QStringList());
}

// The note cursor and its flag belong to the process, not to one view: the
// view the pointer leaves a note in gives back the cursor another view saved.
TEST_F(SuperNotes, TheNoteCursorIsSharedByEveryView)
{
    auto other = host.openDocument(QStringLiteral("Other"), 1);
    // The second view gets a note layer too, but no note under the pointer, so its sink sees the
    // pointer as having left a note.
    auto otherRig = host.equipView(other.view, other.document);
    auto* otherNotes = host.adopt(new testhost::TestSuperNoteLayer);
    other.view->superNoteLayer = otherNotes;
    other.document->superNoteMode = true;
    other.view->pageViews.insert(
        0, host.adopt(new testhost::TestPageView(0, QRectF(10, 10, 600, 800))));
    IActionTarget* otherSink = nullptr;
    ASSERT_EQ(morane::_PdCreateViewEvent(other.view, &otherSink), S_OK);
    ComPtr<IViewEvent> otherEvents;
    ASSERT_EQ(otherSink->QueryInterface(IID_IViewEvent, otherEvents.putVoid()), S_OK);

    rig.cursor->cursor = 5;
    // The views' own cursor choice stays out of it.
    rig.cursor->enabled = 0;
    otherRig.cursor->enabled = 0;
    notes->hitEverywhere = true;
    move();
    CallLog::take();
    otherEvents->OnPointer(0x103, 0xFFFF, 0, 100, 100);
    // The cursor is given back through the other view's service, with the 5 that the first sink
    // saved.
    EXPECT_EQ(callsOf({ "CursorService.SetCursor" }), QStringList({ "CursorService.SetCursor 5" }));
    EXPECT_EQ(otherRig.cursor->cursor, 5);
    // The interface reference goes first, then the one that came from creation.
    otherEvents.reset();
    otherSink->Release();
}

TEST_F(SuperNotes, NotePageOutOfSightIsDeselected)
{
    // Note page 2 is not among the visible pages 0 and 1. The layer deselects and gets no pointer
    // event, and the redraw follows because redrawOnDeselect asks for it.
    notes->currentPage = 2;
    doc.view->visiblePages = { 0, 1 };
    notes->redrawOnDeselect = true;
    leftPress();
    EXPECT_EQ(callsOf({ "SuperNoteLayer", "View.Refresh", "View.GetPageView" }),
        QStringList(
            { "SuperNoteLayer.GetCurrentPage", "SuperNoteLayer.Deselect", "View.Refresh 0" }));
    doc.view->visiblePages = { 2 };
    doc.view->pageViews.insert(
        2, host.adopt(new testhost::TestPageView(2, QRectF(10, 1630, 600, 800))));
    // Points are measured from the current note page, not from a page under the pointer: 100 -
    // 1630 = -1530 lies far above its top.
    leftPress(100, 100);
    EXPECT_TRUE(called(CallLog::take(), "SuperNoteLayer.OnPointer 0x101 0 0 90 -1530 page=2"));
}

TEST_F(PointerDispatch, HoverTimerStartsOverObjectsWithTooltips)
{
    doc.view->hit.kind = 2;
    doc.view->hit.flag = 1;
    move();
    // The hover delay feature is off: no delay.
    EXPECT_EQ(callsOf({ "TimerService" }), QStringList({ "TimerService.SetTimer id=1 delay=0" }));
    // A further move restarts the wait: the pending timer is killed before the new one is set, so
    // two never run side by side.
    move();
    EXPECT_EQ(callsOf({ "TimerService" }),
        QStringList({ "TimerService.KillTimer id=1", "TimerService.SetTimer id=2 delay=0" }));
    // Any other message stops it.
    leftPress();
    EXPECT_EQ(callsOf({ "TimerService" }), QStringList({ "TimerService.KillTimer id=2" }));
    // Off an object there is nothing to wait for.
    doc.view->hit.flag = 0;
    move();
    EXPECT_EQ(callsOf({ "TimerService" }), QStringList());
}

TEST_F(PointerDispatch, HoverDelayFollowsTheFeature)
{
    // Set before the second sink is created, since the fixture's own sink was made with the
    // feature off. The wait is then 400 instead of 0.
    zsuite::config::setFeatureState(0x100000b, 1);
    IActionTarget* second = nullptr;
    ASSERT_EQ(morane::_PdCreateViewEvent(doc.view, &second), S_OK);
    ComPtr<IViewEvent> secondEvents;
    second->QueryInterface(IID_IViewEvent, secondEvents.putVoid());
    doc.view->hit.kind = 50;
    doc.view->hit.flag = 1;
    CallLog::take();
    secondEvents->OnPointer(0x103, 0xFFFF, 0, 5, 5);
    EXPECT_EQ(callsOf({ "TimerService" }), QStringList({ "TimerService.SetTimer id=1 delay=400" }));
    secondEvents.reset();
    second->Release();
}

TEST_F(PointerDispatch, PortfolioTakesThePointerOnlyWithItsCursor)
{
    doc.document->collection = true;
    // The view's own cursor choice stays out of it.
    rig.cursor->enabled = 0;
    leftClick();
    // Dropped in the code map: the resize step and the bookkeeping never run.
    EXPECT_FALSE(called(CallLog::take(), "Document.GetResizableSelection"));
    // The wheel passes the portfolio gate without cursor 203, while the click does not.
    // GetResizableSelection serves as the mark: it belongs to the resize step, which an event
    // reaches only when the code map lets it through.
    pointer(0x108, 0xFFFF);
    EXPECT_TRUE(called(CallLog::take(), "Document.GetResizableSelection"));
    rig.cursor->cursor = 203;
    leftClick();
    EXPECT_TRUE(called(CallLog::take(), "Document.GetResizableSelection"));
}

TEST_F(PointerDispatch, EditedPathObjectKeepsThePointer)
{
    auto* object = host.adopt(new testhost::TestObjectEditor);
    object->objectId = 5;
    doc.view->objectAtPoint = static_cast<IZObjectEditor*>(object);
    // The object under the pointer counts as the one being edited when both ids are 5 and an edit
    // is on (editKind 7).
    doc.editor->currentObjectId = 5;
    doc.document->editKind = 7;
    // A release and a move let go of the current object; the press below does not, but it goes no
    // further either.
    for (uint32_t message : { 0x102u, 0x103u }) {
        pointer(message, message == 0x103 ? 0xFFFF : 0);
        const QStringList calls = CallLog::take();
        EXPECT_TRUE(called(calls, "Editor.ReleaseCurrentObject 0")) << message;
        EXPECT_FALSE(called(calls, "Document.GetResizableSelection")) << message;
    }
    leftPress();
    QStringList calls = CallLog::take();
    EXPECT_FALSE(called(calls, "Editor.ReleaseCurrentObject"));
    EXPECT_FALSE(called(calls, "Document.GetResizableSelection"));
    // Another object under the pointer: the event goes on.
    object->objectId = 6;
    leftPress();
    EXPECT_TRUE(called(CallLog::take(), "Document.GetResizableSelection"));
}

// Handle -> the cursor the view shows over it.
struct HandleCursor {
    // Values 0 to 7 are handles with a cursor; -1 and 8 lie outside and change nothing.
    int handle;
    int cursor; // 0: left alone
};
class ResizeCursors : public PointerDispatch,
                      public ::testing::WithParamInterface<HandleCursor> { };

TEST_P(ResizeCursors, HandleShowsItsCursor)
{
    // 0 is a selection here, not the lack of one; with none set, the handle is not looked up at
    // all.
    doc.document->resizableSelection = 0;
    doc.view->resizeHandle = GetParam().handle;
    // The view's own cursor choice stays out of it.
    rig.cursor->enabled = 0;
    move();
    const QStringList set = callsOf({ "CursorService.SetCursor" });
    if (GetParam().cursor)
        EXPECT_EQ(set,
            QStringList({ QStringLiteral("CursorService.SetCursor %1").arg(GetParam().cursor) }));
    else
        EXPECT_EQ(set, QStringList());
}

// Handles four apart share a cursor: 0 and 4 show 15, 1 and 5 show 13.
INSTANTIATE_TEST_SUITE_P(Handles, ResizeCursors,
    ::testing::Values(HandleCursor { 0, 15 }, HandleCursor { 4, 15 }, HandleCursor { 2, 16 },
        HandleCursor { 6, 16 }, HandleCursor { 1, 13 }, HandleCursor { 5, 13 },
        HandleCursor { 3, 14 }, HandleCursor { 7, 14 }, HandleCursor { -1, 0 },
        HandleCursor { 8, 0 }),
    [](const ::testing::TestParamInfo<HandleCursor>& info) {
        // A test name may hold no minus sign, so -1 is spelled out.
        return info.param.handle < 0 ? std::string("none")
                                     : "handle" + std::to_string(info.param.handle);
    });

TEST_F(PointerDispatch, DragOverAResizeHandleResizesTheSelection)
{
    doc.document->resizableSelection = 0;
    doc.view->resizeHandle = 2;
    leftPress(50, 60);
    EXPECT_EQ(callsOf({ "View.ResizeSelection" }), QStringList());
    // The drag-detect code starts the resize, not the press; after it, moves go on resizing until
    // the button is released.
    pointer(0x10A, 0, 0, 52, 61);
    EXPECT_EQ(callsOf({ "View.ResizeSelection" }), QStringList({ "View.ResizeSelection 52 61 2" }));
    // The handle stays fixed while the drag lasts, wherever the pointer goes.
    doc.view->resizeHandle = -1;
    move(70, 90);
    EXPECT_EQ(callsOf({ "View.ResizeSelection", "View.HitTestResizeHandle" }),
        QStringList({ "View.ResizeSelection 70 90 2" }));
    leftRelease(70, 90);
    CallLog::take();
    move(75, 95);
    EXPECT_EQ(callsOf({ "View.ResizeSelection" }), QStringList());
}

TEST_F(PointerDispatch, ResizeDragKeepsTheHandleItWasPressedOn)
{
    doc.document->resizableSelection = 0;
    // The handle is remembered at the press, so 6 is used although a lookup at 55, 66 would find
    // none.
    doc.view->resizeHandle = 6;
    leftPress(50, 60);
    CallLog::take();
    // By the time the drag is detected the pointer has left the small handle.
    doc.view->resizeHandle = -1;
    pointer(0x10A, 0, 0, 55, 66);
    EXPECT_EQ(callsOf({ "View.ResizeSelection", "View.HitTestResizeHandle" }),
        QStringList({ "View.ResizeSelection 55 66 6" }));
}

TEST_F(PointerDispatch, ResizeDragNeedsThePressRightBefore)
{
    doc.document->resizableSelection = 0;
    doc.view->resizeHandle = 2;
    // A move stands where the press should be, so the drag-detect code finds the wrong last code
    // and starts no resize, although the pointer is over handle 2.
    move(50, 60);
    pointer(0x10A, 0, 0, 52, 61);
    EXPECT_EQ(callsOf({ "View.ResizeSelection" }), QStringList());
}

TEST_F(PointerDispatch, EventsTakenEarlyLeaveTheLastCodeAlone)
{
    doc.document->resizableSelection = 0;
    doc.view->resizeHandle = 1;
    leftPress(50, 60);
    // A move the panes take is not recorded, so the drag still follows the press.
    auto* panes = dynamic_cast<testhost::HostObject*>(doc.view->panes);
    panes->setResult(QStringLiteral("OnPointer"), S_OK);
    move(51, 60);
    // The panes must let the next event through, or the drag-detect code would end at them as
    // well.
    panes->clearResult(QStringLiteral("OnPointer"));
    pointer(0x10A, 0, 0, 52, 61);
    EXPECT_EQ(callsOf({ "View.ResizeSelection" }), QStringList({ "View.ResizeSelection 52 61 1" }));
}

TEST_F(PointerDispatch, NoResizableSelectionNoHandleLookup)
{
    move();
    EXPECT_FALSE(called(CallLog::take(), "View.HitTestResizeHandle"));
}

} // namespace

namespace {

// A sink whose code-map handlers only say that they were reached.
class CodeMapSink : public ZPdfViewEvent {
public:
    QStringList reached;
// Each handler adds its own name to reached and answers S_CMD_NOTHANDLED. One argument gives both
// the method and the string, so the two cannot drift apart, and override makes a renamed handler
// fail to build.
#define CODE_MAP_HANDLER(name)                                                                     \
    HRESULT name(ZVIEW_POINTER_ARGS) override                                                      \
    {                                                                                              \
        reached << QStringLiteral(#name);                                                          \
        return S_CMD_NOTHANDLED;                                                                   \
    }
    CODE_MAP_HANDLER(onLeftButtonDown)
    CODE_MAP_HANDLER(onLeftButtonUp)
    CODE_MAP_HANDLER(onLeftClick)
    CODE_MAP_HANDLER(onLeftDoubleClick)
    CODE_MAP_HANDLER(onLeftDragStart)
    CODE_MAP_HANDLER(onLeftDragEnd)
    CODE_MAP_HANDLER(onLeftDragDetect)
    CODE_MAP_HANDLER(onLeftTripleClick)
    CODE_MAP_HANDLER(onMouseMove)
    CODE_MAP_HANDLER(onWheel)
    CODE_MAP_HANDLER(onRightButtonDown)
    CODE_MAP_HANDLER(onRightButtonUp)
#undef CODE_MAP_HANDLER
};

class PointerCodeMap : public ViewSinkTest {
protected:
    void SetUp() override
    {
        ViewSinkTest::SetUp();
        // Made here instead of taken from the base fixture, because the test needs the recording
        // handlers in place of the real ones.
        sink = zbase::ZComObject<CodeMapSink>::CreateInstance();
        ASSERT_NE(sink, nullptr);
        ASSERT_EQ(sink->attach(doc.view), S_OK);
    }
    void TearDown() override
    {
        // Null when setup failed before the sink was made. The release comes before the base
        // fixture takes its own objects down.
        if (sink)
            static_cast<IViewEvent*>(sink)->Release();
        ViewSinkTest::TearDown();
    }
    zbase::ZComObject<CodeMapSink>* sink = nullptr;
};

TEST_F(PointerCodeMap, EachCodeReachesItsHandler)
{
    struct Row {
        uint32_t message;
        uint32_t button;
        bool formFillShape; // the switch 0x107 needs
        // Needed for 0x10A, which depends on the last code seen: after 0x101 it reaches its
        // handler, after 0x102 it does not.
        uint32_t before; // a message sent first with the same button, 0 for none
        const char* handler; // "" when no handler is reached
    };
    const Row rows[] = {
        { 0x101, 0, false, 0, "onLeftButtonDown" },
        { 0x102, 0, false, 0, "onLeftButtonUp" },
        { 0x104, 0, false, 0, "onLeftClick" },
        { 0x105, 0, false, 0, "onLeftDoubleClick" },
        { 0x106, 0, false, 0, "onLeftDragStart" },
        { 0x107, 0, true, 0, "onLeftDragEnd" },
        { 0x107, 0, false, 0, "" },
        { 0x10A, 0, false, 0x101, "onLeftDragDetect" },
        { 0x10A, 0, false, 0x102, "" },
        { 0x10B, 0, false, 0, "onLeftTripleClick" },
        { 0x103, 0xFFFF, false, 0, "onMouseMove" },
        { 0x108, 0xFFFF, false, 0, "onWheel" },
        { 0x109, 0xFFFF, false, 0, "onWheel" },
        { 0x101, 1, false, 0, "onRightButtonDown" },
        { 0x102, 1, false, 0, "onRightButtonUp" },
        // Codes outside the map.
        { 0x103, 0, false, 0, "" },
        { 0x108, 0, false, 0, "" },
        { 0x104, 1, false, 0, "" },
        { 0x10C, 0, false, 0, "" },
    };
    // All rows share one sink, so the last code of a row carries over into the next; the 0x10A
    // rows therefore name their own.
    for (const Row& row : rows) {
        // Set for every row, so that the switch of one row does not stay on for the next.
        zsuite::config::setSwitch(QStringLiteral("PdfFormFillShape"), row.formFillShape);
        if (row.before)
            static_cast<IViewEvent*>(sink)->OnPointer(row.before, row.button, 0, 100, 100);
        // The message sent first reaches a handler too; its name must not count for the row.
        sink->reached.clear();
        static_cast<IViewEvent*>(sink)->OnPointer(row.message, row.button, 0, 100, 100);
        const QStringList want
            = *row.handler ? QStringList { QString::fromLatin1(row.handler) } : QStringList();
        EXPECT_EQ(sink->reached, want)
            << std::hex << row.message << " button " << row.button << " after " << row.before;
    }
}

} // namespace
