// The link commands, driven as the host drives them: the link tool, the
// record the link dialog gets, the confirmation before every link goes.
#include "commands/pages/link_commands.h"
#include "testhost/content_edit.h"
#include "testhost/ui.h"
#include "tests/support/command_test.h"

namespace {

// Command ids for exec() and state(). LinkMode toggles the tool and EnterLinkMode just switches it
// on, so their tests must not swap them.
constexpr uint32_t LinkMode = 3089, EnterLinkMode = 3090, DeleteAllLinks = 3091, CreateLink = 3092,
                   EditLink = 3093;

// LinkMode and EnterLinkMode both send this event, even in runs that the read-only flag or a
// missing right keeps from changing the tool. DeleteAllLinks sends the same event with click 2.
const QString kLinkTab1 = QStringLiteral("event pdf_addevalue_link_tab click=\"1\"");

// Puts a fake link tool on the view and lets a test add selected objects, take away the right to
// annotate and read back the dialog traffic. The fixture owns the tools; the view borrows them,
// and TearDown takes them back.
class LinkCommandsTest : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        doc.view->linkTool = &link;
        ui = host.uiService();
        // Drops what the setup itself logged, so the tests see just the calls their commands make.
        testhost::CallLog::take();
    }
    // The pointers are cleared while the view is still there and before the member tools are
    // destroyed. Clearing imageTool does no harm in tests that did not set it.
    void TearDown() override
    {
        doc.view->linkTool = nullptr;
        doc.view->imageTool = nullptr;
        CommandTest::TearDown();
    }
    void refuseAnnotate()
    {
        // Clears the annotate bit and leaves the others: 0xF3C without 32 is 0xF1C. The flag set
        // next is what the tests of running commands rely on; the tests of states set securityType
        // to 2 as well.
        doc.document->permissions = 0xF3C & ~32u;
        doc.document->permissionRestricted = 1;
    }
    // Also attaches and activates the image tool, because rectangles held by an inactive tool do
    // not count as a selection.
    void objectsSelected(PdfTextSegments rects)
    {
        imageTool.active = true;
        imageTool.selectionRects = std::move(rects);
        doc.view->imageTool = &imageTool;
    }
    // The link dialog's creation and record, and its run.
    static QStringList dialogs()
    {
        // The short name "Dialog16484" is enough to pick up "Dialog16484.Exec 1". Reading the log
        // empties it, so a second call reports just what came after the first.
        return callsOf(
            { "UiService.CreateDialog", "UiService.DialogData", "Dialog16484", "Dialog16392" });
    }

    testhost::TestLinkTool link;
    testhost::TestImageTool imageTool;
    testhost::TestUiService* ui = nullptr;
};

TEST_F(LinkCommandsTest, LinkModeTogglesOffWithoutTheRightAndOnOnlyWithIt)
{
    const QStringList watched { "LinkTool.SetActive", "MainWindow.SetPointerMode" };
    // Starts in another pointer mode, since switching the tool on has to set the mode to 0 first
    // and activate the tool after that.
    window->pointerMode = 1;
    EXPECT_EQ(exec(LinkMode), S_OK);
    EXPECT_EQ(callsOf(watched),
        QStringList({ "MainWindow.SetPointerMode 0", "LinkTool.SetActive true true" }));
    EXPECT_EQ(state(LinkMode), QStringLiteral("E=1 C=1"));

    // The tool is on at this point, and losing the right does not prevent switching it off. The
    // next run would have to switch it on again and does nothing.
    refuseAnnotate();
    EXPECT_EQ(exec(LinkMode), S_OK);
    EXPECT_EQ(callsOf(watched), QStringList { "LinkTool.SetActive false true" });
    EXPECT_EQ(exec(LinkMode), S_OK);
    EXPECT_TRUE(callsOf(watched).isEmpty()) << "on needs the right to annotate";
    EXPECT_EQ(events(), QStringList({ kLinkTab1, kLinkTab1, kLinkTab1 }));

    // Read-only: the event, nothing else.
    doc.document->readOnly = 1;
    // Set by hand so that there is something to switch off: a read-only document blocks that
    // direction too.
    link.active = true;
    EXPECT_EQ(exec(LinkMode), S_OK);
    EXPECT_TRUE(callsOf(watched).isEmpty());
    EXPECT_EQ(events(), QStringList { kLinkTab1 });

    // EnterLinkMode never switches off, and needs the right.
    doc.document->readOnly = 0;
    // Gives the annotate bit back while permissionRestricted stays 1, so the bit is what decides
    // here. The tool is still active from the step before, and EnterLinkMode activates it again
    // instead of toggling.
    doc.document->permissions = 0xF3C;
    EXPECT_EQ(exec(EnterLinkMode), S_OK);
    EXPECT_EQ(callsOf(watched),
        QStringList({ "MainWindow.SetPointerMode 0", "LinkTool.SetActive true true" }));
    refuseAnnotate();
    EXPECT_EQ(exec(EnterLinkMode), S_OK);
    EXPECT_TRUE(callsOf(watched).isEmpty());
    EXPECT_EQ(events(), QStringList({ kLinkTab1, kLinkTab1 }));
}

TEST_F(LinkCommandsTest, CreateLinkOverSelectedTextHandsTheUnionOfItsPieces)
{
    // The arguments are page, left, top, width and height. The second piece spans 5 to 45 across
    // and ends at 27 + 6 = 33; the third has the smallest top, 18. The union is therefore 40 wide
    // and 15 high.
    rig.textSelection->segments
        = { segment(1, 10, 20, 30, 5), segment(1, 5, 27, 40, 6), segment(1, 12, 18, 10, 4) };
    objectsSelected({ segment(0, 1, 1, 1, 1) });
    testhost::TestCommandParams* p = host.newParams();
    // This value becomes the source in the event; in reading mode "_readingmode" is appended to
    // it.
    p->values.insert(QStringLiteral("shellEntryType"), QStringLiteral("selecttext_rightmenu"));
    EXPECT_EQ(exec(CreateLink, p), S_OK);
    // Left 5, top 18, right 45, bottom 33; the text wins over the selected objects.
    EXPECT_EQ(dialogs(),
        QStringList({ "UiService.CreateDialog id=16484 [resource=2]",
            "UiService.DialogData id=16484 mode=0 rects=[page=1 5,18 40x15 -1 -1 "
            "corners=5,18,45,18,45,33,5,33] link=empty",
            "Dialog16484.Exec 1" }));
    EXPECT_EQ(events(),
        QStringList { "event pdf_func_source funcname=\"createlink\" "
                      "source=\"selecttext_rightmenu\" type=\"addevalue\"" });
    EXPECT_EQ(state(CreateLink), QStringLiteral("E=1 Val=-1"));

    // In reading mode the source says so.
    doc.view->readingMode = 1;
    EXPECT_EQ(exec(CreateLink, p), S_OK);
    EXPECT_EQ(events(),
        QStringList { "event pdf_func_source funcname=\"createlink\" "
                      "source=\"selecttext_rightmenu_readingmode\" type=\"addevalue\"" });
}

TEST_F(LinkCommandsTest, CreateLinkOverSelectedObjectsOrNothing)
{
    // Unlike text pieces, object rectangles are not merged: both reach the dialog as they are,
    // with their corners left at zero.
    objectsSelected({ segment(2, 1, 2, 3, 4), segment(2, 10, 20, 30, 40) });
    EXPECT_EQ(exec(CreateLink), S_OK);
    EXPECT_EQ(dialogs(),
        QStringList({ "UiService.CreateDialog id=16484 [resource=1]",
            "UiService.DialogData id=16484 mode=0 rects=[page=2 1,2 3x4 -1 -1 "
            "corners=0,0,0,0,0,0,0,0; page=2 10,20 30x40 -1 -1 corners=0,0,0,0,0,0,0,0] "
            "link=empty",
            "Dialog16484.Exec 1" }));
    EXPECT_EQ(state(CreateLink), QStringLiteral("E=1 Val=-1"));

    // An inactive tool gives no area: the event, no dialog.
    imageTool.active = false;
    // Throws away the event of the first run, so the count of one below belongs to the run with
    // the inactive tool.
    events();
    EXPECT_EQ(exec(CreateLink), S_OK);
    EXPECT_TRUE(dialogs().isEmpty());
    EXPECT_EQ(events().size(), 1);
    EXPECT_EQ(state(CreateLink), QStringLiteral("E=0 Val=-1"));
}

TEST_F(LinkCommandsTest, TextOverSeveralPagesGetsNoLink)
{
    // Pieces on pages 1 and 2 have no common rectangle on one page. The command is disabled, and
    // running it anyway returns S_OK without a dialog.
    rig.textSelection->segments = { segment(1, 10, 20, 30, 5), segment(2, 10, 20, 30, 5) };
    EXPECT_EQ(state(CreateLink), QStringLiteral("E=0 Val=-1"));
    EXPECT_EQ(exec(CreateLink), S_OK);
    EXPECT_TRUE(dialogs().isEmpty());

    // On one page, the right to annotate decides the state.
    rig.textSelection->segments = { segment(1, 10, 20, 30, 5) };
    // The state needs this security type to take the missing right into account, while the run is
    // stopped by what refuseAnnotate() sets.
    doc.document->securityType = 2;
    refuseAnnotate();
    EXPECT_EQ(state(CreateLink), QStringLiteral("E=0 Val=-1"));
    EXPECT_EQ(exec(CreateLink), S_OK);
    EXPECT_TRUE(dialogs().isEmpty());
}

TEST_F(LinkCommandsTest, LinkDialogsThatCannotBeShownReturnOne)
{
    rig.textSelection->segments = { segment(1, 10, 20, 30, 5) };
    // With the tool off, EditLink would return S_OK before trying its dialog, and the failure
    // could not be seen.
    link.active = true;
    ui->failingDialogs.insert(16484);
    ui->failingDialogs.insert(16392);
    EXPECT_EQ(exec(CreateLink), 1u);
    EXPECT_EQ(exec(EditLink), 1u);
    EXPECT_EQ(exec(DeleteAllLinks), 1u);
    // A missing UI service gives the same result as a dialog that fails. No links may be deleted
    // in either case, because nobody has confirmed it.
    host.app()->uiService = nullptr;
    EXPECT_EQ(exec(CreateLink), 1u);
    EXPECT_EQ(exec(EditLink), 1u);
    EXPECT_EQ(exec(DeleteAllLinks), 1u);
    EXPECT_TRUE(callsOf({ "LinkTool.DeleteAllLinks" }).isEmpty());

    // Read-only: nothing shown, done.
    doc.document->readOnly = 1;
    // The UI service is still missing here, yet the result is S_OK: the read-only check comes
    // before the dialog is needed.
    EXPECT_EQ(exec(CreateLink), S_OK);
    EXPECT_EQ(exec(EditLink), S_OK);
}

TEST_F(LinkCommandsTest, EditLinkHandsTheSelectedLink)
{
    // Both words are 4 so that the link can be recognised in the log, where it appears as link=#4.
    link.selectedLink.word0 = link.selectedLink.word1 = 4;
    EXPECT_EQ(exec(EditLink), S_OK);
    EXPECT_TRUE(dialogs().isEmpty()) << "the link tool is off";
    EXPECT_TRUE(events().isEmpty());

    link.active = true;
    EXPECT_EQ(exec(EditLink), S_OK);
    // Editing passes mode 1, the link itself and no rectangles. Creating passes mode 0, rectangles
    // and an empty link.
    EXPECT_EQ(dialogs(),
        QStringList({ "UiService.CreateDialog id=16484 [resource=0]",
            "UiService.DialogData id=16484 mode=1 rects=[] link=#4", "Dialog16484.Exec 1" }));
    EXPECT_EQ(events(), QStringList { "event pdf_addevalue_link_rightmenu rightmenu=\"6\"" });

    // Read-only or without the right: the event, no dialog.
    doc.document->readOnly = 1;
    EXPECT_EQ(exec(EditLink), S_OK);
    // Lifted again so that the second run is stopped by the missing right alone.
    doc.document->readOnly = 0;
    refuseAnnotate();
    EXPECT_EQ(exec(EditLink), S_OK);
    EXPECT_TRUE(dialogs().isEmpty());
    EXPECT_EQ(events().size(), 2);
}

TEST_F(LinkCommandsTest, DeleteAllLinksAsksFirst)
{
    link.active = true;
    const QStringList watched { "UiService.CreateDialog", "Dialog16392", "LinkTool.DeleteAllLinks",
        "LinkTool.SetActive" };
    // The answer 6 is the one that leads to deletion in this test. The links go first and the tool
    // is switched off afterwards.
    ui->dialogAnswers.insert(16392, 6);
    EXPECT_EQ(exec(DeleteAllLinks), S_OK);
    EXPECT_EQ(callsOf(watched),
        QStringList({ "UiService.CreateDialog id=16392 [Tips=All links will be removed, Do you "
                      "want to continue?, OKTips=Confirm(F), ShowCancel=true, "
                      "CancelTips=Cancle(C), OKHotKey=F, CancelHotKey=C]",
            "Dialog16392.Exec 6", "LinkTool.DeleteAllLinks", "LinkTool.SetActive false true" }));
    EXPECT_EQ(events(), QStringList { "event pdf_addevalue_link_tab click=\"2\"" });

    // Any other answer leaves the links.
    ui->dialogAnswers.insert(16392, 2);
    EXPECT_EQ(exec(DeleteAllLinks), S_OK);
    // The first entry, the creation of the dialog, was checked above and is skipped. That the
    // answer is all that remains shows that neither the deletion nor the switching off took place.
    EXPECT_EQ(callsOf(watched).mid(1), QStringList { "Dialog16392.Exec 2" });

    // Read-only: the event, no question.
    doc.document->readOnly = 1;
    // Empties the event list of the run answered with 2, so the next check sees the read-only run
    // alone.
    events();
    EXPECT_EQ(exec(DeleteAllLinks), S_OK);
    EXPECT_TRUE(callsOf(watched).isEmpty());
    EXPECT_EQ(events(), QStringList { "event pdf_addevalue_link_tab click=\"2\"" });

    // Without a main window nothing happens, not even the event.
    doc.document->readOnly = 0;
    host.app()->mainWindow = nullptr;
    EXPECT_EQ(exec(DeleteAllLinks), S_OK);
    EXPECT_TRUE(events().isEmpty());
}

TEST_F(LinkCommandsTest, States)
{
    EXPECT_EQ(state(LinkMode), QStringLiteral("E=1 C=0"));
    EXPECT_EQ(state(EnterLinkMode), QStringLiteral("E=1 C=0"));
    EXPECT_EQ(state(DeleteAllLinks), QStringLiteral("E=1 Val=-1"));
    EXPECT_EQ(state(EditLink), QStringLiteral("E=0 Val=-1"));

    // Permission-password security without the annotate bit.
    doc.document->securityType = 2;
    doc.document->permissions = 0xF3C & ~32u;
    // Keeps C at 1 in the states below, which shows that a disabled command can still be reported
    // as checked.
    link.active = true;
    EXPECT_EQ(state(LinkMode), QStringLiteral("E=0 C=1"));
    EXPECT_EQ(state(EnterLinkMode), QStringLiteral("E=0 C=1"));
    EXPECT_EQ(state(DeleteAllLinks), QStringLiteral("E=0 Val=-1"));
    // The annotate bit stays cleared from here on. The toggle is enabled again all the same, since
    // the missing bit does not count with this security type.
    doc.document->securityType = 0;

    // The thumbnail view disables entering and removing, not the toggle.
    doc.layout->pageLayout = 4;
    // The thumbnail case is set up with the layout value and this pane together. Later only the
    // layout is reset, and the pane stays in the list.
    doc.view->shownPanes.append(7);
    EXPECT_EQ(state(LinkMode), QStringLiteral("E=1 C=1"));
    EXPECT_EQ(state(EnterLinkMode), QStringLiteral("E=0 C=1"));
    EXPECT_EQ(state(DeleteAllLinks), QStringLiteral("E=0 Val=-1"));
    doc.layout->pageLayout = 0;

    // Editing needs the active tool and a selected annotation.
    EXPECT_EQ(state(EditLink), QStringLiteral("E=0 Val=-1"));
    PdfAnnotationHandle selected;
    selected.word0 = selected.word1 = 2;
    // The second of the two conditions: the active tool alone gave E=0 just before, and taking the
    // tool away afterwards disables the command despite the selection.
    doc.annotations->selected.insert(selected);
    EXPECT_EQ(state(EditLink), QStringLiteral("E=1 Val=-1"));
    link.active = false;
    EXPECT_EQ(state(EditLink), QStringLiteral("E=0 Val=-1"));

    // No view: entering is disabled, creating too.
    host.app()->activeView = nullptr;
    EXPECT_EQ(state(EnterLinkMode), QStringLiteral("E=0 C=0"));
    EXPECT_EQ(state(CreateLink), QStringLiteral("E=0 Val=-1"));
    // LinkMode is checked with the document closed, where it is disabled too.
    host.closeDocument();
    EXPECT_EQ(state(LinkMode), QStringLiteral("E=0 C=0"));
    EXPECT_EQ(state(DeleteAllLinks), QStringLiteral("E=0 Val=-1"));
}

} // namespace
