/*
 * Puts one host document into a known state and checks what the permission functions answer about
 * it, in quiet, interactive and display form. The fixture opens the document and empties the call
 * log; a test then changes the document, its guard, its lock or the suite configuration before it
 * asks. Some tests look at the returned answer, others at the logged host calls or the requested
 * dialogs, because when a refusal is shown and who is asked first are part of the behaviour. Exact
 * log comparisons work only if the log was emptied after the setup.
 */
#include <gtest/gtest.h>

#include "entry/entry.h"
#include "platform/suite/zsuite_config.h"
#include "services/permissions.h"
#include "testhost/editing.h"
#include "testhost/ui.h"
#include "tests/support/hosttest.h"

using namespace moranehelper;

namespace {

class PermissionTest : public HostTest {
protected:
    void SetUp() override
    {
        d = host.openDocument();
        // Taking the log empties it, so a test that compares the whole log sees its own calls and
        // not those of opening the document.
        testhost::CallLog::take();
    }
    IZPdfDocument* doc() const { return d.document; }

    // Gives direct access to the fake document, its guard, lock and view; tests write their fields
    // to create a situation.
    testhost::TestHost::OpenDocument d;
};

// One host situation of the active document; the checks are asked about
// modifying it (bit 8, the security service's operation 1).
struct Situation {
    const char* name;
    // Mask of granted bits. Only bit 8 matters to these rows, since they all ask about PermModify.
    uint32_t permissions;
    int restricted; // permission bits enforced
    // The rows use 0, 1 and 2. With a missing bit and no XFA form, only 2 turns the display answer
    // to 0.
    int securityType;
    // Non-zero makes a missing bit count even with restricted at 0: xfaBitMissing refuses
    // interactively where bitMissingUnrestricted allows.
    int xfa;
    int guardRestricted;
    int locked;
    // Refuses the interactive check alone; the quiet and display answers stay positive.
    bool outward;
    // Refuses all three checks, even with every bit granted.
    bool rightsRefuse;
    // Expected: the quiet and the interactive execute check, the display check.
    bool quiet;
    bool interactive;
    int display;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Situation. Failures then print the row's name instead of the raw bytes of the struct.
void PrintTo(const Situation& s, std::ostream* os) { *os << s.name; }

// Sum of the eight single bits tested further down: 4 + 8 + 16 + 32 = 0x3C and 256 + 512 + 1024 +
// 2048 = 0xF00.
constexpr uint32_t kAll = 0xF3C;

// The last three columns are the expected answers. In bitMissingUnrestricted, bit 8 is clear but
// nothing is enforced, so the quiet check refuses, the interactive one passes and the display
// stays 1. Setting restricted to 1 turns the interactive answer to false as well. The lock rows
// show that a lock blocks execution without changing the display.
const Situation kSituations[] = {
    { "plain", kAll, 0, 0, 0, 0, 0, false, false, true, true, 1 },
    { "bitMissingUnrestricted", 0, 0, 0, 0, 0, 0, false, false, false, true, 1 },
    { "bitMissingRestricted", 0, 1, 0, 0, 0, 0, false, false, false, false, 1 },
    { "passwordSecurityBitMissing", 0, 1, 2, 0, 0, 0, false, false, false, false, 0 },
    { "passwordSecurityBitMissingUnrestricted", 0, 0, 2, 0, 0, 0, false, false, false, true, 0 },
    { "passwordSecurityBitGranted", kAll, 1, 2, 0, 0, 0, false, false, true, true, 1 },
    { "otherSecurityBitMissing", 0, 1, 1, 0, 0, 0, false, false, false, false, 1 },
    { "xfaBitMissing", 0, 0, 0, 1, 0, 0, false, false, false, false, 0 },
    { "xfaBitGranted", kAll, 0, 0, 1, 0, 0, false, false, true, true, 1 },
    { "editLocked", kAll, 0, 0, 0, 0, 1, false, false, false, false, 1 },
    { "editLockedXfa", kAll, 0, 0, 1, 0, 1, false, false, false, false, 1 },
    { "operationGuardRestricts", kAll, 0, 0, 0, 1, 0, false, false, false, false, 0 },
    { "outwardDocument", kAll, 0, 0, 0, 0, 0, true, false, true, false, 1 },
    { "securityServiceRefuses", kAll, 0, 0, 0, 0, 0, false, true, false, false, 0 },
};

class PermissionSituationTest : public PermissionTest,
                                public ::testing::WithParamInterface<Situation> {
protected:
    void SetUp() override
    {
        // Has to run first: it fills d, which the lines below write through.
        PermissionTest::SetUp();
        const Situation& s = GetParam();
        d.document->permissions = s.permissions;
        d.document->permissionRestricted = s.restricted;
        d.document->securityType = s.securityType;
        d.document->xfa = s.xfa;
        d.guard->restricted = s.guardRestricted;
        d.lock->locked = s.locked;
        zsuite::config::setOutwardDoc(doc(), s.outward);
        // The configuration stores what is enabled, hence the negation. Operation 1 is the one
        // PermModify (bit 8) maps to.
        zsuite::config::setOperationEnable(doc(), 1, !s.rightsRefuse);
    }
};

TEST_P(PermissionSituationTest, ExecuteAndDisplayPaths)
{
    // The three questions are put to the same document, and EXPECT rather than ASSERT lets a
    // failing row report every answer that differs.
    const Situation& s = GetParam();
    EXPECT_EQ(CheckDocumentPermission(doc(), PermModify, false), s.quiet);
    EXPECT_EQ(CheckDocumentPermission(doc(), PermModify, true), s.interactive);
    EXPECT_EQ(HasDocumentPermission(doc(), PermModify), s.display);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// a new row's name must keep to that.
INSTANTIATE_TEST_SUITE_P(Situations, PermissionSituationTest, ::testing::ValuesIn(kSituations),
    [](const ::testing::TestParamInfo<Situation>& info) { return std::string(info.param.name); });

TEST_F(PermissionTest, NullDocumentRefusesEverything)
{
    // Both modes refuse a null document, and the functions that return int answer 0.
    EXPECT_FALSE(CheckDocumentPermission(nullptr, PermAnnotate, true));
    EXPECT_FALSE(CheckDocumentPermission(nullptr, PermAnnotate, false));
    EXPECT_EQ(HasDocumentPermission(nullptr, PermAnnotate), 0);
    EXPECT_FALSE(IsOperationAllowedByRights(nullptr, PermAnnotate, true));
    EXPECT_FALSE(CheckDocumentEditable(nullptr, true));
    EXPECT_FALSE(IsDocumentUnlocked(nullptr, true));
    EXPECT_EQ(IsDocumentEnable(nullptr), 0);
}

TEST_F(PermissionTest, RightsTableMapsEachBitToItsOperation)
{
    struct Row {
        uint32_t mask;
        int operation;
    };
    // Two operations serve two bits each: 3 for 4 and 2048, 8 for 512 and 1024. Masks that are no
    // known single bit give 0, so 8 | 32 yields neither 1 nor 7.
    const Row rows[] = { { 4, 3 }, { 8, 1 }, { 16, 2 }, { 32, 7 }, { 256, 10 }, { 512, 8 },
        { 1024, 8 }, { 2048, 3 }, { 8 | 32, 0 }, { 64, 0 }, { 0, 0 } };
    for (const Row& row : rows) {
        EXPECT_EQ(RightsOperationForPermission(row.mask), row.operation) << row.mask;
        // Only refusing the mapped operation refuses the mask.
        for (int op = 0; op <= 10; ++op) {
            // Operation 0 is in the range on purpose: a mask that maps to 0 is refused exactly
            // when operation 0 is disabled. For mask 8 the answer is false at op 1 and true at the
            // ten others.
            zsuite::config::setOperationEnable(doc(), op, false);
            EXPECT_EQ(IsOperationAllowedByRights(doc(), row.mask, false), op != row.operation)
                << "mask " << row.mask << " op " << op;
            // Enabled again so that one operation at a time is off; otherwise mask 8 would stay
            // refused for every op after 1.
            zsuite::config::setOperationEnable(doc(), op, true);
        }
    }
}

TEST_F(PermissionTest, QuietCheckAsksTheGuardAndNotTheOutwardTest)
{
    zsuite::config::setOutwardDoc(doc(), true);
    EXPECT_TRUE(IsOperationAllowedByRights(doc(), PermModify, false));
    EXPECT_FALSE(IsOperationAllowedByRights(doc(), PermModify, true));
    // Both calls log the same guard query, so the guard is asked in either mode and only the
    // outward test depends on the flag.
    EXPECT_EQ(testhost::CallLog::take(),
        QStringList({ "Document.GetOperationGuard", "OperationGuard.IsRestricted",
            "Document.GetOperationGuard", "OperationGuard.IsRestricted" }));
}

TEST_F(PermissionTest, RestrictedDocumentCannotRunWhatItShowsDisabled)
{
    testhost::TestUiService* ui = host.uiService();
    d.guard->restricted = 1;
    int shown = 0;
    // The same eight bits that make up kAll, one at a time.
    for (uint32_t bit : { 4u, 8u, 16u, 32u, 256u, 512u, 1024u, 2048u }) {
        EXPECT_EQ(HasDocumentPermission(doc(), bit), 0) << bit;
        EXPECT_FALSE(CheckDocumentPermission(doc(), bit, false)) << bit;
        // The request list keeps growing over the loop, so it is compared with a running total:
        // the quiet and display checks leave it at shown, the interactive check raises it by one.
        EXPECT_EQ(ui->dialogRequests.size(), shown) << "quiet checks show nothing";
        EXPECT_FALSE(CheckDocumentPermission(doc(), bit, true)) << bit;
        EXPECT_EQ(ui->dialogRequests.size(), ++shown) << bit;
    }
    // Each refusal the user asked for is shown in the message dialog, and only those.
    ASSERT_EQ(ui->dialogRequests.size(), 8);
    EXPECT_EQ(ui->dialogRequests.first().id, 16388u);
    EXPECT_EQ(ui->dialogRequests.first().params,
        (QVector<QPair<QString, QString>> {
            { "Tips", "This operation is not allowed on a restricted document." } }));
    const QStringList log = testhost::CallLog::take();
    EXPECT_EQ(log.count("Dialog16388.Exec 1"), 8);
    // Refused before the security service or the lock is asked.
    EXPECT_FALSE(log.contains("Document.GetEditLock"));
}

TEST_F(PermissionTest, RestrictedRefusalWithoutADialog)
{
    d.guard->restricted = 1;
    // No UI service: refused all the same.
    EXPECT_FALSE(CheckDocumentPermission(doc(), PermAnnotate, true));
    // The first UI service of this test comes into being here; the check above ran without one.
    testhost::TestUiService* ui = host.uiService();
    ui->setResult("CreateDialog", E_FAIL);
    EXPECT_FALSE(CheckDocumentPermission(doc(), PermAnnotate, true));
    EXPECT_FALSE(testhost::CallLog::take().contains("Dialog16388.Exec 1"));
    d.document->view = nullptr;
    // The view is gone as well by now, and the answer is still a refusal.
    EXPECT_FALSE(CheckDocumentPermission(doc(), PermAnnotate, true));
}

// The library is initialised with the application, so the security service
// knows whose UI service shows its refusals.
class InitialisedPermissionTest : public PermissionTest {
protected:
    void SetUp() override
    {
        PermissionTest::SetUp();
        ui = host.uiService();
        IZUilGlobal* global = nullptr;
        ASSERT_EQ(morane::_PdInitUIL(host.app(), &global), S_OK);
        // Only the effect of the initialisation is wanted, so the returned reference is given back
        // at once.
        global->Release();
        // Drops what the initialisation logged.
        testhost::CallLog::take();
    }
    testhost::TestUiService* ui = nullptr;
};

TEST_F(InitialisedPermissionTest, TheSecurityServiceShowsOnlyTheRefusalsTheUserAskedFor)
{
    // Operation 1 belongs to PermModify, so this makes the rights, not the guard or the lock, the
    // reason for the refusal.
    zsuite::config::setOperationEnable(doc(), 1, false);
    EXPECT_FALSE(CheckDocumentPermission(doc(), PermModify, false));
    EXPECT_EQ(HasDocumentPermission(doc(), PermModify), 0);
    EXPECT_TRUE(ui->dialogRequests.isEmpty()) << "quiet checks show nothing";
    EXPECT_FALSE(CheckDocumentPermission(doc(), PermModify, true));
    ASSERT_EQ(ui->dialogRequests.size(), 1);
    EXPECT_EQ(ui->dialogRequests[0].id, 16388u);
    EXPECT_EQ(ui->dialogRequests[0].params,
        (QVector<QPair<QString, QString>> {
            { "Tips", "The rights of this document do not allow this operation." } }));
    EXPECT_TRUE(testhost::CallLog::take().contains("Dialog16388.Exec 1"));

    // An operation the rights allow shows nothing; an outward document refuses visibly.
    zsuite::config::setOperationEnable(doc(), 1, true);
    EXPECT_TRUE(CheckDocumentPermission(doc(), PermModify, true));
    // Still the one dialog from before: the allowed check added none.
    EXPECT_EQ(ui->dialogRequests.size(), 1);
    zsuite::config::setOutwardDoc(doc(), true);
    EXPECT_FALSE(CheckDocumentPermission(doc(), PermModify, true));
    ASSERT_EQ(ui->dialogRequests.size(), 2);
    EXPECT_EQ(ui->dialogRequests[1].params,
        (QVector<QPair<QString, QString>> {
            { "Tips", "This document is protected by its issuer." } }));
}

TEST_F(InitialisedPermissionTest, ARestrictedDocumentWithoutAViewStillShowsItsRefusal)
{
    d.guard->restricted = 1;
    // Without a view the refusal still reaches the UI service, because the library was initialised
    // with the application.
    d.document->view = nullptr;
    EXPECT_FALSE(CheckDocumentPermission(doc(), PermAnnotate, true));
    ASSERT_EQ(ui->dialogRequests.size(), 1);
    EXPECT_EQ(ui->dialogRequests[0].params,
        (QVector<QPair<QString, QString>> {
            { "Tips", "This operation is not allowed on a restricted document." } }));
}

TEST_F(PermissionTest, MissingGuardAndLockAllow)
{
    // Unlike a null document, a document without a guard or a lock is not refused: the absent
    // object counts as having no objection.
    d.document->operationGuard = nullptr;
    d.document->editLock = nullptr;
    EXPECT_TRUE(CheckDocumentPermission(doc(), PermAssemble, true));
    EXPECT_TRUE(CheckDocumentPermission(doc(), PermAssemble, false));
    EXPECT_EQ(HasDocumentPermission(doc(), PermAssemble), 1);
    EXPECT_TRUE(IsDocumentUnlocked(doc(), true));
}

TEST_F(PermissionTest, LockIsAskedQuietlyForXfaForms)
{
    struct Row {
        int xfa;
        bool interactive;
        const char* lockCall;
    };
    // In the last row the caller is interactive, yet the lock receives false because the document
    // is an XFA form.
    const Row rows[] = { { 0, true, "EditLock.IsLocked true" },
        { 0, false, "EditLock.IsLocked false" }, { 1, true, "EditLock.IsLocked false" } };
    for (const Row& row : rows) {
        d.document->xfa = row.xfa;
        // The answer is of no interest here, only the flag the lock received. Taking the log in
        // each round keeps an earlier row's entry from satisfying a later one.
        CheckDocumentPermission(doc(), PermFillForms, row.interactive);
        EXPECT_TRUE(testhost::CallLog::take().contains(row.lockCall)) << row.lockCall;
    }
}

TEST_F(PermissionTest, DisplayNeedsEveryBitOfTheMaskExecuteAnyOfThem)
{
    // Type 2 with enforced bits is the state in which a missing bit changes the display answer, so
    // the mask rule becomes visible.
    d.document->securityType = 2;
    d.document->permissionRestricted = 1;
    d.document->permissions = PermModify;
    // PermModify is granted and PermAnnotate is not. The display check wants both and gives 0; the
    // quiet check is content with the one it finds.
    EXPECT_EQ(HasDocumentPermission(doc(), PermModify | PermAnnotate), 0);
    EXPECT_TRUE(CheckDocumentPermission(doc(), PermModify | PermAnnotate, false));
}

TEST_F(PermissionTest, DocumentEditable)
{
    struct Row {
        int canModify;
        int restricted;
        bool interactive;
        bool editable;
    };
    // A document that can be modified is editable in each row. One that cannot is editable only
    // when the check is interactive and its permissions are not restricted, as the fourth row
    // shows against the second and fifth.
    const Row rows[] = {
        { 1, 1, false, true },
        { 0, 0, false, false },
        { 1, 1, true, true },
        { 0, 0, true, true },
        { 0, 1, true, false },
    };
    for (const Row& row : rows) {
        d.document->canModify = row.canModify;
        d.document->permissionRestricted = row.restricted;
        EXPECT_EQ(CheckDocumentEditable(doc(), row.interactive), row.editable)
            << row.canModify << row.restricted << row.interactive;
    }
}

TEST_F(PermissionTest, UnlockedHandsItsFlagToTheLock)
{
    EXPECT_TRUE(IsDocumentUnlocked(doc(), true));
    d.lock->locked = 1;
    EXPECT_FALSE(IsDocumentUnlocked(doc(), false));
    // The flag reaches the lock unchanged, true and then false, with the lock fetched anew for
    // each call.
    EXPECT_EQ(testhost::CallLog::take(),
        QStringList({ "Document.GetEditLock", "EditLock.IsLocked true", "Document.GetEditLock",
            "EditLock.IsLocked false" }));
}

TEST_F(PermissionTest, DocumentEnableIsFalseForXfaForms)
{
    EXPECT_EQ(IsDocumentEnable(doc()), 1);
    d.document->xfa = 1;
    EXPECT_EQ(IsDocumentEnable(doc()), 0);
}

TEST_F(PermissionTest, SyncModifiedStateHandsTheEditedPageOn)
{
    auto* editor = host.adopt(new testhost::TestObjectEditor);
    editor->pageIndex = 5;
    // Four calls that must change nothing: a view without an object editor, no view, an editor
    // that is not modified, and a modified editor without a document.
    SyncModifiedState(d.view, doc());
    SyncModifiedState(nullptr, doc());
    d.view->objectEditor = editor;
    SyncModifiedState(d.view, doc());
    editor->modified = true;
    SyncModifiedState(d.view, nullptr);
    EXPECT_EQ(d.document->contentChanged, 0);
    testhost::CallLog::take();

    SyncModifiedState(d.view, doc());
    // The editor is fetched twice, once to ask whether it is modified and once for its page. The
    // document is marked changed before it receives page 5, the editor's pageIndex.
    EXPECT_EQ(testhost::CallLog::take(),
        QStringList({ "View.GetObjectEditor", "ObjectEditor.IsModified",
            "Document.SetContentChanged 1", "View.GetObjectEditor", "ObjectEditor.GetPageIndex 1",
            "Document.SetModifiedPage 5" }));
    EXPECT_EQ(d.document->modifiedPage, 5);
}

} // namespace
