// Small helpers that every handler family of the view sink shares.
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "view/view_event.h"

// Gives 0 when there is no application or main window, so a caller cannot tell that case from a
// window whose tool is 0.
int32_t ZPdfViewEvent::currentToolType() const
{
    IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
    return window ? window->GetTool() : 0;
}

int32_t ZPdfViewEvent::currentPointerMode() const
{
    IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
    return window ? window->GetPointerMode() : 0;
}

// The page lookup alone does not decide: the point must also lie inside the valid rectangle of the
// page found, so a point matched to a page but outside its rectangle counts as off the page.
bool ZPdfViewEvent::isPointOnPage(int32_t x, int32_t y) const
{
    if (!m_view)
        return false;
    const QPoint point(x, y);
    const int32_t page = m_view->PageAtPoint(&point);
    if (page < 0)
        return false;
    QRectF rect;
    m_view->GetPageRect(&rect, page, true);
    return rect.isValid() && rect.contains(point);
}

uint64_t ZPdfViewEvent::pageObjectStateAt(int32_t x, int32_t y) const
{
    if (!m_document || !m_view)
        return 0;
    const QPoint point(x, y);
    const int32_t page = m_view->PageAtPoint(&point);
    if (page < 0)
        return 0;
    IZPdfPageObject* object = m_view->GetPageObject(page);
    return object ? object->GetState() : 0;
}

// The page comes from the object, not from the point, so a point over another page is still
// expressed relative to the object's own page. Without a layout the rotation counts as 0.
QPointF ZPdfViewEvent::objectPointAt(IZObjectEditor* object, int32_t x, int32_t y) const
{
    if (!object || !m_view)
        return QPointF();
    const int32_t page = object->GetPageIndex(1);
    QRectF pageRect;
    m_view->GetPageRect(&pageRect, page, false);
    IZPdfViewLayout* layout = m_view->GetViewLayout();
    const int32_t rotation = layout ? layout->GetRotation() : 0;
    return object->ViewToObject(x, y, pageRect, rotation, false);
}

// The numbering is irregular, so it cannot be computed: tool 10 gives 9 while tool 11 gives 8. Any
// tool not listed gives 3, including the 0 that currentToolType answers without a window.
int32_t ZPdfViewEvent::toolToAnnotationType(int32_t tool)
{
    switch (tool) {
    case 1:
        return 1;
    case 3:
        return 10;
    case 4:
        return 4;
    case 6:
        return 6;
    case 7:
        return 5;
    case 9:
        return 7;
    case 10:
        return 9;
    case 11:
        return 8;
    case 33:
        return 47;
    default:
        return 3;
    }
}
