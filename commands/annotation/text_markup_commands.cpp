/*
 * Runs the text markup commands from one table of rows. A command's row id picks its Spec; Execute
 * then checks what the row needs, sends a usage report, chooses an annotation type and either sets
 * the annotation tool or marks the selection and opens its note. UpdateState passes the same row's
 * state rule to AnnotationToolState. The underline style command has its own Execute, which stores
 * a kind in the document's annotation manager; the underline rows read that kind back later, so it
 * is state shared between commands.
 */
#include "commands/annotation/text_markup_commands.h"

#include <QPointF>
#include <algorithm>
#include <iterator>

#include "framework/host/annotmanager.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/event_names.h"
#include "services/permissions.h"
#include "services/usage_events.h"

using namespace moranehelper;

MORANE_COMMAND_INSTANCE(ZCommand_Highlight)
MORANE_COMMAND_INSTANCE(ZCommand_SquigglyUnderline)
MORANE_COMMAND_INSTANCE(ZCommand_Underline)
MORANE_COMMAND_INSTANCE(ZCommand_Strikeout)
MORANE_COMMAND_INSTANCE(ZCommand_ReplaceText)
MORANE_COMMAND_INSTANCE(ZCommand_InsertText)
MORANE_COMMAND_INSTANCE(ZCommand_UnderlineShape)
MORANE_COMMAND_INSTANCE(ZCommand_HighlightAndAnnotation)
MORANE_COMMAND_INSTANCE(ZCommand_UnderlineAndAnnotation)

namespace {

// Both the newer and the older reports use this event name; they differ in the fields they send
// with it.
const QString kInsertEvent = QStringLiteral("pdf_basicfunc_comments_insert");
const QString kNewerReportSwitch = QStringLiteral("PDFAnnotateTriggerTypePost");

// Entrance values and the positions they are reported as.
constexpr int kFloatMenu = 1;
constexpr int kReadingMenu = 2;
constexpr int kReadingFloatMenu = 3;
constexpr int kFloatMenuPosition = 22;
constexpr int kReadingMenuPosition = 37;
constexpr int kReadingFloatMenuPosition = 40;
// Used for row 42516 alone, whose report names a fixed position because the row never reads an
// entrance.
constexpr int kSelectTextMenuPosition = 21;

// How chooseType arrives at the annotation type. The two underline rules ask the annotation
// manager, so a row using them must have Manager or ManagerFirst as its need.
enum class TypeRule {
    Fixed, // the row's type, 0 when its toggle tool is current
    UnderlineKind, // the manager's stored underline kind
    StraightInReading, // straight from a reading-mode entrance, else the stored kind
};

// What must exist, checked before the report (First) or after it.
enum class Needs { MainWindowFirst, ManagerFirst, MainWindow, Manager, Nothing };

// How the older reporting (the switch off) reports.
enum class OlderReport { Nothing, Sources, RouteAndSources, AlwaysSources };

bool isReadingEntrance(int entrance)
{
    return entrance == kReadingMenu || entrance == kReadingFloatMenu;
}

} // namespace

// One command's row. The table fills it by position, so a field added or moved here has to be
// added or moved in each row as well.
struct ZTextMarkupCommand::Spec {
    uint32_t id;
    // When false, Execute uses entrance 0, which matches none of the entrance constants.
    bool readsEntrance;
    // The row sends the newer report when the switch is on.
    bool newerReport;
    // Read only when newerReport is true; in other rows the value is a filler.
    MarkupReport variant;
    OlderReport older;
    // Sent for the float menu under RouteAndSources, so those rows need a string here. The others
    // may leave it null.
    const char* route;
    Needs needs;
    TypeRule rule;
    // Used by TypeRule::Fixed. Rows 42113 and 42516 hold 0 because their type comes from the
    // reading entrance or the manager.
    int type;
    // The tool that counts as "already on" for this row; 0 means the row has no toggle.
    int toggleTool;
    bool withNote;
    // The with-note row that asks the view for its PDF interface.
    bool queryView;
    AnnotationToolStateRule state;
};

namespace {
using Rule = AnnotationToolStateRule;
using Spec = ZTextMarkupCommand::Spec;

// The ids must be unique, since specOf takes the first match. The inner braces at the end of a row
// are its AnnotationToolStateRule, which UpdateState alone uses.
const Spec kSpecs[] = {
    { 42111, true, true, MarkupReport::Highlight, OlderReport::RouteAndSources,
        "FunctionBox|Highlight", Needs::MainWindow, TypeRule::Fixed, AnnotHighlight, ToolHighlight,
        false, false, { Rule::NotInThumbnailMode | Rule::MayAnnotate, ToolHighlight, 0, false } },
    { 42112, true, false, MarkupReport::Highlight, OlderReport::AlwaysSources, nullptr,
        Needs::MainWindow, TypeRule::Fixed, AnnotSquiggly, ToolSquiggly, false, false,
        { 0, ToolSquiggly, 0, false } },
    { 42113, true, true, MarkupReport::Underline, OlderReport::RouteAndSources,
        "FunctionBox|Underline", Needs::Manager, TypeRule::StraightInReading, 0, 0, false, false,
        { Rule::NotInThumbnailMode | Rule::MayAnnotateUnderPassword | Rule::LeaveUnsetWhenOff,
            ToolUnderline, ToolSquiggly, false } },
    { 42114, true, true, MarkupReport::Strikeout, OlderReport::Sources, nullptr, Needs::MainWindow,
        TypeRule::Fixed, AnnotStrikeout, ToolStrikeout, false, false,
        { Rule::NotInThumbnailMode | Rule::MayAnnotate, ToolStrikeout, 0, false } },
    { 42115, false, false, MarkupReport::Highlight, OlderReport::Nothing, nullptr,
        Needs::MainWindow, TypeRule::Fixed, AnnotReplaceText, ToolReplaceText, false, false,
        { Rule::NotInThumbnailMode, ToolReplaceText, 0, false } },
    { 42116, false, false, MarkupReport::Highlight, OlderReport::Nothing, nullptr,
        Needs::MainWindow, TypeRule::Fixed, AnnotInsertText, ToolInsertText, false, false,
        { Rule::NotInThumbnailMode, ToolInsertText, 0, false } },
    // The underline style: its Execute is its own, only the state is the family's.
    { 42119, false, false, MarkupReport::Highlight, OlderReport::Nothing, nullptr, Needs::Nothing,
        TypeRule::Fixed, 0, 0, false, false, { 0, 0, 0, false } },
    { 42515, true, true, MarkupReport::HighlightWithNote, OlderReport::Sources, nullptr,
        Needs::MainWindowFirst, TypeRule::Fixed, AnnotHighlight, ToolHighlight, true, true,
        { Rule::MayAnnotate | Rule::TextSelected, ToolHighlightWithNote, 0, false } },
    // Its newer report is fixed: the select-text menu, "Underline_andcom".
    { 42516, false, false, MarkupReport::Underline, OlderReport::Nothing, nullptr,
        Needs::ManagerFirst, TypeRule::UnderlineKind, 0, 0, true, false,
        { Rule::MayAnnotateUnderPassword | Rule::TextSelected, ToolUnderlineWithNote, ToolSquiggly,
            false } },
};

// The result of find_if is dereferenced directly, so an id returned by a rowId() must have a row
// in kSpecs. Add the row together with the command class.
const Spec& specOf(uint32_t id)
{
    return *std::find_if(
        std::begin(kSpecs), std::end(kSpecs), [id](const Spec& s) { return s.id == id; });
}

// Null when there is no application, no active document or no manager; needsMet turns that into a
// refusal.
IZPdfAnnotationManager* activeManager(IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    return document ? document->GetAnnotationManager() : nullptr;
}

// The First and the plain values test the same thing here. They differ in Execute, which decides
// whether the test comes before the report as well as after it.
bool needsMet(Needs needs, IZApplication* app)
{
    switch (needs) {
    case Needs::MainWindowFirst:
    case Needs::MainWindow:
        return app && app->GetMainWindow();
    case Needs::ManagerFirst:
    case Needs::Manager:
        return activeManager(app) != nullptr;
    case Needs::Nothing:
        return true;
    }
    return true;
}

// Sends at most one report for a run. Needs a non-null app, and for row 42516 an active document
// too, which its ManagerFirst check has already established.
void report(const Spec& s, IZApplication* app, int entrance)
{
    // This row returns here even with the switch off, so it never reaches the older reporting.
    if (s.id == 42516) {
        if (zrt::zcmc::support(kNewerReportSwitch))
            SendAnnotationInsertEvent(app->GetActiveDocument(),
                GetEntrancePositionName(kSelectTextMenuPosition),
                QStringLiteral("Underline_andcom"));
        return;
    }
    if (s.newerReport && zrt::zcmc::support(kNewerReportSwitch)) {
        SendMarkupInsertEvent(app, entrance, s.variant);
        return;
    }
    if (s.older == OlderReport::Nothing)
        return;
    // With the switch off, entrance 1 sends "FunctionBox|Highlight" for row 42111 but nothing for
    // 42114, whose older report is Sources. Entrance 3 sends position 40 for both.
    if (entrance == kFloatMenu && s.older == OlderReport::RouteAndSources)
        SendTriggerRoutinesInfo(QString::fromLatin1(s.route));
    else if (isReadingEntrance(entrance))
        SendUsageEventEntrance(kInsertEvent, QStringLiteral("source"),
            entrance == kReadingMenu ? kReadingMenuPosition : kReadingFloatMenuPosition);
}

int chooseType(const Spec& s, IZApplication* app, int entrance)
{
    switch (s.rule) {
    case TypeRule::Fixed: {
        IZMainWindow* mainWindow = app->GetMainWindow();
        // The toggleTool test keeps a row without a toggle from matching a current tool of 0. When
        // row 42111 runs while ToolHighlight is current, the type becomes AnnotNone instead of
        // AnnotHighlight.
        const bool current = mainWindow && s.toggleTool && mainWindow->GetTool() == s.toggleTool;
        return current ? AnnotNone : s.type;
    }
    // A reading entrance (2 or 3) gives a straight underline whatever kind is stored. Other
    // entrances fall through to the stored kind.
    case TypeRule::StraightInReading:
        if (isReadingEntrance(entrance))
            return AnnotUnderline;
        [[fallthrough]];
    case TypeRule::UnderlineKind:
        // The manager is not tested for null here; Execute has already called needsMet for it.
        return activeManager(app)->GetUnderlineKind();
    }
    return s.type;
}

// Marks the selected text, then opens the note of the new annotation under
// the middle of the first selected piece.
int markAndOpenNote(const Spec& s, IZApplication* app, int type)
{
    IZDocument* document = app->GetActiveDocument();
    if (!document)
        return 0;
    // Without selected text the function ends before SetAnnotationTool, so the current tool is
    // left as it was.
    IZPdfTextSelection* text = document->GetTextSelection();
    const PdfTextSegments segments = text ? text->GetSegments() : PdfTextSegments();
    if (segments.isEmpty())
        return 0;
    const PdfTextSegment& first = segments.first();
    // Worked out before the marking, so it does not depend on what is still selected afterwards.
    // The casts cut off the fraction: x 100 with width 51 gives 125.5, then 125.
    const QPointF anchor(int(first.x + first.width * 0.5f), int(first.y + first.height * 0.5f));

    bool marked = false;
    // This result is returned from here on, even when no note can be opened; the note is an extra
    // on top of the marking.
    const int result = SetAnnotationTool(app, type, true, &marked);
    // Without a marking the note under the anchor would be some other one.
    if (!marked || type == AnnotNone || document->IsSuperNoteMode())
        return result;
    IZPdfAnnotationManager* manager = document->GetAnnotationManager();
    IZPdfView* view = app->GetActiveView();
    // Owns the reference behind view when the row queries for it, so it must stay in scope until
    // the last use of view. A failed query leaves view null, and the test below then skips the
    // note.
    ComPtr<IZPdfView> queried;
    if (view && s.queryView) {
        if (FAILED(view->QueryInterface(IID_IZPdfView, queried.putVoid())))
            queried.reset();
        view = queried.get();
    }
    if (!view || !manager)
        return result;
    // The anchor is in page coordinates while the hit test takes a point in the view, so it is
    // converted first, using the page of the same segment.
    QPointF inView;
    view->PageToView(&inView, first.page, &anchor);
    const PdfAnnotationHandle handle = manager->HitTest(inView.toPoint(), 0, 3);
    // Nothing was hit under the anchor, so there is no note to open or annotation to select.
    if (!manager->IsValid(handle))
        return result;
    manager->OpenPopupNote(handle, 0, 1);
    manager->SelectAnnotation(handle);
    return result;
}

} // namespace

namespace moranehelper {

// Maps the entrance to a position, then sends source, file type and type. Returns silently when
// there is no position, application, PDF interface or active document.
void SendMarkupInsertEvent(IZApplication* app, int entrance, MarkupReport variant)
{
    // 0 stands for "no position". Entrance 2 becomes 37; entrance 0 stays 0 and sends nothing,
    // except for Strikeout, which falls back to 22.
    int position = 0;
    if (entrance == kFloatMenu)
        position = kFloatMenuPosition;
    else if (entrance == kReadingMenu)
        position = kReadingMenuPosition;
    else if (entrance == kReadingFloatMenu)
        position = kReadingFloatMenuPosition;
    else if (variant == MarkupReport::Strikeout)
        position = kFloatMenuPosition;
    if (!position || !app)
        return;
    ComPtr<IZApplication> pdfApp;
    if (FAILED(app->QueryInterface(IID_IZPdfApplication, pdfApp.putVoid())) || !pdfApp)
        return;
    IZDocument* document = pdfApp->GetActiveDocument();
    if (!document)
        return;
    UsageFields fields { { QStringLiteral("source"), GetEntrancePositionName(position) },
        { QStringLiteral("filetype"),
            document->IsScanned(0) ? QStringLiteral("scanfile") : QStringLiteral("commonfile") } };
    switch (variant) {
    case MarkupReport::Highlight:
        fields.insert(QStringLiteral("type"), QStringLiteral("Highlight"));
        break;
    case MarkupReport::HighlightWithNote:
        fields.insert(QStringLiteral("type"), QStringLiteral("Highlight_andcom"));
        break;
    case MarkupReport::Strikeout:
        fields.insert(QStringLiteral("type"), QStringLiteral("CrossOut"));
        break;
    // A reading entrance is reported as straight without looking at the stored kind, which agrees
    // with the type chooseType picks for it. Without a manager the event still goes out, but lacks
    // its type field.
    case MarkupReport::Underline:
        if (isReadingEntrance(entrance)) {
            fields.insert(QStringLiteral("type"), QStringLiteral("Underline_straightline"));
        } else if (IZPdfAnnotationManager* manager = document->GetAnnotationManager()) {
            // Every stored kind other than AnnotSquiggly is reported as straight, AnnotNone
            // included.
            fields.insert(QStringLiteral("type"),
                manager->GetUnderlineKind() == AnnotSquiggly
                    ? QStringLiteral("Underline_Wavyline")
                    : QStringLiteral("Underline_straightline"));
        }
        break;
    }
    SendUsageEvent(kInsertEvent, fields);
}

} // namespace moranehelper

// The order is: early needs, report, needs, type, action. A row with a First need that is not met
// reports nothing, while the other rows report the click even if they then cannot act.
int32_t ZTextMarkupCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const Spec& s = specOf(rowId());
    if ((s.needs == Needs::MainWindowFirst || s.needs == Needs::ManagerFirst)
        && !needsMet(s.needs, app))
        return 0;
    // Stops the rows without a First need on a null app, because report and chooseType use app
    // directly.
    if (!app)
        return 0;
    const int entrance = s.readsEntrance ? GetEntrance(params, s.id) : 0;
    report(s, app, entrance);
    if (!needsMet(s.needs, app))
        return 0;
    const int type = chooseType(s, app, entrance);
    // Rows with a note need a selection to act on; the others hand over to SetAnnotationTool
    // without looking at one.
    return s.withNote ? markAndOpenNote(s, app, type) : SetAnnotationTool(app, type, true);
}

int32_t ZTextMarkupCommand::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    // The row is found by rowId(), not by cmdId, which is just passed on.
    return AnnotationToolState(specOf(rowId()).state, cmdId, app, item);
}

// Stores the chosen kind and switches the tool to it at once. Unlike the other markup commands it
// returns 0 whatever SetAnnotationTool answers.
int32_t ZCommand_UnderlineShape::Execute(
    int64_t hostArg, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!mainWindow || !document || document->IsReadOnly())
        return 0;
    // Comes after the read-only test, so a refused command does not disturb the current edit mode.
    LeaveAllEditModes(mainWindow, document, false);
    // The drop-down's entries: 0 straight, 7 wavy, anything else none.
    const int style = QueryCommandInt(params, PropValue, 42119, hostArg);
    // For example, 7 gives AnnotSquiggly, and 3 gives AnnotNone, which is stored and set like the
    // others.
    const int kind = style == 0 ? AnnotUnderline : style == 7 ? AnnotSquiggly : AnnotNone;
    // Storing the kind is what makes rows 42113 and 42516 use it later. Without a manager that
    // step is skipped, but the tool is still set and the event still sent.
    IZPdfAnnotationManager* manager = document->GetAnnotationManager();
    if (manager)
        manager->SetUnderlineKind(kind);
    SetAnnotationTool(app, kind, true);
    QString source;
    SendAnnotationInsertEvent(
        document, GetShellEntryType(source, params), GetAnnotationTypeName(manager, kind));
    return 0;
}
