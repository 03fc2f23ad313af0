/*
 * Drives the pointer, pen, eraser, ink colour and arrow display commands used while slides play.
 * The pens and erasers share one body: the command's id finds a table row, which names the
 * annotation manager method to call, the usage event to send and how the entry is checked and
 * enabled. Ink colour works on the annotation manager's palette, and the arrow type on the
 * window's pointer mode and the view's play tool. Check marks and values are read back from these
 * host objects, not remembered here.
 */
#include "commands/viewing/slide_pen_commands.h"

#include <algorithm>
#include <iterator>

#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/usage_events.h"

using namespace moranehelper;

MORANE_COMMAND_INSTANCE(ZCommand_Arrowhead)
MORANE_COMMAND_INSTANCE(ZCommand_LaserPen)
MORANE_COMMAND_INSTANCE(ZCommand_PdfBallpointPen)
MORANE_COMMAND_INSTANCE(ZCommand_PdfWatercolorPen)
MORANE_COMMAND_INSTANCE(ZCommand_PdfHighlighter)
MORANE_COMMAND_INSTANCE(ZCommand_InkColor)
MORANE_COMMAND_INSTANCE(ZCommand_PdfEraserOne)
MORANE_COMMAND_INSTANCE(ZCommand_PdfEraserAll)
MORANE_COMMAND_INSTANCE(ZCommand_ArrowType)

namespace {
const QString kSource = QStringLiteral("playslide_rightmenu");
enum class Report { None, Pen, Eraser };
enum class Enable { Default, WithInk };
// Marks table rows without a pointer mode. It has the same value as kHiddenPointerMode, but that
// one is really passed to the window while this one is only compared.
constexpr int32_t kNoMode = -1;
constexpr uint32_t kInkColorId = 1068;
constexpr uint32_t kArrowTypeId = 1071;
constexpr int32_t kPlayToolPane = 1;
constexpr int32_t kHiddenPointerMode = -1;
constexpr int32_t kArrowCursor = 201;

IZPdfAnnotationManager* managerOf(IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    return document ? document->GetAnnotationManager() : nullptr;
}

IZMainWindow* mainWindowOf(IZApplication* app) { return app ? app->GetMainWindow() : nullptr; }

// The view's play tool, with a reference.
ComPtr<IZPdfPlayTool> playToolOf(IZPdfView* view)
{
    // Starts empty and is reset if the query fails, so a missing view, missing pane or a pane of
    // another type all give an empty pointer.
    ComPtr<IZPdfPlayTool> tool;
    IZPdfViewPanes* panes = view ? view->GetPanes() : nullptr;
    IUnknown* pane = panes ? panes->GetPane(kPlayToolPane) : nullptr;
    if (pane && FAILED(pane->QueryInterface(IID_IZPdfPlayTool, tool.putVoid())))
        tool.reset();
    return tool;
}
} // namespace

// One row per command. A new pen or eraser needs a row here whose id matches the one its command
// is declared with.
struct ZPlayPointerCommand::Spec {
    uint32_t id;
    // Member function of the annotation manager that Execute calls with true.
    void (IZPdfAnnotationManager::*use)(bool);
    Report report;
    // Style text for the usage event; null in the row that reports nothing.
    const char* style;
    // The pointer mode that checks the entry; kNoMode: Checked is not set.
    int32_t mode;
    Enable enable;
};

namespace {
using Spec = ZPlayPointerCommand::Spec;
const Spec kSpecs[] = {
    { 1063, &IZPdfAnnotationManager::UsePlayArrow, Report::Pen, "0", 0, Enable::Default },
    // The laser pen is registered disabled and never enabled.
    { 1064, &IZPdfAnnotationManager::UsePlayLaserPen, Report::None, nullptr, 7, Enable::Default },
    { 1065, &IZPdfAnnotationManager::UsePlayBallpointPen, Report::Pen, "1", 8, Enable::Default },
    { 1066, &IZPdfAnnotationManager::UsePlayWatercolorPen, Report::Pen, "2", 9, Enable::Default },
    { 1067, &IZPdfAnnotationManager::UsePlayHighlighter, Report::Pen, "3", 10, Enable::Default },
    { 1069, &IZPdfAnnotationManager::UsePlayEraserOne, Report::Eraser, "0", 11, Enable::WithInk },
    { 1070, &IZPdfAnnotationManager::ErasePlayInkAll, Report::Eraser, "1", kNoMode,
        Enable::WithInk },
};

const Spec& specOf(uint32_t id) { return specRow(kSpecs, id); }
} // namespace

// The row's method runs first and the event follows, so nothing is reported when there is no
// annotation manager.
int32_t ZPlayPointerCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const Spec& s = specOf(rowId());
    IZPdfAnnotationManager* manager = managerOf(app);
    if (!manager)
        return 1;
    (manager->*s.use)(true);
    if (s.report == Report::Pen)
        SendPlaySlidePenEvent(kSource, QString::fromLatin1(s.style), QString());
    else if (s.report == Report::Eraser)
        SendUsageEventFields(QStringLiteral("pdf_basicfunc_playslide_eraser"),
            QStringLiteral("source"), kSource, QStringLiteral("style"),
            QString::fromLatin1(s.style));
    return 0;
}

int32_t ZPlayPointerCommand::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    const Spec& s = specOf(rowId());
    if (!item)
        return 0;
    IZMainWindow* window = mainWindowOf(app);
    // Eraser entries are enabled only while there is play ink to erase. If the window, view or
    // manager is missing, the item is left entirely as it was, check mark included.
    if (s.enable == Enable::WithInk) {
        IZPdfAnnotationManager* manager = managerOf(app);
        if (!window || !app->GetActiveView() || !manager)
            return 0;
        item->SetEnabled(manager->HasPlayInk() != 0 ? 1 : 0);
    }
    // With pointer mode 8, for instance, only the 1065 entry is checked. The erase-all row has no
    // mode because it acts once and does not stay selected; without a window the other entries are
    // unchecked.
    if (s.mode != kNoMode)
        item->SetChecked(window && window->GetPointerMode() == s.mode ? 1 : 0);
    return 0;
}

int32_t ZCommand_InkColor::Execute(
    int64_t hostArg, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZPdfAnnotationManager* manager = managerOf(app);
    if (!manager || !mainWindowOf(app))
        return 1;
    const int32_t index = QueryCommandInt(params, PropValue, kInkColorId, hostArg);
    // A negative index never reaches the palette; it becomes an invalid colour and is refused by
    // the same test as an index for which the palette has no colour.
    const QColor picked = index >= 0 ? manager->GetPlayInkColorAt(index) : QColor();
    // Outside the palette: nothing to set and nothing to report.
    if (!picked.isValid())
        return 1;
    // Choosing the current colour again does not set it, but the choice is still reported.
    if (manager->GetPlayInkColor() != picked)
        manager->SetPlayInkColor(picked);
    SendPlaySlidePenEvent(kSource, QString(), manager->GetPlayInkColorName(index));
    return 0;
}

int32_t ZCommand_InkColor::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    const bool hide = zrt::zentrycontrol::isEntryNeedHide(QStringLiteral("cmd/InkColor"));
    item->SetVisible(hide ? 0 : 1);
    // A hidden entry is also disabled, and the return keeps the playing state below from enabling
    // it again.
    if (hide) {
        item->SetEnabled(0);
        return 0;
    }
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZPdfAnnotationManager* manager = managerOf(app);
    if (!view || !manager)
        return 1;
    item->SetEnabled(view->IsPlayingSlides() ? 1 : 0);
    // The value is a palette index, the same kind of number that Execute takes as its choice.
    item->SetValue(manager->IndexOfPlayInkColor(manager->GetPlayInkColor()));
    return 0;
}

int32_t ZCommand_ArrowType::Execute(
    int64_t hostArg, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZMainWindow* window = mainWindowOf(app);
    const ComPtr<IZPdfPlayTool> tool = playToolOf(view);
    if (!view || !window || !tool)
        return 1;
    // Tool and pointer mode go back to 0 before the choice is applied, which ends an active pen or
    // eraser. Choice 2 must set its own pointer mode after this, or the reset would undo it.
    window->SetTool(0);
    window->SetPointerMode(0);
    if (IZCursorService* cursor = view->GetCursorService())
        cursor->SetCursor(kArrowCursor);
    const int32_t shown = QueryCommandInt(params, PropValue, kArrowTypeId, hostArg);
    // Choice 1 gives display 1 with pointer mode 0, choice 2 gives display 2 with mode -1, and any
    // other number gives display 0 with mode 0.
    if (shown == 1) {
        tool->SetPointerDisplay(1);
    } else if (shown == 2) {
        window->SetPointerMode(kHiddenPointerMode);
        tool->SetPointerDisplay(2);
    } else {
        tool->SetPointerDisplay(0);
    }
    // Reports the number as requested, so a choice of 5 is sent as 5 although the display was set
    // to 0.
    SendUsageEventField(QStringLiteral("pdf_basicfunc_playslide_mouseshow"),
        QStringLiteral("showmode"), QString::number(shown));
    return 0;
}

int32_t ZCommand_ArrowType::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    const ComPtr<IZPdfPlayTool> tool = playToolOf(app ? app->GetActiveView() : nullptr);
    // Without a play tool the value is 0, the same as the display that Execute falls back to.
    item->SetValue(tool ? tool->GetPointerDisplay() : 0);
    return 0;
}
