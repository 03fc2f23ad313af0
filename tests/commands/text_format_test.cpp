// The text formatting commands, driven as the host drives them: what each
// hands the content editor, the format brush's states, the font steps of
// the selected text and of the e-book view, and the diagnostics reports.
#include <QFile>

#include "commands/file_edit/text_format_commands.h"
#include "framework/host/text_format.h"
#include "platform/os/clock.h"
#include "platform/os/module.h"
#include "platform/suite/zsuite.h"
#include "platform/suite/zsuite_config.h"
#include "services/diagnostics_report.h"
#include "testhost/ui.h"
#include "tests/support/command_test.h"
#include "tests/support/own_process.h"
#include "tests/support/recording_item.h"

namespace {

constexpr uint32_t GrowFont = 1043, ShrinkFont = 1044, ClearFormats = 1045, Bold = 1046,
                   Italic = 1047, Underline = 1048, Strike = 1049, Superscript = 1050,
                   Subscript = 1051, AlignLeft = 1053, AlignCenter = 1054, AlignRight = 1055,
                   DecreaseIndent = 1056, IncreaseIndent = 1057, PopMenuFormatAlign = 1058,
                   LineSpaceMultiple = 1059, FormatAlignment = 1060, AlignJustify = 1088,
                   LineSpace = 42518, FormatBrush = 42519, FontReplace = 42579;
// Passed as the third argument of exec; on the format brush command it asks for the sticky form.
constexpr uint32_t StickyBrush = 0x400000;

// Selects the calls whose object is the editor. View.GetObjectEditor is not among them and has to
// be listed by its full name.
const QStringList kEditor { "Editor" };

// Gives each test an editor that records its calls and a clock that stands still until a test
// moves it, so the repeat guards act just where a test wants them.
class TextFormatTest : public CommandTest {
protected:
    void SetUp() override
    {
        // The repeat guards start with the command objects, on the test clock.
        zos::setTestClock([this] { return now; });
        // Runs after the clock is installed; the 1000 ms that later() adds below then lift the
        // guards that started with the commands.
        CommandTest::SetUp();
        editor = doc.editor;
        later();
    }
    void TearDown() override
    {
        // The clock reads a member of this fixture, so it must not stay installed after the
        // teardown.
        CommandTest::TearDown();
        zos::setTestClock(nullptr);
    }
    // Moves the clock past every repeat guard.
    void later() { now += 1000; }
    void refuseModify()
    {
        // Clears the bit with value 8 from the usual set, 0xF3C to 0xF34, and marks the
        // permissions as restricted.
        doc.document->permissions = 0xF3C & ~8u;
        doc.document->permissionRestricted = 1;
    }
    // The value is stored under a key made from the property and the command id, so the parameters
    // answer the query of that one command.
    testhost::TestCommandParams* value(uint32_t id, int v)
    {
        testhost::TestCommandParams* p = host.newParams();
        p->keyed.insert(commandKey(PropValue, id), v);
        return p;
    }
    // The editor's calls that change something.
    static QStringList changes()
    {
        // Leaves out the Is, Has and Get calls. PrepareTextProperty stays in, as it is part of the
        // sequence that applies a format.
        QStringList out;
        for (const QString& line : callsOf(kEditor))
            if (!line.startsWith(QLatin1String("Editor.Is"))
                && !line.startsWith(QLatin1String("Editor.Has"))
                && !line.startsWith(QLatin1String("Editor.Get")))
                out << line;
        return out;
    }

    qint64 now = 100000;
    testhost::TestEditor* editor = nullptr;
};

// A toggle reads the selection, prepares, switches the format brush off and applies one field,
// which the mask names. Superscript and subscript share the script field: 1 and 2 are on, 0 is
// off, so superscript on a subscript selection gives 1 and on a superscript selection 0.
TEST_F(TextFormatTest, TogglesFlipTheirFieldFromTheSelectionsValue)
{
    struct Row {
        uint32_t id;
        // A plain function pointer is enough, since the rows change the property they are given
        // and capture nothing.
        void (*current)(PdfTextProperty&);
        const char* applied;
    };
    const Row rows[] = {
        { Bold, [](PdfTextProperty&) {}, "mask=0x100 bold=1" },
        { Bold, [](PdfTextProperty& p) { p.bold = 1; }, "mask=0x100 bold=0" },
        // Any non-zero byte counts as set.
        { Bold, [](PdfTextProperty& p) { p.bold = 0x7F; }, "mask=0x100 bold=0" },
        { Italic, [](PdfTextProperty&) {}, "mask=0x200 italic=1" },
        { Italic, [](PdfTextProperty& p) { p.italic = 2; }, "mask=0x200 italic=0" },
        { Underline, [](PdfTextProperty&) {}, "mask=0x400 underline=1" },
        { Underline, [](PdfTextProperty& p) { p.underline = 1; }, "mask=0x400 underline=0" },
        { Strike, [](PdfTextProperty&) {}, "mask=0x800 strike=1" },
        { Strike, [](PdfTextProperty& p) { p.strikethrough = 9; }, "mask=0x800 strike=0" },
        { Superscript, [](PdfTextProperty&) {}, "mask=0x80 script=1" },
        { Superscript, [](PdfTextProperty& p) { p.script = 1; }, "mask=0x80 script=0" },
        { Superscript, [](PdfTextProperty& p) { p.script = 2; }, "mask=0x80 script=1" },
        { Subscript, [](PdfTextProperty&) {}, "mask=0x80 script=2" },
        { Subscript, [](PdfTextProperty& p) { p.script = 1; }, "mask=0x80 script=2" },
        { Subscript, [](PdfTextProperty& p) { p.script = 2; }, "mask=0x80 script=0" },
    };
    for (const Row& row : rows) {
        // Back to the default first, so that a row does not inherit the format the previous one
        // applied.
        editor->textProperty = testhost::TestEditor::defaultTextProperty();
        row.current(editor->textProperty);
        EXPECT_EQ(exec(row.id), S_OK) << row.id;
        EXPECT_EQ(callsOf(kEditor),
            QStringList({ "Editor.GetTextProperty mask=0x0", "Editor.PrepareTextProperty",
                "Editor.SetFormatBrush false",
                QStringLiteral("Editor.SetTextProperty ") + row.applied }))
            << row.id << " " << row.applied;
    }
    EXPECT_TRUE(events().isEmpty()) << "toggles send no usage event";

    // A selection whose format cannot be read is left alone.
    editor->textPropertyReads = false;
    // The result is still S_OK, but the sequence stops after the read, before the brush is
    // touched.
    EXPECT_EQ(exec(Bold), S_OK);
    EXPECT_EQ(callsOf(kEditor), QStringList { "Editor.GetTextProperty mask=0x0" });
}

// These commands set a fixed value, so no GetTextProperty appears in the sequence. Indenting sends
// 4 for more and 5 for less, each with step 1, and reports click 1 for more and 0 for less.
TEST_F(TextFormatTest, AlignmentAndIndentApplyWithoutReadingTheSelection)
{
    struct Row {
        uint32_t id;
        const char* applied;
        const char* event;
    };
    const Row rows[] = {
        { AlignLeft, "mask=0x4000 align=0", "event pdf_addevalue_pdfedit_alignment click=\"0\"" },
        { AlignCenter, "mask=0x4000 align=1", "event pdf_addevalue_pdfedit_alignment click=\"1\"" },
        { AlignRight, "mask=0x4000 align=2", "event pdf_addevalue_pdfedit_alignment click=\"2\"" },
        { AlignJustify, "mask=0x4000 align=3",
            "event pdf_addevalue_pdfedit_alignment click=\"3\"" },
        { IncreaseIndent, "mask=0x1000 indent=4 step=1",
            "event pdf_addevalue_pdfedit_indent click=\"1\"" },
        { DecreaseIndent, "mask=0x1000 indent=5 step=1",
            "event pdf_addevalue_pdfedit_indent click=\"0\"" },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(exec(row.id), S_OK) << row.id;
        EXPECT_EQ(callsOf({ "Editor", "View.GetObjectEditor" }),
            QStringList({ "Editor.PrepareTextProperty", "Editor.SetFormatBrush false",
                QStringLiteral("Editor.SetTextProperty ") + row.applied,
                // The edited object's changes are handed on.
                "View.GetObjectEditor" }))
            << row.id;
        EXPECT_EQ(events(), QStringList { row.event }) << row.id;
    }
}

// The value from the parameters goes to the editor as it is, even 7, which none of the four
// alignment commands sends. Unlike them, this command sends no usage event.
TEST_F(TextFormatTest, FormatAlignmentTakesItsValueUnchecked)
{
    EXPECT_EQ(exec(FormatAlignment), S_OK);
    EXPECT_TRUE(changes().isEmpty()) << "no parameter object, no change";

    struct Row {
        testhost::TestCommandParams* params;
        const char* applied;
    };
    const Row rows[] = {
        { value(FormatAlignment, 2), "mask=0x4000 align=2" },
        // A query that leaves the value gives left alignment.
        { host.newParams(), "mask=0x4000 align=0" },
        { value(FormatAlignment, 7), "mask=0x4000 align=7" },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(exec(FormatAlignment, row.params), S_OK);
        EXPECT_EQ(changes(),
            QStringList({ "Editor.PrepareTextProperty", "Editor.SetFormatBrush false",
                QStringLiteral("Editor.SetTextProperty ") + row.applied }));
    }
    EXPECT_TRUE(events().isEmpty());
}

// A refused right gives 1 and no change, for the toggles as well as for picking up a format, plain
// or sticky.
TEST_F(TextFormatTest, ChangesNeedTheRightToModify)
{
    refuseModify();
    for (uint32_t id : { Bold, Superscript, AlignCenter, IncreaseIndent, ClearFormats, GrowFont }) {
        EXPECT_EQ(exec(id), 1u) << id;
        EXPECT_TRUE(changes().isEmpty()) << id;
    }
    EXPECT_EQ(exec(FormatAlignment, value(FormatAlignment, 1)), 1u);
    EXPECT_EQ(exec(FormatBrush), 1u);
    EXPECT_EQ(exec(FormatBrush, nullptr, StickyBrush), 1u);
    EXPECT_TRUE(changes().isEmpty());
    EXPECT_TRUE(events().isEmpty());

    // Switching a running brush off changes nothing of the document.
    editor->formatBrush = true;
    EXPECT_EQ(exec(FormatBrush), S_OK);
    EXPECT_EQ(changes(),
        QStringList({ "Editor.SetClearFormatMode false", "Editor.SetFormatBrush false" }));

    // Without a document or editor nothing is asked.
    doc.document->editor = nullptr;
    // The right is still refused here, so S_OK shows that the missing editor is noticed before the
    // right is asked for. The font step differs and returns 1.
    EXPECT_EQ(exec(Bold), S_OK);
    EXPECT_EQ(exec(AlignLeft), S_OK);
    host.closeDocument();
    EXPECT_EQ(exec(Italic), S_OK);
    EXPECT_EQ(exec(GrowFont), 1u);
}

// The source mask 0x4f81 joins the bits used by the other commands: 0x80 script, 0x100 bold, 0x200
// italic, 0x400 underline, 0x800 strike and 0x4000 alignment, plus the 0x1 the read asked for. The
// indent bit 0x1000 is absent, so the brush does not carry the indent.
TEST_F(TextFormatTest, FormatBrushPicksUpOnceOrStickyAndAClickSwitchesItOff)
{
    const QStringList pickUp { "Editor.PrepareTextProperty", "Editor.GetTextProperty mask=0x1",
        "Editor.SetFormatBrushSource mask=0x4f81 script=0 bold=1 italic=0 underline=0 strike=0 "
        "indent=0 step=0 align=0",
        "Document.SetEditKind 0", "Editor.SetClearFormatMode false", "Editor.SetFormatBrush true" };
    // A value other than the default, so the recorded source shows that the format really came
    // from the selection.
    editor->textProperty.bold = 1;
    // The document's SetEditKind is watched too, because its place between taking the source and
    // switching the brush on is part of the check.
    const QStringList watched { "Editor", "Document.SetEditKind" };

    // A plain click asks for the sticky and the active flag first, as these decide between picking
    // up and switching off.
    EXPECT_EQ(exec(FormatBrush), S_OK);
    EXPECT_EQ(callsOf(watched),
        QStringList({ "Editor.IsFormatBrushSticky", "Editor.IsFormatBrushActive" }) + pickUp);
    EXPECT_EQ(state(FormatBrush), QStringLiteral("E=1 C=1 V=1"));

    // A click while it runs switches it off, the clear-format mode first.
    EXPECT_EQ(exec(FormatBrush), S_OK);
    EXPECT_EQ(changes(),
        QStringList({ "Editor.SetClearFormatMode false", "Editor.SetFormatBrush false" }));
    EXPECT_EQ(state(FormatBrush), QStringLiteral("E=1 C=0 V=1"));
    // Querying the state also calls the editor; those calls are dropped before the next exact
    // comparison.
    testhost::CallLog::take();

    // Sticky: picked up again even while the brush runs.
    EXPECT_EQ(exec(FormatBrush, nullptr, StickyBrush), S_OK);
    // The sticky form sets its flag and picks up at once, without the two questions of the plain
    // click. That is why a second sticky run repeats the sequence and does not switch the brush
    // off.
    EXPECT_EQ(callsOf(watched), QStringList { "Editor.SetFormatBrushSticky true" } + pickUp);
    EXPECT_EQ(exec(FormatBrush, nullptr, StickyBrush), S_OK);
    EXPECT_EQ(callsOf(watched), QStringList { "Editor.SetFormatBrushSticky true" } + pickUp);
    // A plain click takes the stickiness away and switches it off.
    EXPECT_EQ(exec(FormatBrush), S_OK);
    EXPECT_EQ(changes(),
        QStringList({ "Editor.SetFormatBrushSticky false", "Editor.SetClearFormatMode false",
            "Editor.SetFormatBrush false" }));

    // A pick-up that fails still switches the brush on, with no source.
    editor->textPropertyReads = false;
    // Compared with a good pick-up, the sequence lacks SetFormatBrushSource, and the result is
    // S_OK all the same.
    EXPECT_EQ(exec(FormatBrush), S_OK);
    EXPECT_EQ(changes(),
        QStringList({ "Editor.PrepareTextProperty", "Editor.SetClearFormatMode false",
            "Editor.SetFormatBrush true" }));
}

// Turning the mode on switches the brush off on both sides of the mode change and then clears the
// current selection. Turning it off clears nothing.
TEST_F(TextFormatTest, ClearFormatTogglesItsModeAndClearsWhenOn)
{
    EXPECT_EQ(exec(ClearFormats), S_OK);
    EXPECT_EQ(changes(),
        QStringList({ "Editor.SetFormatBrush false", "Editor.SetClearFormatMode true",
            "Editor.SetFormatBrush false", "Editor.ClearSelectionFormat" }));
    EXPECT_EQ(exec(ClearFormats), S_OK);
    EXPECT_EQ(changes(),
        QStringList({ "Editor.SetFormatBrush false", "Editor.SetClearFormatMode false" }));
}

// The step comes in two parts: StepFontSize tries the new size, and CommitFontStep follows after a
// success, with the brush switched off in between. The event reports click 0 for growing and 1 for
// shrinking.
TEST_F(TextFormatTest, FontStepOfTheSelectedText)
{
    EXPECT_EQ(exec(GrowFont), S_OK);
    EXPECT_EQ(changes(),
        QStringList({ "Editor.StepFontSize true", "Editor.SetFormatBrush false",
            "Editor.CommitFontStep true" }));
    EXPECT_EQ(events(), QStringList { "event pdf_addevalue_pdfedit_fontsizezoom click=\"0\"" });

    // A failed step commits nothing; the event still goes out.
    editor->fontStepWorks = false;
    EXPECT_EQ(exec(ShrinkFont), S_OK);
    EXPECT_EQ(changes(), QStringList { "Editor.StepFontSize false" });
    EXPECT_EQ(events(), QStringList { "event pdf_addevalue_pdfedit_fontsizezoom click=\"1\"" });

    // The repeat guard is only the e-book step's.
    EXPECT_EQ(exec(ShrinkFont), S_OK);
    EXPECT_EQ(events().size(), 1);

    doc.document->editor = nullptr;
    EXPECT_EQ(exec(GrowFont), 1u);
    // The helper behind the command also copes with null for both arguments and returns 1.
    EXPECT_EQ(moranehelper::GrowSelectedTextFont(nullptr, nullptr), 1);
}

// A step goes to the next whole size in its direction: 12.3 grows to 13 and shrinks to 12. The
// result is then held between 10 and 56, so 60 shrinks to 56. If that would move the size against
// the step, as with shrinking 8 to 10, nothing is applied.
TEST_F(TextFormatTest, EbookFontStepsByOnePointBetweenTenAndFiftySix)
{
    // This document type leads the same two commands to the reading font instead of the selected
    // text.
    doc.document->documentType = 1;
    struct Row {
        float size;
        uint32_t id;
        const char* applied; // null: nothing applied, no event
    };
    const Row rows[] = {
        { 12.3f, GrowFont, "size=13 true" },
        { 12.3f, ShrinkFont, "size=12 true" },
        { 20, GrowFont, "size=21 true" },
        { 20, ShrinkFont, "size=19 true" },
        { 56, GrowFont, nullptr },
        { 56, ShrinkFont, "size=55 true" },
        { 10, ShrinkFont, nullptr },
        { 10, GrowFont, "size=11 true" },
        // Outside the range a step moves onto it, never further away.
        { 8, GrowFont, "size=10 true" },
        { 8, ShrinkFont, nullptr },
        { 60, ShrinkFont, "size=56 true" },
        { 60, GrowFont, nullptr },
    };
    for (const Row& row : rows) {
        // Rows repeat the same command, so without moving the clock its guard would refuse the
        // second one.
        later();
        doc.layout->readingFontSize = row.size;
        // A step that has no effect at a limit also returns S_OK; the lack of a call and of an
        // event is what tells it apart.
        EXPECT_EQ(exec(row.id), S_OK);
        const QStringList calls = callsOf({ "Layout.SetReadingFontProperty", "Editor" });
        const QStringList sentEvents = events();
        if (!row.applied) {
            EXPECT_TRUE(calls.isEmpty()) << row.size << " " << row.id;
            EXPECT_TRUE(sentEvents.isEmpty()) << row.size << " " << row.id;
            continue;
        }
        EXPECT_EQ(
            calls, QStringList { QStringLiteral("Layout.SetReadingFontProperty ") + row.applied })
            << row.size << " " << row.id;
        EXPECT_EQ(sentEvents,
            QStringList { QStringLiteral(
                "event pdf_ebook_read_font properties=\"fontsize\" setting=\"%1\" source=\"\"")
                              .arg(row.id == GrowFont ? "pdf_ebook_FontSize_Zoom"
                                                      : "pdf_ebook_FontSize_Narrow") });
    }

    // The source is the entrance the host names.
    later();
    doc.layout->readingFontSize = 20;
    testhost::TestCommandParams* p = host.newParams();
    p->values.insert(QStringLiteral("shellEntryType"), QStringLiteral("tab_read"));
    EXPECT_EQ(exec(GrowFont, p), S_OK);
    EXPECT_EQ(events(),
        QStringList { "event pdf_ebook_read_font properties=\"fontsize\" "
                      "setting=\"pdf_ebook_FontSize_Zoom\" source=\"tab_read\"" });
}

// Growing at t is accepted, at t+499 refused with 1 and at t+500 accepted. Shrinking at t+499 runs
// in between because each command object keeps its own time.
TEST_F(TextFormatTest, EbookFontStepsWithinHalfASecondAreIgnoredPerCommand)
{
    // Type 2 takes the same reading font path as type 1.
    doc.document->documentType = 2;
    doc.layout->readingFontSize = 20;
    EXPECT_EQ(exec(GrowFont), S_OK);
    now += 499;
    EXPECT_EQ(exec(GrowFont), 1u);
    // The other command has its own guard.
    EXPECT_EQ(exec(ShrinkFont), S_OK);
    now += 1;
    EXPECT_EQ(exec(GrowFont), S_OK);
    // The sizes build on each other, 21, back to 20, then 21 again, as each step starts from the
    // size last applied; the refused one leaves no trace.
    EXPECT_EQ(callsOf({ "Layout.SetReadingFontProperty" }),
        QStringList({ "Layout.SetReadingFontProperty size=21 true",
            "Layout.SetReadingFontProperty size=20 true",
            "Layout.SetReadingFontProperty size=21 true" }));
    // One event for each accepted run, none for the refused one.
    EXPECT_EQ(events().size(), 3);

    // Without an active view nothing happens.
    later();
    host.app()->activeView = nullptr;
    // The missing view is not reported as a failure: the result is S_OK, unlike the 1 that a
    // refused repeat gives.
    EXPECT_EQ(exec(GrowFont), S_OK);
    EXPECT_TRUE(callsOf({ "Layout" }).isEmpty());
}

// The same command takes its enabled state from different places: the selection for content
// editing, the distance to the limits 10 and 56 for an e-book, and for any other type it is
// disabled.
TEST_F(TextFormatTest, FontStepStatesFollowTheDocumentType)
{
    // Content editing: an editable selection.
    EXPECT_EQ(state(GrowFont), QStringLiteral("E=1 C=0 V=1"));
    editor->editableSelection = false;
    EXPECT_EQ(state(ShrinkFont), QStringLiteral("E=0 C=0 V=1"));

    // E-book: the limits of the reading font.
    doc.document->documentType = 1;
    // At the upper limit growing is disabled and shrinking is not; at 10 below it is the other way
    // round. This matches what executing does at the limits.
    doc.layout->readingFontSize = 56;
    EXPECT_EQ(state(GrowFont), QStringLiteral("E=0 C=0 V=1"));
    EXPECT_EQ(state(ShrinkFont), QStringLiteral("E=1 C=0 V=1"));
    doc.layout->readingFontSize = 10;
    EXPECT_EQ(state(GrowFont), QStringLiteral("E=1 C=0 V=1"));
    EXPECT_EQ(state(ShrinkFont), QStringLiteral("E=0 C=0 V=1"));

    // Any other type: nothing, and executing does nothing.
    doc.document->documentType = 3;
    doc.layout->readingFontSize = 20;
    EXPECT_EQ(state(GrowFont), QStringLiteral("E=0 C=0 V=1"));
    // The state query above may have read from the editor or the layout, so the log is emptied
    // before checking that executing calls neither.
    testhost::CallLog::take();
    EXPECT_EQ(exec(GrowFont), S_OK);
    EXPECT_TRUE(callsOf({ "Editor", "Layout" }).isEmpty());
    EXPECT_TRUE(events().isEmpty());

    RecordingItem item;
    // Called directly, since the state helper always supplies an item: a null item gives 1.
    EXPECT_EQ(
        ZCommand_GrowFontPrismo::Instance()->UpdateState(GrowFont, 0, host.app(), nullptr), 1);
    host.closeDocument();
    EXPECT_EQ(ZCommand_GrowFontPrismo::Instance()->UpdateState(GrowFont, 0, host.app(), &item), 1);
    // Without a document the command fails before it sets anything on the item.
    EXPECT_EQ(item.calls, 0);
}

// Most rows change one thing on the editor and compare the whole state string. The font, brush and
// indent states depend on an editable selection, while bold stays enabled without one.
TEST_F(TextFormatTest, StatesOfTheSelection)
{
    struct Row {
        uint32_t id;
        void (*setUp)(testhost::TestEditor&);
        const char* state;
    };
    const Row rows[] = {
        { Superscript, [](testhost::TestEditor& e) { e.textProperty.script = 1; }, "E=1 C=1 V=1" },
        { Subscript, [](testhost::TestEditor& e) { e.textProperty.script = 1; }, "E=1 C=0 V=1" },
        { Subscript, [](testhost::TestEditor& e) { e.textProperty.script = 2; }, "E=1 C=1 V=1" },
        // An unreadable selection leaves Checked as registered.
        { Superscript,
            [](testhost::TestEditor& e) {
                e.textProperty.script = 1;
                e.textPropertyReads = false;
            },
            "E=1 C=0 V=1" },
        { FormatAlignment, [](testhost::TestEditor& e) { e.textProperty.alignment = 2; },
            "E=1 Val=2" },
        // The alignment only when the editor filled it.
        { FormatAlignment,
            [](testhost::TestEditor& e) {
                // The alignment is 2, but the mask says that just the bold field is filled, so the
                // value stays at -1.
                e.textProperty.alignment = 2;
                e.textProperty.mask = TextPropertyBold;
            },
            "E=1 Val=-1" },
        { IncreaseIndent, [](testhost::TestEditor& e) { e.editableSelection = false; },
            "E=0 C=0 V=1" },
        { DecreaseIndent, [](testhost::TestEditor&) {}, "E=1 C=0 V=1" },
        { ClearFormats, [](testhost::TestEditor&) {}, "E=1 C=0 V=1" },
        { FormatBrush, [](testhost::TestEditor& e) { e.formatBrush = true; }, "E=1 C=1 V=1" },
        { PopMenuFormatAlign, [](testhost::TestEditor&) {}, "E=1 C=0 V=1" },
        { LineSpaceMultiple, [](testhost::TestEditor& e) { e.editableSelection = false; },
            "E=0 C=0 V=1 Val=-1" },
        { LineSpace, [](testhost::TestEditor&) {}, "E=1 Val=4" },
        { LineSpace, [](testhost::TestEditor& e) { e.editableSelection = false; }, "E=0 Val=4" },
        // The character toggles and the four alignments follow the open document.
        { Bold, [](testhost::TestEditor& e) { e.editableSelection = false; }, "E=1 C=0 V=1" },
        { AlignJustify, [](testhost::TestEditor&) {}, "E=1 Val=-1" },
        { FontReplace, [](testhost::TestEditor&) {}, "E=0 C=0" },
    };
    for (const Row& row : rows) {
        // A new editor object provides the default format; together with the three flags this
        // undoes all that a row's setUp may have changed.
        testhost::TestEditor fresh;
        editor->textProperty = fresh.textProperty;
        editor->textPropertyReads = true;
        editor->editableSelection = true;
        editor->formatBrush = false;
        row.setUp(*editor);
        EXPECT_EQ(state(row.id), QString::fromLatin1(row.state)) << row.id;
    }

    // Without an editor the selection states set nothing.
    doc.document->editor = nullptr;
    // These are the states the commands were registered with: the brush disabled, line spacing
    // enabled with value 4.
    EXPECT_EQ(state(FormatBrush), QStringLiteral("E=0 C=0 V=1"));
    EXPECT_EQ(state(LineSpace), QStringLiteral("E=1 Val=4"));
}

// Both menus read the value and then do nothing with it: the query is the one call recorded, and
// the editor is not reached.
TEST_F(TextFormatTest, LineSpacingMenusApplyNothingAndRefuseReadOnly)
{
    for (uint32_t id : { LineSpace, LineSpaceMultiple }) {
        // The expected key is written as eight hexadecimal digits with leading zeros, as the
        // parameter object logs it.
        EXPECT_EQ(exec(id, value(id, 3)), S_OK) << id;
        EXPECT_EQ(callsOf({ "Params.QueryProperty", "Editor" }),
            QStringList { QStringLiteral("Params.QueryProperty key=0x%1")
                              .arg(commandKey(PropValue, id), 8, 16, QLatin1Char('0')) })
            << id;
        // Parameters are optional here; without them there is nothing to query and the result is
        // the same.
        EXPECT_EQ(exec(id), S_OK);
    }
    EXPECT_EQ(exec(PopMenuFormatAlign), S_OK);
    EXPECT_TRUE(callsOf({ "Editor" }).isEmpty());

    doc.document->readOnly = 1;
    EXPECT_EQ(exec(LineSpace, value(LineSpace, 3)), 1u);
    EXPECT_EQ(exec(LineSpaceMultiple), 1u);
    // Read-only is lifted again, so the last refusal comes from the missing annotation manager.
    doc.document->readOnly = 0;
    doc.document->annotationManager = nullptr;
    EXPECT_EQ(exec(LineSpace), 1u);
}

// The command returns S_OK whatever becomes of its dialog, so the recorded calls are what tells
// the cases apart.
TEST_F(TextFormatTest, FontReplaceRunsItsDialog)
{
    host.app()->uiService = nullptr;
    EXPECT_EQ(exec(FontReplace), S_OK) << "no UI service";
    // Called for its effect: it puts a UI service back in place after the line above took it away.
    host.uiService();
    EXPECT_EQ(exec(FontReplace), S_OK);
    EXPECT_EQ(callsOf({ "UiService.CreateDialog", "Dialog16551" }),
        QStringList({ "UiService.CreateDialog id=16551 []", "Dialog16551.Exec 1" }));
    // The dialog is still asked for, but as creating it fails, no Exec follows.
    host.uiService()->failingDialogs.insert(16551);
    EXPECT_EQ(exec(FontReplace), S_OK);
    EXPECT_EQ(callsOf({ "UiService.CreateDialog", "Dialog16551" }),
        QStringList { "UiService.CreateDialog id=16551 []" });
}

// The monitoring plugin is resolved once per process, so each test here
// settles it its own way, in a process of its own.
class TextFormatReportTest : public TextFormatTest {
protected:
    void SetUp() override
    {
        TextFormatTest::SetUp();
        // Names the folder in which the plugin is looked for. The file itself is put there by
        // installPlugin, so a test can choose to start without it.
        zsuite::config::setPluginPath(QStringLiteral("ztoolbox"), plugin.path());
    }
    QString installPlugin() { return install("ztoolbox", plugin.path()); }
    // Makes the bold toggle fail to read the selection's format, which is one of the failures that
    // send a report.
    void failRead()
    {
        editor->textPropertyReads = false;
        EXPECT_EQ(exec(Bold), S_OK);
    }
    static QStringList reports() { return testhost::siblings::takeMonitorReports(); }
    // Asks the process for its loaded modules, so it shows whether the library was really loaded
    // and not just whether a report arrived.
    static bool pluginLoaded() { return zos::findLoadedModule(zrt::getLibFileName("ztoolbox")); }

    // A failed toggle, font step and brush pick-up all send this same text.
    const QString kReport
        = QStringLiteral("report pdfcomponent textedit \"get text property fail\" level=4 kind=3");
};

// The first failure loads the plugin and sends the report through it; later failures use the entry
// point found then.
TEST_F(TextFormatReportTest, AFailedReadIsReportedOnceAndThePluginStaysLoaded)
{
    // When this returns true, the steps below are skipped in the current process, so they cannot
    // settle the plugin for the other tests.
    if (ranInOwnProcess())
        return;
    const QString path = installPlugin();
    EXPECT_FALSE(pluginLoaded()) << "nothing is loaded before the first report";
    failRead();
    EXPECT_EQ(reports(), QStringList { kReport });
    EXPECT_TRUE(pluginLoaded());

    // The entry point is kept: the file is not looked at again.
    ASSERT_TRUE(QFile::remove(path));
    // Makes the font step fail, which sends the first of the two reports expected below; the
    // failed pick-up of the brush sends the second.
    editor->fontStepWorks = false;
    EXPECT_EQ(exec(GrowFont), S_OK);
    editor->textPropertyReads = false;
    EXPECT_EQ(exec(FormatBrush), S_OK);
    EXPECT_EQ(reports(), QStringList({ kReport, kReport }));
}

// A failed lookup is settled for the process just as a successful one is: the plugin installed
// after the first failure is neither loaded nor used.
TEST_F(TextFormatReportTest, APluginMissingAtTheFirstReportIsNeverLookedForAgain)
{
    if (ranInOwnProcess())
        return;
    failRead();
    installPlugin();
    failRead();
    EXPECT_FALSE(pluginLoaded());
    EXPECT_TRUE(reports().isEmpty());
}

// The file is in the right place and complete; the write permission for others is the single
// difference from the case that loads.
TEST_F(TextFormatReportTest, APluginOthersCouldChangeIsNotLoaded)
{
    if (ranInOwnProcess())
        return;
    const QString path = installPlugin();
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOther);
    failRead();
    EXPECT_FALSE(pluginLoaded());
    // Asking the resolver directly shows that it gives no entry point, so callers have to expect
    // null.
    EXPECT_EQ(moranehelper::ResolveMonitorPost(), nullptr);
}

// While the platform answer is true, the report is dropped before the plugin is resolved.
TEST_F(TextFormatReportTest, NoReportOnThePlatformThatTakesNone)
{
    if (ranInOwnProcess())
        return;
    installPlugin();
    zsuite::config::setAnswer(QStringLiteral("firebaseplatform"), true);
    failRead();
    EXPECT_FALSE(pluginLoaded()) << "the plugin is not even looked for";
    zsuite::config::setAnswer(QStringLiteral("firebaseplatform"), false);
    // The same failure now gets through in the same process. The dropped report therefore did not
    // count as a failed lookup, which would have lasted.
    failRead();
    EXPECT_EQ(reports(), QStringList { kReport });
}

} // namespace
