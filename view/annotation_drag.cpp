// Moving and resizing annotations with the pointer, and the annotation
// manager's secondary drag: the handlers decide when to begin, follow and
// end; the geometry is the manager's.
#include <QPoint>

#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/view.h"
#include "services/permissions.h"
#include "view/pointer_codes.h"
#include "view/view_event.h"

using namespace zview;

namespace {
constexpr int32_t kTypeFreeText = 3;
constexpr int32_t kTypeSignature = 36;
constexpr uint32_t kAnnotatePermission = 32;
constexpr uint32_t kResizeModifierFlags = 10;
constexpr int kEditorModeVideo = 8;
constexpr int kEditorModeAudio = 9;
// Both ends count: 25, 26, 27 and 28 are media types, which canStartResize ties to the editor's
// mode.
bool isMediaType(int32_t type) { return type >= 25 && type <= 28; }
// Types that canStartResize accepts without asking the manager or the media editor; 3 and 36 are
// kTypeFreeText and kTypeSignature.
bool alwaysResizable(int32_t type)
{
    return type == 3 || type == 10 || type == 11 || type == 34 || type == 36;
}
} // namespace

// The manager holds the state of the move between events, so a move or release does something only
// while IsMoving() is true. Following the pointer still returns S_CMD_NOTHANDLED; with a manager
// present, only the release that ends a move returns S_OK.
HRESULT ZPdfViewEvent::onAnnotationMove(ZVIEW_POINTER_ARGS)
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!manager)
        return S_OK;
    switch (pointerCode(message, button)) {
    case CodeMove:
        if (manager->IsMoving()) {
            manager->MoveTo(QPoint(x, y));
            if (m_view)
                m_view->Refresh(0);
        }
        return S_CMD_NOTHANDLED;
    case CodeLeftUp: {
        if (!manager->IsMoving())
            return S_CMD_NOTHANDLED;
        // Every release ends the move, whatever the host is missing, so
        // no move is left following a button that is up.
        manager->EndMove(QPoint(x, y), false);
        return S_OK;
    }
    case CodeLeftDragStart:
        return beginAnnotationMove(message, button, flags, x, y);
    default:
        return S_CMD_NOTHANDLED;
    }
}

// With a manager, the result is S_CMD_NOTHANDLED whether a move began or was refused. The caller
// cannot tell from it; later events find out through IsMoving().
HRESULT ZPdfViewEvent::beginAnnotationMove(ZVIEW_POINTER_ARGS)
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!manager)
        return S_OK;
    const PdfAnnotationHandle handle = manager->HitTest(QPoint(x, y), 0, 3);
    const int32_t type = manager->GetAnnotationType(handle, 0);
    // While an annotation is being edited, a drag on free text starts no move. This comes before
    // ClearSelection, so the selection is left as it was.
    if (type == kTypeFreeText && manager->IsValid(manager->GetEditingAnnotation()))
        return S_CMD_NOTHANDLED;
    // The selection is dropped ahead of the refusals below, so a drag on a signed document clears
    // it even though nothing moves.
    manager->ClearSelection();
    if (m_document->IsSigned())
        return S_CMD_NOTHANDLED;
    if (type == kTypeSignature && m_view && m_view->IsReadingMode())
        return S_CMD_NOTHANDLED;
    if (!moranehelper::CheckDocumentPermission(m_document, kAnnotatePermission, true))
        return S_CMD_NOTHANDLED;
    m_document->PrepareInteraction();
    manager->OpenPopupNote(handle, 0, 1);
    // The starting bounds and the grab point are handed over only here; MoveTo and EndMove later
    // pass just the pointer position.
    manager->BeginMove(handle, manager->GetAnnotationBounds(handle), QPoint(x, y));
    return S_CMD_NOTHANDLED;
}

// The rules run in order: exactly one annotation selected, then the types that can always be
// resized, then media, and last what the manager says about the type. A true result also means
// that m_document is set, which onAnnotationResize relies on.
bool ZPdfViewEvent::canStartResize()
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!manager)
        return false;
    const PdfAnnotationSet selected = manager->GetSelectedAnnotation();
    if (selected.size() != 1)
        return false;
    const PdfAnnotationHandle handle = *selected.begin();
    const int32_t type = manager->GetAnnotationType(handle, 0);
    if (alwaysResizable(type))
        return true;
    if (isMediaType(type)) {
        // Media can be resized only in the matching edit mode: a video in mode 8, an audio in mode
        // 9. In other modes the answer is no, and CanResizeType is not asked.
        IZPdfMediaManager* media = m_document->GetMediaManager();
        IZPdfEditor* editor = m_document->GetEditor();
        if (!media || !editor || !manager->IsMediaAnnotation(handle))
            return false;
        const int mode = editor->GetEditMode();
        if (mode == kEditorModeVideo)
            return !media->IsAudio(handle);
        if (mode == kEditorModeAudio)
            return media->IsAudio(handle);
        return false;
    }
    return manager->CanResizeType(type) || manager->HasVertexHandles(type);
}

HRESULT ZPdfViewEvent::onAnnotationResize(ZVIEW_POINTER_ARGS)
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!manager)
        return S_OK;
    switch (pointerCode(message, button)) {
    case CodeMove:
        // Shift is read from each move event, so pressing or letting go of it during the drag
        // counts from the next move on.
        if (manager->IsResizing())
            manager->ResizeTo(x, y, (flags & FlagShift) != 0);
        return S_CMD_NOTHANDLED;
    case CodeLeftUp:
        if (!manager->IsResizing())
            return S_CMD_NOTHANDLED;
        manager->EndResize(false);
        return S_OK;
    case CodeLeftDragStart:
        // The permission is checked only once a resize is possible, so a drag with nothing to
        // resize does not reach that check.
        if (canStartResize()
            && moranehelper::CheckDocumentPermission(m_document, kAnnotatePermission, true)) {
            m_document->PrepareInteraction();
            manager->BeginResize(x, y);
            // Kept as the host reads it: the modifier only for flags exactly 10.
            manager->SetResizeModifier(flags == kResizeModifierFlags);
        }
        return S_CMD_NOTHANDLED;
    default:
        return S_CMD_NOTHANDLED;
    }
}

// Unlike the move and resize handlers, this returns S_CMD_NOTHANDLED even for the release that
// ends its drag. S_OK comes back only when there is no manager.
HRESULT ZPdfViewEvent::onSecondaryDrag(ZVIEW_POINTER_ARGS)
{
    IZPdfAnnotationManager* manager = m_document ? m_document->GetAnnotationManager() : nullptr;
    if (!manager)
        return S_OK;
    switch (pointerCode(message, button)) {
    case CodeLeftDragStart:
        manager->BeginSecondaryDrag(x, y);
        break;
    case CodeMove:
        // Moves also arrive when no drag has begun, so both this and the release ask the manager
        // first.
        if (manager->IsSecondaryDragging())
            manager->SecondaryDragTo(x, y);
        break;
    case CodeLeftUp:
        if (manager->IsSecondaryDragging())
            manager->EndSecondaryDrag(x, y);
        break;
    default:
        break;
    }
    return S_CMD_NOTHANDLED;
}
