// Text selection for the text-markup tools: a drag start begins a selection,
// moves extend it, a click resets or extends it, a double click selects a
// word (through the word-break service where the text has no spaces) and a
// triple click a line.
#include <algorithm>
#include <vector>

#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/edit_modes.h"
#include "view/pointer_codes.h"
#include "view/view_event.h"

using namespace zview;

namespace {
constexpr int32_t kWordBreakLocale = 2052;
constexpr uint32_t kFlagsTouchMade = 0x400;
constexpr uint32_t kFlagsBegin = 8;
constexpr uint32_t kFlagsExtend = 9;
bool isTextKind(uint16_t kind) { return kind == 1 || kind == 51 || kind == 52; }
bool toolNeverSelects(int32_t tool)
{
    return (tool >= 13 && tool <= 19) || tool == 21 || tool == 23 || tool == 34;
}
} // namespace

bool ZPdfViewEvent::isObjectHit(const PdfHitRecord* hit)
{
    if (!hit || hit->flag != 1)
        return false;
    const uint16_t k = hit->kind;
    return (k >= 2 && k <= 9) || (k >= 16 && k <= 25) || (k >= 32 && k <= 41)
        || (k >= 48 && k <= 50) || k == 54 || k == 55 || (k >= 67 && k <= 69);
}

bool ZPdfViewEvent::isTextSelectionAllowed() const
{
    if (m_document) {
        const int kind = m_document->GetEditKind();
        if (kind == 1 || kind == 3 || kind == 7 || m_document->IsFormEditMode())
            return false;
        IZPdfFillSignManager* fillSign = m_document->GetFillSignManager();
        if (zrt::zcmc::support(QStringLiteral("PdfFormFillShape")) && m_document->IsFormFillMode()
            && fillSign) {
            if (fillSign->GetCurrentKind() != 0)
                return false;
            return !fillSign->CanDrag();
        }
    }
    return m_view && !m_view->IsPlayingSlides();
}

HRESULT ZPdfViewEvent::onTextMarkupPointer(ZVIEW_POINTER_ARGS)
{
    switch (pointerCode(message, button)) {
    case CodeLeftClick:
        return onTextMarkupClick(message, button, flags, x, y);
    case CodeLeftUp:
        return onTextMarkupTool(message, button, flags, x, y);
    case CodeMove:
        return onTextMarkupMove(message, button, flags, x, y);
    case CodeLeftDoubleClick:
        selectWordOrLine(x, y, flags, false);
        return S_CMD_NOTHANDLED;
    case CodeLeftTripleClick:
        selectWordOrLine(x, y, flags, true);
        return S_CMD_NOTHANDLED;
    case CodeLeftDragStart: {
        IZPdfTextSelection* selection = m_document ? m_document->GetTextSelection() : nullptr;
        if (!m_view || !selection)
            return S_CMD_NOTHANDLED;
        ZPdfObjectUnderPoint under(m_view, QPointF(x, y));
        if (under.object() && !isObjectHit(&m_hit) && isTextSelectionAllowed()) {
            selection->BeginAt(x, y, true);
            m_dragAutoScroll = 1;
            m_markupStartHitKind = m_hit.kind;
        }
        return S_CMD_NOTHANDLED;
    }
    default:
        return S_CMD_NOTHANDLED;
    }
}

HRESULT ZPdfViewEvent::onTextMarkupMove(ZVIEW_POINTER_ARGS)
{
    if (m_dragAutoScroll)
        dragSelectionStep(x, y, 0);
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::onTextMarkupClick(ZVIEW_POINTER_ARGS)
{
    IZPdfTextSelection* selection = m_document ? m_document->GetTextSelection() : nullptr;
    if (!selection)
        return S_OK;
    if (!isTextKind(m_hit.kind)) {
        selection->Clear();
        return S_CMD_NOTHANDLED;
    }
    // The click that ends a double or triple click keeps its selection.
    if (!m_recentCodes.contains(int32_t(CodeLeftDoubleClick))
        && !m_recentCodes.contains(int32_t(CodeLeftTripleClick)))
        selection->Clear();
    if (isObjectHit(&m_hit) || !isTextSelectionAllowed() || toolNeverSelects(currentToolType()))
        return S_CMD_NOTHANDLED;
    if (flags == kFlagsBegin)
        selection->BeginAt(x, y, false);
    else if (flags == kFlagsExtend)
        dragSelectionStep(x, y, kFlagsExtend);
    return S_CMD_NOTHANDLED;
}

void ZPdfViewEvent::selectWordOrLine(int32_t x, int32_t y, uint32_t flags, bool line)
{
    IZPdfTextSelection* selection = m_document ? m_document->GetTextSelection() : nullptr;
    if (!m_view || !selection)
        return;
    if (currentPointerMode() != 0 && flags != kFlagsTouchMade)
        return;
    if (currentToolType() != 0 || !isTextKind(m_hit.kind))
        return;
    if (line) {
        selection->SelectLineAt(x, y);
    } else {
        selection->SelectWordAt(x, y);
        if (selection->GetSegments().isEmpty())
            selectWordByBreaker(x, y);
    }
    m_view->Refresh(0);
    m_dragAutoScroll = 0;
    if (!m_document->IsCollection())
        selection->ClearInputPoint();
}

void ZPdfViewEvent::selectWordByBreaker(int32_t x, int32_t y)
{
    if (!m_view || !m_document)
        return;
    IZPdfViewLayout* layout = m_view->GetViewLayout();
    IZPdfPageDisplay* display = layout ? layout->GetPageDisplay() : nullptr;
    IZPdfPageItem* item = display ? display->GetItemAt(x, y, true) : nullptr;
    IZObjectEditor* object = item ? item->GetObject() : nullptr;
    if (!object)
        return;
    int32_t scratch = 0;
    const int32_t index = m_view->CharIndexAtPoint(object->GetPageIndex(1), QPoint(x, y), &scratch);
    if (index < 0)
        return;
    ComPtr<IZWordBreaker> breaker;
    if (!m_application || m_application->QueryService(IID_IZWordBreaker, breaker.putVoid()) != S_OK
        || !breaker)
        return;
    int32_t range[2] = { 0, 0 };
    PdfCharRange word;
    if (object->GetWordRange(false, index, &word)) {
        range[0] = word.start;
        range[1] = word.end;
        QString text;
        object->GetText(&text, word.start + 1, word.end - word.start);
        if (text.isEmpty())
            return;
        int32_t count = 0;
        std::vector<int32_t> lengths;
        if (SUCCEEDED(breaker->BreakWords(
                wstr(text), int32_t(text.size()), kWordBreakLocale, &count, &lengths))) {
            // The walk ends with the pieces or past the range; the offsets of
            // one stay as the host counts them.
            const size_t pieces = std::min(lengths.size(), size_t(std::max(count, 0)));
            int32_t pos = word.start;
            for (size_t i = 0; i < pieces && pos <= word.end; ++i) {
                pos += lengths[i];
                if (pos >= index) {
                    range[0] = pos - lengths[i] + 1;
                    range[1] = pos + 1;
                    break;
                }
            }
        }
    } else {
        range[0] = index;
        range[1] = index + 1;
    }
    if (IZPdfTextSelection* selection = m_document->GetTextSelection()) {
        const QPoint point(x, y);
        selection->SelectCharRange(&point, &range);
    }
}
