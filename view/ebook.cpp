// Pointer and key input of e-book documents: the cursor by what lies under
// the pointer, links, the text selection and page turns.
#include <QCoreApplication>

#include "framework/host/document.h"
#include "framework/host/view.h"
#include "platform/os/pointer.h"
#include "services/notify_records.h"
#include "view/key_codes.h"
#include "view/pointer_codes.h"
#include "view/view_event.h"
#include "view/view_module_state.h"

using namespace zview;

namespace {
// Not an e-book, or not taken: the caller goes on.
constexpr HRESULT kNotEbook = 1;
// The kinds as EbookHitKind reports them; setHitCursor turns 1 into 208 and 3 into 205.
constexpr int32_t kHitText = 1;
constexpr int32_t kHitLink = 3;
constexpr int32_t kCursorSelect = 201;
constexpr uint32_t kNotifyEbookSelection = 2562;
// Flags the host sends with a press or click that keeps an extended selection.
constexpr uint32_t kFlagsKeepExtended = 9;

// Both document types are treated alike by all the e-book handlers.
bool isEbookType(int32_t type) { return type == 1 || type == 2; }

// The page under a view point: its index in the page list and the point in
// page coordinates; false when none.
bool ebookPageAt(IZPdfView* view, int32_t x, int32_t y, int32_t* page, QPoint* pagePoint)
{
    QList<int32_t> pages;
    view->GetEbookPages(&pages);
    if (pages.isEmpty())
        return false;
    int32_t index = -1;
    *pagePoint = QPoint(0, 0);
    const QPoint point(x, y);
    // The view returns an index into the list, and the caller receives the entry at that index:
    // with pages 4 and 5, index 1 gives page 5. The index is checked against both ends before use.
    // On failure *page is left untouched.
    if (!view->EbookPageAt(pages.size(), &point, &index, pagePoint, false) || index < 0
        || index >= pages.size())
        return false;
    *page = pages[index];
    return true;
}
} // namespace

// Sets the cursor, then either follows a link or feeds the text selection, and last scrolls.
// kNotEbook is 1 and so passes SUCCEEDED just as S_OK does; a caller has to compare the value
// itself.
HRESULT ZPdfViewEvent::onEbookPointer(ZVIEW_POINTER_ARGS)
{
    if (!m_document || !m_view)
        return kNotEbook;
    // A portfolio's member decides how the pointer is treated.
    IZDocument* typed = m_document;
    // Without a current member the portfolio's own type is used.
    if (m_document->IsCollection()) {
        if (IZDocument* member = m_document->GetCurrentMember())
            typed = member;
    }
    if (!isEbookType(typed->GetDocumentType()))
        return kNotEbook;
    Hold hold(this);

    int32_t kind = 0;
    int32_t page = -1;
    QPoint pagePoint;
    // When the hit test fails, kind is put back to 0 in case it was written. With no page under
    // the pointer it is 0 as well, which gives the select cursor 201.
    if (ebookPageAt(m_view, x, y, &page, &pagePoint)
        && !m_view->EbookHitKind(page, pagePoint.x(), pagePoint.y(), &kind))
        kind = 0;
    setHitCursor(message, button, flags, kind, true);

    const uint32_t code = pointerCode(message, button);
    if (code == CodeLeftUp && kind == kHitLink) {
        // The release belongs to the link even when no page is found again.
        IZEbookSelection* selection = nullptr;
        if (ebookPageAt(m_view, x, y, &page, &pagePoint)
            && (selection = m_document->GetEbookSelection())) {
            // The selection and its four state flags are cleared together before the link is
            // followed. A selection drag released on a link is therefore dropped and not
            // completed, as this branch returns before onEbookTextSelection.
            selection->Clear();
            m_ebookExtended = 0;
            m_ebookSelecting = 0;
            m_ebookDragging = 0;
            m_ebookShiftSelecting = 0;
            // A followed link replaces the link cursor 205, set above by setHitCursor, with 201.
            if (m_view->EbookActivateLink(page, pagePoint.x(), pagePoint.y())) {
                if (IZCursorService* cursor = m_view->GetCursorService())
                    cursor->SetCursor(kCursorSelect);
            }
        }
        return S_OK;
    }
    onEbookTextSelection(code, kind, flags, x, y);
    // Scrolls after the selection handler has seen the wheel event, and just for flags 0 or 8.
    if ((flags == 0 || flags == 8) && (message == MsgWheelDown || message == MsgWheelUp))
        wheelScrollStep(message);
    return S_OK;
}

// A small state machine. m_ebookSelecting is 1 from the begin of a selection until the release
// that completes it, m_ebookDragging covers the drag of the left button, and m_ebookExtended
// records that a Shift+click has extended the selection. The codes drive the changes, so a case
// that begins a selection must also set the flag that lets later events extend it.
HRESULT ZPdfViewEvent::onEbookTextSelection(
    uint32_t code, int32_t kind, uint32_t flags, int32_t x, int32_t y)
{
    // Reset for each event. Cases that set it to 1 keep their code out of m_ebookLastCode, so the
    // move and press between two clicks do not hide that the last recorded code was a release.
    m_ebookSkipCode = 0;
    // The document's own type decides the selection, not a portfolio member's.
    if (!m_document || !m_view || !isEbookType(m_document->GetDocumentType())
        || !m_document->CanSelectEbookText())
        return kNotEbook;
    IZEbookSelection* selection = m_document->GetEbookSelection();
    if (!selection)
        return kNotEbook;
    const auto notBusy = [selection] { return !selection->IsBusy(); };
    const auto begin = [this](int32_t bx, int32_t by, int32_t page) {
        m_view->BeginEbookSelection(bx, by, page);
    };

    switch (code) {
    case CodeLeftDragStart:
        m_ebookDragging = 1;
        // A drag that starts off the text sets just the dragging flag; the move case can then
        // begin the selection later.
        if (kind == kHitText && notBusy()) {
            begin(x, y, -1);
            m_ebookSelecting = 1;
            m_view->SetEbookSelectionMode(false);
        }
        break;
    case CodeLeftDragEnd:
        m_ebookDragging = 0;
        // m_ebookSelecting stays 1 here; the release that follows extends once more and clears it.
        if (m_ebookSelecting == 1) {
            m_view->ExtendEbookSelection(x, y, true);
            m_view->Refresh(0);
        }
        break;
    case CodeMove:
        m_ebookSkipCode = 1;
        if (m_ebookSelecting == 1) {
            m_view->ExtendEbookSelection(x, y, false);
            m_view->Refresh(0);
        } else if (m_ebookDragging && notBusy()) {
            // Begins at the current pointer position, not at the point where the drag started.
            begin(x, y, -1);
            m_ebookSelecting = 1;
            m_view->SetEbookSelectionMode(false);
            m_view->Refresh(0);
        }
        break;
    case CodeWheelDown:
    case CodeWheelUp:
        m_ebookSkipCode = 1;
        if (m_ebookSelecting == 1) {
            // Nudging the pointer lets the view see it move while the page scrolls.
            int32_t& nudge = viewModuleState().ebookPointerNudge;
            const QPoint at = zos::pointerPos();
            zos::setPointerPos(QPoint(at.x() + nudge, at.y()));
            // The sign flips each time so that the pointer does not wander off: with a nudge of 1
            // it goes from 100 to 101 and back to 100.
            nudge = -nudge;
            m_view->ExtendEbookSelection(x, y, false);
            m_view->Refresh(0);
        }
        break;
    case CodeLeftUp:
        // Tested before Shift, so a release that completes a running selection does so whatever
        // the flags are.
        if (m_ebookSelecting == 1) {
            m_ebookShiftSelecting = 0;
            m_view->ExtendEbookSelection(x, y, true);
            m_view->Refresh(0);
            m_ebookSelecting = 0;
        } else if (flags == FlagShift && notBusy()) {
            if (m_ebookLastCode != CodeLeftUp) {
                // The selection is left open after this release. Moves extend it, the next press
                // does not clear it because this flag is set, and the next release completes it
                // and resets the flag.
                m_ebookShiftSelecting = 1;
                begin(x, y, -1);
                m_ebookSelecting = 1;
                m_view->SetEbookSelectionMode(false);
            } else if (!m_ebookExtended) {
                // Shift+click right after a click: from the earlier release point.
                m_view->SetEbookSelectionMode(false);
                // Uses the release point and page stored by the previous click, since the pointer
                // is already at the far end of the new range.
                begin(m_ebookReleasePoint.x(), m_ebookReleasePoint.y(), m_ebookReleasePage);
                m_view->ExtendEbookSelection(x, y, true);
                m_view->Refresh(0);
                m_ebookSelecting = 0;
                m_ebookExtended = 1;
            } else {
                // A further Shift+click: from the selection's anchor.
                m_view->SetEbookSelectionMode(false);
                const PdfEbookAnchor anchor = selection->GetAnchor();
                QList<int32_t> pages;
                m_view->GetEbookPages(&pages);
                if (pages.isEmpty())
                    return S_OK;
                const QPoint anchorPoint(anchor.x, anchor.y);
                QPoint viewPoint(0, 0);
                // The anchor is in page coordinates while begin takes a view point, so it is
                // converted first.
                m_view->EbookPageToView(pages.size(), &anchorPoint, anchor.flag, &viewPoint);
                begin(viewPoint.x(), viewPoint.y(), -1);
                m_view->ExtendEbookSelection(x, y, true);
                m_view->Refresh(0);
                m_ebookSelecting = 0;
            }
        }
        // Stored on every release that gets this far, plain or with Shift, as the starting point
        // for a later Shift+click.
        m_ebookReleasePoint = QPoint(x, y);
        {
            const QPoint at(x, y);
            m_ebookReleasePage = m_view->PageAtPoint(&at);
        }
        break;
    case CodeLeftDown:
        m_ebookSkipCode = 1;
        // A press normally drops the selection. It survives when the view holds it, when a Shift
        // selection is open, or when flags are 9 and the selection has been extended.
        if (!m_view->IsEbookSelectionHeld() && m_ebookShiftSelecting == 0
            && !(flags == kFlagsKeepExtended && m_ebookExtended)) {
            selection->Clear();
            m_ebookExtended = 0;
        }
        break;
    case CodeLeftClick:
        m_ebookSkipCode = 1;
        if (!m_view->IsEbookSelectionHeld() && m_ebookSelecting == 0) {
            if (flags == kFlagsKeepExtended && m_ebookExtended) {
                m_view->Refresh(0);
            } else if (kind == kHitText) {
                begin(x, y, -1);
                // This click is the one place that passes true; every drag and Shift path passes
                // false.
                m_view->SetEbookSelectionMode(true);
                m_view->Refresh(0);
            } else {
                selection->Clear();
                m_ebookExtended = 0;
                m_view->Refresh(0);
            }
        }
        break;
    case CodeRightUp:
        // A right click inside the selection keeps it and sends a notification; one outside clears
        // it.
        if (!m_view->IsInEbookSelection(x, y)) {
            selection->Clear();
            m_ebookExtended = 0;
        } else {
            // The record is a local, so the pointer given to Notify is good just for that call.
            tvoPdfSelectionNotify record(kNotifyEbookSelection, selection, CodeRightUp);
            selection->Notify(&record);
        }
        break;
    default:
        break;
    }
    if (m_ebookSkipCode == 0)
        m_ebookLastCode = code;
    return S_OK;
}

// Judges by the document's own type, where onEbookPointer looks at a portfolio's current member.
// S_OK means the key is used up, kNotEbook that the caller goes on.
HRESULT ZPdfViewEvent::onEbookKey(ZVIEW_KEY_ARGS)
{
    if (!m_document || !isEbookType(m_document->GetDocumentType()))
        return kNotEbook;
    const auto turn = [this](uint32_t flags) {
        scrollStep(flags);
        // At a page turn the pending events are handled at once, but user input is left queued, so
        // another key cannot re-enter this handler in the middle of the turn.
        if (isPageTurnEdge(flags))
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return S_OK;
    };
    switch (key) {
    case KeyPadPlus:
    case KeyPlus:
    case KeyPadMinus:
    case KeyMinus:
        // Ctrl with the zoom keys does nothing in an e-book.
        return modifiers == ModCtrl || modifiers == ModCtrlShift ? S_OK : kNotEbook;
    case KeyPageUp:
        return modifiers == 0 ? turn(ScrollLeft | ScrollLine | ScrollTurnPage) : kNotEbook;
    case KeyPageDown:
        return modifiers == 0 ? turn(ScrollRight | ScrollLine | ScrollTurnPage) : kNotEbook;
    case KeySpace:
        // Space is tested by message and not by modifiers, so it turns the page on the press even
        // with a modifier held, unlike the page keys.
        return message == KeyPress ? turn(ScrollRight | ScrollLine | ScrollTurnPage) : kNotEbook;
    // Taken without any action, so the caller does not go on with it.
    case KeyDelete:
        return S_OK;
    default:
        return kNotEbook;
    }
}
