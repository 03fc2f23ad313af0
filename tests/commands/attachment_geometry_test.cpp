// The attachment panel's commands, the file-attachment tool, and the
// geometry, shading and test commands with their shared state.
#include "testhost/content_edit.h"
#include "tests/support/command_test.h"

namespace {

constexpr uint32_t AnnotAttachment = 3109, OpenAttachment = 3110, SaveAsAttachment = 3111,
                   AddAttachment = 3112, DeleteAttachment = 3113;

class AttachmentTest : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        panel = host.adopt(new testhost::TestAttachmentPanel);
        doc.document->attachmentPanel = panel;
    }
    testhost::TestAttachmentPanel* panel = nullptr;
};

TEST_F(AttachmentTest, PanelStatesBySelectedCountAndModifyBit)
{
    struct Row {
        int selected;
        uint32_t permissions;
        const char* open;
        const char* remove;
        const char* add;
    };
    // With security type 2 the permission bits decide.
    const Row rows[] = {
        { 0, 0xF3C, "E=0 V=1", "E=0 V=1", "E=1 V=1" },
        { 1, 0xF3C, "E=1 V=1", "E=1 V=1", "E=1 V=1" },
        { 2, 0xF3C, "E=0 V=1", "E=1 V=1", "E=1 V=1" },
        { 2, 0xF3C & ~8u, "E=0 V=1", "E=0 V=1", "E=0 V=1" },
        { 1, 0xF3C & ~8u, "E=1 V=1", "E=0 V=1", "E=0 V=1" },
    };
    doc.document->securityType = 2;
    for (const Row& r : rows) {
        panel->selectedCount = r.selected;
        doc.document->permissions = r.permissions;
        EXPECT_EQ(state(OpenAttachment), r.open) << r.selected;
        EXPECT_EQ(state(SaveAsAttachment), r.open) << r.selected;
        EXPECT_EQ(state(DeleteAttachment), r.remove) << r.selected << " " << r.permissions;
        EXPECT_EQ(state(AddAttachment), r.add) << r.selected << " " << r.permissions;
    }
    // Without the panel nothing is enabled but adding.
    doc.document->attachmentPanel = nullptr;
    doc.document->permissions = 0xF3C;
    EXPECT_EQ(state(OpenAttachment), "E=0 V=1");
    EXPECT_EQ(state(DeleteAttachment), "E=0 V=1");
    // Adding is off in the page-thumbnail mode.
    doc.layout->pageLayout = 4;
    doc.view->shownPanes = { 7 };
    EXPECT_EQ(state(AddAttachment), "E=0 V=1");
}

TEST_F(AttachmentTest, PanelOperationsCarryTheEntrancePosition)
{
    const struct {
        uint32_t id;
        const char* call;
    } rows[] = {
        { AddAttachment, "AttachmentPanel.Add \"sidebar_rightmenu\"" },
        { OpenAttachment, "AttachmentPanel.Open \"sidebar_rightmenu\"" },
        { SaveAsAttachment, "AttachmentPanel.SaveAs \"sidebar_rightmenu\"" },
        { DeleteAttachment, "AttachmentPanel.Delete \"sidebar_rightmenu\"" },
    };
    for (const auto& r : rows) {
        EXPECT_EQ(exec(r.id), 0);
        EXPECT_EQ(callsOf({ "AttachmentPanel.Add", "AttachmentPanel.Open", "AttachmentPanel.SaveAs",
                      "AttachmentPanel.Delete" }),
            QStringList({ r.call }));
    }
    // Adding and deleting change the document: refused read-only or without bit 8.
    doc.document->readOnly = 1;
    EXPECT_EQ(exec(AddAttachment), 0);
    EXPECT_EQ(exec(DeleteAttachment), 0);
    EXPECT_EQ(exec(OpenAttachment), 0);
    EXPECT_EQ(callsOf({ "AttachmentPanel.Add", "AttachmentPanel.Open", "AttachmentPanel.Delete" }),
        QStringList({ "AttachmentPanel.Open \"sidebar_rightmenu\"" }));
}

TEST_F(AttachmentTest, AttachmentToolToggles)
{
    doc.document->annotationsHidden = true;
    events();
    EXPECT_EQ(exec(AnnotAttachment), 0);
    EXPECT_EQ(window->tool, 30);
    EXPECT_FALSE(doc.document->annotationsHidden);
    // The report comes first, also with an empty source; leaving content editing reports too.
    EXPECT_EQ(events().value(0), R"(event pdf_addevalue_attachment_add source="")");
    EXPECT_EQ(state(AnnotAttachment), "E=1 V=1 C=1");
    EXPECT_EQ(exec(AnnotAttachment), 0);
    EXPECT_EQ(window->tool, 0);
    EXPECT_TRUE(events().isEmpty());
    EXPECT_EQ(callsOf({ "MainWindow.SetActiveAnnotationType" }),
        QStringList(
            { "MainWindow.SetActiveAnnotationType 24", "MainWindow.SetActiveAnnotationType 0" }));
    EXPECT_EQ(state(AnnotAttachment), "E=1 V=1 C=0");

    // Refusals: read-only, no annotate permission; XFA forms are disabled.
    doc.document->readOnly = 1;
    EXPECT_EQ(exec(AnnotAttachment), 1);
    doc.document->readOnly = 0;
    doc.document->xfa = 1;
    EXPECT_EQ(state(AnnotAttachment), "E=0 V=1 C=0");
    doc.document->xfa = 0;
    doc.document->securityType = 2;
    doc.document->permissions = 0xF3C & ~32u;
    doc.document->permissionRestricted = 1;
    EXPECT_EQ(state(AnnotAttachment), "E=0 V=1 C=0");
    EXPECT_EQ(exec(AnnotAttachment), 1);
    EXPECT_EQ(window->tool, 0);
}

TEST_F(AttachmentTest, GeometryAndShadingKinds)
{
    struct Row {
        uint32_t id;
        const char* call;
    };
    const Row rows[] = {
        { 42162, "Document.AddGeometry 0 0 8" },
        { 42158, "Document.AddGeometry 0 0 5" },
        { 42177, "Document.AddGeometry 0 0 21" },
        { 42170, "Document.AddGeometry 0 0 14" },
        { 42168, "Document.EditGeometry 0 0" },
        { 42178, "Document.EditShading 0 0" },
        { 42147, "Document.AnnotTest 0 0" },
    };
    const QStringList ops { "Document.AddGeometry", "Document.EditGeometry", "Document.EditShading",
        "Document.AnnotTest", "View.Refresh" };
    for (const Row& r : rows) {
        EXPECT_EQ(exec(r.id), 0) << r.id;
        EXPECT_EQ(callsOf(ops), QStringList({ r.call, "View.Refresh 0" })) << r.id;
        EXPECT_EQ(state(r.id), "E=1 C=0") << r.id;
    }
    // Declared only.
    EXPECT_EQ(exec(42159), 0);
    EXPECT_EQ(exec(42169), 0);
    EXPECT_EQ(callsOf(ops), QStringList());
    for (uint32_t id : { 42159u, 42169u, 42572u, 42148u })
        EXPECT_TRUE(state(id).contains("E=1")) << id;

    // Refused read-only, without a view, or without the annotation manager.
    doc.document->readOnly = 1;
    EXPECT_EQ(exec(42162), 0);
    doc.document->readOnly = 0;
    host.app()->activeView = nullptr;
    EXPECT_EQ(exec(42162), 0);
    EXPECT_EQ(callsOf(ops), QStringList());
    host.closeDocument();
    EXPECT_TRUE(state(42162).contains("E=0"));
}

} // namespace
