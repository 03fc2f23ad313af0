/*
 * Runs the text formatting commands from one table: Execute and UpdateState pick a row of
 * kCommands through rowId(), then branch on its action or state. Toggles, paragraph rows and the
 * alignment command fill a PdfTextProperty record, set one field together with its mask bit and
 * hand it over through apply(). Font steps branch on the document type and change either the
 * selected text or the reading font held by the view's layout. Execute checks the modify right for
 * the plain editor actions, while the brush and the selected-text font step check it themselves. A
 * new command needs a row, an instance line and a declaration with the same id.
 */
#include "commands/file_edit/text_format_commands.h"

#include <algorithm>
#include <cmath>

#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/text_format.h"
#include "framework/host/ui.h"
#include "framework/host/view.h"
#include "services/command_helpers.h"
#include "services/diagnostics_report.h"
#include "services/permissions.h"
#include "services/usage_events.h"

using namespace moranehelper;

MORANE_COMMAND_INSTANCE(ZCommand_GrowFontPrismo)
MORANE_COMMAND_INSTANCE(ZCommand_ShrinkFontPrismo)
MORANE_COMMAND_INSTANCE(ZCommand_ClearFormatsPrismo)
MORANE_COMMAND_INSTANCE(ZCommand_TextBold)
MORANE_COMMAND_INSTANCE(ZCommand_TextItalic)
MORANE_COMMAND_INSTANCE(ZCommand_TextUnderline)
MORANE_COMMAND_INSTANCE(ZCommand_TextStrikethought)
MORANE_COMMAND_INSTANCE(ZCommand_Superscript)
MORANE_COMMAND_INSTANCE(ZCommand_Subscript)
MORANE_COMMAND_INSTANCE(ZCommand_FormatAlignLeft)
MORANE_COMMAND_INSTANCE(ZCommand_FormatAlignCenter)
MORANE_COMMAND_INSTANCE(ZCommand_FormatAlignRight)
MORANE_COMMAND_INSTANCE(ZCommand_DecreaseIndent)
MORANE_COMMAND_INSTANCE(ZCommand_IncreaseIndent)
MORANE_COMMAND_INSTANCE(ZCommand_PopMenuFormatAlign)
MORANE_COMMAND_INSTANCE(ZCommand_PopMenuLineSpaceMultiple)
MORANE_COMMAND_INSTANCE(ZCommand_FormatAlignment)
MORANE_COMMAND_INSTANCE(ZCommand_FormatAlignJustify)
MORANE_COMMAND_INSTANCE(ZCommand_PopMenuLineSpace)
MORANE_COMMAND_INSTANCE(ZCommand_FormatBrush)
MORANE_COMMAND_INSTANCE(ZCommand_PDFFontReplace)

namespace {

// Selects the branch in Execute. FontStep, LineSpace, Nothing and FontReplace are handled before
// Execute fetches an editor, so they must not rely on one being there.
enum class Action {
    Toggle, // one character property: new value = current == when ? then : otherwise
    Paragraph, // alignment (value 0..3) or indent operation (4, 5), with its event
    Alignment, // the alignment the host put in the command's Value
    Brush,
    ClearFormat,
    FontStep, // value 1 larger, 0 smaller
    LineSpace, // reads its Value, applies nothing
    Nothing,
    FontReplace,
};

// Selects the branch in UpdateState. Document goes to the base class, None leaves the item
// untouched and FontLimits depends on the document type. The rest share one tail that enables the
// item for an editable selection, and some of them add a checked mark or a value.
enum class State {
    Document, // the base class's: a document is open
    Script, // Checked when the selection's script is `when`
    Alignment,
    Selection, // Enabled = an editable selection
    Brush,
    Menu,
    FontLimits,
    None,
};

} // namespace

// A column has meaning only for the actions and states that read it, so the zero in `when` of a
// paragraph row is a filler and not a setting.
struct ZTextFormatCommand::Spec {
    uint32_t id;
    Action action;
    State state;
    // The one-byte field a toggle flips; null for the script toggles.
    uint8_t PdfTextProperty::*flag;
    // Or-ed into the record's mask to mark the field being changed. In paragraph() it also decides
    // between alignment and indent.
    uint32_t bit;
    // Script rows use this twice: as the value the toggle compares with, and as the value that
    // makes UpdateState show the item checked.
    int32_t when;
    int32_t then;
    int32_t otherwise;
    // For paragraph rows the alignment or indent operation to write; for font steps nonzero means
    // larger.
    int32_t value;
    // paragraph() sends this event with `click` as its field value and tests neither for null, so
    // a paragraph row has to fill both.
    const char* event;
    const char* click;
};

namespace {

using Spec = ZTextFormatCommand::Spec;

constexpr char kAlignmentEvent[] = "pdf_addevalue_pdfedit_alignment";
constexpr char kIndentEvent[] = "pdf_addevalue_pdfedit_indent";
constexpr char kFontStepEvent[] = "pdf_addevalue_pdfedit_fontsizezoom";

// Toggle columns by example: bold has when 0, then 1, otherwise 0, so 0 becomes 1 and anything
// else becomes 0. Row 1050 has 1, 0, 1: script 1 goes back to 0, while 0 or 2 becomes 1. Row 1051
// does the same with 2, so one script setting replaces the other instead of adding to it.
constexpr Spec kCommands[] = {
    // id, action, state, flag, bit, when, then, otherwise, value, event, click
    { 1043, Action::FontStep, State::FontLimits, nullptr, 0, 0, 0, 0, 1, kFontStepEvent, "0" },
    { 1044, Action::FontStep, State::FontLimits, nullptr, 0, 0, 0, 0, 0, kFontStepEvent, "1" },
    { 1045, Action::ClearFormat, State::Selection, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr },
    { 1046, Action::Toggle, State::Document, &PdfTextProperty::bold, TextPropertyBold, 0, 1, 0, 0,
        nullptr, nullptr },
    { 1047, Action::Toggle, State::Document, &PdfTextProperty::italic, TextPropertyItalic, 0, 1, 0,
        0, nullptr, nullptr },
    { 1048, Action::Toggle, State::Document, &PdfTextProperty::underline, TextPropertyUnderline, 0,
        1, 0, 0, nullptr, nullptr },
    { 1049, Action::Toggle, State::Document, &PdfTextProperty::strikethrough,
        TextPropertyStrikethrough, 0, 1, 0, 0, nullptr, nullptr },
    { 1050, Action::Toggle, State::Script, nullptr, TextPropertyScript, 1, 0, 1, 0, nullptr,
        nullptr },
    { 1051, Action::Toggle, State::Script, nullptr, TextPropertyScript, 2, 0, 2, 0, nullptr,
        nullptr },
    { 1053, Action::Paragraph, State::Document, nullptr, TextPropertyAlignment, 0, 0, 0, 0,
        kAlignmentEvent, "0" },
    { 1054, Action::Paragraph, State::Document, nullptr, TextPropertyAlignment, 0, 0, 0, 1,
        kAlignmentEvent, "1" },
    { 1055, Action::Paragraph, State::Document, nullptr, TextPropertyAlignment, 0, 0, 0, 2,
        kAlignmentEvent, "2" },
    { 1088, Action::Paragraph, State::Document, nullptr, TextPropertyAlignment, 0, 0, 0, 3,
        kAlignmentEvent, "3" },
    { 1057, Action::Paragraph, State::Selection, nullptr, TextPropertyIndent, 0, 0, 0, 4,
        kIndentEvent, "1" },
    { 1056, Action::Paragraph, State::Selection, nullptr, TextPropertyIndent, 0, 0, 0, 5,
        kIndentEvent, "0" },
    { 1060, Action::Alignment, State::Alignment, nullptr, TextPropertyAlignment, 0, 0, 0, 0,
        nullptr, nullptr },
    { 42519, Action::Brush, State::Brush, nullptr, TextPropertyPickUp, 0, 0, 0, 0, nullptr,
        nullptr },
    { 42518, Action::LineSpace, State::Menu, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr },
    { 1059, Action::LineSpace, State::Menu, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr },
    { 1058, Action::Nothing, State::Menu, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr },
    { 42579, Action::FontReplace, State::None, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr },
};

// Bit in the flags passed to Execute; it makes formatBrush() start a sticky brush instead of
// toggling.
constexpr uint32_t kSticky = 0x400000;
constexpr uint32_t kFontReplaceDialog = 16551;
constexpr int kIndentIncrease = 4;
constexpr double kReadingFontMin = 10.0;
constexpr double kReadingFontMax = 56.0;

// 10, 11, ... 56 points.
struct ReadingFontSteps {
    // 56 - 10 + 1 = 47 entries, with 56 at index 46. The array size, the loop and the upper index
    // given to FindAdjacentStep must change together with the limits.
    double steps[47];
    // The empty initializer zeroes the array first; before C++20 a constexpr constructor has to
    // initialize every member.
    constexpr ReadingFontSteps()
        : steps()
    {
        for (int i = 0; i < 47; ++i)
            steps[i] = kReadingFontMin + i;
    }
};
constexpr ReadingFontSteps kReadingFontSizeSteps;

// A null flag means the row works on `script`, which holds a number and not just on or off.
int32_t fieldOf(const PdfTextProperty& p, const Spec& s)
{
    return s.flag ? int32_t(p.*s.flag) : p.script;
}

void setField(PdfTextProperty& p, const Spec& s, int32_t value)
{
    // Flag fields are stored as exactly 0 or 1; script keeps the number itself, since 1 and 2 are
    // different settings.
    if (s.flag)
        p.*s.flag = value ? 1 : 0;
    else
        p.script = value;
}

void reportReadFailure()
{
    PostDiagnosticReport(QStringLiteral("pdfcomponent"), QStringLiteral("textedit"),
        QStringLiteral("get text property fail"));
}

// A non-null result implies a non-null document, so callers that test the editor can use the
// document without a second test.
IZPdfEditor* editorOf(IZDocument* document) { return document ? document->GetEditor() : nullptr; }

// Every change handed to the editor needs the right to modify the document.
bool mayModify(IZDocument* document) { return CheckDocumentPermission(document, PermModify, true); }

// Switches the brush off and applies the record.
void apply(IZPdfEditor* editor, const PdfTextProperty& property)
{
    // Both calls belong together: every property change made through here also ends a running
    // format brush.
    editor->SetFormatBrush(false);
    editor->SetTextProperty(&property);
}

// Returns 0 even when the properties can't be read; that case is reported and nothing is changed.
int32_t toggle(const Spec& s, IZPdfEditor* editor)
{
    PdfTextProperty property;
    if (!editor->GetTextProperty(&property)) {
        reportReadFailure();
        return 0;
    }
    // Taken out before PrepareTextProperty receives the same record, because that call is free to
    // rewrite its fields.
    const int32_t current = fieldOf(property, s);
    editor->PrepareTextProperty(&property);
    setField(property, s, current == s.when ? s.then : s.otherwise);
    // Set after PrepareTextProperty, so the bit is still in the mask when the record is applied.
    property.mask |= s.bit;
    apply(editor, property);
    return 0;
}

// Needs no read of the current properties, because the new value comes from the row and doesn't
// depend on the old one.
int32_t paragraph(const Spec& s, IZDocument* document, IZPdfEditor* editor)
{
    PdfTextProperty property;
    editor->PrepareTextProperty(&property);
    property.mask |= s.bit;
    if (s.bit == TextPropertyAlignment) {
        property.alignment = s.value;
    } else {
        // Row 1057 arrives here with operation 4 and row 1056 with 5; both use a step of 1.
        property.indentOperation = s.value;
        property.indentStep = 1.0f;
    }
    apply(editor, property);
    // Comes after apply(), so the view and document are synchronized with the change already
    // handed over.
    SyncModifiedState(document->GetView(), document);
    SendUsageEventField(
        QString::fromLatin1(s.event), QStringLiteral("click"), QString::fromLatin1(s.click));
    return 0;
}

int32_t alignmentFromValue(IZCommandParams* params, IZPdfEditor* editor)
{
    // Passed on unchecked: what the editor makes of other values is its own.
    const int32_t value = QueryCommandInt(params, PropValue, 1060);
    PdfTextProperty property;
    editor->PrepareTextProperty(&property);
    property.alignment = value;
    property.mask |= TextPropertyAlignment;
    apply(editor, property);
    return 0;
}

// A plain click toggles the brush, and a click with the sticky bit starts it even when it is
// already running. Returns 1 only when the modify right is refused.
int32_t formatBrush(uint32_t flags, IZDocument* document, IZPdfEditor* editor)
{
    if (flags & kSticky) {
        if (!mayModify(document))
            return 1;
        editor->SetFormatBrushSticky(true);
    } else {
        // Stickiness is dropped first, so a plain click on a sticky brush clears both the sticky
        // setting and the brush, then returns before the permission check.
        if (editor->IsFormatBrushSticky())
            editor->SetFormatBrushSticky(false);
        if (editor->IsFormatBrushActive()) {
            editor->SetClearFormatMode(false);
            editor->SetFormatBrush(false);
            return 0;
        }
        if (!mayModify(document))
            return 1;
    }
    PdfTextProperty property;
    editor->PrepareTextProperty(&property);
    property.mask |= TextPropertyPickUp;
    if (editor->GetTextProperty(&property)) {
        // The source is a separate copy taken after the read, so it holds the formatting found at
        // the selection.
        const PdfTextProperty source = property;
        editor->SetFormatBrushSource(&source);
    } else {
        reportReadFailure();
    }
    // Clear-format mode is switched off before the brush goes on, which keeps the two modes from
    // running together.
    document->SetEditKind(0);
    editor->SetClearFormatMode(false);
    editor->SetFormatBrush(true);
    return 0;
}

int32_t clearFormat(IZPdfEditor* editor)
{
    editor->SetFormatBrush(false);
    // Flips the mode, then reads it back: turning it on also clears the current selection, while
    // turning it off leaves the text alone.
    editor->SetClearFormatMode(!editor->IsClearFormatMode());
    if (editor->IsClearFormatMode()) {
        editor->SetFormatBrush(false);
        editor->ClearSelectionFormat();
    }
    return 0;
}

int32_t lineSpace(uint32_t id, IZCommandParams* params, IZApplication* app)
{
    IZDocument* document = app->GetActiveDocument();
    // The document test must stay first, since later operands call through the pointer. A
    // read-only document is refused with 1, like a missing window or view.
    if (!document || !app->GetMainWindow() || !app->GetActiveView()
        || !document->GetAnnotationManager() || document->IsReadOnly())
        return 1;
    if (!params)
        return 0;
    // Read as the host expects; the spacing itself is applied elsewhere.
    QueryCommandInt(params, PropValue, id);
    return 0;
}

int32_t fontReplace(IZApplication* app)
{
    IZUiService* ui = app->GetUiService();
    if (!ui)
        return 0;
    ComPtr<IZDialog> dialog;
    // Both the result code and the pointer are tested, so a creation that succeeds without giving
    // a dialog is skipped.
    if (SUCCEEDED(ui->CreateDialog(kFontReplaceDialog, nullptr, 0, 0, nullptr, dialog.put()))
        && dialog)
        dialog->Exec();
    return 0;
}

// Returns 1 without an editor or the modify right. Otherwise it returns 0 and sends the usage
// event, even if the editor could not step the size.
int selectedTextFontStep(bool larger, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfEditor* editor = editorOf(document);
    if (!editor || !mayModify(document))
        return 1;
    if (editor->StepFontSize(larger)) {
        // CommitFontStep runs only after StepFontSize has succeeded, and the brush is ended before
        // it.
        editor->SetFormatBrush(false);
        editor->CommitFontStep(true);
    } else {
        reportReadFailure();
    }
    SendUsageEventField(QString::fromLatin1(kFontStepEvent), QStringLiteral("click"),
        larger ? QStringLiteral("0") : QStringLiteral("1"));
    return 0;
}

bool sameSize(double a, double b)
{
    // Relative comparison: the difference may be at most 1e-12 of the smaller size. 56 and 56
    // match, 11 and 12 don't; if either is 0, only exact equality passes.
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

// Fills the caller's whole record as well as returning the size, so the caller can change fontSize
// alone and write the rest back as read. Without a layout the record keeps its initial values.
double readingFontSize(IZPdfView* view, PdfReadingFontProperty* property)
{
    if (IZPdfViewLayout* layout = view->GetViewLayout())
        layout->GetReadingFontProperty(property);
    return double(property->fontSize);
}

int readingFontStep(
    bool larger, ZPreventMultiExec* guard, IZCommandParams* params, IZApplication* app)
{
    // The repeat guard is asked before anything else, and a refusal returns 1. A null guard means
    // no such limit.
    if (guard && !guard->acceptExecution())
        return 1;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZPdfViewLayout* layout = view ? view->GetViewLayout() : nullptr;
    if (!layout)
        return 0;
    PdfReadingFontProperty property;
    const double size = readingFontSize(view, &property);
    const double next = FindAdjacentStep(size, larger, kReadingFontSizeSteps.steps, 0, 46);
    // No further step in this direction: neither the layout nor the usage event is touched. From
    // 12, a larger step gives 13 and goes on.
    if (sameSize(size, next))
        return 0;
    // The steps are whole numbers from 10 to 56, which a float holds exactly, so narrowing loses
    // nothing.
    property.fontSize = float(next);
    layout->SetReadingFontProperty(&property, true);
    QString source;
    GetShellEntryType(source, params);
    SendEbookFontEvent(source, QStringLiteral("fontsize"),
        larger ? QStringLiteral("pdf_ebook_FontSize_Zoom")
               : QStringLiteral("pdf_ebook_FontSize_Narrow"));
    return 0;
}

int32_t fontStep(
    const Spec& s, ZPreventMultiExec* guard, IZCommandParams* params, IZApplication* app)
{
    IZDocument* document = app->GetActiveDocument();
    if (!document)
        return 1;
    const bool larger = s.value != 0;
    // Type 0 steps the selected text, types 1 and 2 the reading font, and other types do nothing.
    // Only the reading path uses the repeat guard.
    switch (document->GetDocumentType()) {
    case 0:
        return larger ? GrowSelectedTextFont(params, app) : ShrinkSelectedTextFont(params, app);
    case 1:
    case 2:
        return larger ? GrowReadingFont(guard, params, app) : ShrinkReadingFont(guard, params, app);
    default:
        return 0;
    }
}

int32_t fontLimitsState(const Spec& s, IZDocument* document, ICommandItem* item)
{
    switch (document->GetDocumentType()) {
    case 0: {
        IZPdfEditor* editor = editorOf(document);
        item->SetEnabled(editor && editor->HasEditableSelection() ? 1 : 0);
        return 0;
    }
    case 1:
    case 2: {
        IZPdfView* view = document->GetView();
        if (!view)
            return 0;
        PdfReadingFontProperty property;
        const double size = readingFontSize(view, &property);
        // At 56 the grow item is disabled and shrink stays enabled; at 10 it is the reverse. The
        // limits must match the ends of the step table.
        item->SetEnabled((s.value ? size < kReadingFontMax : size > kReadingFontMin) ? 1 : 0);
        return 0;
    }
    default:
        return 0;
    }
}

} // namespace

namespace moranehelper {

int GrowSelectedTextFont(IZCommandParams*, IZApplication* app)
{
    return selectedTextFontStep(true, app);
}

int ShrinkSelectedTextFont(IZCommandParams*, IZApplication* app)
{
    return selectedTextFontStep(false, app);
}

int GrowReadingFont(ZPreventMultiExec* guard, IZCommandParams* params, IZApplication* app)
{
    return readingFontStep(true, guard, params, app);
}

int ShrinkReadingFont(ZPreventMultiExec* guard, IZCommandParams* params, IZApplication* app)
{
    return readingFontStep(false, guard, params, app);
}

} // namespace moranehelper

// The row decides how much context is needed. Without an application, font steps and line spacing
// return 1 and the other actions 0.
int32_t ZTextFormatCommand::Execute(
    int64_t, uint32_t, uint32_t flags, IZCommandParams* params, IZApplication* app)
{
    const Spec& s = specRow(kCommands, rowId());
    if (!app)
        return s.action == Action::FontStep || s.action == Action::LineSpace ? 1 : 0;
    switch (s.action) {
    case Action::FontStep:
        return fontStep(s, repeatGuard(), params, app);
    case Action::LineSpace:
        return lineSpace(s.id, params, app);
    case Action::Nothing:
        return 0;
    case Action::FontReplace:
        return fontReplace(app);
    default:
        break;
    }
    IZDocument* document = app->GetActiveDocument();
    IZPdfEditor* editor = editorOf(document);
    if (!editor)
        return 0;
    // A click that switches a running brush off changes nothing, so the brush checks itself.
    if (s.action == Action::Brush)
        return formatBrush(flags, document, editor);
    // Without parameters there is no alignment to read, so this leaves before the permission
    // check.
    if (s.action == Action::Alignment && !params)
        return 0;
    // Everything in the switch below relies on this check; an action that changes text and returns
    // earlier has to make it itself.
    if (!mayModify(document))
        return 1;
    switch (s.action) {
    case Action::Toggle:
        return toggle(s, editor);
    case Action::Paragraph:
        return paragraph(s, document, editor);
    case Action::Alignment:
        return alignmentFromValue(params, editor);
    case Action::ClearFormat:
        return clearFormat(editor);
    default:
        return 0;
    }
}

int32_t ZTextFormatCommand::UpdateState(
    uint16_t cmdId, int64_t hostArg, IZApplication* app, ICommandItem* item)
{
    const Spec& s = specRow(kCommands, rowId());
    if (s.state == State::Document)
        return ZCommandDocument::UpdateState(cmdId, hostArg, app, item);
    if (s.state == State::None)
        return 0;
    // Folds a null item, application or document into one test, so the code below can use all
    // three.
    IZDocument* document = item && app ? app->GetActiveDocument() : nullptr;
    if (!document)
        return s.state == State::FontLimits ? 1 : 0;
    if (s.state == State::FontLimits)
        return fontLimitsState(s, document, item);
    IZPdfEditor* editor = editorOf(document);
    if (!editor)
        return 0;
    PdfTextProperty property;
    // If the properties can't be read, the checked mark stays as it was instead of being cleared.
    if (s.state == State::Script && editor->GetTextProperty(&property))
        item->SetChecked(property.script == s.when ? 1 : 0);
    // The value is set only when the mask says the alignment was filled in; otherwise the item
    // keeps its earlier value.
    if (s.state == State::Alignment && editor->GetTextProperty(&property)
        && (property.mask & TextPropertyAlignment))
        item->SetValue(property.alignment);
    item->SetEnabled(editor->HasEditableSelection() ? 1 : 0);
    item->SetVisible(1);
    if (s.state == State::Brush)
        item->SetChecked(editor->IsFormatBrushActive() ? 1 : 0);
    if (s.state == State::Menu)
        item->SetChecked(0);
    return 0;
}
