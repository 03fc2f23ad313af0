#pragma once

#include <QSize>

#include <QHash>
#include <QLineF>

#include "framework/host/touch.h"
#include "framework/host/view.h"
#include "testhost/application.h"
#include "testhost/hostobject.h"
#include "testhost/menus.h"
#include "testhost/notify.h"

namespace testhost {

class TestView : public IZPdfView, public HostObject {
public:
    explicit TestView(const QString& name = QStringLiteral("View"))
        : HostObject(name)
    {
        viewFrame = &frame;
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;

    // Extra interfaces answered by QueryInterface.
    QVector<QPair<IID, IUnknown*>> interfaces;

    // ---- helpers (command helpers, string maps, notification records)
    int IsReadingMode() override;
    HRESULT Notify(tvoNotify* record) override;
    int readingMode = 0;
    // Answers scripted per notification code.
    NotifyScript notify;

    // ---- commands and application sink
    IActionTarget* GetActionTarget() override;
    IActionTarget* actionTarget = nullptr;

    // ---- permission checks and view/edit helpers
    IZApplication* GetApplication() override;
    IZObjectEditor* GetObjectEditor() override;
    IZViewTool* GetToolController() override;
    IZPdfViewPanes* GetPanes() override;
    IZPdfViewLayout* GetViewLayout() override;
    int GetCurrentPage() override;
    bool IsPaneShown(int pane) override;
    void Refresh(int flags) override;
    void* BeginObjectAtPoint(const QPointF* point) override;
    void EndObjectAtPoint(const QPointF* point) override;

    // What the getters answer (borrowed, owned by the test host; null = none).
    IZApplication* application = nullptr;
    IZObjectEditor* objectEditor = nullptr;
    IZViewTool* toolController = nullptr;
    IZPdfViewPanes* panes = nullptr;
    IZPdfViewLayout* layout = nullptr;
    int currentPage = 0;
    // Ids of the panes shown.
    QVector<int> shownPanes;
    // The object BeginObjectAtPoint hands out; null = nothing under the point.
    void* objectAtPoint = nullptr;
    // Objects begun and not yet ended.
    int objectsBegun = 0;

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink
    IZDocument* GetDocument() override;
    IZViewTimerService* GetTimerService() override;
    IZCursorService* GetCursorService() override;
    QObject* GetMeasureObject() override;
    void PageToView(QPointF* out, int32_t page, const QPointF* point) override;
    int32_t PageAtPoint(const QPoint* point) override;
    void GetPageRect(QRectF* out, int32_t page, bool viewCoordinates) override;
    IZPdfPageObject* GetPageObject(int32_t page) override;
    IZPdfPageView* GetPageView(int32_t page) override;
    QVector<int32_t> GetVisiblePages() override;
    bool IsInputEnabled() override;
    void SetCurrentButton(uint32_t button) override;
    HRESULT HitTest(int32_t x, int32_t y, PdfHitRecord* hit) override;
    void UpdateHover(const PdfHitRecord* hit, int32_t x, int32_t y) override;
    IZPdfPageClipTool* GetPageClipTool() override;
    IZPdfPathMaskTool* GetPathMaskTool() override;
    IZPdfLinkTool* GetLinkTool() override;
    IZPdfSplitTool* GetSplitTool() override;
    IZDragOut* GetDragOutObject() override;
    IZPdfOverlayTool* GetOverlayTool() override;
    IZPdfReadingOrderTool* GetReadingOrderTool() override;
    IZPdfAssistTool* GetAssistTool() override;
    IZSuperNoteLayer* GetSuperNoteLayer() override;
    bool IsPlayingSlides() override;
    int32_t HitTestResizeHandle(int32_t x, int32_t y) override;
    void ResizeSelection(int32_t x, int32_t y, int32_t handle) override;
    int32_t GetClickValue() override;
    void SelectPages(const QVector<int32_t>& pages, bool select) override;
    void SyncCursor() override;
    IZPdfViewFrame* GetFrame() override;
    // Adds the view's screen origin (set host View.ClientToScreen X,Y).
    void ClientToScreen(int32_t* x, int32_t* y) override;
    IZPdfViewFrame* viewFrame = nullptr;
    TestViewFrame frame;
    QPoint screenOrigin { 0, 0 };
    void SetClickPoint(const QPoint& point) override;
    QPoint GetClickPoint() override;
    void ForwardLinkRelease(uint32_t message, int32_t x, int32_t y) override;
    void ForwardObjectRelease(uint32_t message, int32_t x, int32_t y) override;
    bool ShouldEndTextEdit(int32_t x, int32_t y) override;
    int32_t GetFillAreaKind(int32_t x, int32_t y) override;
    int32_t HitTestFillArea(int32_t x, int32_t y, QRect* area, int32_t* code) override;
    QPoint clickPoint;
    bool endsTextEdit = false;
    // The fill area under every point: kind (-1 none) and its rectangle.
    int32_t fillAreaKind = -1;
    QRect fillArea;
    bool IsContentEditing() override;
    bool IsTextInputActive() override;
    bool contentEditing = false;
    bool textInputActive = false;

    // What the getters answer (borrowed, owned by the test host; null = none).
    IZDocument* document = nullptr;
    IZViewTimerService* timerService = nullptr;
    IZCursorService* cursorService = nullptr;
    QObject* measureObject = nullptr;
    IZPdfPageClipTool* pageClipTool = nullptr;
    IZPdfPathMaskTool* pathMaskTool = nullptr;
    IZPdfLinkTool* linkTool = nullptr;
    IZPdfSplitTool* splitTool = nullptr;
    IZDragOut* dragOut = nullptr;
    IZPdfOverlayTool* overlayTool = nullptr;
    IZPdfReadingOrderTool* readingOrderTool = nullptr;
    IZPdfAssistTool* assistTool = nullptr;
    IZSuperNoteLayer* superNoteLayer = nullptr;
    // Page rectangles in view coordinates, by page index; a page view point
    // is its page point moved by the page's top-left corner.
    QVector<QRectF> pageRects;
    QHash<int32_t, IZPdfPageObject*> pageObjects;
    QHash<int32_t, IZPdfPageView*> pageViews;
    QVector<int32_t> visiblePages;
    bool inputEnabled = true;
    uint32_t currentButton = 0;
    // The record every HitTest writes, and what it answers.
    PdfHitRecord hit;
    HRESULT hitResult = S_OK;
    bool playingSlides = false;
    // The resize handle under every point, -1 none.
    int32_t resizeHandle = -1;
    int32_t clickValue = 0;
    // The page whose rectangle holds the point, -1 none (not a host call).
    int32_t pageIndexAt(const QPointF& point) const;

    // ---- view keys, scrolling, host events, paint and menus
    void OnCaretMoved() override;
    bool ConsumeSpaceKey() override;
    void NotifyPageStep(int32_t flags) override;
    void GetWheelDelta(double (*out)[2]) override;
    void GetViewportSize(int32_t* width, int32_t* height) override;
    QRect GetVisibleRect() override;
    void GetDocumentRect(QRectF* out, int32_t flags) override;
    void GotoPage(int32_t page, bool a, bool b) override;
    void PushHistory(PdfViewState from, PdfViewState to) override;
    void ClearTransientState(int32_t flags) override;
    void FinishWheelStep() override;
    IZPdfScrollArea* GetHorizontalScrollArea() override;
    IZPdfScrollArea* GetScrollArea() override;
    void HandleEvent802() override;
    bool CanPaintOverlay(zpt::PainterExt* painter) override;
    void PaintOverlay(zpt::PainterExt* painter, const QRect* clip) override;
    bool GetBackgroundMode(int32_t which) override;
    int32_t GetTooltipText(int32_t x, int32_t y, QString* out) override;
    int32_t GetTooltipTextFallback(int32_t x, int32_t y, QString* out) override;
    void SetContextPoint(const QPoint& point) override;
    uint32_t GetContextValue(int32_t which) override;
    void ForwardPress(void* object, int32_t flags) override;
    void SetCatalogHighlight(bool on, bool refresh) override;
    void ExitReadingMode() override;
    bool IsFullScreen() override;
    void SetFullScreen(bool on) override;

    // The view uses the released space key itself.
    bool consumesSpace = false;
    // The wheel rotation of the event being handled.
    double wheelDelta[2] = { 0.0, 1.0 };
    QSize viewportSize { 800, 600 };
    QRect visibleRect { 0, 0, 800, 600 };
    // The laid-out document; as large as the visible area unless set.
    QRectF documentRect { 0, 0, 800, 600 };
    IZPdfScrollArea* horizontalScrollArea = nullptr;
    IZPdfScrollArea* scrollArea = nullptr;
    bool canPaintOverlay = true;
    bool backgroundMode = false;
    // Texts the tooltip look-ups find at every point; empty = none.
    QString tooltipText;
    QString tooltipFallbackText;
    uint32_t contextValue = 0;
    bool fullScreen = false;

    // ---- e-book documents
    void GetEbookPages(QList<int32_t>* out) override;
    bool EbookPageAt(int32_t count, const QPoint* viewPoint, int32_t* index, QPoint* pagePoint,
        bool flag) override;
    bool EbookHitKind(int32_t page, int32_t x, int32_t y, int32_t* kind) override;
    bool EbookActivateLink(int32_t page, int32_t x, int32_t y) override;
    void EbookPageToView(
        int32_t count, const QPoint* pagePoint, uint8_t flag, QPoint* viewPoint) override;
    void BeginEbookSelection(int32_t x, int32_t y, int32_t page) override;
    void ExtendEbookSelection(int32_t x, int32_t y, bool final) override;
    void SetEbookSelectionMode(bool click) override;
    bool IsEbookSelectionHeld() override;
    bool IsInEbookSelection(int32_t x, int32_t y) override;

    // The e-book pages laid out; EbookPageAt finds the one whose rectangle
    // (pageRects by index) holds the point.
    QList<int32_t> ebookPages;
    // What every EbookHitKind answers.
    int32_t ebookHitKind = 0;
    bool followsLinks = true;
    bool ebookSelectionHeld = false;
    // The e-book selection's area in view coordinates.
    QRect ebookSelectedArea;

    // ---- annotation and viewing commands
    IUnknown* GetViewEvent() override;
    void ShowTip(const WCHAR* text, int32_t milliseconds, int32_t flags) override;
    // What the host keeps as the view's sink (borrowed); the host sets it to
    // what _PdCreateViewEvent handed it.
    IUnknown* viewEvent = nullptr;

    // ---- saving before an operation, page operations
    IZPdfInteractionTool* GetInteractionTool() override;
    IZPdfInteractionTool* interactionTool = nullptr;

    // ---- content editing, review states and free text
    IZPdfImageTool* GetImageTool() override;
    bool IsMixedEditView() override;
    // Borrowed; null = none.
    IZPdfImageTool* imageTool = nullptr;
    bool mixedEditView = false;
    void SetSuperNoteLayout(bool on) override;
    void ShowSuperNoteTip() override;
    IZPdfSidePanels* GetSidePanels() override;
    // Borrowed; null = none.
    IZPdfSidePanels* sidePanels = nullptr;
    // ---- zoom, layout and navigation commands
    int32_t* GetUsageCounters() override;
    int32_t GetPageCount() override;
    void FinishPageJump() override;
    int32_t GetTargetPage() override;
    QRect GetViewportRect() override;
    QRectF GetCurrentPageRect(int32_t flags) override;
    // The counters record; hasCounters false answers null.
    int32_t usageCounters[16] = {};
    bool hasCounters = true;
    // Negative: the pages of the view's test document (else of its page rectangles).
    int32_t pageCount = -1;
    int32_t targetPage = 0;
    QRect viewportRect { 0, 0, 800, 600 };
    QRectF currentPageRect { 0, 0, 612, 792 };
    void RefreshAnnotations(int flags) override;

    // ---- touch and gestures
    int32_t CharIndexAtPoint(int32_t page, const QPoint& point, int32_t* scratch) override;
    const QLineF* GetOverlayLine(const QString& name) override;
    bool IsTouchSelectionEnabled() override;
    bool IsTouchInputActive() override;
    void SetTouchDragging(bool dragging) override;
    void RegisterTouchPointHelper(IZPdfTouchPointHelper* helper) override;
    void ShowCursorHandle(bool show) override;
    bool IsCursorHandleShown() override;
    int32_t FindPageAtPoint(const QPoint& point, int32_t flags) override;

    // Character index under every point (CharIndexAtPoint), -1 none.
    int32_t charIndexAtPoint = -1;
    // Overlay lines by name; a missing name answers null.
    QHash<QString, QLineF> overlayLines;
    bool touchSelectionEnabled = false;
    bool touchInputActive = false;
    bool touchDragging = false;
    IZPdfTouchPointHelper* touchPointHelper = nullptr;
    bool cursorHandleShown = false;
    void ReleaseFormFocus() override;

    // ---- auto-scroll commands
    void SetActiveObject(int64_t object, int32_t flags) override;
    // ---- eraser, ink and tool previews (testhost/drawing_tools.cpp)
    void OnErasePress() override;
    void OnPressDone() override;
    // Takes the view's screen origin off (set host View.ClientToScreen X,Y).
    void ScreenToClient(int32_t* x, int32_t* y) override;
    bool HasDisplayColorMapping() override;
    QColor MapDisplayColor(const QColor& colour, int32_t mode) override;
    bool displayColorMapping = false;
    // What every colour shows as while mapping is on.
    QColor mappedColor { 0, 0xFF, 0 };
    // ---- full screen and slide show commands (testhost/slide_show_ops.cpp)
    void SetPlayingSlides(bool on) override;
    void EndSlideShow() override;
    void ShowTipUtf8(const char* text, int32_t milliseconds, int32_t flags) override;

    // ---- security and signature commands (testhost/security_ops.cpp)
    void SetSignatureCheckMode(bool on) override;
    bool signatureCheckMode = false;

    // ---- insert, delete and replace pages
    void NotifyPagesChanged(int code) override;
    // ---- rotate, split and crop pages
    void OfferAutoRotate() override;
};

} // namespace testhost
