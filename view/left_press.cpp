// Left press and left click: which tool family gets them, the free-text
// decisions of a click, and the click of the page-screenshot pointer mode.
#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/ui.h"
#include "framework/host/view.h"
#include "services/edit_modes.h"
#include "services/string_maps.h"
#include "view/pointer_codes.h"
#include "view/tool_ids.h"
#include "view/view_event.h"

using namespace zview;

namespace {
// The host's page-screenshot dialog.
constexpr int32_t kPageCaptureDialog = 16555;
// Hit kinds of free-text content that a click leaves to the free-text editor.
bool isFreeTextKind(uint16_t kind) { return kind == 1 || kind == 51 || kind == 52; }
// Page object state of a typewriter box that is being filled.
constexpr uint64_t kTypewriterFillState = 8;
} // namespace

bool ZPdfViewEvent::recentDoubleOrTripleClick() const
{
    return m_recentCodes.contains(int32_t(CodeLeftDoubleClick))
        || m_recentCodes.contains(int32_t(CodeLeftTripleClick));
}

HRESULT ZPdfViewEvent::onLeftButtonDown(ZVIEW_POINTER_ARGS)
{
    if (!m_view || !m_document)
        return S_FALSE;
    const int32_t tool = currentToolType();
    // Signature fields are placed by the drag start and the release.
    if (tool == ToolSignatureField || m_document->IsPlacementMode())
        return S_CMD_NOTHANDLED;
    m_pressWithFreeTextTool = tool == ToolTextBox || tool == ToolTypewriter;

    if (onInkEraserTool(message, button, flags, x, y) != S_CMD_NOTHANDLED)
        return S_CMD_NOTHANDLED;
    // The press that ends a double or triple click is no new press on the page.
    if (!m_dragPending && !recentDoubleOrTripleClick())
        pressOnPageObject(x, y, &m_hit, flags);
    onEraserTool(message, button, flags, x, y);
    onTextSelectTool(message, button, flags, x, y);
    const HRESULT r = onInkTool(message, button, flags, x, y);
    return r == S_CMD_NOTHANDLED ? r : S_OK;
}

HRESULT ZPdfViewEvent::onLeftClick(ZVIEW_POINTER_ARGS)
{
    if (!m_view || !m_document)
        return S_OK;
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!manager || !m_document->GetTextSelection())
        return S_OK;
    const ComPtr<IZMainWindow> window = queryPdfMainWindow();
    if (!window)
        return S_OK;

    const int32_t tool = currentToolType();
    if (isFreeTextKind(m_hit.kind)) {
        if (manager->IsValid(manager->GetEditingAnnotation()))
            endFreeTextEditing();
    } else {
        const PdfAnnotationHandle handle = manager->HitTest(QPoint(x, y), 0, 3);
        if (!manager->IsValid(handle)) {
            if (tool == ToolTypewriter && pageObjectStateAt(x, y) != kTypewriterFillState)
                endFreeTextEditing();
        } else if (manager->GetAnnotationType(handle, 0) != AnnotTypewriter) {
            endFreeTextEditing();
        } else if (!isAnnotationSelected(manager, handle)) {
            endFreeTextEditing();
        } else if (!recentDoubleOrTripleClick()) {
            // A click on a selected typewriter text starts editing it.
            m_document->PrepareInteraction();
            {
                ZPdfObjectUnderPoint under(m_view, QPointF(x, y));
                if (auto* object = static_cast<IZObjectEditor*>(under.object()))
                    object->EndEditing();
            }
            notifyFreeTextAt(x, y, handle);
        }
    }

    onTextMarkupPointer(message, button, flags, x, y);

    if ((tool >= 13 && tool <= 19) || tool == 21 || tool == 23 || tool == ToolImagePlacement)
        onTextSelectTool(message, button, flags, x, y);
    else if (tool >= ToolMeasureDistance && tool <= ToolMeasureArea)
        onMeasureTool(message, button, flags, x, y);

    if (window->GetPointerMode() == PointerModePageCapture) {
        if (tool == 0) {
            m_view->SelectPages(QVector<int32_t> { m_view->GetClickValue() }, true);
            runPageCaptureDialog();
            window->SetPointerMode(PointerModeHand);
        } else {
            window->SetPointerMode(PointerModeSelect);
        }
    }
    return S_CMD_NOTHANDLED;
}

void ZPdfViewEvent::runPageCaptureDialog()
{
    IZUiService* ui = m_application ? m_application->GetUiService() : nullptr;
    if (!ui)
        return;
    ZROStringsMapImpl params;
    ComPtr<IZDialog> dialog;
    if (ui->CreateDialog(kPageCaptureDialog, &params, 0, 0, nullptr, dialog.put()) < 0 || !dialog)
        return;
    dialog->Exec();
}
