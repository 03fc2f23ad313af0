#include "services/edit_modes.h"

#include <utility>

#include "framework/host/annotmanager.h"
#include "framework/host/editing.h"
#include "services/permissions.h"

namespace moranehelper {

namespace {

// The view and content editor of a document; false when either is missing.
bool viewAndEditor(IZPdfDocument* document, IZPdfView** view, IZPdfEditor** editor)
{
    *view = document->GetView();
    if (!*view)
        return false;
    *editor = document->GetEditor();
    return *editor != nullptr;
}

// The editor of a document whose content editor is in `mode`, else null.
IZPdfEditor* editorInMode(
    IZPdfMainWindow* mainWindow, IZPdfDocument* document, int mode, IZPdfView** view)
{
    IZPdfEditor* editor = nullptr;
    if (!mainWindow || !document || !viewAndEditor(document, view, &editor))
        return nullptr;
    return editor->GetEditMode() == mode ? editor : nullptr;
}

struct TypeTool {
    unsigned type;
    int tool;
};
constexpr TypeTool kToolOfType[] = {
    { 1, 1 },
    { 3, 2 },
    { 4, 4 },
    { 5, 7 },
    { 6, 6 },
    { 7, 9 },
    { 8, 11 },
    { 9, 10 },
    { 10, 3 },
    { 11, 12 },
    { 13, 13 },
    { 16, 15 },
    { 17, 14 },
    { 18, 16 },
    { 19, 17 },
    { 20, 19 },
    { 21, 18 },
    { 23, 24 },
    { 24, 30 },
    { 34, 37 },
    { 38, 22 },
    { 40, 25 },
    { 41, 27 },
    { 42, 28 },
    { 43, 29 },
    { 47, 33 },
};

} // namespace

void ShowHiddenAnnotations(IZPdfDocument* document)
{
    if (document && document->AreAnnotationsHidden())
        document->SetAnnotationsHidden(false);
}

bool EnterGraffitiMode(IZApplication* app, int penType, bool setPen)
{
    if (!app)
        return false;
    IZPdfDocument* document = app->GetActiveDocument();
    IZPdfMainWindow* mainWindow = app->GetMainWindow();
    if (!document || !mainWindow || !document->GetAnnotationManager())
        return false;
    if (!CheckDocumentPermission(document, PermAnnotate, true))
        return false;
    ShowHiddenAnnotations(document);
    // Callers take a read-only document as handled.
    if (document->IsReadOnly())
        return true;
    if (mainWindow->GetInkPenType() != penType || mainWindow->GetTool() != InkTool) {
        mainWindow->SetActiveAnnotationType(InkAnnotationType);
        mainWindow->SetTool(InkTool);
        mainWindow->SetInkPenType(penType);
    }
    mainWindow->SetGraffitiMode(true);
    if (setPen && mainWindow->GetSelectedPenType() != penType)
        mainWindow->SetSelectedPenType(penType);
    return true;
}

void ExitGraffitiMode(
    IZPdfMainWindow* mainWindow, IZPdfDocument* document, IZPdfView* view, bool refresh)
{
    if (!mainWindow)
        return;
    mainWindow->SetTool(0);
    mainWindow->SetGraffitiMode(false);
    if (!document || !view || !refresh)
        return;
    // Ink selected while drawing is let go with the tool.
    if (AreAllSelectedAnnotationsOfType(document, InkAnnotationType)) {
        if (IZPdfAnnotationManager* annotations = document->GetAnnotationManager())
            annotations->ClearSelection();
        view->Refresh(0);
    }
    mainWindow->UpdateContextualTab(u"CT_Graffiti");
}

bool LeaveImageEditMode(IZPdfMainWindow* mainWindow, IZPdfDocument* document)
{
    IZPdfView* view = nullptr;
    IZPdfEditor* editor = editorInMode(mainWindow, document, EditorModeImage, &view);
    if (!editor)
        return false;
    mainWindow->SetImageEditMode(false);
    editor->SetEditMode(EditorModeNone);
    document->SetImageEditing(false);
    if (IZViewTool* tool = view->GetToolController())
        tool->Clear();
    return true;
}

bool LeavePathEditMode(IZPdfMainWindow* mainWindow, IZPdfDocument* document)
{
    IZPdfView* view = nullptr;
    IZPdfEditor* editor = editorInMode(mainWindow, document, EditorModePath, &view);
    if (!editor)
        return false;
    mainWindow->SetPathEditMode(false);
    editor->SetEditMode(EditorModeNone);
    editor->SetPathShapeKind(0);
    document->SetPathEditing(false);
    return true;
}

bool LeaveEditorMode10(IZPdfMainWindow* mainWindow, IZPdfDocument* document)
{
    IZPdfView* view = nullptr;
    IZPdfEditor* editor = editorInMode(mainWindow, document, EditorModeOther, &view);
    if (!editor)
        return false;
    mainWindow->SetOtherEditMode(false);
    editor->SetEditMode(EditorModeNone);
    document->SetOtherEditing(false);
    return false;
}

bool LeaveFreeTextMode(IZPdfMainWindow* mainWindow, IZPdfDocument* document)
{
    if (!mainWindow || !document)
        return false;
    IZPdfEditor* editor = document->GetEditor();
    if (!editor)
        return false;
    mainWindow->SetTextEditMode(false);
    const int mode = editor->GetEditMode();
    if (mode != EditorModeNone && mode != EditorModeTextBox && mode != EditorModeTypewriter
        && mode != EditorModeCallout)
        return false;
    // Read before the reset: afterwards it is always 0 and the brush would stay on.
    const int editKind = document->GetEditKind();
    document->SetEditKind(0);
    if (mainWindow->GetPointerMode() != 1 && editKind != 0)
        editor->SetFormatBrush(false);
    document->SetTextEditing(false);
    document->SetEditState(0);
    editor->SetEditMode(EditorModeNone);
    return true;
}

void LeaveFormEditMode(IZPdfMainWindow* mainWindow, IZPdfDocument* document)
{
    if (!mainWindow || !document)
        return;
    IZPdfView* view = document->GetView();
    if (!view)
        return;
    IZPdfAnnotationManager* annotations = document->GetAnnotationManager();
    if (!annotations)
        return;
    mainWindow->SetTool(0);
    annotations->ClearSelection();
    document->SetFormEditMode(false);
    view->Refresh(0);
}

bool LeaveAllEditModes(IZPdfMainWindow* mainWindow, IZPdfDocument* document, bool keepSelection)
{
    if (!mainWindow || !document)
        return false;
    IZPdfView* view = nullptr;
    IZPdfEditor* editor = nullptr;
    if (!viewAndEditor(document, &view, &editor))
        return false;
    const int editKind = document->GetEditKind();
    const bool contentEditKind
        = editKind == 1 || editKind == 4 || editKind == 5 || editKind == 6 || editKind == 7;
    if (!contentEditKind && !editor->IsContentEditing())
        return false;

    mainWindow->SetImageEditMode(false);
    mainWindow->SetTextEditMode(false);
    mainWindow->SetPathEditMode(false);
    editor->SetFormatBrush(false);
    document->SetEditKind(0);
    document->SetTextEditing(false);
    document->SetHandTool(true, true);
    document->SetEditState(0);
    editor->SetEditMode(EditorModeNone);
    editor->SetPathShapeKind(0);
    document->SetImageEditing(false);
    document->SetPathEditing(false);
    if (IZViewTool* tool = view->GetToolController(); tool && !keepSelection)
        tool->Clear();
    editor->SetContentEditing(false);

    // The content-edit ribbon item would otherwise stay current.
    ComPtr<IZCurrentItem> item;
    mainWindow->GetCurrentItem(item.put());
    if (item && item->GetId() == 0x2500)
        mainWindow->ResetCurrentItem(1, 0);
    return true;
}

int AnnotationTypeToTool(int annotationType)
{
    const unsigned type = unsigned(annotationType);
    for (const TypeTool& entry : kToolOfType) {
        if (entry.type == type)
            return entry.tool;
    }
    return 0;
}

void GetSelectedPages(PdfPageSelection& out, IZApplication* app, bool flag)
{
    if (!app || !app->GetDocuments())
        return;
    ComPtr<IZPdfDocument> document;
    if (IZDocument* active = app->GetActiveDocument())
        active->QueryInterface(IID_IZPdfDocument, document.putVoid());
    PdfPageSelection fromDocument;
    bool haveDocumentSelection = false;
    if (document) {
        if (IZPdfPageSelection* selection = document->GetPageSelection()) {
            fromDocument = selection->GetSelection();
            haveDocumentSelection = true;
        }
    }
    // Without a view there is no current page to fall back on.
    IZPdfView* view = app->GetActiveView();
    if (!view)
        return;
    if (haveDocumentSelection)
        out = std::move(fromDocument);
    if (out.isEmpty()) {
        out.isList = true;
        out.pages.push_back(view->GetCurrentPage());
    }
    // In the thumbnail layout the thumbnails' selection wins, even when empty.
    IZPdfViewLayout* layout = view->GetViewLayout();
    if (!layout || layout->GetPageLayout() != ThumbnailPageLayout
        || !view->IsPaneShown(ThumbnailPane))
        return;
    out.reset();
    IZPdfViewPanes* panes = view->GetPanes();
    IUnknown* pane = panes ? panes->GetPane(ThumbnailPane) : nullptr;
    if (!pane)
        return;
    ComPtr<IZPdfThumbnailPane> thumbnails;
    pane->QueryInterface(IID_IZPdfThumbnailPane, thumbnails.putVoid());
    if (thumbnails)
        out = thumbnails->GetSelectedPages(flag);
}

bool AreAllSelectedAnnotationsOfType(IZPdfDocument* document, int annotationType)
{
    if (!document)
        return false;
    IZPdfAnnotationManager* annotations = document->GetAnnotationManager();
    if (!annotations)
        return false;
    // Copied: the manager may change its selection while it is asked.
    const PdfAnnotationSet selected = annotations->GetSelectedAnnotation();
    if (selected.empty())
        return false;
    for (const PdfAnnotationHandle& handle : selected) {
        if (annotations->GetAnnotationType(handle, 0) != annotationType)
            return false;
    }
    return true;
}

} // namespace moranehelper

ZPdfObjectUnderPoint::ZPdfObjectUnderPoint(IZPdfView* view, const QPointF& point)
    : m_view(view)
    , m_point(point)
{
    if (m_view)
        m_object = m_view->BeginObjectAtPoint(&m_point);
}

ZPdfObjectUnderPoint::~ZPdfObjectUnderPoint()
{
    if (m_object)
        m_view->EndObjectAtPoint(&m_point);
}
