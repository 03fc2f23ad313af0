// Named context menus: the report queued for the event loop, the menu-show
// event, frame activation, the bar found by name and shown at the screen
// point; the form-editing test that several handlers share.
#include <QCoreApplication>

#include "testhost/menus.h"
#include "testhost/siblings.h"
#include "tests/support/siblings_fixture.h"
#include "tests/view/view_fixture.h"

namespace {

using testhost::CallLog;
using testhost::siblings::takeTesselLines;

class NamedMenu : public ViewSinkTest, protected SiblingFolders {
protected:
    void SetUp() override
    {
        ViewSinkTest::SetUp();
        install("tessel", frameworks.path());
        IZUilGlobal* global = nullptr;
        ASSERT_EQ(morane::_PdInitUIL(host.app(), &global), S_OK);
        global->Release();
        // The view's corner on the screen: a menu asked for at 40, 60 must open at 1040, 560.
        doc.view->screenOrigin = QPoint(1000, 500);
        sink = dynamic_cast<ZPdfViewEvent*>(target);
        ASSERT_TRUE(sink);
        CallLog::take();
        takeTesselLines();
    }

    HRESULT show(const char16_t* name, int32_t x = 40, int32_t y = 60, bool noPosition = false)
    {
        return sink->showNamedMenu(name, x, y, noPosition);
    }

    // Puts frame, bar lookup, popup and report into one list, so a test can check their order.
    // Like callsOf it uses the log up.
    QStringList menuCalls()
    {
        return callsOf({ "Frame", "CommandBars", "CommandBar", "MainWindow.Notify" });
    }

    // Borrowed from target, with no reference of its own, so it is valid only as long as target
    // is.
    ZPdfViewEvent* sink = nullptr;
};

TEST_F(NamedMenu, ShowsTheBarAtTheScreenPointAndReportsLater)
{
    EXPECT_EQ(show(u"ViewportNone"), S_OK);
    EXPECT_EQ(takeTesselLines(), QStringList { R"(menu "ViewportNone" "right")" });
    EXPECT_EQ(menuCalls(),
        QStringList(
            { "CommandBars.FindBar ViewportNone", "CommandBar.ShowPopup ViewportNone 1040 560" }))
        << "the active view's frame is not activated; the report waits";
    // The report is a posted event, so it reaches the main window only when the queue is run,
    // after the menu call has returned.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(menuCalls(), QStringList { "MainWindow.Notify code=1191" });
}

TEST_F(NamedMenu, OnlyTwoMenusAreReported)
{
    QString reported;
    window->notify.answer<tvoPdfMainWindowNotify>(
        1191, [&](tvoPdfMainWindowNotify& r) { reported = r.value.toString(); });
    const struct {
        const char16_t* menu;
        const char* report;
    } rows[] = { { u"CopyMenu", "selectcontent_rightclick" }, { u"ViewportNone", "rightclick" },
        { u"viewportnone", "" }, { u"CommentMenu", "" }, { u"DigitalSignature", "" } };
    for (const auto& row : rows) {
        // Emptied for each row, or a menu without a report would show the text of the row before.
        // Menu names are matched by case, so viewportnone has none.
        reported.clear();
        show(row.menu);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(reported, QString::fromLatin1(row.report))
            << QString::fromUtf16(row.menu).toStdString();
    }
}

TEST_F(NamedMenu, UnknownBarFailsAfterTheReportAndTheEvent)
{
    window->bars.unknown.insert(QStringLiteral("NoSuchMenu"));
    EXPECT_EQ(show(u"NoSuchMenu"), E_FAIL);
    // The tessel line is written even though the bar is not found; the lookup is the last step,
    // and no popup follows.
    EXPECT_EQ(takeTesselLines(), QStringList { R"(menu "NoSuchMenu" "right")" });
    EXPECT_EQ(menuCalls(), QStringList { "CommandBars.FindBar NoSuchMenu" });
}

TEST_F(NamedMenu, AnotherViewsFrameIsActivatedFirst)
{
    // With no active view, this view's frame counts as not active and is activated before the bar
    // is looked up.
    host.app()->activeView = nullptr;
    show(u"CopyMenu");
    EXPECT_EQ(menuCalls(),
        QStringList({ "Frame.Activate", "CommandBars.FindBar CopyMenu",
            "CommandBar.ShowPopup CopyMenu 1040 560" }));
    // noPosition wins over the point: 1, 2 is dropped and the popup gets two empty coordinates.
    show(u"CopyMenu", 1, 2, true);
    EXPECT_EQ(menuCalls(),
        QStringList({ "Frame.Activate", "CommandBars.FindBar CopyMenu",
            "CommandBar.ShowPopup CopyMenu empty empty" }));
}

TEST_F(NamedMenu, WithoutCommandBarsNothingIsShown)
{
    window->commandBars = nullptr;
    // The call fails, yet the report still arrives below: queuing it does not depend on finding a
    // bar.
    EXPECT_EQ(show(u"ViewportNone"), E_FAIL);
    EXPECT_EQ(menuCalls(), QStringList());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(menuCalls(), QStringList { "MainWindow.Notify code=1191" });
}

TEST_F(NamedMenu, ReportOfADestroyedSinkIsDropped)
{
    show(u"ViewportNone");
    CallLog::take();
    // Both references go, which destroys the sink while its report is still queued; the sink
    // pointer dangles from here on. target becomes null so that it is not released a second time.
    events.reset();
    target->Release();
    target = nullptr;
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(menuCalls(), QStringList());
}

class FormEditing : public ViewSinkTest {
protected:
    bool canEdit() { return dynamic_cast<ZPdfViewEvent*>(target)->canEditForms(); }
};

TEST_F(FormEditing, RightsPolicyMustAllowUseAndFormEditing)
{
    EXPECT_TRUE(canEdit()) << "a document without rights management";
    testhost::TestRightsPolicy policy;
    doc.document->rightsPolicy = &policy;
    const struct {
        bool use, formEdit, expected;
    } rows[] = { { true, true, true }, { false, true, false }, { true, false, false },
        { false, false, false } };
    for (const auto& row : rows) {
        policy.useAllowed = row.use;
        policy.formEditAllowed = row.formEdit;
        EXPECT_EQ(canEdit(), row.expected) << row.use << row.formEdit;
    }
    // The policy is a local object, so the document must let go of it before the test returns.
    doc.document->rightsPolicy = nullptr;
}

} // namespace

namespace {

TEST_F(NamedMenu, RightPressOnASignedFieldOpensTheSignatureMenu)
{
    doc.document->isSigned = true;
    doc.annotations->atPoint = handle(6);
    doc.annotations->signedFields.insert(6);
    EXPECT_EQ(pointer(0x101, 1, 0, 40, 60), S_OK);
    // Manager and menu calls are read as one list, which pins their order: the signature is
    // activated and its note opened before the menu shows.
    EXPECT_EQ(callsOf({ "AnnotationManager.ClearSelection", "AnnotationManager.ActivateSignatureAt",
                  "AnnotationManager.OpenPopupNote", "CommandBars", "CommandBar" }),
        QStringList(
            { "AnnotationManager.ClearSelection", "AnnotationManager.ActivateSignatureAt 40 60",
                "AnnotationManager.OpenPopupNote #6 0 1", "CommandBars.FindBar DigitalSignature",
                "CommandBar.ShowPopup DigitalSignature 1040 560" }));
    EXPECT_EQ(takeTesselLines(), QStringList { R"(menu "DigitalSignature" "right")" });

    // Not for an unsigned document, nor while slides play.
    doc.document->isSigned = false;
    pointer(0x101, 1, 0, 40, 60);
    // Signed again, so that the slides alone stop the third press; the one check below covers both
    // presses.
    doc.document->isSigned = true;
    doc.view->playingSlides = true;
    pointer(0x101, 1, 0, 40, 60);
    EXPECT_EQ(callsOf({ "CommandBars" }), QStringList());
}

} // namespace
