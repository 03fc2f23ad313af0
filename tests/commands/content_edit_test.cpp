// The content-edit modes and their three helpers, driven as the host drives
// them: the order of the mode switches, the reports, the states.
#include "commands/file_edit/content_edit_commands.h"
#include "platform/suite/zsuite_config.h"
#include "testhost/content_edit.h"
#include "tests/support/command_test.h"

namespace {

constexpr uint32_t EditText = 1025, EditImage = 1026, EditExit = 1027, EditInsertText = 1035,
                   EditContent = 1083, EditContentInsertText = 1084, ShowContentFrame = 1086,
                   CopyAsImage = 42594;

class ContentEditTest : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        doc.view->imageTool = &imageTool;
    }
    void TearDown() override
    {
        doc.view->imageTool = nullptr;
        CommandTest::TearDown();
    }
    testhost::TestCommandParams* control(const char* id)
    {
        testhost::TestCommandParams* p = host.newParams();
        p->triggerProperties.insert(QStringLiteral("id"), QString::fromLatin1(id));
        return p;
    }
    static QString editSource(const char* source)
    {
        return QStringLiteral(
            "event pdf_addevalue_pdfeditsource filetype=\"commonfile\" source=\"%1\"")
            .arg(QLatin1String(source));
    }
    testhost::TestImageTool imageTool;
};

TEST_F(ContentEditTest, ImageEditingTogglesWithTheHandTool)
{
    imageTool.selected = { 1, 7 };
    const QStringList watched { "MainWindow.SetImageEditMode", "Editor.SetEditMode",
        "Document.SetImageEditing", "Document.SetHandTool", "Editor.BeginEdit", "ImageTool" };
    EXPECT_EQ(exec(EditImage), 0);
    EXPECT_EQ(callsOf(watched),
        // The free-text mode is left first (editor mode 0 counts as one).
        QStringList(
            { "Editor.SetEditMode 0", "MainWindow.SetImageEditMode true", "Editor.SetEditMode 4",
                "Document.SetImageEditing true", "Document.SetHandTool false true",
                "Editor.BeginEdit 7", "ImageTool.GetSelectedObject", "ImageTool.SetActive true" }));
    EXPECT_EQ(events(),
        QStringList({ "event pdf_addevalue_editpic_enter source=\"tab_edit\"",
            "event pdf_addevalue_editpic_action click=\"editpic\" source=\"tab_edit\"" }));
    EXPECT_EQ(state(EditImage), QStringLiteral("E=1 Val=-1 C=1"));

    EXPECT_EQ(exec(EditImage), 0);
    EXPECT_EQ(callsOf(watched),
        QStringList({ "MainWindow.SetImageEditMode true", "Document.SetImageEditing false",
            "Editor.SetEditMode 0", "Document.SetHandTool true true", "ImageTool.Deactivate" }));
    EXPECT_EQ(state(EditImage), QStringLiteral("E=1 Val=-1 C=0"));

    // The event goes out before a refusal.
    doc.document->permissions = 0xF3C & ~8u;
    doc.document->permissionRestricted = 1;
    events();
    EXPECT_EQ(exec(EditImage), 1);
    EXPECT_EQ(events().size(), 2);
    EXPECT_TRUE(callsOf(watched).isEmpty());
}

TEST_F(ContentEditTest, ExitEditMode)
{
    const QStringList watched { "AnnotationManager.ClearSelection", "Editor.SetTypewriterMode",
        "MainWindow.SetFreeTextBoxMode", "MainWindow.SetTextCommentBoxMode",
        "MainWindow.SetInstructBoxMode", "Editor.LeaveEditMode5", "Document.SetImageEditing",
        "View.Notify", "View.Refresh" };
    // Mode 5 is only left, nothing else is touched.
    doc.editor->editMode = 5;
    EXPECT_EQ(exec(EditExit), 0);
    EXPECT_EQ(callsOf(watched),
        QStringList({ "AnnotationManager.ClearSelection", "MainWindow.SetFreeTextBoxMode false",
            "MainWindow.SetTextCommentBoxMode false", "MainWindow.SetInstructBoxMode false",
            "Editor.LeaveEditMode5" }));
    EXPECT_TRUE(events().isEmpty());

    // Image editing ends; the route only when not left from the image menu.
    for (int entrance : { 2, 0 }) {
        doc.editor->editMode = 3;
        doc.document->imageEditing = true;
        testhost::TestCommandParams* p = host.newParams();
        p->keyed.insert(commandKey(PropValue, 1022), entrance);
        EXPECT_EQ(exec(EditExit, p), 0);
        const QStringList calls = callsOf(watched);
        EXPECT_EQ(calls.mid(0, 2),
            QStringList({ "AnnotationManager.ClearSelection", "Editor.SetTypewriterMode false" }));
        EXPECT_TRUE(calls.contains(QStringLiteral("View.Notify code=554")));
        EXPECT_TRUE(calls.contains(QStringLiteral("Document.SetImageEditing false")));
        EXPECT_EQ(calls.last(), QStringLiteral("View.Refresh 0"));
        QStringList expected { "event pdf_addevalue_pdfedit_closeedit click=\"1\"" };
        if (entrance != 2)
            expected.prepend(QStringLiteral("route \"EditPic|quit\""));
        EXPECT_EQ(events(), expected) << entrance;
    }

    // Without a manager nothing is changed.
    doc.document->annotationManager = nullptr;
    EXPECT_EQ(moranehelper::ExitEditMode(host.app(), nullptr), 1);
    EXPECT_EQ(moranehelper::ExitEditMode(nullptr, nullptr), 1);
    EXPECT_TRUE(callsOf(watched).isEmpty());
}

TEST_F(ContentEditTest, EndFreeTextEditingWaitsForABusyEditor)
{
    doc.annotations->editingBusy = true;
    moranehelper::EndFreeTextEditing(window, doc.document, doc.view, true);
    EXPECT_TRUE(
        callsOf({ "AnnotationManager.SetEditingAnnotation", "View.Notify", "MainWindow.SetTool" })
            .isEmpty());
    doc.annotations->editingBusy = false;
    moranehelper::EndFreeTextEditing(window, doc.document, doc.view, true);
    EXPECT_EQ(
        callsOf({ "AnnotationManager.SetEditingAnnotation", "AnnotationManager.ClearSelection",
            "Document.SetInteractionPending", "MainWindow.SetTool", "View.Notify" }),
        QStringList({ "AnnotationManager.SetEditingAnnotation empty",
            "AnnotationManager.ClearSelection", "Document.SetInteractionPending false",
            "MainWindow.SetTool 0", "View.Notify code=554" }));
}

TEST_F(ContentEditTest, EditTextByEntrance)
{
    struct Row {
        int entrance;
        QStringList events;
        QStringList begins;
    };
    const Row rows[] = {
        { 0, { editSource("tab_edit") }, { "Editor.BeginEdit 1", "Editor.BeginEdit 1" } },
        { 1, {}, { "Editor.BeginEdit 1" } },
        { 2, { editSource("rightmenu") }, { "Editor.BeginEdit 1", "Editor.BeginEdit 2" } },
        { 6, { editSource("text_keyboard") }, { "Editor.BeginEdit 1", "Editor.BeginEdit 25" } },
        { 7, { editSource("selecttext_rightmenu_readingmode") }, { "Editor.BeginEdit 1" } },
        { 8, { editSource("selecttext_floatmenu_readingmode") }, { "Editor.BeginEdit 1" } },
        { 9, {}, { "Editor.BeginEdit 1" } },
    };
    for (const Row& r : rows) {
        doc.document->textEditing = false;
        events();
        EXPECT_EQ(exec(EditText, entrance(r.entrance)), 0) << r.entrance;
        EXPECT_EQ(events(), r.events) << r.entrance;
        EXPECT_EQ(callsOf({ "Editor.BeginEdit" }), r.begins) << r.entrance;
    }
    // Already editing: selections cleared and the view redrawn, the mode left alone.
    EXPECT_EQ(exec(EditText, entrance(1)), 0);
    const QStringList calls = callsOf({ "Editor.BeginEdit", "Document.SetEditKind",
        "Editor.SetEditMode", "AnnotationManager.ClearSelection", "View.Refresh" });
    EXPECT_EQ(calls,
        QStringList({ "AnnotationManager.ClearSelection", "AnnotationManager.ClearSelection",
            "View.Refresh 0" }));
    EXPECT_EQ(state(EditText), QStringLiteral("E=1 C=1 V=1"));
}

TEST_F(ContentEditTest, EditTextScanTipAndSuperNote)
{
    zsuite::config::setSwitch(QStringLiteral("PdfScanEditTip"), true);
    doc.document->scanned = true;
    window->scanEditTip = 1;
    EXPECT_EQ(exec(EditText, entrance(0)), 1);
    EXPECT_EQ(callsOf({ "MainWindow.ShowScanEditTip", "Editor.BeginEdit" }),
        QStringList({ "MainWindow.ShowScanEditTip" }));
    // From the keyboard the tip is never shown.
    EXPECT_EQ(exec(EditText, entrance(6)), 0);
    EXPECT_EQ(callsOf({ "MainWindow.ShowScanEditTip", "Editor.BeginEdit" }),
        QStringList({ "Editor.BeginEdit 1", "Editor.BeginEdit 25" }));

    // Super-note mode is left first; a document without a manager goes on.
    window->scanEditTip = 0;
    doc.document->textEditing = false;
    doc.document->superNoteMode = true;
    doc.document->annotationManager = nullptr;
    EXPECT_EQ(exec(EditText, entrance(1)), 0);
    EXPECT_EQ(callsOf({ "Document.SetSuperNoteMode", "Editor.BeginEdit" }),
        QStringList({ "Document.SetSuperNoteMode false true", "Editor.BeginEdit 1" }));
}

TEST_F(ContentEditTest, InsertTextOnAndOff)
{
    doc.document->filePath = QStringLiteral("/docs/a.pdf");
    EXPECT_EQ(exec(EditInsertText, control("Edit_InsertText")), 0);
    EXPECT_EQ(events().mid(0, 2),
        QStringList({ editSource("tab_edit"), "event pdf_addevalue_pdfedit_addtext click=\"0\"" }));
    EXPECT_EQ(callsOf({ "Editor.BeginEdit", "Document.SetEditKind", "Editor.SetFormatBrush" }),
        QStringList({ "Editor.BeginEdit 13", "Document.SetEditKind 4", "Document.SetEditKind 4",
            "Editor.SetFormatBrush false" }));

    // Running: switched off without a permission test.
    doc.document->editState = 4;
    doc.document->permissions = 0xF3C & ~8u;
    doc.document->permissionRestricted = 1;
    EXPECT_EQ(exec(EditInsertText, control("other")), 0);
    EXPECT_EQ(events().mid(0, 2),
        QStringList(
            { editSource("text_tab_insert"), "event pdf_addevalue_pdfedit_addtext click=\"1\"" }));
    EXPECT_EQ(
        callsOf({ "Document.SetEditKind", "Editor.SetFormatBrush", "Document.GetPermissions" }),
        QStringList({ "Document.SetEditKind 0", "Editor.SetFormatBrush false" }));
    EXPECT_EQ(state(EditInsertText), QStringLiteral("E=1 C=1 V=1"));
    EXPECT_EQ(exec(EditInsertText), 1) << "no parameter object";
}

TEST_F(ContentEditTest, MixedEditingInsertTextReportsByControl)
{
    const QPair<const char*, QStringList> rows[] = {
        { "Insert_AddText_RightMenu",
            { "event pdf_addevalue_pdfmixedit_enter source=\"rightmenu_addtext\"" } },
        { "PDFReplace_EditContentInsertText", {} },
        { "anything", { "event pdf_addevalue_pdfmixedit_enter source=\"pdfmixedit_addtext\"" } },
    };
    for (const auto& r : rows) {
        doc.document->textEditing = false;
        EXPECT_EQ(exec(EditContentInsertText, control(r.first)), 0);
        EXPECT_EQ(events(), r.second) << r.first;
        EXPECT_EQ(callsOf({ "Editor.BeginEdit" }), QStringList({ "Editor.BeginEdit 13" }));
    }
    doc.document->securityType = 2;
    doc.document->permissions = 0xF3C & ~8u;
    EXPECT_EQ(state(EditContentInsertText), QStringLiteral("E=0 V=1"));
}

TEST_F(ContentEditTest, ContentFramesAndCopyAsImage)
{
    EXPECT_EQ(state(ShowContentFrame), QStringLiteral("E=1 C=0 V=1"));
    EXPECT_EQ(exec(ShowContentFrame), 0);
    EXPECT_EQ(events(),
        QStringList({ "event pdf_addevalue_pdfmixedit_enter source=\"pdfmixedit_showframe\"" }));
    EXPECT_EQ(state(ShowContentFrame), QStringLiteral("E=1 C=1 V=1"));
    EXPECT_EQ(exec(ShowContentFrame), 0);
    EXPECT_EQ(events(),
        QStringList({ "event pdf_addevalue_pdfmixedit_enter source=\"pdfmixedit_hideframe\"" }));
    EXPECT_EQ(doc.editor->contentFrameState, 2);
    EXPECT_EQ(state(ShowContentFrame), QStringLiteral("E=1 C=0 V=1"));

    EXPECT_EQ(state(CopyAsImage), QStringLiteral("E=1 V=0"));
    EXPECT_EQ(exec(CopyAsImage), 0);
    doc.editor->copyResult = 0;
    EXPECT_EQ(exec(CopyAsImage), 1);
}

TEST_F(ContentEditTest, MixedEditingStateAndExitState)
{
    doc.document->editKind = 7;
    doc.view->mixedEditView = true;
    for (int refresh = 0; refresh < 2; ++refresh) {
        EXPECT_EQ(state(EditContent), QStringLiteral("E=1 C=0 V=1"));
        EXPECT_EQ(callsOf({ "View.Notify", "Editor.NotifyContentEditEnded" }),
            QStringList({ "View.Notify code=795", "Editor.NotifyContentEditEnded" }))
            << "the flag stays off, so every refresh";
    }
    doc.view->mixedEditView = false;
    EXPECT_EQ(state(EditContent), QStringLiteral("E=1 C=1 V=1"));
    doc.document->editKind = 0;
    EXPECT_EQ(state(EditContent), QStringLiteral("E=1 C=0 V=1"));
    EXPECT_EQ(callsOf({ "Editor.NotifyContentEditEnded" }),
        QStringList({ "Editor.NotifyContentEditEnded" }));

    EXPECT_EQ(state(EditExit), QStringLiteral("E=0 Val=-1"));
    window->freeTextBoxMode = true;
    EXPECT_EQ(state(EditExit), QStringLiteral("E=1 Val=-1"));
    window->freeTextBoxMode = false;
    doc.view->mixedEditView = true;
    EXPECT_EQ(state(EditExit), QStringLiteral("E=1 Val=-1"));
    EXPECT_EQ(callsOf({ "View.Notify" }), QStringList({ "View.Notify code=795" }));
}

TEST_F(ContentEditTest, MixedEditingOffersRecognitionForAScan)
{
    const QString offer
        = QStringLiteral("MainWindow.StartAiOcrToPdf null 0 {dialogType=edit entrance=editContent}");
    doc.document->scanned = true;
    exec(EditContent);
    EXPECT_TRUE(callsOf({ "MainWindow.StartAiOcrToPdf" }).isEmpty()) << "switch off";
    zsuite::config::setSwitch(QStringLiteral("AiOcr2Pdf"), true);
    exec(EditContent);
    EXPECT_TRUE(callsOf({ "MainWindow.StartAiOcrToPdf" }).isEmpty()) << "no online parameter";
    zsuite::config::setAnswer(
        QStringLiteral("onlineparams/aiocr2pdf_switch/edit_switch"), QStringLiteral("ON"));
    exec(EditContent);
    EXPECT_EQ(callsOf({ "MainWindow.StartAiOcrToPdf", "Document.SetHandTool",
                  "MainWindow.SetThumbnailViewMode" }),
        QStringList(
            { "Document.SetHandTool false true", "MainWindow.SetThumbnailViewMode true", offer }));
    doc.document->doubleLayer = true;
    exec(EditContent);
    EXPECT_TRUE(callsOf({ "MainWindow.StartAiOcrToPdf" }).isEmpty()) << "has a text layer";
    EXPECT_EQ(events().first(),
        QStringLiteral("event pdf_addevalue_pdfmixedit_enter source=\"pdfmixedit\""));

    // Switching off leaves every mode.
    doc.document->editKind = 7;
    EXPECT_EQ(exec(EditContent), 0);
    EXPECT_EQ(callsOf({ "Document.SetEditKind" }), QStringList({ "Document.SetEditKind 0" }));
    doc.view->imageTool = nullptr;
    EXPECT_EQ(exec(EditContent), 1);
}

} // namespace
