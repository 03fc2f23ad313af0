// The sub-objects of a PDF view that its event sink works with: the hit
// record, panes, tools and tool controller, timer and cursor services, the
// tooltip window, page views and page objects, the page object being edited,
// the text selection and the document's editing helpers. Getters return
// borrowed pointers.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QVector>
#include <cstdint>

#include "framework/host/annotation.h"
#include "platform/com/com.h"

class QObject;
struct tvoNotify;

// What IZPdfView::HitTest found at a view point: the kind (0 to 80), a flag
// (1 = on an object, 12 = over a form-fill mark) and words the host keeps.
struct PdfHitRecord {
    uint16_t kind = 0;
    uint16_t flag = 0;
    uint32_t hostWords[4] = {};
};
static_assert(sizeof(PdfHitRecord) == 20, "the host fills 20 bytes");

// Pointer results of the host's tools and panes: S_CMD_NOTHANDLED passes on.
struct IZPaneInput : IUnknown {
    virtual HRESULT OnPointer(uint32_t message, uint32_t button, uint32_t flags, int32_t x,
                              int32_t y)
        = 0;
    virtual HRESULT OnCommand(uint32_t command) = 0;
};

struct IZPdfViewPane : IZPaneInput {
    virtual int32_t GetId() = 0;
    virtual bool IsDisabled() = 0;
};

struct IZPdfViewPanes : IZPaneInput {
    virtual HRESULT EnablePane(int32_t id) = 0;
    virtual IZPdfViewPane* GetPane(int32_t id) = 0;
};

// What every tool of the view has: it can be active and take pointer events.
struct IZViewInputTool : IUnknown {
    virtual bool IsActive() = 0;
    virtual HRESULT OnPointer(uint32_t message, uint32_t button, uint32_t flags, int32_t x,
                              int32_t y)
        = 0;
};

struct IZPdfPageClipTool : IZViewInputTool {
    virtual void SetActive(bool active, bool refresh) = 0;
};
struct IZPdfPathMaskTool : IZViewInputTool {};
struct IZPdfLinkTool : IZViewInputTool {};
struct IZPdfSplitTool : IZViewInputTool {
    virtual void Deactivate() = 0;
};
// The view's tool controller (selection and shape tools).
struct IZViewTool : IZViewInputTool {
    virtual bool IsSelecting() = 0;
};
// The object that lets a page object be dragged out of the view.
struct IZDragOut : IZViewInputTool {};
struct IZPdfOverlayTool : IZViewInputTool {};
struct IZPdfReadingOrderTool : IZViewInputTool {};
struct IZPdfAssistTool : IZViewInputTool {};

// The document's form-design tool.
struct IZPdfFormEditTool : IUnknown {
    virtual void SetHitKind(uint16_t kind) = 0;
    virtual HRESULT OnPointer(uint32_t message, uint32_t button, uint32_t flags, int32_t x,
                              int32_t y)
        = 0;
};

// Hand-written notes drawn over the pages.
struct IZSuperNoteLayer : IUnknown {
    virtual int32_t GetCurrentPage() = 0;
    // True when a redraw is due.
    virtual bool Deselect() = 0;
    // Page-local point; 0 = taken.
    virtual int32_t OnPointer(uint32_t message, uint32_t button, uint32_t flags, int32_t x,
                              int32_t y, int32_t page)
        = 0;
    virtual bool HitTest(int32_t x, int32_t y, int32_t page) = 0;
};

// Host timers of a view; the id is written by SetTimer and reported by the
// view's timer event.
struct IZViewTimerService : IUnknown {
    virtual HRESULT SetTimer(int32_t* id, int32_t delayMs) = 0;
    virtual HRESULT KillTimer(int32_t* id) = 0;
};

struct IZCursorService : IUnknown {
    virtual int32_t GetCursor() = 0;
    virtual void SetCursor(int32_t id) = 0;
    virtual int32_t GetCursorPosX() = 0;
    virtual int32_t GetCursorPosY() = 0;
};

// Sees the notifications that pass the tooltip window; implemented by the library.
struct IZCoreNotifyFilter {
    virtual ~IZCoreNotifyFilter() = default;
    virtual int32_t OnNotify(tvoNotify* record) = 0;
};

// The application's tooltip window.
struct IZTooltipWindow : IUnknown {
    virtual HRESULT AddNotifyFilter(IZCoreNotifyFilter* filter) = 0;
    virtual HRESULT RemoveNotifyFilter(IZCoreNotifyFilter* filter) = 0;
    virtual HRESULT Hide() = 0;
};

// One page as the view shows it.
struct IZPdfPageView : IUnknown {
    // View coordinates.
    virtual QRectF GetRect() = 0;
};

// The content of one page.
struct IZPdfPageObject : IUnknown {
    virtual uint64_t GetState() = 0;
};

// A page object (text box, image, path ...) under the pointer or being edited.
struct IZObjectEditor : IUnknown {
    virtual bool IsActive() = 0;
    virtual bool ExecuteCommand(uint32_t command, int32_t flags) = 0;
    // left, top, width, height in page units.
    virtual bool GetCaretRect(float (*rect)[4]) = 0;
    virtual int32_t GetPageIndex(int32_t flags) = 0;
    virtual int64_t GetObjectId(int32_t flags) = 0;
    virtual int32_t GetObjectKind() = 0;
    virtual QPointF ViewToObject(int32_t x, int32_t y, const QRectF& pageRect, int32_t rotation,
                                 bool flag)
        = 0;
    virtual void ApplyToolAt(float x, float y) = 0;
    virtual void EndEditing() = 0;
};

// The document's content editor.
struct IZPdfEditor : IUnknown {
    virtual HRESULT OnPointer(uint32_t message, uint32_t button, uint32_t flags, int32_t x,
                              int32_t y)
        = 0;
    virtual int64_t GetCurrentObjectId() = 0;
    virtual void ReleaseCurrentObject(int32_t flags) = 0;
    virtual int32_t GetPathShapeKind() = 0;
    virtual bool IsDrawingShape() = 0;
    virtual int32_t GetEditMode() = 0;
    virtual void EndPointerAction() = 0;
};

struct IZPdfTextSelection : IUnknown {
    virtual void SetInputPoint(const QPoint& point) = 0;
    virtual void Clear() = 0;
    // The rubber-band rectangle, view coordinates.
    virtual QRect GetRect() = 0;
};

struct IZPdfFormManager : IUnknown {
    virtual bool IsMarkPending() = 0;
};

// The view's page layout: zoom, rotation and page geometry.
struct IZPdfViewLayout : IUnknown {
    virtual int32_t GetRotation() = 0;
    virtual double GetZoom() = 0;
    // Non-zero when a page lies under the view point.
    virtual int32_t PagePointAt(const QPoint& point, int32_t* page, QPointF* pagePoint) = 0;
};

// The host's record of a view position, exchanged by value; the library only
// makes default ones.
struct PdfViewState {
    int32_t hostWords[17] = {0, -1, -1, 0, 0, 0, 0, -1, -1, -1, -1, -1, 0, 0, 0, -1, 0};
    QRectF rect;
};
