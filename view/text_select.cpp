// Text selection by pointer: which pointer codes reach the annotation
// manager's own pointer interaction, and the word selection of a double
// click on text of the page object being edited.
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <cfloat>

#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "view/int_range.h"
#include "view/pointer_codes.h"
#include "view/view_event.h"

using namespace zview;

namespace {
// Plain page area: nothing in the way of a selection.
bool isPlainArea(uint16_t kind) { return kind == 0 || kind == 1 || kind == 52 || kind == 57; }
// Clicks also accept kind 51, which a drag start refuses.
bool isPlainAreaForClicks(uint16_t kind) { return isPlainArea(kind) || kind == 51; }
// The markup tools that select on scanned pages: squiggly, underline, strike-out.
bool isScanMarkupTool(int32_t tool) { return tool == 6 || tool == 7 || tool == 9; }
// The point-input tools that click once.
bool isPointTool(int32_t tool) { return tool == 21 || tool == 23; }
// Object kinds whose text can be selected by word; 1 and 15 have quads.
bool hasCharQuads(int32_t kind) { return kind == 1 || kind == 15; }
// These kinds are measured by an upright rectangle and selected through SelectCharRange; the quad
// kinds go through SelectCharRangeEx.
bool hasCharRects(int32_t kind) { return kind == 6 || kind == 7 || kind == 8; }
// Simplified Chinese: the breaker's locale for every text.
constexpr int32_t kWordBreakLocale = 2052;
constexpr int32_t kCursorReset = 200;
constexpr int32_t kCursorHand = 206;
constexpr int32_t kCursorArrow = 201;

// Straight-line distance; (0,0) to (3,4) gives 5. The word selection uses it to spot quads with
// collapsed edges.
double length(const QPointF& a, const QPointF& b)
{
    return qSqrt((b.x() - a.x()) * (b.x() - a.x()) + (b.y() - a.y()) * (b.y() - a.y()));
}
} // namespace

// The handlers return S_OK only when an object they need is missing. Otherwise they report
// S_CMD_NOTHANDLED, even after passing the pointer to the annotation manager, so the result does
// not tell whether the manager was called.
HRESULT ZPdfViewEvent::onTextSelectTool(ZVIEW_POINTER_ARGS)
{
    switch (pointerCode(message, button)) {
    case CodeLeftDown:
        return onTextSelectPress(message, button, flags, x, y);
    case CodeLeftDragStart:
        return onTextSelectDragStart(message, button, flags, x, y);
    case CodeMove:
        return onTextSelectMove(message, button, flags, x, y);
    case CodeLeftUp:
        return onTextSelectRelease(message, button, flags, x, y);
    case CodeLeftClick:
        return onTextSelectClick(message, button, flags, x, y);
    case CodeLeftDoubleClick:
        return onTextSelectDoubleClick(message, button, flags, x, y);
    default:
        return S_CMD_NOTHANDLED;
    }
}

// Starts scan markup at the press itself, but only on a scanned document and where the hit test
// finds no valid annotation. The release handler sends the matching pointer-up.
HRESULT ZPdfViewEvent::onTextSelectPress(ZVIEW_POINTER_ARGS)
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!manager)
        return S_OK;
    const int32_t tool = currentToolType();
    const PdfAnnotationHandle handle = manager->HitTestAt(QPoint(x, y), 3);
    if (m_document->IsScanned(0) && !manager->IsValid(handle) && isScanMarkupTool(tool))
        manager->OnPointerDown(x, y);
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::onTextSelectDragStart(ZVIEW_POINTER_ARGS)
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!manager || !m_view)
        return S_OK;
    if (m_document->IsXfa() || !isPlainArea(m_hit.kind))
        return S_CMD_NOTHANDLED;
    // Runs before either branch calls the manager.
    m_document->PrepareInteraction();
    if (isPointTool(currentToolType())) {
        // A point tool needs a single click, so down and up are sent together at the start of the
        // drag and nothing is left open for the release.
        manager->OnPointerDown(x, y);
        manager->OnPointerUp(x, y);
    } else if (pageObjectStateAt(x, y) == 0 && manager->FinishPendingEdits(1, 0, 0) == 1) {
        // Reached only off page objects and once pending edits report 1. The short circuit
        // matters: over an object with a nonzero state, FinishPendingEdits is not called at all.
        manager->OnPointerDown(x, y);
    }
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::onTextSelectMove(ZVIEW_POINTER_ARGS)
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!manager || !m_view)
        return S_OK;
    // Moves count only during an annotation edit; Shift is passed along as a flag, and the view is
    // refreshed after each one.
    if (manager->IsAnnotationEditing()) {
        manager->OnPointerMove(x, y, (flags & FlagShift) != 0);
        m_view->Refresh(0);
    }
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::onTextSelectRelease(ZVIEW_POINTER_ARGS)
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!manager)
        return S_OK;
    if (!manager->IsAnnotationEditing())
        return S_CMD_NOTHANDLED;
    // The shape tools end only over a plain area, while scan markup ends whatever was hit. Tool 13
    // released over kind 51 therefore sends no pointer-up.
    const int32_t tool = currentToolType();
    const bool shapeEnds
        = (tool == 13 || tool == 14 || tool == 15 || tool == 19) && isPlainArea(m_hit.kind);
    if (shapeEnds || (m_document->IsScanned(0) && isScanMarkupTool(tool)))
        manager->OnPointerUp(x, y);
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::onTextSelectClick(ZVIEW_POINTER_ARGS)
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!manager)
        return S_OK;
    IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
    // Reads the tool from the window itself because the pointer mode is needed from it below;
    // without a window the ordinary click path runs.
    const int32_t tool = window ? window->GetTool() : 0;
    if (window && (isPointTool(tool) || tool == 34)) {
        const PdfAnnotationHandle handle = manager->HitTest(QPoint(x, y), 0, 3);
        // A point tool does nothing on an existing annotation; tool 34 goes on regardless of the
        // hit.
        if (isPointTool(tool) && manager->IsValid(handle))
            return S_CMD_NOTHANDLED;
        m_document->PrepareInteraction();
        manager->OnPointerDown(x, y);
        manager->OnPointerUp(x, y);
        IZCursorService* cursor = m_view ? m_view->GetCursorService() : nullptr;
        const int32_t mode = window->GetPointerMode();
        if (cursor && (mode == PointerModeHand || mode == PointerModeSelect)) {
            // The reset comes first, then the shape for the current mode: hand or arrow. In other
            // modes the cursor is left alone.
            cursor->SetCursor(kCursorReset);
            cursor->SetCursor(mode == PointerModeHand ? kCursorHand : kCursorArrow);
        }
        return S_CMD_NOTHANDLED;
    }
    // FinishPendingEdits stands last because it acts on the edits; a click refused by the cheaper
    // tests must not reach it.
    if (!isPlainAreaForClicks(m_hit.kind) || pageObjectStateAt(x, y) != 0
        || manager->FinishPendingEdits(1, 0, 0) != 1)
        return S_CMD_NOTHANDLED;
    m_document->PrepareInteraction();
    // A running edit receives the click. Otherwise the click starts an interaction, unless a
    // double click is among the recent codes, so that the clicks around a double click do not
    // start another one.
    if (manager->IsAnnotationEditing())
        manager->OnPointerClick(x, y);
    else if (!m_recentCodes.contains(int32_t(CodeLeftDoubleClick)))
        manager->OnPointerDown(x, y);
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::onTextSelectDoubleClick(ZVIEW_POINTER_ARGS)
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!manager)
        return S_OK;
    // Covers the whole range 13 to 19, including 16 to 18, which the release handler does not end,
    // and asks neither for a running edit nor for a plain area.
    const int32_t tool = currentToolType();
    if (tool >= 13 && tool <= 19)
        manager->OnPointerUp(x, y);
    return S_CMD_NOTHANDLED;
}

// Turns the point into a character index, widens it to a word and selects that. The selection is
// touched only by the last statement, so each earlier return leaves it as it was.
bool ZPdfViewEvent::selectWordAtPoint(int32_t x, int32_t y)
{
    if (!m_view || !m_view->IsContentEditing() || m_view->IsTextInputActive())
        return false;
    IZObjectEditor* object = m_view->GetObjectEditor();
    if (!object)
        return false;
    const int32_t kind = object->GetObjectKind();
    if (!hasCharQuads(kind) && !hasCharRects(kind))
        return false;

    const QPointF p = objectPointAt(object, x, y);
    // A page far off the view puts the object point beyond the int range.
    int32_t index = object->CharIndexAt(zview::clampToInt(p.x()), zview::clampToInt(p.y()));
    if (index < 0)
        return false;

    // A point on the leading half of the next character belongs before it.
    if (hasCharQuads(kind)) {
        // Four corners, x values in 0 to 3 and y values in 4 to 7. The zeros matter: a quad left
        // unfilled counts as degenerate below and keeps the index.
        float q[8] = {};
        object->GetCharQuad(index + 1, &q);
        const QPointF p0(q[0], q[4]), p1(q[1], q[5]), p2(q[2], q[6]), p3(q[3], q[7]);
        const bool degenerate
            = (q[0] < FLT_EPSILON && q[4] < FLT_EPSILON && q[1] < FLT_EPSILON && q[5] < FLT_EPSILON)
            || length(p0, p3) < FLT_EPSILON || length(p0, p1) < FLT_EPSILON;
        if (!degenerate) {
            // Bounded by the p0-p3 edge and the midpoints of the two edges leaving it. With
            // corners (10,0), (20,0), (20,12), (10,12) it spans x 10 to 15, so a point at (13,5)
            // moves the index on by one.
            const QPolygonF leadingHalf({ p0, (p0 + p1) / 2.0, (p2 + p3) / 2.0, p3 });
            if (leadingHalf.containsPoint(p, Qt::OddEvenFill))
                ++index;
        }
    } else {
        // Order is left, right, top, bottom. An unfilled rectangle fails left < right and keeps
        // the index. For left 10 and right 20, x 14 moves the index on and x 15 does not.
        float r[4] = {};
        object->GetCharRect(index + 1, &r);
        const float left = r[0], right = r[1], top = r[2], bottom = r[3];
        if (left < right && top < bottom && p.x() >= left && p.x() < left + (right - left) * 0.5
            && p.y() >= top && p.y() < bottom)
            ++index;
    }

    ComPtr<IZWordBreaker> breaker;
    if (!m_application || m_application->QueryService(IID_IZWordBreaker, breaker.putVoid()) != S_OK
        || !breaker)
        return false;

    PdfCharRange range;
    // The object's own range is the starting point; the breaker only narrows it. If breaking fails
    // or no piece reaches the index, the whole range is selected.
    if (object->GetWordRange(true, index, &range)) {
        const QString text = object->GetTextRange(range.start, range.end);
        if (text.isEmpty())
            return false;
        int32_t count = 0;
        std::vector<int32_t> lengths;
        if (SUCCEEDED(breaker->BreakWords(
                wstr(text), int32_t(text.size()), kWordBreakLocale, &count, &lengths))) {
            // The walk ends with the pieces or past the range, whichever comes first.
            const size_t pieces = std::min(lengths.size(), size_t(std::max(count, 0)));
            int32_t pos = range.start;
            for (size_t i = 0; i < pieces && pos < range.end; ++i) {
                pos += lengths[i];
                // A piece that ends exactly at the index wins. With range 5 to 12, lengths 3, 1, 3
                // and index 8, the first piece ends at 8 and 5 to 8 is selected; index 9 gives 8
                // to 9.
                if (pos >= index) {
                    range = PdfCharRange { pos - lengths[i], pos };
                    break;
                }
            }
        }
    } else {
        // No character lies before the first one.
        if (index == 0)
            return false;
        // With no word range, the single character before the index is taken: index 4 selects 3 to
        // 4.
        range = PdfCharRange { index - 1, index };
    }
    return hasCharQuads(kind) ? object->SelectCharRangeEx(true, &range)
                              : object->SelectCharRange(range.start, range.end);
}
