/*
 * Shows or hides the reading-order tab of the navigation panel and selects one of three
 * reading-order modes. The panel and the document's pending task each hold a shown state; the
 * panel leads, and both the toggle and the state update copy it into the task's flag. Choosing a
 * mode stores it as a setting, passes it to the task, and then either refreshes a display that is
 * already on or opens it through the same toggle.
 */
#include "commands/viewing/reading_order_commands.h"

#include "framework/host/content_edit.h"
#include "framework/host/document.h"
#include "framework/host/view.h"
#include "services/host_query.h"
#include "services/permissions.h"
#include "services/settings_schema.h"

MORANE_COMMAND_INSTANCE(ZCommand_ReadingOrder)
MORANE_COMMAND_INSTANCE(ZCommand_NoneReadingOrder)
MORANE_COMMAND_INSTANCE(ZCommand_StructReadingOrder)
MORANE_COMMAND_INSTANCE(ZCommand_ContentReadingOrder)

using namespace moranehelper;

namespace {
constexpr int kPanelHidden = 0;
constexpr int kPanelClosing = 1;
constexpr int kPanelOpen = 2;
constexpr int kReadingOrderTab = 6;
// What a mode setting that cannot be read counts as: the content mode.
constexpr int kFallbackMode = 2;

IZPdfNavigationPanel* navigationOf(IZPdfView* view)
{
    IZPdfSidePanels* panels = view ? view->GetSidePanels() : nullptr;
    return panels ? panels->GetNavigationPanel() : nullptr;
}

// Both conditions are needed: the panel can be open on another tab, and the tab can stay selected
// while the panel is not open. The caller must pass a non-null panel.
bool readingOrderTabOpen(IZPdfNavigationPanel* navigation)
{
    return navigation->GetState() == kPanelOpen && navigation->GetCurrentTab() == kReadingOrderTab;
}

IZDocument* documentOf(IZPdfView* view) { return view ? view->GetDocument() : nullptr; }

// Dereferences the document, so callers test it for null first, as the toggle does by the order of
// its condition.
bool labelling(IZDocument* document)
{
    IZPdfAutoLabeler* labeler = document->GetAutoLabeler();
    return labeler && labeler->IsRunning();
}

// Writes only when the flag differs; a missing document or task is ignored.
void syncShownFlag(IZDocument* document, bool shown)
{
    IZPdfPendingTask* task = document ? document->GetPendingTask() : nullptr;
    if (task && task->IsReadingOrderShown() != shown)
        task->SetReadingOrderShown(shown);
}
} // namespace

uint32_t moranehelper::ToggleReadingOrderPanel(IZApplication* app)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZDocument* document = documentOf(view);
    if (!document || labelling(document))
        return 0;
    // Stays false when the view has no navigation panel, so the flag is then cleared.
    bool shown = false;
    if (IZPdfNavigationPanel* navigation = navigationOf(view)) {
        if (readingOrderTabOpen(navigation)) {
            navigation->SetState(kPanelClosing, 1);
        } else {
            if (navigation->GetState() == kPanelHidden)
                navigation->SetState(kPanelOpen, 1);
            navigation->SelectTab(kReadingOrderTab);
            shown = true;
        }
    }
    syncShownFlag(document, shown);
    view->Refresh(0);
    return 0;
}

int32_t ZCommand_ReadingOrder::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    if (!app)
        return 1;
    if (!CheckDocumentEditable(documentOf(app->GetActiveView()), true))
        return 1;
    return int32_t(ToggleReadingOrderPanel(app));
}

int32_t ZCommand_ReadingOrder::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item || !app)
        return 1;
    IZPdfView* view = app->GetActiveView();
    IZDocument* document = documentOf(view);
    IZPdfNavigationPanel* navigation = navigationOf(view);
    bool shown = navigation && readingOrderTabOpen(navigation);
    bool enabled = document != nullptr;
    // A document that cannot be edited counts as not shown even with the tab open, so its flag is
    // cleared below. The entry is disabled only if the security type is 2; otherwise it remains
    // enabled.
    if (!CheckDocumentEditable(document, false)) {
        shown = false;
        if (document && document->GetSecurityType() == 2)
            enabled = false;
    }
    // The flag follows the panel, so a panel closed elsewhere ends the display.
    IZPdfPendingTask* task = document ? document->GetPendingTask() : nullptr;
    // The comparison keeps the view from being refreshed on each state query; only a real change
    // causes a redraw.
    if (task && task->IsReadingOrderShown() != shown) {
        task->SetReadingOrderShown(shown);
        if (view)
            view->Refresh(0);
    }
    item->SetChecked(shown);
    item->SetEnabled(enabled);
    return 0;
}

// One row per mode command, found by the command's id; mode is the number stored in the setting
// and given to the pending task.
struct ZReadingOrderModeCommand::Spec {
    uint32_t id;
    int mode;
    // Stores the fallback mode when the setting cannot be read.
    bool repairsSetting;
};

namespace {
const ZReadingOrderModeCommand::Spec kModeSpecs[] = {
    { 42565, 0, true },
    { 42566, 1, false },
    { 42567, 2, false },
};
} // namespace

int32_t ZReadingOrderModeCommand::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const Spec& s = specRow(kModeSpecs, rowId());
    if (!app)
        return 1;
    IZPdfView* view = app->GetActiveView();
    IZDocument* document = documentOf(view);
    if (!CheckDocumentEditable(document, true))
        return 1;
    // The setting is written before the task is updated, so the choice is kept even for a document
    // without a pending task.
    if (const ComPtr<IZSettingsService> settings = SettingsServiceOf(app)) {
        GetPdfSettingsSchema();
        settings->SetValue(PdfSetting::AssistReadingOrder, s.mode);
    }
    if (IZPdfPendingTask* task = document->GetPendingTask()) {
        task->SetReadingOrderMode(s.mode);
        if (task->IsReadingOrderShown()) {
            // The view needs no test of its own, because a document was obtained from it.
            view->Refresh(0);
            return 0;
        }
    }
    // A mode chosen while the display is off opens it.
    return int32_t(ToggleReadingOrderPanel(app));
}

int32_t ZReadingOrderModeCommand::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    const Spec& s = specRow(kModeSpecs, rowId());
    if (!item || !app)
        return 1;
    if (const ComPtr<IZSettingsService> settings = SettingsServiceOf(app)) {
        GetPdfSettingsSchema();
        int32_t status = 0;
        int64_t mode = settings->GetValue(PdfSetting::AssistReadingOrder, &status);
        // With an unreadable setting each entry assumes mode 2, so the content entry (42567) is
        // checked. Only the 42565 row writes the 2 back, which avoids three writes for one repair,
        // and it stays unchecked itself since its mode is 0.
        if (status != 0) {
            mode = kFallbackMode;
            if (s.repairsSetting)
                settings->SetValue(PdfSetting::AssistReadingOrder, kFallbackMode);
        }
        item->SetChecked(mode == s.mode);
    }
    item->SetEnabled(1);
    return 0;
}
