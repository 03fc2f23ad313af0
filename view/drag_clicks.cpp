// Double click, triple click and the drags of the left button: the tool
// families get each event in a fixed order; what belongs to none of them
// (opening an attachment, selecting an annotation, starting an object drag or
// hand pan, the drag of a new signature field) happens here.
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

#include <QTimer>

using namespace zview;

namespace {
// Compared with the editor's edit mode in onLeftDragStart, where it lets media that is not audio
// be moved.
constexpr int32_t kEditorModeVideo = 8;
constexpr uint16_t kHitText = 1;
constexpr uint16_t kHitMarkup = 4;
constexpr int32_t kAnnotFileAttachment = 24;
// Delay handed to the measure timer when a double click ends a measurement.
constexpr int kMeasureFinishMs = 500;

// Tools 13 to 19, both ends included.
bool isShapeTool(int32_t tool) { return tool >= 13 && tool <= 19; }
bool isMeasureTool(int32_t tool) { return tool >= ToolMeasureDistance && tool <= ToolMeasureArea; }

// Annotation types a double click leaves unselected.
bool selectsNothingOnDoubleClick(int32_t type) { return type == 14 || type == 34 || type == 36; }
// The counterpart of the video mode: in it audio is the media that moves.
constexpr int32_t kEditorModeAudio = 9;

// Annotation types that follow the pointer whatever they are.
bool alwaysMoves(int32_t type)
{
    // onLeftDragStart tests these before ink, resizable types and media, so neither the tool nor
    // the edit mode holds them back. IsMoveBlocked still does.
    return type == 3 || type == 10 || type == 11 || type == 24 || type == 36;
}

// Tools whose drags are no text-markup selection.
bool toolSkipsMarkup(int32_t tool)
{
    // A tool listed here may still receive the drag: onLeftDragStart hands the measure tools and
    // most of the others to their own handlers afterwards.
    return tool == 3 || (tool >= 13 && tool <= 19) || (tool >= 21 && tool <= 24)
        || (tool >= ToolMeasureDistance && tool <= ToolMeasureArea) || tool == ToolImagePlacement
        || tool == ToolMedia;
}
} // namespace

// Several handlers see the same double click in turn, and none of them ends it: the annotation is
// opened, notified or selected first, then text markup and the running edit get the event, then
// the tool, and last the word under the pointer is selected. Without a manager or a text selection
// nothing happens at all.
HRESULT ZPdfViewEvent::onLeftDoubleClick(ZVIEW_POINTER_ARGS)
{
    if (!m_view || !m_document)
        return S_OK;
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!manager || !m_document->GetTextSelection())
        return S_OK;
    IZViewTool* controller = m_view->GetToolController();
    // The controller gets the event when it claims the point, unless the recorded hit is text or
    // markup, which are dealt with below.
    if (controller && controller->HitTest(x, y) && m_hit.kind != kHitMarkup
        && m_hit.kind != kHitText)
        controller->OnDoubleClick(x, y, flags);
    onAnnotationDoubleClick(x, y, &m_hit);

    // Hit-tested after onAnnotationDoubleClick, so the handle describes what lies there once that
    // handler has run.
    const PdfAnnotationHandle handle = manager->HitTest(QPoint(x, y), 0, 3);
    const bool valid = manager->IsValid(handle);
    const int32_t type = valid ? manager->GetAnnotationType(handle, 0) : 0;
    if (valid) {
        if (type == kAnnotFileAttachment) {
            // The host asks before it opens the file and never runs it.
            PdfAttachmentInfo record;
            // The attachment is opened only when its record could be read.
            if (manager->GetAttachmentInfo(&record, &handle))
                m_document->OpenAttachment(u"doubleclick", &record);
        } else if (type == AnnotTypewriter) {
            const PdfAnnotationHandle editing = manager->GetEditingAnnotation();
            // An annotation already being edited is not notified again; it gets the click through
            // OnEditDoubleClick below. Both handle words must agree for it to be the same one.
            if (editing.word0 != handle.word0 || editing.word1 != handle.word1)
                notifyFreeTextAt(x, y, handle);
        } else if (!selectsNothingOnDoubleClick(type) && !manager->IsFormFieldType(type)) {
            // During a slide show a double click does not change the selection.
            if (!m_view->IsPlayingSlides())
                manager->SelectAnnotation(handle);
        }
    }
    onTextMarkupPointer(message, button, flags, x, y);
    // The editing annotation is read afresh, so an edit begun by the calls above counts. If there
    // is still none, a typewriter annotation is notified once more.
    if (manager->IsValid(manager->GetEditingAnnotation()))
        manager->OnEditDoubleClick(x, y);
    else if (type == AnnotTypewriter)
        notifyFreeTextAt(x, y, handle);

    const int32_t tool = currentToolType();
    if (isShapeTool(tool)) {
        onTextSelectTool(message, button, flags, x, y);
    } else if (isMeasureTool(tool)) {
        // The measurement is closed at the click point and disarmed first; the timer then runs for
        // 500 ms, and a second double click within that time starts it anew.
        manager->EndMeasurementAt(x, y);
        manager->SetMeasureArmed(false);
        m_measureFinishTimer->start(kMeasureFinishMs);
    }
    selectWordAtPoint(x, y);
    return S_OK;
}

HRESULT ZPdfViewEvent::onLeftTripleClick(ZVIEW_POINTER_ARGS)
{
    if (!m_view || !m_document)
        return S_OK;
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!manager || !m_document->GetTextSelection())
        return S_OK;
    // Recorded before any handler runs, so each of them finds the new click point in the view.
    m_view->SetClickPoint(QPoint(x, y));
    {
        // The braces destroy this lookup before the markup and edit handlers run. A null object
        // stays null through the cast, and the object step is then skipped.
        ZPdfObjectUnderPoint under(m_view, QPointF(x, y));
        if (auto* object = static_cast<IZObjectEditor*>(under.object())) {
            const QPointF p = objectPointAt(object, x, y);
            object->OnTripleClickAt(float(p.x()), float(p.y()));
        }
    }
    onTextMarkupPointer(message, button, flags, x, y);
    if (manager->IsValid(manager->GetEditingAnnotation()))
        manager->OnEditTripleClick(x, y);
    return S_OK;
}

// Prepares a possible drag but moves nothing. Most paths answer S_CMD_NOTHANDLED so that the rest
// of the chain still sees the event.
HRESULT ZPdfViewEvent::onLeftDragDetect(ZVIEW_POINTER_ARGS)
{
    if (!m_document || !m_view)
        return S_OK;
    // A resize handle under the pointer: the resize drag takes over.
    if (m_resizeEdge != -1)
        return S_CMD_NOTHANDLED;
    {
        ZPdfObjectUnderPoint under(m_view, QPointF(x, y));
        if (auto* object = static_cast<IZObjectEditor*>(under.object())) {
            // An active object in a modified document does not arm the drag, though the event is
            // passed on in both cases.
            if (!(m_document->IsModified() && object->IsActive())) {
                // updateCursor reads this flag through modeCursor, which then shows 207 in hand
                // mode and in mode 2. The point and hit kind stored with it belong to the same
                // press and must be set together.
                m_dragPending = 1;
                m_dragLastPoint = QPoint(x, y);
                m_dragHitKind = m_hit.kind;
                armDragOut(x, y);
                saveViewSnapshot();
            }
            return S_CMD_NOTHANDLED;
        }
    }
    // Kept as the host expects it: 1 over empty page space with an idle tool
    // controller makes the dispatcher report the drag as handled, so nothing
    // later in the chain sees it.
    IZViewTool* controller = m_view->GetToolController();
    if (controller && !controller->IsTracking() && !m_document->IsImageEditing())
        return S_FALSE;
    return S_CMD_NOTHANDLED;
}

HRESULT ZPdfViewEvent::onLeftDragEnd(ZVIEW_POINTER_ARGS)
{
    if (!m_view || !m_document)
        return S_OK;
    // Called here without the feature test that guards it in onLeftDragStart.
    onFillSignTool(message, button, flags, x, y);
    return S_CMD_NOTHANDLED;
}

// Offers the start of a drag in order of precedence: resize, signature field, move, text markup,
// then the tool handlers. Resize and signature field end the call, while a move just shuts out
// text markup. Every path past the first checks returns S_CMD_NOTHANDLED.
HRESULT ZPdfViewEvent::onLeftDragStart(ZVIEW_POINTER_ARGS)
{
    if (!m_view || !m_document)
        return S_OK;
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    if (!manager)
        return S_OK;
    const int32_t tool = currentToolType();
    // A selection that can be resized, reported as 0 or more, leaves the drag to other handlers.
    if (m_document->GetResizableSelection() >= 0)
        return S_CMD_NOTHANDLED;
    // The resize handler has to run first and IsResizing tells whether it took the drag; without
    // the check the same drag would start a move as well.
    onAnnotationResize(message, button, flags, x, y);
    if (manager->IsResizing())
        return S_CMD_NOTHANDLED;

    const QPoint point(x, y);
    const PdfAnnotationHandle handle = manager->HitTest(point, 0, 3);
    const int32_t type = manager->GetAnnotationType(handle, 0);
    // With the media tool, a drag that starts anywhere but on a media annotation goes no further
    // here.
    if (tool == ToolMedia && !manager->IsMediaAnnotation(handle))
        return S_CMD_NOTHANDLED;

    if (type == AnnotSignatureField || tool == ToolSignatureField
        || m_document->IsPlacementMode()) {
        // A state other than 0 means a field drag has already begun, so a second start must not
        // reset it.
        if (m_signFieldPlaceState != 0)
            return S_CMD_NOTHANDLED;
        if (m_document->IsPlacementMode()) {
            // The field just placed follows the pointer.
            const PdfAnnotationHandle placed = manager->HitTest(point, 0, 3);
            manager->ClearSelection();
            manager->OpenPopupNote(placed, 0, 1);
            // The move is given the bounds at the start and the pointer position, after the old
            // selection has been cleared.
            manager->BeginMove(placed, manager->GetAnnotationBounds(placed), point);
        } else if (tool == ToolSignatureField && !m_document->IsSigned()) {
            // What lies under the pointer picks the state: 2 over an object, where a text
            // selection also starts at the point, and 1 over empty space. A signed document leaves
            // the state at 0.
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
        // Whatever was done above, the signature case stops here, so the drag cannot also move the
        // annotation or select text.
        return S_CMD_NOTHANDLED;
    }

    bool move = false;
    // When moving is blocked, move stays false and the drag can still become a text selection
    // below.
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
            // No editor counts as mode 0. Mode 8 moves media that is not audio, mode 9 moves
            // audio, and in any other mode media stays where it is.
            const int32_t mode = editor ? editor->GetEditMode() : 0;
            if (media && mode == kEditorModeVideo)
                move = !media->IsAudio(handle);
            else if (media && mode == kEditorModeAudio)
                move = media->IsAudio(handle);
        }
        if (move)
            onAnnotationMove(message, button, flags, x, y);
    }

    // Text markup is the fallback: it gets the drag when no annotation moves and no drag out of
    // the view is armed.
    if (!move && !m_dragOutArmed) {
        // Another pointer mode without a tool (the hand, a screenshot) selects no text.
        const bool otherModeNoTool = currentPointerMode() != PointerModeSelect && tool == ToolNone;
        if (!otherModeNoTool && !toolSkipsMarkup(tool))
            onTextMarkupPointer(message, button, flags, x, y);
    }
    // Independent of move, so these tools receive the event even when an annotation has started to
    // follow the pointer.
    if (tool >= ToolMeasureDistance && tool <= ToolMeasureArea)
        onMeasureTool(message, button, flags, x, y);
    else if ((tool >= 13 && tool <= 19) || tool == 21 || tool == 23 || tool == ToolImagePlacement)
        onTextSelectTool(message, button, flags, x, y);
    onSecondaryDrag(message, button, flags, x, y);
    if (zrt::zcmc::support(QStringLiteral("PdfFormFillShape")))
        onFillSignTool(message, button, flags, x, y);
    return S_CMD_NOTHANDLED;
}
