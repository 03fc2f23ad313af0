// Left press, click and release: the typewriter decision of a click and the
// codes it consults, the page-screenshot click, the release steps on page
// objects and in placement mode, the Ctrl-release that toggles the
// selection, signature-field placement by click and by drag, and the field
// hover.
#include <algorithm>
#include <limits>

#include "tests/view/view_fixture.h"

namespace {

using testhost::CallLog;

// Each test arranges the doubles, sends pointer events and compares the calls they logged. Reading
// the log through callsOf or CallLog::take also empties it, so every check covers only the events
// since the previous one.
class LeftButton : public ViewSinkTest {
protected:
    void SetUp() override
    {
        ViewSinkTest::SetUp();
        // The cast gives null for any other layout, and the link to the view is then skipped.
        if (auto* layout = dynamic_cast<testhost::TestViewLayout*>(doc.view->layout))
            layout->view = doc.view;
        // Calls logged during set-up are dropped here, so this has to stay the last step.
        CallLog::take();
    }

    // An annotation of the type lies under the pointer, selected or not.
    PdfAnnotationHandle annotationAtPoint(int type, bool selected, quint64 n = 3)
    {
        // The number shows up in the log as "#3", which is how the expected lists name the
        // annotation.
        const PdfAnnotationHandle h = handle(n);
        doc.annotations->types[h] = type;
        doc.annotations->atPoint = h;
        // Passing false does not deselect: a handle selected by an earlier call in the same test
        // stays selected. Unselected cases therefore come before selected ones with the same
        // number.
        if (selected)
            doc.annotations->selected.insert(h);
        return h;
    }

    // Returns the concrete double so that a test can set its page, active and modified state,
    // while the view holds the same object through its interface.
    testhost::TestObjectEditor* objectUnderPointer()
    {
        auto* object = host.adopt(new testhost::TestObjectEditor);
        doc.view->objectAtPoint = static_cast<IZObjectEditor*>(object);
        return object;
    }

    // Sends a click of its own and empties the log before and after it. The click also counts
    // among the codes seen, so asking twice is not the same as asking once.
    bool clickStartsTypewriterEditing()
    {
        CallLog::take();
        leftClick();
        return called(CallLog::take(), "Document.PrepareInteraction");
    }
};

// Type 3 and a selected state are both needed. The preparation of the document comes before the
// object is told to end its editing.
TEST_F(LeftButton, ClickOnSelectedTypewriterTextStartsEditingIt)
{
    annotationAtPoint(3, true);
    objectUnderPointer();
    EXPECT_EQ(leftClick(), S_OK);
    EXPECT_EQ(callsOf({ "Document.PrepareInteraction", "ObjectEditor.EndEditing" }),
        QStringList({ "Document.PrepareInteraction", "ObjectEditor.EndEditing" }));
}

// Each step spoils one condition of the successful click: first the selection, then the type, then
// the kind of hit.
TEST_F(LeftButton, ClickOnOtherAnnotationsStartsNoEditing)
{
    annotationAtPoint(3, false);
    EXPECT_FALSE(clickStartsTypewriterEditing());
    annotationAtPoint(5, true);
    EXPECT_FALSE(clickStartsTypewriterEditing());
    // Over free-text content the click is left to the free-text editor.
    annotationAtPoint(3, true);
    doc.view->hit.kind = 51;
    EXPECT_FALSE(clickStartsTypewriterEditing());
}

// Everything else is as for a click that starts editing, so the missing window alone decides.
TEST_F(LeftButton, ClickNeedsThePdfMainWindow)
{
    annotationAtPoint(3, true);
    host.app()->mainWindow = nullptr;
    EXPECT_FALSE(clickStartsTypewriterEditing());
}

TEST_F(LeftButton, ClickEndingADoubleClickStartsNoEditing)
{
    annotationAtPoint(3, true);
    pointer(0x105, 0);
    EXPECT_FALSE(clickStartsTypewriterEditing());
    pointer(0x10B, 0);
    EXPECT_FALSE(clickStartsTypewriterEditing());
    // The left release forgets the codes seen.
    leftRelease();
    EXPECT_TRUE(clickStartsTypewriterEditing());
}

// The second argument of pointer is the button. Code 0x102 with button 1 must not clear the
// memory, so the double click before it still blocks the click.
TEST_F(LeftButton, RightReleaseKeepsTheCodesSeen)
{
    annotationAtPoint(3, true);
    pointer(0x105, 0);
    pointer(0x102, 1);
    EXPECT_FALSE(clickStartsTypewriterEditing());
}

TEST_F(LeftButton, CodesSeenAreForgottenPastTen)
{
    annotationAtPoint(3, true);
    // Nine pairs, none repeated, which with 0x105 make ten. The left release is left out because
    // it would clear the memory, and 0x104 because the click itself supplies it.
    const QVector<QPair<uint32_t, uint32_t>> others { { 0x101, 0 }, { 0x103, 0 }, { 0x106, 0 },
        { 0x107, 0 }, { 0x108, 0 }, { 0x109, 0 }, { 0x10A, 0 }, { 0x101, 1 }, { 0x103, 0xFFFF } };
    pointer(0x105, 0);
    for (const auto& code : others)
        pointer(code.first, code.second);
    // Ten codes are remembered, the double click among them.
    EXPECT_FALSE(clickStartsTypewriterEditing());
    // 0x104 was the eleventh.
    EXPECT_TRUE(clickStartsTypewriterEditing());
}

// The tool answers S_FALSE to the double click, which ends its handling before the code is
// remembered. The click after it is then judged as a plain one.
TEST_F(LeftButton, DoubleClickTakenByAToolIsNotRecorded)
{
    annotationAtPoint(3, true);
    auto* assist = host.adopt(new testhost::TestAssistTool);
    assist->active = true;
    doc.view->assistTool = assist;
    assist->setResult(QStringLiteral("OnPointer"), S_FALSE);
    pointer(0x105, 0);
    // Without this the tool would take the click as well, and editing would fail to start for
    // another reason. The tool itself stays active.
    assist->clearResult(QStringLiteral("OnPointer"));
    EXPECT_TRUE(clickStartsTypewriterEditing());
}

// The mode changes to 1 only after the dialog has run, and it does so even when no dialog could be
// created, so the user is not left in mode 3.
TEST_F(LeftButton, PageScreenshotClickShowsTheCaptureDialog)
{
    testhost::TestUiService* ui = host.uiService();
    window->pointerMode = 3;
    // This value comes back as the page to select, "[2]" in the expected call.
    doc.view->clickValue = 2;
    leftClick();
    EXPECT_EQ(callsOf({ "View.SelectPages", "UiService.CreateDialog", "Dialog16555",
                  "MainWindow.SetPointerMode" }),
        QStringList({ "View.SelectPages [2] true", "UiService.CreateDialog id=16555 []",
            "Dialog16555.Exec 1", "MainWindow.SetPointerMode 1" }));
    EXPECT_EQ(window->pointerMode, 1);

    // A dialog the host cannot create is skipped.
    window->pointerMode = 3;
    // The first click has already set the mode back to 1, so mode 3 is set again before this
    // second round.
    ui->setResult(QStringLiteral("CreateDialog"), E_FAIL);
    leftClick();
    EXPECT_EQ(callsOf({ "Dialog16555", "MainWindow.SetPointerMode" }),
        QStringList({ "MainWindow.SetPointerMode 1" }));
}

// With tool 5 the click selects no page, opens no dialog and sets mode 0, not the 1 that follows a
// capture.
TEST_F(LeftButton, PageScreenshotClickWithAToolOnlyLeavesTheMode)
{
    // Asked for as in the test before, so that the missing dialog is due to the tool and not to a
    // different set-up.
    host.uiService();
    window->pointerMode = 3;
    window->tool = 5;
    leftClick();
    EXPECT_EQ(
        callsOf({ "View.SelectPages", "UiService.CreateDialog", "MainWindow.SetPointerMode" }),
        QStringList({ "MainWindow.SetPointerMode 0" }));
}

// The order is fixed here: the point is converted, the tool applied and the pointer action ended
// before the edit is examined. Only an object both active and modified passes its change to the
// document.
TEST_F(LeftButton, ReleaseOverAPageObjectHandsItsEditOn)
{
    testhost::TestObjectEditor* object = objectUnderPointer();
    // Page 1 starts at 10,820 in the view, so the release at 100,900 falls at 100 - 10 = 90 and
    // 900 - 820 = 80 on that page, the point given to ApplyToolAt.
    object->pageIndex = 1;
    object->active = true;
    object->modified = true;
    // It is the object being edited, whose edit goes to the document.
    doc.view->objectEditor = object;
    annotationAtPoint(5, false);
    leftRelease(100, 900);
    // The names are matched as prefixes: "ObjectEditor" alone collects all calls of that double,
    // so an extra call to it would fail the test too.
    EXPECT_EQ(callsOf({ "ObjectEditor", "Layout.GetRotation", "Editor.EndPointerAction",
                  "AnnotationManager.IsMoving", "Document.SetContentChanged" }),
        QStringList({ "ObjectEditor.GetObjectKind", "ObjectEditor.GetPageIndex 1",
            "Layout.GetRotation", "ObjectEditor.ViewToObject 100 900 10,820 600x800 0 false",
            "AnnotationManager.IsMoving", "ObjectEditor.ApplyToolAt 90 80",
            "Editor.EndPointerAction", "ObjectEditor.IsActive", "ObjectEditor.IsModified",
            "Document.SetContentChanged 1", "ObjectEditor.GetPageIndex 1",
            "AnnotationManager.IsMoving" }));
}

// The object is edited, active and modified, which would otherwise mark the content as changed.
TEST_F(LeftButton, ReleaseOverAPageObjectOfASignedDocumentChangesNothing)
{
    testhost::TestObjectEditor* object = objectUnderPointer();
    object->active = true;
    object->modified = true;
    doc.view->objectEditor = object;
    doc.document->isSigned = true;
    leftRelease();
    EXPECT_FALSE(called(CallLog::take(), "Document.SetContentChanged"));
}

// A hit of kind 57 keeps the release from reaching the page object, but a pending mark overrides
// that. The hit stays the same for both releases, so only the mark makes the difference.
TEST_F(LeftButton, SelectionDragLeavesThePageObjectAlone)
{
    objectUnderPointer();
    doc.view->hit.kind = 57;
    leftRelease();
    EXPECT_FALSE(called(CallLog::take(), "Editor.EndPointerAction"));
    // Unless a form-fill mark waits to be placed.
    rig.forms->markPending = true;
    leftRelease();
    EXPECT_TRUE(called(CallLog::take(), "Editor.EndPointerAction"));
}

TEST_F(LeftButton, ReleaseUsesTheEditedObjectWhenNoneIsUnderThePointer)
{
    // Its own log name tells this object from one found under the pointer, which would log as
    // "ObjectEditor".
    auto* edited = host.adopt(new testhost::TestObjectEditor(QStringLiteral("EditedObject")));
    doc.view->objectEditor = edited;
    leftRelease();
    EXPECT_TRUE(called(CallLog::take(), "EditedObject.ViewToObject"));
    // Placing a signature field skips the page object.
    window->tool = 37;
    leftRelease();
    EXPECT_FALSE(called(CallLog::take(), "EditedObject.ViewToObject"));
}

// Kind 40 counts as on the field and keeps the mode, while kind 5 is off it and ends the mode.
TEST_F(LeftButton, ReleaseOffTheFieldLeavesPlacementMode)
{
    doc.document->placementMode = true;
    doc.view->hit.kind = 40;
    leftRelease();
    EXPECT_FALSE(called(CallLog::take(), "Document.SetPlacementMode"));
    doc.view->hit.kind = 5;
    leftRelease();
    EXPECT_TRUE(called(CallLog::take(), "Document.SetPlacementMode false"));
}

// The first hit test uses the point of the event. The cursor is then synchronised and its own
// position, here 7,8, is tested, so the later steps see where the pointer is now. Tool 2 stops
// after the first test.
TEST_F(LeftButton, ReleaseHitTestsWhereTheCursorIs)
{
    rig.cursor->position = QPoint(7, 8);
    leftRelease(100, 100);
    EXPECT_EQ(callsOf({ "View.SyncCursor", "View.HitTest" }),
        QStringList({ "View.HitTest 100 100", "View.SyncCursor", "View.HitTest 7 8" }));
    // Not with the text tools.
    window->tool = 2;
    leftRelease(100, 100);
    EXPECT_EQ(callsOf({ "View.HitTest" }), QStringList({ "View.HitTest 100 100" }));
}

// A Ctrl-release over an annotation: whether it joins or leaves the selection.
struct CtrlCase {
    // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores and requires each name to be unique.
    const char* name;
    int type;
    bool selected;
    bool placement;
    bool readingMode;
    int mediaEditor; // 0: no media editing; 8 video; 9 audio
    // Audio cases set this as well as the next flag, since an audio annotation has to be in both
    // sets. Media without audio stands for video.
    bool media;
    bool audio;
    // Any word other than "add" or "remove" ends in the last branch of the test and demands that
    // nothing happens.
    const char* expected; // "add", "remove" or "none"
};
// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// the struct. Failures then show the case's name instead of its raw bytes.
void PrintTo(const CtrlCase& c, std::ostream* os) { *os << c.name; }

// LeftButton is already a test class, so only the parameter interface is added, and its set-up
// runs for every case.
class CtrlRelease : public LeftButton, public ::testing::WithParamInterface<CtrlCase> { };

TEST_P(CtrlRelease, TogglesTheSelection)
{
    const CtrlCase& c = GetParam();
    const PdfAnnotationHandle h = annotationAtPoint(c.type, c.selected);
    // Makes type 50 a form field for all cases. Type 34 is not listed, so its refusal outside
    // placement mode has a separate cause.
    doc.annotations->formFieldTypes = { 50 };
    doc.document->placementMode = c.placement;
    doc.view->hit.kind = 40; // on the field, so placement mode stays
    doc.view->readingMode = c.readingMode;
    // Media editing takes both the state of the media manager and the mode of the editor. Zero
    // leaves both as the set-up made them.
    if (c.mediaEditor) {
        rig.media->editState = 3;
        doc.editor->editMode = c.mediaEditor;
    }
    // The media sets are keyed by the first word of the handle, not by the whole handle.
    if (c.media)
        doc.annotations->media.insert(h.word1);
    if (c.audio)
        rig.media->audio.insert(h.word1);

    // Flag 4 is Ctrl.
    leftRelease(100, 100, 4);
    // Joining is logged as OpenPopupNote. Both directions and the refresh are collected together,
    // so a toggle the wrong way, or a refresh without a change, fails as well.
    const QStringList calls = callsOf({ "AnnotationManager.OpenPopupNote",
        "AnnotationManager.RemoveFromSelection", "View.Refresh" });
    const QString expected = QString::fromLatin1(c.expected);
    if (expected == "add")
        EXPECT_EQ(
            calls, QStringList({ "AnnotationManager.OpenPopupNote #3 0 1", "View.Refresh 0" }));
    else if (expected == "remove")
        EXPECT_EQ(
            calls, QStringList({ "AnnotationManager.RemoveFromSelection #3", "View.Refresh 0" }));
    else
        EXPECT_EQ(calls, QStringList());
}

// The full name of the first case is Cases/CtrlRelease.TogglesTheSelection/unselectedJoins. As an
// example, "videoEditingAudio" sets mode 8 and puts the handle in both media sets, and the
// expected list is empty because mode 8 accepts only media that is not audio. In reading mode
// types 36 and 38 are removed even though they were not selected.
INSTANTIATE_TEST_SUITE_P(Cases, CtrlRelease,
    ::testing::Values(
        CtrlCase { "unselectedJoins", 5, false, false, false, 0, false, false, "add" },
        CtrlCase { "selectedLeaves", 5, true, false, false, 0, false, false, "remove" },
        CtrlCase {
            "signatureFieldOutsidePlacement", 34, false, false, false, 0, false, false, "none" },
        CtrlCase { "signatureFieldInPlacement", 34, false, true, false, 0, false, false, "add" },
        CtrlCase { "formField", 50, false, false, false, 0, false, false, "none" },
        CtrlCase { "readingModeRemovesType36", 36, false, false, true, 0, false, false, "remove" },
        CtrlCase { "readingModeRemovesType38", 38, false, false, true, 0, false, false, "remove" },
        CtrlCase { "readingModeAddsOthers", 5, false, false, true, 0, false, false, "add" },
        CtrlCase { "mediaEditingNoMedia", 5, false, false, false, 8, false, false, "none" },
        CtrlCase { "videoEditingAudio", 5, false, false, false, 8, true, true, "none" },
        CtrlCase { "videoEditingVideo", 5, false, false, false, 8, true, false, "add" },
        CtrlCase { "audioEditingVideo", 5, false, false, false, 9, true, false, "none" },
        CtrlCase { "audioEditingAudio", 5, true, false, false, 9, true, true, "remove" }),
    [](const ::testing::TestParamInfo<CtrlCase>& info) { return std::string(info.param.name); });

// Flag 1 is Shift, so 5 is Ctrl and Shift together. With no annotation under the pointer not even
// a refresh is made.
TEST_F(LeftButton, CtrlReleaseNeedsCtrlAndAnAnnotation)
{
    annotationAtPoint(5, false);
    for (uint32_t flags : { 0u, 1u }) {
        leftRelease(100, 100, flags);
        EXPECT_FALSE(called(CallLog::take(), "AnnotationManager.OpenPopupNote")) << flags;
    }
    // Ctrl with Shift toggles as Ctrl alone does.
    leftRelease(100, 100, 5);
    EXPECT_TRUE(called(CallLog::take(), "AnnotationManager.OpenPopupNote #3 0 1"));
    doc.annotations->atPoint = PdfAnnotationHandle();
    leftRelease(100, 100, 4);
    EXPECT_FALSE(called(CallLog::take(), "View.Refresh"));
}

// Creating a field is only logged by the double. The field "found" afterwards is the annotation
// number 4 put under the pointer here, which is why its handle is known in advance.
class SignatureField : public LeftButton {
protected:
    void SetUp() override
    {
        LeftButton::SetUp();
        window->tool = 37;
        annotationAtPoint(34, false, 4);
        CallLog::take();
    }
    // The placing calls; the last annotation hit test goes to lastHitTest.
    QStringList placement()
    {
        QStringList calls = callsOf({ "AnnotationManager.CreateAnnotationInRect",
            "MainWindow.SetTool", "Document.SetPlacementMode", "AnnotationManager.OpenPopupNote",
            "AnnotationManager.HitTest" });
        // The release makes hit tests of its own before the field is placed, so the last one is
        // kept as the search for the new field.
        for (const QString& line : calls)
            if (line.startsWith("AnnotationManager.HitTest"))
                lastHitTest = line;
        calls.erase(std::remove_if(calls.begin(), calls.end(),
                        [](const QString& l) { return l.startsWith("AnnotationManager.HitTest"); }),
            calls.end());
        return calls;
    }
    // Keeps its old value when a later log holds no hit test, so read it straight after
    // placement().
    QString lastHitTest;
    // The order matters: the tool is put down and placement mode entered before the field is
    // looked up and selected.
    static QStringList placedAt(const QString& rect)
    {
        return { QStringLiteral("AnnotationManager.CreateAnnotationInRect %1 34").arg(rect),
            "MainWindow.SetTool 0", "Document.SetPlacementMode true",
            "AnnotationManager.OpenPopupNote #4 0 1" };
    }
};

// At 96 pixels per inch 32 points are 42.67 pixels, cut to 42. The centre is 100 + 200 / 2 = 200
// and 100 + 42 / 2 = 121.
TEST_F(SignatureField, ClickPlacesADefaultField)
{
    leftRelease(100, 100);
    // 150 by 32 points at 96 pixels per inch.
    EXPECT_EQ(placement(), placedAt("100,100 200x42"));
    EXPECT_EQ(lastHitTest, "AnnotationManager.HitTest 200 121 0 3")
        << "the placed field is looked for at its centre";
    EXPECT_TRUE(doc.document->placementMode);
    EXPECT_EQ(window->tool, 0);
}

// Page 0 ends at 610,810. The field is shifted, not shrunk: 610 - 200 = 410, and 810 - 42.67 =
// 767.33, cut to 767.
TEST_F(SignatureField, DefaultFieldStaysOnThePage)
{
    leftRelease(600, 790);
    EXPECT_EQ(placement(), placedAt("410,767 200x42"));
}

// The zoom is applied before the fraction is cut: 42.67 x 2 = 85.33 gives 85, where doubling the
// cut height would give 84.
TEST_F(SignatureField, DefaultFieldGrowsWithTheZoom)
{
    dynamic_cast<testhost::TestViewLayout*>(doc.view->layout)->zoom = 2.0;
    leftRelease(20, 20);
    EXPECT_EQ(placement(), placedAt("20,20 400x85"));
}

// A value that is not finite, in the zoom or in the page rectangle, has to be refused before it is
// turned into a pixel size. Nothing is placed, so tool 37 stays chosen from one release to the
// next.
TEST_F(SignatureField, ZoomOrPageTheFieldCannotBePlacedOnPlacesNothing)
{
    auto* layout = dynamic_cast<testhost::TestViewLayout*>(doc.view->layout);
    for (double zoom : { qQNaN(), qInf(), -qInf() }) {
        layout->zoom = zoom;
        leftRelease(100, 100);
        EXPECT_EQ(placement(), QStringList()) << zoom;
    }
    layout->zoom = 1.0;
    doc.view->pageRects[0] = QRectF(10, 10, qInf(), 800);
    leftRelease(100, 100);
    EXPECT_EQ(placement(), QStringList());
}

// A finite zoom is not refused. The field becomes far wider than the page and is pushed far left
// of it, so position and size are held at the lowest and highest int, printed with six digits.
TEST_F(SignatureField, HugeZoomKeepsTheFieldInTheIntRange)
{
    dynamic_cast<testhost::TestViewLayout*>(doc.view->layout)->zoom = 1e30;
    leftRelease(100, 100);
    EXPECT_EQ(placement(), placedAt("-2.14748e+09,-2.14748e+09 2.14748e+09x2.14748e+09"));
}

TEST_F(SignatureField, NothingIsPlacedOffThePagesOrOnASignedDocument)
{
    leftRelease(2000, 20);
    EXPECT_EQ(placement(), QStringList());
    doc.document->isSigned = true;
    leftRelease(100, 100);
    EXPECT_EQ(placement(), QStringList());
}

TEST_F(SignatureField, DragPlacesTheDraggedRectangle)
{
    objectUnderPointer();
    pointer(0x106, 0, 0, 100, 100);
    EXPECT_EQ(callsOf({ "TextSelection" }),
        QStringList({ "TextSelection.Clear", "TextSelection.BeginAt 100 100 true" }));
    // The corners are reversed, as after a drag up and to the left. Counting both ends, 101 to 250
    // is 150 pixels and 101 to 160 is 60.
    rig.textSelection->rect = QRect(QPoint(250, 160), QPoint(101, 101));
    leftRelease(250, 160);
    EXPECT_EQ(placement(), placedAt("101,101 150x60"));
    EXPECT_EQ(lastHitTest, "AnnotationManager.HitTest 176 131 0 3");

    // With the tool chosen again, the next field is a click again; the
    // release off the field placed before leaves its placement first.
    window->tool = 37;
    leftRelease(100, 100);
    EXPECT_EQ(placement(),
        QStringList { "Document.SetPlacementMode false" } + placedAt("100,100 200x42"));
}

// A dragged field is cut, unlike the default one, which is shifted: 610 - 500 = 110 wide and 810 -
// 780 = 30 high.
TEST_F(SignatureField, DraggedFieldIsCutAtThePageEdge)
{
    objectUnderPointer();
    pointer(0x106, 0, 0, 500, 780);
    rig.textSelection->rect = QRect(500, 780, 300, 100);
    leftRelease(800, 880);
    EXPECT_EQ(placement(), placedAt("500,780 110x30"));
}

// From the lowest to the highest int there are 2^32 pixels, one of the sizes no int can hold. Such
// bands must be refused whichever corner comes first and along either axis.
TEST_F(SignatureField, RubberBandNoIntCanSizePlacesNothing)
{
    constexpr int lo = std::numeric_limits<int>::min();
    constexpr int hi = std::numeric_limits<int>::max();
    struct {
        // In the first four rows the page reaches past the int range along the tested axis, so
        // cutting the band at the page edge does not bring it back to a usable size.
        QRectF page;
        QRect band;
    } rows[] = {
        { QRectF(-3e9, 0, 6e9, 800), QRect(QPoint(lo, 100), QPoint(hi, 200)) },
        { QRectF(-3e9, 0, 6e9, 800), QRect(QPoint(hi, 100), QPoint(lo, 200)) },
        { QRectF(0, -3e9, 800, 6e9), QRect(QPoint(100, lo), QPoint(300, hi)) },
        { QRectF(0, -3e9, 800, 6e9), QRect(QPoint(100, hi), QPoint(300, lo + 1)) },
        // A page of negative width cuts the band's far edge beyond the int range.
        { QRectF(400, 0, -3e9, 800), QRect(QPoint(300, 100), QPoint(399, 200)) },
    };
    objectUnderPointer();
    for (const auto& row : rows) {
        doc.view->pageRects[0] = row.page;
        pointer(0x106, 0, 0, 100, 100);
        rig.textSelection->rect = row.band;
        leftRelease(100, 100);
        EXPECT_EQ(placement(), QStringList()) << row.band.left() << " " << row.band.top();
        // Placing a field puts the tool down, so it is chosen again for the next row even if this
        // one failed by placing something.
        window->tool = 37;
    }
    // A band at the int limits that an int can size is placed as any other.
    doc.view->pageRects[0] = QRectF(0, -3e9, 800, 6e9);
    pointer(0x106, 0, 0, 100, 100);
    // From lo to lo + 59 there are 60 pixels, so the size is ordinary although the position is at
    // the limit.
    rig.textSelection->rect = QRect(QPoint(100, lo), QPoint(249, lo + 59));
    leftRelease(100, 100);
    EXPECT_EQ(placement(), placedAt("100,-2.14748e+09 150x60"));
}

// A band 2 wide counts as a click although it is 40 high. The default field goes to the band's
// corner at 120,130, not to the release at 122,170.
TEST_F(SignatureField, TinyDragPlacesAtItsCornerAsAClick)
{
    objectUnderPointer();
    pointer(0x106, 0, 0, 120, 130);
    rig.textSelection->rect = QRect(120, 130, 2, 40);
    leftRelease(122, 170);
    EXPECT_EQ(placement(), placedAt("120,130 200x42"));
}

// The press still counts as a drag when no selection begins, so its release must not be mistaken
// for a click.
TEST_F(SignatureField, DragOffAnyPageObjectPlacesNothing)
{
    pointer(0x106, 0, 0, 100, 100);
    EXPECT_EQ(callsOf({ "TextSelection.BeginAt" }), QStringList());
    leftRelease(100, 100);
    EXPECT_EQ(placement(), QStringList());
    // The release ended that drag: a click places again.
    leftRelease(100, 100);
    EXPECT_EQ(placement(), placedAt("100,100 200x42"));
}

// Tool 0 with placement mode on is the state that placing a field leaves behind. The press then
// selects the field and moves it, and no new rubber band begins.
TEST_F(SignatureField, DragInPlacementModeMovesThePlacedField)
{
    window->tool = 0;
    doc.document->placementMode = true;
    pointer(0x106, 0, 0, 130, 140);
    EXPECT_EQ(callsOf({ "AnnotationManager.ClearSelection", "AnnotationManager.OpenPopupNote",
                  "AnnotationManager.BeginMove", "TextSelection.BeginAt" }),
        QStringList({ "AnnotationManager.ClearSelection", "AnnotationManager.OpenPopupNote #4 0 1",
            "AnnotationManager.BeginMove #4 0,0 0x0 130 140" }));
}

TEST_F(SignatureField, NoFieldDragOverAResizableSelection)
{
    objectUnderPointer();
    // Zero already blocks the drag. With the value left by the set-up, the same press begins one
    // in DragPlacesTheDraggedRectangle.
    doc.document->resizableSelection = 0;
    pointer(0x106, 0, 0, 100, 100);
    EXPECT_EQ(callsOf({ "TextSelection.BeginAt" }), QStringList());
}

// The field is created and the mode entered all the same. Only the selecting call, which needs a
// handle, is left out.
TEST_F(SignatureField, PlacedFieldIsSelectedOnlyWhenFound)
{
    doc.annotations->atPoint = PdfAnnotationHandle();
    leftRelease(100, 100);
    EXPECT_EQ(placement(),
        QStringList({ "AnnotationManager.CreateAnnotationInRect 100,100 200x42 34",
            "MainWindow.SetTool 0", "Document.SetPlacementMode true" }));
}

// Each release first resets the hover and then sets it again if the hit is of kind 40 or 73. With
// a tool only the reset remains, and in form editing not even that.
TEST_F(LeftButton, FieldHoverFollowsFieldsWithoutATool)
{
    annotationAtPoint(50, false);
    doc.view->hit.kind = 40;
    leftRelease();
    EXPECT_EQ(callsOf({ "AnnotationManager.ResetFieldHover", "AnnotationManager.SetFieldHover" }),
        QStringList({ "AnnotationManager.ResetFieldHover", "AnnotationManager.SetFieldHover #3" }));
    doc.view->hit.kind = 73;
    leftRelease();
    EXPECT_TRUE(called(CallLog::take(), "AnnotationManager.SetFieldHover #3"));
    doc.view->hit.kind = 41;
    leftRelease();
    EXPECT_FALSE(called(CallLog::take(), "AnnotationManager.SetFieldHover"));

    window->tool = 5;
    doc.view->hit.kind = 40;
    leftRelease();
    EXPECT_EQ(callsOf({ "AnnotationManager.ResetFieldHover", "AnnotationManager.SetFieldHover" }),
        QStringList({ "AnnotationManager.ResetFieldHover" }));

    doc.document->formEditMode = true;
    leftRelease();
    EXPECT_EQ(callsOf({ "AnnotationManager.ResetFieldHover" }), QStringList());
}

} // namespace
