// Form filling in the view: which documents it works on, the typewriter
// anchor of fill lines and boxes, the form manager's press and release under
// "NewFormFill", the release notifications and the soft keyboard; the press
// on page objects with its stops, typing rights and editing UI; form-fill
// marks placed or taken by a press.
#include "platform/suite/zsuite_config.h"
#include "testhost/view_services.h"
#include "tests/view/view_fixture.h"

namespace {

using testhost::CallLog;

// Drives the view's event sink with presses and releases, then compares the answer codes and the
// order of the logged calls with fixed lists. SetUp() ties the sink, the layout and a page clip
// tool to the shared document. The tests change that document, its annotations, the window or the
// form manager, and call the sink directly or go through leftPress(). PagePress and FillSignPress
// build on this fixture for presses that reach page objects or marks, so a change to SetUp() here
// reaches their tests too.
class FormFill : public ViewSinkTest {
protected:
    void SetUp() override
    {
        ViewSinkTest::SetUp();
        // The tests call through sink unchecked, so the target must be a ZPdfViewEvent; for
        // another type the cast gives null.
        sink = dynamic_cast<ZPdfViewEvent*>(target);
        doc.view->pageClipTool = host.adopt(new testhost::TestPageClipTool);
        if (auto* layout = dynamic_cast<testhost::TestViewLayout*>(doc.view->layout))
            layout->view = doc.view;
    }
    // Returns the anchor the sink writes for a pointer at height y over the area. The point starts
    // at (-1, -1), which the tests read as "no anchor", so a call that writes nothing counts as a
    // refusal. The pointer's x is fixed at 0; the expected x values come from the area's left edge
    // alone.
    QPoint anchorFor(int32_t kind, const QRect& area, int32_t y)
    {
        QPoint anchor(-1, -1);
        sink->typewriterAnchorAt(kind, 0, y, &area, &anchor);
        return anchor;
    }
    // Sends 0x101 as a press or 0x102 as a release at (100, 100). Tests that need press and
    // release on the same spot set clickPoint to that point as well.
    HRESULT formPointer(uint32_t message, uint32_t button = 0)
    {
        return sink->onFormFillPointer(message, button, 0, 100, 100);
    }

    ZPdfViewEvent* sink = nullptr;
};

// Each state is put back before the next is tried, so one cause alone explains each S_FALSE. S_OK
// for the plain document is the baseline the refusals are measured against.
TEST_F(FormFill, XfaAndPortfoliosAreLeftAlone)
{
    EXPECT_EQ(formPointer(0x101), S_OK) << "a plain document: the press is not taken here";
    doc.document->xfa = 1;
    EXPECT_EQ(formPointer(0x101), S_FALSE);
    doc.document->xfa = 0;
    doc.document->collection = true;
    EXPECT_EQ(formPointer(0x101), S_FALSE);
    doc.document->collection = false;
    doc.document->formManager = nullptr;
    // Calls the press handler itself rather than the dispatching onFormFillPointer(), so this
    // checks the handler's own answer to a null form manager.
    EXPECT_EQ(sink->onFormFillPress(0x101, 0, 0, 100, 100), S_FALSE)
        << "without a form manager the press is not taken";
    doc.document->formManager = rig.forms;
}

TEST_F(FormFill, TypewriterAnchorOfLinesAndBoxes)
{
    // 12-point text and 3-point padding: 12 and 3 pixels at 100 %.
    const QRect box(100, 200, 50, 30);
    EXPECT_EQ(anchorFor(2, box, 205), QPoint(103, 209)) << "upper third: below the top";
    // In the middle third no offset applies: 215 is the pointer's own y and also half the height
    // of the box.
    EXPECT_EQ(anchorFor(2, box, 215), QPoint(103, 215)) << "middle";
    EXPECT_EQ(anchorFor(2, box, 225), QPoint(103, 221)) << "lower third: above the bottom";
    EXPECT_EQ(anchorFor(1, box, 215), QPoint(103, 191)) << "a line: above it";
    // A width of 4 cannot hold 3 pixels of padding on both sides.
    EXPECT_EQ(anchorFor(2, QRect(100, 200, 4, 30), 215), QPoint(-1, -1)) << "too narrow";
    // These are the corners of the same box swapped: QRect counts its right and bottom edges as
    // inside, so 100 + 50 - 1 = 149 and 200 + 30 - 1 = 229.
    EXPECT_EQ(anchorFor(2, QRect(QPoint(149, 229), QPoint(100, 200)), 205), QPoint(103, 209))
        << "a reversed area is set right";
    EXPECT_EQ(anchorFor(3, box, 205), QPoint(-1, -1));
    // The calls above share one document, and several of them yield an anchor, yet the state may
    // be set a single time.
    EXPECT_EQ(callsOf({ "Document.SetEditState" }), QStringList { "Document.SetEditState 3" })
        << "typewriter editing begins once";
}

TEST_F(FormFill, NewFormFillLetsTheFormManagerAnswer)
{
    zsuite::config::setSwitch(QStringLiteral("NewFormFill"), true);
    // With the switch on, the answer follows the form manager: S_FALSE here, and S_OK once its
    // OnPointerPress result is set to that.
    EXPECT_EQ(formPointer(0x101), S_FALSE);
    rig.forms->setResult(QStringLiteral("OnPointerPress"), S_OK);
    EXPECT_EQ(formPointer(0x101), S_OK);

    doc.document->formFillMode = true;
    // Two input states are what showSoftKeyboardAt() needs before it opens the panel, so the
    // release below can reach InputPanel.Show.
    objectUnderPointer()->inputStates = QStringList { QStringLiteral("a"), QStringLiteral("b") };
    doc.view->clickPoint = QPoint(100, 100);
    CallLog::take();
    EXPECT_EQ(formPointer(0x102), S_FALSE);
    // The order matters: 1142 goes out before the form manager sees the release, the keyboard
    // follows because the manager did not take it, and 1139 closes the sequence.
    EXPECT_EQ(callsOf({ "FormManager.OnPointerRelease", "InputPanel", "MainWindow.Notify" }),
        QStringList(
            { "MainWindow.Notify code=1142", "FormManager.OnPointerRelease 0x102 0 0 100 100",
                "InputPanel.Show", "MainWindow.Notify code=1139" }));
    rig.forms->setResult(QStringLiteral("OnPointerRelease"), S_OK);
    EXPECT_EQ(formPointer(0x102), S_OK);
    EXPECT_EQ(callsOf({ "InputPanel", "MainWindow.Notify" }),
        QStringList({ "MainWindow.Notify code=1142", "MainWindow.Notify code=1139" }))
        << "a taken release skips the keyboard and still reports";
}

// The notification code depends on the annotation under the release: 1138 for a field that can be
// activated, 1139 once the same field is also read-only. Both releases happen at clickPoint, so
// they count as clicks and not as drags.
TEST_F(FormFill, ReleaseReportsAnActivatedFieldAndKeepsSignatureDrags)
{
    doc.annotations->atPoint = handle(6);
    doc.annotations->activatableFields.insert(6);
    doc.document->typewriterFill = true;
    doc.view->clickPoint = QPoint(100, 100);
    sink->onFormFillRelease(0x102, 0, 0, 100, 100);
    EXPECT_EQ(callsOf({ "MainWindow.Notify" }), QStringList { "MainWindow.Notify code=1138" });
    doc.annotations->readOnlyFields.insert(6);
    sink->onFormFillRelease(0x102, 0, 0, 100, 100);
    EXPECT_EQ(callsOf({ "MainWindow.Notify" }), QStringList { "MainWindow.Notify code=1139" });
    // A release away from a press on a signature field is left to it.
    doc.annotations->types[handle(6)] = 34;
    // Moving the remembered press to (50, 50) makes the release at (100, 100) a drag. For type 34
    // the answer is then S_FALSE and no notification goes out.
    doc.view->clickPoint = QPoint(50, 50);
    EXPECT_EQ(sink->onFormFillRelease(0x102, 0, 0, 100, 100), S_FALSE);
    EXPECT_EQ(callsOf({ "MainWindow.Notify" }), QStringList());
}

TEST_F(FormFill, SoftKeyboardOnlyForTwoInputStates)
{
    testhost::TestObjectEditor* object = objectUnderPointer();
    for (int n : { 0, 1, 2, 3 }) {
        object->inputStates.clear();
        for (int i = 0; i < n; ++i)
            object->inputStates << QString::number(i);
        sink->showSoftKeyboardAt(100, 100);
        // take() must empty the log in each round; otherwise the panel shown for n = 2 would still
        // be found for n = 3.
        EXPECT_EQ(called(CallLog::take(), "InputPanel.Show"), n == 2) << n;
    }
}

// Sends whole presses through leftPress() and narrows the log to the calls that show how far a
// press got: click point, page object, end of editing, forwarding, plugin offer and notifications.
class PagePress : public FormFill {
protected:
    QStringList pressCalls()
    {
        leftPress();
        return callsOf({ "View.SetClickPoint", "ObjectEditor.PressAt", "ObjectEditor.EndEditing",
            "View.ForwardPress", "MainWindow.ShowFormPluginDownload", "View.Notify" });
    }
    // Puts annotation 8 of the given type under the pointer. Its type stays recorded after a test
    // clears atPoint, which does no harm because the next call overwrites it.
    void annotationAtPoint(int type)
    {
        doc.annotations->atPoint = handle(8);
        doc.annotations->types[handle(8)] = type;
    }
};

TEST_F(PagePress, StopsBeforeThePageObjectTakesThePress)
{
    testhost::TestObjectEditor* object = objectUnderPointer();
    object->takesPress = true;
    // The baseline for the rows below. The object gets page coordinates, the pointer less the
    // page's offset of 10: 100 - 10 = 90.
    EXPECT_EQ(pressCalls(),
        QStringList({ "View.SetClickPoint 100 100", "ObjectEditor.PressAt 90 90 0",
            "View.ForwardPress object 0" }));
    struct {
        const char* name;
        std::function<void()> set;
        std::function<void()> undo;
        // Tells whether the click point is still recorded before the press stops. Only the clip
        // tool stops it earlier than that.
        bool clickPoint;
    } rows[] = {
        { "clip tool",
            [&] {
                static_cast<testhost::TestPageClipTool*>(doc.view->pageClipTool)->active = true;
            },
            [&] {
                static_cast<testhost::TestPageClipTool*>(doc.view->pageClipTool)->active = false;
            },
            false },
        { "image tool", [&] { window->tool = 34; }, [&] { window->tool = 0; }, true },
        { "signed text box",
            [&] {
                window->tool = 1;
                doc.document->isSigned = true;
            },
            [&] {
                window->tool = 0;
                doc.document->isSigned = false;
            },
            true },
        { "read-only field",
            [&] {
                annotationAtPoint(29);
                doc.document->readOnly = 1;
            },
            [&] {
                doc.annotations->atPoint = PdfAnnotationHandle();
                doc.document->readOnly = 0;
            },
            true },
        { "signed document annotation",
            [&] {
                annotationAtPoint(5);
                doc.document->isSigned = true;
            },
            [&] {
                doc.annotations->atPoint = PdfAnnotationHandle();
                doc.document->isSigned = false;
            },
            true },
        { "text box being edited", [&] { doc.editor->textBoxRect = QRect(0, 0, 5, 5); },
            [&] { doc.editor->textBoxRect = QRect(); }, true },
    };
    // The rows share one document, so undo() has to run before the next row. EXPECT, unlike
    // ASSERT, carries on after a failure and so lets it run.
    for (const auto& row : rows) {
        row.set();
        const QStringList calls = pressCalls();
        EXPECT_FALSE(called(calls, "ObjectEditor.PressAt")) << row.name;
        EXPECT_EQ(called(calls, "View.SetClickPoint"), row.clickPoint) << row.name;
        row.undo();
    }
}

TEST_F(PagePress, LockedSignatureFieldAsksTheUserOnlyWithoutTheFillRight)
{
    objectUnderPointer()->takesPress = true;
    annotationAtPoint(34);
    // Clears the bit for filling form fields, 0xF3C becoming 0xE3C, while the annotate bit 0x20
    // stays set.
    doc.document->permissions = 0xF3C & ~0x100u;
    doc.document->permissionRestricted = 1;
    EXPECT_FALSE(called(pressCalls(), "ObjectEditor.PressAt"));
    doc.annotations->lockedFields.insert(8);
    EXPECT_TRUE(called(pressCalls(), "ObjectEditor.PressAt"))
        << "a locked field is left to the host";
}

TEST_F(PagePress, AreaPressHandsThePressOnUnlessAMarkWaits)
{
    objectUnderPointer();
    doc.view->hit.kind = 57;
    // With hit kind 57 the order is turned round: editing ends and the press is forwarded before
    // the object is asked. A pending mark drops both of those steps and leaves the object's
    // PressAt.
    EXPECT_EQ(pressCalls(),
        QStringList({ "View.SetClickPoint 100 100", "ObjectEditor.EndEditing",
            "View.ForwardPress object 0", "ObjectEditor.PressAt 90 90 0" }));
    rig.forms->markPending = true;
    EXPECT_EQ(pressCalls(),
        QStringList({ "View.SetClickPoint 100 100", "ObjectEditor.PressAt 90 90 0" }));
}

TEST_F(PagePress, TypingNeedsItsRightAndOffersTheFormPlugin)
{
    objectUnderPointer()->takesPress = true;
    doc.document->permissions = 0xF3C & ~0x100u;
    doc.document->permissionRestricted = 1;
    // The object is asked and takes the press, but editing is ended instead of the press being
    // forwarded.
    EXPECT_EQ(pressCalls(),
        QStringList({ "View.SetClickPoint 100 100", "ObjectEditor.PressAt 90 90 0",
            "ObjectEditor.EndEditing" }))
        << "typing into text without the fill right";
    // Tool 2 still gets through with the same mask, since 0xE3C lacks only the fill bit.
    window->tool = 2;
    EXPECT_TRUE(called(pressCalls(), "View.ForwardPress object 0"))
        << "the typewriter needs annotate";
    window->tool = 0;
    doc.document->permissions = 0xF3C;

    auto* components = host.adopt(new testhost::TestComponentService);
    components->formComponentReady = false;
    host.app()->componentService = components;
    annotationAtPoint(50);
    doc.annotations->needsPlugin.insert(8);
    // The download offer does not stop the press: it comes after the object took it and before it
    // is forwarded.
    EXPECT_EQ(pressCalls(),
        QStringList({ "View.SetClickPoint 100 100", "ObjectEditor.PressAt 90 90 0",
            "MainWindow.ShowFormPluginDownload", "View.ForwardPress object 0" }));
}

// Code 574 goes out while the active box, annotation 9 of type 3, has no text. Once it holds a
// text, the same press no longer sends it, so an existing entry is not asked to be replaced.
TEST_F(PagePress, DateIntoAnEmptyTypewriterBox)
{
    objectUnderPointer();
    doc.document->formFillMode = true;
    rig.forms->SetActiveDateKind(1);
    doc.view->objectEditor = static_cast<IZObjectEditor*>(doc.view->objectAtPoint);
    doc.annotations->active = handle(9);
    doc.annotations->types[handle(9)] = 3;
    EXPECT_TRUE(called(pressCalls(), "View.Notify code=574"));
    // Here x is 100 - 10 = 90 before the page offset, which is passed separately as 10,10. This
    // call is outside the filter of pressCalls(), hence the look at the whole log.
    EXPECT_TRUE(called(CallLog::all(), "ObjectEditor.ViewToObject 90 100 10,10 600x800 0 false"))
        << "the date tool presses half its cursor left of the pointer";
    doc.annotations->texts[9] = QStringLiteral("1.1.2027");
    EXPECT_FALSE(called(pressCalls(), "View.Notify code=574"));
}

TEST_F(PagePress, ObjectKindSwitchesTheEditingUi)
{
    testhost::TestObjectEditor* object = objectUnderPointer();
    object->objectKind = 6;
    window->pointerMode = 1;
    pressCalls();
    EXPECT_EQ(
        callsOf({ "Editor.SetEditMode", "MainWindow.SetActiveAnnotationType" }), QStringList());
    pressCalls();
    const QStringList calls = CallLog::all();
    EXPECT_TRUE(called(calls, "Editor.SetEditMode 2"));
    EXPECT_TRUE(called(calls, "MainWindow.SetActiveAnnotationType 1"));
}

// Turns on what a press on marks depends on: the shape switch, a fill-sign manager and form-fill
// mode. View.SetClickPoint is among the watched calls because it shows that a press went on past
// the marks.
class FillSignPress : public FormFill {
protected:
    void SetUp() override
    {
        FormFill::SetUp();
        zsuite::config::setSwitch(QStringLiteral("PdfFormFillShape"), true);
        fillSign = host.adopt(new testhost::TestFillSignManager);
        doc.document->fillSignManager = fillSign;
        doc.document->formFillMode = true;
        objectUnderPointer()->takesPress = true;
    }
    QStringList pressCalls(int32_t x = 100, int32_t y = 100)
    {
        leftPress(x, y);
        return callsOf({ "FillSign.PlaceMark", "FillSign.EndInteraction", "FillSign.SelectMark",
            "View.SetClickPoint" });
    }
    testhost::TestFillSignManager* fillSign = nullptr;
};

TEST_F(FillSignPress, MarksArePlacedOrTaken)
{
    fillSign->currentKind = 2;
    EXPECT_EQ(pressCalls(), QStringList { "FillSign.PlaceMark 2 100 100" });
    // The page begins at (10, 10), so (5, 5) lies outside it. The missing SetClickPoint shows that
    // the press ends here all the same.
    EXPECT_EQ(pressCalls(5, 5), QStringList()) << "off every page: taken, nothing placed";
    doc.annotations->atPoint = handle(4);
    EXPECT_EQ(
        pressCalls(), QStringList({ "FillSign.EndInteraction", "View.SetClickPoint 100 100" }))
        << "on an annotation the interaction ends and the press goes on";
    doc.annotations->atPoint = PdfAnnotationHandle();
    doc.view->hit.flag = 12;
    fillSign->markUnderPoint = true;
    // Kind 2 is still chosen, yet the mark under the pointer wins: it is selected and no new one
    // is placed.
    EXPECT_EQ(pressCalls(), QStringList { "FillSign.SelectMark 1 2" });
    EXPECT_EQ(pressCalls(5, 5), QStringList())
        << "over a mark off every page: taken, nothing selected";
    fillSign->currentKind = 0;
    EXPECT_EQ(pressCalls(), QStringList { "FillSign.SelectMark 1 2" });
    EXPECT_EQ(pressCalls(5, 5), QStringList { "FillSign.SelectMark 1 2" })
        << "without a kind a mark off the pages is still selected";
    // markUnderPoint is still true here; with the hit flag back at 0 that is not enough, and the
    // press goes on as on an empty spot.
    doc.view->hit.flag = 0;
    EXPECT_EQ(
        pressCalls(), QStringList({ "FillSign.EndInteraction", "View.SetClickPoint 100 100" }));
}

} // namespace
