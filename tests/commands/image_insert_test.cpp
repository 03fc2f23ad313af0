// Image insertion as the host runs it: how a run starts, the filter, the
// dialog, the size limit, the remembered folder and the modes it leaves.
#include "commands/pages/image_insert_commands.h"
#include "entry/module_state.h"
#include "testhost/content_edit.h"
#include "testhost/docinfo.h"
#include "tests/support/insert_file_test.h"

namespace {

// Both ids run image insertion; the tests key the entrance under AddImage even when they run the
// other one.
constexpr uint32_t AddImage = 3076, EditContentInsertImage = 1085;

// The order of the patterns counts, because the tests compare the whole filter text and not its
// parts.
const QString kPictures = QStringLiteral("*.jpg;*.jpeg;*.jpe;*.png;*.bmp;*.gif;*.tif;*.tiff");
// Starts with a bar because it is appended to the "All Pictures" entry. Labels and pattern lists
// alternate, and each label repeats its patterns in brackets.
const QString kFilterTail
    = QStringLiteral("|Portable Network Graphics(*.png)|*.png"
                     "|JPEG File InterChange Format(*.jpg;*.jpeg;*.jpe)|*.jpg;*.jpeg;*.jpe"
                     "|Windows Bitmap(*.bmp)|*.bmp|Graphics Interchange Format(*.gif)|*.gif"
                     "|Tag Image File Format(*.tif;*.tiff)|*.tif;*.tiff");

// Gives each test a fixed list of image formats, a recording image tool and a protected copy of
// the remembered folder. The format source and the folder are global to the process, so whatever
// SetUp replaces has to be put back in TearDown, or the next test would start from this one's
// values.
class ImageInsertTest : public InsertFileTest {
protected:
    void SetUp() override
    {
        InsertFileTest::SetUp();
        // With a fixed list the filter does not depend on the image plugins of the machine. There
        // is no "heif" in it, so the plain filter is the starting point of every test here.
        moranehelper::SetImageFormatSource([] { return QList<QByteArray> { "png", "jpg" }; });
        tool = host.adopt(new testhost::TestImageTool);
        doc.view->imageTool = tool;
        savedFolder = morane::g_lastImageFolder;
    }
    void TearDown() override
    {
        // The global state is undone before the base class takes its own part down, the reverse of
        // the order in SetUp.
        moranehelper::SetImageFormatSource(nullptr);
        morane::g_lastImageFolder = savedFolder;
        InsertFileTest::TearDown();
    }
    // Takes the argument of the last BeginEdit in the log: "Editor.BeginEdit 14" gives "14". When
    // no edit began the answer is an empty string, so a comparison fails with a readable message
    // and last() is not called on an empty list.
    QString beginKind()
    {
        const QStringList begun = callsOf({ "Editor.BeginEdit" });
        return begun.isEmpty() ? QString() : begun.last().section(' ', 1);
    }

    QString savedFolder;
    testhost::TestImageTool* tool = nullptr;
};

TEST_F(ImageInsertTest, FilterEntries)
{
    // An entry is the label, the patterns joined by semicolons in brackets, a bar, and the same
    // patterns again.
    EXPECT_EQ(moranehelper::MakeFilterEntry("All Pictures", { "*.jpg", "*.png" }),
        "All Pictures(*.jpg;*.png)|*.jpg;*.png");
    EXPECT_EQ(moranehelper::BuildImageInsertFilter(),
        "All Pictures(" + kPictures + ")|" + kPictures + kFilterTail);
    // Only "heif" byte for byte offers the HEIF pictures.
    moranehelper::SetImageFormatSource([] { return QList<QByteArray> { "png", "HEIF" }; });
    EXPECT_FALSE(moranehelper::IsHeifSupported());
    EXPECT_FALSE(moranehelper::BuildImageInsertFilter().contains("heic"));
    moranehelper::SetImageFormatSource([] { return QList<QByteArray> { "png", "heif" }; });
    EXPECT_TRUE(moranehelper::IsHeifSupported());
    // The order of the three patterns differs by place: heic, heif, hif at the end of the joint
    // entry, but heif, heic, hif in the entry of their own. Both orders are fixed by the
    // comparison below.
    const QString withHeif = kPictures + ";*.heic;*.heif;*.hif";
    EXPECT_EQ(moranehelper::BuildImageInsertFilter(),
        "All Pictures(" + withHeif + ")|" + withHeif + kFilterTail
            + "|High Efficiency Image File Format(*.heif;*.heic;*.hif)|*.heif;*.heic;*.hif");
}

TEST_F(ImageInsertTest, SizeLimitMissingFileCancelAndTwoFiles)
{
    // One answer of the file dialog and what must follow. Several chosen files travel in names as
    // one string with bars between them; tip tells whether the size message is shown.
    struct Row {
        const char* what;
        QString names;
        int32_t result;
        bool inserted;
        bool tip;
    };
    // The limit is inclusive: 20 * 1024 * 1024 = 20971520 bytes still goes in, and 20971521 is
    // refused with a message.
    const QString fits = file("fits.png", 20971520);
    const QString over = file("over.png", 20971521);
    const Row rows[] = {
        { "20 MiB", fits, 0, true, false },
        { "one byte more", over, 1, false, true },
        { "missing", QDir(scratch.path()).filePath("missing.png"), 1, false, false },
        { "two files", fits + "|" + over, 0, true, false },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        tool->insertedFiles.clear();
        // Starting from another folder makes the check at the end of the loop meaningful: the
        // folder of the chosen file is remembered even when the file itself is refused.
        morane::g_lastImageFolder = QDir::homePath();
        choose(r.names);
        EXPECT_EQ(exec(AddImage, params), r.result);
        EXPECT_EQ(tool->insertedFiles, r.inserted ? QStringList { fits } : QStringList());
        const QStringList calls = callsOf(
            { "Document.NotifyObjectInserted", "UiService.CreateDialog", "Editor.EndEdit" });
        EXPECT_EQ(calls.contains("Document.NotifyObjectInserted"), r.inserted);
        EXPECT_EQ(
            !calls.filter("id=16388 [Tips=The size of the inserted image is too large.]").isEmpty(),
            r.tip);
        // Once a file was chosen the edit is closed with true, whether the picture went in or not.
        // Only the cancelled dialog below closes it with false.
        EXPECT_EQ(calls.filter("Editor.EndEdit"), QStringList { "Editor.EndEdit true" });
        EXPECT_EQ(morane::g_lastImageFolder, scratch.path());
    }
    // Cancelled: the editor's insertion ends, the folder stays.
    ui->fileDialogAnswer = 0;
    morane::g_lastImageFolder = scratch.path();
    EXPECT_EQ(exec(AddImage, params), 1);
    EXPECT_EQ(callsOf({ "Editor.EndEdit" }), QStringList { "Editor.EndEdit false" });
    EXPECT_EQ(morane::g_lastImageFolder, scratch.path());
}

TEST_F(ImageInsertTest, TheDialogMap)
{
    morane::g_lastImageFolder = scratch.path();
    ui->fileDialogAnswer = 0;
    exec(AddImage, params);
    const QVector<QPair<QString, QString>> pairs = lastFileDialog();
    // The pairs are read by position below, so a wrong count has to end the test before an index
    // runs past the end. Of the 12 pairs, mid(9) takes the last three, 9 to 11.
    ASSERT_EQ(pairs.size(), 12);
    EXPECT_EQ(pairs[0], qMakePair(QStringLiteral("Title"), QStringLiteral("Open")));
    EXPECT_EQ(pairs[1], qMakePair(QStringLiteral("Options"), QStringLiteral("0x484206")));
    EXPECT_EQ(pairs[7], qMakePair(QStringLiteral("InitialDir"), scratch.path()));
    EXPECT_EQ(pairs.mid(9),
        (QVector<QPair<QString, QString>> { { "BusinessFrom", "FD_Pdf_ImageInsert" },
            { "returnFilePath", "1" }, { "SelectFilter", "ImageType" } }));
    // A remembered folder that is gone opens the home folder.
    morane::g_lastImageFolder = deletedFolder();
    // Clearing the recorded requests keeps the first dialog out of the check on the second.
    ui->dialogRequests.clear();
    exec(AddImage, params);
    EXPECT_EQ(initialDir(), QDir::homePath());
}

TEST_F(ImageInsertTest, StartRows)
{
    // One way to start the command. position is the source in the enter event, source the one in
    // the action event, and kind the argument of BeginEdit; the three vary independently.
    struct Row {
        const char* what;
        std::function<void()> set;
        const char* position;
        const char* source;
        const char* kind;
    };
    // The entrance alone does not decide. Value 1 gives kind 20, but with the control id
    // "AddImage" it gives 14; value 3 gives 14, but 26 while a form is being filled and 7 in
    // picture editing.
    const Row rows[] = {
        { "default", [] {}, "tab_insert", "tab_insert", "14" },
        { "entrance 1", [&] { params->keyed.insert(commandKey(PropValue, AddImage), 1); }, "trcp",
            "tab_insert", "20" },
        { "entrance 3", [&] { params->keyed.insert(commandKey(PropValue, AddImage), 3); },
            "rightmenu_addpic", "rightmenu_addpic", "14" },
        { "form filling",
            [&] {
                params->keyed.insert(commandKey(PropValue, AddImage), 3);
                doc.document->formFillMode = true;
            },
            "form", "FillForm", "26" },
        { "AddImage control",
            [&] {
                params->keyed.insert(commandKey(PropValue, AddImage), 1);
                params->triggerProperties.insert("id", "AddImage");
            },
            "tab_insert", "rmenu_insert", "14" },
        { "picture editing",
            [&] {
                params->keyed.insert(commandKey(PropValue, AddImage), 3);
                params->triggerProperties.insert("id", "PdfEditAddImage");
                doc.editor->editMode = 4;
                doc.document->imageEditing = true;
            },
            "tab_picedit", "tab_editpic", "7" },
    };
    // The events and BeginEdit come whether or not a file is chosen, so the dialog can be
    // cancelled in each row.
    ui->fileDialogAnswer = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The rows share params and the document, and each sets only what it needs. Without this
        // reset the form filling row would still be in force in the rows after it.
        params->keyed.clear();
        params->triggerProperties.clear();
        doc.document->formFillMode = false;
        doc.editor->editMode = 0;
        doc.document->imageEditing = false;
        r.set();
        // Reading the events and the log empties them, so the checks below see this run alone.
        events();
        testhost::CallLog::take();
        exec(AddImage, params);
        EXPECT_EQ(events(),
            QStringList({ QStringLiteral(R"(event pdf_addevalue_editpic_enter source="%1")")
                              .arg(r.position),
                QStringLiteral(
                    R"(event pdf_addevalue_editpic_action click="insertpic" source="%1")")
                    .arg(r.source) }));
        EXPECT_EQ(beginKind(), r.kind);
    }
    // 1085 reports its own entrance first and reads 3076's Value.
    params->keyed.clear();
    params->triggerProperties.clear();
    doc.editor->editMode = 0;
    doc.document->imageEditing = false;
    params->keyed.insert(commandKey(PropValue, AddImage), 1);
    exec(EditContentInsertImage, params);
    // value(0) gives an empty string when nothing was sent, where operator[] would run past the
    // end.
    EXPECT_EQ(
        events().value(0), R"(event pdf_addevalue_pdfmixedit_enter source="pdfmixedit_addpic")");
    EXPECT_EQ(beginKind(), "20");
}

TEST_F(ImageInsertTest, ModifyRefusedAfterTheEvents)
{
    // Clears just the modify bit: 0xF3C without 8 is 0xF34. All other rights stay, so the refusal
    // can be put down to this bit.
    doc.document->permissions = 0xF3C & ~8u;
    doc.document->permissionRestricted = 1;
    doc.document->filePath = QStringLiteral("/docs/report.pdf");
    ui->values.insert(41034, true);
    doc.document->documentInfo = host.adopt(new testhost::TestDocumentInfo);
    EXPECT_EQ(exec(AddImage, params), 1);
    const QStringList sent = events();
    // The two usual events go out before the rights are checked; the third reports the refused
    // operation. The count is asserted first because sent[2] is read next.
    ASSERT_EQ(sent.size(), 3);
    EXPECT_TRUE(sent[2].startsWith(QLatin1String("event pdf_information_file")));
    EXPECT_TRUE(sent[2].contains(R"(app_action="insert_image" app_name="Edit_InsertImage")"));
    // The refusal comes before the editor or the tool is touched, so there is no edit left open to
    // close.
    EXPECT_TRUE(lastFileDialog().isEmpty());
    EXPECT_TRUE(callsOf({ "Editor.BeginEdit", "MainWindow.SetTool" }).isEmpty());
    // The state follows the modify bit under permission-password security.
    doc.document->securityType = 2;
    EXPECT_EQ(state(AddImage), "E=0 Val=-1 V=1");
    doc.document->permissions = 0xF3C;
    EXPECT_EQ(state(AddImage), "E=1 Val=-1 V=1");
    host.closeDocument();
    EXPECT_EQ(state(AddImage), "E=0 Val=-1 V=1");
    // Closing cleared the active document and view. They are put back, and the modify bit is set
    // again, so that the missing image tool is what stops the next run.
    host.app()->activeDocument = doc.document;
    host.app()->activeView = doc.view;
    // Without the image tool the run stops before its events.
    doc.view->imageTool = nullptr;
    EXPECT_EQ(exec(AddImage, params), 1);
    EXPECT_TRUE(events().isEmpty());
}

TEST_F(ImageInsertTest, LeavingTheModes)
{
    struct Row {
        int mode;
        bool imageEditing;
        QStringList calls;
    };
    // Each mode has its own way out. Mode 1 needs five calls in exactly this order, modes 2 and 5
    // need one each, and modes 4 and 9 need none of the watched calls.
    const Row rows[] = {
        { 1, false,
            { "Document.SetEditKind 0", "Editor.SetFormatBrush false",
                "Document.SetTextEditing false", "Document.SetEditState 0",
                "Editor.SetEditMode 0" } },
        { 2, false, { "Editor.FinishTextInput" } },
        { 5, false, { "Editor.LeaveEditMode5" } },
        { 4, false, {} },
        { 9, false, {} },
        // Picture editing stays on.
        { 4, true, {} },
    };
    const QStringList watched { "Document.SetEditKind", "Editor.SetFormatBrush",
        "Document.SetTextEditing", "Document.SetEditState", "Editor.SetEditMode",
        "Editor.FinishTextInput", "Editor.LeaveEditMode5" };
    // Even a cancelled insertion leaves the mode; it is not restored afterwards by any watched
    // call.
    ui->fileDialogAnswer = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        doc.editor->editMode = r.mode;
        doc.document->imageEditing = r.imageEditing;
        testhost::CallLog::take();
        exec(AddImage, params);
        QStringList got;
        for (const QString& line : testhost::CallLog::take()) {
            // Log lines carry arguments, so only the first word is looked up:
            // "Document.SetEditKind 0" is matched as "Document.SetEditKind". Other calls are
            // dropped, while the kept ones stay in their order.
            if (watched.contains(line.section(' ', 0, 0)))
                got << line;
        }
        EXPECT_EQ(got, r.calls);
    }
    // The pending task, the tools and the pointer go first.
    auto* task = host.adopt(new testhost::TestPendingTask);
    doc.document->pendingTask = task;
    window->pointerMode = 1;
    exec(AddImage, params);
    // The list fixes the order across three objects: the task is finished first, the pointer is
    // reset next, and only then does the edit begin.
    EXPECT_EQ(callsOf({ "PendingTask.Finish", "CursorService.SetCursor", "Editor.BeginEdit" }),
        QStringList({ "PendingTask.Finish", "CursorService.SetCursor 200",
            "CursorService.SetCursor 201", "Editor.BeginEdit 14" }));
    EXPECT_EQ(window->pointerMode, 0);
}

} // namespace
