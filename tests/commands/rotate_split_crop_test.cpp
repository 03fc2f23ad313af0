/*
 * Runs the rotate, split and crop page commands against a fake document and checks the return
 * code, the ordered call log and the events sent. The fixture equips an opened document with fake
 * tools and a selection of pages 1 and 3; a test then changes one condition or the selection
 * before it calls run() or state(). calls() and sent() are read after a run to get what that run
 * produced, so leftovers are cleared before a new situation is tested. Splitting and cropping are
 * toggles whose fake tools hold the active flag, which tests clear to start them again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "commands/pages/rotate_split_crop_commands.h"
#include "platform/suite/zsuite_config.h"
#include "testhost/annotmanager.h"
#include "testhost/content_edit.h"
#include "testhost/settings.h"
#include "testhost/view_services.h"
#include "tests/support/page_command_test.h"

using namespace moranehelper;
using testhost::CallLog;

namespace {

class PageGeometryTest : public PageCommandTest {
protected:
    void SetUp() override
    {
        PageCommandTest::SetUp();
        settings = host.installSettings();
        equip();
        // Throws away the calls and events produced by setting up, so that a test's first reading
        // starts empty.
        CallLog::take();
        sent();
    }
    // The view's tools and media manager, and a selection of two pages.
    void equip()
    {
        // Everything a command may look up is attached anew, because reopen() replaces d and the
        // new view has none of these tools yet.
        rig = host.equipView(d.view, d.document);
        d.view->pageClipTool = clip = host.adopt(new testhost::TestPageClipTool);
        d.view->splitTool = split = host.adopt(new testhost::TestSplitTool);
        d.view->imageTool = image = host.adopt(new testhost::TestImageTool);
        // Set here as well as for the first document, since SplitRefusals takes the main window
        // away and the next reopen() must bring it back.
        host.app()->mainWindow = mw;
        selectPages({ 1, 3 });
    }
    void reopen()
    {
        // Gives a table row a fresh document, so that locks, states and rights set by the row
        // before do not carry over. The settings service stays the same one, with whatever a test
        // has stored in it.
        d = host.openDocument("Document", 5);
        equip();
    }
    void refuseAssembling()
    {
        d.document->securityType = 2;
        // 0xB3C is 0xF3C without 0x400, the right to assemble pages in PDF permissions. The helper
        // sets securityType and permissionRestricted together so that it serves both state() and
        // run().
        d.document->permissions = 0xB3C;
        d.document->permissionRestricted = 1;
    }
    testhost::TestHost::ViewRig rig;
    testhost::TestSettingsService* settings = nullptr;
    testhost::TestPageClipTool* clip = nullptr;
    // A pointer of the fixture's own: a test can still inspect the tool after setting the view's
    // splitTool to null.
    testhost::TestSplitTool* split = nullptr;
    testhost::TestImageTool* image = nullptr;
};

// ---- rotation

TEST_F(PageGeometryTest, RotatingTheDocumentTurnsEveryPageClockwise)
{
    // The open document has five pages, hence the range 0..4, and the selection of pages 1 and 3
    // plays no part. Code 1 is the clockwise turn.
    EXPECT_EQ(run(ZCommand_RotateDoc::Instance(), 3074), 0);
    EXPECT_EQ(
        calls({ "Document.RotatePages" }), QStringList { "Document.RotatePages range=0..4 1 0 0" });
    EXPECT_EQ(sent(),
        (QStringList { R"(route "Page|ClockwiseDoc")",
            R"(event pdf_basicfunc_read_pagerotate ratio="2" source="")" }));
}

TEST_F(PageGeometryTest, RotationRefusals)
{
    struct Row {
        const char* name;
        std::function<void()> situate;
        bool wholeDocument; // 3074 refuses it
        bool pages; // 3073 refuses it
    };
    // The two flags differ in the last row alone: rotating the whole document needs no active
    // view, while rotating pages does.
    const Row rows[] = {
        { "locked", [this] { d.lock->locked = 1; }, true, true },
        { "read-only", [this] { d.document->readOnly = 1; }, true, true },
        { "busy", [this] { d.document->documentState = 2; }, true, true },
        { "no assemble right", [this] { refuseAssembling(); }, true, true },
        { "pending edits", [this] { d.annotations->finishPendingEdits = false; }, true, true },
        { "no view", [this] { host.app()->activeView = nullptr; }, false, true },
    };
    for (const Row& row : rows) {
        reopen();
        row.situate();
        CallLog::take();
        EXPECT_EQ(run(ZCommand_RotateDoc::Instance(), 3074), row.wholeDocument ? 1 : 0) << row.name;
        EXPECT_EQ(run(ZCommand_RotatePages::Instance(), 3073), row.pages ? 1 : 0) << row.name;
        // The expected count is one call for each command that was not refused: 0 + 0 in the rows
        // that refuse both, 1 + 0 for "no view".
        EXPECT_EQ(calls({ "Document.RotatePages" }).size(),
            (row.wholeDocument ? 0 : 1) + (row.pages ? 0 : 1))
            << row.name;
    }
    host.closeDocument();
    EXPECT_EQ(run(ZCommand_RotateDoc::Instance(), 3074), 1);
    EXPECT_EQ(run(ZCommand_RotatePages::Instance(), 3073), 1);
}

TEST_F(PageGeometryTest, RotationEntrances)
{
    struct Row {
        int entrance;
        int code;
        QString pages;
        QString thumbnailAction; // empty: no thumbnail event
    };
    // Differs from the selected pages 1 and 3, so the log shows which source was used. Entrances 9
    // and 10 take this page, the other rows the selection.
    d.view->targetPage = 4;
    const Row rows[] = {
        { 0, 1, "pages=[1,3]", "" },
        { 15, 1, "pages=[1,3]", "" },
        { 1, 1, "pages=[1,3]", "8" },
        { 2, 3, "pages=[1,3]", "9" },
        { 3, 1, "pages=[1,3]", "" },
        { 14, 3, "pages=[1,3]", "" },
        { 9, 1, "pages=[4]", "" },
        { 10, 3, "pages=[4]", "" },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(run(ZCommand_RotatePages::Instance(), 3073, entrance(3073, row.entrance)), 0);
        // The rotation is counted after it has been carried out; the offer of automatic rotation
        // depends on that count.
        EXPECT_EQ(calls({ "Document.RotatePages", "Document.CountPageRotation" }),
            (QStringList { QString("Document.RotatePages %1 %2 0 0").arg(row.pages).arg(row.code),
                "Document.CountPageRotation" }))
            << row.entrance;
        // The event does not repeat the rotation code: code 1 is reported as ratio 0 and code 3 as
        // ratio 1. Ratio 2 belongs to the whole document.
        QStringList events { QString(R"(event pdf_basicfunc_read_pagerotate ratio="%1" source="")")
                                 .arg(row.code == 1 ? 0 : 1) };
        if (!row.thumbnailAction.isEmpty())
            events << QString(R"(event pdf_basicfunc_thumbnail action="%1" source="1")")
                          .arg(row.thumbnailAction);
        EXPECT_EQ(sent(), events) << row.entrance;
    }
    // Without a target page, the selection.
    d.view->targetPage = -1;
    run(ZCommand_RotatePages::Instance(), 3073, entrance(3073, 9));
    EXPECT_EQ(calls({ "Document.RotatePages" }),
        QStringList { "Document.RotatePages pages=[1,3] 1 0 0" });
    // Entrances 7 and 8 ask the thumbnails with the flag set.
    showThumbnails({ 2 });
    run(ZCommand_RotatePages::Instance(), 3073, entrance(3073, 8));
    EXPECT_EQ(calls({ "ThumbnailPane.GetSelectedPages", "Document.RotatePages" }),
        (QStringList {
            "ThumbnailPane.GetSelectedPages true", "Document.RotatePages pages=[2] 3 0 0" }));
}

TEST_F(PageGeometryTest, AutoRotateOfferAfterTheCountedRotation)
{
    zsuite::config::setSwitch("EnableAiRotate", true);
    // The offer comes on the third rotation and not again on the fourth, so the count has to match
    // exactly rather than merely reach a minimum.
    for (int i = 1; i <= 4; ++i) {
        run(ZCommand_RotatePages::Instance(), 3073);
        EXPECT_EQ(calls({ "View.OfferAutoRotate" }).size(), i == 3 ? 1 : 0) << i;
    }
    struct Row {
        const char* name;
        std::function<void()> situate;
    };
    const Row refusals[] = {
        { "xfa", [this] { d.document->xfa = 1; } },
        { "e-book 1", [this] { d.document->documentType = 1; } },
        { "e-book 2", [this] { d.document->documentType = 2; } },
        { "scanned", [this] { d.document->scanned = true; } },
        { "switch off", [] { zsuite::config::setSwitch("EnableAiRotate", false); } },
    };
    for (const Row& row : refusals) {
        reopen();
        // The next rotation is the third, which would bring the offer. Its absence is then due to
        // the row's condition and not to the count.
        d.document->rotationCount = 2;
        row.situate();
        CallLog::take();
        run(ZCommand_RotatePages::Instance(), 3073);
        EXPECT_TRUE(calls({ "View.OfferAutoRotate" }).isEmpty()) << row.name;
        // The switch does not belong to the document, so reopen() would not undo the "switch off"
        // row; it is turned on again by hand.
        zsuite::config::setSwitch("EnableAiRotate", true);
    }
    // The counter setting decides when.
    settings->store(0xE002016B, 1);
    reopen();
    CallLog::take();
    run(ZCommand_RotatePages::Instance(), 3073);
    EXPECT_EQ(calls({ "View.OfferAutoRotate" }).size(), 1);
}

TEST_F(PageGeometryTest, RotationStates)
{
    EXPECT_EQ(state(ZCommand_RotateDoc::Instance(), 3074).enabled(), 1);
    EXPECT_EQ(state(ZCommand_RotatePages::Instance(), 3073).enabled(), 1);
    // Thumbnails shown without a selected page disable the command, even though the page selection
    // made in equip() still holds 1 and 3.
    showThumbnails({});
    EXPECT_EQ(state(ZCommand_RotatePages::Instance(), 3073).enabled(), 0);
    showThumbnails({ 0 });
    EXPECT_EQ(state(ZCommand_RotatePages::Instance(), 3073).enabled(), 1);
    refuseAssembling();
    EXPECT_EQ(state(ZCommand_RotateDoc::Instance(), 3074).enabled(), 0);
    EXPECT_EQ(state(ZCommand_RotatePages::Instance(), 3073).enabled(), 0);
    // A hidden entry reports the enabled property and nothing else. Comparing the whole map makes
    // sure that no visible or checked value is added.
    zsuite::config::setEntryHidden("cmd/RotatePages", true);
    EXPECT_EQ(state(ZCommand_RotatePages::Instance(), 3073).ints,
        (QMap<uint32_t, int> { { PropEnabled, 0 } }));
}

// ---- splitting

TEST_F(PageGeometryTest, SplittingStartsOnTheSmallestSelectedPage)
{
    // Out of order on purpose: the view goes to 4, the smallest page, while SetPages receives the
    // list as selected, 9, 4, 6.
    selectPages({ 9, 4, 6 });
    d.editor->editMode = 0;
    EXPECT_EQ(run(ZCommand_SplitPage::Instance(), 42544), 0);
    // The names here just filter; the order checked is that of the list below. The view is moved
    // and fitted before the tool gets its pages, is prepared and at last becomes active.
    EXPECT_EQ(calls({ "View.GotoPage", "Layout.SetFitMode", "MainWindow.SetPointerMode",
                  "SplitTool.SetEntranceKind", "SplitTool.SetPages", "SplitTool.Prepare",
                  "SplitTool.SetActive" }),
        (QStringList { "SplitTool.SetEntranceKind 0", "View.GotoPage 4 false false",
            "Layout.SetFitMode 3 false", "MainWindow.SetPointerMode 0",
            "SplitTool.SetPages pages=[9,4,6]", "SplitTool.Prepare", "SplitTool.SetActive true" }));
    EXPECT_EQ(
        sent(), QStringList { R"(event pdf_addevalue_segmentedpage_enter source="tab_edit")" });
    EXPECT_TRUE(split->active);

    // Running it again only switches splitting off, without a question.
    d.document->modified = true;
    EXPECT_EQ(run(ZCommand_SplitPage::Instance(), 42544), 0);
    EXPECT_FALSE(split->active);
    EXPECT_TRUE(calls({ "UndoStack.ConsistsOf", "Document.PromptSave" }).isEmpty());
}

TEST_F(PageGeometryTest, SplitEntrancesAndFirstPage)
{
    struct Row {
        int entrance;
        int kind;
        QStringList events;
    };
    // Entrance 4 starts splitting without an event. Entrance 7 is treated like a start without an
    // entrance, with kind 0 and tab_edit.
    const Row rows[] = {
        { 2, 1, { R"(event pdf_addevalue_segmentedpage_enter source="tab_page")" } },
        { 4, 2, {} },
        { 7, 0, { R"(event pdf_addevalue_segmentedpage_enter source="tab_edit")" } },
    };
    for (const Row& row : rows) {
        // Without this the second row would switch the tool off instead of starting it, and no
        // entrance kind would be logged.
        split->active = false;
        EXPECT_EQ(run(ZCommand_SplitPage::Instance(), 42544, entrance(42544, row.entrance)), 0);
        EXPECT_EQ(calls({ "SplitTool.SetEntranceKind" }),
            QStringList { QString("SplitTool.SetEntranceKind %1").arg(row.kind) });
        EXPECT_EQ(sent(), row.events) << row.entrance;
    }
    // A range starts at its first page; an empty list at 0.
    struct Pages {
        std::function<void()> select;
        int first;
    };
    const Pages pages[] = {
        { [this] {
             // Replaces the page list with a range from 2 to 3; the view must go to 2.
             d.pageSelection->selection.reset();
             d.pageSelection->selection.first = 2;
             d.pageSelection->selection.last = 3;
         },
            2 },
        { [this] { showThumbnails({}); }, 0 },
    };
    for (const Pages& p : pages) {
        split->active = false;
        p.select();
        run(ZCommand_SplitPage::Instance(), 42544);
        EXPECT_EQ(calls({ "View.GotoPage" }),
            QStringList { QString("View.GotoPage %1 false false").arg(p.first) });
    }
}

TEST_F(PageGeometryTest, SplittingAModifiedDocument)
{
    d.document->modified = true;
    // Answer 2 cancels the save question. It is set before the first run too, which would fail if
    // the question were asked there.
    d.document->promptAnswer = 2;
    // Only page splits are unsaved: no question.
    d.undoStack->steps = QStringList { "PDFSegmentPage Complete", "PDFSegmentPage Complete" };
    EXPECT_EQ(run(ZCommand_SplitPage::Instance(), 42544), 0);
    EXPECT_EQ(calls({ "UndoStack.ConsistsOf", "Document.PromptSave" }),
        QStringList { "UndoStack.ConsistsOf {PDFSegmentPage Complete}" });
    // Other changes: the save question, and cancelling it stops.
    split->active = false;
    // One step of another kind is enough: the undo steps no longer consist of page splits alone,
    // the question comes up, and its cancelled answer makes the command return 1.
    d.undoStack->steps << "Typing";
    EXPECT_EQ(run(ZCommand_SplitPage::Instance(), 42544), 1);
    EXPECT_EQ(calls({ "Document.PromptSave" }).size(), 1);
    EXPECT_FALSE(split->active);
}

TEST_F(PageGeometryTest, SplitLeavesCompetingModes)
{
    // Measuring, image editing, cropping and the thumbnail view are all in progress at once, so
    // that the log fixes the order in which they are ended.
    auto* measure = host.adopt(new testhost::TestMeasureController);
    measure->measuring = true;
    d.document->measureController = measure;
    image->busy = true;
    clip->active = true;
    showThumbnails({ 1 });
    EXPECT_EQ(run(ZCommand_SplitPage::Instance(), 42544), 0);
    EXPECT_EQ(calls({ "MeasureController.Stop", "MainWindow.SetTool", "ImageTool.Cancel",
                  "PageClipTool.SetActive", "MainWindow.SetThumbnailViewMode" }),
        (QStringList { "MeasureController.Stop", "MainWindow.SetTool 0", "ImageTool.Cancel",
            "PageClipTool.SetActive false true", "MainWindow.SetThumbnailViewMode false",
            // ending free-text editing
            "MainWindow.SetTool 0" }));

    // Super-note mode is left first; mixed content editing is left before splitting.
    split->active = false;
    d.document->superNoteMode = true;
    d.document->editKind = 7;
    EXPECT_EQ(run(ZCommand_SplitPage::Instance(), 42544), 0);
    EXPECT_FALSE(d.document->superNoteMode);
    const QStringList log = calls({ "Document.SetEditKind", "View.GotoPage" });
    // Stops the test on an empty list, because first() and last() must not be called on one.
    ASSERT_FALSE(log.isEmpty());
    // Going to the page is the last logged step, to page 1 as selected in the thumbnails. That the
    // first entry differs shows that something was logged before it.
    EXPECT_EQ(log.last(), "View.GotoPage 1 false false");
    EXPECT_NE(log.first(), log.last());
}

TEST_F(PageGeometryTest, SplitRefusals)
{
    struct Row {
        const char* name;
        std::function<void()> situate;
    };
    const Row rows[] = {
        { "no modify right",
            [this] {
                // 0xF34 is 0xF3C without 8, the right to modify contents in PDF permissions.
                // permissionRestricted enforces it, and canModify says the same for the document
                // as a whole.
                d.document->permissions = 0xF34;
                d.document->permissionRestricted = 1;
                d.document->canModify = 0;
            } },
        { "read-only", [this] { d.document->readOnly = 1; } },
        { "media refuses", [this] { rig.media->preparesPagesChange = false; } },
        { "state 3", [this] { d.document->documentState = 3; } },
        { "no split tool", [this] { d.view->splitTool = nullptr; } },
        { "no main window", [this] { host.app()->mainWindow = nullptr; } },
    };
    for (const Row& row : rows) {
        // Must come before situate(): it brings back the tools, the media manager and the main
        // window that the previous row may have removed or changed.
        reopen();
        row.situate();
        EXPECT_EQ(run(ZCommand_SplitPage::Instance(), 42544), 1) << row.name;
        EXPECT_FALSE(split->active) << row.name;
    }
    // State 6 is fine.
    reopen();
    // A document state other than 0 is not a refusal in itself: 3 stops splitting, 6 does not.
    d.document->documentState = 6;
    EXPECT_EQ(run(ZCommand_SplitPage::Instance(), 42544), 0);
}

TEST_F(PageGeometryTest, SplitState)
{
    split->active = true;
    EXPECT_EQ(state(ZCommand_SplitPage::Instance(), 42544).ints,
        (QMap<uint32_t, int> { { PropEnabled, 1 }, { PropVisible, 1 }, { PropChecked, 1 } }));
    // The setting hides the button when it is 0; visibility is separate from the enabled and
    // checked properties.
    settings->store(0xE0020121, 0);
    EXPECT_EQ(state(ZCommand_SplitPage::Instance(), 42544).ints.value(PropVisible), 0);
    // Enabled needs at least one selected page in the shown thumbnails: none gives 0, one gives 1.
    showThumbnails({});
    EXPECT_EQ(state(ZCommand_SplitPage::Instance(), 42544).enabled(), 0);
    showThumbnails({ 1 });
    EXPECT_EQ(state(ZCommand_SplitPage::Instance(), 42544).enabled(), 1);
    // For the state, securityType 2 with the modify right missing is enough; permissionRestricted
    // is not set here.
    d.document->securityType = 2;
    d.document->permissions = 0xF34;
    EXPECT_EQ(state(ZCommand_SplitPage::Instance(), 42544).enabled(), 0);
    host.app()->activeView = nullptr;
    EXPECT_EQ(state(ZCommand_SplitPage::Instance(), 42544).ints,
        (QMap<uint32_t, int> { { PropEnabled, 0 } }));
    EXPECT_FALSE(IsSplitPageEntranceShown(nullptr));
}

// ---- cropping

TEST_F(PageGeometryTest, CropEntrances)
{
    struct Row {
        int entrance;
        int kind;
        QString position;
    };
    // Entrances 1, 3 and 5 map to kinds 1, 2 and 3. The others fall back to kind 0 but report
    // tab_edit, the same position as entrance 1.
    const Row rows[] = { { 1, 1, "tab_edit" }, { 3, 2, "tab_page" }, { 5, 3, "thumbnail_list" },
        { 0, 0, "tab_edit" }, { 2, 0, "tab_edit" } };
    for (const Row& row : rows) {
        clip->active = false;
        EXPECT_EQ(run(ZCommand_ClipPage::Instance(), 42179, entrance(42179, row.entrance)), 0);
        // The target page is -1 because no thumbnails are shown in this test;
        // CropTargetsTheFocusedThumbnail covers the other case.
        EXPECT_EQ(calls({ "PageClipTool.SetActive", "PageClipTool.SetEntranceKind",
                      "PageClipTool.SetTargetPage" }),
            (QStringList { "PageClipTool.SetActive true true",
                QString("PageClipTool.SetEntranceKind %1").arg(row.kind),
                "PageClipTool.SetTargetPage -1" }))
            << row.entrance;
        EXPECT_EQ(sent(),
            QStringList {
                QString(R"(event pdf_addevalue_croppage_enter source="%1")").arg(row.position) })
            << row.entrance;
    }
    // On again: off, without the rights check.
    refuseAssembling();
    d.document->readOnly = 1;
    EXPECT_EQ(run(ZCommand_ClipPage::Instance(), 42179), 0);
    EXPECT_FALSE(clip->active);
    EXPECT_EQ(run(ZCommand_ClipPage::Instance(), 42179), 1);
}

TEST_F(PageGeometryTest, CropTargetsTheFocusedThumbnail)
{
    showThumbnails({ 2 });
    // With thumbnails shown, the page in focus becomes the crop target, so SetTargetPage gets 2
    // instead of -1.
    d.thumbnails->focusPage = 2;
    auto* task = host.adopt(new testhost::TestPendingTask);
    d.document->pendingTask = task;
    split->active = true;
    EXPECT_EQ(run(ZCommand_ClipPage::Instance(), 42179), 0);
    // The media manager is asked first, before any other mode is left. Super-note mode is switched
    // off by a call even though it was not on, and the pending task is finished before the tool
    // gets its target.
    EXPECT_EQ(calls({ "MediaManager.PreparePagesChange", "MainWindow.SetThumbnailViewMode",
                  "SplitTool.Deactivate", "Document.SetSuperNoteMode", "PendingTask.Finish",
                  "PageClipTool.SetTargetPage" }),
        (QStringList { "MediaManager.PreparePagesChange pages=[0]",
            "MainWindow.SetThumbnailViewMode false", "SplitTool.Deactivate",
            "Document.SetSuperNoteMode false true", "PendingTask.Finish",
            "PageClipTool.SetTargetPage 2" }));
    // A refusal by the media manager ends the command with 1 and the tool stays off. The active
    // flag is cleared because the run would otherwise just switch cropping off.
    rig.media->preparesPagesChange = false;
    clip->active = false;
    EXPECT_EQ(run(ZCommand_ClipPage::Instance(), 42179), 1);
    EXPECT_FALSE(clip->active);
}

TEST_F(PageGeometryTest, CropState)
{
    clip->active = true;
    EXPECT_EQ(state(ZCommand_ClipPage::Instance(), 42179).ints,
        (QMap<uint32_t, int> { { PropEnabled, 1 }, { PropChecked, 1 } }));
    // Cropping works on one page at a time: two selected thumbnails disable it, a single one
    // enables it, even while the tool is active.
    showThumbnails({ 1, 2 });
    EXPECT_EQ(state(ZCommand_ClipPage::Instance(), 42179).enabled(), 0);
    showThumbnails({ 1 });
    EXPECT_EQ(state(ZCommand_ClipPage::Instance(), 42179).enabled(), 1);
    d.document->securityType = 2;
    d.document->permissions = 0xF34;
    EXPECT_EQ(state(ZCommand_ClipPage::Instance(), 42179).enabled(), 0);
    host.app()->activeDocument = nullptr;
    EXPECT_EQ(state(ZCommand_ClipPage::Instance(), 42179).enabled(), 0);
    // Without a view the checked property is left out as well, although the tool is still active.
    host.app()->activeView = nullptr;
    EXPECT_EQ(state(ZCommand_ClipPage::Instance(), 42179).ints,
        (QMap<uint32_t, int> { { PropEnabled, 0 } }));
}

} // namespace
