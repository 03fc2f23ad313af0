/*
 * Checks the values that describe a page operation, then the gate that must agree before pages are
 * edited and the save question it asks on the way. The request tests watch the reference counts of
 * their documents. The gate tests share one fake document and set flags on it, call the function,
 * then read the logged calls, the sent routes and the recorded dialog requests. Reading the routes
 * empties them, so leftovers must be dropped before a step that compares them.
 */
#include <gtest/gtest.h>

#include "commands/pages/page_edit_gate.h"
#include "platform/suite/zsuite_config.h"
#include "services/page_operation.h"
#include "testhost/annotmanager.h"
#include "testhost/editing.h"
#include "testhost/view_services.h"
#include "tests/support/command_run.h"

using namespace moranehelper;
using testhost::CallLog;

namespace {

// ---- the request and the selection values

class PageRequestTest : public HostTest {
protected:
    testhost::TestDocument* newDocument(const char* name)
    {
        return host.adopt(new testhost::TestDocument(QString::fromLatin1(name)));
    }
};

// Each expected count is the host's one reference plus one for each request that holds the
// document at that moment. Setting the same source twice must therefore stay at 2.
TEST_F(PageRequestTest, HoldsOneReferenceOnItsSource)
{
    testhost::TestDocument* a = newDocument("A");
    testhost::TestDocument* b = newDocument("B");
    {
        PdfPageOperationRequest request;
        EXPECT_EQ(request.op, -1);
        EXPECT_TRUE(request.pages.isEmpty());
        EXPECT_EQ(request.source(), nullptr);
        request.setSource(a);
        request.setSource(a);
        EXPECT_EQ(a->refCount(), 2);
        request.setSource(b);
        EXPECT_EQ(a->refCount(), 1);
        EXPECT_EQ(b->refCount(), 2);

        PdfPageOperationRequest copy;
        copy.setSource(a);
        // The copy already holds A, so the assignment has to release A as well as take B: A
        // returns to 1 and B reaches 3, for host, request and copy.
        copy = request;
        EXPECT_EQ(a->refCount(), 1);
        EXPECT_EQ(b->refCount(), 3);
        PdfPageOperationRequest constructed(request);
        EXPECT_EQ(b->refCount(), 4);
        constructed.setSource(nullptr);
        EXPECT_EQ(b->refCount(), 3);
    }
    // Every request released what it held.
    EXPECT_EQ(a->refCount(), 1);
    EXPECT_EQ(b->refCount(), 1);
}

TEST_F(PageRequestTest, CopiesEveryFieldAndSurvivesSelfAssignment)
{
    testhost::TestDocument* a = newDocument("A");
    PdfPageOperationRequest request;
    request.op = PageOpInsertFile;
    request.path = "/tmp/in.pdf";
    request.setSource(a);
    request.pages.isList = true;
    request.pages.pages = { 3, 1 };
    request.width = 5;
    request.height = 7;

    PdfPageOperationRequest copy;
    copy = request;
    EXPECT_EQ(testhost::describeRequest(copy),
        "op=1 path=/tmp/in.pdf source=A pages=[3,1] size=5x7");

    // An operator that released the source or cleared the pages before reading them would lose
    // both here. The count after it stays at 3, for host, request and copy.
    PdfPageOperationRequest& self = request;
    request = self;
    EXPECT_EQ(testhost::describeRequest(request),
        "op=1 path=/tmp/in.pdf source=A pages=[3,1] size=5x7");
    EXPECT_EQ(a->refCount(), 3);
}

TEST(PageSelectionTest, EmptinessAndAssignments)
{
    // A range is filled only when both ends are set: 0..-1 and -1..3 are empty, 0..0 is one page.
    // With isList set the list alone decides, so 0..4 with an empty list is empty, and -1..-1 with
    // the list {2} is not.
    struct Row {
        int first, last;
        bool isList;
        std::vector<int32_t> pages;
        bool empty;
    };
    const Row rows[] = {
        { -1, -1, false, {}, true },
        { 0, -1, false, {}, true },
        { -1, 3, false, {}, true },
        { 0, 0, false, {}, false },
        { 0, 4, true, {}, true },
        { -1, -1, true, { 2 }, false },
    };
    for (const Row& row : rows) {
        PdfPageSelection s;
        s.first = row.first;
        s.last = row.last;
        s.isList = row.isList;
        s.pages = row.pages;
        EXPECT_EQ(s.isEmpty(), row.empty) << row.first << ".." << row.last << " " << row.isList;
    }

    PdfPageSelection source;
    source.first = 2;
    source.last = 4;
    source.isList = true;
    source.pages = { 9, 4, 6 };
    PdfPageSelection copy;
    copy.pages = { 1 };
    copy = source;
    EXPECT_EQ(copy.pages, (std::vector<int32_t> { 9, 4, 6 }));
    EXPECT_EQ(copy.first, 2);
    EXPECT_EQ(copy.last, 4);
    EXPECT_TRUE(copy.isList);

    PdfPageSelection& self = copy;
    copy = self;
    EXPECT_EQ(copy.pages, (std::vector<int32_t> { 9, 4, 6 }));
    // The standard leaves a vector in an unspecified state when it is moved to itself, so the
    // selection's move assignment must keep the list when source and target are one object.
    copy = std::move(self);
    EXPECT_EQ(copy.pages, (std::vector<int32_t> { 9, 4, 6 }));

    PdfPageSelection moved;
    moved = std::move(source);
    EXPECT_EQ(moved.pages, (std::vector<int32_t> { 9, 4, 6 }));
    EXPECT_TRUE(source.pages.empty());
}

// Values without a name of their own give "tab_page", the gap at 7 among them. The loop runs past
// both ends of the table to cover negative and high values.
TEST(PageEntranceNameTest, NamesByEntrance)
{
    const QHash<int, QString> named { { 2, "thumbnail_rightmenu" },
        { 3, "tab_page_Thumbnail_floattool" }, { 4, "tab_page_Thumbnail_rightmenu" },
        { 5, "tab_insert" }, { 6, "draginsertfile" }, { 8, "rightmenu" }, { 9, "rmenu_insert" } };
    for (int entrance = -2; entrance <= 12; ++entrance)
        EXPECT_EQ(GetPageEntrancePositionName(entrance), named.value(entrance, "tab_page"))
            << entrance;
}

// ---- the gate and the question

class PageGateTest : public CommandRunTest {
protected:
    // The base runs first, because d.document is used straight after it. A modified document with
    // an open editor and unsaved changes makes a page edit ask its question; tests that want to
    // get past it set modified to false.
    void SetUp() override
    {
        CommandRunTest::SetUp();
        d.document->formManager = &forms;
        d.document->modified = true;
        d.document->contentEditorOpen = true;
        d.document->unsavedEditorChanges = true;
    }
    // forms is a member of this fixture, so the document lets go of the pointer before the base
    // takes its own things down.
    void TearDown() override
    {
        d.document->formManager = nullptr;
        CommandRunTest::TearDown();
    }
    // Returns the dialog's parameters in order, each as "id name=value". Old calls and routes are
    // thrown away first, so a sent() after this gives only the routes of this question. The
    // answer's result is ignored.
    QStringList question(int mode)
    {
        CallLog::take();
        sent();
        ConfirmSaveBeforeOperation(host.app(), mode);
        QStringList out;
        for (const auto& r : ui->dialogRequests)
            for (const auto& p : r.params)
                out << QString::number(r.id) + " " + p.first + "=" + p.second;
        ui->dialogRequests.clear();
        return out;
    }
    testhost::TestFormManager forms;
};

// The order matters. A read-only document is refused before its pending edits are touched, and
// these are finished before IsModified, so a change made by finishing them can still lead to the
// question. The tool and form filling are left only after the question; lock and document state
// come last.
TEST_F(PageGateTest, GateOrderWhenEverythingPasses)
{
    d.document->modified = false;
    EXPECT_TRUE(CheckPageEditAllowed(host.app(), ConfirmSaveDeletePages));
    EXPECT_EQ(calls({ "Document.IsReadOnly", "AnnotationManager.FinishPendingEdits",
                  "Document.IsModified", "Document.GetHost", "DocumentHost.GetMainWindow",
                  "MainWindow.SetTool", "Document.SetFormFillMode", "EditLock.IsLocked",
                  "Document.GetDocumentState" }),
        (QStringList { "Document.IsReadOnly", "AnnotationManager.FinishPendingEdits 1 0 0",
            "Document.IsModified", "Document.GetHost", "DocumentHost.GetMainWindow",
            "MainWindow.SetTool 0", "Document.SetFormFillMode false", "EditLock.IsLocked true",
            "Document.GetDocumentState" }));
}

// Each row breaks one step. A refusal up to the question must leave the tool and form filling
// alone; the later refusals come when the edit modes have already been left.
TEST_F(PageGateTest, RefusalsStopAtTheirStep)
{
    struct Row {
        const char* name;
        std::function<void()> situate;
        bool modesLeft; // the edit modes were left and form filling ended
    };
    const Row rows[] = {
        { "read-only", [this] { d.document->readOnly = 1; }, false },
        { "pending edits", [this] { d.annotations->finishPendingEdits = false; }, false },
        { "no annotation manager", [this] { d.document->annotationManager = nullptr; }, false },
        { "question says stop",
            [this] {
                d.document->modified = true;
                ui->dialogAnswers[16392] = 2;
            },
            false },
        { "no assemble right",
            [this] {
                // 0xF3C less 0xB3C is 0x400, the bit by which the PDF standard permits assembling
                // a document. The other rights stay set.
                d.document->permissions = 0xB3C;
                d.document->permissionRestricted = 1;
            },
            true },
        { "locked", [this] { d.lock->locked = 1; }, true },
        { "busy", [this] { d.document->documentState = 2; }, true },
    };
    for (const Row& row : rows) {
        // The rows share one document. Without this reset the first row's read-only flag would
        // refuse the later rows at the first step, and their own causes would not be reached.
        d.document->readOnly = 0;
        d.document->modified = false;
        d.annotations->finishPendingEdits = true;
        d.document->annotationManager = d.annotations;
        d.document->permissions = 0xF3C;
        d.document->permissionRestricted = 0;
        d.document->documentState = 0;
        d.lock->locked = 0;
        ui->dialogAnswers.clear();
        row.situate();
        CallLog::take();
        EXPECT_FALSE(CheckPageEditAllowed(host.app(), ConfirmSaveInsertPages)) << row.name;
        const QStringList left = calls({ "MainWindow.SetTool", "Document.SetFormFillMode" });
        const QStringList expected = row.modesLeft
            ? QStringList { "MainWindow.SetTool 0", "Document.SetFormFillMode false" }
            : QStringList();
        EXPECT_EQ(left, expected) << row.name;
    }
    EXPECT_FALSE(CheckPageEditAllowed(nullptr, 0));
    host.closeDocument();
    EXPECT_FALSE(CheckPageEditAllowed(host.app(), 0));
}

// An XFA document passes without an editor or a form manager. The tool and form filling are not
// touched, and IsLocked gets false where the ordinary document above gets true.
TEST_F(PageGateTest, XfaAsksThePermissionQuietly)
{
    d.document->modified = false;
    d.document->xfa = 1;
    d.document->editor = nullptr;
    d.document->formManager = nullptr;
    EXPECT_TRUE(CheckPageEditAllowed(host.app(), 0));
    EXPECT_EQ(calls({ "EditLock.IsLocked", "MainWindow.SetTool", "Document.SetFormFillMode" }),
        QStringList { "EditLock.IsLocked false" });
}

TEST_F(PageGateTest, QuestionMapsPerMode)
{
    const QString ask = "16392 ShowNo=true";
    EXPECT_EQ(question(ConfirmSaveDeletePages),
        (QStringList { ask,
            "16392 Tips=The contents of the current editor have not been saved, and the deletion "
            "of the page will result in the loss of the edited content.",
            "16392 OKTips=Save", "16392 NoTips=Continue to delete" }));
    EXPECT_EQ(sent(), QStringList { R"(route "Edit|Delpage_ComfirmWin")" });
    EXPECT_EQ(question(ConfirmSaveInsertPages),
        (QStringList { ask,
            "16392 Tips=The text of the current editor has not been saved yet. Inserting the page "
            "will cause the edited content to be lost.",
            "16392 OKTips=Save", "16392 NoTips=Continue to insert" }));
    EXPECT_EQ(sent(), QStringList { R"(route "Edit|Insertpage_ComfirmWin")" });
    EXPECT_EQ(question(ConfirmSaveReplacePages),
        (QStringList { ask,
            "16392 Tips=Please save the edited text, otherwise continue replacing will result in "
            "the loss of unsaved edits at this time.",
            "16392 OKTips=Save", "16392 NoTips=Continue to replace" }));
    EXPECT_EQ(sent(), QStringList { R"(route "Edit|replacepage_ComfirmWin")" });
    EXPECT_EQ(question(ConfirmSavePrintErase),
        (QStringList { ask,
            "16392 Tips=The current document needs to be saved before this operation can be "
            "performed.",
            "16392 OKTips=Save", "16392 NoTips=Cancle" }));
    EXPECT_EQ(sent(), QStringList { R"(route "CT_Edit|Eraser|SavebeforeprintWin")" });
    EXPECT_EQ(question(ConfirmSaveErase),
        (QStringList { ask, "16392 Tips=The current document needs to be saved to use eraser.",
            "16392 OKTips=Save", "16392 NoTips=Cancle", "16392 OKHotKey=S", "16392 NoHotKey=C" }));
    // Of the modes asked here, erasing alone sends no route with its question, and it alone sets
    // hot keys.
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(PageGateTest, TextsAreTranslated)
{
    // The English text is the lookup key, so rewording a button in the code loses its translation
    // until the key is changed too.
    zsuite::config::setTranslation("pdf_ostrel", "Save", "Enregistrer");
    EXPECT_TRUE(question(ConfirmSaveDeletePages).contains("16392 OKTips=Enregistrer"));
}

// An unmodified document passes without a question. Without an editor a page edit goes on, while
// print and erase return false. With the editor closed a page edit also goes on; print asks all
// the same, and erase asks only when the document requires a save first.
TEST_F(PageGateTest, WhenToAsk)
{
    struct Row {
        const char* name;
        int mode;
        std::function<void()> situate;
        bool asks;
        bool result; // when it does not ask
    };
    const Row rows[] = {
        { "not modified", 0, [this] { d.document->modified = false; }, false, true },
        { "not modified, print", 5, [this] { d.document->modified = false; }, false, true },
        { "no editor, delete", 0, [this] { d.document->editor = nullptr; }, false, true },
        { "no editor, insert", 1, [this] { d.document->editor = nullptr; }, false, true },
        { "no editor, replace", 3, [this] { d.document->editor = nullptr; }, false, true },
        { "no editor, print", 5, [this] { d.document->editor = nullptr; }, false, false },
        { "no editor, erase", 6, [this] { d.document->editor = nullptr; }, false, false },
        { "editor closed", 0, [this] { d.document->contentEditorOpen = false; }, false, true },
        { "nothing unsaved", 1, [this] { d.document->unsavedEditorChanges = false; }, false, true },
        { "print always asks", 5, [this] { d.document->contentEditorOpen = false; }, true, false },
        { "erase, editor closed", 6, [this] { d.document->contentEditorOpen = false; }, false,
            true },
        { "erase needs a save", 6,
            [this] {
                d.document->contentEditorOpen = false;
                d.document->requiresSaveBeforeErase = true;
            },
            true, false },
        { "unsaved changes", 3, [] {}, true, false },
    };
    for (const Row& row : rows) {
        d.document->modified = true;
        d.document->editor = d.editor;
        d.document->contentEditorOpen = true;
        d.document->unsavedEditorChanges = true;
        d.document->requiresSaveBeforeErase = false;
        ui->dialogAnswers[16392] = 2;
        row.situate();
        ui->dialogRequests.clear();
        const bool result = ConfirmSaveBeforeOperation(host.app(), row.mode);
        EXPECT_EQ(!ui->dialogRequests.isEmpty(), row.asks) << row.name;
        // Once the question is asked the result depends on the answer, which AnswersPerMode
        // covers.
        if (!row.asks) {
            EXPECT_EQ(result, row.result) << row.name;
        }
    }
    EXPECT_FALSE(ConfirmSaveBeforeOperation(nullptr, 0));
}

// Committing the text can itself create an unsaved change, so it has to come before the check; the
// other way round, typed text could be lost without a question. Here nothing is unsaved after the
// commit, so the function returns true.
TEST_F(PageGateTest, TextEditingIsCommittedBeforeTheChangesAreCounted)
{
    d.document->textEditing = true;
    d.document->unsavedEditorChanges = false;
    EXPECT_TRUE(ConfirmSaveBeforeOperation(host.app(), ConfirmSaveDeletePages));
    EXPECT_EQ(calls({ "Document.IsContentEditorOpen", "Document.IsTextEditing",
                  "Document.CommitTextEditing", "Document.HasUnsavedEditorChanges" }),
        (QStringList { "Document.IsContentEditorOpen", "Document.IsTextEditing",
            "Document.CommitTextEditing", "Document.HasUnsavedEditorChanges" }));
}

TEST_F(PageGateTest, AnswersPerMode)
{
    // Answer 6 is the Save button. For delete, insert and replace it saves but returns false, so
    // the page operation ends there, and 7 goes on without saving; replace then also discards the
    // edits. For print and erase 6 returns true and 7 false, and print finishes the pending marks
    // instead of saving the document.
    struct Row {
        int mode;
        int answer;
        bool result;
        QStringList sent; // after the question's own route
        QStringList calls;
    };
    const QStringList ops = { "MainWindow.SaveActiveDocument", "Editor.DiscardEdits",
        "AnnotationManager.FinishPendingEdits", "AnnotationManager.ResetAfterFinish" };
    const Row rows[] = {
        { 0, 6, false, { R"(route "Edit|Delpage_ComfirmWin|Save")" },
            { "MainWindow.SaveActiveDocument true" } },
        { 0, 7, true, { R"(route "Edit|Delpage_ComfirmWin|Comfirm")" }, {} },
        { 0, 2, false, {}, {} },
        { 1, 6, false, { R"(route "Edit|Insertpage_ComfirmWin|Save")" },
            { "MainWindow.SaveActiveDocument true" } },
        { 1, 7, true, { R"(route "Edit|Insertpage_ComfirmWin|Comfirm")" }, {} },
        { 3, 6, false, { R"(route "Edit|replacepage_ComfirmWin|Save")" },
            { "MainWindow.SaveActiveDocument true" } },
        { 3, 7, true, { R"(route "Edit|replacepage_ComfirmWin|Comfirm")" },
            { "Editor.DiscardEdits" } },
        { 3, 1, false, {}, {} },
        { 5, 6, true, { R"(route "CT_Edit|Eraser|SavebeforeprintWin|save")" },
            { "AnnotationManager.FinishPendingEdits 0 1 1",
                "AnnotationManager.ResetAfterFinish false" } },
        { 5, 7, false, {}, {} },
        { 6, 6, true, {}, { "MainWindow.SaveActiveDocument true" } },
        { 6, 7, false, {}, {} },
    };
    for (const Row& row : rows) {
        d.document->modified = true;
        ui->dialogAnswers[16392] = row.answer;
        CallLog::take();
        EXPECT_EQ(ConfirmSaveBeforeOperation(host.app(), row.mode), row.result)
            << row.mode << " " << row.answer;
        QStringList s = sent();
        // The first route announces the question itself. Erase sends none, so its list must stay
        // whole.
        if (row.mode != 6 && !s.isEmpty())
            s.removeFirst();
        EXPECT_EQ(s, row.sent) << row.mode << " " << row.answer;
        EXPECT_EQ(calls(ops), row.calls) << row.mode << " " << row.answer;
    }
}

TEST_F(PageGateTest, SaveFailuresAndMissingDialog)
{
    // Erasing goes on only when the save worked.
    mw->saveSucceeds = false;
    ui->dialogAnswers[16392] = 6;
    EXPECT_FALSE(ConfirmSaveBeforeOperation(host.app(), ConfirmSaveErase));
    // The print question needs the pending marks finished.
    d.annotations->finishPendingEdits = false;
    EXPECT_FALSE(ConfirmSaveBeforeOperation(host.app(), ConfirmSavePrintErase));
    d.document->annotationManager = nullptr;
    EXPECT_FALSE(ConfirmSaveBeforeOperation(host.app(), ConfirmSavePrintErase));
    d.document->annotationManager = d.annotations;

    // A dialog that cannot be created and an application without a UI service both have to end in
    // false: with no answer to go by, the page operation must not start.
    ui->setResult("CreateDialog", E_FAIL);
    EXPECT_FALSE(ConfirmSaveBeforeOperation(host.app(), ConfirmSaveInsertPages));
    host.app()->uiService = nullptr;
    EXPECT_FALSE(ConfirmSaveBeforeOperation(host.app(), ConfirmSaveInsertPages));
}

} // namespace
