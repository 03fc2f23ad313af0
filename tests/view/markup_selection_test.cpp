// Text selection of the text-markup tools: the drag start, moves, clicks with
// their flags, words and lines, and the word-break service for text
// without spaces.
#include "platform/suite/zsuite_config.h"
#include "testhost/view_services.h"
#include "tests/view/view_fixture.h"

namespace {

using testhost::CallLog;

// The filter shared by these tests names the calls that change the text selection, so an
// unexpected one appears in the compared list.
class MarkupSelection : public ViewSinkTest {
protected:
    QStringList selectionCalls()
    {
        return callsOf({ "TextSelection.BeginAt", "TextSelection.Clear", "TextSelection.TrackTo",
            "TextSelection.ExtendTo", "TextSelection.SelectWordAt", "TextSelection.SelectLineAt",
            "TextSelection.SelectCharRange" });
    }
};

TEST_F(MarkupSelection, DragStartOnTextBeginsAndMovesExtend)
{
    objectUnderPointer();
    doc.view->hit.kind = 1;
    pointer(0x106, 0, 0, 40, 50);
    move(60, 70);
    EXPECT_EQ(selectionCalls(),
        QStringList({ "TextSelection.BeginAt 40 50 true", "TextSelection.ExtendTo 60 70" }));
    // Ends the drag, so that the presses below are judged as new starts.
    leftRelease();
    // Not on an annotation, nor while content is edited.
    doc.view->hit.flag = 1;
    doc.view->hit.kind = 4;
    pointer(0x106, 0);
    doc.view->hit = PdfHitRecord();
    doc.document->editKind = 7;
    pointer(0x106, 0);
    // One check covers both presses, since the log was not read between them.
    EXPECT_FALSE(called(selectionCalls(), "TextSelection.BeginAt"));
}

// Flag 8 begins a selection at the click, and 9, which adds Shift, extends the present one. The
// last argument of BeginAt is false for a click and true for a drag.
TEST_F(MarkupSelection, ClicksResetBeginOrExtend)
{
    leftClick();
    EXPECT_EQ(selectionCalls(), QStringList { "TextSelection.Clear" }) << "hit kind 0";
    doc.view->hit.kind = 52;
    leftClick(30, 40, 8);
    EXPECT_EQ(selectionCalls(),
        QStringList({ "TextSelection.Clear", "TextSelection.BeginAt 30 40 false" }));
    leftClick(30, 40, 9);
    EXPECT_EQ(
        selectionCalls(), QStringList({ "TextSelection.Clear", "TextSelection.ExtendTo 30 40" }));
    pointer(0x105, 0);
    // Drops the calls of the double click itself, leaving those of the click that ends it. The
    // missing Clear is the point of the check.
    CallLog::take();
    leftClick(30, 40, 8);
    EXPECT_EQ(selectionCalls(), QStringList { "TextSelection.BeginAt 30 40 false" })
        << "the click that ends a double click keeps its word";
    // The release forgets the double click, so the clicks in the loop are refused because of their
    // tool.
    leftRelease();
    for (int tool : { 13, 19, 21, 23, 34 }) {
        window->tool = tool;
        leftClick(30, 40, 8);
        EXPECT_FALSE(called(selectionCalls(), "TextSelection.BeginAt")) << tool;
    }
}

// Pointer mode 1 refuses the word, but the same double click carrying 0x400, the touch mark,
// selects it.
TEST_F(MarkupSelection, WordsAndLinesNeedSelectModeUnlessTouchMade)
{
    doc.view->hit.kind = 1;
    rig.textSelection->segments = { PdfTextSegment() };
    pointer(0x105, 0);
    pointer(0x10B, 0);
    EXPECT_EQ(selectionCalls(),
        QStringList(
            { "TextSelection.SelectWordAt 100 100", "TextSelection.SelectLineAt 100 100" }));
    window->pointerMode = 1;
    pointer(0x105, 0);
    EXPECT_EQ(selectionCalls(), QStringList());
    pointer(0x105, 0, 0x400);
    EXPECT_EQ(selectionCalls(), QStringList { "TextSelection.SelectWordAt 100 100" });
}

// The character under the pointer is index 13, the "c" of "0123456789ab cd". The text is reached
// from the page display through the item to its object, and the breaker through the application's
// list of services.
class WordBreakSelection : public MarkupSelection {
protected:
    void SetUp() override
    {
        MarkupSelection::SetUp();
        object = host.adopt(new testhost::TestObjectEditor);
        object->text = QStringLiteral("0123456789ab cd");
        item = host.adopt(new testhost::TestPageItem);
        item->object = static_cast<IZObjectEditor*>(object);
        rig.pageDisplay->itemAtPoint = item;
        breaker = host.adopt(new testhost::TestWordBreaker);
        host.app()->services.append({ IID_IZWordBreaker, static_cast<IZWordBreaker*>(breaker) });
        doc.view->hit.kind = 1;
        doc.view->charIndexAtPoint = 13;
    }
    QStringList doubleClick()
    {
        pointer(0x105, 0);
        return callsOf({ "ObjectEditor.GetText", "WordBreaker", "TextSelection.SelectCharRange" });
    }
    testhost::TestObjectEditor* object = nullptr;
    testhost::TestPageItem* item = nullptr;
    testhost::TestWordBreaker* breaker = nullptr;
};

// The text asked for starts at 11 and ends with the string, giving "b cd". There "b" is 11, the
// space 12 and "cd" 13 and 14, so the range holding index 13 is 13 to 15, its end not included.
TEST_F(WordBreakSelection, PiecesOfTheWordGiveTheRangeWithTheHostsOffsets)
{
    object->wordRange = { 10, 15 };
    EXPECT_EQ(doubleClick(),
        QStringList({ "ObjectEditor.GetText 11 5", "WordBreaker.BreakWords \"b cd\" 2052",
            "TextSelection.SelectCharRange 100 100 13 15" }));
    // The breaker now reports more pieces than it delivers, and index 40 lies in none of them. The
    // search has to stop at the last real piece and fall back to the whole range, 10 to 15.
    breaker->overstate = 5;
    doc.view->charIndexAtPoint = 40;
    EXPECT_EQ(doubleClick().last(), "TextSelection.SelectCharRange 100 100 10 15")
        << "the walk ends with the pieces given";
}

// With no word range the service is present but not called, and the single character 13 to 14 is
// selected.
TEST_F(WordBreakSelection, WithoutARangeOneCharacterWithoutAServiceNothing)
{
    EXPECT_EQ(doubleClick(), QStringList { "TextSelection.SelectCharRange 100 100 13 14" });
    host.app()->services.clear();
    EXPECT_EQ(doubleClick(), QStringList());
    // The service is put back so that only the negative index can be the cause of the empty
    // result.
    host.app()->services.append({ IID_IZWordBreaker, static_cast<IZWordBreaker*>(breaker) });
    doc.view->charIndexAtPoint = -1;
    EXPECT_EQ(doubleClick(), QStringList());
}

} // namespace
