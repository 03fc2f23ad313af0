// Double click, triple click and the drags of the left button. Only the drag
// start is built yet (it begins the drag of a new signature field); the other
// handlers pass the event on.
#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/edit_modes.h"
#include "view/pointer_codes.h"
#include "view/tool_ids.h"
#include "view/view_event.h"

using namespace zview;

namespace {
constexpr int32_t kEditorModeVideo = 8;
constexpr int32_t kEditorModeAudio = 9;

// Annotation types that follow the pointer whatever they are.
bool alwaysMoves(int32_t type)
{
    return type == 3 || type == 10 || type == 11 || type == 24 || type == 36;
}

// Tools whose drags are no text-markup selection.
bool toolSkipsMarkup(int32_t tool)
{
    return tool == 3 || (tool >= 13 && tool <= 19) || (tool >= 21 && tool <= 24)
        || (tool >= ToolMeasureDistance && tool <= ToolMeasureArea) || tool == ToolImagePlacement
        || tool == ToolMedia;
}
} // namespace

HRESULT ZPdfViewEvent::onLeftDoubleClick(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onLeftTripleClick(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onLeftDragDetect(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onLeftDragEnd(ZVIEW_POINTER_ARGS) { return kPendingNotTaken; }

HRESULT ZPdfViewEvent::onLeftDragStart(ZVIEW_POINTER_ARGS)
{
    if (!m_view || !m_document)
        return S_OK;
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!manager)
        return S_OK;
    const int32_t tool = currentToolType();
    if (m_document->GetResizableSelection() >= 0)
        return S_CMD_NOTHANDLED;
    onAnnotationResize(message, button, flags, x, y);
    if (manager->IsResizing())
        return S_CMD_NOTHANDLED;

    const QPoint point(x, y);
    const PdfAnnotationHandle handle = manager->HitTest(point, 0, 3);
    const int32_t type = manager->GetAnnotationType(handle, 0);
    if (tool == ToolMedia && !manager->IsMediaAnnotation(handle))
        return S_CMD_NOTHANDLED;

    if (type == AnnotSignatureField || tool == ToolSignatureField
        || m_document->IsPlacementMode()) {
        if (m_signFieldPlaceState != 0)
            return S_CMD_NOTHANDLED;
        if (m_document->IsPlacementMode()) {
            // The field just placed follows the pointer.
            const PdfAnnotationHandle placed = manager->HitTest(point, 0, 3);
            manager->ClearSelection();
            manager->OpenPopupNote(placed, 0, 1);
            manager->BeginMove(placed, manager->GetAnnotationBounds(placed), point);
        } else if (tool == ToolSignatureField && !m_document->IsSigned()) {
            ZPdfObjectUnderPoint under(m_view, QPointF(x, y));
            if (under.object()) {
                if (IZPdfTextSelection* selection = m_document->GetTextSelection()) {
                    selection->Clear();
                    selection->BeginAt(x, y, true);
                }
                m_signFieldPlaceState = 2;
            } else {
                m_signFieldPlaceState = 1;
            }
        }
        return S_CMD_NOTHANDLED;
    }

    bool move = false;
    if (!manager->IsMoveBlocked()) {
        if (alwaysMoves(type))
            move = true;
        else if (type == AnnotInk)
            move = tool != ToolInk;
        else if (manager->CanResizeType(type) || manager->HasVertexHandles(type))
            move = true;
        else if (manager->IsMediaAnnotation(handle)) {
            // While media is edited, only media of the edited kind moves.
            IZPdfEditor* editor = m_document->GetEditor();
            IZPdfMediaManager* media = m_document->GetMediaManager();
            const int32_t mode = editor ? editor->GetEditMode() : 0;
            if (media && mode == kEditorModeVideo)
                move = !media->IsAudio(handle);
            else if (media && mode == kEditorModeAudio)
                move = media->IsAudio(handle);
        }
        if (move)
            onAnnotationMove(message, button, flags, x, y);
    }

    if (!move && !m_dragOutArmed) {
        // Another pointer mode without a tool (the hand, a screenshot) selects no text.
        const bool otherModeNoTool = currentPointerMode() != PointerModeSelect && tool == ToolNone;
        if (!otherModeNoTool && !toolSkipsMarkup(tool))
            onTextMarkupPointer(message, button, flags, x, y);
    }
    if (tool >= ToolMeasureDistance && tool <= ToolMeasureArea)
        onMeasureTool(message, button, flags, x, y);
    else if ((tool >= 13 && tool <= 19) || tool == 21 || tool == 23 || tool == ToolImagePlacement)
        onTextSelectTool(message, button, flags, x, y);
    onSecondaryDrag(message, button, flags, x, y);
    if (zrt::zcmc::support(QStringLiteral("PdfFormFillShape")))
        onFillSignTool(message, button, flags, x, y);
    return S_CMD_NOTHANDLED;
}
