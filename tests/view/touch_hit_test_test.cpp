// Touch hit testing: the snapping geometry, and whether a one-finger touch
// grabs (a press, moved onto a hot point when one is near) or is left to
// scrolling (the pen entry's pan, which marks the record handled).
#include <functional>
#include <limits>

#include "platform/suite/zsuite_config.h"
#include "tests/view/touch_fixture.h"

namespace {

using testhost::CallLog;

TEST(TouchSnapping, QuadSnapTakesCornersThenSideMiddles)
{
    zsuite::config::reset();
    const QPolygonF rect(QRectF(100, 100, 200, 100));
    struct Case {
        QPointF at;
        std::optional<QPointF> snap;
    };
    const Case cases[] = {
        { { 108, 106 }, QPointF(100, 100) }, // 10 px from a corner
        { { 294, 192 }, QPointF(300, 200) },
        { { 200, 110 }, QPointF(200, 100) }, // 10 px below the top side's middle
        { { 290, 150 }, QPointF(300, 150) },
        { { 150, 150 }, std::nullopt }, // far from all nine candidates
        { { 116, 100 }, std::nullopt }, // 16 px: just beyond the tolerance
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZPdfViewEvent::snapToQuadPoints(rect, c.at), c.snap)
            << c.at.x() << "," << c.at.y();
    // Only a closed rectangle polygon qualifies.
    const QPolygonF open({ { 100, 100 }, { 300, 100 }, { 300, 200 }, { 100, 200 } });
    EXPECT_EQ(ZPdfViewEvent::snapToQuadPoints(open, QPointF(101, 101)), std::nullopt);
}

TEST(TouchSnapping, NearestEdgePoint)
{
    const QPolygonF segment(QVector<QPointF> { { 0, 0 }, { 10, 0 } });
    EXPECT_EQ(ZPdfViewEvent::nearestPointOnPolygon(segment, { 15, 5 }), QPointF(10, 0));
    EXPECT_EQ(ZPdfViewEvent::nearestPointOnPolygon(segment, { -5, 3 }), QPointF(0, 0));
    EXPECT_EQ(ZPdfViewEvent::nearestPointOnPolygon(segment, { 4, -3 }), QPointF(4, 0));
    // A zero-length edge contributes its start.
    EXPECT_EQ(ZPdfViewEvent::nearestPointOnPolygon(
                  QPolygonF(QVector<QPointF> { { 5, 5 }, { 5, 5 } }), { 9, 8 }),
        QPointF(5, 5));
    // Equal distances: the first edge wins.
    const QPolygonF square({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } });
    EXPECT_EQ(ZPdfViewEvent::nearestPointOnPolygon(square, { 5, 5 }), QPointF(5, 0));
    EXPECT_EQ(ZPdfViewEvent::nearestPointOnPolygon(QPolygonF(), { 5, 5 }), QPointF(0, 0));
    // The polygon snap falls back to the nearest edge point.
    const QPolygonF rect(QRectF(0, 0, 100, 100));
    EXPECT_EQ(ZPdfViewEvent::snapToPolygon(rect, { 3, 4 }), QPointF(0, 0));
    EXPECT_EQ(ZPdfViewEvent::snapToPolygon(rect, { 30, 104 }), QPointF(30, 100));
}

TEST(TouchSnapping, ToleranceIsTheWholePixelsOfTheScaledValue)
{
    zsuite::config::reset();
    EXPECT_EQ(ZPdfViewEvent::snapTolerance(), 15.0);
    zsuite::config::setDpiScale(1.25); // 18.75
    EXPECT_EQ(ZPdfViewEvent::snapTolerance(), 18.0);
    const QPolygonF rect(QRectF(100, 100, 200, 100));
    EXPECT_EQ(ZPdfViewEvent::snapToQuadPoints(rect, { 118, 100 }), QPointF(100, 100));
    EXPECT_EQ(ZPdfViewEvent::snapToQuadPoints(rect, { 119, 100 }), std::nullopt);
    zsuite::config::reset();
}

class TouchHitTest : public TouchTest {
protected:
    // A one-finger begin: "grab x y" with the press point, or "pass".
    QString begin(int x = 100, int y = 100)
    {
        CallLog::take();
        gesture(drag(0, 1, QPoint(x, y)));
        const QStringList sent = pointers();
        if (handled)
            return sent.isEmpty() ? QStringLiteral("pass") : QStringLiteral("pass with events");
        for (const QString& p : sent) {
            if (p.startsWith(QLatin1String("0x101 0 1024 ")))
                return QStringLiteral("grab ") + p.mid(13);
        }
        return QStringLiteral("grab without press");
    }

    // An editable page object on page 0.
    testhost::TestObjectEditor* pageObject(bool active = true)
    {
        auto* editor = host.adopt(new testhost::TestObjectEditor);
        editor->active = active;
        auto* page = host.adopt(new testhost::TestPageObject(0));
        page->editor = editor;
        doc.view->pageObjects.insert(0, page);
        return editor;
    }

    PdfAnnotationHandle selectAnnotation(int type, quint64 n = 3)
    {
        const PdfAnnotationHandle h = handle(n);
        doc.annotations->types[h] = type;
        doc.annotations->selected.insert(h);
        return h;
    }

    static void setBox(float (&box)[4], QRectF r)
    {
        box[0] = float(r.left());
        box[1] = float(r.right());
        box[2] = float(r.top());
        box[3] = float(r.bottom());
    }
};

TEST_F(TouchHitTest, WithoutADocumentOrMainWindowEveryTouchIsGrabbed)
{
    auto d = host.openDocument(QStringLiteral("Bare"), 1);
    d.view->document = nullptr;
    IActionTarget* bare = nullptr;
    ASSERT_EQ(morane::_PdCreateViewEvent(d.view, &bare), S_OK);
    ComPtr<IViewEvent> bareEvents;
    ASSERT_EQ(bare->QueryInterface(IID_IViewEvent, bareEvents.putVoid()), S_OK);
    PdfGestureEvent r = drag(0, 1, QPoint(100, 100));
    uint8_t h = 0;
    EXPECT_EQ(bareEvents->OnGesture(&r, &h), S_OK);
    EXPECT_EQ(h, 0);
    bareEvents.reset();
    bare->Release();

    host.app()->mainWindow = nullptr;
    EXPECT_EQ(begin(), "grab 100 100");
}

TEST_F(TouchHitTest, PlainPageIsLeftToScrolling)
{
    EXPECT_EQ(begin(), "pass");
    // A page-less area passes even where the split tool would take the point.
    auto* split = host.adopt(new testhost::TestSplitTool);
    split->editing = true;
    split->hitArea = QRect(0, 0, 1000, 3000);
    doc.view->splitTool = split;
    EXPECT_EQ(begin(5, 5), "pass");
    EXPECT_EQ(begin(100, 100), "grab 100 100");
    split->editing = false;
    EXPECT_EQ(begin(100, 100), "pass");
}

TEST_F(TouchHitTest, LinkToolGrabsEverything)
{
    auto* link = host.adopt(new testhost::TestLinkTool);
    link->active = true;
    doc.view->linkTool = link;
    EXPECT_EQ(begin(5, 5), "grab 5 5");
}

TEST_F(TouchHitTest, ClipRectangleSnapsToItsCornersAndSides)
{
    auto* clip = host.adopt(new testhost::TestPageClipTool);
    clip->clipRect = QRect(100, 100, 200, 100);
    doc.view->pageClipTool = clip;
    EXPECT_EQ(begin(108, 106), "grab 100 100");
    EXPECT_EQ(begin(200, 110), "grab 200 100");
    EXPECT_EQ(begin(150, 150), "grab 150 150");
    // Outside the rectangle the remaining rules decide.
    EXPECT_EQ(begin(400, 400), "pass");
}

TEST_F(TouchHitTest, ClipRectangleAcrossTheIntRangeSnapsToItsTrueSides)
{
    auto* clip = host.adopt(new testhost::TestPageClipTool);
    clip->clipRect.setCoords(
        std::numeric_limits<int>::min(), 100, std::numeric_limits<int>::max(), 200);
    doc.view->pageClipTool = clip;
    // The middle of the top side lies at x 0.
    EXPECT_EQ(begin(6, 104), "grab 0 100");
}

TEST_F(TouchHitTest, AnnotationToolsGrabAndSnapToTheSelection)
{
    window->tool = 5;
    EXPECT_EQ(begin(), "grab 100 100");
    const PdfAnnotationHandle h = selectAnnotation(16);
    doc.annotations->snapPoints[h.word1] = QPoint(110, 95);
    EXPECT_EQ(begin(), "grab 110 95");
    // An annotation that offers no snap point of its kind is not asked.
    doc.annotations->types[h] = 3;
    EXPECT_EQ(begin(), "grab 100 100");
    doc.annotations->media.insert(h.word1);
    EXPECT_EQ(begin(), "grab 110 95");
    // Tools 33 and 36 go on to the page object, of which there is none.
    window->tool = 36;
    EXPECT_EQ(begin(), "pass");
}

TEST_F(TouchHitTest, WithoutEditorOrPageObjectTheTouchPasses)
{
    window->tool = 1;
    EXPECT_EQ(begin(), "pass");
    pageObject(false);
    EXPECT_EQ(begin(), "grab 100 100");
    doc.document->editor = nullptr;
    EXPECT_EQ(begin(), "pass");
}

TEST_F(TouchHitTest, HitKindsOutsideContentEditing)
{
    pageObject();
    doc.view->hit.kind = 7;
    // Nothing selected and no form editing: nothing to grab.
    EXPECT_EQ(begin(), "pass");
    selectAnnotation(3);
    struct Case {
        uint16_t kind;
        bool formEdit;
        const char* result;
    };
    const Case cases[] = { { 4, false, "grab 100 100" }, { 22, false, "grab 100 100" },
        { 6, false, "grab 100 100" }, { 33, false, "grab 100 100" }, { 48, false, "grab 100 100" },
        { 55, false, "grab 100 100" }, { 69, false, "grab 100 100" }, { 70, false, "pass" },
        { 76, false, "pass" }, { 76, true, "grab 100 100" }, { 2, true, "pass" } };
    for (const Case& c : cases) {
        doc.view->hit.kind = c.kind;
        doc.document->formEditMode = c.formEdit;
        EXPECT_EQ(begin(), c.result) << "kind " << c.kind;
    }
}

TEST_F(TouchHitTest, SelectedAnnotationSnapPointOutsideContentEditing)
{
    pageObject();
    const PdfAnnotationHandle h = selectAnnotation(13);
    doc.annotations->snapPoints[h.word1] = QPoint(90, 108);
    doc.view->hit.kind = 2;
    EXPECT_EQ(begin(), "grab 90 108");
    // The next press is the snapped one only once.
    gesture(drag(0, 3, QPoint(100, 100)));
    CallLog::take();
    doc.annotations->snapPoints.clear();
    EXPECT_EQ(begin(), "pass");
}

class ContentEditingHitTest : public TouchHitTest {
protected:
    void SetUp() override
    {
        TouchHitTest::SetUp();
        object = pageObject();
        doc.view->contentEditing = true;
        doc.document->editKind = 7;
        CallLog::take();
    }
    testhost::TestObjectEditor* object = nullptr;
};

TEST_F(ContentEditingHitTest, EditedTextBoxBorderSnaps)
{
    // Page 0 starts at (10, 10): the box covers (110, 110)-(310, 210) in the view.
    setBox(doc.editor->textBox.box, QRectF(100, 100, 200, 100));
    setBox(doc.editor->textBox.knob, QRectF(195, 80, 10, 10));
    doc.editor->textBox.boxId = 1;
    EXPECT_EQ(begin(200, 160), "grab 200 160");
    object->objectKind = 1;
    EXPECT_EQ(begin(200, 160), "pass");
    // 10 px outside the border: onto the border; 20 px outside: passed.
    EXPECT_EQ(begin(160, 100), "grab 160 110");
    EXPECT_EQ(begin(160, 90), "pass");
    // Near a corner or a side's middle the press goes there.
    EXPECT_EQ(begin(203, 205), "grab 210 210");
    EXPECT_EQ(begin(300, 100), "grab 310 110");
    // The rotation knob, outside the box's touch zone.
    EXPECT_EQ(begin(212, 93), "grab 210 95");
    EXPECT_EQ(begin(330, 160), "pass");
    EXPECT_EQ(begin(320, 160), "grab 310 160");
    doc.editor->editMode = 7;
    EXPECT_EQ(begin(330, 160), "grab 330 160");
    // Another edit kind leaves the box to the path rule.
    doc.editor->editMode = 0;
    doc.document->editKind = 2;
    EXPECT_EQ(begin(320, 160), "pass");
}

TEST_F(ContentEditingHitTest, RotatedTextBox)
{
    setBox(doc.editor->textBox.box, QRectF(100, 100, 200, 100));
    doc.editor->textBox.boxId = 1;
    doc.editor->textBox.angle = 90;
    // Turned about its centre (210, 160): now 100 wide and 200 high.
    EXPECT_EQ(begin(265, 160), "grab 260 160");
    EXPECT_EQ(begin(300, 160), "pass");
}

TEST_F(ContentEditingHitTest, InactiveObjectPassesUnlessPathEditing)
{
    object->active = false;
    object->hasBounds = true;
    object->bounds = QRectF(100, 200, 200, 100);
    EXPECT_EQ(begin(200, 200), "pass");
    doc.editor->editMode = 7;
    EXPECT_EQ(begin(200, 200), "grab 200 200");
}

TEST_F(ContentEditingHitTest, SelectedObjectKnobsAndArea)
{
    doc.editor->objectBox.page = 0;
    setBox(doc.editor->objectBox.box, QRectF(100, 100, 200, 100));
    setBox(doc.editor->objectBox.knob1, QRectF(95, 95, 10, 10));
    setBox(doc.editor->objectBox.knob2, QRectF(295, 195, 10, 10));
    doc.editor->objectBox.margin = 4;
    // Not on a visible page: passed.
    EXPECT_EQ(begin(112, 112), "pass");
    doc.view->visiblePages = { 0 };
    EXPECT_EQ(begin(112, 112), "grab 110 110");
    EXPECT_EQ(begin(305, 205), "grab 310 210");
    EXPECT_EQ(begin(200, 213), "grab 200 213");
    // Beyond the margin the object's bounds decide; it has none.
    EXPECT_EQ(begin(200, 216), "pass");
}

TEST_F(ContentEditingHitTest, ObjectBoundsGrownByThreeUnits)
{
    object->hasBounds = true;
    // x, y is the bottom-left corner: the view rectangle is (107, 107)-(313, 213).
    object->bounds = QRectF(100, 200, 200, 100);
    EXPECT_EQ(begin(112, 112), "grab 107 107");
    EXPECT_EQ(begin(200, 160), "grab 200 160");
    EXPECT_EQ(begin(200, 240), "pass");
}

TEST_F(ContentEditingHitTest, PathMask)
{
    EXPECT_EQ(begin(200, 160), "pass");
    auto* mask = host.adopt(new testhost::TestPathMaskTool);
    doc.view->pathMaskTool = mask;
    mask->active = true;
    mask->maskRect = QRectF(100, 100, 200, 100);
    mask->knobRect = QRectF(195, 60, 10, 10);
    EXPECT_EQ(begin(205, 70), "grab 200 65");
    EXPECT_EQ(begin(200, 150), "grab 200 150");
    // The border zone: only the nearest edge point, never a corner.
    EXPECT_EQ(begin(104, 106), "grab 100 106");
    EXPECT_EQ(begin(200, 215), "pass");
    mask->maskRect = QRectF();
    EXPECT_EQ(begin(200, 150), "pass");
}

} // namespace
