// View scrolling and the navigation history: wheel notches, line and page
// steps, view tips, history snapshots and the reading-order forwarding.
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/settings.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/settings_schema.h"
#include "view/int_range.h"
#include "view/key_codes.h"
#include "view/pointer_codes.h"
#include "view/view_event.h"
#include "view/view_module_state.h"

using namespace zview;

namespace {
constexpr int kWheelStopMs = 1500;
constexpr int kViewTipMs = 1000;
constexpr uint32_t kIsSpecifiedWheelRow = 0xE002002A;
constexpr uint32_t kWheelRow = 0xE002002B;
constexpr uint32_t kIsWheelOneScreen = 0xE002002C;
// Wheel state: edge target page, edge direction (1 up, 2 down), edge count.
constexpr int32_t kEdgeUp = 1;
constexpr int32_t kEdgeDown = 2;

// Whether the document extends beyond the visible area along the step's axis;
// false when the step names no axis.
bool canMoveAlong(uint32_t flags, const QRectF& visible, const QRectF& document, bool* hasAxis)
{
    *hasAxis = true;
    // The horizontal flags are tested first, so a step that names both axes is judged by its
    // horizontal room only.
    if (flags & (ScrollLeft | ScrollRight))
        return visible.left() > document.left() || document.right() > visible.right();
    if (flags & (ScrollUp | ScrollDown))
        return visible.top() > document.top() || document.bottom() > visible.bottom();
    *hasAxis = false;
    return false;
}
} // namespace

namespace zview {
// A function-local static, built on the first call and shared by every sink in the process, so the
// fractional wheel rotation kept in it does not belong to one view.
ViewModuleState& viewModuleState()
{
    static ViewModuleState state;
    return state;
}

// Assigns over the existing object, so references already handed out stay valid and see the reset
// values.
void resetViewModuleState() { viewModuleState() = ViewModuleState(); }
} // namespace zview

// Tries to scroll by one notch first. Only when the layout cannot move does it go further: a
// continuous layout shows the end tip, a paged one collects rotation and edge notches until it
// turns the page.
void ZPdfViewEvent::wheelScrollStep(uint32_t code)
{
    if (!m_view)
        return;
    IZPdfViewLayout* layout = m_view->GetViewLayout();
    endFreeTextEditing();
    // Must run before any scrolling, because the stored state becomes the starting point of the
    // history entry that onWheelStop pushes. Within a running sequence the call changes nothing.
    saveWheelSnapshot();
    // Starting a running timer restarts it, so the 1500 ms count from the last notch and not from
    // the first.
    m_wheelStopTimer->start(kWheelStopMs);
    m_view->ClearTransientState(0);

    double delta[2] = { 0.0, 0.0 };
    m_view->GetWheelDelta(&delta);
    // Only the size of the rotation is used here; the direction comes from the code. Half a notch
    // (0.5) gives half the base step.
    const double m = std::fabs(delta[1]);
    double step = zrt::dpiScaledValue(20.0) * m;
    int32_t width = 0;
    int32_t height = 0;
    m_view->GetViewportSize(&width, &height);

    ComPtr<IZSettingsService> settings;
    if (m_application
        && SUCCEEDED(m_application->QueryService(IID_IZSettingsService, settings.putVoid()))
        && settings) {
        GetPdfSettingsSchema();
        const int64_t byRows = settings->GetValue(kIsSpecifiedWheelRow, nullptr);
        GetPdfSettingsSchema();
        const int64_t oneScreen = settings->GetValue(kIsWheelOneScreen, nullptr);
        // The row setting wins over the one-screen setting. With 3 rows and a full notch the step
        // is three scaled 20-unit lines; one-screen replaces the step altogether, so the rotation
        // size no longer matters.
        if (byRows != 0) {
            GetPdfSettingsSchema();
            step *= double(settings->GetValue(kWheelRow, nullptr));
        } else if (oneScreen != 0) {
            step = height;
        }
    }
    // Capped at the viewport height, so a large row count cannot carry content past the reader
    // unseen.
    step = std::min(step, double(height));
    const bool down = code == MsgWheelDown;
    const double dy = down ? -step : step;

    // A positive dy moves toward the start of the document. A scroll that succeeds forgets the
    // edge notches, so they only add up while the view stays at the edge.
    if (layout && layout->ScrollBy(0.0, dy, true, false, true)) {
        m_wheelState[0] = -1;
        m_wheelState[1] = 0;
        m_wheelState[2] = 0;
    } else if (layout && layout->IsContinuous()) {
        showDocumentEndTip(down);
    } else if (layout) {
        // Fine-grained wheels send fractions: four events of 0.25 reach 1.0 and count as one edge
        // notch. Whatever exceeds 1.0 is dropped by the reset, not carried over.
        double& rotation = viewModuleState().wheelEdgeRotation;
        rotation += m;
        if (rotation < 1.0)
            return;
        rotation = 0.0;
        const int32_t current = m_view->GetCurrentPage();
        int32_t target = 0;
        layout->GetAdjacentPage(!down, &target);
        QRectF page;
        m_view->GetPageRect(&page, target, false);
        const int32_t direction = down ? kEdgeDown : kEdgeUp;
        // The count continues only for the same target page and direction as the stored notch;
        // otherwise it starts again at 1.
        const int32_t count
            = m_wheelState[0] == target && m_wheelState[1] == direction ? m_wheelState[2] + 1 : 1;
        m_wheelState[2] = count;
        double margin = 0;
        double other = 0;
        layout->GetPageMargins(&margin, &other);
        m_view->GetViewportSize(&width, &height);
        // A page taller than the view takes a second notch at its edge.
        const int32_t needed = height - 2 * margin < page.height() ? 2 : 1;
        // With a view height of 800 and a margin of 10, a page of 900 needs two notches (780 <
        // 900) and a page of 700 needs one. The first notch on the tall page is only remembered;
        // the second turns the page.
        if (count != needed) {
            m_wheelState[0] = target;
            m_wheelState[1] = direction;
        } else {
            m_wheelState[0] = -1;
            m_wheelState[1] = 0;
            m_wheelState[2] = 0;
            // A target equal to the current page means there is nowhere to turn. Going up lands at
            // the bottom of the previous page, so reading continues there: page height 900, view
            // 800 and margin 10 give an offset of 110.
            if (target == current)
                showDocumentEndTip(down);
            else if (!down)
                layout->ScrollToPagePoint(
                    target, page.left(), page.height() - height + margin, true);
            else
                m_view->GotoPage(target, true, false);
        }
    }
    m_view->FinishWheelStep();
}

void ZPdfViewEvent::showDocumentEndTip(bool atBottom)
{
    if (!m_view || !m_view->IsPlayingSlides())
        return;
    const QString text
        = zCachedTr("pdf_ostrel", atBottom ? "TranslateToDocBottom" : "TranslateToDocTop");
    if (!text.isNull())
        m_view->ShowTip(reinterpret_cast<const WCHAR*>(text.utf16()), kViewTipMs, 0);
}

void ZPdfViewEvent::scrollStep(uint32_t flags)
{
    if (!m_view || flags == 0)
        return;
    IZPdfViewLayout* layout = m_view->GetViewLayout();
    m_view->ClearTransientState(0);
    const QRectF visible = zview::toRectF(m_view->GetVisibleRect());
    QRectF document;
    m_view->GetDocumentRect(&document, 0);
    const int32_t current = m_view->GetCurrentPage();
    const int line = int(zrt::dpiScaledValue(20.0));
    // The strip that stays visible across a page step grows with the zoom between 20 and 40: zoom
    // 1.5 gives 30, zoom 3 gives 40, and no layout gives 20.
    const float overlap
        = std::max(std::min(float(layout ? layout->GetZoom() : 0.0) * 20.0f, 40.0f), 20.0f);

    bool hasAxis = false;
    const bool movable = canMoveAlong(flags, visible, document, &hasAxis);
    if (!hasAxis)
        return;
    const bool horizontal = flags & (ScrollLeft | ScrollRight);
    // Left and up are positive, matching the sign that ScrollBy takes in wheelScrollStep.
    const int sign = (flags & (ScrollLeft | ScrollUp)) ? 1
        : (flags & (ScrollRight | ScrollDown))         ? -1
                                                       : 0;

    bool turnPage = false;
    bool backward = false;
    double dx = 0;
    double dy = 0;
    // Turning directly needs both a view without room on the axis and the ScrollTurnPage flag.
    // With room left, the same flags scroll by a line or a page instead.
    if (!movable && (flags & ScrollTurnPage)) {
        turnPage = true;
        backward = horizontal ? (flags & ScrollLeft) : (flags & ScrollUp);
    } else if (flags & ScrollLine) {
        (horizontal ? dx : dy) = double(line) * sign;
    } else if (flags & ScrollPage) {
        if (horizontal)
            dx = visible.width() * sign;
        else
            dy = std::fabs(visible.height() - overlap) * sign;
    } else {
        return;
    }

    if (!turnPage) {
        if (dx == 0 && dy == 0)
            return;
        // A successful scroll ends the step; the code below runs only when the layout refused to
        // move.
        if (!layout || layout->ScrollBy(dx, dy, true, true, false))
            return;
        // Only a vertical page step turns the page when the view cannot move.
        if (horizontal || (flags & ScrollLine))
            return;
        backward = dy > 0;
    }

    if (!layout)
        return;
    // Starts at -1 so that a layout that reports no neighbour ends the step, as does a target
    // equal to the current page.
    int32_t target = -1;
    layout->GetAdjacentPage(backward, &target);
    if (target == -1 || target == current)
        return;
    // A page step backward shows the end of the previous page, so no part of it is skipped. Line
    // steps and forward turns go through GotoPage.
    if (target < current && (flags & ScrollPage)) {
        double margin = 0;
        double other = 0;
        layout->GetPageMargins(&margin, &other);
        QRectF page;
        m_view->GetPageRect(&page, target, false);
        layout->ScrollToPagePoint(
            target, page.left(), page.height() - visible.height() + margin, false);
    } else {
        m_view->GotoPage(target, true, true);
    }
}

// Uses the same room test as scrollStep, so it answers true for exactly the flags with which
// scrollStep would turn the page without trying to scroll. Keep the two conditions in step.
bool ZPdfViewEvent::isPageTurnEdge(uint32_t flags)
{
    if (!m_view || flags == 0)
        return false;
    const QRectF visible = zview::toRectF(m_view->GetVisibleRect());
    QRectF document;
    m_view->GetDocumentRect(&document, 0);
    bool hasAxis = false;
    const bool movable = canMoveAlong(flags, visible, document, &hasAxis);
    return hasAxis && !movable && (flags & ScrollTurnPage);
}

// Call before a navigation; pushViewHistory later pairs this state with the one reached. Without a
// layout the earlier snapshot stays in place.
void ZPdfViewEvent::saveViewSnapshot()
{
    IZPdfViewLayout* layout = m_view ? m_view->GetViewLayout() : nullptr;
    if (layout)
        layout->GetViewState(&m_historySnapshot);
}

void ZPdfViewEvent::pushViewHistory()
{
    if (!m_view)
        return;
    PdfViewState current;
    if (IZPdfViewLayout* layout = m_view->GetViewLayout())
        layout->GetViewState(&current);
    m_view->PushHistory(m_historySnapshot, current);
}

// Records only the first notch of a sequence, so a long run of notches becomes one history entry
// instead of many.
void ZPdfViewEvent::saveWheelSnapshot()
{
    if (!m_view || !m_wheelSequenceEnded)
        return;
    if (IZPdfViewLayout* layout = m_view->GetViewLayout())
        layout->GetViewState(&m_wheelSnapshot);
    m_wheelSequenceEnded = 0;
}

// Closes the sequence: the next notch takes a fresh snapshot, and the whole run is pushed as one
// step from the state before its first notch to the present one.
void ZPdfViewEvent::onWheelStop()
{
    if (!m_view)
        return;
    m_wheelSequenceEnded = 1;
    PdfViewState current;
    if (IZPdfViewLayout* layout = m_view->GetViewLayout())
        layout->GetViewState(&current);
    m_view->PushHistory(m_wheelSnapshot, current);
}

HRESULT ZPdfViewEvent::onReadingOrderMove(ZVIEW_POINTER_ARGS)
{
    if (zrt::zcmc::boolValue(
            QStringLiteral("PDFIgnoreTriggerOFCommand"), QStringLiteral("ReadingOrderMove")))
        return S_OK;
    IZPdfReadingOrder* order = m_document ? m_document->GetReadingOrder() : nullptr;
    if (!order || !(order->IsPanelMode() || order->IsReplaceTextMode()))
        return S_OK;
    // Only moves and left releases are forwarded. The answer is S_CMD_NOTHANDLED for every code
    // here, so the reading order follows the pointer without taking the event from other handlers.
    switch (pointerCode(message, button)) {
    case CodeMove:
        order->OnPointerMove(x, y);
        break;
    case CodeLeftUp:
        order->OnPointerRelease(x, y);
        break;
    default:
        break;
    }
    return S_CMD_NOTHANDLED;
}
