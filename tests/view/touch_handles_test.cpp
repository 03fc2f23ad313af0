// The touch handles: their layout by orientation and scale, the modes that
// the editor's ranges give, painting, taps on the caret handle with its hide
// timer, and dragging a selection end.
#include <QImage>
#include <QPainter>
#include <QTimer>

#include "platform/suite/zsuite.h"
#include "platform/suite/zsuite_config.h"
#include "tests/view/touch_fixture.h"
#include "view/touch_handles.h"

namespace {

using testhost::CallLog;

class TouchHandles : public TouchTest {
protected:
    void SetUp() override
    {
        TouchTest::SetUp();
        doc.view->touchInputActive = true;
        display = host.adopt(new testhost::TestPageDisplay);
        auto* pageView = host.adopt(new testhost::TestPageView(0, QRectF(10, 10, 600, 800)));
        pageView->transform = host.adopt(new testhost::TestPageTransform);
        display->pageViews.insert(0, pageView);
        doc.layout->pageDisplay = display;
        editor = host.adopt(new testhost::TestObjectEditor);
    }

    // Made by the first gesture, with the DPI the suite answers then.
    ZPdfTouchPointHelper* helper(int dpi = 96)
    {
        if (!doc.view->touchPointHelper) {
            zsuite::config::setLogicalDpiX(dpi);
            gesture(record(9, 1));
            CallLog::take();
        }
        return dynamic_cast<ZPdfTouchPointHelper*>(doc.view->touchPointHelper);
    }

    void caretEditing(QLineF caret = QLineF(100, 100, 100, 120))
    {
        doc.view->contentEditing = true;
        doc.view->objectEditor = editor;
        doc.view->overlayLines.insert(QStringLiteral("PDF_Edit_Text_Cursor"), caret);
    }

    // A page selection of one segment; its corners in page coordinates.
    void pageSelection(QRectF r)
    {
        PdfTextSegment s;
        s.page = 0;
        s.firstIndex = 5;
        s.lastIndex = 9;
        const QPointF corners[4] = { r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft() };
        for (int i = 0; i < 4; ++i) {
            s.corners[2 * i] = float(corners[i].x());
            s.corners[2 * i + 1] = float(corners[i].y());
        }
        rig.textSelection->segments = { s };
    }

    QImage paint(int dpi)
    {
        QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
        image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
        QPainter painter(&image);
        zpt::PainterExt ext(&painter);
        doc.view->touchPointHelper->Paint(&ext);
        painter.end();
        return image;
    }
    static bool blank(const QImage& image)
    {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != 0)
                    return false;
            }
        }
        return true;
    }
    static bool blue(const QImage& image, int x, int y)
    {
        const QColor c = image.pixelColor(x, y);
        return c.alpha() > 200 && c.blue() > 200 && c.red() < 80;
    }

    testhost::TestPageDisplay* display = nullptr;
    testhost::TestObjectEditor* editor = nullptr;
};

TEST_F(TouchHandles, CaretKnobAndHitRectangleByOrientation)
{
    caretEditing();
    ZPdfTouchPointHelper* h = helper(144); // scale 1.5
    struct Case {
        int32_t orientation;
        QRectF hit;
    };
    const Case cases[] = { { 0, QRectF(76, 106, 57, 48) }, { 1, QRectF(76, 106, 57, 48) },
        { 2, QRectF(67, 106, 57, 48) }, { 3, QRectF(76, 97, 48, 57) }, { 5, QRectF() } };
    for (const Case& c : cases) {
        doc.document->pageOrientations[0] = c.orientation;
        doc.view->touchPointHelper->Update();
        EXPECT_EQ(h->mode(), 2);
        // Below the line's end by 1 + 9, 9 to the left and top, 10.5 to the right and bottom.
        EXPECT_EQ(h->handle(1).knob, QRectF(91, 121, 19.5, 19.5)) << c.orientation;
        EXPECT_EQ(h->handle(1).hitRect, c.hit) << c.orientation;
        EXPECT_EQ(h->handle(1).page, 0);
    }
}

TEST_F(TouchHandles, ModesFromTheEditorsRanges)
{
    ZPdfTouchPointHelper* h = helper();
    caretEditing();
    editor->charQuads.insert(3, { 100, 110, 110, 100, 200, 200, 180, 180 });
    editor->charQuads.insert(6, { 130, 140, 140, 130, 200, 200, 180, 180 });
    editor->rangeStart = 2;
    editor->rangeEnd = 6;
    doc.view->touchPointHelper->Update();
    EXPECT_EQ(h->mode(), 3);
    // The start handle hangs on the left edge of character 3, the end on the right of 6.
    EXPECT_EQ(h->handle(0).line, QLineF(110, 190, 110, 210));
    EXPECT_EQ(h->handle(1).line, QLineF(150, 190, 150, 210));

    // Empty ranges give the caret handle when there is a caret line...
    editor->rangeEnd = 2;
    editor->selectionStart = editor->selectionEnd = 4;
    doc.view->touchPointHelper->Update();
    EXPECT_EQ(h->mode(), 2);
    // ...and leave the mode as it was without one.
    doc.view->overlayLines.clear();
    editor->selectionStart = 1;
    editor->selectionEnd = 2;
    editor->charRects.insert(2, { 100, 110, 180, 200 });
    editor->charRects.insert(2 + 0, { 100, 110, 180, 200 });
    doc.view->touchPointHelper->Update();
    EXPECT_EQ(h->mode(), 3);
    EXPECT_EQ(h->handle(0).line, QLineF(110, 210, 110, 190));
    editor->selectionStart = editor->selectionEnd = -1;
    doc.view->touchPointHelper->Update();
    EXPECT_EQ(h->mode(), 3);
}

TEST_F(TouchHandles, AllZeroQuadGivesNoHandleAndPaintsNothing)
{
    ZPdfTouchPointHelper* h = helper();
    caretEditing();
    editor->rangeStart = 2;
    editor->rangeEnd = 6;
    doc.view->touchPointHelper->Update();
    EXPECT_EQ(h->mode(), 3);
    EXPECT_TRUE(h->handle(0).knob.isNull());
    EXPECT_TRUE(h->handle(1).knob.isNull());
    EXPECT_TRUE(blank(paint(96)));
}

TEST_F(TouchHandles, PenFollowsThePaintDevicesDpi)
{
    helper(96);
    pageSelection(QRectF(50, 50, 100, 20));
    doc.view->touchPointHelper->Update();
    // The start line runs from (60, 80) up to (60, 60).
    const QImage at96 = paint(96);
    EXPECT_TRUE(blue(at96, 59, 65));
    EXPECT_TRUE(blue(at96, 60, 65));
    EXPECT_FALSE(blue(at96, 58, 65));
    const QImage at192 = paint(192);
    for (int x = 58; x <= 61; ++x)
        EXPECT_TRUE(blue(at192, x, 65)) << x;
    EXPECT_FALSE(blue(at192, 57, 65));
    EXPECT_FALSE(blue(at192, 62, 65));
    // The caret handle paints only while the view shows it.
    caretEditing();
    doc.view->touchPointHelper->Update();
    doc.view->cursorHandleShown = false;
    EXPECT_TRUE(blank(paint(96)));
    doc.view->cursorHandleShown = true;
    EXPECT_FALSE(blank(paint(96)));
}

TEST_F(TouchHandles, EmptyPageSelectionHidesEverything)
{
    ZPdfTouchPointHelper* h = helper();
    pageSelection(QRectF(50, 50, 100, 20));
    doc.view->touchPointHelper->Update();
    EXPECT_EQ(h->mode(), 3);
    rig.textSelection->segments.clear();
    CallLog::take();
    doc.view->touchPointHelper->Update();
    EXPECT_EQ(h->mode(), 0);
    EXPECT_EQ(callsOf({ "View.ShowCursorHandle" }), QStringList({ "View.ShowCursorHandle false" }));
    // Nothing without touch input.
    doc.view->touchInputActive = false;
    pageSelection(QRectF(50, 50, 100, 20));
    doc.view->touchPointHelper->Update();
    EXPECT_EQ(h->mode(), 0);
}

TEST_F(TouchHandles, TouchOutsideBothRegionsIsNotTheirs)
{
    helper();
    caretEditing();
    doc.view->touchPointHelper->Update();
    // A tap far from the caret handle is the pen entry's: it presses.
    gesture(tap(1, 0, QPoint(300, 300)));
    EXPECT_TRUE(called(pointers(), "0x101 0 1024 300 300"));
    gesture(tap(3, 0, QPoint(300, 300)));
    EXPECT_TRUE(called(pointers(), "0x102 0 1024 300 300"));
    // On the knob the handles take the tap: no press.
    gesture(tap(1, 0, QPoint(100, 130)));
    EXPECT_EQ(pointers(), QStringList());
    // The tap's end shows the caret handle and right-clicks below the knob.
    gesture(tap(3, 0, QPoint(100, 130)));
    EXPECT_EQ(pointers(), QStringList({ "0x101 1 1024 100 151", "0x102 1 1024 100 151" }));
    EXPECT_TRUE(doc.view->cursorHandleShown);
}

TEST_F(TouchHandles, CaretHandleTimer)
{
    ZPdfTouchPointHelper* h = helper();
    caretEditing();
    doc.view->touchPointHelper->Update();
    // A tap elsewhere shows the caret handle for 5000 ms.
    gesture(tap(1, 0, QPoint(300, 300)));
    EXPECT_TRUE(doc.view->cursorHandleShown);
    ASSERT_TRUE(h->hideTimer()->isActive());
    EXPECT_EQ(h->hideTimer()->interval(), 5000);
    EXPECT_TRUE(h->hideTimer()->isSingleShot());
    QMetaObject::invokeMethod(h->hideTimer(), "timeout");
    EXPECT_FALSE(doc.view->cursorHandleShown);
    EXPECT_FALSE(h->hideTimer()->isActive());

    // A tap on the handle keeps it shown with no timeout.
    gesture(tap(1, 0, QPoint(300, 300)));
    CallLog::take();
    doc.view->touchPointHelper->OnTap(QPointF(100.4, 130.4));
    EXPECT_EQ(callsOf({ "View.ShowCursorHandle" }),
        QStringList({ "View.ShowCursorHandle false", "View.ShowCursorHandle true" }));
    EXPECT_FALSE(h->hideTimer()->isActive());
    doc.view->touchPointHelper->OnTap(QPointF(300, 300));
    EXPECT_EQ(callsOf({ "View.ShowCursorHandle" }), QStringList());
}

TEST_F(TouchHandles, CaretDragMovesTheCaret)
{
    helper();
    caretEditing();
    editor->charCount = 50;
    doc.view->touchPointHelper->Update();
    // Begins on the band around the caret line.
    gesture(drag(0, 1, QPoint(102, 110)));
    EXPECT_EQ(pointers(), QStringList());
    gesture(drag(0, 2, QPoint(152, 110), QPoint(50, 0)));
    // (150, 110) in the view is (140, 100) on page 0: character 14.
    EXPECT_EQ(callsOf({ "ObjectEditor.SetCaretIndex", "View.SetTouchDragging" }),
        QStringList({ "ObjectEditor.SetCaretIndex 14", "View.SetTouchDragging true" }));
    doc.editor->textBox.boxId = 1;
    editor->objectKind = 1;
    gesture(drag(0, 2, QPoint(162, 110), QPoint(10, 0)));
    EXPECT_EQ(callsOf({ "ObjectEditor.SetCaretIndex" }),
        QStringList({ "ObjectEditor.SetCaretIndex 15" }));
    gesture(drag(0, 3, QPoint(162, 110)));
    EXPECT_EQ(callsOf({ "View.ShowCursorHandle", "View.SetTouchDragging",
                  "TextSelection.SetInputPoint", "InputPanel", "View.Refresh" }),
        QStringList({ "View.ShowCursorHandle true", "View.SetTouchDragging false",
            "TextSelection.SetInputPoint 162 110", "InputPanel.Show", "View.Refresh 0" }));
}

TEST_F(TouchHandles, SelectionEndDragScrollsAtTheEdges)
{
    auto* area = host.adopt(new testhost::TestScrollArea(QStringLiteral("ScrollArea")));
    area->lineStep = 20;
    doc.view->scrollArea = area;
    helper();
    pageSelection(QRectF(50, 50, 100, 20));
    doc.view->touchPointHelper->Update();
    CallLog::take();
    // The end line runs from (160, 80) to (160, 60); begin on it.
    gesture(drag(0, 1, QPoint(160, 70)));
    EXPECT_EQ(callsOf({ "TextSelection", "Panes.OnPointer" }),
        QStringList({ "TextSelection.SetMovingEnd 1", "TextSelection.BeginAt 60 70 true",
            "TextSelection.GetSegments" }));
    gesture(drag(0, 2, QPoint(200, -5)));
    EXPECT_EQ(callsOf({ "TextSelection.ExtendTo", "Layout.ScrollBy" }),
        QStringList({ "TextSelection.ExtendTo 200 -5", "Layout.ScrollBy 0 20 true false false" }));
    gesture(drag(0, 2, QPoint(-3, -5)));
    EXPECT_EQ(callsOf({ "Layout.ScrollBy" }),
        QStringList(
            { "Layout.ScrollBy 0 20 true false false", "Layout.ScrollBy 20 0 true false false" }));
    gesture(drag(0, 2, QPoint(900, 700)));
    EXPECT_EQ(callsOf({ "Layout.ScrollBy" }),
        QStringList({ "Layout.ScrollBy 0 -20 true false false",
            "Layout.ScrollBy -20 0 true false false" }));
    // On a later page the end handle is the moving one.
    gesture(drag(0, 2, QPoint(100, 900)));
    EXPECT_EQ(callsOf({ "View.SetTouchDragging" }), QStringList({ "View.SetTouchDragging true" }));
    gesture(drag(0, 3, QPoint(100, 900)));
    EXPECT_EQ(callsOf({ "TextSelection.ClearInputPoint", "View.SetTouchDragging", "View.Refresh" }),
        QStringList(
            { "TextSelection.ClearInputPoint", "View.SetTouchDragging false", "View.Refresh 0" }));
}

} // namespace
