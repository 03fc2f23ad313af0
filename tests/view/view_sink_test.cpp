// The view sink as an object: creation for views in every state, its
// interfaces and constant answers, the timers and connections, the tooltip
// service's filter, the two entry points that are not input, and the
// reference it holds while it calls back into the host.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaMethod>
#include <QMetaType>
#include <QTimer>

#include "entry/entry.h"
#include "entry/module_state.h"
#include "platform/suite/zsuite_config.h"
#include "services/notify_records.h"
#include "tests/view/view_fixture.h"

namespace {

// Checks the sink's life from creation to its last release, mostly through reference counts,
// return codes and the order of host calls. The tests on this fixture create the sink themselves,
// so they can vary the view beforehand; later ones start from a finished sink that is held through
// two interfaces. Both references have to go before the sink is destroyed and its tooltip filter
// is taken off. A test that releases the target itself must also null it, because TearDown
// releases whatever is left there.
class ViewSinkCreation : public HostTest {
protected:
    void TearDown() override
    {
        if (target)
            target->Release();
        target = nullptr;
        HostTest::TearDown();
    }
    IActionTarget* target = nullptr;
};

TEST_F(ViewSinkCreation, WithoutViewIsInertAndStillCounted)
{
    const int before = morane::moduleObjectCount();
    ASSERT_EQ(morane::_PdCreateViewEvent(nullptr, &target), S_OK);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(morane::moduleObjectCount(), before + 1);

    ComPtr<IViewEvent> events;
    ASSERT_EQ(target->QueryInterface(IID_IViewEvent, events.putVoid()), S_OK);
    testhost::CallLog::take();
    EXPECT_EQ(events->OnPointer(0x101, 0, 0, 5, 5), S_OK);
    EXPECT_EQ(events->ForwardToHandler(7), S_OK);
    // Unusual start values show that S_FALSE leaves both outputs untouched.
    float x = -3, y = -4;
    EXPECT_EQ(events->GetCaretPosition(&x, &y), S_FALSE);
    EXPECT_EQ(x, -3);
    EXPECT_EQ(y, -4);
    EXPECT_TRUE(testhost::CallLog::take().isEmpty());

    // The query added a second reference, so the module count drops only after both this one and
    // the target are released.
    events.reset();
    target->Release();
    target = nullptr;
    EXPECT_EQ(morane::moduleObjectCount(), before);
}

TEST_F(ViewSinkCreation, NullOutPointerIsRefused)
{
    EXPECT_EQ(morane::_PdCreateViewEvent(nullptr, nullptr), E_POINTER);
}

TEST_F(ViewSinkCreation, ViewWithoutPanesIsPartlySetUp)
{
    testhost::TestHost::OpenDocument d = host.openDocument();
    host.equipView(d.view, d.document);
    d.view->panes = nullptr;
    testhost::CallLog::take();

    // S_FALSE still hands out a sink that the caller must release. Set-up stops at the missing
    // panes, so the tooltip window, timer service and measure object are never asked for.
    ASSERT_EQ(morane::_PdCreateViewEvent(d.view, &target), S_FALSE);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(testhost::CallLog::take(),
        QStringList({ "View.GetApplication", "Application.GetUiService", "View.GetDocument",
            "View.GetPanes" }));

    // The timers are there all the same, so a later step never finds them missing.
    auto* sink = dynamic_cast<ZPdfViewEvent*>(target);
    ASSERT_NE(sink, nullptr);
    ASSERT_NE(sink->wheelStopTimer(), nullptr);
    ASSERT_NE(sink->keyScrollStopTimer(), nullptr);
    ASSERT_NE(sink->measureFinishTimer(), nullptr);
    EXPECT_TRUE(sink->wheelStopTimer()->isSingleShot());
    EXPECT_TRUE(sink->measureFinishTimer()->isSingleShot());

    target->Release();
    target = nullptr;
    // No tooltip filter was registered, so none is removed.
    EXPECT_EQ(testhost::CallLog::take(), QStringList());
}

TEST_F(ViewSinkCreation, FullSetUpInOrder)
{
    testhost::TestHost::OpenDocument d = host.openDocument();
    testhost::TestHost::ViewRig rig = host.equipView(d.view, d.document);
    testhost::CallLog::take();

    ASSERT_EQ(morane::_PdCreateViewEvent(d.view, &target), S_OK);
    // The whole sequence is compared, so moving any step fails here. The filter added to the
    // tooltip window is the one thing that the release below has to undo.
    EXPECT_EQ(testhost::CallLog::take(),
        QStringList({ "View.GetApplication", "Application.GetUiService", "View.GetDocument",
            "View.GetPanes", "Application.GetTooltipWindow", "TooltipWindow.AddNotifyFilter",
            "View.GetTimerService", "View.GetCursorService", "Panes.EnablePane 15",
            "View.GetMeasureObject" }));
    EXPECT_EQ(rig.tooltips->filters.size(), 1);

    target->Release();
    target = nullptr;
    EXPECT_EQ(testhost::CallLog::take(), QStringList({ "TooltipWindow.RemoveNotifyFilter" }));
    EXPECT_TRUE(rig.tooltips->filters.isEmpty());
}

TEST_F(ViewSinkCreation, ViewWithoutApplicationGetsNoTooltips)
{
    testhost::TestHost::OpenDocument d = host.openDocument();
    testhost::TestHost::ViewRig rig = host.equipView(d.view, d.document);
    d.view->application = nullptr;
    // Unlike missing panes, a missing application does not lower the result to S_FALSE; only the
    // tooltip part is left out.
    ASSERT_EQ(morane::_PdCreateViewEvent(d.view, &target), S_OK);
    EXPECT_TRUE(rig.tooltips->filters.isEmpty());
}

class ViewSinkObject : public ViewSinkTest { };

TEST_F(ViewSinkObject, QueryInterfaceGivesTheViewEventsForUnknown)
{
    ComPtr<IUnknown> unknown;
    ASSERT_EQ(target->QueryInterface(IID_IUnknown, unknown.putVoid()), S_OK);
    // Compared as void pointers, because identity is the point: of the sink's interface pointers,
    // IUnknown has to be the one for IViewEvent.
    EXPECT_EQ(static_cast<void*>(unknown.get()), static_cast<void*>(events.get()));

    ComPtr<IActionTarget> action;
    ASSERT_EQ(events->QueryInterface(IID_IActionTarget, action.putVoid()), S_OK);
    EXPECT_EQ(action.get(), target);

    for (const IID& refused : { IID_IDataPump, IID_IGeneralEvent, IID_IZPdfView }) {
        // Starts out non-null, so the check below proves that a refused query clears it.
        void* out = &out;
        EXPECT_EQ(target->QueryInterface(refused, &out), E_NOINTERFACE);
        EXPECT_EQ(out, nullptr);
    }
    EXPECT_EQ(target->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
}

TEST_F(ViewSinkObject, TakesNoActions)
{
    // The 7 must survive, as QueryGroupState answers S_OK without writing a state.
    int state = 7;
    EXPECT_EQ(target->QueryCommandState(0, 0x2EA, 0, &state), S_CMD_NOTHANDLED);
    EXPECT_EQ(target->ExecuteCommand(0, 1002, 0, nullptr), S_CMD_NOTHANDLED);
    EXPECT_EQ(target->QueryGroupState(nullptr, &state), S_OK);
    EXPECT_EQ(state, 7);
    EXPECT_EQ(target->Reserved5(), E_NOTIMPL);
    EXPECT_EQ(target->Reserved7(), E_NOTIMPL);
    EXPECT_EQ(target->Reserved8(), E_NOTIMPL);
    EXPECT_EQ(target->Reserved10(), S_OK);
    EXPECT_EQ(fromWide(target->GetText()), QString());

    EXPECT_EQ(events->ViewSlot4(), S_OK);
    EXPECT_EQ(events->ViewSlot6(), S_FALSE);
    EXPECT_EQ(events->ViewSlot19(), E_FAIL);
    EXPECT_EQ(events->ViewSlot13(), S_FALSE);
    EXPECT_EQ(events->ViewSlot21(), S_FALSE);
    EXPECT_TRUE(testhost::CallLog::take().isEmpty());
}

TEST_F(ViewSinkObject, ClassNameAndSignalAreKnownToQt)
{
    auto* sink = dynamic_cast<ZPdfViewEvent*>(target);
    ASSERT_NE(sink, nullptr);
    EXPECT_STREQ(sink->metaObject()->className(), "ZPdfViewEvent");
    // A queued connection copies its arguments by their registered type. Without this registration
    // Qt would drop the queued slot call at run time.
    EXPECT_NE(QMetaType::type("PdfAnnotationHandle"), int(QMetaType::UnknownType));
}

// Counts the queued calls delivered to an object: each is one slot run.
class QueuedCallCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall)
            ++delivered;
        // Returning false lets the event go on to the sink, so counting does not suppress the
        // slot.
        return false;
    }
    int delivered = 0;
};

TEST_F(ViewSinkObject, TheSignFieldSlotRunsOnceWhenTheEventLoopTurns)
{
    auto* sink = dynamic_cast<ZPdfViewEvent*>(target);
    ASSERT_NE(sink, nullptr);
    QueuedCallCounter counter;
    sink->installEventFilter(&counter);
    // Sender and receiver share this thread, so the signal itself is emitted at once and posts
    // nothing. The single queued call counted afterwards is therefore the connected slot.
    ASSERT_TRUE(QMetaObject::invokeMethod(
        sink, "signalClickSignField", Q_ARG(PdfAnnotationHandle, handle(9))));
    EXPECT_EQ(counter.delivered, 0) << "the slot has not run when the signal returns";
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.delivered, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.delivered, 1);
    sink->removeEventFilter(&counter);
}

TEST_F(ViewSinkObject, SignalAndSlotsComeInTheirFixedOrder)
{
    const QMetaObject* meta = dynamic_cast<ZPdfViewEvent*>(target)->metaObject();
    QStringList methods;
    // Starting at methodOffset() leaves out the methods inherited from QObject. The comparison is
    // by position, so a slot declared in another place fails even if its signature is unchanged.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        methods << QString::fromLatin1(meta->method(i).methodSignature());
    EXPECT_EQ(methods,
        QStringList({ "signalClickSignField(PdfAnnotationHandle)", "onWheelStop()",
            "onClickSignField(PdfAnnotationHandle)", "SendAiReport(QString)" }));
}

TEST_F(ViewSinkObject, MeasureTimerRunsTheMeasureObjectsSlot)
{
    auto* sink = dynamic_cast<ZPdfViewEvent*>(target);
    ASSERT_NE(sink, nullptr);
    // An interval of 0 fires on the next turn of the event loop. The loop peeks at the log without
    // emptying it and gives up after 20 rounds, so a lost connection fails instead of hanging.
    sink->measureFinishTimer()->start(0);
    for (int i = 0;
         i < 20 && !called(testhost::CallLog::all(), "MeasureObject.onMeasureFinishTimeout"); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(called(testhost::CallLog::take(), "MeasureObject.onMeasureFinishTimeout"));
}

TEST_F(ViewSinkObject, TooltipFilterLetsGoOnlyWhenItsWindowCloses)
{
    ASSERT_EQ(rig.tooltips->filters.size(), 1);
    // The filter goes only if both the code and the sender match: first the code is right but the
    // sender is not, then the other way round.
    int other = 0;
    tvoNotify fromElsewhere(17, &other);
    rig.tooltips->deliver(&fromElsewhere);
    tvoNotify otherCode(18, static_cast<IZTooltipWindow*>(rig.tooltips));
    rig.tooltips->deliver(&otherCode);
    EXPECT_EQ(rig.tooltips->filters.size(), 1);

    tvoNotify closing(17, static_cast<IZTooltipWindow*>(rig.tooltips));
    rig.tooltips->deliver(&closing);
    EXPECT_TRUE(rig.tooltips->filters.isEmpty());
    testhost::CallLog::take();

    // The sink forgot the window: its destruction leaves the window alone.
    events.reset();
    // This drops the last reference, so the destructor has run before the log is read.
    target->Release();
    target = nullptr;
    EXPECT_FALSE(called(testhost::CallLog::take(), "TooltipWindow.RemoveNotifyFilter"));
}

TEST_F(ViewSinkObject, ForwardToHandlerOffersThePanesFirst)
{
    auto* panes = dynamic_cast<testhost::TestViewPanes*>(doc.view->panes);
    ASSERT_NE(panes, nullptr);
    // A result of its own from the panes is returned unchanged and ends the forwarding: the log
    // shows no call to an object editor.
    panes->setResult(QStringLiteral("OnCommand"), 5);
    EXPECT_EQ(events->ForwardToHandler(42), 5);
    EXPECT_EQ(testhost::CallLog::take(), QStringList({ "View.GetPanes", "Panes.OnCommand 42" }));
}

TEST_F(ViewSinkObject, ForwardToHandlerLetsTheActiveObjectRunIt)
{
    auto* object = host.adopt(new testhost::TestObjectEditor);
    object->active = true;
    object->executes = true;
    object->modified = true;
    object->pageIndex = 2;
    doc.view->objectEditor = object;

    EXPECT_EQ(events->ForwardToHandler(42), S_OK);
    const QStringList calls = testhost::CallLog::take();
    EXPECT_TRUE(called(calls, "ObjectEditor.ExecuteCommand 42 0"));
    EXPECT_TRUE(called(calls, "Document.SetContentChanged 1"));
    EXPECT_TRUE(called(calls, "Document.SetModifiedPage 2"));

    // An object that does not run the command changes nothing.
    object->executes = false;
    // The object is still active and marked as modified, so the missing SetContentChanged comes
    // from the command not having run.
    EXPECT_EQ(events->ForwardToHandler(42), S_OK);
    EXPECT_FALSE(called(testhost::CallLog::take(), "Document.SetContentChanged"));
}

TEST_F(ViewSinkObject, CaretPositionNeedsAnActiveObjectWithACaret)
{
    float x = -1, y = -1;
    EXPECT_EQ(events->GetCaretPosition(&x, &y), S_FALSE);
    auto* object = host.adopt(new testhost::TestObjectEditor);
    doc.view->objectEditor = object;
    EXPECT_EQ(events->GetCaretPosition(&x, &y), S_FALSE);
    object->active = true;
    EXPECT_EQ(events->GetCaretPosition(&x, &y), S_FALSE);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    // The object has no caret yet, so the null check must come before the caret check, which would
    // answer S_FALSE.
    EXPECT_EQ(events->GetCaretPosition(nullptr, &y), E_POINTER);

    // Left 20, top 50, height 12 on page 1: the caret's top-left corner in the view.
    object->caret = QRectF(20, 50, 2, 12);
    object->hasCaret = true;
    doc.view->currentPage = 1;
    testhost::CallLog::take();
    EXPECT_EQ(events->GetCaretPosition(&x, &y), S_OK);
    // Page 1 starts at (10, 820) in the view. The caret's corner on the page is 20 across and 50 -
    // 12 = 38 down, which gives (30, 858).
    EXPECT_FLOAT_EQ(x, 10 + 20);
    EXPECT_FLOAT_EQ(y, 820 + 38);
    EXPECT_TRUE(called(testhost::CallLog::take(), "View.PageToView 1 20 38"));
}

// The host drops its only reference while one of its objects handles an event
// of the sink; the sink finishes the event and goes away after its last host call.
class ReleasedDuringAnEvent : public ViewSinkObject {
protected:
    // Moves the sink from two references to one. The entry pointer owns nothing and stays valid
    // only while last holds its reference; the target is nulled so that the base TearDown does not
    // release the sink a second time.
    void SetUp() override
    {
        ViewSinkObject::SetUp();
        entry = events.get();
        events.reset();
        last = target;
        target = nullptr;
        // The sink's going is written into the call log, among the host calls.
        QObject::connect(dynamic_cast<QObject*>(entry), &QObject::destroyed,
            [] { testhost::CallLog::add(QStringLiteral("sink destroyed")); });
        live = morane::moduleObjectCount();
    }
    void TearDown() override
    {
        // The hooks capture this fixture, so they are removed while the panes can still be
        // reached.
        panes()->whenPointed = nullptr;
        panes()->whenCommanded = nullptr;
        ViewSinkObject::TearDown();
    }
    testhost::TestViewPanes* panes() const
    {
        return dynamic_cast<testhost::TestViewPanes*>(doc.view->panes);
    }
    // Clearing the pointer after the release makes the hook harmless when the panes call it more
    // than once during an event.
    std::function<void()> releaseLast()
    {
        return [this] {
            if (last)
                last->Release();
            last = nullptr;
        };
    }
    void expectDestroyedAfterTheLastHostCall()
    {
        EXPECT_EQ(last, nullptr);
        EXPECT_EQ(morane::moduleObjectCount(), live - 1);
        const QStringList log = testhost::CallLog::take();
        ASSERT_FALSE(log.isEmpty());
        // QObject emits destroyed from its own destructor, after that of ZPdfViewEvent. Calls made
        // while the sink is torn down, such as removing the tooltip filter, thus come before this
        // entry, and anything after it would be a host call from a dead sink.
        EXPECT_EQ(log.last(), "sink destroyed") << log.join('\n').toStdString();
        EXPECT_EQ(log.count("sink destroyed"), 1);
    }
    IViewEvent* entry = nullptr;
    IActionTarget* last = nullptr;
    int live = 0;
};

TEST_F(ReleasedDuringAnEvent, APointerEvent)
{
    // The view's panes are offered the event first; the whole chain follows.
    panes()->whenPointed = releaseLast();
    // The only outside reference goes in the middle of this call, so the sink must hold one of its
    // own until it returns. The entry pointer dangles afterwards and is not used again.
    EXPECT_EQ(entry->OnPointer(0x101, 0, 0, 100, 100), S_OK);
    expectDestroyedAfterTheLastHostCall();
}

TEST_F(ReleasedDuringAnEvent, ACommandForwardedToTheHandler)
{
    panes()->whenCommanded = releaseLast();
    EXPECT_EQ(entry->ForwardToHandler(42), S_OK);
    expectDestroyedAfterTheLastHostCall();
}

} // namespace
