// What a PDF view's event sink works with besides the view itself: the hit
// record, panes, the view's tools, its timer and cursor services, the
// tooltip window, page views and page objects, the text selection and the
// document's form, media and form-design objects. Getters return borrowed
// pointers; what a QueryInterface gives carries a reference.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QVector>
#include <cstdint>
#include <vector>

#include "platform/com/com.h"
#include "services/annotation_handle.h"
#include "services/page_selection.h"
#include "services/text_segment.h"

struct tvoNotify;
struct PdfTextSegment;
struct IZPdfPageTransform;

// What IZPdfView::HitTest found at a view point: the kind (0 to 80), a flag
// (1 = on an object, 12 = over a form-fill mark) and words the host keeps.
struct PdfHitRecord {
    uint16_t kind = 0;
    uint16_t flag = 0;
    uint32_t hostWords[4] = {};
};
static_assert(sizeof(PdfHitRecord) == 20, "the host fills 20 bytes");

#define ZVIEW_HOST_POINTER_ARGS                                                                    \
    uint32_t message, uint32_t button, uint32_t flags, int32_t x, int32_t y
#define ZVIEW_HOST_KEY_ARGS uint32_t message, uint32_t key, uint32_t modifiers

namespace zpt {
class PainterExt;
}

// A tool's part of the view's paint overlay, clipped to the view rectangle
// given. 0: it painted and nothing may paint after it; any other answer,
// failures too, lets the overlay go on.
#define ZVIEW_HOST_PAINT_OP virtual HRESULT Paint(zpt::PainterExt* painter, const QRect* clip) = 0;
// A tool's key input: 0 takes the key.
#define ZVIEW_HOST_KEY_OP virtual HRESULT OnKey(ZVIEW_HOST_KEY_ARGS) = 0;

// Input of a pane or of the panes of a view: S_CMD_NOTHANDLED passes on.
struct IZPaneInput : IUnknown {
    virtual HRESULT OnPointer(ZVIEW_HOST_POINTER_ARGS) = 0;
    virtual HRESULT OnCommand(uint32_t command) = 0;
};
constexpr IID IID_IZPaneInput = guidFromString("{E045F39D-BA20-4DD4-AEF5-2679064B0E27}");

// One pane of a view, asked for from what IZPdfViewPanes::GetPane hands out.
struct IZPdfViewPane : IZPaneInput {
    virtual int32_t GetId() = 0;
    virtual bool IsDisabled() = 0;
    // Non-zero while the pane keeps the view's cursor.
    virtual int32_t OwnsCursor() = 0;
};
constexpr IID IID_IZPdfViewPane = guidFromString("{EA322C7F-7F38-4886-AC48-FBF755085B1A}");

// The tools of a view. Each can be active and takes pointer events; a result
// of 0 takes an event (the assist tool takes it with anything but
// S_CMD_NOTHANDLED).
struct IZPdfPageClipTool : IUnknown {
    virtual bool IsActive() = 0;
    virtual HRESULT OnPointer(ZVIEW_HOST_POINTER_ARGS) = 0;
    virtual void SetActive(bool active, bool refresh) = 0;
    ZVIEW_HOST_PAINT_OP

    virtual bool HasClipRect() = 0;
    // View coordinates.
    virtual QRect GetClipRect() = 0;

    // ---- rotate, split and crop pages
    // Where the tool was started from, 0 to 3; what it changes is the host's.
    virtual void SetEntranceKind(int kind) = 0;
    // -1: none.
    virtual void SetTargetPage(int page) = 0;
};
constexpr IID IID_IZPdfPageClipTool = guidFromString("{23B9BFAA-45D1-4124-8E67-2ABD0BF50222}");

struct IZPdfPathMaskTool : IUnknown {
    virtual bool IsActive() = 0;
    virtual HRESULT OnPointer(ZVIEW_HOST_POINTER_ARGS) = 0;
    ZVIEW_HOST_KEY_OP
    ZVIEW_HOST_PAINT_OP

    // ---- content editing, review states and free text
    virtual void Deactivate() = 0;

    // View coordinates; null without a mask.
    virtual QRectF GetMaskRect() = 0;
    virtual QRectF GetKnobRect() = 0;

    // ---- paths
    virtual void Activate() = 0;
};
constexpr IID IID_IZPdfPathMaskTool = guidFromString("{E237784E-1E07-4521-9F0F-63AC313B1BBA}");

struct IZPdfLinkTool : IUnknown {
    virtual bool IsActive() = 0;
    virtual HRESULT OnPointer(ZVIEW_HOST_POINTER_ARGS) = 0;
    ZVIEW_HOST_KEY_OP
    ZVIEW_HOST_PAINT_OP

    // ---- links
    virtual void SetActive(bool on, bool refresh) = 0;
    // Removes every link of the document; true when there were any.
    virtual bool DeleteAllLinks() = 0;
    // The link selected in the tool; the empty handle when none is.
    virtual PdfAnnotationHandle GetSelectedLink() = 0;
};
constexpr IID IID_IZPdfLinkTool = guidFromString("{5FC82CE0-FC4D-487D-B448-4E6FC8006560}");

struct IZPdfSplitTool : IUnknown {
    virtual bool IsActive() = 0;
    virtual HRESULT OnPointer(ZVIEW_HOST_POINTER_ARGS) = 0;
    virtual void Deactivate() = 0;
    ZVIEW_HOST_KEY_OP
    ZVIEW_HOST_PAINT_OP

    // A split line is being edited.
    virtual bool IsEditing() = 0;
    virtual bool HitTest(int32_t x, int32_t y) = 0;

    // ---- rotate, split and crop pages
    // Where the tool was started from, 0 to 2; what it changes is the host's.
    virtual void SetEntranceKind(int kind) = 0;
    virtual void SetPages(PdfPageSelection pages) = 0;
    virtual void Prepare() = 0;
    virtual void SetActive(bool on) = 0;
};
constexpr IID IID_IZPdfSplitTool = guidFromString("{9A4553A5-7654-4986-8E7D-CD4A15FD699B}");

// Lets a page object be dragged out of the view.
struct IZDragOut : IUnknown {
    virtual bool IsActive() = 0;
    virtual HRESULT OnPointer(ZVIEW_HOST_POINTER_ARGS) = 0;

    // ---- pointer moves
    virtual void DropAt(int32_t x, int32_t y) = 0;
    virtual bool IsDragging() = 0;
    ZVIEW_HOST_PAINT_OP
    // Drops a drag in progress.
    virtual void Cancel() = 0;

    // ---- drag-out
    virtual bool CanStartAt(int32_t x, int32_t y) = 0;
    virtual void SetArmed(bool armed) = 0;
    // View coordinates.
    virtual QRectF GetObjectRect() = 0;
};
constexpr IID IID_IZDragOut = guidFromString("{379C0A89-40C5-4336-9C69-44834AFA149A}");

struct IZPdfOverlayTool : IUnknown {
    virtual bool IsActive() = 0;
    virtual HRESULT OnPointer(ZVIEW_HOST_POINTER_ARGS) = 0;
    ZVIEW_HOST_PAINT_OP
};
constexpr IID IID_IZPdfOverlayTool = guidFromString("{CC508E49-B219-4574-B791-B37F661D7F47}");

struct IZPdfReadingOrderTool : IUnknown {
    virtual bool IsActive() = 0;
    virtual HRESULT OnPointer(ZVIEW_HOST_POINTER_ARGS) = 0;
    ZVIEW_HOST_PAINT_OP
};
constexpr IID IID_IZPdfReadingOrderTool = guidFromString("{81CDFD91-F4DE-4F8A-A03D-E1064D9B7825}");

struct IZPdfAssistTool : IUnknown {
    virtual bool IsActive() = 0;
    virtual HRESULT OnPointer(ZVIEW_HOST_POINTER_ARGS) = 0;
    ZVIEW_HOST_PAINT_OP
};
constexpr IID IID_IZPdfAssistTool = guidFromString("{6DFB0F9B-7D1B-4B67-B745-FE4CD4DA1931}");

// The document's form-design tool.
struct IZPdfFormEditTool : IUnknown {
    virtual void SetHitKind(uint16_t kind) = 0;
    virtual HRESULT OnPointer(ZVIEW_HOST_POINTER_ARGS) = 0;
    ZVIEW_HOST_KEY_OP
    virtual bool NeedsPaint() = 0;
    virtual HRESULT Paint(zpt::PainterExt* painter) = 0;
};
constexpr IID IID_IZPdfFormEditTool = guidFromString("{E5FA932F-DF81-4803-AC0F-B79A6529DCD1}");

// Hand-written notes drawn over the pages; points are local to a page view.
struct IZSuperNoteLayer : IUnknown {
    // -1 when no note page is current.
    virtual int32_t GetCurrentPage() = 0;
    // True when a redraw is due.
    virtual bool Deselect() = 0;
    // 0 = taken.
    virtual int32_t OnPointer(
        uint32_t message, uint32_t button, uint32_t flags, int32_t x, int32_t y, int32_t page)
        = 0;
    virtual bool HitTest(int32_t x, int32_t y, int32_t page) = 0;
};
constexpr IID IID_IZSuperNoteLayer = guidFromString("{F1A13481-45A0-4CB3-B049-2D57CCA0FC00}");

// Host timers of a view. SetTimer writes the id that the view's timer event
// reports; KillTimer stops it.
struct IZViewTimerService : IUnknown {
    virtual HRESULT SetTimer(int32_t* id, int32_t delayMs) = 0;
    virtual HRESULT KillTimer(int32_t* id) = 0;
};
constexpr IID IID_IZViewTimerService = guidFromString("{054E037E-9042-44C6-82CA-DFBA4CB8FDF8}");

struct IZCursorService : IUnknown {
    virtual int32_t GetCursor() = 0;
    virtual void SetCursor(int32_t id) = 0;
    // The pointer position as of the view's last SyncCursor.
    virtual int32_t GetCursorPosX() = 0;
    virtual int32_t GetCursorPosY() = 0;

    // ---- cursor choice
    // out 0: the cursor must not be changed now.
    virtual HRESULT IsCursorEnabled(int32_t* out) = 0;

    virtual void ClearCursor(int32_t flags) = 0;
};
constexpr IID IID_IZCursorService = guidFromString("{472EAF92-DE39-4901-BA2E-91004DD38BA5}");

// Sees every notification that passes the tooltip window; the library
// implements it. Its answer 1 lets the record go on.
struct IZCoreNotifyFilter {
    virtual ~IZCoreNotifyFilter() = default;
    virtual int32_t OnNotify(tvoNotify* record) = 0;
};

// The application's tooltip window. It sends code 17 when it goes away.
struct IZTooltipWindow : IUnknown {
    virtual HRESULT AddNotifyFilter(IZCoreNotifyFilter* filter) = 0;
    virtual HRESULT RemoveNotifyFilter(IZCoreNotifyFilter* filter) = 0;
    virtual HRESULT Hide() = 0;
    // Empties the window before a new tooltip.
    virtual HRESULT Reset() = 0;
    // The window's text item, with a reference.
    virtual HRESULT GetTextItem(int32_t row, int32_t column, struct IZTooltipTextItem** out) = 0;
    virtual HRESULT SetDuration(int32_t ms) = 0;
    // Screen pixels.
    virtual HRESULT ShowAt(int32_t x, int32_t y) = 0;
};

// One text of the tooltip window. The text is plain: the window never reads
// it as markup.
struct IZTooltipTextItem : IUnknown {
    virtual HRESULT SetText(BSTR text) = 0;
};
constexpr IID IID_IZTooltipTextItem = guidFromString("{0B7F2C64-93A1-4E5D-8C27-5D1E6A3F9B40}");
constexpr IID IID_IZTooltipWindow = guidFromString("{D53F01F6-468C-489D-834F-4B288DE39D21}");
constexpr uint32_t TooltipWindowClosingCode = 17;

// One page as the view shows it.
struct IZPdfPageView : IUnknown {
    // View coordinates.
    virtual QRectF GetRect() = 0;

    // ---- pointer moves
    // The part of the page's content that is shown, view coordinates.
    virtual QRectF GetClipRect() = 0;
    // The rotation the page is shown with, 0 to 3.
    virtual int32_t GetRotation() = 0;
    // A page point in the page view's own pixels (from its top-left corner).
    virtual QPointF PageToView(double x, double y, int32_t rotation) = 0;

    virtual IZPdfPageTransform* GetTransform() = 0;
};
constexpr IID IID_IZPdfPageView = guidFromString("{5ADE7231-8EDB-4775-9447-B18F203F2558}");

// The content of one page.
struct IZPdfPageObject : IUnknown {
    virtual uint64_t GetState() = 0;
};
constexpr IID IID_IZPdfPageObject = guidFromString("{7973DB0F-5C0D-48A6-9DE6-787AE3A63488}");

// The document's text selection and rubber band.
struct IZPdfTextSelection : IUnknown {
    virtual void SetInputPoint(const QPoint& point) = 0;
    virtual void Clear() = 0;
    // The rubber-band rectangle, view coordinates.
    virtual QRect GetRect() = 0;
    virtual void BeginAt(int32_t x, int32_t y, bool rubberBand) = 0;

    // ---- pointer moves
    // The rubber band follows the pointer.
    virtual void TrackTo(int32_t x, int32_t y) = 0;

    // ---- text selection of the markup tools
    virtual void SelectWordAt(int32_t x, int32_t y) = 0;
    virtual void SelectLineAt(int32_t x, int32_t y) = 0;
    // Selects the characters start to end (exclusive) of the text at the point.
    virtual void SelectCharRange(const QPoint* point, const int32_t (*range)[2]) = 0;
    // The text selection follows the pointer.
    virtual void ExtendTo(int32_t x, int32_t y) = 0;
    // ---- annotation and viewing commands
    virtual PdfTextSegments GetSegments() = 0;
    // How many text segments are selected (0: no text is selected).
    virtual int32_t GetSegmentCount() = 0;
    // Non-zero when there is a caret; value and rect are the host's.
    virtual int32_t GetCaret(int32_t* value, QRectF* rect) = 0;
    // Steps: -1 left, 1 right, -2 up, 2 down.
    virtual void MoveCaretBy(int32_t step) = 0;
    virtual void ExtendBy(int32_t step) = 0;
    // View coordinates.
    virtual bool ContainsPoint(int32_t x, int32_t y) = 0;

    virtual bool IsEmpty() = 0;
    // 0 the start, 1 the end follows the pointer.
    virtual void SetMovingEnd(int32_t end) = 0;
    virtual void ClearInputPoint() = 0;
};
constexpr IID IID_IZPdfTextSelection = guidFromString("{2561E6D3-30D1-4B00-ABBE-20800CD98542}");

struct IZPdfFormManager : IUnknown {
    // ---- content editing, review states and free text
    // Form filling is active.
    virtual bool IsActive() = 0;
    virtual void SetActive(bool active) = 0;

    // A form-fill mark waits to be placed.
    virtual bool IsMarkPending() = 0;

    // ---- the wheel
    // Typing into a field or editing a field waits to be finished.
    virtual bool IsInputPending() = 0;
    virtual bool IsEditPending() = 0;
    // The mark being placed (1 tick, 2 cross, 3 circle, 4 rectangle, 5 rhombus,
    // 6 star), 0 none.
    virtual int32_t GetActiveMark() = 0;
    virtual void SetActiveMark(int32_t kind) = 0;
    // The date kind being stamped, 0 none; how each kind writes the date is the host's.
    virtual int32_t GetActiveDateKind() = 0;
    virtual void SetActiveDateKind(int32_t kind) = 0;

    // ---- form filling in the view
    virtual void EndFormTool() = 0;
    // 0 = taken.
    virtual HRESULT OnPointerPress(uint32_t message, uint32_t button, uint32_t flags, int32_t x,
        int32_t y, const PdfHitRecord* hit)
        = 0;
    virtual HRESULT OnPointerRelease(ZVIEW_HOST_POINTER_ARGS) = 0;
    virtual HRESULT OnPointerMove(ZVIEW_HOST_POINTER_ARGS) = 0;
    virtual void EndFieldInput() = 0;

    // ---- form design and form filling
    // The kinds the mark and date commands last chose, kept while switched off.
    virtual int32_t GetLastMark() = 0;
    virtual void SetLastMark(int32_t kind) = 0;
    virtual int32_t GetLastDateKind() = 0;
    virtual void SetLastDateKind(int32_t kind) = 0;
    virtual bool IsFieldHighlightOn() = 0;
    virtual void SetFieldHighlight(bool on) = 0;
    // The manager puts the document into form filling, or takes it out.
    virtual void BeginFormFilling() = 0;
    virtual void EndFormFilling() = 0;
};
constexpr IID IID_IZPdfFormManager = guidFromString("{8C66E03F-795D-45B8-AC2E-AB691288D69D}");

struct IZPdfMediaManager : IUnknown {
    // 3 while a media object is being edited.
    virtual int32_t GetEditState() = 0;
    virtual bool IsAudio(const PdfAnnotationHandle& handle) = 0;

    // ---- audio and video commands
    // The file the next insertion places; SetInsertActive(true) starts it.
    virtual void SetInsertFile(const QString& path) = 0;
    virtual void SetInsertActive(bool active) = 0;
    // The play-condition commands' Enabled and Checked for an annotation.
    virtual void GetAutoPlayState(const PdfAnnotationHandle& handle, bool* enabled, bool* checked)
        = 0;
    virtual void GetClickPlayState(const PdfAnnotationHandle& handle, bool* enabled, bool* checked)
        = 0;
    // 0 when the play condition was changed.
    virtual int SetAutoPlay(const PdfAnnotationHandle& handle) = 0;
    virtual int SetClickPlay(const PdfAnnotationHandle& handle) = 0;
    // ---- insert, delete and replace pages
    // False: the page operation must not start.
    virtual bool PreparePagesChange(const PdfPageSelection* pages) = 0;
};
constexpr IID IID_IZPdfMediaManager = guidFromString("{003978CB-CA08-4D4F-A8A4-99E736723971}");

// ---- auto-scroll commands
// The view's automatic scrolling (pane 15); how a speed becomes motion is the host's.
struct IZPdfAutoScrollTool : IUnknown {
    virtual void Start(bool start) = 0;
    // source: what stopped it, for the host's report.
    virtual void Stop(bool a, bool b, const QString& source) = 0;
    // Non-zero while a scroll runs.
    virtual int IsRunning() = 0;
    virtual bool IsAvailable() = 0;
    virtual bool IsScrolling() = 0;
    virtual bool IsOn() = 0;
    virtual void SetSpeed(int speed) = 0;
    // Whether other states were left to start it.
    virtual void SetStatesLeft(bool left) = 0;
};
constexpr IID IID_IZPdfAutoScrollTool = guidFromString("{6B2E4D81-93A7-4C5F-B0E2-7D14A8C39F56}");

// One item a page shows; its page object, borrowed, or null.
struct IZPdfPageItem : IUnknown {
    virtual struct IZObjectEditor* GetObject() = 0;
};
constexpr IID IID_IZPdfPageItem = guidFromString("{137D7B71-CC9D-431C-844B-C3DD0DBA13DE}");

// A file attachment as the annotation manager describes it; the library only
// hands it from GetAttachmentInfo to OpenAttachment.
struct PdfAttachmentInfo {
    QString name;
    QString path;
    QString description;
    QString mimeType;
    int32_t size = 0;
    int32_t flags = 0;
    int32_t page = -1;
    int32_t index = -1;
};

// Splits a text into pieces (words and what lies between them) for a
// locale; the lengths are the caller's, count says how many are valid.
struct IZWordBreaker : IUnknown {
    virtual HRESULT BreakWords(const WCHAR* text, int32_t length, int32_t locale, int32_t* count,
        std::vector<int32_t>* lengths)
        = 0;
};
constexpr IID IID_IZWordBreaker = guidFromString("{7E2990D6-E832-4E5F-8BAE-1E1CDD53622B}");

// The host's record of a view position, exchanged by value; the library only
// makes default ones.
struct PdfViewState {
    int32_t hostWords[17] = { 0, -1, -1, 0, 0, 0, 0, -1, -1, -1, -1, -1, 0, 0, 0, -1, 0 };
    QRectF rect;
};

// The document's fill-and-sign object.
struct IZPdfFillSignManager : IUnknown {
    // The mark kind being placed, 0 none.
    virtual int32_t GetCurrentKind() = 0;
    virtual void SetCurrentKind(int32_t kind) = 0;
    // A placed mark can be dragged.
    virtual bool CanDrag() = 0;
    virtual void EndInteraction() = 0;

    // ---- form-fill marks
    virtual void PlaceMark(int32_t kind, int32_t x, int32_t y) = 0;
    // True with the mark's two host numbers when a mark lies at the point.
    virtual bool HitTestMark(int32_t x, int32_t y, int32_t* a, int32_t* b) = 0;
    virtual void SelectMark(int32_t a, int32_t b) = 0;

    // ---- the fill-and-sign object's drag
    virtual void BeginDrag(const QPoint* point) = 0;
    virtual void DragTo(const QPoint* point) = 0;
    virtual void EndDrag(const QPoint* point) = 0;
    virtual bool IsDragging() = 0;

    // ---- fill-sign, links, image insertion, portfolio
    // Switches the tool off after its kind was set to 0.
    virtual void Deactivate() = 0;
};
constexpr IID IID_IZPdfFillSignManager = guidFromString("{6E2A91C5-3F07-4B8D-A514-C29E07B3D6F1}");

// The document's measurement tool.
struct IZPdfMeasureController : IUnknown {
    virtual bool IsActive() = 0;

    // ---- content editing, review states and free text
    virtual void Stop() = 0;

    // ---- the measurement tool
    // 1 distance, 2 perimeter, 3 area.
    virtual int32_t GetKind() = 0;
    virtual bool IsHoverTracking() = 0;
    // ---- measurement commands
    virtual bool IsMeasuring() = 0;
    virtual void Start() = 0;
    // 0 none, 1 distance, 2 perimeter, 3 area.
    virtual void SetMode(int32_t mode) = 0;
    virtual int32_t GetMode() = 0;
    virtual bool IsResultPanelShown() = 0;
    virtual void SetResultPanelShown(bool shown) = 0;
    // 0 endpoint, 1 midpoint, 2 path, 3 intersection.
    virtual void ToggleSnap(int32_t kind) = 0;
    // Fills the host's 32-byte record: flag bytes 17 endpoint, 18 path,
    // 19 midpoint, 20 intersection.
    virtual void GetSnapSettings(uint8_t* record) = 0;
};
constexpr IID IID_IZPdfMeasureController = guidFromString("{91D35B0E-7C48-4A26-B0E3-58F1C6A2D947}");

// How the view draws its pages.
struct IZPdfPageDisplay : IUnknown {
    // The least time between two layout resyncs of scrolling, in ms.
    virtual uint32_t GetScrollInterval(int32_t kind) = 0;

    // ---- touch and gestures
    virtual int32_t GetKind() = 0;
    // The rectangle of the current spread, view coordinates.
    virtual QRectF GetSpreadRect(int32_t index) = 0;
    virtual bool IsPageReady(int32_t page, int32_t flags) = 0;
    virtual IZPdfPageView* GetPageView(int32_t page, int32_t flags) = 0;

    // ---- text selection of the markup tools
    // The item under a view point, borrowed; null when none.
    virtual struct IZPdfPageItem* GetItemAt(int32_t x, int32_t y, bool flag) = 0;
};
constexpr IID IID_IZPdfPageDisplay = guidFromString("{C3F0A7D2-58E1-4B96-9D4A-0E7B2F6C1A83}");

// One of the view's scroll bars.
struct IZPdfScrollArea : IUnknown {
    virtual HRESULT GetOffset(int32_t* offset) = 0;

    // ---- pointer moves and the wheel
    // Pixels of one line step.
    virtual int32_t GetLineStep() = 0;
    // The area can move at all (its content is larger than the view).
    virtual bool CanScroll() = 0;
};
constexpr IID IID_IZPdfScrollArea = guidFromString("{4A8E6B13-D2C9-4F70-A65B-7E91C0D3F258}");

// One area of the document's catalog: the page and the rectangle in page units.
struct PdfCatalogArea {
    uint32_t page = 0;
    float x0 = 0;
    float x1 = 0;
    float y0 = 0;
    float y1 = 0;
};
static_assert(sizeof(PdfCatalogArea) == 20, "the host's catalog area is 20 bytes");

struct IZPdfCatalog : IUnknown {
    // Copies the catalog's areas into out.
    virtual HRESULT GetAreas(std::vector<PdfCatalogArea>* out) = 0;
};
constexpr IID IID_IZPdfCatalog = guidFromString("{D815C2A7-0E64-49B3-8F2D-B6A37E5091C4}");

// The document's reading-order object.
struct IZPdfReadingOrder : IUnknown {
    virtual bool IsPanelMode() = 0;
    virtual bool IsReplaceTextMode() = 0;
    virtual void OnPointerMove(int32_t x, int32_t y) = 0;
    virtual void OnPointerRelease(int32_t x, int32_t y) = 0;
};
constexpr IID IID_IZPdfReadingOrder = guidFromString("{27B9E4F0-6A1D-4C53-9E87-F3D02A6B8C15}");

// Where an e-book selection began: page coordinates; what the flag means is the host's.
struct PdfEbookAnchor {
    uint8_t flag = 0;
    int32_t x = 0;
    int32_t y = 0;
};
static_assert(sizeof(PdfEbookAnchor) == 12, "the host's anchor record");

// The text selection of an e-book document.
struct IZEbookSelection : IUnknown {
    virtual void Clear() = 0;
    // True while no new selection may begin.
    virtual bool IsBusy() = 0;
    virtual PdfEbookAnchor GetAnchor() = 0;
    virtual HRESULT Notify(tvoNotify* record) = 0;
};
constexpr IID IID_IZEbookSelection = guidFromString("{5C19E7A2-4B38-4F06-B2D1-93A6E0F4C827}");
