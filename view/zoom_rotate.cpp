// The zoom step and the page rotation, which the keyboard and the zoom and
// rotate commands share, and the view tip they show.
#include <algorithm>

#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/settings.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/settings_schema.h"
#include "view/view_event.h"

namespace {
using moranehelper::kZoomSteps;
// Below this a slide show would lose its page.
constexpr float kSlideMinimumZoom = 8.33f;
constexpr uint32_t kTipZoomHelperSetting = 0xE0020036;
constexpr int kDocumentBusy = 2;
constexpr int kRotateClockwise = 1;
constexpr int kRotateCounterclockwise = 3;
} // namespace

// False means there is no view or layout to act on; a step refused at the slide-show floor still
// returns true.
bool ZPdfViewEvent::zoomStep(bool zoomOut)
{
    if (!m_view)
        return false;
    IZPdfViewLayout* layout = m_view->GetViewLayout();
    if (!layout)
        return false;
    // The layout keeps zoom as a factor while the steps are in percent, so 1.25 becomes 125 here
    // and is divided back before SetZoom.
    const float percent = float(layout->GetZoom() * 100.0);
    float target = float(moranehelper::NextStepBeyond(percent, kZoomSteps, 0, 21, !zoomOut));
    if (m_view->IsPlayingSlides()) {
        // Stops before the clamp below, which would otherwise enlarge the page: zooming out from 5
        // percent would land on 8.33.
        if (zoomOut && percent <= kSlideMinimumZoom)
            return true;
        target = std::max(target, kSlideMinimumZoom);
    }
    const double factor = double(target) / 100.0;
    layout->SetZoom(factor, factor, 0.0, 0.0, true, true, false);

    if (moranehelper::IsLowerVersionUnset() && m_application) {
        ComPtr<IZSettingsService> settings;
        if (SUCCEEDED(m_application->QueryService(IID_IZSettingsService, settings.putVoid()))
            && settings) {
            GetPdfSettingsSchema();
            // A stored value above zero suppresses the tip; writing 1 afterwards keeps later steps
            // from repeating it.
            if (settings->GetValue(kTipZoomHelperSetting, nullptr) <= 0) {
                const QString tip = zCachedTr("pdf_ostrel", "ZoomHelperTip");
                // utf16() gives a non-null pointer even for a null string, so the missing
                // translation is passed on as nullptr, which showViewTip ignores. The pointer
                // belongs to tip, which must outlive the call.
                showViewTip(tip.isNull() ? nullptr : reinterpret_cast<const WCHAR*>(tip.utf16()));
                settings->SetValue(kTipZoomHelperSetting, 1);
            }
        }
    }
    return true;
}

// The view is only a precondition; the rotation goes to the application's active document, and
// false means nothing was rotated.
bool ZPdfViewEvent::rotatePages(bool clockwise)
{
    if (!m_view)
        return false;
    IZDocument* document = m_application ? m_application->GetActiveDocument() : nullptr;
    if (!document || document->GetDocumentState() == kDocumentBusy)
        return false;
    PdfPageSelection pages;
    moranehelper::GetSelectedPages(pages, m_application, false);
    document->RotateViewPages(&pages, clockwise ? kRotateClockwise : kRotateCounterclockwise, 0);
    return true;
}

void ZPdfViewEvent::showViewTip(const WCHAR* text)
{
    if (!text || !m_view)
        return;
    m_view->ShowTip(text, 1000, 0);
}
