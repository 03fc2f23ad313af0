// Text selection by pointer: which codes, tools, hit kinds and document
// states reach the annotation manager's own pointer interaction, and the
// word selection of a double click on edited text.
#include "testhost/view_services.h"
#include "tests/view/view_fixture.h"

namespace {

using testhost::CallLog;

// Fixture for the tests that send pointer events to the sink and look at which of them the
// annotation manager gets. Where no position is given, the events land at 100, 100.
class TextSelect : public ViewSinkTest {
protected:
    QStringList managerCalls()
    {
        // Leaves out refreshes, cursor changes and other calls, so that a row has to name just the
        // manager's pointer calls.
        return callsOf({ "AnnotationManager.OnPointerDown", "AnnotationManager.OnPointerUp",
            "AnnotationManager.OnPointerClick", "AnnotationManager.OnPointerMove" });
    }
};

// One row is a complete state of tool, hit, document and manager, plus the calls expected from one
// event in that state. The rows are filled by position, so a new field must go into the same place
// in all of them.
struct SelectRow {
    // Printed when a row fails; the word before the colon tells which event the message code
    // stands for.
    const char* name;
    uint32_t message;
    int tool;
    uint16_t hitKind;
    bool scanned;
    bool xfa;
    // Not a bool, because 2 is a possible answer as well and must stop the event just as 0 does. A
    // true in a row becomes 1.
    uint8_t finishes; // what finishing the pending edits answers (1 = go on)
    bool editing; // a manager interaction is under way
    bool annotation; // an annotation lies under the point
    // Given to the page object of page 0. State 8 stops a drag with tool 15, but not tools 21 and
    // 23.
    uint64_t objectState;
    QStringList expected;
};

// Runs one event for each row and compares the manager's calls in order. An empty list means that
// the event did not reach the manager.
TEST_F(TextSelect, CodeToolKindAndDocumentDecideWhatReachesTheManager)
{
    const QString down = QStringLiteral("AnnotationManager.OnPointerDown 100 100");
    const QString up = QStringLiteral("AnnotationManager.OnPointerUp 100 100");
    const QString click = QStringLiteral("AnnotationManager.OnPointerClick 100 100");
    // Many rows differ from a passing one in a single condition. The drag with tool 15 on kind 0
    // gives a down; kind 3, an XFA document, edits answering 0 or 2, or object state 8 each turn
    // that into nothing. Tools 21 and 23 send down and up together, even with edits pending and
    // state 8. A click with tool 15 becomes a down when no interaction runs and a click when one
    // does.
    const SelectRow rows[] = {
        { "press: scanned markup", 0x101, 7, 0, true, false, true, false, false, 0, { down } },
        { "press: not scanned", 0x101, 7, 0, false, false, true, false, false, 0, {} },
        { "press: other tool", 0x101, 4, 0, true, false, true, false, false, 0, {} },
        { "press: over an annotation", 0x101, 9, 0, true, false, true, false, true, 0, {} },
        { "drag: shape on page", 0x106, 15, 0, false, false, true, false, false, 0, { down } },
        { "drag: kind 57", 0x106, 15, 57, false, false, true, false, false, 0, { down } },
        { "drag: kind 3", 0x106, 15, 3, false, false, true, false, false, 0, {} },
        { "drag: XFA", 0x106, 15, 0, false, true, true, false, false, 0, {} },
        { "drag: point tool", 0x106, 21, 1, false, false, false, false, false, 8, { down, up } },
        { "drag: edits pending", 0x106, 15, 0, false, false, false, false, false, 0, {} },
        { "drag: edits answer 2", 0x106, 15, 0, false, false, 2, false, false, 0, {} },
        { "drag: object state", 0x106, 15, 0, false, false, true, false, false, 8, {} },
        { "release: line", 0x102, 13, 52, false, false, true, true, false, 0, { up } },
        { "release: polygon", 0x102, 16, 0, false, false, true, true, false, 0, {} },
        { "release: kind 3", 0x102, 14, 3, false, false, true, true, false, 0, {} },
        { "release: no interaction", 0x102, 13, 0, false, false, true, false, false, 0, {} },
        { "release: scanned markup", 0x102, 9, 3, true, false, true, true, false, 0, { up } },
        { "click: tool 21 on annotation", 0x104, 21, 0, false, false, true, false, true, 0, {} },
        { "click: tool 23", 0x104, 23, 3, false, false, false, false, false, 8, { down, up } },
        { "click: tool 34 on annotation", 0x104, 34, 0, false, false, true, false, true, 0,
            { down, up } },
        { "click: shape", 0x104, 15, 51, false, false, true, false, false, 0, { down } },
        { "click: shape in interaction", 0x104, 15, 51, false, false, true, true, false, 0,
            { click } },
        { "click: kind 3", 0x104, 15, 3, false, false, true, false, false, 0, {} },
        { "click: edits pending", 0x104, 15, 0, false, false, false, false, false, 0, {} },
        { "click: edits answer 2", 0x104, 15, 0, false, false, 2, false, false, 0, {} },
        { "double click: shape", 0x105, 19, 0, false, false, true, false, false, 0, { up } },
        { "double click: area highlight", 0x105, 12, 0, false, false, true, false, false, 0, {} },
    };
    // Made once and kept by pointer, so that the loop can change its state from row to row.
    auto* pageObject = host.adopt(new testhost::TestPageObject(0));
    doc.view->pageObjects.insert(0, pageObject);
    for (const SelectRow& row : rows) {
        // The whole state is written anew for each row, so nothing set for one row carries over to
        // the next.
        window->tool = row.tool;
        doc.view->hit.kind = row.hitKind;
        doc.document->scanned = row.scanned;
        doc.document->xfa = row.xfa;
        doc.annotations->finishPendingEdits = row.finishes;
        doc.annotations->annotationEditing = row.editing;
        doc.annotations->atPoint = row.annotation ? handle(4) : PdfAnnotationHandle();
        pageObject->state = row.objectState;
        // Reading a list empties the log, but the settings above may have left lines behind; they
        // must not count as the row's.
        CallLog::take();
        pointer(row.message, 0);
        EXPECT_EQ(managerCalls(), row.expected) << row.name;
        // Ends the press, drag or double click, so that the next row starts from rest. After a
        // double click, for one, a following click would otherwise be swallowed. The calls of this
        // release are dropped as well.
        leftRelease();
        CallLog::take();
    }
}

// The second click of a double click must not start a new shape. Clicks are ignored until the
// button has been released.
TEST_F(TextSelect, ClickAfterADoubleClickStartsNothing)
{
    window->tool = 15;
    pointer(0x105, 0);
    CallLog::take();
    leftClick();
    EXPECT_EQ(managerCalls(), QStringList());
    leftRelease();
    CallLog::take();
    // The same click as before, now after a release, does start a shape. This shows that the tool
    // was fit for it and that the double click had held it back.
    leftClick();
    EXPECT_EQ(managerCalls(), QStringList { "AnnotationManager.OnPointerDown 100 100" });
}

// A move is passed on while the manager has an interaction under way, and a refresh follows it.
TEST_F(TextSelect, MovesReachAManagerInteractionWithTheShiftBit)
{
    move();
    EXPECT_EQ(managerCalls(), QStringList()) << "no interaction under way";
    doc.annotations->annotationEditing = true;
    // The third argument holds the flags: 1 arrives as true and 4 as false, so it is the one bit
    // that counts and not any value other than zero.
    move(100, 100, 1);
    move(100, 100, 4);
    EXPECT_EQ(callsOf({ "AnnotationManager.OnPointerMove", "View.Refresh" }),
        QStringList({ "AnnotationManager.OnPointerMove 100 100 true", "View.Refresh 0",
            "AnnotationManager.OnPointerMove 100 100 false", "View.Refresh 0" }));
}

// Modes 0 and 1 set cursor 200 first and then 201 or 206. Mode 2 leaves the cursor alone.
TEST_F(TextSelect, PointToolClickResetsTheCursorByPointerMode)
{
    window->tool = 21;
    for (int mode : { 0, 1, 2 }) {
        window->pointerMode = mode;
        CallLog::take();
        leftClick();
        // The comparisons take the first two entries, so later cursor changes are allowed in modes
        // 0 and 1. For mode 2 an empty start means that the whole list is empty.
        const QStringList cursors = callsOf({ "CursorService.SetCursor" });
        if (mode == 2)
            EXPECT_EQ(cursors.mid(0, 2), QStringList()) << mode;
        else
            EXPECT_EQ(cursors.mid(0, 2),
                QStringList({ "CursorService.SetCursor 200",
                    QStringLiteral("CursorService.SetCursor %1").arg(mode ? 206 : 201) }))
                << mode;
    }
}

// A double click on the text of the page object being edited.
class WordSelection : public ViewSinkTest {
protected:
    void SetUp() override
    {
        ViewSinkTest::SetUp();
        object = host.adopt(new testhost::TestObjectEditor);
        // Kind 1 selects through SelectCharRangeEx and kind 7 through SelectCharRange, while kind
        // 2 counts as having no text. Tests change this field to switch between them.
        object->objectKind = 1;
        doc.view->objectEditor = static_cast<IZObjectEditor*>(object);
        doc.view->contentEditing = true;
        breaker = host.adopt(new testhost::TestWordBreaker);
        // The breaker is found by its interface id in the application's list of services; a test
        // clears that list to take it away.
        host.app()->services.append({ IID_IZWordBreaker, static_cast<IZWordBreaker*>(breaker) });
        // The character after the one under the pointer spans x 50 to 60 of the object.
        object->charQuads.insert(5, { 50, 60, 60, 50, 0, 0, 10, 10 });
        object->charRects.insert(5, { 50, 60, 0, 10 });
        // Character numbers start at 1 and ranges at 0, so character 4 is the range 3 to 4, and
        // character 5, described above, is its neighbour.
        object->charIndex = 4;
    }
    // Double click at an object point (the page starts at 10, 10).
    QStringList selectAt(double objectX)
    {
        // The page's offset of 10 is added, so an object x of 52 is sent as 62. The fixed y of 15
        // is 5 in the object, halfway up the character.
        pointer(0x105, 0, 0, int32_t(objectX) + 10, 15);
        return callsOf(
            { "ObjectEditor.SelectCharRangeEx", "ObjectEditor.SelectCharRange", "WordBreaker" });
    }

    testhost::TestObjectEditor* object = nullptr;
    testhost::TestWordBreaker* breaker = nullptr;
};

// The manner of the snap: x 52 lies in the first half of character 5, which spans 50 to 60, and
// gives range 4 to 5. At 58 the second half is hit, and character 4 stays chosen with range 3 to
// 4.
TEST_F(WordSelection, PointOnTheLeadingHalfOfTheNextCharacterSnapsToIt)
{
    EXPECT_EQ(selectAt(52), QStringList { "ObjectEditor.SelectCharRangeEx true 4 5" });
    EXPECT_EQ(selectAt(58), QStringList { "ObjectEditor.SelectCharRangeEx true 3 4" });
    object->objectKind = 7;
    EXPECT_EQ(selectAt(52), QStringList { "ObjectEditor.SelectCharRange 4 5" });
    EXPECT_EQ(selectAt(55), QStringList { "ObjectEditor.SelectCharRange 3 4" })
        << "the half ends before its middle";
    // A character without size gives no snap.
    object->objectKind = 1;
    // In this quad and the next one the first two x values are equal, so the upper edge has no
    // length and there is no half to compare with. The same x of 52 that snapped before now stays
    // on character 4.
    object->charQuads.insert(5, { 0, 0, 60, 50, 0, 0, 10, 10 });
    EXPECT_EQ(selectAt(52), QStringList { "ObjectEditor.SelectCharRangeEx true 3 4" });
    object->charQuads.insert(5, { 50, 50, 60, 50, 0, 0, 10, 10 });
    EXPECT_EQ(selectAt(52), QStringList { "ObjectEditor.SelectCharRangeEx true 3 4" });
}

// The page starts at -3e9, so view x 15 is about 3e9 on the object, beyond the largest int of
// 2147483647. The x is held at that value, which the log shortens to 2.14748e+09; y is 15 less 10.
TEST_F(WordSelection, AnObjectPointBeyondTheIntRangeIsHeldAtItsEnd)
{
    doc.view->pageRects[0] = QRectF(-3e9, 10, 6e9, 800);
    pointer(0x105, 0, 0, 15, 15);
    EXPECT_EQ(callsOf({ "ObjectEditor.CharIndexAt" }),
        QStringList { "ObjectEditor.CharIndexAt 2.14748e+09 5" });
}

// The range 10 to 15 covers "ab cd", which the breaker cuts at the space. Character 14 is the c at
// index 13, so its piece gives 13 to 15; character 12 is the b at index 11 and gives 10 to 12.
TEST_F(WordSelection, BreakerPiecesOfTheWordRangeGiveTheWord)
{
    object->text = QStringLiteral("0123456789ab cd");
    object->wordRange = { 10, 15 };
    object->charIndex = 14;
    EXPECT_EQ(selectAt(0),
        QStringList({ "WordBreaker.BreakWords \"ab cd\" 2052",
            "ObjectEditor.SelectCharRangeEx true 13 15" }));
    object->charIndex = 12;
    // The first line read is the call to the breaker, so the selection is the last one.
    EXPECT_EQ(selectAt(0).last(), "ObjectEditor.SelectCharRangeEx true 10 12");
    // Pieces the breaker claims but does not give are not walked.
    breaker->overstate = 3;
    // Without a space the range is one piece, and the word runs from 10 to 15 although more pieces
    // are announced.
    object->text = QStringLiteral("0123456789abcde");
    object->charIndex = 14;
    EXPECT_EQ(selectAt(0).last(), "ObjectEditor.SelectCharRangeEx true 10 15");
}

// Goes through the conditions that end a double click without a selection. Earlier values are put
// back along the way, so that a later step is not stopped by the cause before it.
TEST_F(WordSelection, NothingIsSelectedWithoutTextServiceOrCharacter)
{
    object->wordRange = { 2, 2 };
    EXPECT_EQ(selectAt(0), QStringList()) << "an empty word";
    object->wordRange = { 1, 0 };
    object->charIndex = 0;
    EXPECT_EQ(selectAt(0), QStringList()) << "no character before the first";
    object->charIndex = -1;
    EXPECT_EQ(selectAt(0), QStringList());
    // A valid character again, which leaves the missing service as the reason in the next step.
    object->charIndex = 4;
    host.app()->services.clear();
    EXPECT_EQ(selectAt(0), QStringList()) << "no word-break service";
    host.app()->services.append({ IID_IZWordBreaker, static_cast<IZWordBreaker*>(breaker) });
    object->objectKind = 2;
    EXPECT_EQ(selectAt(0), QStringList()) << "an object without text";
    object->objectKind = 1;
    // The object is back to kind 1 and the breaker is registered, so it is the active text input
    // that stops the selection here.
    doc.view->textInputActive = true;
    EXPECT_EQ(selectAt(0), QStringList());
}

} // namespace
