// The previews painted over the view: the guide of a signature field about
// to be placed, the rectangle of a markup selection being dragged, and the
// image the placement tool is about to place, clipped to the visible page.
#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/suite/zsuite.h"
#include "testhost/editing.h"
#include "testhost/mainwindow.h"
#include "tests/view/view_fixture.h"

namespace {

// Fully opaque, so a painted guide pixel has exactly this value on the clear canvas and can be
// compared without blending.
constexpr QRgb kGuide = 0xFF417FF9;

// Fixture that paints the previews into an image and checks single pixels. Whether anything was
// painted is decided by comparing with an untouched canvas.
class ToolPreview : public ViewSinkTest {
protected:
    void SetUp() override
    {
        ViewSinkTest::SetUp();
        // The painting and the field layout are called on the concrete class, which the base
        // fixture's target does not offer.
        sink = dynamic_cast<ZPdfViewEvent*>(target);
        ASSERT_TRUE(sink);
        rig.textSelection->rect = QRect(40, 60, 100, 20);
    }
    // Paints the previews on a clear canvas and returns it.
    QImage paint()
    {
        // Larger than page 0, which ends at 610 by 810, so that paint outside the page would be
        // seen too.
        QImage canvas(800, 900, QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is returned, since an image must
            // not be handed on while a painter is still active on it.
            QPainter painter(&canvas);
            zpt::PainterExt ext(&painter);
            sink->paintToolPreview(&ext);
        }
        return canvas;
    }
    static bool blank(const QImage& canvas) { return canvas == clear(); }
    // Must have the same size and format as the canvas in paint, because images differing in these
    // are unequal whatever their pixels.
    static QImage clear()
    {
        QImage canvas(800, 900, QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        return canvas;
    }
    // A markup selection drag is under way.
    void dragMarkupSelection()
    {
        window->tool = 4;
        objectUnderPointer();
        pointer(0x106, 0, 0, 40, 60);
    }
    ZPdfViewEvent* sink = nullptr;
};

TEST_F(ToolPreview, TheSignatureFieldFollowsThePointerWithItsGuide)
{
    window->tool = 37;
    // A screen position. Less the view's origin of 1000, 500 it is 100, 200 in the view, the
    // corner of the field.
    host.pointer()->position = QPoint(1100, 700);
    doc.view->screenOrigin = QPoint(1000, 500);
    const QImage canvas = paint();
    // The field is 200 by 42 at (100, 200); the guides run across page 0 (10, 10, 600 x 800).
    EXPECT_EQ(canvas.pixel(10, 200), kGuide) << "the horizontal guide starts at the page's left";
    EXPECT_EQ(canvas.pixel(100, 10), kGuide) << "the vertical guide starts at the page's top";
    // The fill is a thin tint with alpha 26 of 255, so the page stays visible through it.
    EXPECT_EQ(qAlpha(canvas.pixel(150, 220)), 0x1A) << "the field is filled";
    EXPECT_EQ(qAlpha(canvas.pixel(150, 243)), 0) << "below the field";
    EXPECT_EQ(qAlpha(canvas.pixel(305, 220)), 0) << "right of the field";

    doc.document->isSigned = true;
    EXPECT_TRUE(blank(paint())) << "no field on a signed document";
    doc.document->isSigned = false;
    // Now 0, 0 in the view, which is above and left of the page's corner at 10, 10.
    host.pointer()->position = QPoint(1000, 500);
    EXPECT_TRUE(blank(paint())) << "no page under the pointer";
}

TEST_F(ToolPreview, ADefaultFieldStaysOnThePageAndScalesWithTheZoom)
{
    QRect field;
    QRect area;
    // A field 200 wide from x 600 would end at 800, past the page's right at 610, so its left
    // moves to 610 less 200.
    ASSERT_TRUE(sink->signFieldRectAt(QPoint(600, 100), &field, &area, 0));
    EXPECT_EQ(field, QRect(410, 100, 200, 42)) << "moved left to end at the page's right";
    EXPECT_EQ(area, QRect(10, 10, 600, 800));
    doc.layout->zoom = 2.0;
    ASSERT_TRUE(sink->signFieldRectAt(QPoint(20, 30), &field, &area, 0));
    // The height is 85 and not twice 42, so the zoom is applied to the size before it is rounded
    // to whole pixels.
    EXPECT_EQ(field.size(), QSize(400, 85));
    EXPECT_FALSE(sink->signFieldRectAt(QPoint(700, 100), &field, &area, 0)) << "off the pages";
}

// The drag is started once, and the cases after it change one state of the view or document at a
// time. Each is put back before the next, so a blank canvas has one cause.
TEST_F(ToolPreview, TheMarkupSelectionRectangleIsDrawnWhileTextMayBeSelected)
{
    dragMarkupSelection();
    QImage canvas = paint();
    EXPECT_EQ(canvas.pixel(40, 60), 0xFF000000u) << "the painter's own pen";
    // The corner opposite to 40, 60: the rectangle's width of 100 and height of 20 are added to
    // it.
    EXPECT_EQ(canvas.pixel(140, 80), 0xFF000000u);
    EXPECT_EQ(qAlpha(canvas.pixel(80, 70)), 0) << "only the outline";

    doc.view->displayColorMapping = true;
    EXPECT_EQ(paint().pixel(40, 60), 0xFF00FF00u) << "in the mapped colour";
    doc.view->displayColorMapping = false;

    doc.view->playingSlides = true;
    EXPECT_TRUE(blank(paint())) << "not while slides play";
    doc.view->playingSlides = false;
    doc.document->formEditMode = true;
    EXPECT_TRUE(blank(paint())) << "not in form editing";
    doc.document->formEditMode = false;

    auto* editor = host.adopt(new testhost::TestObjectEditor);
    editor->active = true;
    doc.view->objectEditor = editor;
    EXPECT_TRUE(blank(paint())) << "not over an active page object";
}

TEST_F(ToolPreview, OverTextOnlyTheAreaAndTextToolsDrawTheRectangle)
{
    // Set before the drag starts, so that the selection begins over text.
    doc.view->hit.kind = 1;
    dragMarkupSelection();
    EXPECT_TRUE(blank(paint())) << "the highlight marks text, not a rectangle";
    // The drag and the hit stay as they were; the other tool alone brings the rectangle back.
    window->tool = 12;
    EXPECT_FALSE(blank(paint()));
}

// What is drawn is the overlap of the image's rectangle with the page view's clip, filled from the
// matching part of the image.
TEST_F(ToolPreview, TheImageToolDrawsTheVisiblePartOfItsImage)
{
    window->tool = 34;
    window->placesImage = true;
    window->placementPage = 0;
    // Five times the image's 40 by 20 pixels, so its quarters meet at 200, 150 in the view.
    window->placementImageRect = QRectF(100, 100, 200, 100);
    // Quarters: red, blue above; green, yellow below.
    QImage image(40, 20, QImage::Format_ARGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixel(x, y,
                y < 10 ? (x < 20 ? 0xFFFF0000 : 0xFF0000FF) : (x < 20 ? 0xFF00FF00 : 0xFFFFFF00));
    window->placementImage = image;
    auto* pageView = host.adopt(new testhost::TestPageView(0, QRectF(10, 10, 600, 800)));
    // Entered under the placement page's number, so the preview can find the clip of that page.
    doc.view->pageViews.insert(0, pageView);

    pageView->clipRect = QRectF(0, 0, 200, 150);
    QImage canvas = paint();
    // Only the top-left quarter of the image falls into the visible part, scaled to it.
    EXPECT_EQ(canvas.pixel(101, 101), 0xFFFF0000u);
    // Close to the far corner of the visible part and still red. Had the whole image been squeezed
    // into the clip, this pixel would be yellow.
    EXPECT_EQ(canvas.pixel(198, 148), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(canvas.pixel(250, 120)), 0) << "clipped on the right";
    EXPECT_EQ(qAlpha(canvas.pixel(150, 170)), 0) << "clipped below";

    // The overlap is now 200 to 300 by 150 to 200, which is the yellow quarter.
    pageView->clipRect = QRectF(200, 150, 400, 400);
    canvas = paint();
    EXPECT_EQ(canvas.pixel(201, 151), 0xFFFFFF00u) << "the bottom-right quarter";
    EXPECT_EQ(canvas.pixel(298, 198), 0xFFFFFF00u);

    window->placesImage = false;
    EXPECT_TRUE(blank(paint()));
    // Placing is on again, so that the next blank canvas is due to the missing width.
    window->placesImage = true;
    window->placementImageRect = QRectF(100, 100, 0, 100);
    EXPECT_TRUE(blank(paint())) << "an image rectangle without width draws nothing";
}

} // namespace
