// Context menus: the right-click chooser, the annotation menus by type, the
// content-editing menus, and the left-release step of the catalog menu,
// polygon finishing, annotation clicks and signature fields.
#include <QCoreApplication>
#include <limits>

#include "testhost/annotmanager.h"
#include "testhost/mainwindow.h"
#include "tests/view/view_input_fixture.h"

namespace {

using testhost::CallLog;

// Drives the sink's right-click entry directly and reads the outcome from the call log. The fake
// document's fields choose the case, and they keep their values between clicks within a test, so a
// later click also sees what earlier steps set.
class ContextMenu : public ViewInputTest {
protected:
    // The menus shown since the last call.
    QStringList menus()
    {
        // CallLog::take hands out each line once, so calling this also uses up the lines that name
        // no menu. A test that needs other calls of the same click has to take the log itself.
        QStringList out;
        for (const QString& line : CallLog::take()) {
            // The prefix with its trailing space is 20 characters long, so mid(20) leaves just the
            // menu name: "CommandBars.FindBar CopyMenu" becomes "CopyMenu".
            if (line.startsWith(QLatin1String("CommandBars.FindBar ")))
                out << line.mid(20);
        }
        return out;
    }
    PdfAnnotationHandle annotationAt(int type, quint64 n = 3)
    {
        // The handle's number is what the other sets of the fake manager are keyed by. With the
        // default of 3, a test marks this same annotation by inserting 3 into openPopups, media or
        // withoutMenu. A second call with the same number replaces the type, and the last call
        // decides what lies under the pointer.
        const PdfAnnotationHandle h = handle(n);
        doc.annotations->types[h] = type;
        doc.annotations->atPoint = h;
        return h;
    }
    HRESULT rightClick(int32_t x = 100, int32_t y = 120) { return sink->showContextMenuAt(x, y); }
};

TEST_F(ContextMenu, TheGeneralMenusWhenNoAnnotationIsHit)
{
    rightClick();
    EXPECT_EQ(menus(), QStringList { "ViewportNone" });
    window->pointerMode = 1;
    rightClick();
    EXPECT_EQ(menus(), QStringList { "ViewportNone" });
    window->pointerMode = 0;
    // Events still pending from the first two clicks are delivered and their log lines dropped, so
    // that the notification checked below can only come from the click on the selection.
    QCoreApplication::sendPostedEvents();
    CallLog::take();
    // The area runs from 50 to 249 in both directions, so the default click at 100,120 falls
    // inside it.
    rig.textSelection->selectedArea = QRect(50, 50, 200, 200);
    rightClick();
    EXPECT_EQ(menus(), QStringList { "CopyMenu" });
    // menus() has already used up the lines of the click itself. Code 1191 turns up only after the
    // posted events are sent, which shows that the notification is queued and not made during the
    // click.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(callsOf({ "MainWindow.Notify" }), QStringList { "MainWindow.Notify code=1191" });
    doc.view->readingMode = 1;
    rightClick();
    const QStringList calls = CallLog::take();
    EXPECT_FALSE(called(calls, "CommandBars.FindBar"))
        << "no menu over a selection in reading mode";
    // Reading mode suppresses the menu but must leave the selection alone, so the user does not
    // lose it by a right click.
    EXPECT_FALSE(called(calls, "TextSelection.Clear"));
    doc.view->readingMode = 0;
    // The selected area has not been reset, so this also shows that form editing takes precedence
    // over the copy menu.
    doc.document->formEditMode = true;
    rightClick();
    EXPECT_EQ(menus(), QStringList { "FormEditRightMenu" });
}

TEST_F(ContextMenu, OutsideTheSelectionItIsClearedFirst)
{
    rightClick();
    // The order matters: the selection is cleared and the view refreshed before the menu is looked
    // up, so the menu opens over a view that no longer shows the old selection.
    EXPECT_EQ(callsOf({ "TextSelection.Clear", "View.Refresh", "CommandBars.FindBar" }),
        QStringList(
            { "TextSelection.Clear", "View.Refresh 0", "CommandBars.FindBar ViewportNone" }));
}

TEST_F(ContextMenu, ContentEditingMenusFollowTheSelectionKind)
{
    doc.document->editKind = 7;
    // Kinds 1 and 10 share one menu and differ only in the input point checked below. Kind 2 has
    // no menu, which the empty string stands for.
    const QList<QPair<int, QString>> rows { { 0, "MixedEditRightMenu" },
        { 1, "MixedEditTextRightMenu" }, { 3, "PathEditRightMenu" },
        { 4, "VectorDiagramEditRightMenu" }, { 9, "MixedEditMultipleSelectMenu" },
        { 10, "MixedEditTextRightMenu" }, { 12, "MultiplePathEditMenu" },
        { 13, "MultipleVectorDiagramEditMenu" }, { 15, "TableEditRightMenu" }, { 2, QString() } };
    for (const auto& row : rows) {
        doc.editor->selectionKind = row.first;
        EXPECT_EQ(rightClick(), S_OK);
        // The log is taken once and searched twice. Using menus() here would use up the lines that
        // the SetInputPoint check needs.
        const QStringList calls = CallLog::take();
        QStringList shown;
        for (const QString& line : calls) {
            if (line.startsWith(QLatin1String("CommandBars.FindBar ")))
                shown << line.mid(20);
        }
        EXPECT_EQ(shown, row.second.isEmpty() ? QStringList() : QStringList { row.second })
            << row.first;
        // Only kind 10 moves the input point to the click, although kind 1 opens the same menu.
        EXPECT_EQ(called(calls, "TextSelection.SetInputPoint"), row.first == 10);
    }
    // The loop ends with selection kind 2, which has no menu. Called directly, the editing step
    // reports that it did not handle the click, while the right click as a whole returned S_OK in
    // the same state.
    EXPECT_EQ(sink->showEditModeMenu(1, 2), S_CMD_NOTHANDLED);
}

TEST_F(ContextMenu, AnnotationMenusByType)
{
    struct Row {
        int type;
        QString menu;
    };
    const QList<Row> rows { { 3, "FreeTextMenu" }, { 36, "CommentSignMenu" },
        { 34, "CommentSignFieldMenu" }, { 8, "CommentMenu" } };
    for (const Row& row : rows) {
        annotationAt(row.type);
        rightClick();
        EXPECT_EQ(menus(), QStringList { row.menu }) << row.type;
    }
    annotationAt(8);
    // The 3 is the number of the handle that annotationAt uses by default, so this opens the note
    // of the annotation under the pointer, and the menu changes to its closing variant.
    doc.annotations->openPopups.insert(3);
    rightClick();
    EXPECT_EQ(menus(), QStringList { "CommentMenuClose" });
    doc.annotations->batchSignatures.insert(3);
    annotationAt(36);
    rightClick();
    EXPECT_EQ(menus(), QStringList { "CommentSignMenuBatch" });
    annotationAt(3);
    // The annotation under the pointer is itself the one being edited, which replaces the free
    // text menu by the one for selected text.
    doc.annotations->editing = handle(3);
    rightClick();
    EXPECT_EQ(menus(), QStringList { "FreeTextSelectionMenu" });
    // Editing has to end before the next case, or the state would carry over into it.
    doc.annotations->editing = PdfAnnotationHandle();
    doc.document->superNoteMode = true;
    annotationAt(8);
    rightClick();
    EXPECT_EQ(menus(), QStringList { "SuperNoteRightMenu" });
    doc.document->superNoteMode = false;
    // The type 8 annotation is still under the pointer, so measuring overrides the menu by type.
    doc.annotations->measuring = true;
    rightClick();
    EXPECT_EQ(menus(), QStringList { "MeasureToolRBmenu" });
}

TEST_F(ContextMenu, AnAnnotationBecomesSelectedAndCurrentWithItsMenu)
{
    const PdfAnnotationHandle h = annotationAt(8);
    rightClick();
    // The old current annotation and the selection are dropped before the new one is set. The hit
    // annotation is current by the time its menu is looked up, so commands in that menu can act on
    // it; the refresh comes last.
    EXPECT_EQ(
        callsOf({ "AnnotationManager.ClearSelection", "AnnotationManager.OpenPopupNote",
            "AnnotationManager.SetCurrentAnnotation", "CommandBars.FindBar", "View.Refresh" }),
        QStringList({ "AnnotationManager.SetCurrentAnnotation empty",
            "AnnotationManager.ClearSelection", "AnnotationManager.OpenPopupNote #3 0 1",
            "AnnotationManager.SetCurrentAnnotation #3", "CommandBars.FindBar CommentMenu",
            "View.Refresh 0" }));
    EXPECT_EQ(doc.annotations->current, h);
}

TEST_F(ContextMenu, AFormFieldOutsideFormEditingIsSelectedWithoutAMenu)
{
    doc.annotations->formFieldTypes.insert(20);
    annotationAt(20);
    rightClick();
    EXPECT_EQ(menus(), QStringList());
    // The click still has an effect without a menu: the field is made the current annotation.
    EXPECT_EQ(doc.annotations->current, handle(3));
    doc.document->formEditMode = true;
    rightClick();
    EXPECT_EQ(menus(), QStringList { "CommentFormFiledMenu" });
}

TEST_F(ContextMenu, AnAnnotationWithoutAMenuFallsThroughToTheGeneralMenus)
{
    annotationAt(8);
    // Type 8 normally has a menu, so the fallback seen here comes from this mark alone and not
    // from the type.
    doc.annotations->withoutMenu.insert(3);
    rightClick();
    EXPECT_EQ(menus(), QStringList { "ViewportNone" });
}

TEST_F(ContextMenu, PlacementModeOffersTheSignatureFieldMenuEverywhere)
{
    doc.document->placementMode = true;
    rightClick();
    // The current annotation is emptied twice because nothing lies under the pointer: once as the
    // reset and once in place of the annotation that was not found.
    EXPECT_EQ(callsOf({ "AnnotationManager.SetCurrentAnnotation", "CommandBars.FindBar" }),
        QStringList({ "AnnotationManager.SetCurrentAnnotation empty",
            "AnnotationManager.SetCurrentAnnotation empty",
            "CommandBars.FindBar CommentSignFieldMenu" }));
    // An annotation of type 8 would bring up CommentMenu outside placement mode; here it makes no
    // difference.
    annotationAt(8);
    rightClick();
    EXPECT_EQ(menus(), QStringList { "CommentSignFieldMenu" });
    doc.annotations->atPoint = PdfAnnotationHandle();
    doc.document->isSigned = true;
    rightClick();
    EXPECT_EQ(menus(), QStringList()) << "a signed document: no menu, the click is taken";
    annotationAt(15);
    // With placement mode off, the result depends on the annotation again, and a type 15
    // annotation under the pointer is left to other handlers.
    doc.document->placementMode = false;
    EXPECT_EQ(sink->showAnnotationMenu(1, 2), S_CMD_NOTHANDLED) << "type 15 counts as none";
}

TEST_F(ContextMenu, APageObjectFilledInAsAFormKeepsItsOwnMenu)
{
    auto* object = host.adopt(new testhost::TestObjectEditor);
    // The area contains the default click point 100,120, so the click lands on the object.
    object->area = QRectF(0, 0, 500, 500);
    doc.view->objectAtPoint = static_cast<IZObjectEditor*>(object);
    rightClick();
    EXPECT_EQ(menus(), QStringList());
    // menus() has already taken the new lines, so this reads CallLog::all(), which still holds
    // lines that were handed out before.
    EXPECT_TRUE(called(CallLog::all(), "View.ForwardPress object 0"));
    // Content editing comes before the page object: with the object still at the point, the
    // editing menu for selection kind 0 is shown.
    doc.document->editKind = 7;
    doc.editor->selectionKind = 0;
    rightClick();
    EXPECT_EQ(menus(), QStringList { "MixedEditRightMenu" });
    doc.view->objectAtPoint = nullptr;
}

TEST_F(ContextMenu, PortfoliosHaveNoContextMenu)
{
    doc.document->collection = true;
    rightClick();
    // The bare object names match any call on them, so the empty list proves that neither
    // annotations nor menus were even looked at.
    EXPECT_EQ(callsOf({ "AnnotationManager", "CommandBars" }), QStringList());
}

// Adds a catalog with one area on page 0 to the context menu fixture and drives the left-release
// step directly. The page view's origin 10,20 is added to each position, so the area found
// unrotated covers x 110 to 310 and y 120 to 320 in the view.
class CatalogRelease : public ContextMenu {
protected:
    void SetUp() override
    {
        // The base has to run first, since it sets up the document and view that are used right
        // after.
        ContextMenu::SetUp();
        doc.document->catalog = &catalog;
        pageView = host.adopt(new testhost::TestPageView(0, QRectF(10, 20, 600, 800)));
        doc.view->pageViews.insert(0, pageView);
        // x 100 to 300, y 500 to 700 in page units, of a page 600 by 800.
        catalog.areas.push_back(PdfCatalogArea { 0, 100, 300, 500, 700 });
        // Lines logged during setup are dropped, so each test sees just its own calls.
        CallLog::take();
    }
    void TearDown() override
    {
        // The document holds a pointer to a member of this fixture, so it is cleared while the
        // base still has the document.
        doc.document->catalog = nullptr;
        // The property sits on the application object, which outlives the test. An invalid
        // QVariant removes it, so that the mark cannot reach the next test.
        QCoreApplication::instance()->setProperty("IsJustFinishedDrawPolygonShape", QVariant());
        ContextMenu::TearDown();
    }
    HRESULT leftUp(int32_t x, int32_t y) { return sink->onLeftUpCatalogSelect(0x102, 0, 0, x, y); }
    QStringList highlights()
    {
        // Both calls are read together so that their order is checked as well: the highlight is
        // set before the menu opens.
        return callsOf({ "View.SetCatalogHighlight", "CommandBar.ShowPopup" });
    }

    testhost::TestCatalog catalog;
    testhost::TestPageView* pageView = nullptr;
};

TEST_F(CatalogRelease, TheAreaRectangleFollowsThePagesRotation)
{
    struct Row {
        int rotation;
        QPoint inside;
        QPoint outside;
        QString menuAt;
    };
    // The page view turns page points as a page shown with that rotation; the
    // menu opens beside the top-right corner of the area as it lands in the view.
    const QList<Row> rows {
        { 0, QPoint(210, 220), QPoint(60, 220), "316 120" },
        { 1, QPoint(610, 220), QPoint(610, 70), "716 120" },
        { 2, QPoint(410, 620), QPoint(410, 220), "516 520" },
        { 3, QPoint(210, 420), QPoint(60, 420), "316 320" },
    };
    for (const Row& row : rows) {
        pageView->rotation = row.rotation;
        // The size stays that of the unrotated page in every row; turning it is left to the page
        // view.
        pageView->pageSize = QSizeF(600, 800);
        doc.document->pageRotations[0] = row.rotation;
        leftUp(row.inside.x(), row.inside.y());
        EXPECT_EQ(highlights(),
            QStringList({ "View.SetCatalogHighlight true true",
                "CommandBar.ShowPopup CatalogSelectMenu " + row.menuAt }))
            << row.rotation;
        leftUp(row.outside.x(), row.outside.y());
        EXPECT_EQ(highlights(), QStringList { "View.SetCatalogHighlight false true" })
            << row.rotation;
    }
    // A rotation of 5 is none of the four quarter turns, so no area is found and the highlight is
    // switched off. The page view itself keeps rotation 3 from the last row.
    doc.document->pageRotations[0] = 5;
    leftUp(210, 220);
    EXPECT_EQ(highlights(), QStringList { "View.SetCatalogHighlight false true" });
}

TEST_F(CatalogRelease, TheMenuOpensBesideTheAreaOrInsideTheViewAtItsEdges)
{
    leftUp(210, 220);
    EXPECT_EQ(highlights(),
        QStringList({ "View.SetCatalogHighlight true true",
            "CommandBar.ShowPopup CatalogSelectMenu 316 120" }));
    // In a view 300 wide the menu no longer fits at 316, so it is moved left to 196, which is 104
    // short of the right edge. Its height in the view does not change.
    doc.view->viewportSize = QSize(300, 600);
    leftUp(210, 220);
    EXPECT_TRUE(called(highlights(), "CommandBar.ShowPopup CatalogSelectMenu 196 120"));
    // The page is scrolled up, so the area's top edge lies at -300 + 100 = -200, above the view.
    // The click at y -100 still hits the area, and the menu is held at y 6.
    pageView->rect = QRectF(10, -300, 600, 800);
    leftUp(210, -100);
    EXPECT_TRUE(called(highlights(), "CommandBar.ShowPopup CatalogSelectMenu 196 6"));
}

TEST_F(CatalogRelease, AViewportAtTheIntLimitHoldsTheMenuAtItsEnd)
{
    // Taking 104 from the smallest int would leave the range of int. The menu has to stay at that
    // smallest value and not wrap round to a large positive one.
    doc.view->viewportSize = QSize(std::numeric_limits<int>::min(), 600);
    leftUp(210, 220);
    EXPECT_TRUE(called(highlights(), "CommandBar.ShowPopup CatalogSelectMenu -2147483648 120"));
}

TEST_F(CatalogRelease, NoMenuWhileEditingOrReading)
{
    doc.view->readingMode = 1;
    leftUp(210, 220);
    EXPECT_EQ(highlights(), QStringList { "View.SetCatalogHighlight false true" });
    doc.view->readingMode = 0;
    doc.document->editKind = 7;
    leftUp(210, 220);
    EXPECT_EQ(highlights(), QStringList { "View.SetCatalogHighlight false true" });
    // The page view is removed before editing is switched off, so that for the last release the
    // lacking page view is the only reason left for no menu.
    doc.view->pageViews.clear();
    doc.document->editKind = 0;
    leftUp(210, 220);
    EXPECT_EQ(highlights(), QStringList { "View.SetCatalogHighlight false true" });
}

TEST_F(CatalogRelease, AFinishedPolygonOnlyResetsItsMarkOnce)
{
    QCoreApplication::instance()->setProperty("IsJustFinishedDrawPolygonShape", true);
    leftUp(5, 5);
    // While the mark is set, the release that ended the polygon must not count as a click: the
    // selection stays, no notification is sent and the view is just refreshed.
    EXPECT_EQ(callsOf({ "AnnotationManager.ClearSelection", "View.Refresh", "MainWindow.Notify" }),
        QStringList { "View.Refresh 0" });
    EXPECT_FALSE(QCoreApplication::instance()->property("IsJustFinishedDrawPolygonShape").toBool());
    // The mark was used up by the first release, so the same click now clears the selection and
    // notifies the window.
    leftUp(5, 5);
    EXPECT_EQ(callsOf({ "AnnotationManager.ClearSelection", "View.Refresh", "MainWindow.Notify" }),
        QStringList({ "AnnotationManager.ClearSelection", "MainWindow.Notify code=1170",
            "View.Refresh 0" }));
}

TEST_F(CatalogRelease, AnAnnotationClickOpensItsNoteAndTellsTheTool)
{
    annotationAt(8);
    doc.view->hit.kind = 17;
    // The release step works from the hit of the last pointer move and does not test the point
    // anew, so a move has to come first.
    pointer(0x103, 0xFFFF, 2, 5, 5); // a move records the hit
    CallLog::take();
    leftUp(5, 5);
    EXPECT_EQ(callsOf({ "AnnotationManager.OpenPopupNote", "ToolController.OnAnnotationClick",
                  "MainWindow.Notify" }),
        QStringList({ "AnnotationManager.OpenPopupNote #3 0 1", "ToolController.OnAnnotationClick",
            "MainWindow.Notify code=1169", "MainWindow.Notify code=1170" }));
    // The note stays closed and the tool is not told, but code 1170 is still sent, so the end of
    // the release is reported either way.
    rig.textSelection->segmentCount = 1;
    leftUp(5, 5);
    EXPECT_EQ(callsOf({ "AnnotationManager.OpenPopupNote", "MainWindow.Notify" }),
        QStringList { "MainWindow.Notify code=1170" })
        << "a text selection skips the click";
}

TEST_F(CatalogRelease, MediaEditingEndsAtAClickElsewhere)
{
    annotationAt(8);
    rig.media->editState = 3;
    // The annotation under the pointer is not marked as media yet. With the edit state at 3 the
    // step passes the click on, without a notification or a refresh.
    EXPECT_EQ(leftUp(5, 5), S_CMD_NOTHANDLED);
    EXPECT_EQ(callsOf({ "MainWindow.Notify", "View.Refresh" }), QStringList());
    // The same annotation now counts as media, and the release enters video editing.
    doc.annotations->media.insert(3);
    leftUp(5, 5);
    EXPECT_TRUE(called(CallLog::take(), "Editor.EnterVideoEditing"));
}

TEST_F(CatalogRelease, ASignableFieldIsSignedLaterAndASignedOneShowsItsState)
{
    testhost::TestPageClipTool clip;
    doc.view->pageClipTool = &clip;
    const PdfAnnotationHandle field = annotationAt(34, 9);
    doc.annotations->signableFields.insert(9);
    QList<PdfAnnotationHandle> delivered;
    // The lambda runs inside the emitting call, so the list is already filled when leftUp returns,
    // with no events to process.
    QObject::connect(sink, &ZPdfViewEvent::signalClickSignField,
        [&delivered](PdfAnnotationHandle h) { delivered << h; });
    leftUp(5, 5);
    // The test has to stop here on an empty list, because first() below needs an element.
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(delivered.first(), field);
    window->tool = 4;
    leftUp(5, 5);
    EXPECT_EQ(delivered.size(), 1) << "only without an annotation tool";
    window->tool = 0;

    // The field is still in signableFields, but with the document and the field signed the release
    // opens the note and activates the signature at the clicked point.
    doc.document->isSigned = true;
    doc.annotations->signedFields.insert(9);
    leftUp(5, 5);
    EXPECT_EQ(
        callsOf({ "AnnotationManager.OpenPopupNote", "AnnotationManager.ActivateSignatureAt" }),
        QStringList({ "AnnotationManager.OpenPopupNote #9 0 1",
            "AnnotationManager.ActivateSignatureAt 5 5" }));
    // Tool 35 keeps a signed field from being activated, just as tool 4 kept the signable one from
    // being delivered.
    window->tool = 35;
    leftUp(5, 5);
    EXPECT_FALSE(called(CallLog::take(), "AnnotationManager.ActivateSignatureAt"));
    // The clip tool is a local object and ends with this test body, before TearDown runs, so the
    // view must let go of it here.
    doc.view->pageClipTool = nullptr;
}

TEST_F(CatalogRelease, WithoutACatalogTheStepEndsAtOnce)
{
    doc.document->catalog = nullptr;
    // The step still returns S_OK, and the empty list below shows that neither the selection nor
    // the window was touched.
    EXPECT_EQ(leftUp(5, 5), S_OK);
    EXPECT_EQ(callsOf({ "AnnotationManager", "MainWindow" }), QStringList());
}

} // namespace
