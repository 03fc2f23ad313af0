/*
 * Switches a PDF document, its editor and the main window in and out of three text-creation modes,
 * and answers the related format and colour commands. The three kinds are constant rows;
 * toggleMode, boxCommand and boxState work from the row they are given, so the command methods
 * stay thin. The three creation commands check their objects and the signature state, leave the
 * other edit modes and then toggle their kind. Two process-wide flags make the first switch-on of
 * the text box and of the callout push default styles to the annotation manager.
 */
#include "commands/annotation/free_text_commands.h"

MORANE_COMMAND_INSTANCE(ZCommand_FontColor)
MORANE_COMMAND_INSTANCE(ZCommand_FreeText)
MORANE_COMMAND_INSTANCE(ZCommand_FontItatic)
MORANE_COMMAND_INSTANCE(ZCommand_FontBold)
MORANE_COMMAND_INSTANCE(ZCommand_FontUnderLine)
MORANE_COMMAND_INSTANCE(ZCommand_FontCenterLine)
MORANE_COMMAND_INSTANCE(ZCommand_HighlightColor)
MORANE_COMMAND_INSTANCE(ZCommand_TextCommentBox)
MORANE_COMMAND_INSTANCE(ZCommand_TextBoxBkColor)
MORANE_COMMAND_INSTANCE(ZCommand_TextBoxBorderColor)
MORANE_COMMAND_INSTANCE(ZCommand_InstructBox)
MORANE_COMMAND_INSTANCE(ZCommand_InstructBoxBkColor)
MORANE_COMMAND_INSTANCE(ZCommand_InstructBoxBorderColor)
MORANE_COMMAND_INSTANCE(ZCommand_FormBoxBorderColor)

#include <algorithm>

#include "framework/host/annotmanager.h"
#include "framework/host/default_style.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/ui.h"
#include "framework/host/view.h"
#include "framework/host/view_services.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/ostrel_loader.h"
#include "services/permissions.h"
#include "services/string_maps.h"
#include "services/usage_events.h"

using namespace moranehelper;

namespace {

// One creation kind: what switching it on sets, what tells it is on.
struct CreationKind {
    // Key for the manager's per-type defaults in syncDefaultStyle; boxCommand also hands the
    // callout's value to the main window as the active annotation type.
    int annotationType;
    int tool;
    // The document's edit kind and the editor's mode are numbered separately: the text box is edit
    // kind 1 but editor mode 2, so one value cannot stand in for the other.
    int editKind;
    int editorMode;
    void (IZPdfEditor::*setFlag)(bool);
    bool (IZPdfEditor::*isFlag)();
    // The type that switches it on; 0: the edit state alone decides.
    int onType;
    // When set, toggleMode refuses to run without an active view, because switching on then
    // reaches for the view's cursor service.
    bool needsView;
    // The default appearance it hands over once, null for none.
    const WCHAR* defaultName;
};

// The kinds are told apart by address, as in &kind == &kTextBox, so pass these objects by
// reference; a copy would match none of the special cases. With onType 0 the typewriter ignores
// the type argument.
const CreationKind kTypewriter { 3, 2, 3, 3, &IZPdfEditor::SetTypewriterMode,
    &IZPdfEditor::IsTypewriterMode, 0, true, nullptr };
const CreationKind kTextBox { 1, 1, 1, 2, &IZPdfEditor::SetTextBoxMode, &IZPdfEditor::IsTextBoxMode,
    1, false, u"FreeText" };
const CreationKind kCallout { 47, 33, 2, 6, &IZPdfEditor::SetCalloutMode,
    &IZPdfEditor::IsCalloutMode, 47, false, u"FreeTextCallout" };

constexpr int kEditStateFreeText = 3;
constexpr int kTypewriterCursor = 230;
constexpr uint32_t kMessageDialog = 16388;

// Per process, not per document: each kind hands its defaults over once.
bool g_textBoxDefaultsPending = true;
bool g_calloutDefaultsPending = true;

void syncDefaultStyle(IZApplication* app, const CreationKind& kind);

// Returns 0 on each path, so a caller learns the outcome only by reading the tool, the edit state
// or the editor's flag afterwards.
int toggleMode(IZApplication* app, const CreationKind& kind, int type)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZPdfEditor* editor = document ? document->GetEditor() : nullptr;
    if (!document || !mainWindow || !editor || (kind.needsView && !view))
        return 0;
    if (!CheckDocumentPermission(document, PermAnnotate, true))
        return 0;
    ShowHiddenAnnotations(document);
    // A non-zero edit state means off, even if another kind set it. With state 0, the callout goes
    // on for type 47 and off for type 0, while the typewriter goes on whatever type it is given.
    const bool off = document->GetEditState() != 0 || (kind.onType && type != kind.onType);
    if (off) {
        // Undoes the same five settings that switching on makes, but clears just this kind's own
        // flag; the flags of the other kinds are not touched here.
        document->SetEditState(0);
        document->SetEditKind(0);
        editor->SetEditMode(0);
        (editor->*kind.setFlag)(false);
        mainWindow->SetTool(0);
    } else {
        document->SetEditState(kEditStateFreeText);
        document->SetEditKind(kind.editKind);
        editor->SetEditMode(kind.editorMode);
        (editor->*kind.setFlag)(true);
        mainWindow->SetTool(kind.tool);
        if (kind.needsView) {
            if (IZCursorService* cursor = view->GetCursorService())
                cursor->SetCursor(kTypewriterCursor);
        }
        // The typewriter gets a null pointer here, so the sync below is not reached with its null
        // style name.
        bool* pending = &kind == &kTextBox ? &g_textBoxDefaultsPending
            : &kind == &kCallout           ? &g_calloutDefaultsPending
                                           : nullptr;
        if (pending && *pending) {
            syncDefaultStyle(app, kind);
            *pending = false;
        }
    }
    IZPdfAnnotationManager* manager = document->GetAnnotationManager();
    IZPdfTextSelection* text = document->GetTextSelection();
    // Runs after switching on as well as off, so no old annotation or text selection is carried
    // into the new mode. Both objects must exist, or neither is cleared.
    if (manager && text) {
        manager->ClearSelection();
        text->Clear();
    }
    return 0;
}

uint32_t composeColour(int r, int g, int b)
{
    // Packs an opaque ARGB value: 255, 128, 0 gives 0xFFFF8000. The masks keep an out-of-range
    // component from spilling into its neighbour.
    return 0xFFu << 24 | uint32_t(r & 0xFF) << 16 | uint32_t(g & 0xFF) << 8 | uint32_t(b & 0xFF);
}

void sendStyle(IZPdfAnnotationManager* manager, const WCHAR* name,
    const std::function<void(PdfAnnotationDefaultStyle&)>& fill)
{
    PdfAnnotationDefaultStyle style;
    fill(style);
    manager->SetDefaultAppearance(name, style);
}

// Sends each property in a call of its own with a single mask bit set, so a property without a
// usable default is left out and does not hold back the others.
void syncDefaultStyle(IZApplication* app, const CreationKind& kind)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfAnnotationManager* manager = document ? document->GetAnnotationManager() : nullptr;
    if (!manager)
        return;
    const int type = kind.annotationType;
    const WCHAR* name = kind.defaultName;
    const bool callout = &kind == &kCallout;
    int r = -1, g = -1, b = -1;
    manager->GetDefaultLineColor(type, &r, &g, &b);
    if (r != -1 && g != -1 && b != -1)
        sendStyle(manager, name, [&](PdfAnnotationDefaultStyle& s) {
            s.mask = 0x10;
            s.lineColor = composeColour(r, g, b);
        });
    // Reset before the second query; otherwise a fill query that writes nothing would leave the
    // line colour in place, and it would be sent as the fill.
    r = g = b = -1;
    manager->GetDefaultFillColor(type, &r, &g, &b);
    if (r != -1 && g != -1 && b != -1)
        sendStyle(manager, name, [&](PdfAnnotationDefaultStyle& s) {
            s.mask = 0x8;
            s.fillColor = composeColour(r, g, b);
        });
    // The cast turns a negative style into a large number, such as -1 into 65535, which matches
    // neither the cloud styles nor an entry of the dash table.
    const uint16_t border = uint16_t(manager->GetDefaultBorderStyle(type));
    sendStyle(manager, name, [&](PdfAnnotationDefaultStyle& s) {
        // Indexed by border styles 0 to 6: style 0 is the empty pattern, style 4 gives 4, 3, 2, 3.
        // Styles 7 and 8 are clouds of intensity 1 and 2, so adding a row here also means moving
        // those numbers and the limit below.
        static const std::vector<int32_t> kDashes[]
            = { {}, { 2, 2 }, { 3, 3 }, { 4, 4 }, { 4, 3, 2, 3 }, { 4, 3, 16, 3 }, { 8, 4, 4, 4 } };
        if (border == 7 || border == 8) {
            s.mask = 0x4;
            s.cloudIntensity = uint8_t(border - 6);
        } else {
            s.mask = 0x2;
            if (border < 7)
                s.dashPattern = kDashes[border];
        }
    });
    const int width = manager->GetDefaultLineWidth(type);
    sendStyle(manager, name, [&](PdfAnnotationDefaultStyle& s) {
        s.mask = 0x1;
        s.lineWidth = float(width);
    });
    if (callout) {
        static const char* const kEndings[] = { "None", "OpenArrow", "ClosedArrow", "ROpenArrow",
            "RClosedArrow", "Butt", "Diamond", "Circle", "Square", "Slash" };
        const int ending = manager->GetDefaultLineEnding(type);
        // The table has ten names, so an index outside 0 to 9 is dropped and no ending is sent.
        if (ending >= 0 && ending <= 9)
            sendStyle(manager, name, [&](PdfAnnotationDefaultStyle& s) {
                s.mask = 0x200;
                s.lineEnding = QString::fromLatin1(kEndings[ending]);
            });
    }
    // Clamped first so that the scaled result fits a byte: 100 becomes 255, and 50 becomes 127
    // because the fraction is cut off.
    const int percent = std::clamp(manager->GetDefaultOpacity(type), 0, 100);
    sendStyle(manager, name, [&](PdfAnnotationDefaultStyle& s) {
        s.mask = 0x20;
        s.opacity = uint8_t(int(percent / 100.0 * 255.0));
    });
    if (callout) {
        const QString styleString = manager->GetDefaultStyleString(type);
        sendStyle(manager, name, [&](PdfAnnotationDefaultStyle& s) {
            s.mask = 0x8000;
            s.styleString = styleString;
        });
    }
}

QString fileType(IZDocument* document)
{
    return document->IsScanned(0) ? QStringLiteral("scanfile") : QStringLiteral("commonfile");
}

void sendInsertEvent(IZDocument* document, const QString& source, const char* type)
{
    if (source.isEmpty())
        return;
    SendUsageEvent(QStringLiteral("pdf_basicfunc_comments_insert"),
        { { QStringLiteral("source"), source },
            { QStringLiteral("type"), QString::fromLatin1(type) },
            { QStringLiteral("filetype"), fileType(document) } });
}

} // namespace

namespace morane {
// The type has no influence, because the typewriter's row has onType 0; the edit state alone
// decides whether this switches on or off.
HRESULT FreeTextExecAction(IZApplication* app, int type)
{
    toggleMode(app, kTypewriter, type);
    return 0;
}
} // namespace morane

namespace moranehelper {

int ToggleTextBoxMode(IZApplication* app, int type) { return toggleMode(app, kTextBox, type); }

int ToggleCalloutMode(IZApplication* app, int type) { return toggleMode(app, kCallout, type); }

void SyncTextBoxDefaultStyle(IZApplication* app) { syncDefaultStyle(app, kTextBox); }

void SyncCalloutDefaultStyle(IZApplication* app) { syncDefaultStyle(app, kCallout); }

void EndFormFillAfterTextTool(IZApplication* app, IZPdfDocument* document)
{
    // Does nothing while the document itself is in form-fill mode; what gets ended is a form
    // manager that is active outside that mode.
    if (!app || !document || document->IsFormFillMode())
        return;
    IZPdfFormManager* forms = document->GetFormManager();
    IZPdfView* view = app->GetActiveView();
    if (zrt::zcmc::support(QStringLiteral("PDFFormFillMode")) && forms && forms->IsActive()
        && view) {
        view->ReleaseFormFocus();
        forms->SetActive(false);
    }
}

void ShowSignedDocEditedTip(IZApplication* app)
{
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    if (!ui)
        return;
    ZROStringsMapImpl params;
    params.add(u"SignDocEditedTip", u"SignDocEditedTip");
    ComPtr<IZDialog> dialog;
    if (SUCCEEDED(ui->CreateDialog(kMessageDialog, &params, 0, 0, nullptr, dialog.put())) && dialog)
        dialog->Exec();
}

} // namespace moranehelper

int32_t ZCommand_FreeText::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfEditor* editor = document ? document->GetEditor() : nullptr;
    if (!mainWindow || !editor)
        return 0;
    // A signed document is refused here outright, whereas boxCommand refuses it only if it is
    // signature-guarded as well.
    if (document->IsSigned()) {
        ShowSignedDocEditedTip(app);
        return 0;
    }
    LeaveAllEditModes(mainWindow, document, false);
    const bool formFill = document->IsFormFillMode();
    if (document->GetEditState() == kEditStateFreeText && formFill && !editor->IsTypewriterMode())
        document->SetEditKind(0);
    if (formFill)
        SendUsageEventFields(QStringLiteral("pdf_basicfunc_comments_insert"),
            QStringLiteral("source"), QStringLiteral("FillForm"), QStringLiteral("type"),
            QStringLiteral("Text"));
    const int mode = editor->GetEditMode();
    // Editor modes 2 and 3 are those of the text box and the typewriter; text input is finished
    // before the toggle changes tool and mode.
    if (mainWindow->GetTool() == kTextBox.tool && (mode == 2 || mode == 3))
        editor->FinishTextInput();
    morane::FreeTextExecAction(app, mainWindow->GetTool() == kTypewriter.tool ? 0 : 3);
    // Asks the window for its tool again, after the toggle: tool 2 means the typewriter is on and
    // type 3 becomes active, while another tool gives 0.
    mainWindow->SetActiveAnnotationType(mainWindow->GetTool() == kTypewriter.tool ? 3 : 0);
    QString source;
    sendInsertEvent(document, GetShellEntryType(source, params), "Text");
    mainWindow->SetFreeTextBoxMode(true);
    EndFormFillAfterTextTool(app, document);
    return 0;
}

namespace {
// The text box and the callout differ only in their kind and their report.
int32_t boxCommand(IZCommandParams* params, IZApplication* app, const CreationKind& kind)
{
    QString source;
    GetShellEntryType(source, params);
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfEditor* editor = document ? document->GetEditor() : nullptr;
    if (!mainWindow || !editor)
        return 0;
    if (document->IsSigned() && document->IsSignatureGuarded()) {
        ShowSignedDocEditedTip(app);
        return 0;
    }
    LeaveAllEditModes(mainWindow, document, false);
    const bool textBox = &kind == &kTextBox;
    sendInsertEvent(document, source, textBox ? "TextBox" : "Instruct");
    if (textBox)
        mainWindow->SetTextCommentBoxMode(true);
    else
        mainWindow->SetInstructBoxMode(true);
    // Tool, editor mode and flag must agree before the kind counts as on. They are read before the
    // toggle, which sets all three.
    const bool on = mainWindow->GetTool() == kind.tool && editor->GetEditMode() == kind.editorMode
        && (editor->*kind.isFlag)();
    // Passing 0 never equals the onType of the two box kinds and so forces the off branch; passing
    // onType switches on only if the edit state is 0.
    toggleMode(app, kind, on ? 0 : kind.onType);
    if (textBox)
        EndFormFillAfterTextTool(app, document);
    else
        mainWindow->SetActiveAnnotationType(
            mainWindow->GetTool() == kind.tool ? kind.annotationType : 0);
    return 0;
}

// Checked while the kind is on; Enabled by the right to annotate.
int32_t boxState(IZApplication* app, ICommandItem* item, const CreationKind& kind)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document || !item)
        return 1;
    IZMainWindow* mainWindow = app->GetMainWindow();
    if (mainWindow) {
        const int tool = mainWindow->GetTool();
        // In form-fill mode the typewriter also counts as on with tool 0, so the tool alone does
        // not rule it out; the editor's mode and flag must still match.
        const bool own = tool == kind.tool
            || (&kind == &kTypewriter && tool == 0 && document->IsFormFillMode());
        IZPdfEditor* editor = document->GetEditor();
        item->SetChecked(
            own && editor && editor->GetEditMode() == kind.editorMode && (editor->*kind.isFlag)());
    }
    // Without a main window the callout is enabled by a non-empty name list from the engine
    // instead of the annotate right, and a null engine disables it.
    if (&kind == &kCallout && !mainWindow) {
        IZOstrelCommonApi* engine = OstrelCommonApi();
        bool names = false;
        if (engine) {
            engine->BindApplication(app);
            names = !engine->GetNameList().isEmpty();
        }
        item->SetEnabled(names);
    } else {
        item->SetEnabled(HasDocumentPermission(document, PermAnnotate));
    }
    return 0;
}

int32_t textFormatState(IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    item->SetEnabled(HasActiveDocument(app));
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (document) {
        IZPdfAnnotationManager* manager = document->GetAnnotationManager();
        // Checked here means that an annotation is being edited, not that its text has the format
        // in question, so the six format commands get the same state.
        item->SetChecked(manager && manager->IsValid(manager->GetEditingAnnotation()));
    }
    return 0;
}

int32_t askAnnotateRight(IZApplication* app)
{
    // The answer is not used: the host shows its refusal when there is one.
    CheckDocumentPermission(app ? app->GetActiveDocument() : nullptr, PermAnnotate, true);
    return 0;
}
} // namespace

int32_t ZCommand_FreeText::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    return boxState(app, item, kTypewriter);
}

int32_t ZCommand_TextCommentBox::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    return boxCommand(params, app, kTextBox);
}

int32_t ZCommand_TextCommentBox::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    return boxState(app, item, kTextBox);
}

int32_t ZCommand_InstructBox::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    return boxCommand(params, app, kCallout);
}

int32_t ZCommand_InstructBox::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    return boxState(app, item, kCallout);
}

#define MORANE_TEXT_FORMAT_STATE_BODY(Name)                                                        \
    int32_t Name::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)           \
    {                                                                                              \
        return textFormatState(app, item);                                                         \
    }
MORANE_TEXT_FORMAT_STATE_BODY(ZCommand_FontColor)
MORANE_TEXT_FORMAT_STATE_BODY(ZCommand_FontItatic)
MORANE_TEXT_FORMAT_STATE_BODY(ZCommand_FontBold)
MORANE_TEXT_FORMAT_STATE_BODY(ZCommand_FontUnderLine)
MORANE_TEXT_FORMAT_STATE_BODY(ZCommand_FontCenterLine)
MORANE_TEXT_FORMAT_STATE_BODY(ZCommand_HighlightColor)

#define MORANE_BORDER_COLOR_BODY(Name)                                                             \
    int32_t Name::Execute(int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)       \
    {                                                                                              \
        return askAnnotateRight(app);                                                              \
    }
MORANE_BORDER_COLOR_BODY(ZCommand_TextBoxBorderColor)
MORANE_BORDER_COLOR_BODY(ZCommand_InstructBoxBorderColor)
MORANE_BORDER_COLOR_BODY(ZCommand_FormBoxBorderColor)
