// Test-host operations of the text formatting commands: the content editor's
// text property, format brush, clear-format mode and font steps, and the
// e-book view's reading font.
#include "testhost/editing.h"

namespace testhost {

namespace {
QString number(float v) { return QString::number(double(v)); }
} // namespace

PdfTextProperty TestEditor::defaultTextProperty()
{
    PdfTextProperty p;
    p.mask = TextPropertyScript | TextPropertyBold | TextPropertyItalic | TextPropertyUnderline
        | TextPropertyStrikethrough | TextPropertyAlignment;
    return p;
}

QString TestEditor::describe(const PdfTextProperty& p, bool every)
{
    QStringList parts { QStringLiteral("mask=0x%1").arg(p.mask, 0, 16) };
    auto field = [&](uint32_t bit, const char* name, const QString& value) {
        if (every || (p.mask & bit))
            parts << QStringLiteral("%1=%2").arg(QLatin1String(name), value);
    };
    field(TextPropertyScript, "script", QString::number(p.script));
    field(TextPropertyBold, "bold", QString::number(p.bold));
    field(TextPropertyItalic, "italic", QString::number(p.italic));
    field(TextPropertyUnderline, "underline", QString::number(p.underline));
    field(TextPropertyStrikethrough, "strike", QString::number(p.strikethrough));
    field(TextPropertyIndent, "indent", QString::number(p.indentOperation));
    field(TextPropertyIndent, "step", number(p.indentStep));
    field(TextPropertyAlignment, "align", QString::number(p.alignment));
    return parts.join(QLatin1Char(' '));
}

bool TestEditor::GetTextProperty(PdfTextProperty* property)
{
    logCall(QStringLiteral("GetTextProperty"),
        property ? QStringLiteral("mask=0x%1").arg(property->mask, 0, 16) : QStringLiteral("null"));
    if (!property || !answerOr(QStringLiteral("GetTextProperty"), textPropertyReads))
        return false;
    const uint32_t asked = property->mask;
    *property = textProperty;
    property->mask |= asked;
    return true;
}

void TestEditor::PrepareTextProperty(PdfTextProperty* property)
{
    logCall(QStringLiteral("PrepareTextProperty"));
    if (property)
        property->mask = 0;
}

void TestEditor::SetTextProperty(const PdfTextProperty* property)
{
    if (!property) {
        logCall(QStringLiteral("SetTextProperty"), QStringLiteral("null"));
        return;
    }
    logCall(QStringLiteral("SetTextProperty"), describe(*property));
    const uint32_t m = property->mask;
    if (m & TextPropertyScript)
        textProperty.script = property->script;
    if (m & TextPropertyBold)
        textProperty.bold = property->bold;
    if (m & TextPropertyItalic)
        textProperty.italic = property->italic;
    if (m & TextPropertyUnderline)
        textProperty.underline = property->underline;
    if (m & TextPropertyStrikethrough)
        textProperty.strikethrough = property->strikethrough;
    if (m & TextPropertyAlignment)
        textProperty.alignment = property->alignment;
}

void TestEditor::SetFormatBrushSticky(bool sticky)
{
    logCall(QStringLiteral("SetFormatBrushSticky"), boolArg(sticky));
    formatBrushSticky = sticky;
}

bool TestEditor::IsFormatBrushSticky()
{
    logCall(QStringLiteral("IsFormatBrushSticky"));
    return answerOr(QStringLiteral("IsFormatBrushSticky"), formatBrushSticky);
}

void TestEditor::SetFormatBrushSource(const PdfTextProperty* property)
{
    logCall(QStringLiteral("SetFormatBrushSource"),
        property ? describe(*property, true) : QStringLiteral("null"));
}

void TestEditor::SetClearFormatMode(bool on)
{
    logCall(QStringLiteral("SetClearFormatMode"), boolArg(on));
    clearFormatMode = on;
}

bool TestEditor::IsClearFormatMode()
{
    logCall(QStringLiteral("IsClearFormatMode"));
    return answerOr(QStringLiteral("IsClearFormatMode"), clearFormatMode);
}

void TestEditor::ClearSelectionFormat() { logCall(QStringLiteral("ClearSelectionFormat")); }

bool TestEditor::HasEditableSelection()
{
    logCall(QStringLiteral("HasEditableSelection"));
    return answerOr(QStringLiteral("HasEditableSelection"), editableSelection);
}

bool TestEditor::StepFontSize(bool larger)
{
    logCall(QStringLiteral("StepFontSize"), boolArg(larger));
    return answerOr(QStringLiteral("StepFontSize"), fontStepWorks);
}

void TestEditor::CommitFontStep(bool commit)
{
    logCall(QStringLiteral("CommitFontStep"), boolArg(commit));
}

void TestViewLayout::GetReadingFontProperty(PdfReadingFontProperty* property)
{
    logCall(QStringLiteral("GetReadingFontProperty"));
    if (property)
        property->fontSize = answerOr(QStringLiteral("GetReadingFontProperty"), readingFontSize);
}

void TestViewLayout::SetReadingFontProperty(const PdfReadingFontProperty* property, bool apply)
{
    if (!property) {
        logCall(QStringLiteral("SetReadingFontProperty"), QStringLiteral("null"));
        return;
    }
    logCall(QStringLiteral("SetReadingFontProperty"),
        QStringLiteral("size=%1 %2").arg(number(property->fontSize), boolArg(apply)));
    readingFontSize = property->fontSize;
}

} // namespace testhost
