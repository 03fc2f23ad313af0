// The host's PDF view.
#pragma once

#include <QColor>
#include <QList>

#include "framework/host/application.h"
#include "framework/host/view_services.h"
#include "platform/com/com.h"

#include <QSize>
#include <QString>

struct tvoNotify;
namespace zpt {
class PainterExt;
}

// The view's interaction tool (its own selection and editing gestures).
struct IZPdfInteractionTool : IUnknown {
    virtual bool IsActive() = 0;
    virtual void Deactivate() = 0;
};
constexpr IID IID_IZPdfInteractionTool = guidFromString("{7D2A9E5C-B3F4-4186-AC3D-4E9FB0516C82}");

// A PDF view. A view sink (_PdCreateViewEvent) holds it, its application and
// its document without a reference: the view lives as long as its sink. A
// first host answers GetApplication, GetDocument, GetPanes and
// IsInputEnabled, and IID_IZPdfView in QueryInterface; entry/entry.h says
// what the rest may answer.
struct IZPdfView : IUnknown {
    // ---- helpers (command helpers, string maps, notification records)
    virtual int IsReadingMode() = 0;
    virtual HRESULT Notify(tvoNotify* record) = 0;

    // ---- commands and application sink
    // The view's own action target, borrowed; null when it has none.
    virtual IActionTarget* GetActionTarget() = 0;

    // ---- permission checks and view/edit helpers
    virtual IZApplication* GetApplication() = 0;
    // The page object being edited, or null.
    virtual struct IZObjectEditor* GetObjectEditor() = 0;
    virtual struct IZViewTool* GetToolController() = 0;
    // Null until the view has its panes: a sink made before then is half
    // attached (_PdCreateViewEvent answers S_FALSE).
    virtual struct IZPdfViewPanes* GetPanes() = 0;
    // The view's own layout interface.
    virtual struct IZPdfViewLayout* GetViewLayout() = 0;
    virtual int GetCurrentPage() = 0;
    virtual bool IsPaneShown(int pane) = 0;
    virtual void Refresh(int flags) = 0;
    // The object under a view point, or null; every object handed out is
    // ended once with the same point.
    virtual void* BeginObjectAtPoint(const class QPointF* point) = 0;
    virtual void EndObjectAtPoint(const class QPointF* point) = 0;

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink
    // The view's document. A sink keeps the one its view had when it was
    // made; without one it takes no pointer or key input.
    virtual IZDocument* GetDocument() = 0;
    virtual IZViewTimerService* GetTimerService() = 0;
    virtual IZCursorService* GetCursorService() = 0;
    // A Qt object with the slot onMeasureFinishTimeout().
    virtual QObject* GetMeasureObject() = 0;
    virtual void PageToView(QPointF* out, int32_t page, const QPointF* point) = 0;
    // -1 when no page lies under the point.
    virtual int32_t PageAtPoint(const QPoint* point) = 0;
    virtual void GetPageRect(QRectF* out, int32_t page, bool viewCoordinates) = 0;
    virtual IZPdfPageObject* GetPageObject(int32_t page) = 0;
    virtual IZPdfPageView* GetPageView(int32_t page) = 0;
    virtual QVector<int32_t> GetVisiblePages() = 0;
    virtual bool IsInputEnabled() = 0;
    virtual void SetCurrentButton(uint32_t button) = 0;
    virtual HRESULT HitTest(int32_t x, int32_t y, PdfHitRecord* hit) = 0;
    // hit is null when the pointer moved with a modifier held.
    virtual void UpdateHover(const PdfHitRecord* hit, int32_t x, int32_t y) = 0;
    virtual IZPdfPageClipTool* GetPageClipTool() = 0;
    virtual IZPdfPathMaskTool* GetPathMaskTool() = 0;
    virtual IZPdfLinkTool* GetLinkTool() = 0;
    virtual IZPdfSplitTool* GetSplitTool() = 0;
    virtual IZDragOut* GetDragOutObject() = 0;
    virtual IZPdfOverlayTool* GetOverlayTool() = 0;
    virtual IZPdfReadingOrderTool* GetReadingOrderTool() = 0;
    virtual IZPdfAssistTool* GetAssistTool() = 0;
    virtual IZSuperNoteLayer* GetSuperNoteLayer() = 0;
    virtual bool IsPlayingSlides() = 0;
    // Handle 0 to 7 of the resizable selection under the point, -1 none.
    virtual int32_t HitTestResizeHandle(int32_t x, int32_t y) = 0;
    virtual void ResizeSelection(int32_t x, int32_t y, int32_t handle) = 0;
    virtual int32_t GetClickValue() = 0;
    virtual void SelectPages(const QVector<int32_t>& pages, bool select) = 0;
    // Brings the cursor service's position up to date.
    virtual void SyncCursor() = 0;

    // ---- view keys, scrolling, host events, paint and menus
    virtual void OnCaretMoved() = 0;
    // True when the view used the released space key itself.
    virtual bool ConsumeSpaceKey() = 0;
    virtual void NotifyPageStep(int32_t flags) = 0;
    // The rotation of the wheel event being handled; 1.0 a notch.
    virtual void GetWheelDelta(double (*out)[2]) = 0;
    virtual void GetViewportSize(int32_t* width, int32_t* height) = 0;
    // The visible area and the laid-out document, in the same coordinates.
    virtual QRect GetVisibleRect() = 0;
    virtual void GetDocumentRect(QRectF* out, int32_t flags) = 0;
    virtual void GotoPage(int32_t page, bool a, bool b) = 0;
    // One history entry from the earlier to the current position.
    virtual void PushHistory(PdfViewState from, PdfViewState to) = 0;
    virtual void ClearTransientState(int32_t flags) = 0;
    virtual void FinishWheelStep() = 0;
    // Borrowed; null when there is none.
    virtual IZPdfScrollArea* GetHorizontalScrollArea() = 0;
    virtual IZPdfScrollArea* GetScrollArea() = 0;
    virtual void HandleEvent802() = 0;
    virtual bool CanPaintOverlay(zpt::PainterExt* painter) = 0;
    virtual void PaintOverlay(zpt::PainterExt* painter, const QRect* clip) = 0;
    // The background style (0 none, 3 eye shield...).
    virtual int32_t GetBackgroundMode(int32_t which) = 0;
    // Non-zero when a tooltip text was found for the view point.
    virtual int32_t GetTooltipText(int32_t x, int32_t y, QString* out) = 0;
    virtual int32_t GetTooltipTextFallback(int32_t x, int32_t y, QString* out) = 0;
    virtual void SetContextPoint(const QPoint& point) = 0;
    virtual uint32_t GetContextValue(int32_t which) = 0;
    // Lets the page object under the pointer see the press of a context menu.
    virtual void ForwardPress(void* object, int32_t flags) = 0;
    virtual void SetCatalogHighlight(bool on, bool refresh) = 0;
    virtual void ExitReadingMode() = 0;
    virtual bool IsFullScreen() = 0;
    virtual void SetFullScreen(bool on) = 0;

    // ---- e-book documents
    // The pages laid out in the view.
    virtual void GetEbookPages(QList<int32_t>* out) = 0;
    // The index into the page list of the page under the view point, and the
    // point in page coordinates.
    virtual bool EbookPageAt(
        int32_t count, const QPoint* viewPoint, int32_t* index, QPoint* pagePoint, bool flag)
        = 0;
    // 1 text, 3 link, 0 nothing.
    virtual bool EbookHitKind(int32_t page, int32_t x, int32_t y, int32_t* kind) = 0;
    // True when a link was followed.
    virtual bool EbookActivateLink(int32_t page, int32_t x, int32_t y) = 0;
    virtual void EbookPageToView(
        int32_t count, const QPoint* pagePoint, uint8_t flag, QPoint* viewPoint)
        = 0;
    // page -1: the page under the point.
    virtual void BeginEbookSelection(int32_t x, int32_t y, int32_t page) = 0;
    virtual void ExtendEbookSelection(int32_t x, int32_t y, bool final) = 0;
    virtual void SetEbookSelectionMode(bool click) = 0;
    virtual bool IsEbookSelectionHeld() = 0;
    virtual bool IsInEbookSelection(int32_t x, int32_t y) = 0;

    // The frame window holding the view, borrowed; null when it has none.
    virtual struct IZPdfViewFrame* GetFrame() = 0;
    // View to screen pixels, in place.
    virtual void ClientToScreen(int32_t* x, int32_t* y) = 0;

    // ---- pointer: clicks, drags, text selection
    virtual void SetClickPoint(const QPoint& point) = 0;
    // Where the last press was recorded.
    virtual QPoint GetClickPoint() = 0;

    // ---- free text, notes, form filling
    virtual void ForwardLinkRelease(uint32_t message, int32_t x, int32_t y) = 0;
    virtual void ForwardObjectRelease(uint32_t message, int32_t x, int32_t y) = 0;
    // True when a press there ends the free text being edited.
    virtual bool ShouldEndTextEdit(int32_t x, int32_t y) = 0;
    // -1 nothing, 1 a fill line, 2 a fill box, 3 another fillable spot.
    virtual int32_t GetFillAreaKind(int32_t x, int32_t y) = 0;
    virtual int32_t HitTestFillArea(int32_t x, int32_t y, QRect* area, int32_t* code) = 0;
    virtual bool IsContentEditing() = 0;
    virtual bool IsTextInputActive() = 0;

    // ---- annotation and viewing commands
    // The sink the host received for this view from _PdCreateViewEvent
    // (borrowed), or whatever else the host keeps there; null when none.
    virtual IUnknown* GetViewEvent() = 0;
    virtual void ShowTip(const WCHAR* text, int32_t milliseconds, int32_t flags) = 0;

    // ---- saving before an operation, page operations
    virtual struct IZPdfInteractionTool* GetInteractionTool() = 0;

    // ---- content editing, review states and free text
    virtual void ReleaseFormFocus() = 0;
    // The image tool (borrowed), or null.
    virtual struct IZPdfImageTool* GetImageTool() = 0;
    virtual bool IsMixedEditView() = 0;
    virtual void SetSuperNoteLayout(bool on) = 0;
    virtual void ShowSuperNoteTip() = 0;
    // The side panels (borrowed), or null.
    virtual struct IZPdfSidePanels* GetSidePanels() = 0;
    // ---- zoom, layout and navigation commands
    // Host-owned 32-bit counters (7 actual size, 8 fit width, 9 fit page), or null.
    virtual int32_t* GetUsageCounters() = 0;
    virtual int32_t GetPageCount() = 0;
    virtual void FinishPageJump() = 0;
    // The page a page command applies to; -1 none.
    virtual int32_t GetTargetPage() = 0;
    virtual QRect GetViewportRect() = 0;
    virtual QRectF GetCurrentPageRect(int32_t flags) = 0;
    virtual void RefreshAnnotations(int flags) = 0;

    // ---- touch and gestures
    // -1 when no character lies under the point.
    virtual int32_t CharIndexAtPoint(int32_t page, const QPoint& point, int32_t* scratch) = 0;
    // The overlay line of that name, view coordinates; null when none is shown.
    virtual const class QLineF* GetOverlayLine(const QString& name) = 0;
    virtual bool IsTouchSelectionEnabled() = 0;
    virtual bool IsTouchInputActive() = 0;
    virtual void SetTouchDragging(bool dragging) = 0;
    // The view keeps the helper until it is registered again; null unregisters.
    virtual void RegisterTouchPointHelper(class IZPdfTouchPointHelper* helper) = 0;
    virtual void ShowCursorHandle(bool show) = 0;
    virtual bool IsCursorHandleShown() = 0;
    // -1 when no page lies under the point.
    virtual int32_t FindPageAtPoint(const QPoint& point, int32_t flags) = 0;

    // ---- auto-scroll commands
    // The object the view edits; 0 ends it.
    virtual void SetActiveObject(int64_t object, int32_t flags) = 0;
    // ---- eraser, ink and tool previews
    // The view's own steps of an eraser press and of the end of a press.
    virtual void OnErasePress() = 0;
    virtual void OnPressDone() = 0;
    // Screen to view pixels, in place.
    virtual void ScreenToClient(int32_t* x, int32_t* y) = 0;
    // Whether the view shows colours mapped (a reading colour scheme), and the
    // colour it shows for one; what mode tunes is the host's.
    virtual bool HasDisplayColorMapping() = 0;
    virtual QColor MapDisplayColor(const QColor& colour, int32_t mode) = 0;
    // ---- full screen and slide show commands
    virtual void SetPlayingSlides(bool on) = 0;
    virtual void EndSlideShow() = 0;
    // A tip of UTF-8 text, shown for that long.
    virtual void ShowTipUtf8(const char* text, int32_t milliseconds, int32_t flags) = 0;

    // ---- security and signature commands
    virtual void SetSignatureCheckMode(bool on) = 0;

    // ---- insert, delete and replace pages
    // After the document's pages changed; what the code tells is the host's.
    virtual void NotifyPagesChanged(int code) = 0;
    // ---- rotate, split and crop pages
    // Offers to turn the document's pages automatically.
    virtual void OfferAutoRotate() = 0;

    // ---- undo, tools, search, task pane and reading mode
    // Makes the object of the two host numbers the view's active one (0, 0: none).
    virtual void SetActiveObject(int64_t a, int64_t b) = 0;
    // Borrowed, or null.
    virtual struct IZPdfPageSplitTool* GetPageSplitTool() = 0;
    // Opens a page of the task pane (9216 search, 8707 translation).
    virtual void OpenTaskPage(int32_t pageId) = 0;
    // Reading mode's task pane: 0 hidden, 1 and 2 the two toolbox styles.
    virtual int GetTaskPaneState() = 0;
    virtual void SetTaskPaneState(int state) = 0;
    virtual void SetReadingMode(bool on) = 0;
    // Borrowed, or null.
    virtual struct IZPdfBackgroundPanel* GetBackgroundPanel() = 0;
};

struct IZPdfPageSplitTool : IUnknown {
    virtual bool IsActive() = 0;
    virtual void Deactivate() = 0;
};

// The panel where the page background is chosen.
struct IZPdfBackgroundPanel : IUnknown {
    virtual int IsVisible() = 0;
    virtual void Hide() = 0;
};
constexpr IID IID_IZPdfView = guidFromString("{2FF02E81-3A8B-4732-9DA5-128504E59C47}");
