/*
 * Runs ink drawing on a PDF: the pens, their colour, opacity and width, the two erasers, leaving
 * ink mode and deleting all ink. The pen, value and eraser commands each share one body that finds
 * its row in a table by rowId, so the tables carry the differences. The main window holds the
 * current tool and pen type, and the annotation manager holds the pen's colour, opacity and width.
 * The Execute methods change that state, and the UpdateState methods take check marks and list
 * positions from it.
 */
#include "commands/annotation/ink_commands.h"

MORANE_COMMAND_INSTANCE(ZCommand_GraffitiAnnot)
MORANE_COMMAND_INSTANCE(ZCommand_GraffitiDraw)
MORANE_COMMAND_INSTANCE(ZCommand_GraffitiSline)
MORANE_COMMAND_INSTANCE(ZCommand_GraffitiExit)
MORANE_COMMAND_INSTANCE(ZCommand_GraffitiLineColor)
MORANE_COMMAND_INSTANCE(ZCommand_GraffitiLineOpacity)
MORANE_COMMAND_INSTANCE(ZCommand_GraffitiLineWidth)
MORANE_COMMAND_INSTANCE(ZCommand_GraffitiEraserPartType)
MORANE_COMMAND_INSTANCE(ZCommand_GraffitiEraserWholeType)
MORANE_COMMAND_INSTANCE(ZCommand_GraffitiDeleteAll)

#include <QColor>

#include "commands/annotation/annotation_tools.h"
#include "commands/file_edit/content_edit_commands.h"
#include "framework/host/annotmanager.h"
#include "framework/host/command_bars.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "framework/host/view_services.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/notify_records.h"
#include "services/permissions.h"
#include "services/usage_events.h"

using namespace moranehelper;

namespace {

constexpr int kInkAnnotationType = 23;
constexpr int kPartEraserTool = 31;
constexpr int kWholeEraserTool = 32;
constexpr int kShortcutEntrance = 16;
constexpr int kWholeEraserCursor = 257;
constexpr uint32_t kEraserStartNotify = 773;
constexpr uint32_t kInkValueNotify = 1133;
const QString kRandomDrawEvent = QStringLiteral("pdf_basicfunc_comments_randomdraw");

struct PenRow {
    uint32_t id;
    int pen;
    const char* usageName;
    // Only the curve pen leaves edit mode first.
    bool leavesEditMode;
};
const PenRow kPens[] = { { 42509, 1, "Curve", true }, { 42510, 2, "Beeline", false } };

struct EraserRow {
    uint32_t id;
    int tool;
    const char* eventType;
    bool partMode;
};
const EraserRow kErasers[] = { { 42549, kPartEraserTool, "part", true },
    { 42550, kWholeEraserTool, "entirety", false } };

// Searches in order and returns a reference into the table itself, so the table must outlive the
// use, as the constants here do. An id that is not listed yields the first row: an unknown pen id
// acts as the curve pen, an unknown eraser id as the part eraser.
template <typename Row, size_t N> const Row& rowOf(const Row (&rows)[N], uint32_t id)
{
    for (const Row& row : rows)
        if (row.id == id)
            return row;
    return rows[0];
}

// A pen value of one list; every list keeps it as a number the host compares.
struct PenValue {
    // False means that the list has no value at the index asked for; ZInkValueCommand::Execute
    // stops on it before a value is applied.
    bool present = false;
    QColor colour;
    uint32_t number = 0;
    bool operator==(const PenValue& o) const
    {
        // Fields that a list does not use keep their defaults on both sides, so colours are
        // decided by colour, and opacities or widths by number.
        return present == o.present && colour == o.colour && number == o.number;
    }
};

// What differs between the three value lists.
struct ValueList {
    uint32_t id;
    const char16_t* controlName;
    PenValue (*current)(IZPdfAnnotationManager*);
    PenValue (*forIndex)(IZPdfAnnotationManager*, int);
    int (*indexOf)(IZPdfAnnotationManager*);
    void (*setPen)(IZPdfAnnotationManager*, const PenValue&);
    // Applies the value to the selection, all of which is ink.
    void (*applyTo)(IZPdfAnnotationManager*, const PdfAnnotationSet&, const PenValue&);
};

const ValueList kLists[] = {
    { 42512, u"BD_GraffitiLineColor",
        [](IZPdfAnnotationManager* m) {
            PenValue v;
            m->GetInkColor(&v.colour);
            v.present = true;
            return v;
        },
        [](IZPdfAnnotationManager* m, int index) {
            PenValue v;
            m->GetInkColorForIndex(&v.colour, index);
            // A colour the host does not know is no value, as for the other lists.
            v.present = v.colour.isValid();
            return v;
        },
        [](IZPdfAnnotationManager* m) {
            QColor c;
            m->GetInkColor(&c);
            return m->GetInkColorIndex(c);
        },
        [](IZPdfAnnotationManager* m, const PenValue& v) { m->SetInkColor(v.colour); },
        [](IZPdfAnnotationManager* m, const PdfAnnotationSet& s, const PenValue& v) {
            // Only red, green and blue are handed over; an alpha part of the colour does not reach
            // the annotations.
            m->SetAnnotationsColor(s, v.colour.red(), v.colour.green(), v.colour.blue(), true);
        } },
    { 42513, u"BD_GraffitiTransparency",
        [](IZPdfAnnotationManager* m) { return PenValue { true, {}, m->GetInkOpacity() }; },
        [](IZPdfAnnotationManager* m, int index) {
            const uint16_t opacity = m->GetInkOpacityForIndex(index);
            // 65535 stands for an index without an opacity, and 0xFFFFFFFF plays that part in the
            // width list; both turn into present being false.
            return PenValue { opacity != 65535, {}, opacity };
        },
        [](IZPdfAnnotationManager* m) { return m->GetInkOpacityIndex(m->GetInkOpacity()); },
        [](IZPdfAnnotationManager* m, const PenValue& v) { m->SetInkOpacity(uint16_t(v.number)); },
        [](IZPdfAnnotationManager* m, const PdfAnnotationSet& s, const PenValue& v) {
            for (const PdfAnnotationHandle& h : s)
                m->SetAnnotationOpacity(h, uint16_t(v.number), true);
        } },
    { 42514, u"BD_GraffitiLineWidth",
        [](IZPdfAnnotationManager* m) {
            // Converted to a whole number exactly as in indexOf below, so the comparison with a
            // listed width and the index lookup work on the same value.
            return PenValue { true, {}, uint32_t(int64_t(m->GetInkWidth(0))) };
        },
        [](IZPdfAnnotationManager* m, int index) {
            const uint32_t width = m->GetInkWidthForIndex(index);
            return PenValue { width != 0xFFFFFFFFu, {}, width };
        },
        [](IZPdfAnnotationManager* m) {
            return m->GetInkWidthIndex(uint32_t(int64_t(m->GetInkWidth(0))));
        },
        [](IZPdfAnnotationManager* m, const PenValue& v) { m->SetInkWidth(v.number); },
        [](IZPdfAnnotationManager* m, const PdfAnnotationSet& s, const PenValue& v) {
            for (const PdfAnnotationHandle& h : s)
                m->SetAnnotationWidth(h, uint16_t(v.number), true);
        } },
};

// The ink tool goes on with a pen; pen 0 (none chosen yet) becomes the curve pen.
void switchInkToolOn(IZMainWindow* window)
{
    if (window->GetTool() != InkTool) {
        window->SetTool(InkTool);
        if (window->GetInkPenType() == 0)
            window->SetInkPenType(1);
    }
}

// The annotate right, asked of the user's request, and a writable document.
bool mayAnnotate(IZPdfDocument* document)
{
    // Callers may pass a null document, so the order counts: IsReadOnly is called only once the
    // permission check has granted the right.
    return CheckDocumentPermission(document, PermAnnotate, true) && !document->IsReadOnly();
}

} // namespace

namespace moranehelper {

void NotifyInkValue(IZApplication* app, IZCommandParams* params, const QString& value)
{
    IZMainWindow* window = app ? app->GetMainWindow() : nullptr;
    ComPtr<IZPdfMainWindow> pdfWindow;
    // The notification needs the PDF window interface, which is asked for through QueryInterface;
    // a window without it ends the call silently. The ComPtr holds its reference until the
    // notification has returned.
    if (!window || FAILED(window->QueryInterface(IID_IZPdfMainWindow, pdfWindow.putVoid()))
        || !pdfWindow)
        return;
    tvoPdfMainWindowNotify record(kInkValueNotify, pdfWindow.get());
    record.object = params;
    record.value = value;
    pdfWindow->Notify(&record);
}

} // namespace moranehelper

int32_t ZCommand_GraffitiAnnot::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZMainWindow* window = app ? app->GetMainWindow() : nullptr;
    if (!window)
        return 1;
    QString source;
    if (!GetShellEntryType(source, params).isEmpty())
        SendUsageEventField(kRandomDrawEvent, QStringLiteral("source"), source);
    // The toggle looks at the tool, not at the pen: with either pen in use it leaves ink mode, and
    // from another tool it enters with pen 1, the curve.
    if (window->GetTool() == InkTool) {
        ExitGraffitiMode(window, nullptr, nullptr, false);
    } else {
        ExitEditMode(app, params);
        if (!EnterGraffitiMode(app, 1, true))
            return 1;
    }
    window->UpdateContextualTab(u"CT_Graffiti");
    return 0;
}

int32_t ZCommand_GraffitiAnnot::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item || !app)
        return 1;
    IZPdfDocument* document = app->GetActiveDocument();
    IZMainWindow* window = app->GetMainWindow();
    if (!document || !document->GetAnnotationManager() || !window)
        return 1;
    item->SetChecked(window->GetTool() == InkTool);
    IZPdfRightsPolicy* policy = document->GetRightsPolicy();
    // A rights policy forbids only while it is active; without a policy, or with an inactive one,
    // the other conditions below decide.
    const bool forbidden = policy && policy->IsActive() && !policy->CanAnnotate();
    item->SetEnabled(HasActiveDocument(app) && IsCommandAllowedInThumbnailMode(cmdId, app)
        && !forbidden && HasDocumentPermission(document, PermAnnotate));
    return 0;
}

int32_t ZInkPenCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const PenRow& row = rowOf(kPens, rowId());
    const int entrance = params ? GetEntrance(params, row.id) : 0;
    if (IZPdfView* view = app ? app->GetActiveView() : nullptr) {
        if (entrance == kShortcutEntrance)
            SendUsageEventField(kRandomDrawEvent, QStringLiteral("source"),
                view->IsReadingMode() ? QStringLiteral("readingmode_shortcut")
                                      : QStringLiteral("shortcut"));
    }
    // Sent before the window is looked up, so the choice of pen is reported even when the command
    // then returns 1. The event name gets _action added, which keeps it apart from the source
    // event above.
    SendUsageEventField(kRandomDrawEvent + QStringLiteral("_action"), QStringLiteral("type"),
        QString::fromLatin1(row.usageName));
    IZMainWindow* window = app ? app->GetMainWindow() : nullptr;
    if (!window)
        return 1;
    // Both pen and tool must match for a switch-off. With pen 1 drawing, id 42510 stands for pen
    // 2, so it takes the other branch and enters ink mode with pen 2.
    if (window->GetInkPenType() == row.pen && window->GetTool() == InkTool) {
        // Only the tool goes off; the pen and ink mode stay.
        window->SetTool(0);
    } else {
        if (row.leavesEditMode)
            ExitEditMode(app, params);
        if (!EnterGraffitiMode(app, row.pen, true))
            return 1;
    }
    window->UpdateContextualTab(u"CT_Graffiti");
    return 0;
}

int32_t ZInkPenCommand::UpdateState(uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item || !app)
        return 1;
    IZPdfDocument* document = app->GetActiveDocument();
    IZMainWindow* window = app->GetMainWindow();
    if (!document || !document->GetAnnotationManager() || !window)
        return 1;
    const PenRow& row = rowOf(kPens, rowId());
    item->SetEnabled(HasActiveDocument(app) && IsCommandAllowedInThumbnailMode(cmdId, app)
        && HasDocumentPermission(document, PermAnnotate));
    // The pen type stays stored after the tool goes off, so testing the pen alone would leave the
    // item checked.
    item->SetChecked(window->GetInkPenType() == row.pen && window->GetTool() == InkTool);
    return 0;
}

int32_t ZCommand_GraffitiExit::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZPdfDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZMainWindow* window = app ? app->GetMainWindow() : nullptr;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZPdfAnnotationManager* manager = document ? document->GetAnnotationManager() : nullptr;
    if (!document || !window || !view || !manager)
        return 1;
    // The toggle in ZCommand_GraffitiAnnot passes nulls and false; leaving from here passes the
    // document and the view, so both are required above.
    ExitGraffitiMode(window, document, view, true);
    manager->ClearSelection();
    return 0;
}

int32_t ZCommand_GraffitiExit::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    IZMainWindow* window = app ? app->GetMainWindow() : nullptr;
    // Tests ink mode and not the tool: a pen command can set the tool to 0 while ink mode goes on,
    // and the exit has to stay available then.
    item->SetEnabled(window && window->IsGraffitiMode());
    return 0;
}

int32_t ZInkValueCommand::Execute(
    int64_t hostArg, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const ValueList& list = rowOf(kLists, rowId());
    IZPdfDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!CheckDocumentPermission(document, PermAnnotate, true))
        return 1;
    IZMainWindow* window = app->GetMainWindow();
    IZPdfAnnotationManager* manager = document->GetAnnotationManager();
    if (!window || !manager)
        return 1;
    ShowHiddenAnnotations(document);
    if (document->IsReadOnly())
        return 1;
    const int index = params ? QueryCommandInt(params, PropValue, list.id, hostArg) : 0;
    const PenValue current = list.current(manager);
    const PenValue target = list.forIndex(manager, index);
    if (!target.present)
        return 1;

    const PdfAnnotationSet selection = manager->GetSelectedAnnotation();
    // The whole selection must be ink; with one other annotation in it no annotation is changed,
    // though the pen can still take the value. The batch brackets the changes, so its begin and
    // end must stay paired.
    if (!selection.empty() && AreAnnotationsOfType(document, kInkAnnotationType, selection)) {
        manager->BeginBatchEdit(0, 0);
        list.applyTo(manager, selection, target);
        manager->EndBatchEdit();
    }
    // For a pen of width 4, picking width 6 makes sure the ink tool is on, stores 6 and names the
    // control. Picking 4 again switches the ink tool off if it is on, and otherwise on. A
    // selection of ink has already received the value in either case.
    if (!(current == target)) {
        switchInkToolOn(window);
        list.setPen(manager, target);
        manager->SetActiveControlName(list.controlName);
    } else if (window->GetTool() == InkTool) {
        // The pen's own value picked again switches the ink tool off.
        window->SetTool(0);
    } else {
        switchInkToolOn(window);
        manager->SetActiveControlName(list.controlName);
    }
    // Sent in all three cases, the switch-off included. It carries the index as text and not the
    // value itself, so index 2 goes out as "2".
    NotifyInkValue(app, params, QString::number(index));
    return 0;
}

int32_t ZInkValueCommand::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item || !app)
        return 1;
    IZPdfDocument* document = app->GetActiveDocument();
    IZPdfAnnotationManager* manager = document ? document->GetAnnotationManager() : nullptr;
    if (!document || !app->GetMainWindow() || !manager)
        return 1;
    item->SetValue(rowOf(kLists, rowId()).indexOf(manager));
    item->SetEnabled(HasActiveDocument(app) && HasDocumentPermission(document, PermAnnotate));
    return 0;
}

int32_t ZInkEraserCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const EraserRow& row = rowOf(kErasers, rowId());
    IZPdfDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!mayAnnotate(document))
        return 1;
    IZMainWindow* window = app->GetMainWindow();
    IZPdfView* view = app->GetActiveView();
    if (!window || !view)
        return 1;
    // Reported before the tool is compared, so picking the eraser already in use is reported too,
    // while a run without an entry type sends nothing.
    QString source;
    if (!GetShellEntryType(source, params).isEmpty())
        SendEraserEvent(app, source, QString::fromLatin1(row.eventType));
    // Not a toggle: with this eraser already on, the method does nothing more and returns 0.
    // Changing from the part to the whole eraser gets through, as tool 31 differs from 32.
    if (window->GetTool() != row.tool) {
        window->SetTool(row.tool);
        if (window->IsEraserPartMode() != row.partMode)
            window->SetEraserPartMode(row.partMode);
        // The view is notified after the tool and the part mode are set, so a receiver that asks
        // the window finds the new state.
        tvoPdfViewNotify started(kEraserStartNotify, view);
        view->Notify(&started);
        if (!row.partMode)
            if (IZCursorService* cursor = view->GetCursorService())
                cursor->SetCursor(kWholeEraserCursor);
    }
    return 0;
}

int32_t ZInkEraserCommand::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item || !app)
        return 1;
    IZMainWindow* window = app->GetMainWindow();
    if (!window)
        return 1;
    item->SetEnabled(HasActiveDocument(app) && IsCommandAllowedInThumbnailMode(cmdId, app));
    item->SetChecked(window->GetTool() == rowOf(kErasers, rowId()).tool);
    return 0;
}

int32_t ZCommand_GraffitiDeleteAll::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZPdfDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!mayAnnotate(document))
        return 1;
    QString source;
    if (!GetShellEntryType(source, params).isEmpty())
        SendEraserEvent(app, source, QStringLiteral("clear_All"));
    // Without a manager nothing is deleted and the result is still 0; the right and the read-only
    // state were settled above by mayAnnotate.
    if (IZPdfAnnotationManager* manager = document->GetAnnotationManager())
        manager->DeleteAllInk();
    return 0;
}

int32_t ZCommand_GraffitiDeleteAll::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    // An active view is required although it is not used further; without one the item keeps its
    // state and 1 is returned.
    if (!item || !app || !app->GetActiveView())
        return 1;
    item->SetEnabled(HasActiveDocument(app) && IsCommandAllowedInThumbnailMode(cmdId, app));
    return 0;
}
