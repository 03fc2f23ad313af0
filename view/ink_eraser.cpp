// The freehand tools: correction fluid and the eraser's targets and menu,
// ink, and the ink eraser. The annotation manager owns the strokes; the
// handlers begin, grow and end them, and Esc leaves the drawing tools.
#include <QPoint>
#include <QPointF>

#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/command_bars.h"
#include "framework/host/document.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "services/edit_modes.h"
#include "services/notify_records.h"
#include "services/permissions.h"
#include "view/pointer_codes.h"
#include "view/tool_ids.h"
#include "view/view_event.h"

using namespace zview;

namespace {
constexpr int32_t kToolCorrectionFluid = 22;
// Esc does not drop this tool.
constexpr int32_t kToolLeftAlone = 26;
// The handlers here treat this value and the next alike; both pass isInkEraser().
constexpr int32_t kToolInkEraserPart = 31;
constexpr int32_t kToolInkEraserWhole = 32;
// Doubles as a marker: while the window is in this mode, m_savedPointerMode holds the mode to go
// back to.
constexpr int32_t kPointerModeEraserTarget = 4;
constexpr uint32_t kModifyPermission = 8;
constexpr uint32_t kAnnotatePermission = 32;
constexpr uint32_t kNotifyCommittedInPlace = 1284;

// The hit kinds on which an ink or erasing stroke may begin. On any other kind the press is passed
// on and no stroke starts.
bool strokeStartsOver(uint16_t kind)
{
    return kind == 0 || kind == 1 || kind == 22 || kind == 52 || kind == 57;
}
bool isInkEraser(int32_t tool) { return tool == kToolInkEraserPart || tool == kToolInkEraserWhole; }
} // namespace

// ---- family dispatchers

HRESULT ZPdfViewEvent::onEraserTool(ZVIEW_POINTER_ARGS)
{
    // Of the three dispatchers only this one takes the right button; the other two answer it with
    // S_CMD_NOTHANDLED.
    switch (pointerCode(message, button)) {
    case CodeLeftDown:
        return onEraserPress(message, button, flags, x, y);
    case CodeLeftUp:
        return onEraserRelease(message, button, flags, x, y);
    case CodeMove:
        return onEraserMove(message, button, flags, x, y);
    case CodeRightDown:
        return onEraserRightPress(message, button, flags, x, y);
    default:
        return S_CMD_NOTHANDLED;
    }
}

HRESULT ZPdfViewEvent::onInkTool(ZVIEW_POINTER_ARGS)
{
    switch (pointerCode(message, button)) {
    case CodeLeftDown:
        return onInkPress(message, button, flags, x, y);
    case CodeLeftUp:
        return onInkRelease(message, button, flags, x, y);
    case CodeMove:
        return onInkMove(message, button, flags, x, y);
    default:
        return S_CMD_NOTHANDLED;
    }
}

HRESULT ZPdfViewEvent::onInkEraserTool(ZVIEW_POINTER_ARGS)
{
    switch (pointerCode(message, button)) {
    case CodeLeftDown:
        return onInkEraserPress(message, button, flags, x, y);
    case CodeLeftUp:
        return onInkEraserRelease(message, button, flags, x, y);
    case CodeMove:
        return onInkEraserMove(message, button, flags, x, y);
    default:
        return S_CMD_NOTHANDLED;
    }
}

// ---- correction fluid and the eraser

HRESULT ZPdfViewEvent::onEraserPress(ZVIEW_POINTER_ARGS)
{
    // A missing document gives a null manager, so one test covers both. The press then counts as
    // handled and goes no further.
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!m_view || !manager)
        return S_OK;
    if (currentToolType() == kToolCorrectionFluid) {
        // Cleared even when the checks below refuse the correction.
        m_dragAutoScroll = 0;
        // Covering text changes page content: the modify right, not annotate.
        if (!manager->IsMoving() && !manager->IsResizing() && !manager->IsSecondaryDragging()
            && !m_document->IsSigned()
            && moranehelper::CheckDocumentPermission(m_document, kModifyPermission, true)) {
            // The permission check stands last in the condition, so it is not made for a signed
            // document or while the manager is moving, resizing or dragging.
            m_document->PrepareInteraction();
            manager->BeginCorrection(x, y);
        }
        // Runs whether or not a correction began.
        manager->ClearPressState();
        m_view->OnPressDone();
        return S_CMD_NOTHANDLED;
    }
    const PdfAnnotationHandle hit = manager->HitTest(QPoint(x, y), 0, 3);
    // A valid annotation under the pointer wins over erasable content: the press then takes the
    // plain branch below and nothing is erased.
    if (manager->HitsErasable(QPointF(x, y)) && !manager->IsValid(hit)) {
        m_view->OnErasePress();
        if (IZPdfViewFrame* frame = m_view->GetFrame(); frame && m_pressWithFreeTextTool) {
            // Held over the commit and its notification, and lifted whatever SaveInPlace answers.
            // A return added between the two calls would leave updates suspended.
            manager->SuspendUpdates(true);
            // Commits the pending text edits in memory; the file is not written.
            if (m_document->SaveInPlace(false) == 0) {
                tvoNotify committed(kNotifyCommittedInPlace, frame);
                frame->Notify(&committed);
            }
            manager->SuspendUpdates(false);
        }
    } else {
        manager->ClearPressState();
        m_view->OnPressDone();
    }
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::onEraserRelease(ZVIEW_POINTER_ARGS)
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!m_view || !manager)
        return S_OK;
    // Does not ask for the current tool, so a correction still ends if the tool changed while the
    // button was down.
    if (manager->IsCorrecting()) {
        manager->EndCorrection(x, y);
        m_view->Refresh(0);
    }
    return S_CMD_NOTHANDLED;
}

// Does two jobs: it extends a running correction, and otherwise switches the pointer mode as the
// pointer enters and leaves eraser targets. With correction fluid and a running correction it
// returns before the second job.
HRESULT ZPdfViewEvent::onEraserMove(ZVIEW_POINTER_ARGS)
{
    if (!m_view || !m_document)
        return S_OK;
    const ComPtr<IZMainWindow> window = queryPdfMainWindow();
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!window || !manager)
        return S_OK;
    const int32_t tool = currentToolType();
    if (manager->IsCorrecting()) {
        m_document->PrepareInteraction();
        if (manager->IsMoving())
            manager->EndCorrection(x, y);
        if (tool == kToolCorrectionFluid) {
            m_dragAutoScroll = 0;
            manager->CorrectionTo(x, y);
            m_view->Refresh(0);
            return S_OK;
        }
    }
    if (manager->HitsTarget(QPointF(x, y)) && tool != kToolCorrectionFluid) {
        // Saves the mode only on entering a target. From mode 1, the first move saves 1 and sets
        // 4; a second move over the target finds 4 and skips the save. Without this test it would
        // store 4, and leaving could not bring 1 back.
        if (window->GetPointerMode() != kPointerModeEraserTarget)
            m_savedPointerMode = window->GetPointerMode();
        window->SetPointerMode(kPointerModeEraserTarget);
    } else if (window->GetPointerMode() == kPointerModeEraserTarget) {
        // Only a window still in the eraser mode is switched back, so a mode set elsewhere in the
        // meantime stays.
        window->SetPointerMode(m_savedPointerMode);
        m_savedPointerMode = window->GetPointerMode();
    }
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::onEraserRightPress(ZVIEW_POINTER_ARGS)
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!manager)
        return S_OK;
    // The answer plays no part in the menu test below.
    manager->HitsErasable(QPointF(x, y));
    IZDocument* active = m_application ? m_application->GetActiveDocument() : nullptr;
    // The rights come from the active document, not from m_document. The test is on one bit:
    // permissions of 40 (32 + 8) show the menu, 8 alone does not.
    if (manager->CanShowEraserMenu(QPoint(x, y)) && active
        && (active->GetPermissions() & kAnnotatePermission) != 0)
        showNamedMenu(u"PdfEraserMenu", x, y, false);
    return S_CMD_NOTHANDLED;
}

// ---- ink

HRESULT ZPdfViewEvent::onInkPress(ZVIEW_POINTER_ARGS)
{
    if (!m_view || !m_document)
        return S_OK;
    const ComPtr<IZMainWindow> window = queryPdfMainWindow();
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!window || !manager)
        return S_OK;
    // The order matters: pending edits are finished only once the hit kind and the tool fit, and
    // the permission is checked after that. A refused permission therefore stops the stroke, but
    // the edits are already finished.
    if (strokeStartsOver(m_hit.kind) && currentToolType() == ToolInk
        && manager->FinishPendingEdits(1, 0, 0) == 1
        && moranehelper::CheckDocumentPermission(m_document, kAnnotatePermission, true)) {
        m_document->PrepareInteraction();
        // The old selection goes before the stroke begins, so the new ink does not start with
        // other annotations selected.
        manager->ClearSelection();
        window->UpdateContextualTab(u"Graffiti_Color");
        manager->BeginInk(x, y);
    }
    // Passed on even when a stroke began.
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::onInkMove(ZVIEW_POINTER_ARGS)
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!m_view || !manager)
        return S_OK;
    // A move with no stroke running is left to other handlers.
    if (!manager->IsInking())
        return S_CMD_NOTHANDLED;
    m_document->PrepareInteraction();
    if (manager->IsMoving())
        manager->EndInk(x, y);
    // Checked again at each move, because the tool or the pending edits may have changed since the
    // press. If the check fails, the stroke is not extended and the move is passed on.
    if (currentToolType() == ToolInk && manager->FinishPendingEdits(1, 0, 0) == 1) {
        m_dragAutoScroll = 0;
        manager->InkTo(x, y);
        m_view->Refresh(0);
        return S_OK;
    }
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::onInkRelease(ZVIEW_POINTER_ARGS)
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!m_view || !manager)
        return S_OK;
    // Looks at the running stroke and not at the tool, so a tool change in mid-stroke does not
    // leave the ink open.
    if (manager->IsInking()) {
        manager->EndInk(x, y);
        m_view->Refresh(0);
    }
    return S_CMD_NOTHANDLED;
}

// ---- the ink eraser

void ZPdfViewEvent::notifyEraserPoint(int32_t x, int32_t y)
{
    // Without a frame window nobody is told, and the erasing goes on all the same.
    if (const ComPtr<IZMainWindow> window = frameMainWindow())
        window->OnEraserPoint(x, y);
}

HRESULT ZPdfViewEvent::onInkEraserPress(ZVIEW_POINTER_ARGS)
{
    if (!m_view || !m_document)
        return S_OK;
    const ComPtr<IZMainWindow> window = queryPdfMainWindow();
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!window || !manager)
        return S_OK;
    // The same conditions as for ink, in the same order, but with either eraser tool. A press that
    // passes them is used up with S_OK, whereas the ink press is passed on even after a stroke
    // began.
    if (!strokeStartsOver(m_hit.kind) || !isInkEraser(currentToolType())
        || manager->FinishPendingEdits(1, 0, 0) != 1
        || !moranehelper::CheckDocumentPermission(m_document, kAnnotatePermission, true))
        return S_CMD_NOTHANDLED;
    // The window gets the point before the erasing starts, and again at each move while it runs.
    notifyEraserPoint(x, y);
    m_document->PrepareInteraction();
    manager->ClearSelection();
    manager->BeginErase(x, y);
    return S_OK;
}

HRESULT ZPdfViewEvent::onInkEraserMove(ZVIEW_POINTER_ARGS)
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!m_view || !manager)
        return S_OK;
    if (!manager->IsErasing())
        return S_CMD_NOTHANDLED;
    notifyEraserPoint(x, y);
    m_document->PrepareInteraction();
    if (manager->IsMoving())
        manager->EndErase(x, y);
    // Either eraser will do, so a change from 31 to 32 in mid-stroke does not stop the erasing.
    if (isInkEraser(currentToolType()) && manager->FinishPendingEdits(1, 0, 0) == 1) {
        m_dragAutoScroll = 0;
        manager->EraseTo(x, y);
        m_view->Refresh(0);
        return S_OK;
    }
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::onInkEraserRelease(ZVIEW_POINTER_ARGS)
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!m_view || !manager)
        return S_OK;
    // Like the ink release, this ends the stroke whatever the current tool is, and refreshes only
    // if there was one.
    if (manager->IsErasing()) {
        manager->EndErase(x, y);
        m_view->Refresh(0);
    }
    return S_CMD_NOTHANDLED;
}

// ---- Esc

HRESULT ZPdfViewEvent::onEscapeDrawingTool(ZVIEW_KEY_ARGS)
{
    IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
    // With one of these missing, Esc counts as handled and nothing changes, not even a running
    // measurement.
    if (!m_view || !m_document || !window || !m_view->GetCursorService())
        return S_OK;
    // 0: a measurement was ended, and that is all this Esc does.
    if (finishMeasurement(message, key, modifiers) == S_OK)
        return S_OK;
    const int32_t tool = window->GetTool();
    if (tool == ToolNone || tool == kToolLeftAlone)
        return S_CMD_NOTHANDLED;
    if (tool == ToolInk) {
        window->SetPointerMode(PointerModeSelect);
        // The selection is dropped only if it holds nothing but ink; a selection with other
        // annotations survives Esc.
        if (moranehelper::AreAllSelectedAnnotationsOfType(m_document, AnnotInk)) {
            if (IZPdfAnnotationManager* manager = m_document->GetAnnotationManager())
                manager->ClearSelection();
            m_view->Refresh(0);
        }
        window->SetGraffitiMode(false);
    } else if (tool == kToolCorrectionFluid) {
        window->SetPointerMode(PointerModeSelect);
    }
    // Tools other than ink and correction fluid, such as the two ink erasers, come straight here:
    // the tool is dropped and the pointer mode stays as it was.
    window->SetTool(ToolNone);
    m_signFieldPlaceState = 0;
    // Must follow the SetPointerMode calls above, since it reads the mode back to choose the
    // cursor.
    restorePointerModeCursor(window->GetPointerMode());
    // Passed on although the tool was dropped, so the same Esc can still act elsewhere.
    return S_CMD_NOTHANDLED;
}
