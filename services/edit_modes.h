// Switching the interaction state of a PDF window together: the main
// window's tools and edit-mode toolbars, the document's edit flags and the
// content editor's mode; the ink tool; the tool of an annotation type; the
// pages an operation applies to; the object under a view point.
#pragma once

#include <QPointF>

#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "services/page_selection.h"

namespace moranehelper {

// Editor modes the helpers leave.
enum EditorMode {
    EditorModeNone = 0,
    EditorModeTextBox = 2,
    EditorModeTypewriter = 3,
    EditorModeImage = 4,
    EditorModeCallout = 6,
    EditorModePath = 7,
    EditorModeOther = 10,
};

constexpr int InkTool = 24;
constexpr int InkAnnotationType = 23;
constexpr int ThumbnailPane = 7;
constexpr int ThumbnailPageLayout = 4;

void ShowHiddenAnnotations(IZPdfDocument* document);
// Switches the main window to the ink tool with the pen type.
bool EnterGraffitiMode(IZApplication* app, int penType, bool setPen);
void ExitGraffitiMode(
    IZPdfMainWindow* mainWindow, IZPdfDocument* document, IZPdfView* view, bool refresh);
// Each leaves its own editor mode only; true when it acted.
bool LeaveImageEditMode(IZPdfMainWindow* mainWindow, IZPdfDocument* document);
bool LeavePathEditMode(IZPdfMainWindow* mainWindow, IZPdfDocument* document);
// Answers false even when it acted; callers rely on it.
bool LeaveEditorMode10(IZPdfMainWindow* mainWindow, IZPdfDocument* document);
bool LeaveFreeTextMode(IZPdfMainWindow* mainWindow, IZPdfDocument* document);
void LeaveFormEditMode(IZPdfMainWindow* mainWindow, IZPdfDocument* document);
// Switches every content-edit mode off; true when it acted.
bool LeaveAllEditModes(IZPdfMainWindow* mainWindow, IZPdfDocument* document, bool keepSelection);
// The main-window tool of an annotation type, 0 when it has none.
int AnnotationTypeToTool(int annotationType);
// The pages a page operation applies to; `out` is left as it was without a
// document manager or an active view.
void GetSelectedPages(PdfPageSelection& out, IZApplication* app, bool flag);
bool AreAllSelectedAnnotationsOfType(IZPdfDocument* document, int annotationType);

} // namespace moranehelper

// Asks the view for the object under a point for the life of one handler
// call; every object it was handed is ended exactly once.
class ZPdfObjectUnderPoint {
public:
    ZPdfObjectUnderPoint(IZPdfView* view, const QPointF& point);
    ~ZPdfObjectUnderPoint();
    ZPdfObjectUnderPoint(const ZPdfObjectUnderPoint&) = delete;
    ZPdfObjectUnderPoint& operator=(const ZPdfObjectUnderPoint&) = delete;

    void* object() const { return m_object; }

private:
    IZPdfView* m_view;
    QPointF m_point;
    void* m_object = nullptr;
};
