// Context menus: which named host menu a right click opens, the annotation
// and content-editing menus, and the left-release step of the catalog menu,
// polygon finishing and annotation clicks.
#include <QCoreApplication>
#include <QPoint>
#include <QVariant>
#include <algorithm>

#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/notify_records.h"
#include "view/int_range.h"
#include "view/view_event.h"

namespace {
constexpr int kEditKindContent = 7;
constexpr int32_t kTypeFreeText = 3;
constexpr int32_t kTypeChild = 7;
constexpr int32_t kTypeNoMenu = 15;
constexpr int32_t kTypeMarkupPopup = 32;
constexpr int32_t kTypeSignatureField = 34;
constexpr int32_t kTypeSignature = 36;
constexpr int32_t kTypeStamp38 = 38;
constexpr int32_t kToolSignature = 35;
constexpr uint32_t kNotifySuperNoteState = 539;
constexpr uint32_t kNotifyCatalogHit = 1169;
constexpr uint32_t kNotifyLeftReleaseDone = 1170;
constexpr int kEditorModeVideo = 8;
constexpr int kEditorModeAudio = 9;
// How far the catalog menu keeps from its area, and its width at the view's right edge.
constexpr double kCatalogMenuGap = 6.0;
constexpr int kCatalogMenuWidth = 104;
// Name of a property on the application object. onLeftUpCatalogSelect reads it and sets it back,
// so one setting affects one release.
const char* const kPolygonFinished = "IsJustFinishedDrawPolygonShape";

// The annotation the point hits, the parent of a child annotation.
PdfAnnotationHandle annotationAt(IZPdfAnnotationManager* annotations, int32_t x, int32_t y)
{
    return annotations->HitTest(QPoint(x, y), 0, 3);
}

// The content-editing menu of a content selection kind; null for none.
const WCHAR* editModeMenu(int32_t kind)
{
    switch (kind) {
    case 0:
        return u"MixedEditRightMenu";
    case 1:
    case 10:
        return u"MixedEditTextRightMenu";
    case 3:
        return u"PathEditRightMenu";
    case 4:
        return u"VectorDiagramEditRightMenu";
    case 9:
        return u"MixedEditMultipleSelectMenu";
    case 12:
        return u"MultiplePathEditMenu";
    case 13:
        return u"MultipleVectorDiagramEditMenu";
    case 15:
        return u"TableEditRightMenu";
    default:
        return nullptr;
    }
}

// The view rectangle of a catalog area: its corners as the page view shows
// them, ordered by the page's rotation, on the page view's place.
QRectF catalogRect(IZPdfPageView* pageView, int32_t pageRotation, const PdfCatalogArea& area)
{
    const int32_t shown = pageView->GetRotation();
    const QPointF a = pageView->PageToView(area.x0, area.y1, shown);
    const QPointF b = pageView->PageToView(area.x1, area.y0, shown);
    double left, right, top, bottom;
    // Worked through: with rotation 0, a = (10, 20) and b = (110, 70) give left 10, top 20, right
    // 110, bottom 70. With rotation 1 the x values come swapped, a = (110, 20) and b = (10, 70),
    // and taking left from b gives the same rectangle.
    switch (pageRotation) {
    case 0:
        left = a.x(), right = b.x(), top = a.y(), bottom = b.y();
        break;
    case 1:
        left = b.x(), right = a.x(), top = a.y(), bottom = b.y();
        break;
    case 2:
        left = b.x(), right = a.x(), top = b.y(), bottom = a.y();
        break;
    case 3:
        left = a.x(), right = b.x(), top = b.y(), bottom = a.y();
        break;
    default:
        // An empty rectangle contains no point, so for a rotation outside 0 to 3 the caller turns
        // the highlight off and opens no menu.
        return QRectF();
    }
    // The mapped corners are relative to the page view; with the page at (50, 100), a left top of
    // (10, 20) becomes (60, 120).
    const QRectF page = pageView->GetRect();
    return QRectF(QPointF(left, top), QPointF(right, bottom)).translated(page.left(), page.top());
}
} // namespace

// Tries the possible menus from the most specific to the most general: the object under the point,
// then the annotation there, then the mode of the document or the window, then selected text, and
// last the empty view. Every path returns S_OK, so the result does not tell whether a menu opened.
HRESULT ZPdfViewEvent::showContextMenuAt(int32_t x, int32_t y)
{
    IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
    ComPtr<IZPdfDocument> document;
    if (!window || !m_view || !m_document
        || FAILED(m_document->QueryInterface(IID_IZPdfDocument, document.putVoid())) || !document)
        return S_OK;
    IZPdfEditor* editor = document->GetEditor();
    IZPdfTextSelection* text = document->GetTextSelection();
    IZPdfAnnotationManager* annotations = document->GetAnnotationManager();
    if (!editor || !text || !annotations || document->IsCollection())
        return S_OK;
    Hold hold(this);

    // Reset first, so a menu for an empty spot does not act on the annotation of an earlier click.
    // showAnnotationMenu sets it again for the menus that need one.
    annotations->SetCurrentAnnotation(PdfAnnotationHandle());
    m_view->SetContextPoint(QPoint(x, y));
    ZPdfObjectUnderPoint under(m_view, QPointF(x, y));
    if (auto* object = static_cast<IZObjectEditor*>(under.object())) {
        PdfAnnotationHandle h = annotationAt(annotations, x, y);
        // A child annotation is replaced by its parent for the notification below; if the parent
        // is not valid, the child itself is kept.
        if (annotations->GetAnnotationType(h, 0) == kTypeChild) {
            const PdfAnnotationHandle parent = annotations->GetParentAnnotation(h);
            if (annotations->IsValid(parent))
                h = parent;
        }
        if (document->IsSuperNoteMode() && annotations->IsValid(h)) {
            tvoPdfAnnotationUpdateStateNotify record(
                kNotifySuperNoteState, m_view, h, int32_t(m_view->GetContextValue(0)));
            m_view->Notify(&record);
        }
        m_view->ForwardPress(object, 0);
        QRectF pageRect;
        m_view->GetPageRect(&pageRect, object->GetPageIndex(true), false);
        IZPdfViewLayout* layout = m_view->GetViewLayout();
        // The object tests points in its own coordinates, so the click is converted with the
        // page's rectangle and the layout's rotation, taken as 0 when there is no layout.
        const QPointF p
            = object->ViewToObject(x, y, pageRect, layout ? layout->GetRotation() : 0, false);
        // A form field being filled in keeps its own menu.
        if (!document->IsFormEditMode() && canEditForms()
            && object->ContainsPoint(float(p.x()), float(p.y()))
            && document->GetEditKind() != kEditKindContent)
            return S_OK;
    }

    // Only S_CMD_NOTHANDLED leaves the choice to the code below. S_OK means the annotation step
    // has settled the click, sometimes with no menu at all.
    if (showAnnotationMenu(x, y) != S_CMD_NOTHANDLED)
        return S_OK;

    // The order of the tests is the order of priority: form editing wins over the pointer mode,
    // and the pointer mode over selected text.
    const WCHAR* menu = nullptr;
    if (document->IsFormEditMode()) {
        menu = u"FormEditRightMenu";
    } else if (window->GetPointerMode() != 0) {
        menu = u"ViewportNone";
    } else if (text->ContainsPoint(x, y)) {
        // A right click on selected text while reading opens nothing and keeps the selection.
        if (m_view->IsReadingMode())
            return S_OK;
        menu = u"CopyMenu";
    } else {
        // A click beside the selected text drops the selection, and the view is refreshed before a
        // menu opens over it.
        text->Clear();
        m_view->Refresh(0);
        // In content editing the selection kind picks the menu. A kind without one opens nothing;
        // there is no fallback to ViewportNone.
        if (document->GetEditKind() == kEditKindContent) {
            showEditModeMenu(x, y);
            return S_OK;
        }
        menu = u"ViewportNone";
    }
    showNamedMenu(menu, x, y, false);
    return S_OK;
}

// Returns S_CMD_NOTHANDLED in two cases, on which showContextMenuAt goes on to the general menus:
// no annotation to act on outside placement mode, and an annotation that has no context menu.
// Missing services return S_OK, which ends the search without a menu.
HRESULT ZPdfViewEvent::showAnnotationMenu(int32_t x, int32_t y)
{
    IZPdfAnnotationManager* annotations = m_document ? m_document->GetAnnotationManager() : nullptr;
    IZPdfTextSelection* text = m_document ? m_document->GetTextSelection() : nullptr;
    if (!m_view || !annotations || !text)
        return S_OK;
    // Measuring comes before the hit test, so its menu opens whatever lies under the pointer.
    if (annotations->IsMeasuring()) {
        showNamedMenu(u"MeasureToolRBmenu", x, y, false);
        return S_OK;
    }
    const PdfAnnotationHandle h = annotationAt(annotations, x, y);
    const bool placement = m_document->IsPlacementMode();
    // Type 15 is treated as if nothing had been hit.
    if (!annotations->IsValid(h) || annotations->GetAnnotationType(h, 0) == kTypeNoMenu) {
        if (!placement)
            return S_CMD_NOTHANDLED;
        // On a signed document the placement menu is left out, but S_OK is still returned, so no
        // general menu takes its place.
        if (!m_document->IsSigned()) {
            annotations->SetCurrentAnnotation(PdfAnnotationHandle());
            showNamedMenu(u"CommentSignFieldMenu", x, y, false);
        }
        m_view->Refresh(0);
        return S_OK;
    }

    // Done before the HasContextMenu test, so the text selection is gone even when the click is
    // passed back as not handled.
    text->Clear();
    if (annotations->HasContextMenu(h) == 0)
        return S_CMD_NOTHANDLED;
    const int32_t type = annotations->GetAnnotationType(h, 0);
    // In placement mode an annotation other than a signature field counts as an empty spot: the
    // current annotation is cleared and the field menu opens.
    if (placement && type != kTypeSignatureField) {
        annotations->SetCurrentAnnotation(PdfAnnotationHandle());
        showNamedMenu(u"CommentSignFieldMenu", x, y, false);
        return S_OK;
    }

    const WCHAR* menu = nullptr;
    switch (type) {
    case kTypeFreeText:
        // While an annotation is being edited, neither the selection nor the popup note is
        // touched, and the menu for the text selection opens instead.
        if (!annotations->IsValid(annotations->GetEditingAnnotation())) {
            annotations->ClearSelection();
            if (!m_document->IsSigned())
                annotations->OpenPopupNote(h, 0, 1);
            menu = u"FreeTextMenu";
        } else {
            menu = u"FreeTextSelectionMenu";
        }
        break;
    case kTypeSignature:
        annotations->ClearSelection();
        // A signed document only skips opening the note; the signature menu is shown either way.
        if (!m_document->IsSigned())
            annotations->OpenPopupNote(h, 0, 1);
        menu = annotations->IsBatchSignature(h) ? u"CommentSignMenuBatch" : u"CommentSignMenu";
        break;
    case kTypeSignatureField:
        annotations->ClearSelection();
        // Outside placement mode the field still becomes current and gets its menu, only without
        // the popup note.
        if (placement)
            annotations->OpenPopupNote(h, 0, 1);
        annotations->SetCurrentAnnotation(h);
        menu = u"CommentSignFieldMenu";
        break;
    default:
        annotations->ClearSelection();
        annotations->OpenPopupNote(h, 0, 1);
        annotations->SetCurrentAnnotation(h);
        if (m_document->IsSuperNoteMode()) {
            menu = u"SuperNoteRightMenu";
        } else if (annotations->IsFormFieldType(type)) {
            // Outside form editing a form field gets selected, not a menu.
            if (!m_document->IsFormEditMode()) {
                m_view->Refresh(0);
                return S_OK;
            }
            menu = u"CommentFormFiledMenu";
        } else {
            // The popup's state is read before ClearTransientState, so that call cannot change
            // which of the two menus is chosen.
            const bool open = annotations->IsPopupOpen(annotations->GetPopupOf(h));
            m_view->ClearTransientState(0);
            menu = open ? u"CommentMenuClose" : u"CommentMenu";
        }
        break;
    }
    // Each case that gets here has set menu, so it is never null at this point.
    showNamedMenu(menu, x, y, false);
    m_view->Refresh(0);
    return S_OK;
}

// The return value does not say whether a menu opened: it is S_CMD_NOTHANDLED either way, and
// S_FALSE only without a text selection or editor object.
HRESULT ZPdfViewEvent::showEditModeMenu(int32_t x, int32_t y)
{
    IZPdfTextSelection* text = m_document ? m_document->GetTextSelection() : nullptr;
    IZPdfEditor* editor = m_document ? m_document->GetEditor() : nullptr;
    if (!text || !editor)
        return S_FALSE;
    const int32_t kind = editor->GetSelectionKind(-1);
    if (kind == 10)
        text->SetInputPoint(QPoint(x, y));
    if (const WCHAR* menu = editModeMenu(kind))
        showNamedMenu(menu, x, y, false);
    return S_CMD_NOTHANDLED;
}

// The result tells onLeftUpCatalogSelect whether to go on; false ends the release there, before
// the signature handling and the final notification. The caller must have checked the view, the
// document, the annotation manager and the text selection, as none is tested here.
bool ZPdfViewEvent::annotationClickStep(const PdfAnnotationHandle& h, int32_t x, int32_t y)
{
    IZPdfAnnotationManager* annotations = m_document->GetAnnotationManager();
    IZPdfTextSelection* text = m_document->GetTextSelection();
    // With text selected the click does nothing to the annotation, but true lets the rest of the
    // release run.
    if (text->GetSegmentCount() > 0)
        return true;
    const int32_t type = annotations->GetAnnotationType(h, 0);
    if (m_view->IsReadingMode() && (type == kTypeSignature || type == kTypeStamp38))
        return true;
    IZPdfMediaManager* media = m_document->GetMediaManager();
    IZPdfEditor* editor = m_document->GetEditor();
    if (media && editor && media->GetEditState() == 3) {
        // While media is edited, a click elsewhere ends the release.
        if (!annotations->IsMediaAnnotation(h))
            return false;
        // The mode changes only when it does not fit the media hit: an audio in mode 8 enters
        // audio editing, while a video in mode 8 leaves the mode alone.
        const bool audio = media->IsAudio(h);
        if (!audio && editor->GetEditMode() != kEditorModeVideo)
            editor->EnterVideoEditing();
        else if (audio && editor->GetEditMode() != kEditorModeAudio)
            editor->EnterAudioEditing();
    }
    // Compares two truths: in placement mode only a signature field (34) passes, outside it only
    // the other types. Placement with type 3 is true against false, so no note opens; without
    // placement, type 3 is false against false and one does, unless it is a form field type.
    if (m_document->IsPlacementMode() == (type == kTypeSignatureField)
        && !annotations->IsFormFieldType(type))
        annotations->OpenPopupNote(h, 0, 1);
    IZViewTool* tools = m_view->GetToolController();
    if (tools && type != kTypeMarkupPopup)
        tools->OnAnnotationClick();
    IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
    // Uses the stored hit record and not the annotation's type: only kinds 16 to 19 send the click
    // point to the main window.
    if (window && m_hit.kind >= 16 && m_hit.kind <= 19) {
        tvoPdfMainWindowNotify record(kNotifyCatalogHit, window);
        record.value = QVariant::fromValue(QPoint(x, y));
        window->Notify(&record);
    }
    return true;
}

// Runs in a fixed order: the catalog area, a just finished polygon, the selection, the annotation
// under the pointer, and last the notification to the main window. Once the needed objects are
// there, every path returns S_CMD_NOTHANDLED.
HRESULT ZPdfViewEvent::onLeftUpCatalogSelect(ZVIEW_POINTER_ARGS)
{
    if (!m_view || !m_document)
        return S_OK;
    IZPdfAnnotationManager* annotations = m_document->GetAnnotationManager();
    IZPdfTextSelection* text = m_document->GetTextSelection();
    IZPdfCatalog* catalog = m_document->GetCatalog();
    if (!annotations || !text || !catalog)
        return S_OK;
    Hold hold(this);

    std::vector<PdfCatalogArea> areas;
    catalog->GetAreas(&areas);
    IZObjectEditor* object = m_view->GetObjectEditor();
    // The page is that of the object being edited when there is one, otherwise the current page,
    // and not necessarily the page under the pointer.
    const int32_t page = object ? object->GetPageIndex(true) : m_view->GetCurrentPage();
    if (!areas.empty()) {
        IZPdfPageView* pageView = m_view->GetPageView(page);
        // Takes the first area listed for the page; further areas on the same page are not looked
        // at.
        const auto area = std::find_if(areas.begin(), areas.end(),
            [page](const PdfCatalogArea& a) { return int32_t(a.page) == page; });
        // Without a page view the highlight goes off. A page that is shown but has no area leaves
        // the highlight as it was.
        if (!pageView) {
            m_view->SetCatalogHighlight(false, true);
        } else if (area != areas.end()) {
            const QRectF rect = catalogRect(pageView, m_document->GetPageRotation(page), *area);
            IZPdfEditor* editor = m_document->GetEditor();
            // The menu needs the click inside the area with nothing else going on: not reading,
            // the editor absent or in mode 0, and the document's edit kind 0.
            if (rect.contains(QPointF(x, y)) && !m_view->IsReadingMode()
                && (!editor || editor->GetEditMode() == 0) && m_document->GetEditKind() == 0) {
                m_view->SetCatalogHighlight(true, true);
                int32_t w = 0;
                int32_t h = 0;
                m_view->GetViewportSize(&w, &h);
                // In a view 800 wide, a corner at x 500 puts the menu at 506, 6 to the right of
                // the area. A corner at 800 or beyond puts it at 800 - 104 = 696.
                const QPointF corner = rect.topRight();
                // At the view's right edge the menu opens inside the view.
                // In double, held to the int range: the host's sizes may lie at its ends.
                const int32_t menuX = zview::clampToInt(
                    w > corner.x() ? corner.x() + kCatalogMenuGap : double(w) - kCatalogMenuWidth);
                // An area that starts above the view would place the menu out of sight, so a
                // corner at y -20 gives 6, while one at 300 stays 300.
                const int32_t menuY
                    = corner.y() < 0 ? int32_t(kCatalogMenuGap) : zview::clampToInt(corner.y());
                showNamedMenu(u"CatalogSelectMenu", menuX, menuY, false);
            } else {
                m_view->SetCatalogHighlight(false, true);
            }
        }
    }

    QObject* appObject = QCoreApplication::instance();
    if (appObject && appObject->property(kPolygonFinished).toBool()) {
        // Cleared before returning, so only the release that finished the polygon is cut short.
        // That release skips the selection, the annotation click and the notification to the main
        // window, but the catalog part above has already run.
        appObject->setProperty(kPolygonFinished, false);
        m_view->Refresh(0);
        return S_CMD_NOTHANDLED;
    }

    // A move or resize still in progress works on the selected annotation, so the selection is
    // kept until it is over.
    if (!annotations->IsMoving() && !annotations->IsResizing())
        annotations->ClearSelection();
    const PdfAnnotationHandle h = annotationAt(annotations, x, y);
    const int32_t tool = currentToolType();
    if (annotations->IsValid(h)) {
        // On a signed document annotationClickStep is not run at all, and the release goes on to
        // the signature handling.
        if (!m_document->IsSigned() && !annotationClickStep(h, x, y))
            return S_CMD_NOTHANDLED;

        // Tested again because annotationClickStep can open a note or switch the media editing
        // mode; h still names the annotation found before that.
        const PdfAnnotationHandle field = annotationAt(annotations, x, y);
        IZPdfPageClipTool* clip = m_view->GetPageClipTool();
        // On a signed document a signed field shows its signature information, unless the
        // signature tool is in use. The other branch asks for a signature only with no tool
        // chosen, outside placement mode, and with a page clip tool that exists and is inactive.
        if (m_document->IsSigned() && annotations->IsSignedSignatureField(field)
            && tool != kToolSignature) {
            annotations->OpenPopupNote(h, 0, 1);
            annotations->ActivateSignatureAt(QPoint(x, y));
            showSignatureInfo();
        } else if (annotations->IsSignableSignatureField(field) && tool == 0
            && !m_document->IsPlacementMode() && clip && !clip->IsActive()
            && !moranehelper::IsPdfReadOnlyModeSupported()) {
            // Signing waits for the event loop; the handle travels by value.
            emit signalClickSignField(field);
        }
    }

    // Sent only when the release ran to its end: a finished polygon and a click that
    // annotationClickStep stopped both return earlier without it.
    if (IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr) {
        tvoPdfMainWindowNotify record(kNotifyLeftReleaseDone, window);
        window->Notify(&record);
    }
    m_view->Refresh(0);
    return S_CMD_NOTHANDLED;
}
