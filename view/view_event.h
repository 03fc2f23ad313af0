// The event sink of one PDF view. The host creates it with _PdCreateViewEvent
// and sends it every input event of the view. Each family of handlers lives in
// its own file; every handler answers S_CMD_NOTHANDLED to pass an event on.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPolygonF>
#include <QRectF>
#include <cstdint>
#include <optional>

#include "framework/host/export.h"
#include "framework/host/view_event.h"
#include "framework/host/view_services.h"
#include "view/tooltip_service.h"

class QTimer;
struct IZApplication;
struct IZDocument;
struct IZPdfView;
struct IZUiService;
struct IZMainWindow;
struct IZPdfAnnotationManager;
struct IZPdfEditor;
struct IZObjectEditor;


struct PdfGestureEvent;
class ZGestureHelper;
class ZPdfTouchPointHelper;

// The codes of the last pointer events that no handler took, without
// duplicates; the chain empties it before it would hold eleven. A fixed array,
// so no pointer event allocates.
class ZRecentPointerCodes {
public:
    static constexpr int Capacity = 10;
    // Adds code; returns false when that would make eleven, leaving the set as it was.
    bool insert(int32_t code)
    {
        if (contains(code))
            return true;
        if (m_count == Capacity)
            return false;
        m_codes[m_count++] = code;
        return true;
    }
    bool contains(int32_t code) const
    {
        for (int i = 0; i < m_count; ++i)
            if (m_codes[i] == code)
                return true;
        return false;
    }
    void clear() { m_count = 0; }

private:
    int32_t m_codes[Capacity] = {};
    int m_count = 0;
};

#define ZVIEW_POINTER_ARGS uint32_t message, uint32_t button, uint32_t flags, int32_t x, int32_t y
#define ZVIEW_KEY_ARGS uint32_t message, uint32_t key, uint32_t modifiers

class ZPdfViewEvent : public QObject, public IShellViewEvent {
    Q_OBJECT
public:
    ZPdfViewEvent();
    ~ZPdfViewEvent() override;

    // Sets the sink up for its view; S_FALSE when the view has no panes yet.
    HRESULT attach(IZPdfView* view);

    // ---- IUnknown (AddRef and Release come from the object pattern)
    HRESULT QueryInterface(REFIID iid, void** out) override;

    // ---- IActionTarget: the view sink takes no actions.
    HRESULT QueryCommandState(int64_t, uint32_t, int64_t, void*) override
    {
        return S_CMD_NOTHANDLED;
    }
    HRESULT Reserved4() override { return E_NOTIMPL; }
    HRESULT Reserved5() override { return E_NOTIMPL; }
    HRESULT Reserved6() override { return E_NOTIMPL; }
    HRESULT Reserved7() override { return E_NOTIMPL; }
    HRESULT Reserved8() override { return E_NOTIMPL; }
    const WCHAR* GetText() override { return u""; }
    HRESULT Reserved10() override { return S_OK; }
    HRESULT ExecuteCommand(int64_t, uint32_t, uint32_t, IZCommandParams*) override
    {
        return S_CMD_NOTHANDLED;
    }
    HRESULT QueryGroupState(const GUID*, int*) override { return S_OK; }

    // ---- IViewEvent: the host's entry points.
    HRESULT OnEvent(uint32_t eventId, IROStringsMap* args, IROStringsMap* namedArgs) override;
    HRESULT ViewSlot4() override { return S_OK; }
    HRESULT OnPointer(ZVIEW_POINTER_ARGS) override;
    HRESULT ViewSlot6() override { return S_FALSE; }
    HRESULT OnGesture(PdfGestureEvent* record, uint8_t* handled) override;
    HRESULT OnPenTouch(PdfGestureEvent* record, uint8_t* handled) override;
    HRESULT OnTouchPoints(PdfGestureEvent* record) override;
    HRESULT OnKey(ZVIEW_KEY_ARGS) override;
    HRESULT OnPaint(zpt::PainterExt* painter) override;
    HRESULT ViewSlot13() override { return S_FALSE; }
    HRESULT ViewSlot14() override { return S_FALSE; }
    HRESULT ViewSlot15() override { return S_FALSE; }
    HRESULT ViewSlot16() override { return S_FALSE; }
    HRESULT ForwardToHandler(uint32_t command) override;
    HRESULT GetCaretPosition(float* x, float* y) override;
    HRESULT ViewSlot19() override { return E_FAIL; }
    HRESULT ViewSlot20() override { return S_FALSE; }
    HRESULT ViewSlot21() override { return S_FALSE; }

    // ---- own operations, in their fixed order
    virtual HRESULT onAnnotationHover(ZVIEW_POINTER_ARGS);
    virtual HRESULT onEbookPointer(ZVIEW_POINTER_ARGS);
    virtual HRESULT onEbookTextSelection(
        uint32_t code, int32_t kind, uint32_t flags, int32_t x, int32_t y);
    virtual HRESULT onEbookKey(ZVIEW_KEY_ARGS);
    virtual HRESULT preDispatchPointer(ZVIEW_POINTER_ARGS);
    virtual HRESULT onWheel(ZVIEW_POINTER_ARGS);
    virtual HRESULT onLeftButtonDown(ZVIEW_POINTER_ARGS);
    virtual HRESULT onLeftClick(ZVIEW_POINTER_ARGS);
    virtual HRESULT onLeftButtonUp(ZVIEW_POINTER_ARGS);
    virtual HRESULT onLeftUpEndDrag(ZVIEW_POINTER_ARGS);
    virtual HRESULT onLeftUpNoDrag(ZVIEW_POINTER_ARGS);
    virtual HRESULT onCtrlLeftUp(ZVIEW_POINTER_ARGS);
    virtual HRESULT onLeftUpCatalogSelect(ZVIEW_POINTER_ARGS);
    virtual HRESULT onLeftDragStart(ZVIEW_POINTER_ARGS);
    virtual HRESULT onLeftDragEnd(ZVIEW_POINTER_ARGS);
    virtual HRESULT onLeftDragDetect(ZVIEW_POINTER_ARGS);
    virtual HRESULT onMouseMove(ZVIEW_POINTER_ARGS);
    virtual HRESULT onMoveOverPageObject(ZVIEW_POINTER_ARGS);
    virtual HRESULT onLeftDoubleClick(ZVIEW_POINTER_ARGS);
    virtual HRESULT onLeftTripleClick(ZVIEW_POINTER_ARGS);
    virtual HRESULT onRightButtonDown(ZVIEW_POINTER_ARGS);
    virtual HRESULT onRightButtonUp(ZVIEW_POINTER_ARGS);
    virtual HRESULT onMeasureTool(ZVIEW_POINTER_ARGS);
    virtual HRESULT onMeasureClick(ZVIEW_POINTER_ARGS);
    virtual HRESULT onMeasureDragStart(ZVIEW_POINTER_ARGS);
    virtual HRESULT onMeasureMove(ZVIEW_POINTER_ARGS);
    virtual HRESULT onFormFillPointer(ZVIEW_POINTER_ARGS);
    virtual HRESULT onFormFillPress(ZVIEW_POINTER_ARGS);
    virtual HRESULT onFormFillRelease(ZVIEW_POINTER_ARGS);
    virtual HRESULT onTextMarkupPointer(ZVIEW_POINTER_ARGS);
    virtual HRESULT onTextMarkupMove(ZVIEW_POINTER_ARGS);
    virtual HRESULT onTextMarkupClick(ZVIEW_POINTER_ARGS);
    virtual HRESULT onTextMarkupTool(ZVIEW_POINTER_ARGS);
    virtual HRESULT onInkTool(ZVIEW_POINTER_ARGS);
    virtual HRESULT onInkPress(ZVIEW_POINTER_ARGS);
    virtual HRESULT onInkRelease(ZVIEW_POINTER_ARGS);
    virtual HRESULT onInkMove(ZVIEW_POINTER_ARGS);
    virtual HRESULT onEraserTool(ZVIEW_POINTER_ARGS);
    virtual HRESULT onEraserPress(ZVIEW_POINTER_ARGS);
    virtual HRESULT onEraserRelease(ZVIEW_POINTER_ARGS);
    virtual HRESULT onEraserMove(ZVIEW_POINTER_ARGS);
    virtual HRESULT onEraserRightPress(ZVIEW_POINTER_ARGS);
    virtual HRESULT onTextSelectTool(ZVIEW_POINTER_ARGS);
    virtual HRESULT onTextSelectPress(ZVIEW_POINTER_ARGS);
    virtual HRESULT onTextSelectDragStart(ZVIEW_POINTER_ARGS);
    virtual HRESULT onTextSelectMove(ZVIEW_POINTER_ARGS);
    virtual HRESULT onTextSelectRelease(ZVIEW_POINTER_ARGS);
    virtual HRESULT onTextSelectClick(ZVIEW_POINTER_ARGS);
    virtual HRESULT onTextSelectDoubleClick(ZVIEW_POINTER_ARGS);
    virtual HRESULT onAnnotationMove(ZVIEW_POINTER_ARGS);
    virtual HRESULT beginAnnotationMove(ZVIEW_POINTER_ARGS);
    virtual HRESULT onAnnotationResize(ZVIEW_POINTER_ARGS);
    virtual HRESULT onSecondaryDrag(ZVIEW_POINTER_ARGS);
    virtual HRESULT onResizeCursor(ZVIEW_POINTER_ARGS);
    virtual HRESULT onInkEraserTool(ZVIEW_POINTER_ARGS);
    virtual HRESULT onInkEraserPress(ZVIEW_POINTER_ARGS);
    virtual HRESULT onInkEraserRelease(ZVIEW_POINTER_ARGS);
    virtual HRESULT onInkEraserMove(ZVIEW_POINTER_ARGS);
    virtual HRESULT preDispatchKey(ZVIEW_KEY_ARGS);
    virtual HRESULT onEscapeKey(ZVIEW_KEY_ARGS);
    virtual HRESULT finishMeasurement(ZVIEW_KEY_ARGS);
    virtual HRESULT onEscapeFormTool();
    virtual HRESULT onEscapeFreeText(ZVIEW_KEY_ARGS);
    virtual HRESULT onEscapeDrawingTool(ZVIEW_KEY_ARGS);
    virtual HRESULT onSpaceKey(ZVIEW_KEY_ARGS);
    virtual HRESULT onArrowKey(ZVIEW_KEY_ARGS);
    virtual void saveViewSnapshot();
    virtual void pushViewHistory();
    virtual void saveWheelSnapshot();
    virtual HRESULT dispatchPointerCode(ZVIEW_POINTER_ARGS);
    virtual HRESULT showAnnotationMenu(int32_t x, int32_t y);
    virtual HRESULT showEditModeMenu(int32_t x, int32_t y);
    virtual HRESULT onFillSignTool(ZVIEW_POINTER_ARGS);
    virtual HRESULT onFillSignDragStart(ZVIEW_POINTER_ARGS);
    virtual HRESULT onFillSignDragEnd(ZVIEW_POINTER_ARGS);
    virtual HRESULT onFillSignMove(ZVIEW_POINTER_ARGS);
    virtual HRESULT onEscapeFillSign();
    virtual HRESULT onReadingOrderMove(ZVIEW_POINTER_ARGS);

Q_SIGNALS:
    // By value, so nothing is owned across the queue.
    void signalClickSignField(PdfAnnotationHandle handle);

public Q_SLOTS:
    void onWheelStop();
    void onClickSignField(PdfAnnotationHandle handle);
    void SendAiReport(QString report);

public:
    // ---- shared helpers of the handlers
    int32_t currentToolType() const;
    int32_t currentPointerMode() const;
    bool isPointOnPage(int32_t x, int32_t y) const;
    uint64_t pageObjectStateAt(int32_t x, int32_t y) const;
    static int32_t toolToAnnotationType(int32_t tool);
    // A view point in the coordinates of a page object (its page, the view's rotation).
    QPointF objectPointAt(struct IZObjectEditor* object, int32_t x, int32_t y) const;

    // ---- steps of the left button
    void placeSignatureField(int32_t x, int32_t y);
    void updateFieldHover(int32_t x, int32_t y);
    void runPageCaptureDialog();

    // ---- steps of other families that the pointer chain calls
    void updateCursor(uint32_t message, uint32_t button, uint32_t flags, uint16_t hitKind,
        bool onPage, uint64_t point);
    void updateResizeCursor(int32_t x, int32_t y);
    // ---- steps of the move and wheel handlers
    // The hand pan and object drag follow the pointer, within the view.
    void panByDrag(int32_t x, int32_t y);
    // Scrolls a line toward a view edge the pointer has crossed.
    void autoScrollAtEdge(int32_t x, int32_t y);
    // One drag step of a text or rubber-band selection.
    void dragSelectionStep(int32_t x, int32_t y, uint32_t flags);
    // True when the page object under the point took the wheel notch.
    bool wheelOverObject(uint32_t message, int32_t x, int32_t y);
    // The document's fill-and-sign object while form filling is on, else null.
    struct IZPdfFillSignManager* activeFillSignManager() const;
    // The e-book pointer's cursor by the kind of object under it.
    void setHitCursor(uint32_t message, uint32_t button, uint32_t flags, int32_t kind, bool onPage);
    bool tooltipTextAt(BSTR* text, int32_t* x, int32_t* y);
    HRESULT pressOnPageObject(int32_t x, int32_t y, PdfHitRecord* hit, uint32_t flags);
    void armDragOut(int32_t x, int32_t y);
    void finishDragOut(int32_t x, int32_t y);
    HRESULT onReleaseOverObject(int32_t x, int32_t y, PdfHitRecord* hit);
    void onToolRelease(int32_t x, int32_t y);
    void endFreeTextEditing();
    void notifyFreeTextAt(int32_t x, int32_t y, const PdfAnnotationHandle& handle);
    int32_t mayAnnotate(int32_t type);
    HRESULT onAnnotationDoubleClick(int32_t x, int32_t y, PdfHitRecord* hit);
    // ---- steps of the free-text, note and drag-out family
    bool canPlaceAnnotationHere();
    void placeNote(int32_t x, int32_t y);
    void placeFileAttachment(int32_t x, int32_t y);
    // 539 or 540 to the view for the annotation at the point, in super-note mode.
    void notifySuperNoteState(uint32_t code, int32_t x, int32_t y);
    // The kind of the view's object editor, 0 without one.
    int32_t editedObjectKind() const;
    // The word under a double click on text of the page object being edited.
    bool selectWordAtPoint(int32_t x, int32_t y);
    bool signFieldRectAt(QPoint point, QRect* field, QRect* pageArea, int mode);

    // ---- keys, scrolling, history, host events, paint and menus
    void onHorizontalArrowKey(ZVIEW_KEY_ARGS);
    void onArrowTextStep(uint32_t key, uint32_t modifiers);
    // One wheel notch, code 0x108 (down) or 0x109 (up).
    void wheelScrollStep(uint32_t code);
    void showDocumentEndTip(bool atBottom);
    // One line or page step (zview::ScrollStepFlag).
    void scrollStep(uint32_t flags);
    bool isPageTurnEdge(uint32_t flags);
    void onScrollAreaEvent(uint32_t id, int32_t param, int32_t extra);
    // Whether the host's hit test at the view point finds an object with a tooltip.
    bool tooltipHitAt(int32_t x, int32_t y);
    HRESULT showContextMenuAt(int32_t x, int32_t y);
    void onFreeTextEditEnded(int32_t a, int32_t b);
    // The signed field under the pointer was activated: its verification.
    void showSignatureInfo();
    void paintToolPreview(zpt::PainterExt* painter);
    void drawSelectionRectangle(zpt::PainterExt* painter);
    void drawSignFieldGuide(zpt::PainterExt* painter, const QRect& field, const QRect& area);
    // The system pointer in view coordinates.
    QPoint pointerInView() const;
    // Whether the document lets the page object being edited change; a
    // refusal is shown to the user when asked to.
    bool mayEditObject(IZObjectEditor* editor, bool showRefusal);

    // ---- menus and forms
    // Opens the host command bar of that name at the view point; E_FAIL when
    // the host has no such bar. The menu report follows from the event loop.
    HRESULT showNamedMenu(const WCHAR* name, int32_t x, int32_t y, bool noPosition);
    // False in read-only mode or when the document's rights forbid form editing.
    bool canEditForms() const;
    // ---- steps of form filling
    // The main window of the view's frame, as IZPdfMainWindow; null when none.
    ComPtr<struct IZMainWindow> frameMainWindow() const;
    bool mayStartFieldInput(int32_t x, int32_t y);
    void typewriterAnchorAt(int32_t a, int32_t x, int32_t y, const QRect* area, QPoint* anchor);
    // A length in page units as view pixels on the current page.
    int pageLengthToView(double length) const;
    void showSoftKeyboardAt(int32_t x, int32_t y);
    // ---- steps of the markup tools' text selection
    static bool isObjectHit(const PdfHitRecord* hit);
    bool isTextSelectionAllowed() const;
    void selectWordOrLine(int32_t x, int32_t y, uint32_t flags, bool line);
    void selectWordByBreaker(int32_t x, int32_t y);
    // ---- steps of the measurement and annotation-drag families
    // S_FALSE when a click or drag start may take a measurement point here.
    HRESULT measureGate(int32_t x, int32_t y);
    bool canStartResize();
    // ---- steps of the drawing tools
    // Tells the frame's main window where the ink eraser is.
    void notifyEraserPoint(int32_t x, int32_t y);
    // ---- steps of the markup tools on a scanned document
    // The prompts for a selection without text.
    void promptScannedMarkup(int32_t tool, IZDocument* document);
    // Marks the rectangle of the text selection with an annotation of the type.
    void markSelectionArea(int32_t annotationType);
    // type 4, 5 or 7.
    void promptScannedUnderlineStrikeout(IZApplication* application, int32_t type);
    // type 8 (insert) or 9 (replace).
    void promptScannedInsertReplace(IZApplication* application, int32_t type);
    // ---- steps of the press on page objects
    // The page point where a press or typing starts (the typewriter anchor when set).
    QPointF pressPointOnPage(struct IZObjectEditor* object, int32_t x, int32_t y);
    void applyObjectKindToEditor(int32_t kind, struct IZMainWindow* window);
    // A form-fill mark placed or taken by a press; true when the press is taken.
    bool fillSignPress(int32_t x, int32_t y, PdfHitRecord* hit);
    // ---- steps the commands call on the active view's sink
    // One step over the zoom table: zoomOut to the next smaller value.
    // False only without a view.
    bool zoomStep(bool zoomOut);
    // A quarter turn of the selected pages; false without a view, without an
    // active document or while it is busy.
    bool rotatePages(bool clockwise);
    // Shows the text in the view for a second.
    void showViewTip(const WCHAR* text);
    // The library's live sink that a host pointer stands for, else null. The
    // pointer is only compared, never called, so any object may come in.
    static ZPdfViewEvent* fromHost(IUnknown* hostPointer);
    // The sink of the application's active view, found through the view.
    static ZPdfViewEvent* ofActiveView(IZApplication* app);

    // ---- touch hit testing and snapping
    // Whole pixels within which a touch snaps to a hot point.
    static double snapTolerance();
    // A corner or side middle of a rectangle polygon (5 points) near p.
    static std::optional<QPointF> snapToQuadPoints(const QPolygonF& polygon, const QPointF& p);
    static QPointF nearestPointOnPolygon(const QPolygonF& polygon, const QPointF& p);
    static QPointF snapToPolygon(const QPolygonF& polygon, const QPointF& p);
    QRectF mapPageBoxToView(
        const float (&box)[4], IZObjectEditor* pageObject, const QRectF& pageRect) const;
    std::optional<QPoint> snapToSelectedAnnotation(int32_t x, int32_t y);
    // True: leave the touch to scrolling; false: grab it with a press.
    bool touchHitTest(int32_t x, int32_t y);

    // ---- touch and pen input
    void touchPress(const QPointF& point);
    void touchMove(const QPointF& point);
    void touchRelease(const QPointF& point);
    HRESULT dragObjectByTouch(PdfGestureEvent* record);
    void onTouchTap(PdfGestureEvent* record);
    void onTouchPan(PdfGestureEvent* record, uint8_t* handled);
    void onTouchPinch(PdfGestureEvent* record, uint8_t* handled);
    bool isSwipePagingEnabled();
    bool isInkToolActive();
    // 1 up, 2 down, 3 left, 4 right.
    bool detectSwipe(PdfGestureEvent* record, int32_t* direction);
    void handleSwipePaging(PdfGestureEvent* record);
    // Made by the first gesture; null before.
    ZPdfTouchPointHelper* touchPointHelper() const { return m_touchPointHelper; }

    // The sink's timers, for the host's diagnostics and the tests.
    QTimer* wheelStopTimer() const { return m_wheelStopTimer; }
    QTimer* keyScrollStopTimer() const { return m_keyScrollStopTimer; }
    QTimer* measureFinishTimer() const { return m_measureFinishTimer; }

private:
    // Keeps the sink alive while a handler calls back into the host.
    class Hold;
    // Touch steps.
    HRESULT touchSelection(PdfGestureEvent* record);
    int32_t objectCharIndexAt(IZObjectEditor* object, const QPoint& point) const;
    bool grabAt(const QPointF& point);
    bool touchHitTestContentEditing(const QPoint& p, IZObjectEditor* pageObject, bool pathEditing);
    void sendTouchPointer(uint32_t message, uint32_t button, const QPointF& point);
    // Pointer chain steps.
    int32_t superNoteStep(ZVIEW_POINTER_ARGS);
    void preprocessTools(ZVIEW_POINTER_ARGS);
    void hoverTimerStep(uint32_t message, int32_t x, int32_t y);
    bool recentDoubleOrTripleClick() const;
    // The application's main window as IZPdfMainWindow; null when it has none.
    ComPtr<IZMainWindow> queryPdfMainWindow() const;
    // The release step on the page object under the pointer.
    void releaseOverPageObject(int32_t x, int32_t y, IZPdfEditor* editor);
    // Ctrl with plus or minus.
    void zoomByKey(bool zoomOut);
    // The annotation steps of a left release on h; false ends the release.
    bool annotationClickStep(const PdfAnnotationHandle& h, int32_t x, int32_t y);
    // The fill-and-sign report of host event 802.
    void reportFillSignState();
    // The cursor of the main window's pointer mode after leaving a tool.
    void restorePointerModeCursor(int32_t mode);
    // Whether the annotation is in the manager's selection.
    static bool isAnnotationSelected(
        IZPdfAnnotationManager* manager, const PdfAnnotationHandle& handle);

    IZUiService* m_uiService = nullptr;
    IZPdfView* m_view = nullptr;
    IZDocument* m_document = nullptr;
    IZApplication* m_application = nullptr;
    ZPdfTooltipService<ZPdfViewEvent> m_tooltip;
    ZGestureHelper* m_gestureHelper = nullptr;
    ZPdfTouchPointHelper* m_touchPointHelper = nullptr;
    PdfHitRecord m_hit;
    uint8_t m_dragOutArmed = 0;
    uint8_t m_dragPending = 0;
    uint16_t m_dragHitKind = 0;
    QPoint m_dragLastPoint { 0, 0 };
    uint32_t m_lastCode = 0xFFFF0103;
    uint8_t m_dragAutoScroll = 0;
    int32_t m_wheelState[3] = { -1, 0, 0 };
    uint8_t m_wheelSequenceEnded = 1;
    PdfViewState m_wheelSnapshot;
    QTimer* m_wheelStopTimer = nullptr;
    QTimer* m_keyScrollStopTimer = nullptr;
    ZRecentPointerCodes m_recentCodes;
    int32_t m_resizeEdge = -1;
    QTimer* m_measureFinishTimer = nullptr;
    uint8_t m_ebookDragging = 0;
    uint8_t m_ebookShiftSelecting = 0;
    uint32_t m_ebookLastCode = 0xFFFF0103;
    QPoint m_ebookReleasePoint { 0, 0 };
    int32_t m_ebookReleasePage = -1;
    uint8_t m_ebookSkipCode = 0;
    uint8_t m_ebookExtended = 0;
    PdfViewState m_historySnapshot;
    QImage m_shapePreview;
    int32_t m_savedPointerMode = -1;
    QPoint m_typewriterAnchor { -1, -1 };
    uint8_t m_formPressPending = 1;
    uint8_t m_typewriterAllowed = 1;
    uint8_t m_touchGestureActive = 0;
    uint8_t m_touchSnapPending = 0;
    float m_pinchStartZoom = 0;
    float m_pinchZoom = 0;
    QPoint m_touchPoint { 0, 0 };
    uint8_t m_touchCaptured = 0;
    int32_t m_touchAnchorPage = -1;
    int32_t m_touchAnchorIndex = -1;
    // Start of a press and hold on the clock seam, ms; -1 none.
    qint64 m_tapStartMs = -1;
    uint8_t m_isPress = 0;
    uint8_t m_ebookSelecting = 0;
    uint16_t m_markupStartHitKind = 0;
    uint8_t m_pressWithFreeTextTool = 0;
    uint8_t m_imagePreviewShown = 0;
    int32_t m_signFieldPlaceState = 0;
    uint8_t m_signFieldPreviewShown = 0;
};

// A reference to the sink for the length of one entry call.
class ZPdfViewEvent::Hold {
public:
    explicit Hold(ZPdfViewEvent* sink)
        : m_sink(static_cast<IViewEvent*>(sink))
    {
        m_sink->AddRef();
    }
    ~Hold() { m_sink->Release(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    IViewEvent* m_sink;
};

namespace morane {
MORANE_API HRESULT _PdCreateViewEvent(IZPdfView* view, IActionTarget** out);
} // namespace morane
