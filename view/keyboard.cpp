// Keyboard input: the key entry, the key pre-dispatch, the page object being
// edited, and the space, arrow and Esc steps of the tools.
#include <QCoreApplication>
#include <algorithm>

#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "services/permissions.h"
#include "services/usage_events.h"
#include "view/key_codes.h"
#include "view/pointer_codes.h"
#include "view/view_event.h"

using namespace zview;

namespace {
// Cursors of the two pointer modes once a tool is left.
constexpr int32_t kCursorReset = 200;
constexpr int32_t kCursorSelect = 201;
constexpr int32_t kCursorHand = 206;
// The content editing kind, where Esc also reaches the sink past the object.
constexpr int kEditKindContent = 7;
constexpr int kThumbnailLayout = 4;
// The object kind of a form field.
constexpr int kObjectFormField = 5;

// The permission a page object needs to change, by its kind.
uint32_t objectEditMask(int kind)
{
    switch (kind) {
    case 1:
    case 3:
    case 15:
        return moranehelper::PermModify;
    case kObjectFormField:
        return moranehelper::PermFillForms;
    default:
        return moranehelper::PermAnnotate;
    }
}

// Keys that move within a form field without changing it.
bool isFormFieldMoveKey(uint32_t key) { return key == KeyTab || key == KeyLeft || key == KeyRight; }

void processPendingEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

bool isZoomKey(uint32_t key)
{
    return key == KeyPadPlus || key == KeyPadMinus || key == KeyPlus || key == KeyMinus;
}
} // namespace

bool ZPdfViewEvent::mayEditObject(IZObjectEditor* editor, bool showRefusal)
{
    const uint32_t mask = objectEditMask(editor->GetObjectKind());
    if (moranehelper::CheckDocumentPermission(m_document, mask, false))
        return true;
    if (showRefusal)
        moranehelper::CheckDocumentPermission(m_document, mask, true);
    return false;
}

HRESULT ZPdfViewEvent::OnKey(ZVIEW_KEY_ARGS)
{
    // Key codes are not logged: they would spell out what the user types.
    if (!m_view || !m_document || !m_application || !m_application->GetMainWindow())
        return S_OK;
    Hold hold(this);
    if (preDispatchKey(message, key, modifiers) != S_CMD_NOTHANDLED)
        return S_OK;

    IZObjectEditor* object = m_view->GetObjectEditor();
    if (object && m_document->GetEditor()) {
        const bool skipCheck
            = object->GetObjectKind() == kObjectFormField && isFormFieldMoveKey(key);
        if (skipCheck || mayEditObject(object, message == KeyPress)) {
            if (message == KeyPress && m_document->IsTextEditing() && modifiers == ModCtrl
                && key == KeyV)
                return S_OK;
            bool handled = false;
            if (message == KeyPress) {
                handled = object->KeyDown(key, modifiers);
                if (modifiers == ModCtrlShift && key == KeyV)
                    moranehelper::SendUsageEventField(QStringLiteral("pdf_addevalue_pdfedit_rmenu"),
                        QStringLiteral("click"), QStringLiteral("10"));
            } else {
                handled = object->KeyUp(key, modifiers);
            }
            if (handled) {
                moranehelper::SyncModifiedState(m_view, m_document);
                if (key != KeyEsc || m_document->GetEditKind() != kEditKindContent)
                    return S_OK;
            }
        }
    }

    IZPdfAnnotationManager* annotations = m_document->GetAnnotationManager();
    if (modifiers == ModShift && message == KeyPress && annotations)
        annotations->SetShiftPressed(true);

    HRESULT result = S_OK;
    if (key == KeyEsc)
        result = onEscapeKey(message, key, modifiers);
    else if (key == KeySpace)
        onSpaceKey(message, key, modifiers);
    else if (key >= KeyLeft && key <= KeyDown)
        onArrowKey(message, key, modifiers);
    else if (isZoomKey(key) && message == KeyPress && modifiers == ModCtrl)
        zoomByKey(key == KeyPadMinus || key == KeyMinus);

    m_tooltip.hide();
    if (key != KeyShift && key != KeyCtrl && key != KeyCapsLock && key != KeyNumLock)
        m_tooltip.killTimer();
    return result;
}

void ZPdfViewEvent::zoomByKey(bool zoomOut)
{
    moranehelper::SendReadRatioEvent(
        QStringLiteral("shortcut"), zoomOut ? QStringLiteral("ZoomOut") : QStringLiteral("ZoomIn"));
    IZPdfViewLayout* layout = m_view->GetViewLayout();
    if (!layout || layout->GetPageLayout() != kThumbnailLayout) {
        zoomStep(zoomOut);
        return;
    }
    // The thumbnails zoom about the pointer.
    int32_t x = 0;
    int32_t y = 0;
    if (IZCursorService* cursor = m_view->GetCursorService()) {
        x = cursor->GetCursorPosX();
        y = cursor->GetCursorPosY();
    }
    layout->ZoomStepAt(zoomOut, std::max(x, 0), std::max(y, 0));
}

HRESULT ZPdfViewEvent::preDispatchKey(ZVIEW_KEY_ARGS)
{
    if (!m_view || !m_document)
        return S_OK;
    if (IZPdfViewPanes* panes = m_view->GetPanes()) {
        if (panes->OnKey(message, key, modifiers) != S_CMD_NOTHANDLED)
            return S_OK;
    }
    if (onEbookKey(message, key, modifiers) == S_OK)
        return S_OK;
    if (IZPdfAnnotationManager* annotations = m_document->GetAnnotationManager()) {
        if (annotations->IsValid(annotations->GetEditingAnnotation()) && modifiers == ModShift
            && message == KeyPress)
            return S_OK;
        if (key != KeyEsc
            && (annotations->IsAnnotationEditing() || annotations->IsInking()
                || annotations->IsMeasuring() || annotations->IsErasing()))
            return S_OK;
    }
    IZPdfLinkTool* link = m_view->GetLinkTool();
    if (link && link->IsActive() && link->OnKey(message, key, modifiers) == S_OK)
        return S_OK;
    IZPdfSplitTool* split = m_view->GetSplitTool();
    if (split && split->IsActive() && split->OnKey(message, key, modifiers) == S_OK)
        return S_OK;
    IZPdfPathMaskTool* mask = m_view->GetPathMaskTool();
    if (mask && mask->IsActive() && mask->OnKey(message, key, modifiers) == S_OK)
        return S_OK;
    IZViewTool* tools = m_view->GetToolController();
    if (tools && tools->IsActive() && tools->OnKey(message, key, modifiers) == S_OK)
        return S_OK;
    IZPdfFormEditTool* formEdit = m_document->GetFormEditTool();
    if (formEdit && m_document->IsFormEditMode()
        && formEdit->OnKey(message, key, modifiers) == S_OK)
        return S_OK;
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::onArrowKey(ZVIEW_KEY_ARGS)
{
    if (!m_view || !m_document)
        return S_OK;
    IZPdfAnnotationManager* annotations = m_document->GetAnnotationManager();
    if (annotations && !annotations->GetSelectedAnnotation().empty()) {
        // Selected annotations move with the arrows; the view stays where it is.
        if (message == KeyPress)
            annotations->NudgeSelection(
                annotations->GetSelectedAnnotation(), key, modifiers == ModShift ? 2 : 1);
        return S_CMD_NOTHANDLED;
    }

    bool ranges = false;
    bool caretOnly = false;
    if (IZPdfTextSelection* text = m_document->GetTextSelection()) {
        ranges = text->GetSegmentCount() > 0;
        int32_t value = 0;
        QRectF caret;
        caretOnly = text->GetCaret(&value, &caret) != 0 && !ranges;
    }

    if (modifiers != ModShift) {
        if (currentPointerMode() == 0 && caretOnly && message == KeyPress) {
            onArrowTextStep(key, modifiers);
            m_view->OnCaretMoved();
            return S_CMD_NOTHANDLED;
        }
        IZObjectEditor* object = m_view->GetObjectEditor();
        if (object && object->IsActive())
            return S_CMD_NOTHANDLED;
        if (key == KeyLeft || key == KeyRight) {
            onHorizontalArrowKey(message, key, modifiers);
        } else if (message == KeyPress && modifiers != ModOther) {
            const uint32_t flags
                = ScrollLine | ScrollTurnPage | (key == KeyUp ? ScrollUp : ScrollDown);
            scrollStep(flags);
            if (isPageTurnEdge(flags))
                processPendingEvents();
        }
        return S_CMD_NOTHANDLED;
    }

    if (message != KeyPress)
        return S_CMD_NOTHANDLED;
    if ((caretOnly || ranges) && currentPointerMode() == 0) {
        onArrowTextStep(key, ModShift);
        m_view->Refresh(0);
        return S_CMD_NOTHANDLED;
    }
    // Shift moves a page up or down, a line sideways, and never turns the page.
    switch (key) {
    case KeyLeft:
        scrollStep(ScrollTurnPage | ScrollLine | ScrollLeft);
        break;
    case KeyUp:
        scrollStep(ScrollPage | ScrollTurnPage | ScrollUp);
        break;
    case KeyRight:
        scrollStep(ScrollTurnPage | ScrollLine | ScrollRight);
        break;
    default:
        scrollStep(ScrollPage | ScrollTurnPage | ScrollDown);
        break;
    }
    return S_CMD_NOTHANDLED;
}

void ZPdfViewEvent::onHorizontalArrowKey(ZVIEW_KEY_ARGS)
{
    if (message != KeyPress)
        return;
    uint32_t flags = ScrollLine | ScrollTurnPage;
    if (key == KeyRight)
        flags |= ScrollRight;
    else if (key == KeyLeft)
        flags |= ScrollLeft;
    scrollStep(flags);
    if (isPageTurnEdge(flags))
        processPendingEvents();
}

void ZPdfViewEvent::onArrowTextStep(uint32_t key, uint32_t modifiers)
{
    IZPdfTextSelection* text = m_document ? m_document->GetTextSelection() : nullptr;
    if (!text)
        return;
    int32_t step = 0;
    switch (key) {
    case KeyLeft:
        step = -1;
        break;
    case KeyRight:
        step = 1;
        break;
    case KeyUp:
        step = -2;
        break;
    case KeyDown:
        step = 2;
        break;
    default:
        return;
    }
    if (modifiers == ModShift)
        text->ExtendBy(step);
    else
        text->MoveCaretBy(step);
}

HRESULT ZPdfViewEvent::onSpaceKey(ZVIEW_KEY_ARGS)
{
    IZPdfAnnotationManager* annotations = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!m_view || !annotations)
        return S_OK;
    // Space acts on its release.
    if (message != KeyRelease)
        return S_CMD_NOTHANDLED;
    const bool editing = annotations->IsValid(annotations->GetEditingAnnotation());
    const bool consumed = m_view->ConsumeSpaceKey();
    IZObjectEditor* object = m_view->GetObjectEditor();
    if (!editing && !(object && object->IsActive()) && !consumed) {
        scrollStep(ScrollPage | ScrollTurnPage | ScrollDown);
        m_view->NotifyPageStep(0);
    }
    return S_CMD_NOTHANDLED;
}

void ZPdfViewEvent::restorePointerModeCursor(int32_t mode)
{
    IZCursorService* cursor = m_view ? m_view->GetCursorService() : nullptr;
    if (!cursor)
        return;
    if (mode == zview::PointerModeHand) {
        cursor->SetCursor(kCursorReset);
        cursor->SetCursor(kCursorHand);
    } else if (mode == zview::PointerModeSelect) {
        cursor->SetCursor(kCursorReset);
        cursor->SetCursor(kCursorSelect);
    }
}

HRESULT ZPdfViewEvent::onEscapeFormTool()
{
    IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
    if (!m_view || !m_document || !window)
        return S_OK;
    IZPdfFormManager* forms = m_document->GetFormManager();
    if (!forms || !m_view->GetCursorService())
        return S_OK;
    const int32_t mode = window->GetPointerMode();
    if (forms->GetActiveMark() != 0) {
        forms->SetActiveMark(0);
    } else if (forms->GetActiveDateKind() != 0) {
        forms->SetActiveDateKind(0);
    } else if (m_document->GetEditState() == 3 && m_document->IsFormFillMode()) {
        // Typewriter text in form filling.
        m_document->SetEditState(0);
        m_document->SetEditKind(0);
        if (IZPdfEditor* editor = m_document->GetEditor()) {
            editor->SetEditMode(0);
            editor->SetTypewriterMode(false);
        }
        window->SetTool(0);
        window->SetPointerMode(zview::PointerModeSelect);
    } else {
        return S_CMD_NOTHANDLED;
    }
    restorePointerModeCursor(mode);
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::onEscapeFillSign()
{
    IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
    if (!m_view || !m_document || !window)
        return S_OK;
    const int32_t mode = window->GetPointerMode();
    IZPdfFillSignManager* fillSign
        = m_document->IsFormFillMode() ? m_document->GetFillSignManager() : nullptr;
    if (!fillSign || !m_view->GetCursorService())
        return S_CMD_NOTHANDLED;
    if (fillSign->GetCurrentKind() == 0 && !fillSign->CanDrag())
        return S_CMD_NOTHANDLED;
    fillSign->SetCurrentKind(0);
    fillSign->EndInteraction();
    restorePointerModeCursor(mode);
    return S_CMD_NOTHANDLED;
}
