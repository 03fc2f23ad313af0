// Notes, inserted text and attachments placed on release; free-text editing
// and its Esc; the double click and release over page objects; the drag-out;
// whether typing may start.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "testhost/view_services.h"
#include "tests/view/view_fixture.h"

namespace {

using testhost::CallLog;

// Sends releases, double clicks, Esc and free-text calls to the view's sink and checks both what
// it tells the host and in which order. Most tests set a tool or a document state, act once
// through the sink or leftRelease(), and read the filtered log; for some notifications a callback
// also captures the fields sent along. The helpers take away the annotate right, make files for
// the attachment picker and narrow the log to the calls about notes. State carries over within a
// test, so the tests put back what the next step must not see.
class FreeText : public ViewSinkTest {
protected:
    void SetUp() override
    {
        ViewSinkTest::SetUp();
        sink = dynamic_cast<ZPdfViewEvent*>(target);
        ui = host.uiService();
        if (auto* layout = dynamic_cast<testhost::TestViewLayout*>(doc.view->layout))
            layout->view = doc.view;
    }
    // Clears the annotate bit 0x20, 0xF3C becoming 0xF1C, and marks the document as restricted. A
    // test that goes on to allowed cases has to restore both fields.
    void refuseAnnotating()
    {
        doc.document->permissions = 0xF3C & ~0x20u;
        doc.document->permissionRestricted = 1;
    }
    // Makes a one-byte file, or a folder, in the scratch directory and returns its path. The QFile
    // closes at the end of its block, so the content is on disk before the path is used.
    QString file(const QString& name, bool folder = false)
    {
        const QString path = QDir(scratch.path()).filePath(name);
        if (folder) {
            QDir().mkpath(path);
        } else {
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write("x");
        }
        return path;
    }
    QStringList noteCalls()
    {
        return callsOf({ "AnnotationManager.CreateNoteAt", "MainWindow.SetTool", "View.Notify" });
    }

    ZPdfViewEvent* sink = nullptr;
    testhost::TestUiService* ui = nullptr;
    // Removes its directory and the files in it when the fixture is destroyed, so each test starts
    // with an empty one.
    QTemporaryDir scratch;
};

TEST_F(FreeText, NoteToolPlacesANoteAndEndsTheTool)
{
    window->tool = 3;
    leftRelease(100, 900);
    // The first argument is the page: y = 900 lies below a first page that starts at 10 and is 800
    // high, so it is 1, while a release at y = 100 gives 0 for attachments. The tool ends only
    // after the note exists, and the host is told last.
    EXPECT_EQ(noteCalls(),
        QStringList({ "AnnotationManager.CreateNoteAt 1 100 900", "MainWindow.SetTool 0",
            "View.Notify code=782" }));
}

// Each row blocks the note in a different way and then lifts the block. A refused note must leave
// the tool chosen so that the user can try elsewhere. CreateNoteAt itself is not forbidden,
// because in the "creation fails" row the view may well ask for the note before it learns of the
// failure.
TEST_F(FreeText, NoNoteWhereItCannotGo)
{
    window->tool = 3;
    struct {
        const char* name;
        std::function<void()> set;
        std::function<void()> undo;
    } rows[] = {
        { "moving", [&] { doc.annotations->moving = true; },
            [&] { doc.annotations->moving = false; } },
        { "resizing", [&] { doc.annotations->resizing = true; },
            [&] { doc.annotations->resizing = false; } },
        { "secondary drag", [&] { doc.annotations->secondaryDragging = true; },
            [&] { doc.annotations->secondaryDragging = false; } },
        { "signed", [&] { doc.document->isSigned = true; },
            [&] { doc.document->isSigned = false; } },
        { "XFA", [&] { doc.document->xfa = 1; }, [&] { doc.document->xfa = 0; } },
        { "over a link", [&] { doc.view->hit.kind = 2; }, [&] { doc.view->hit.kind = 0; } },
        { "edits pending", [&] { doc.annotations->finishPendingEdits = 0; },
            [&] { doc.annotations->finishPendingEdits = 1; } },
        { "edits answer 2", [&] { doc.annotations->finishPendingEdits = 2; },
            [&] { doc.annotations->finishPendingEdits = 1; } },
        { "creation fails", [&] { doc.annotations->createsNotes = 0; },
            [&] { doc.annotations->createsNotes = 1; } },
        { "annotating refused", [&] { refuseAnnotating(); },
            [&] {
                doc.document->permissions = 0xF3C;
                doc.document->permissionRestricted = 0;
            } },
    };
    for (const auto& row : rows) {
        row.set();
        leftRelease();
        const QStringList calls = noteCalls();
        EXPECT_FALSE(called(calls, "MainWindow.SetTool")) << row.name << ": the tool stays";
        EXPECT_FALSE(called(calls, "View.Notify")) << row.name;
        row.undo();
    }
}

TEST_F(FreeText, InsertTextOnlyOverText)
{
    window->tool = 11;
    // The first release has no text under it and must add nothing; with hit kind 1 the second
    // accounts for the single call expected.
    leftRelease();
    doc.view->hit.kind = 1;
    leftRelease();
    EXPECT_EQ(callsOf({ "Document.ApplyInsertTextTool" }),
        QStringList { "Document.ApplyInsertTextTool" });
}

TEST_F(FreeText, AttachmentOfARegularFileIsAdded)
{
    window->tool = 30;
    // Only the end of the name counts: ".lnk" in the middle does not make this a shortcut.
    host.app()->pickerPath = file(QStringLiteral("a.lnk.txt"));
    leftRelease();
    EXPECT_EQ(callsOf({ "Application.BrowseForFiles", "AnnotationManager.AddFileAttachmentAt",
                  "MainWindow.SetTool", "UiService.CreateDialog" }),
        QStringList({ "Application.BrowseForFiles 0xa4206 \"All Files (*.*)\" 1 0",
            QStringLiteral("AnnotationManager.AddFileAttachmentAt 0 100 100 %1")
                .arg(host.app()->pickerPath),
            "MainWindow.SetTool 0" }));
    // The tool ends on success only, so a failed add leaves it ready for another try.
    doc.annotations->addsAttachments = 0;
    leftRelease();
    EXPECT_EQ(callsOf({ "MainWindow.SetTool" }), QStringList()) << "a failed add keeps the tool";
}

TEST_F(FreeText, LinksFoldersAndMissingFilesAreRefused)
{
    window->tool = 30;
    const QString target = file(QStringLiteral("target.pdf"));
    const QString link = QDir(scratch.path()).filePath(QStringLiteral("link.pdf"));
    // The link has to exist and point to a regular PDF. Otherwise the loop would refuse it as a
    // missing file and say nothing about links.
    ASSERT_TRUE(QFile::link(target, link));
    // Covers a shortcut ending in capitals, a link to a good file, a folder and a path with
    // nothing behind it. Each one brings the dialog, no attachment, and the end of the tool.
    for (const QString& path : { file(QStringLiteral("Link.LNK")), link,
             file(QStringLiteral("folder"), true), QDir(scratch.path()).filePath("gone.pdf") }) {
        host.app()->pickerPath = path;
        // A refusal ends with SetTool 0, so the tool is chosen anew for each path.
        window->tool = 30;
        leftRelease();
        EXPECT_EQ(callsOf({ "AnnotationManager.AddFileAttachmentAt", "UiService.CreateDialog",
                      "MainWindow.SetTool" }),
            QStringList({ "UiService.CreateDialog id=16392 [Tips=This file type is not supported]",
                "MainWindow.SetTool 0" }))
            << path.toStdString();
    }
    // An empty path stands for a closed picker: the tool ends as after a refusal, but without the
    // dialog.
    host.app()->pickerPath.clear();
    window->tool = 30;
    leftRelease();
    EXPECT_EQ(callsOf({ "AnnotationManager.AddFileAttachmentAt", "UiService.CreateDialog",
                  "MainWindow.SetTool" }),
        QStringList { "MainWindow.SetTool 0" })
        << "cancelled";
    // The right is checked before the picker opens, and here the tool is left as it is.
    refuseAnnotating();
    window->tool = 30;
    leftRelease();
    EXPECT_EQ(callsOf({ "Application.BrowseForFiles", "MainWindow.SetTool" }), QStringList())
        << "no picker without the annotate right";
}

TEST_F(FreeText, EditingOpensWithTextOrAsEmpty)
{
    const PdfAnnotationHandle h = handle(4);
    doc.annotations->pendingTextEdits = QStringList { QStringLiteral("a") };
    doc.annotations->texts[4] = QStringLiteral("words");
    doc.annotations->tags[4] = 9;
    QString last;
    // Writes the fields of notification 554 into one string, in the order tag, handle, x, y, two
    // values and flag. It is not called for 555, so last then keeps its old content.
    doc.view->notify.answer<tvoEditFreeTextNotify>(554, [&](tvoEditFreeTextNotify& r) {
        last = QStringLiteral("%1 #%2 %3 %4 %5 %6 %7")
                   .arg(r.tag)
                   .arg(r.handle.word1)
                   .arg(r.x)
                   .arg(r.y)
                   .arg(r.value1)
                   .arg(r.value2)
                   .arg(r.flag);
    });
    sink->notifyFreeTextAt(30, 40, h);
    EXPECT_EQ(callsOf({ "MainWindow.Notify", "View.Notify" }),
        QStringList({ "MainWindow.Notify code=1141", "View.Notify code=554" }));
    // Tag 9 and handle 4 come from the annotation, 30 and 40 from the call; the two values and the
    // flag stay 0 when editing opens at a point.
    EXPECT_EQ(last, "9 #4 30 40 0 0 0");
    // Without text the host gets 555 in place of 554.
    doc.annotations->texts[4].clear();
    sink->notifyFreeTextAt(30, 40, h);
    EXPECT_EQ(callsOf({ "View.Notify" }), QStringList { "View.Notify code=555" });

    // The host's end of an edit reopens it without a point.
    doc.annotations->texts[4] = QStringLiteral("words");
    doc.annotations->editedFreeText = h;
    // The open session is closed before the host is told. The arguments 7 and 8 arrive as the two
    // values.
    sink->onFreeTextEditEnded(7, 8);
    EXPECT_EQ(
        callsOf({ "AnnotationManager.CloseTextEditSession", "MainWindow.Notify", "View.Notify" }),
        QStringList({ "AnnotationManager.CloseTextEditSession", "MainWindow.Notify code=1141",
            "View.Notify code=554" }));
    // A coordinate of -1000000 stands for "no point", printed in short form because x and y are
    // floating-point; the flag is 1 instead of 0.
    EXPECT_EQ(last, "9 #4 -1e+06 -1e+06 7 8 1");

    // Nothing without pending edits, or on a signed document.
    doc.annotations->pendingTextEdits.clear();
    sink->notifyFreeTextAt(30, 40, h);
    // The pending edit is put back so that signing alone explains the silence of the second call.
    doc.annotations->pendingTextEdits = QStringList { QStringLiteral("a") };
    doc.document->isSigned = true;
    sink->notifyFreeTextAt(30, 40, h);
    EXPECT_EQ(callsOf({ "MainWindow.Notify", "View.Notify" }), QStringList());
}

TEST_F(FreeText, EndingIsSilentWithoutAnEditedAnnotation)
{
    sink->endFreeTextEditing();
    EXPECT_EQ(callsOf({ "View.Notify", "AnnotationManager.SetEditingAnnotation" }), QStringList());
    // With an annotation in editing, the mark on it is cleared first, so a host that reacts to 554
    // no longer finds it being edited.
    doc.annotations->editing = handle(3);
    sink->endFreeTextEditing();
    EXPECT_EQ(callsOf({ "View.Notify", "AnnotationManager.SetEditingAnnotation" }),
        QStringList({ "AnnotationManager.SetEditingAnnotation empty", "View.Notify code=554" }));
}

// Esc ends the one thing that is active, then switches off the six box modes in a fixed order, and
// answers S_CMD_NOTHANDLED when nothing is on. The watched list also holds the calls of the other
// cases, so an unexpected extra step fails the comparison.
TEST_F(FreeText, EscEndsWhatIsOnAndResetsTheBoxModes)
{
    const QStringList resets { "MainWindow.SetFreeTextBoxMode false",
        "Editor.SetTypewriterMode false", "MainWindow.SetTextCommentBoxMode false",
        "Editor.SetTextBoxMode false", "MainWindow.SetInstructBoxMode false",
        "Editor.SetCalloutMode false" };
    const QStringList watched { "MainWindow.SetFreeTextBoxMode", "Editor.SetTypewriterMode",
        "MainWindow.SetTextCommentBoxMode", "Editor.SetTextBoxMode",
        "MainWindow.SetInstructBoxMode", "Editor.SetCalloutMode", "Editor.CancelPathStep",
        "Editor.SetFormatBrush", "FormManager.EndFormTool", "Document.SetFormFillMode",
        "View.Notify", "ToolController.Disengage" };
    // Key 27 is Esc.
    auto esc = [&] { return sink->onEscapeFreeText(0x202, 27, 0); };
    doc.document->formFillMode = false;
    EXPECT_EQ(esc(), S_CMD_NOTHANDLED);
    EXPECT_EQ(callsOf(watched), resets);

    doc.editor->editMode = 3;
    esc();
    EXPECT_EQ(callsOf(watched), QStringList { "View.Notify code=554" } + resets);
    doc.editor->editMode = 0;

    doc.toolController->engaged = true;
    esc();
    EXPECT_EQ(callsOf(watched), QStringList { "ToolController.Disengage" } + resets);

    // In form-fill mode the form manager ends its tool and the mode itself stays on. Without a
    // manager the document leaves the mode instead.
    doc.document->formFillMode = true;
    esc();
    EXPECT_EQ(callsOf(watched), QStringList { "FormManager.EndFormTool" } + resets);
    doc.document->formManager = nullptr;
    esc();
    EXPECT_EQ(callsOf(watched), QStringList { "Document.SetFormFillMode false" } + resets);
    doc.document->formManager = rig.forms;
    doc.document->formFillMode = false;

    doc.document->editKind = 7;
    doc.editor->formatBrush = true;
    esc();
    EXPECT_EQ(callsOf(watched), QStringList { "Editor.SetFormatBrush false" } + resets);
    doc.editor->formatBrush = false;
    doc.editor->editMode = 7;
    doc.editor->pathStepPending = true;
    // A pending path step uses up the key: S_OK, one call and no resets, so the first Esc takes
    // back the step and leaves the modes alone.
    EXPECT_EQ(esc(), S_OK);
    EXPECT_EQ(callsOf(watched), QStringList { "Editor.CancelPathStep 0" }) << "the path step alone";
}

TEST_F(FreeText, DoubleClickAndReleaseOverObjectsTellTheSuperNoteState)
{
    testhost::TestObjectEditor* object = objectUnderPointer();
    object->doubleClickAnswer = 1;
    doc.document->superNoteMode = true;
    doc.annotations->atPoint = handle(5);
    doc.view->clickValue = 4;
    // Starts at -1, a value the test does not send, so that 4 proves the callback ran and carried
    // clickValue.
    int32_t state = -1;
    doc.view->notify.answer<tvoPdfAnnotationUpdateStateNotify>(
        540, [&](tvoPdfAnnotationUpdateStateNotify& r) { state = r.state; });
    EXPECT_EQ(sink->onAnnotationDoubleClick(110, 40, nullptr), S_FALSE);
    // The host hears of the state before the object gets the double click. The object's point is
    // less the page offset: 110 - 10 = 100 and 40 - 10 = 30.
    EXPECT_EQ(callsOf({ "View.SetClickPoint", "ObjectEditor.OnDoubleClick", "View.Notify" }),
        QStringList({ "View.SetClickPoint 110 40", "View.Notify code=540",
            "ObjectEditor.OnDoubleClick 100 30" }));
    EXPECT_EQ(state, 4);

    PdfHitRecord hit;
    hit.flag = 1;
    hit.kind = 2;
    // The hit kind picks the way: 2 forwards a link release and then sends 539, 20 forwards an
    // object release, and 10 is left unhandled until the annotations report a hit on a target.
    EXPECT_EQ(sink->onReleaseOverObject(110, 40, &hit), S_OK) << "a link release is taken";
    EXPECT_EQ(callsOf({ "View.ForwardLinkRelease", "View.Notify" }),
        QStringList({ "View.ForwardLinkRelease 0x102 110 40", "View.Notify code=539" }));
    hit.kind = 20;
    EXPECT_EQ(sink->onReleaseOverObject(110, 40, &hit), S_OK);
    EXPECT_TRUE(called(CallLog::take(), "View.ForwardObjectRelease 0x102 110 40"));
    hit.kind = 10;
    EXPECT_EQ(sink->onReleaseOverObject(110, 40, &hit), S_CMD_NOTHANDLED);
    doc.annotations->hitsTarget = true;
    EXPECT_EQ(sink->onReleaseOverObject(110, 40, &hit), S_OK);
}

TEST_F(FreeText, DragOutArmsAndDrops)
{
    auto* dragOut = host.adopt(new testhost::TestDragOut);
    doc.view->dragOut = dragOut;
    doc.view->splitTool = host.adopt(new testhost::TestSplitTool);
    dragOut->canStart = true;
    auto* pdfApp = host.app();
    // Registers the application under the PDF interface id; the expected Application.Notify 584 is
    // sent to this object.
    pdfApp->interfaces.append({ IID_IZPdfApplication, static_cast<IZApplication*>(pdfApp) });
    objectUnderPointer();
    leftPress();
    pointer(0x10A, 0);
    EXPECT_TRUE(called(CallLog::take(), "DragOut.SetArmed true"));
    leftRelease(200, 210);
    // take() above emptied the log, so this list holds the release alone: the drop happens while
    // still armed, disarming follows, and 791 comes last.
    EXPECT_EQ(callsOf({ "Application.Notify", "DragOut", "View.Notify" }),
        QStringList({ "Application.Notify code=584", "DragOut.DropAt 200 210",
            "DragOut.SetArmed false", "View.Notify code=791" }));
    // Not armed over an annotation's area, with a tool, or when the object refuses.
    for (auto setup : std::vector<std::function<void()>> { [&] { doc.view->hit.kind = 3; },
             [&] { window->tool = 3; }, [&] { dragOut->canStart = false; },
             [&] { doc.document->editKind = 7; } }) {
        setup();
        leftPress();
        pointer(0x10A, 0);
        EXPECT_FALSE(called(CallLog::take(), "DragOut.SetArmed true"));
        leftRelease();
    }
}

TEST_F(FreeText, DragOutIsCancelledForAFieldObject)
{
    auto* dragOut = host.adopt(new testhost::TestDragOut);
    doc.view->dragOut = dragOut;
    doc.view->splitTool = host.adopt(new testhost::TestSplitTool);
    dragOut->canStart = true;
    objectUnderPointer();
    leftPress();
    pointer(0x10A, 0);
    // The resize begins after the drag-out was armed, so the decision has to be made again at the
    // release: it is cancelled and nothing is dropped.
    doc.annotations->resizing = true;
    CallLog::take();
    leftRelease();
    EXPECT_EQ(callsOf({ "DragOut.Cancel", "DragOut.DropAt" }), QStringList { "DragOut.Cancel" });
}

// Type 1 needs tool 2, while type 3 is allowed with no tool chosen. Slides and form editing refuse
// it whatever the tool, and each flag is cleared before the next is tried.
TEST_F(FreeText, MayAnnotateByToolTypeAndState)
{
    EXPECT_EQ(sink->mayAnnotate(3), 1);
    window->tool = 34;
    EXPECT_EQ(sink->mayAnnotate(3), 0) << "the image tool never types";
    window->tool = 3;
    EXPECT_EQ(sink->mayAnnotate(1), 0);
    window->tool = 2;
    EXPECT_EQ(sink->mayAnnotate(1), 1);
    doc.view->playingSlides = true;
    EXPECT_EQ(sink->mayAnnotate(3), 0);
    doc.view->playingSlides = false;
    doc.document->formEditMode = true;
    EXPECT_EQ(sink->mayAnnotate(3), 0);
    doc.document->formEditMode = false;
    rig.forms->SetActiveDateKind(2);
    CallLog::take();
    // Not a pure question: for type 29 with a date kind active, the answer 1 comes with a reset of
    // edit state, edit kind, modes, tool and date kind. A caller must expect the tool to be gone
    // afterwards.
    EXPECT_EQ(sink->mayAnnotate(29), 1);
    EXPECT_EQ(callsOf({ "Document.SetEditState", "Document.SetEditKind", "Editor.SetEditMode",
                  "Editor.SetTypewriterMode", "MainWindow.SetTool", "MainWindow.SetPointerMode",
                  "FormManager.SetActiveDateKind" }),
        QStringList({ "Document.SetEditState 0", "Document.SetEditKind 0", "Editor.SetEditMode 0",
            "Editor.SetTypewriterMode false", "MainWindow.SetTool 0", "MainWindow.SetPointerMode 0",
            "FormManager.SetActiveDateKind 0" }));
}

} // namespace
