// The correction fluid commands: the three sources of the tool, the entry
// checks, the caps and the line style with their settings, the rectangle,
// covering selected text on one page or more, the AI picture erase, states.
#include "testhost/settings.h"
#include "tests/support/command_test.h"

namespace {

using testhost::CallLog;

class CorrectionFluidTest : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        settings = host.installSettings();
        // The entrance value of the style command is an index into this list: 2 picks 8, and 5 has
        // no entry and is refused.
        doc.annotations->correctionFluidStyles = { 6, 7, 8 };
        // Without this switch the tool's state is disabled and unchecked, as the last check of the
        // States test shows.
        zsuite::config::setSwitch(QStringLiteral("PdfThirdPlugin"), true);
    }
    testhost::TestCommandParams* shell(const char* type)
    {
        testhost::TestCommandParams* p = host.newParams();
        p->values.insert(QStringLiteral("shellEntryType"), QString::fromLatin1(type));
        return p;
    }
    static QString source(const char* s)
    {
        return QStringLiteral(
            "event pdf_addevalue_pdfwhite_source pdf_type=\"standard\" source=\"%1\"")
            .arg(QLatin1String(s));
    }
    // Adds one segment per number given, so a repeated page means several segments on the same
    // page: { 2, 2 } is a selection on one page and { 0, 1 } one on two pages.
    void selectOn(std::initializer_list<int> pages)
    {
        rig.textSelection->segments.clear();
        for (int page : pages) {
            PdfTextSegment s;
            s.page = page;
            rig.textSelection->segments.push_back(s);
        }
    }
    testhost::TestSettingsService* settings = nullptr;
};

TEST_F(CorrectionFluidTest, TheToolComesFromThreeSources)
{
    struct Row {
        testhost::TestCommandParams* params;
        const char* source;
        const char* enter;
    };
    // An entrance value of 1 wins the name trcp. Otherwise the shell's text decides, and both an
    // unknown text and missing parameters fall back to tab_edit. The name handed to the main
    // window is coarser: every source except trcp enters as tab.
    const Row rows[] = { { entrance(1), "trcp", "trcp" }, { shell("shortcut"), "shortcut", "tab" },
        { shell("shortcut2"), "tab_edit", "tab" }, { nullptr, "tab_edit", "tab" } };
    for (const Row& r : rows) {
        // The command toggles, so the tool must be off before each row or the run would only
        // switch it off.
        window->tool = 0;
        events();
        CallLog::take();
        EXPECT_EQ(exec(42152, r.params), 0) << r.source;
        EXPECT_EQ(events().filter("pdfwhite_source"), QStringList({ source(r.source) }));
        const QStringList log = CallLog::take();
        EXPECT_TRUE(log.contains(QStringLiteral("MainWindow.EnterCorrectionFluid %1").arg(r.enter)))
            << r.source;
        EXPECT_EQ(log.contains("Editor.BeginEdit 17"), QLatin1String(r.source) == "trcp");
        EXPECT_TRUE(log.contains(
            QStringLiteral("AnnotationManager.SetTypeProperty 38 open_position %1").arg(r.source)));
        EXPECT_EQ(window->tool, 22);
        EXPECT_EQ(window->correctionFluidMode, 1);
    }
    // On again: off, without the checks.
    doc.document->readOnly = 1;
    EXPECT_EQ(exec(42152), 0);
    EXPECT_EQ(window->tool, 0);
}

TEST_F(CorrectionFluidTest, EntryChecksRefuseAfterTheEvent)
{
    doc.document->readOnly = 1;
    for (uint32_t id : { 42152u, 42154u, 42155u, 42156u, 42191u }) {
        // An active tool skips the checks, so each command has to start with the tool off for its
        // refusal to be seen.
        window->tool = 0;
        events();
        EXPECT_EQ(exec(id), 1) << id;
        EXPECT_EQ(window->tool, 0) << id;
        EXPECT_FALSE(events().isEmpty()) << id << ": the event goes out before the checks";
    }
    // With the tool on the checks are skipped.
    window->tool = 22;
    EXPECT_EQ(exec(42155), 0);
}

TEST_F(CorrectionFluidTest, CapsAndStyleRememberThePen)
{
    EXPECT_EQ(exec(42154), 0);
    EXPECT_EQ(doc.annotations->correctionFluidCap, 32);
    // The setting holds 1 for the round cap and 0 for the other, not the cap values 32 and 0
    // themselves. The default of -7 makes a setting that was never written fail the check.
    EXPECT_EQ(settings->values.value(0xE00200C9, -7), 1);
    EXPECT_EQ(doc.annotations->activeControlName, "CorrectionFluidRoundCap");
    EXPECT_EQ(exec(42155), 0);
    EXPECT_EQ(doc.annotations->correctionFluidCap, 0);
    EXPECT_EQ(settings->values.value(0xE00200C9, -7), 0);
    EXPECT_EQ(events().filter("actioninfo"),
        QStringList({ "event pdf_addevalue_pdfwhite_actioninfo color=\"2\" type=\"1\"",
            "event pdf_addevalue_pdfwhite_actioninfo color=\"2\" type=\"2\"" }));

    EXPECT_EQ(exec(42156, entrance(2)), 0);
    EXPECT_EQ(doc.annotations->correctionFluidStyle, 8);
    // Unlike the cap, the line style is stored as it is: the list entry 8 and not the index 2.
    EXPECT_EQ(settings->values.value(0xE00200CA, -7), 8);
    EXPECT_EQ(exec(42156, entrance(5)), 1) << "a style without an entry";
    EXPECT_EQ(doc.annotations->correctionFluidStyle, 8);

    EXPECT_EQ(exec(42191), 0);
    EXPECT_EQ(window->correctionFluidMode, 2);
    EXPECT_TRUE(events().contains("route \"CT_Edit|Eraser|RectangureSelection\""));
}

TEST_F(CorrectionFluidTest, CoveringTextOnOnePage)
{
    struct Row {
        const char* source;
        const char* begin; // the BeginEdit line, "" for none
    };
    for (const Row& r : { Row { "selecttext_menu", "Editor.BeginEdit 18" },
             Row { "rightmenu", "Editor.BeginEdit 19" }, Row { "tab", "" } }) {
        // Two segments on one page are still accepted, because pages are counted and not segments.
        selectOn({ 2, 2 });
        CallLog::take();
        EXPECT_EQ(exec(42539, shell(r.source)), 0) << r.source;
        const QStringList log = CallLog::take();
        // Dereferencing the pointer tests for the empty string: the tab row expects no edit to
        // begin, while the two menus begin one with numbers of their own.
        EXPECT_EQ(log.filter("BeginEdit"), *r.begin ? QStringList { r.begin } : QStringList());
        EXPECT_TRUE(log.contains("AnnotationManager.EraseTextSelection 2")) << r.source;
    }
    // Read-only: refused even with the tool on.
    window->tool = 22;
    doc.document->readOnly = 1;
    selectOn({ 1 });
    EXPECT_EQ(exec(42539, shell("tab")), 1);
    EXPECT_FALSE(CallLog::take().filter("EraseTextSelection").size());
}

TEST_F(CorrectionFluidTest, CoveringTextOnTwoPagesShowsATip)
{
    testhost::TestUiService* ui = host.uiService();
    selectOn({ 0, 1 });
    events();
    // Nothing is erased and the result is 1, although the tip itself is shown and answered. The
    // two events record the showing and the click, in that order.
    EXPECT_EQ(exec(42539, shell("tab")), 1);
    ASSERT_EQ(ui->dialogRequests.size(), 1);
    EXPECT_EQ(ui->dialogRequests[0].id, 16388u);
    EXPECT_EQ(ui->dialogRequests[0].params.value(0).first, "Tips");
    EXPECT_EQ(events().filter("selecttextall"),
        QStringList({ "event pdf_addevalue_pdfwhite_selecttextall operation=\"show\"",
            "event pdf_addevalue_pdfwhite_selecttextall operation=\"click\"" }));
    EXPECT_FALSE(CallLog::take().filter("EraseTextSelection").size());
}

TEST_F(CorrectionFluidTest, AiPictureErase)
{
    // Answer 6 accepts the prompt and switches the mode on; the next run switches it off. Both
    // that and a prompt cancelled with 2 send the same "cancel" event, which is why it appears
    // twice below.
    doc.document->promptAnswer = 6;
    EXPECT_EQ(exec(42193), 0);
    EXPECT_TRUE(window->aiPictureEraseMode);
    EXPECT_EQ(exec(42193), 0);
    EXPECT_FALSE(window->aiPictureEraseMode);
    doc.document->promptAnswer = 2;
    EXPECT_EQ(exec(42193), 0);
    EXPECT_FALSE(window->aiPictureEraseMode);
    EXPECT_EQ(events().filter("aipic"),
        QStringList({ "event pdf_addevalue_pdfwhite_aipic click=\"chosen\" pdf_type=\"standard\"",
            "event pdf_addevalue_pdfwhite_aipic click=\"cancel\" pdf_type=\"standard\"",
            "event pdf_addevalue_pdfwhite_aipic click=\"cancel\" pdf_type=\"standard\"" }));
    doc.document->readOnly = 1;
    EXPECT_EQ(exec(42193), 1) << "switching on is refused on a read-only document";
    EXPECT_FALSE(window->aiPictureEraseMode);
}

TEST_F(CorrectionFluidTest, States)
{
    // Tool 22 with mode 1 is the pen and mode 2 the rectangle, so 42152 is checked while 42191 is
    // not. Cap 32 likewise checks the round cap alone.
    window->tool = 22;
    window->correctionFluidMode = 1;
    doc.annotations->correctionFluidCap = 32;
    doc.annotations->correctionFluidStyle = 7;
    EXPECT_EQ(state(42152), "E=1 C=1 Val=-1");
    EXPECT_EQ(state(42154), "E=1 C=1");
    EXPECT_EQ(state(42155), "E=1 C=0");
    EXPECT_EQ(state(42191), "E=1 C=0");
    EXPECT_EQ(state(42193), "E=1 C=0 V=1");
    window->aiPictureEraseAvailable = false;
    EXPECT_EQ(state(42193), "E=0 C=0 V=0");
    // The tool is still set to 22, yet the command loses its check mark as well: the switch
    // outranks the window's own state.
    zsuite::config::setSwitch(QStringLiteral("PdfThirdPlugin"), false);
    EXPECT_EQ(state(42152), "E=0 C=0 Val=-1") << "without the plugin switch";
}

} // namespace
