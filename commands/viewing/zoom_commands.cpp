/*
 * Runs the zoom, fit and magnifier commands on the application's active view and computes how
 * their items look. Execute changes the view through its sink, layout or play tool and then
 * reports usage, while UpdateState reads the view afresh and sets the item's enabled, checked and
 * visible state. Concrete commands supply only a direction or a fit mode; the shared bodies turn
 * that into an end of the zoom table or a row of the fit table. These bodies keep nothing between
 * calls.
 */
#include "commands/viewing/zoom_commands.h"

#include <cmath>

#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/host_query.h"
#include "services/usage_events.h"
#include "view/view_event.h"

MORANE_COMMAND_INSTANCE(ZCommand_UseMagnifier)
MORANE_COMMAND_INSTANCE(ZCommand_ZoomIn)
MORANE_COMMAND_INSTANCE(ZCommand_ZoomOut)
MORANE_COMMAND_INSTANCE(ZCommand_ZoomCurrent100)
MORANE_COMMAND_INSTANCE(ZCommand_FitWidth)
MORANE_COMMAND_INSTANCE(ZCommand_FitPageSize)
MORANE_COMMAND_INSTANCE(ZCommand_FitVisible)

using namespace moranehelper;

namespace {

QString shellEntry(IZCommandParams* params)
{
    QString source;
    return GetShellEntryType(source, params);
}

// Relative equality of a zoom in percent with a table entry, in float as the
// view keeps it: 6400.03 is the last step, 1.0001 is not the first.
bool zoomAtStep(IZPdfView* view, double step)
{
    // GetZoom gives a factor, hence the 100. The tolerance is one part in 100000 of the smaller
    // magnitude: near 6400 a gap of 0.03 scales to about 3000 and passes, near 1 a gap of 0.0001
    // scales to 10 and fails.
    IZPdfViewLayout* layout = view->GetViewLayout();
    if (!layout)
        return false;
    const float x = float(layout->GetZoom()) * 100.0f;
    const float t = float(step);
    return std::fabs(x - t) * 100000.0f <= std::min(std::fabs(x), std::fabs(t));
}

// What differs between the fit commands.
struct FitRow {
    int mode;
    // Index into the array from GetUsageCounters, which must therefore reach at least index 9.
    int counter; // -1: none
    const char* ratio; // null: no usage event
    bool hiddenInReading; // Visible 0 in reading mode
    bool checkedInReading; // Checked also set in reading mode
    bool hideWithMainWindow; // Visible 0 when the main window hides view commands
    bool visibleOtherwise; // Visible 1 when nothing hides it
};

const FitRow kFitRows[] = {
    { 1, 7, "ActualSize", true, true, false, true },
    { 2, 8, "FitWidth", true, true, false, true },
    { 3, 9, "FitPageSize", true, false, true, false },
    { 4, -1, nullptr, false, true, true, true },
};

const FitRow& fitRow(int mode)
{
    for (const FitRow& row : kFitRows)
        if (row.mode == mode)
            return row;
    // A mode without a row acts as mode 1 throughout, since callers use row.mode from here on.
    return kFitRows[0];
}

} // namespace

int32_t ZCommand_ZoomStep::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    if (!view)
        return 0;
    // A missing sink skips the step but not the usage event below.
    if (ZPdfViewEvent* sink = ZPdfViewEvent::ofActiveView(app))
        sink->zoomStep(smaller());
    SendReadRatioEvent(
        shellEntry(params), smaller() ? QStringLiteral("ZoomIn") : QStringLiteral("ZoomOut"));
    return 0;
}

int32_t ZCommand_ZoomStep::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    int enabled = HasActiveDocument(app);
    // HasActiveDocument answers 0 for a null app, so app is dereferenced only when it exists.
    IZPdfView* view = enabled ? app->GetActiveView() : nullptr;
    // Without a layout the comparison is false and the command stays enabled.
    if (view && zoomAtStep(view, smaller() ? kZoomSteps[0] : kZoomSteps[kZoomStepCount - 1]))
        enabled = 0;
    item->SetEnabled(enabled);
    return 0;
}

int32_t ZCommand_Fit::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const FitRow& row = fitRow(fitMode());
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    if (view) {
        if (row.counter >= 0)
            if (int32_t* counters = view->GetUsageCounters())
                ++counters[row.counter];
        if (IZPdfViewLayout* layout = view->GetViewLayout())
            layout->SetFitMode(row.mode, true);
    }
    // Outside the view check, so the event goes out even when no view took the mode.
    if (row.ratio)
        SendReadRatioEvent(shellEntry(params), QString::fromLatin1(row.ratio));
    return 0;
}

int32_t ZCommand_Fit::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    const FitRow& row = fitRow(fitMode());
    item->SetEnabled(HasActiveDocument(app));
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    // Without a view only the enabled state is refreshed; checked and visible keep their values.
    if (!view)
        return 0;
    const bool reading = view->IsReadingMode() != 0;
    IZPdfViewLayout* layout = view->GetViewLayout();
    // In reading mode FitPageSize skips this and keeps its earlier check mark.
    if (layout && (row.checkedInReading || !reading))
        item->SetChecked(layout->GetFitMode() == row.mode);
    if (reading && row.hiddenInReading) {
        item->SetVisible(0);
        return 0;
    }
    // Only FitVisible gets here in reading mode. A null main window counts as not hiding, so
    // FitVisible is then shown, while FitPageSize leaves visibility untouched.
    IZMainWindow* mainWindow = row.hideWithMainWindow ? app->GetMainWindow() : nullptr;
    if (mainWindow && mainWindow->ShouldHideViewCommands())
        item->SetVisible(0);
    else if (row.visibleOtherwise)
        item->SetVisible(1);
    return 0;
}

int32_t ZCommand_UseMagnifier::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZPdfViewPanes* panes = view ? view->GetPanes() : nullptr;
    // Stays null when there are no panes or the pane lacks the interface; the ComPtr holds its
    // reference until Execute returns.
    const ComPtr<IZPdfPlayTool> playTool = panes
        ? queryHost<IZPdfPlayTool>(panes->GetPane(1), IID_IZPdfPlayTool)
        : ComPtr<IZPdfPlayTool>();
    if (view && view->GetDocument() && view->IsPlayingSlides() && playTool)
        playTool->StartMagnifier();
    SendUsageEventField(QStringLiteral("pdf_basicfunc_playslide_magnifier"),
        QStringLiteral("source"), shellEntry(params));
    return 0;
}

int32_t ZCommand_UseMagnifier::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    // The play tool is not checked here, so an enabled command can still start nothing.
    item->SetEnabled(view && view->GetDocument() && view->IsPlayingSlides());
    return 0;
}
