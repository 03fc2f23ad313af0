// The Esc key: unwinds what the user is in, in a fixed order.
#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/event_names.h"
#include "view/key_codes.h"
#include "view/view_event.h"

using namespace zview;

namespace {
// The keyboard-shortcut entrance of usage events.
constexpr int kShortcutEntrance = 16;
// Editor modes in which Esc leaves the edit, not full screen: text and image editing.
constexpr int kEditModeText = 1;
constexpr int kEditModeImage = 4;
} // namespace

// Any message other than KeyPress unwinds the innermost state first: annotation editing, reading
// mode, drag-out, then free text and form tools. KeyPress handles drawing tools, full screen and
// placement mode instead.
HRESULT ZPdfViewEvent::onEscapeKey(ZVIEW_KEY_ARGS)
{
    IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
    if (!m_view || !m_document || !window)
        return S_OK;
    Hold hold(this);
    IZPdfAnnotationManager* annotations = m_document->GetAnnotationManager();

    if (message != KeyPress) {
        if (annotations && annotations->IsAnnotationEditing()) {
            annotations->EndAnnotationEditing();
            return S_CMD_NOTHANDLED;
        }
        // A selected tool blocks this step, so with tool 2 in reading mode Esc falls through to
        // the steps below and reading mode stays on.
        if (m_view->IsReadingMode() && window->GetTool() == 0) {
            moranehelper::SendUsageEventEntrance(QStringLiteral("pdf_basicfunc_read_readmode"),
                QStringLiteral("quit"), kShortcutEntrance);
            m_view->ExitReadingMode();
            return S_CMD_NOTHANDLED;
        }
        IZDragOut* dragOut = m_view->GetDragOutObject();
        if (dragOut && dragOut->IsActive()) {
            dragOut->Cancel();
            return S_CMD_NOTHANDLED;
        }
        if (annotations) {
            // A set latch skips the free-text step for one Esc; it is cleared either way, so the
            // next one gets through. The result of onEscapeFreeText is ignored, so the form steps
            // below run even after it returns early.
            if (!annotations->GetEscapeLatch())
                onEscapeFreeText(message, key, modifiers);
            annotations->SetEscapeLatch(false);
        }
        onEscapeFormTool();
        if (zrt::zcmc::support(QStringLiteral("PdfFormFillShape")))
            onEscapeFillSign();
        return S_CMD_NOTHANDLED;
    }

    bool drawingTool = window->GetTool() != 0;
    if (!drawingTool) {
        IZPdfMeasureController* measure = m_document->GetMeasureController();
        drawingTool = (measure && measure->IsActive()) || window->IsGraffitiMode();
    }
    // An active tool takes the press before full screen, which then needs another Esc. With a
    // modifier held, full screen stays.
    if (drawingTool) {
        onEscapeDrawingTool(KeyPress, key, modifiers);
    } else if (m_view->IsFullScreen() && modifiers == 0) {
        // Esc leaves text or image editing and form filling first, full screen after.
        IZPdfEditor* editor = m_document->GetEditor();
        const int mode = editor ? editor->GetEditMode() : 0;
        // Mode 0 in form filling counts as editing, and so does mode 4 without it. With no editor,
        // nothing counts and full screen is left at once.
        const bool editing = editor
            && (mode == kEditModeText || mode == kEditModeImage || m_document->IsFormFillMode());
        if (!editing) {
            m_view->SetFullScreen(false);
            moranehelper::SendUsageEventEntrance(QStringLiteral("pdf_basicfunc_read_fullscreen"),
                QStringLiteral("exit"), kShortcutEntrance);
        }
    }
    // Runs after either branch above, so one press can end a drawing tool and placement mode
    // together.
    if (m_document->IsPlacementMode()) {
        if (annotations)
            annotations->ClearSelection();
        m_document->SetPlacementMode(false);
    }
    return S_CMD_NOTHANDLED;
}
