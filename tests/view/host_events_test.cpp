// Host events of a view: the event table, the fill-and-sign report, the
// scroll-area resync, the hover tooltip's expiry and text layout, and the
// paint overlay's order.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include "framework/host/strings.h"
#include "platform/os/clock.h"
#include "platform/suite/zsuite.h"
#include "platform/suite/zsuite_config.h"
#include "tests/view/view_input_fixture.h"
#include "view/tooltip_text.h"

namespace {

using testhost::CallLog;

class HostEvents : public ViewInputTest { };

TEST_F(HostEvents, TheTableOfEventsAndTheirAnswers)
{
    // An empty call means that the row checks the answer and the panes' share alone.
    struct Row {
        uint32_t id;
        HRESULT result;
        QString call;
    };
    // Answer and work are independent: 802 reaches the view and still reports S_CMD_NOTHANDLED,
    // while 817 answers S_OK with no call listed.
    const QList<Row> rows {
        { 770, S_CMD_NOTHANDLED, {} },
        { 771, S_CMD_NOTHANDLED, {} },
        { 776, S_OK, "Layout.HandleEvent776" },
        { 802, S_CMD_NOTHANDLED, "View.HandleEvent802" },
        { 817, S_OK, {} },
        { 849, S_OK, {} },
        { 850, S_OK, {} },
        { 12345, S_CMD_NOTHANDLED, {} },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(hostEvent(row.id, 3, 4), row.result) << row.id;
        // Taken once per row, because taking empties the log and both checks below need the same
        // lines.
        const QStringList calls = CallLog::take();
        EXPECT_TRUE(calls.contains(QStringLiteral("Panes.OnEvent %1 3 4").arg(row.id)))
            << "the panes see the two words first";
        if (!row.call.isEmpty()) {
            EXPECT_TRUE(called(calls, row.call)) << row.id;
        }
    }
    // An S_FALSE from the panes ends the event and becomes its result. Event 776 shows it well,
    // since it otherwise answers S_OK and calls the layout.
    doc.panes->setResult(QStringLiteral("OnEvent"), S_FALSE);
    EXPECT_EQ(hostEvent(776), S_FALSE);
    EXPECT_FALSE(called(CallLog::take(), "Layout.HandleEvent776"));
}

TEST_F(HostEvents, FillSignStateIsReportedOnlyForTheActiveDocument)
{
    // A local object that the document knows by plain pointer, so the pointer has to be cleared
    // before the test returns.
    testhost::TestFillSignManager fillSign;
    doc.document->fillSignManager = &fillSign;
    doc.document->formFillMode = true;
    hostEvent(802);
    EXPECT_EQ(callsOf({ "MainWindow.Notify" }), QStringList()) << "only with its switch";
    zsuite::config::setSwitch(QStringLiteral("PdfFormFillShape"), true);
    // The two reports differ by canDrag: 1166 is sent before it is set and 1165 after.
    hostEvent(802);
    fillSign.canDrag = true;
    hostEvent(802);
    EXPECT_EQ(callsOf({ "MainWindow.Notify" }),
        QStringList({ "MainWindow.Notify code=1166", "MainWindow.Notify code=1165" }));
    // Opening another document makes it the active one. Switch and manager are still in place, so
    // the change of document alone silences the report.
    host.openDocument(QStringLiteral("Other"));
    hostEvent(802);
    EXPECT_EQ(callsOf({ "MainWindow.Notify" }), QStringList());
    // The switch is set through a free function and not through the fixture, so it is put back
    // here or it could reach later tests.
    zsuite::config::setSwitch(QStringLiteral("PdfFormFillShape"), false);
    doc.document->fillSignManager = nullptr;
}

TEST_F(HostEvents, ScrollAreasResyncTheLayoutFirstThenOncePerInterval)
{
    testhost::TestPageDisplay display;
    display.scrollInterval = 100;
    testhost::TestScrollArea vertical(QStringLiteral("VScroll"));
    vertical.offset = 240;
    doc.layout->pageDisplay = &display;
    doc.view->scrollArea = &vertical;
    qint64 now = 5;
    // The clock reads the local by reference, so assigning to now moves time. It must be removed
    // before the local goes out of scope.
    zos::setTestClock([&now] { return now; });

    EXPECT_EQ(hostEvent(778, 8), S_OK);
    EXPECT_EQ(callsOf({ "Layout.SyncToScrollOffset", "View.Notify" }),
        QStringList({ "Layout.SyncToScrollOffset true 240", "View.Notify code=788" }))
        << "the first event always resyncs; a page step is reported";
    EXPECT_TRUE(sink->keyScrollStopTimer()->isActive());
    // 104 - 5 = 99, one short of the interval of 100, so no resync is due.
    now = 104;
    hostEvent(778);
    EXPECT_EQ(callsOf({ "Layout.SyncToScrollOffset", "Layout.GetViewState" }), QStringList())
        << "within the interval only the stop timer restarts; the sequence's snapshot stays";
    // 105 - 5 = 100, so the interval has passed and the layout is synced again. Event 777 logs
    // false and offset 0, where 778 logged true and the scroll area's 240.
    now = 105;
    hostEvent(777);
    EXPECT_EQ(callsOf({ "Layout.SyncToScrollOffset" }),
        QStringList { "Layout.SyncToScrollOffset false 0" });

    // Zero already counts as a resizable selection.
    doc.document->resizableSelection = 0;
    // Far beyond the interval, so that the interval cannot be what holds the resync back.
    now = 1000;
    // The earlier events left the timer running. Stopping it by hand makes the last check show
    // that this event did not start it.
    sink->keyScrollStopTimer()->stop();
    hostEvent(778);
    EXPECT_EQ(callsOf({ "Layout" }), QStringList());
    EXPECT_FALSE(sink->keyScrollStopTimer()->isActive())
        << "a resizable selection stops everything";

    zos::setTestClock(nullptr);
    doc.layout->pageDisplay = nullptr;
    doc.view->scrollArea = nullptr;
}

// Scroll-area events and wheel steps share one sequence. The first of them takes the snapshot of
// the view state, the wheel step finds it there, and the stop pushes a single entry from the old
// position to the new one.
TEST_F(HostEvents, ScrollAreaEventsMakeOneHistoryEntryWithTheWheel)
{
    hostEvent(778);
    sink->wheelScrollStep(0x108);
    EXPECT_EQ(callsOf({ "Layout.GetViewState" }), QStringList { "Layout.GetViewState" });
    // Called directly, so the test does not have to wait for the timer.
    sink->onWheelStop();
    EXPECT_EQ(callsOf({ "View.PushHistory" }), QStringList { "View.PushHistory y=0 -> y=20" });
}

TEST_F(HostEvents, TheHoverTimerShowsTheTooltipAtTheScreenPoint)
{
    doc.view->screenOrigin = QPoint(1000, 500);
    // The id of the hover timer; the expiry event has to carry the same one.
    const int32_t id = armTooltip();
    doc.view->tooltipText = QStringLiteral("Reviewed");
    doc.view->notify.setResult(771, 1);
    rig.cursor->position = QPoint(120, 140);
    EXPECT_EQ(hostEvent(791, id), S_OK);
    // The view is asked first (771), then the window is filled and shown, and the timer is killed
    // last. The point is the cursor plus the view's origin: 120 + 1000 = 1120 and 140 + 500 = 640.
    EXPECT_EQ(callsOf({ "View.Notify", "TooltipWindow", "TooltipText", "TimerService" }),
        QStringList({ "View.Notify code=771", "TooltipWindow.Reset",
            "TooltipWindow.GetTextItem 0 0", R"(TooltipText.SetText "Reviewed")",
            "TooltipWindow.SetDuration 500", "TooltipWindow.ShowAt 1120 640",
            QStringLiteral("TimerService.KillTimer id=%1").arg(id) }));
    EXPECT_EQ(rig.tooltips->shownText, QStringLiteral("Reviewed"));
}

TEST_F(HostEvents, AnExpiryShowsNothingUnlessEverythingAgrees)
{
    doc.view->tooltipText = QStringLiteral("Reviewed");
    doc.view->notify.setResult(771, 1);
    rig.cursor->position = QPoint(120, 140);
    // Sends an expiry and returns what it showed and which timer it ended. The log is emptied each
    // time, so every case below stands alone.
    auto expiry = [this](int32_t id) {
        hostEvent(791, id);
        return callsOf({ "TooltipWindow.ShowAt", "TimerService.KillTimer" });
    };

    int32_t id = armTooltip();
    EXPECT_EQ(expiry(id + 7), QStringList()) << "another timer's id changes nothing";
    // No screen origin is set in this test, so the cursor's point comes through unchanged.
    EXPECT_EQ(expiry(id),
        QStringList({ "TooltipWindow.ShowAt 120 140",
            QStringLiteral("TimerService.KillTimer id=%1").arg(id) }));
    // The key ends the tooltip just shown before event 771 switches tooltips off; 770 switches
    // them on again further down.
    press(65);
    hostEvent(771);
    id = armTooltip();
    EXPECT_EQ(expiry(id), QStringList { QStringLiteral("TimerService.KillTimer id=%1").arg(id) })
        << "switched off: the timer still ends";
    hostEvent(770);
    doc.view->notify.setResult(771, 0);
    id = armTooltip();
    EXPECT_EQ(expiry(id), QStringList { QStringLiteral("TimerService.KillTimer id=%1").arg(id) })
        << "the view answered the notification with 0";
    doc.view->notify.setResult(771, 1);
    id = armTooltip();
    // The text is cleared after the timer was armed, so it is the text at the expiry that counts.
    doc.view->tooltipText.clear();
    EXPECT_EQ(expiry(id), QStringList { QStringLiteral("TimerService.KillTimer id=%1").arg(id) })
        << "no text under the pointer";
    doc.view->tooltipFallbackText = QStringLiteral("From the page");
    id = armTooltip();
    // Two lines mean that the tooltip was shown and the timer killed.
    EXPECT_EQ(expiry(id).size(), 2) << "the fallback text counts";
}

TEST(TooltipText, LinesBreakWhereTheRunningWidthWouldPassTheLimit)
{
    // Every code point is 10 pixels wide, 'W' 45.
    const auto width = [](const QString& s) {
        int w = 0;
        for (const uint c : s.toUcs4())
            w += c == 'W' ? 45 : 10;
        return w;
    };
    // Four times 10 is exactly 40: a line may fill the limit, and the break comes when the next
    // code point would pass it.
    EXPECT_EQ(wrapTooltipText(QStringLiteral("abcd"), 40, width), QStringLiteral("abcd"));
    EXPECT_EQ(wrapTooltipText(QStringLiteral("abcde"), 40, width), QStringLiteral("abcd\ne"));
    // "ab c" is 40 wide, so the break falls inside the word. The space stays in the text and is
    // not treated as a place to break.
    EXPECT_EQ(wrapTooltipText(QStringLiteral("ab cdefghij"), 40, width),
        QStringLiteral("ab c\ndefg\nhij"))
        << "spaces are no better places than any other";
    // The running width starts at 0, and 0 + 45 already passes 40, so a break comes before the W.
    // With the W on the line, 45 + 10 passes it again, so "ab" starts a new line.
    EXPECT_EQ(wrapTooltipText(QStringLiteral("Wab"), 40, width), QStringLiteral("\nW\nab"))
        << "a code point wider than a line gets one of its own, even first";
    // Each clef is one code point outside the 16-bit range and takes two QChars. At 10 per code
    // point and a limit of 30, a line holds three: "ab" and the clef, then "cd" and the clef.
    const QString clef = QString::fromUcs4(U"ab\U0001D11Ecd\U0001D11E");
    const QString wrapped = wrapTooltipText(clef, 30, width);
    EXPECT_EQ(wrapped, QString::fromUcs4(U"ab\U0001D11E\ncd\U0001D11E"))
        << "surrogate pairs stay whole";
    for (int i = 0; i < wrapped.size(); ++i) {
        if (wrapped.at(i) == QLatin1Char('\n')) {
            // A break right after a high surrogate would split a pair and leave two invalid
            // halves.
            EXPECT_FALSE(i > 0 && wrapped.at(i - 1).isHighSurrogate());
        }
    }
}

TEST_F(HostEvents, TheTooltipTextIsWrappedAt400PixelsOfThe10PointFont)
{
    // The same font as the tooltip's has to be measured here, or the width check below would
    // compare against other metrics.
    QFont font = QGuiApplication::font();
    font.setPointSize(10);
    const QFontMetrics metrics(font);
    // One long word without spaces, so it can fit only if the wrap breaks inside it.
    const QString longText = QString(200, QLatin1Char('m'));
    doc.view->tooltipText = longText;
    int32_t x = 5;
    int32_t y = 6;
    BSTR text = nullptr;
    ASSERT_TRUE(sink->tooltipTextAt(&text, &x, &y));
    const QString shown = fromBstr(text);
    // The caller owns the returned string; it is copied into a QString first and then freed.
    SysFreeString(text);
    EXPECT_GT(shown.count(QLatin1Char('\n')), 0);
    for (const QString& line : shown.split(QLatin1Char('\n')))
        EXPECT_LE(metrics.horizontalAdvance(line), 400);
    // Taking the breaks out gives back the input, so wrapping adds newlines and loses nothing.
    EXPECT_EQ(QString(shown).remove(QLatin1Char('\n')), longText);
    int32_t px = 5;
    int32_t py = 6;
    // The text pointer is optional: the call still answers whether there is a text.
    EXPECT_TRUE(sink->tooltipTextAt(nullptr, &px, &py));
    EXPECT_EQ(QPoint(px, py), QPoint(5, 6))
        << "without a text pointer the point stays a view point";
}

class PaintOverlay : public ViewInputTest {
protected:
    void SetUp() override
    {
        ViewInputTest::SetUp();
        image = QImage(200, 100, QImage::Format_ARGB32);
        painter = std::make_unique<QPainter>(&image);
        // The clip rectangle is what the tools' log lines show as "0,0 200x100".
        painter->setClipRect(QRect(0, 0, 200, 100));
        ext = std::make_unique<zpt::PainterExt>(painter.get());
        // These six tools have an active flag set here; the reading order tool and the drag-out
        // are attached below without one.
        for (auto* tool : { &clip.active, &link.active, &mask.active, &split.active,
                 &overlay.active, &assist.active })
            *tool = true;
        doc.view->pageClipTool = &clip;
        doc.view->linkTool = &link;
        doc.view->pathMaskTool = &mask;
        doc.view->splitTool = &split;
        doc.view->overlayTool = &overlay;
        doc.view->assistTool = &assist;
        doc.view->readingOrderTool = &order;
        doc.view->dragOut = &dragOut;
        // Drops what the set-up logged, so that painted() starts with the test's own calls.
        CallLog::take();
    }
    void TearDown() override
    {
        // The view holds plain pointers to members of this fixture. They are cleared before the
        // base tears down the view, so nothing there can reach a tool through them.
        doc.view->pageClipTool = nullptr;
        doc.view->linkTool = nullptr;
        doc.view->pathMaskTool = nullptr;
        doc.view->splitTool = nullptr;
        doc.view->overlayTool = nullptr;
        doc.view->assistTool = nullptr;
        doc.view->readingOrderTool = nullptr;
        doc.view->dragOut = nullptr;
        // The wrapper refers to the painter and the painter to the image, so they go in that
        // order. A QPainter must end before its paint device is destroyed.
        ext.reset();
        painter.reset();
        ViewInputTest::TearDown();
    }
    QStringList painted()
    {
        QStringList out;
        for (const QString& line : CallLog::take()) {
            // ".Paint" also matches PaintOverlay; the panes log "OnPaint", which has no dot before
            // Paint and needs its own test.
            if (line.contains(QLatin1String(".Paint")) || line.contains(QLatin1String(".Cancel"))
                || line.contains(QLatin1String("OnPaint"))
                || line.contains(QLatin1String("SetDisplayState")))
                out << line;
        }
        return out;
    }

    QImage image;
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<zpt::PainterExt> ext;
    testhost::TestPageClipTool clip;
    testhost::TestLinkTool link;
    testhost::TestPathMaskTool mask;
    testhost::TestSplitTool split;
    testhost::TestOverlayTool overlay;
    testhost::TestAssistTool assist;
    testhost::TestReadingOrderTool order;
    testhost::TestDragOut dragOut;
};

TEST_F(PaintOverlay, ToolsPaintInTheirOrderOverTheViewsOverlay)
{
    EXPECT_EQ(events->OnPaint(ext.get()), S_OK);
    const QString c = QStringLiteral(" 0,0 200x100");
    // A pending drag-out is cancelled before the page clip, link, path mask and split tools, each
    // of them active here. Its own paint comes after the tool controller's and before the split
    // tool's.
    EXPECT_EQ(painted(),
        QStringList({ "View.PaintOverlay" + c, "AssistTool.Paint" + c, "Panes.OnPaint",
            "DragOut.Cancel", "PageClipTool.Paint" + c, "DragOut.Cancel", "LinkTool.Paint" + c,
            "DragOut.Cancel", "PathMaskTool.Paint" + c, "ToolController.Paint" + c,
            "DragOut.Paint" + c, "DragOut.Cancel", "SplitTool.Paint" + c, "OverlayTool.Paint" + c,
            "ReadingOrderTool.Paint" + c }));
}

TEST_F(PaintOverlay, AToolThatAnswersZeroPaintsLast)
{
    // S_OK is the answer zero: the path mask tool reports that it has painted, and the tool
    // controller, the split tool and the others after it get no turn.
    mask.setResult(QStringLiteral("Paint"), S_OK);
    events->OnPaint(ext.get());
    EXPECT_EQ(painted().last(), QStringLiteral("PathMaskTool.Paint 0,0 200x100"));
    mask.clearResult(QStringLiteral("Paint"));
    link.setResult(QStringLiteral("Paint"), S_OK);
    doc.toolController->setResult(QStringLiteral("Paint"), E_FAIL);
    // Drag-out being last proves two things. Painting went on past the link tool's S_OK and the
    // controller's E_FAIL, and it stopped at the drag-out's own S_OK before the split tool.
    dragOut.setResult(QStringLiteral("Paint"), S_OK);
    events->OnPaint(ext.get());
    EXPECT_EQ(painted().last(), QStringLiteral("DragOut.Paint 0,0 200x100"))
        << "the link tool's answer is not read, a failure goes on";
}

TEST_F(PaintOverlay, PanesThatPaintEndTheHookAndFormDesignPaintsLast)
{
    testhost::TestFormEditTool formEdit;
    // With the panes declining, the form edit tool paints after all the other tools.
    formEdit.needsPaint = true;
    doc.document->formEditTool = &formEdit;
    doc.document->formEditMode = true;
    events->OnPaint(ext.get());
    EXPECT_EQ(painted().last(), QStringLiteral("FormEditTool.Paint"));
    // The panes now answer S_OK, which ends the hook at their place in the order. The form edit
    // tool still wants to paint but is not reached.
    doc.panes->setResult(QStringLiteral("OnPaint"), S_OK);
    EXPECT_EQ(events->OnPaint(ext.get()), S_OK);
    EXPECT_EQ(painted().last(), QStringLiteral("Panes.OnPaint"));
    doc.document->formEditTool = nullptr;
}

TEST_F(PaintOverlay, TheDisplayStateIsSetAndNothingPaintsWithoutItsPreconditions)
{
    host.uiService()->displayState = 1;
    ComPtr<IViewEvent> fresh;
    IActionTarget* second = nullptr;
    // A second sink on the same view, made after the display state was set.
    ASSERT_EQ(morane::_PdCreateViewEvent(doc.view, &second), S_OK);
    second->QueryInterface(IID_IViewEvent, fresh.putVoid());
    // Drops the calls made while the sink was created, so SetDisplayState below belongs to the
    // paint.
    CallLog::take();
    fresh->OnPaint(ext.get());
    // State 1 of the UI service reaches the layout as 6, ahead of any painting.
    EXPECT_EQ(painted().value(0), QStringLiteral("Layout.SetDisplayState 6"));
    // QueryInterface added a reference of its own; it is given up first, then the one that came
    // from the creation.
    fresh.reset();
    second->Release();

    doc.view->canPaintOverlay = false;
    EXPECT_EQ(events->OnPaint(ext.get()), E_FAIL);
    EXPECT_EQ(painted(), QStringList());
    EXPECT_EQ(events->OnPaint(nullptr), E_FAIL);
}

} // namespace
