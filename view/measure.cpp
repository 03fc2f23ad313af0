// The measurement tools: the view feeds the annotation manager's measurement
// with clicks, drag starts and moves, and ends it on Esc.
#include <QPoint>
#include <QTimer>

#include "framework/host/annotmanager.h"
#include "framework/host/document.h"
#include "framework/host/view.h"
#include "services/usage_events.h"
#include "view/pointer_codes.h"
#include "view/view_event.h"

using namespace zview;

namespace {
// Interval in milliseconds for the finish timer. Starting a running QTimer again begins the
// interval anew, so the wait counts from the latest point that armed it.
constexpr int kMeasureFinishMs = 500;
bool measuresOver(uint16_t kind)
{
    return kind == 0 || kind == 1 || kind == 51 || kind == 52 || kind == 57;
}
QString measureKindName(int32_t kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("distance");
    case 2:
        return QStringLiteral("perimeter");
    case 3:
        return QStringLiteral("area");
    default:
        return QString();
    }
}
} // namespace

// Only these three pointer codes concern measuring. Any other code goes back as not handled, so
// the caller may offer it to other tools.
HRESULT ZPdfViewEvent::onMeasureTool(ZVIEW_POINTER_ARGS)
{
    if (!m_view || !m_document)
        return S_OK;
    switch (pointerCode(message, button)) {
    case CodeLeftClick:
        return onMeasureClick(message, button, flags, x, y);
    case CodeLeftDragStart:
        return onMeasureDragStart(message, button, flags, x, y);
    case CodeMove:
        return onMeasureMove(message, button, flags, x, y);
    default:
        return S_CMD_NOTHANDLED;
    }
}

// Decides whether a press may feed a measurement. S_FALSE is the one answer that means go on;
// callers hand any other value straight back: S_OK when a needed object is missing,
// S_CMD_NOTHANDLED when the press is not for measuring.
HRESULT ZPdfViewEvent::measureGate(int32_t x, int32_t y)
{
    if (!m_view || !m_document)
        return S_OK;
    IZPdfMeasureController* measure = m_document->GetMeasureController();
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!measure || !manager)
        return S_OK;
    // Tested left to right: pending edits are asked to finish only after the hit kind and the page
    // object at the point allow a measurement.
    if (!measuresOver(m_hit.kind) || pageObjectStateAt(x, y) != 0
        || manager->FinishPendingEdits(1, 0, 0) != 1 || !measure->IsActive())
        return S_CMD_NOTHANDLED;
    return S_FALSE;
}

HRESULT ZPdfViewEvent::onMeasureClick(ZVIEW_POINTER_ARGS)
{
    // Once the gate gives S_FALSE, the view, the document and the annotation manager are known to
    // exist, which is why they are used below without checks.
    const HRESULT gate = measureGate(x, y);
    if (gate != S_FALSE)
        return gate;
    m_document->PrepareInteraction();
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!manager->IsMeasuring()) {
        // The click that ends a double click begins nothing.
        if (m_recentCodes.contains(int32_t(CodeLeftDoubleClick)))
            return S_CMD_NOTHANDLED;
        // The move handler runs at once for the same point, so a measurement that has just begun
        // is measured to and redrawn without waiting for the pointer to move.
        manager->BeginMeasurementAt(x, y);
        onMeasureMove(message, button, flags, x, y);
        return S_CMD_NOTHANDLED;
    }
    // Only a point for which the manager answers true disarms measuring and starts the finish
    // timer. After false the next click simply adds another point.
    if (manager->AddMeasurePoint(x, y)) {
        manager->SetMeasureArmed(false);
        m_measureFinishTimer->start(kMeasureFinishMs);
    }
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::onMeasureDragStart(ZVIEW_POINTER_ARGS)
{
    const HRESULT gate = measureGate(x, y);
    if (gate != S_FALSE)
        return gate;
    m_document->PrepareInteraction();
    m_document->GetAnnotationManager()->BeginMeasurementAt(x, y);
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::onMeasureMove(ZVIEW_POINTER_ARGS)
{
    if (!m_view || !m_document)
        return S_OK;
    IZPdfMeasureController* measure = m_document->GetMeasureController();
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!measure || !manager)
        return S_OK;
    // The two blocks are independent: a single move can both extend the running measurement and
    // update the hover, with a redraw for each.
    if (manager->IsMeasuring()) {
        manager->MeasureTo(x, y, (flags & FlagShift) != 0);
        m_view->Refresh(0);
    }
    if (measure->IsActive() && measure->IsHoverTracking()) {
        manager->TrackMeasureHover(QPoint(x, y));
        m_view->Refresh(0);
    }
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::finishMeasurement(ZVIEW_KEY_ARGS)
{
    if (!m_view || !m_document)
        return S_OK;
    IZPdfMeasureController* measure = m_document->GetMeasureController();
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    // Nothing to end: the Esc goes on to the drawing tools.
    if (!measure || !manager)
        return S_CMD_NOTHANDLED;
    // A running measurement is ended before the tool itself. If the tool is still active
    // afterwards, it takes a second Esc to stop it.
    if (manager->IsMeasuring()) {
        manager->FinishMeasurement();
        moranehelper::SendUsageEventFields(QStringLiteral("pdf_basicfunc_measure_rightmenu"),
            QStringLiteral("type"), measureKindName(measure->GetKind()),
            QStringLiteral("rightmenu"), QStringLiteral("esc"));
        return S_OK;
    }
    if (measure->IsActive()) {
        measure->Stop();
        return S_OK;
    }
    return S_CMD_NOTHANDLED;
}
