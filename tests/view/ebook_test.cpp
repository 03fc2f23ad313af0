// E-book documents: the cursor by what lies under the pointer, links, the
// text selection's state machine, wheel nudges and the page keys.
#include "testhost/annotmanager.h"
#include "tests/view/view_input_fixture.h"

namespace {

using testhost::CallLog;

// Sends pointer events and keys to the e-book handlers of the sink and compares what reaches the
// view, the selection and the system pointer. An event first sets the cursor by the hit kind under
// the pointer; then a link release follows the link, and other events drive the selection. How a
// selection begins depends on the events before, such as the point of the last release, so the
// order of events within a test is part of its input. S_OK means the event was taken and 1 that it
// was not.
class Ebook : public ViewInputTest {
protected:
    void SetUp() override
    {
        ViewInputTest::SetUp();
        doc.document->documentType = 1;
        doc.document->ebookSelection = &selection;
        doc.view->ebookPages = { 0, 1, 2 };
        pointerStandIn = host.pointer();
        // A known start makes the wheel nudges readable: one step left of 500, 400 is logged as
        // 499 400.
        pointerStandIn->position = QPoint(500, 400);
        CallLog::take();
    }
    void TearDown() override
    {
        // The document holds a plain pointer to a member of this fixture, so it lets go before the
        // base class tears down the rest.
        doc.document->ebookSelection = nullptr;
        ViewInputTest::TearDown();
    }
    // Calls the handler directly, past the pointer entry, so the answer is the handler's own and
    // no other step adds to the log.
    HRESULT ebook(
        uint32_t message, uint32_t button, uint32_t flags = 0, int32_t x = 100, int32_t y = 100)
    {
        return sink->onEbookPointer(message, button, flags, x, y);
    }
    QStringList selecting()
    {
        return callsOf(
            { "View.BeginEbookSelection", "View.ExtendEbookSelection", "View.SetEbookSelectionMode",
                "EbookSelection.Clear", "EbookSelection.Notify", "EbookSelection.GetAnchor",
                "View.EbookActivateLink", "Pointer.SetPos", "View.EbookPageToView" });
    }

    testhost::TestEbookSelection selection;
    testhost::TestPointer* pointerStandIn = nullptr;
};

TEST_F(Ebook, ALinkReleaseFollowsTheLinkAndClearsTheSelection)
{
    doc.view->ebookHitKind = 3;
    EXPECT_EQ(ebook(0x102, 0, 0, 100, 120), S_OK);
    // View point 100, 120 becomes 90, 110 on page 0. The selection is cleared before the link is
    // followed.
    EXPECT_EQ(callsOf({ "EbookSelection.Clear", "View.EbookActivateLink", "CursorService.SetCursor",
                  "View.BeginEbookSelection", "View.ExtendEbookSelection" }),
        QStringList({ "CursorService.SetCursor 205", "EbookSelection.Clear",
            "View.EbookActivateLink 0 90 110", "CursorService.SetCursor 201" }))
        << "the link's cursor, then the selection cursor once the link is followed";

    // Cursor calls are not in selecting(), so this half shows only that the selection is cleared
    // and the link tried even when following it fails.
    doc.view->followsLinks = false;
    ebook(0x102, 0, 0, 100, 120);
    EXPECT_EQ(
        selecting(), QStringList({ "EbookSelection.Clear", "View.EbookActivateLink 0 90 110" }));
}

TEST_F(Ebook, ALinkReleaseWithoutAPageIsStillConsumed)
{
    doc.view->ebookHitKind = 3;
    // This replaces the answer of three pages by a list with page 0 alone, so the view no longer
    // names the page at y 900.
    doc.view->setAnswer(QStringLiteral("GetEbookPages"), QVariantList { 0 });
    EXPECT_EQ(ebook(0x102, 0, 0, 100, 900), S_OK)
        << "the point lies on the second page, not in the list";
    EXPECT_EQ(selecting(), QStringList());
}

TEST_F(Ebook, TheCursorFollowsTheHitKindForEveryEvent)
{
    doc.view->ebookHitKind = 1;
    ebook(0x103, 0xFFFF);
    const QStringList calls = CallLog::take();
    EXPECT_TRUE(called(calls, "View.EbookHitKind 0 90 90"));
    doc.view->ebookPages.clear();
    // Without pages there is nothing to ask the view about, so the hit test is skipped.
    ebook(0x103, 0xFFFF);
    EXPECT_FALSE(called(CallLog::take(), "View.EbookHitKind")) << "no pages: kind 0";
}

TEST_F(Ebook, AClickOnTextBeginsAClickSelectionAndElsewhereClears)
{
    doc.view->ebookHitKind = 1;
    // A click selection sets the mode to true; the shift and drag selections in the tests below
    // set it to false.
    ebook(0x104, 0);
    EXPECT_EQ(selecting(),
        QStringList({ "View.BeginEbookSelection 100 100 -1", "View.SetEbookSelectionMode true" }));
    doc.view->ebookHitKind = 0;
    ebook(0x104, 0);
    EXPECT_EQ(selecting(), QStringList { "EbookSelection.Clear" });
    doc.view->ebookSelectionHeld = true;
    ebook(0x104, 0);
    EXPECT_EQ(selecting(), QStringList()) << "a held selection stays";
}

TEST_F(Ebook, ShiftClicksExtendFromTheReleasePointThenFromTheAnchor)
{
    // The plain release logs no selection call but is remembered: the shift release after it
    // begins at 100, 120 and extends to its own point.
    ebook(0x102, 0, 0, 100, 120);
    ebook(0x102, 0, 1, 300, 900);
    EXPECT_EQ(selecting(),
        QStringList({ "View.SetEbookSelectionMode false", "View.BeginEbookSelection 100 120 0",
            "View.ExtendEbookSelection 300 900 true" }));
    // Once a selection has been extended, the start comes from the anchor instead of the last
    // release. Page point 40, 50 is converted to view point 50, 60, and the selection begins
    // there.
    selection.anchor = PdfEbookAnchor { 1, 40, 50 };
    ebook(0x102, 0, 1, 320, 920);
    EXPECT_EQ(selecting(),
        QStringList({ "View.SetEbookSelectionMode false", "EbookSelection.GetAnchor",
            "View.EbookPageToView 3 40 50 1", "View.BeginEbookSelection 50 60 -1",
            "View.ExtendEbookSelection 320 920 true" }));
    doc.view->ebookPages.clear();
    ebook(0x102, 0, 1, 330, 930);
    EXPECT_EQ(selecting(),
        QStringList({ "View.SetEbookSelectionMode false", "EbookSelection.GetAnchor" }))
        << "an empty page list ends the step at once";
}

TEST_F(Ebook, AShiftReleaseAfterOtherEventsBeginsADragSelection)
{
    ebook(0x101, 0);
    EXPECT_EQ(selecting(), QStringList { "EbookSelection.Clear" });
    // With no release remembered there is nothing to extend from, so the selection begins at the
    // event's own point.
    ebook(0x102, 0, 1, 200, 200);
    EXPECT_EQ(selecting(),
        QStringList({ "View.BeginEbookSelection 200 200 -1", "View.SetEbookSelectionMode false" }))
        << "a press is not recorded: the last recorded code is not a release";
}

TEST_F(Ebook, APressWithFlags9KeepsAnExtendedSelection)
{
    ebook(0x102, 0, 0, 100, 120);
    ebook(0x102, 0, 1, 300, 900);
    CallLog::take();
    // The selection extended by the two releases survives this press; the same press with flags 0
    // clears it.
    ebook(0x101, 0, 9);
    EXPECT_EQ(selecting(), QStringList());
    ebook(0x101, 0, 0);
    EXPECT_EQ(selecting(), QStringList { "EbookSelection.Clear" });
}

TEST_F(Ebook, WheelTurnsDuringADragNudgeThePointerAndExtend)
{
    doc.view->ebookHitKind = 1;
    ebook(0x106, 0, 0, 100, 100);
    EXPECT_EQ(selecting(),
        QStringList({ "View.BeginEbookSelection 100 100 -1", "View.SetEbookSelectionMode false" }));
    // The two wheel directions move the pointer one step left and one step right, so the pair ends
    // where it began. Each extends the selection to the event's point, with false as long as the
    // drag runs.
    ebook(0x108, 0xFFFF, 0, 110, 130);
    ebook(0x109, 0xFFFF, 0, 120, 140);
    EXPECT_EQ(selecting(),
        QStringList({ "Pointer.SetPos 499 400", "View.ExtendEbookSelection 110 130 false",
            "Pointer.SetPos 500 400", "View.ExtendEbookSelection 120 140 false" }));
    // The list was read just above, so the whole log is searched here, including entries already
    // read.
    EXPECT_TRUE(called(CallLog::all(), "Layout.ScrollBy")) << "the wheel step scrolls too";
    // The drag end and the release after it both extend with true, so the same end point is logged
    // twice.
    ebook(0x107, 0, 0, 130, 150);
    ebook(0x102, 0, 0, 130, 150);
    EXPECT_EQ(selecting(),
        QStringList({ "View.ExtendEbookSelection 130 150 true",
            "View.ExtendEbookSelection 130 150 true" }));
}

TEST_F(Ebook, ARightReleaseInsideNotifiesAndOutsideClears)
{
    // The area covers 50 to 149 both ways, so 80, 80 lies inside and 300, 300 outside.
    doc.view->ebookSelectedArea = QRect(50, 50, 100, 100);
    ebook(0x102, 1, 0, 80, 80);
    EXPECT_EQ(selecting(), QStringList { "EbookSelection.Notify code=2562 value=0x10102" });
    ebook(0x102, 1, 0, 300, 300);
    EXPECT_EQ(selecting(), QStringList { "EbookSelection.Clear" });
}

TEST_F(Ebook, APortfolioMemberDecidesThePointerButNotTheSelection)
{
    testhost::TestDocument member(QStringLiteral("Member"));
    // Type 2 is taken as an e-book for the pointer, just as type 1 is in the other tests.
    member.documentType = 2;
    doc.document->documentType = 0;
    doc.document->collection = true;
    doc.document->currentMember = &member;
    doc.view->ebookHitKind = 1;
    EXPECT_EQ(ebook(0x104, 0), S_OK);
    EXPECT_EQ(selecting(), QStringList()) << "the portfolio itself is no e-book";
    EXPECT_EQ(sink->onEbookKey(0x201, 33, 0), 1);
    // The member is a local object, so the document must drop its pointer before the test returns.
    doc.document->currentMember = nullptr;
}

TEST_F(Ebook, ADocumentThatIsNoEbookAnswersOneEverywhere)
{
    doc.document->documentType = 0;
    EXPECT_EQ(ebook(0x104, 0), 1);
    EXPECT_EQ(sink->onEbookTextSelection(0x104, 1, 0, 1, 1), 1);
    EXPECT_EQ(sink->onEbookKey(0x201, 34, 0), 1);
    // Now the document is an e-book, so the answer of 1 comes only from its text not being
    // selectable.
    doc.document->documentType = 1;
    doc.document->canSelectEbookText = false;
    EXPECT_EQ(sink->onEbookTextSelection(0x104, 1, 0, 1, 1), 1);
}

TEST_F(Ebook, PageKeysTurnPagesAndZoomKeysAreTakenOnlyWithCtrl)
{
    doc.view->documentRect = QRectF(0, 0, 800, 600);
    doc.view->currentPage = 1;
    EXPECT_EQ(sink->onEbookKey(0x201, 34, 0), S_OK);
    // The first key has already moved the view to page 2, so this one leads back to page 1 and not
    // to 0.
    EXPECT_EQ(sink->onEbookKey(0x201, 33, 0), S_OK);
    EXPECT_EQ(callsOf({ "View.GotoPage" }),
        QStringList({ "View.GotoPage 2 true true", "View.GotoPage 1 true true" }));
    EXPECT_EQ(sink->onEbookKey(0x201, 33, 1), 1);
    EXPECT_EQ(sink->onEbookKey(0x201, 32, 4), S_OK) << "space on the press, with any modifiers";
    EXPECT_EQ(sink->onEbookKey(0x202, 32, 0), 1);
    EXPECT_EQ(sink->onEbookKey(0x201, 187, 4), S_OK);
    // 5 is the Ctrl bit 4 plus another modifier: Ctrl needs to be held, but not alone.
    EXPECT_EQ(sink->onEbookKey(0x201, 109, 5), S_OK);
    EXPECT_EQ(sink->onEbookKey(0x201, 187, 0), 1);
    EXPECT_EQ(sink->onEbookKey(0x201, 46, 0), S_OK);
    EXPECT_EQ(sink->onEbookKey(0x201, 65, 0), 1);
    EXPECT_EQ(callsOf({ "Layout.SetZoom", "Layout.ZoomStepAt" }), QStringList())
        << "zoom keys change nothing";
    // Through the key entry, Ctrl+plus ends in the e-book step.
    press(187, 4);
    EXPECT_EQ(callsOf({ "Layout.SetZoom" }), QStringList());
}

TEST_F(Ebook, ALinkReleaseThroughThePointerEntryReachesNoReleaseHandler)
{
    doc.view->ebookHitKind = 3;
    // The entry answers S_OK as soon as the link step has consumed the release, and the two checks
    // below show how early it stops.
    EXPECT_EQ(leftRelease(100, 120), S_OK);
    const QStringList calls = CallLog::take();
    EXPECT_TRUE(called(calls, "View.EbookActivateLink"));
    EXPECT_FALSE(called(calls, "TextSelection.SetInputPoint"))
        << "the left release handler never ran";
    EXPECT_FALSE(called(calls, "View.GetPageClipTool")) << "nor the rest of the pre-dispatch";
}

} // namespace
