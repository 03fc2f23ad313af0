// Host events, the paint overlay and the hover tooltips they drive.
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/ui.h"
#include "framework/host/view.h"
#include "framework/host/view_input.h"
#include "platform/os/clock.h"
#include "platform/suite/zsuite.h"
#include "services/notify_records.h"
#include "view/tooltip_text.h"
#include "view/view_event.h"
#include "view/view_module_state.h"

Q_LOGGING_CATEGORY(lcTooltip, "morane.view.tooltip")

namespace {
using namespace zview;
// What the view is asked before a hover tooltip shows; 0 suppresses it.
constexpr uint32_t kNotifyTooltipAllowed = 771;
constexpr uint32_t kNotifyScrolledByPage = 788;
constexpr uint32_t kNotifyFillSignDraggable = 1165;
constexpr uint32_t kNotifyFillSignFixed = 1166;
// Counted from the last scroll event, as each one that gets that far starts the timer again.
constexpr int kScrollStopMs = 1500;
// The event parameter that makes a scroll send kNotifyScrolledByPage as well.
constexpr int32_t kScrollParamPage = 8;
constexpr int kTooltipMaxWidth = 400;
constexpr int kTooltipPointSize = 10;

// The host puts the two values of a view event in its two argument words.
int32_t eventWord(const void* word) { return int32_t(reinterpret_cast<intptr_t>(word)); }
} // namespace

// Breaks between code points, not words, by adding up single widths. With maxWidth 400 and
// characters 150 wide, the sum runs 150, 300, 450: the third goes to a new line and the sum
// restarts at 150, its own width. Text that fits as a whole comes back unchanged.
QString wrapTooltipText(
    const QString& text, int maxWidth, const std::function<int(const QString&)>& widthOf)
{
    if (widthOf(text) <= maxWidth)
        return text;
    QString out;
    int running = 0;
    for (int i = 0; i < text.size();) {
        // One code point: a surrogate pair stays whole.
        const int units
            = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
            ? 2
            : 1;
        const QString ch = text.mid(i, units);
        const int w = widthOf(ch);
        running += w;
        if (running <= maxWidth) {
            out += ch;
        } else {
            out += QLatin1Char('\n');
            out += ch;
            running = w;
        }
        i += units;
    }
    return out;
}

HRESULT ZPdfViewEvent::OnEvent(uint32_t eventId, IROStringsMap* args, IROStringsMap* namedArgs)
{
    if (!m_view)
        return S_CMD_NOTHANDLED;
    Hold hold(this);
    // The two words are values, never followed as pointers.
    const int32_t param = eventWord(args);
    const int32_t extra = eventWord(namedArgs);
    // The panes see every event first. Any answer but S_CMD_NOTHANDLED, a failure too, ends the
    // dispatch, so the tooltip switches and scroll handling below do not run.
    if (IZPdfViewPanes* panes = m_view->GetPanes()) {
        const HRESULT r = panes->OnEvent(eventId, param, extra);
        if (r != S_CMD_NOTHANDLED)
            return r;
    }
    switch (eventId) {
    case EventTooltipsOn:
        m_tooltip.enabled = 1;
        return S_CMD_NOTHANDLED;
    case EventTooltipsOff:
        m_tooltip.enabled = 0;
        return S_CMD_NOTHANDLED;
    case EventLayout776:
        if (IZPdfViewLayout* layout = m_view->GetViewLayout())
            layout->HandleEvent776();
        return S_OK;
    case EventHorizontalScroll:
    case EventVerticalScroll:
        onScrollAreaEvent(eventId, param, extra);
        return S_OK;
    case EventHoverTimer: {
        // The view is asked at each timer event, and onHoverTimer runs in either case; a refusal
        // reaches it as mayShow false.
        tvoPdfViewNotify ask(kNotifyTooltipAllowed, m_view);
        const bool mayShow = m_view->Notify(&ask) != 0;
        m_tooltip.onHoverTimer(param, mayShow);
        return S_OK;
    }
    case Event802:
        m_view->HandleEvent802();
        // Runs before the report, so the fill-sign state sent out is the one after the view's own
        // handling.
        reportFillSignState();
        return S_CMD_NOTHANDLED;
    case Event817:
        return S_OK;
    case EventFreeTextEditEnded:
        onFreeTextEditEnded(param, extra);
        return S_OK;
    case EventEndFreeTextEditing:
        endFreeTextEditing();
        return S_OK;
    default:
        return S_CMD_NOTHANDLED;
    }
}

void ZPdfViewEvent::reportFillSignState()
{
    if (!zrt::zcmc::support(QStringLiteral("PdfFormFillShape")) || !m_application || !m_document)
        return;
    // A document in the background stays silent; only the active one, in form-fill mode, reports
    // to the main window.
    if (m_application->GetActiveDocument() != m_document || !m_document->IsFormFillMode())
        return;
    IZPdfFillSignManager* fillSign = m_document->GetFillSignManager();
    IZMainWindow* window = m_application->GetMainWindow();
    if (!fillSign || !window)
        return;
    tvoPdfMainWindowNotify record(
        fillSign->CanDrag() ? kNotifyFillSignDraggable : kNotifyFillSignFixed, window);
    window->Notify(&record);
}

// Brings the layout in line with the scroll area's offset, at a limited rate. The offset is read
// from the area itself, so a dropped event loses no distance: the next one that passes carries the
// full position.
void ZPdfViewEvent::onScrollAreaEvent(uint32_t id, int32_t param, int32_t)
{
    if (!m_view)
        return;
    ComPtr<IZPdfDocument> document;
    // A document that reports a resizable selection of 0 or above stops the handling here, before
    // the snapshot and the timer.
    if (m_document && SUCCEEDED(m_document->QueryInterface(IID_IZPdfDocument, document.putVoid()))
        && document && document->GetResizableSelection() >= 0)
        return;
    // These two come before the rate limit, so events dropped below still refresh the snapshot and
    // push the stop timer back.
    saveWheelSnapshot();
    m_keyScrollStopTimer->start(kScrollStopMs);

    const qint64 now = zos::monotonicMs();
    IZPdfViewLayout* layout = m_view->GetViewLayout();
    IZPdfPageDisplay* display = layout ? layout->GetPageDisplay() : nullptr;
    if (!display)
        return;
    const qint64 interval = display->GetScrollInterval(0);
    zview::ViewModuleState& state = zview::viewModuleState();
    // With an interval of 16 and a last tick of 1000, an event at 1010 is dropped and one at 1016
    // passes. Until scrollSynced is set the tick is not looked at, so the first event passes.
    if (state.scrollSynced && now - state.scrollEventLastTick < interval)
        return;
    state.scrollSynced = true;
    // Stored before processEvents() below, so that a scroll event delivered inside that call meets
    // the limit instead of nesting deeper at once.
    state.scrollEventLastTick = now;

    const bool vertical = id == EventVerticalScroll;
    int32_t offset = 0;
    IZPdfScrollArea* area = vertical ? m_view->GetScrollArea() : m_view->GetHorizontalScrollArea();
    if (area)
        area->GetOffset(&offset);
    // layout cannot be null here, since display came from it. Without a scroll area the offset
    // stays 0.
    layout->SyncToScrollOffset(vertical, double(offset));
    if (param == kScrollParamPage) {
        tvoPdfViewNotify record(kNotifyScrolledByPage, m_view);
        m_view->Notify(&record);
    }
    // Lets pending work such as repaints run during a long scroll, but holds back user input.
    // Other handlers can run inside this call, so keep it last: state read earlier may be out of
    // date after it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool ZPdfViewEvent::tooltipHitAt(int32_t x, int32_t y)
{
    if (!m_view)
        return false;
    PdfHitRecord hit;
    if (FAILED(m_view->HitTest(x, y, &hit)))
        return false;
    // Only hits with flag 1 and one of these three kinds count; a failed hit test reads as no
    // tooltip.
    return hit.flag == 1 && (hit.kind == 2 || hit.kind == 3 || hit.kind == 50);
}

// x and y go in as client coordinates and come out as screen coordinates, but only when text is
// given. With a null text the call just tells whether a tooltip exists and leaves the point alone.
// The caller frees the string with SysFreeString.
bool ZPdfViewEvent::tooltipTextAt(BSTR* text, int32_t* x, int32_t* y)
{
    if (!m_view || !x || !y)
        return false;
    QString t;
    bool found = m_view->GetTooltipText(*x, *y, &t) != 0;
    if (!found)
        found = m_view->GetTooltipTextFallback(*x, *y, &t) != 0;
    if (!found)
        return false;
    QFont font = QGuiApplication::font();
    // The breaks are right only for a tooltip drawn in this same font and size, so change them
    // together.
    font.setPointSize(kTooltipPointSize);
    const QFontMetrics metrics(font);
    t = wrapTooltipText(
        t, kTooltipMaxWidth, [&metrics](const QString& s) { return metrics.horizontalAdvance(s); });
    if (text) {
        *text = SysAllocStringLen(reinterpret_cast<const WCHAR*>(t.utf16()), uint32_t(t.size()));
        m_view->ClientToScreen(x, y);
    }
    return true;
}

// Paints in layers, each over the ones before: the view's overlay, the assist tool, the panes, the
// tools, then the preview and the form editor. Several layers can end the paint early with S_OK,
// so moving one changes what may hide it or cut it off.
HRESULT ZPdfViewEvent::OnPaint(zpt::PainterExt* painter)
{
    if (!m_view || !m_document || !painter || !painter->painter()
        || !m_view->CanPaintOverlay(painter))
        return E_FAIL;
    Hold hold(this);
    QPainter* qp = painter->painter();
    // Undoes any painter state the view's overlay changes, so the tools below start from the state
    // the caller set.
    qp->save();
    const QRect clip = qp->clipPath().boundingRect().toRect();
    IZPdfViewLayout* layout = m_view->GetViewLayout();
    if (!m_view->GetBackgroundMode(1) && m_uiService && m_uiService->GetDisplayState() == 1
        && layout)
        layout->SetDisplayState(6);
    m_view->PaintOverlay(painter, &clip);
    qp->restore();

    if (IZPdfAssistTool* assist = m_view->GetAssistTool()) {
        if (assist->IsActive())
            assist->Paint(painter, &clip);
    }
    if (IZPdfViewPanes* panes = m_view->GetPanes()) {
        // Any answer but S_CMD_NOTHANDLED ends the paint, and the caller gets S_OK even if the
        // panes failed.
        if (panes->OnPaint(painter) != S_CMD_NOTHANDLED)
            return S_OK;
    }

    IZDragOut* dragOut = m_view->GetDragOutObject();
    const auto cancelDragOut = [dragOut] {
        if (dragOut)
            dragOut->Cancel();
    };
    // A tool that answers 0 painted last; any other answer lets the overlay go on.
    if (IZPdfPageClipTool* clipTool = m_view->GetPageClipTool(); clipTool && clipTool->IsActive()) {
        // An active tool calls off a drag-out. The answers of the page clip and link tools are not
        // looked at, so they cannot end the paint, while the path mask tool can.
        cancelDragOut();
        clipTool->Paint(painter, &clip);
    }
    if (IZPdfLinkTool* link = m_view->GetLinkTool(); link && link->IsActive()) {
        cancelDragOut();
        link->Paint(painter, &clip);
    }
    if (IZPdfPathMaskTool* mask = m_view->GetPathMaskTool(); mask && mask->IsActive()) {
        cancelDragOut();
        if (mask->Paint(painter, &clip) == S_OK)
            return S_OK;
    }
    if (IZViewTool* tools = m_view->GetToolController()) {
        if (tools->Paint(painter, &clip) == S_OK)
            return S_OK;
    }
    if (dragOut && dragOut->Paint(painter, &clip) == S_OK)
        return S_OK;
    if (IZPdfSplitTool* split = m_view->GetSplitTool(); split && split->IsActive()) {
        cancelDragOut();
        split->Paint(painter, &clip);
    }
    if (IZPdfOverlayTool* overlay = m_view->GetOverlayTool(); overlay && overlay->IsActive())
        overlay->Paint(painter, &clip);
    if (IZPdfReadingOrderTool* order = m_view->GetReadingOrderTool())
        order->Paint(painter, &clip);

    // Reached only if no layer above ended the paint.
    paintToolPreview(painter);

    IZPdfFormEditTool* formEdit = m_document->GetFormEditTool();
    if (m_document->IsFormEditMode() && formEdit && formEdit->NeedsPaint())
        formEdit->Paint(painter);
    return S_OK;
}
