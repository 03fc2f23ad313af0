// The document's and the view's editing sub-objects: operation guard, edit
// lock, content editor, object editor, page selection, panes and layout of a
// view, its tool controller, and the main window's current item. Every getter
// that hands one out returns a borrowed pointer.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QStringList>
#include <cstdint>

#include "platform/com/com.h"
#include "services/page_selection.h"

namespace zpt {
class PainterExt;
}
class QRect;

// While it restricts, no operation may change the document.
struct IZPdfOperationGuard : IUnknown {
    virtual int IsRestricted() = 0;
};
constexpr IID IID_IZPdfOperationGuard = guidFromString("{A41C7E20-5B3F-4D61-8E92-1F0B6C3D7A54}");

// Locks a document against edits; when asked interactively it tells the user.
struct IZPdfEditLock : IUnknown {
    virtual int IsLocked(bool interactive) = 0;
};
constexpr IID IID_IZPdfEditLock = guidFromString("{B52D8F31-6C40-4E72-9FA3-2A1C7D4E8B65}");

// The document's content editor; its mode says which content is being edited
// (0 none).
struct IZPdfEditor : IUnknown {
    virtual int GetEditMode() = 0;
    virtual void SetEditMode(int mode) = 0;
    virtual void SetPathShapeKind(int kind) = 0;
    virtual void SetFormatBrush(bool on) = 0;
    virtual bool IsContentEditing() = 0;
    virtual void SetContentEditing(bool on) = 0;

    // ---- view event sink
    virtual HRESULT OnPointer(
        uint32_t message, uint32_t button, uint32_t flags, int32_t x, int32_t y)
        = 0;
    virtual int64_t GetCurrentObjectId() = 0;
    virtual void ReleaseCurrentObject(int flags) = 0;
    // 0 unless a path shape tool is set.
    virtual int GetPathShapeKind() = 0;
    virtual bool IsDrawingShape() = 0;
    virtual void EndPointerAction() = 0;
    virtual void SetTypewriterMode(bool on) = 0;
    // What kind of content is selected; the argument is the host's.
    virtual int32_t GetSelectionKind(int32_t which) = 0;
    // False when the mode could not be entered.
    virtual bool EnterVideoEditing() = 0;
    virtual bool EnterAudioEditing() = 0;

    // ---- cursor choice
    virtual bool IsFormatBrushActive() = 0;

    // ---- free text, form filling, press on page objects
    virtual void SetTextBoxMode(bool on) = 0;
    virtual bool IsTextBoxMode() = 0;
    virtual void SetCalloutMode(bool on) = 0;
    virtual void ExitMode5() = 0;
    virtual void ExitMediaEditing() = 0;
    virtual bool IsPathStepPending() = 0;
    virtual void CancelPathStep(int32_t flags) = 0;
    virtual bool IsTypewriterMode() = 0;
    // The size of the text to type, page units.
    virtual double GetFontSize() = 0;
    // The text box being edited at a view point; an invalid rectangle when none.
    virtual QRect GetTextBoxRectAt(int32_t x, int32_t y) = 0;
    // ---- saving before an operation, page operations
    // Drops the changes not yet saved.
    virtual void DiscardEdits() = 0;

    // ---- content editing, review states and free text
    virtual bool IsCalloutMode() = 0;
    // Ends the free-text input in progress.
    virtual void FinishTextInput() = 0;
    virtual void ResetObjectSelection(int kind, bool refresh) = 0;
    virtual void SetHandMode(bool on) = 0;
    // Starts an edit; the code says from where (1 text, 13 insert text, 7 image...).
    virtual void BeginEdit(int code) = 0;
    virtual void LeaveEditMode5() = 0;
    // 1 frames shown, 2 hidden; out is left as it was when the state is not set.
    virtual void GetContentFrameState(int* out) = 0;
    virtual void SetContentFrameState(int state) = 0;
    virtual void NotifyContentEditEnded() = 0;
    // Non-zero when something was copied.
    virtual int CopySelectionAsImage(int kind, bool flag) = 0;

    // ---- touch and gestures
    virtual void GetTextBoxInfo(struct PdfTextBoxInfo* info) = 0;
    virtual void GetObjectBoxInfo(struct PdfObjectBoxInfo* info) = 0;

    // ---- tables, object alignment and paths
    virtual void SetPendingTable(const struct PdfTableInsertRecord* record) = 0;
    virtual void BeginTableInsert(bool start) = 0;
    // A horizontal part 8, 16 or 32 plus a vertical part 1, 2 or 4.
    virtual void GetCellAlignment(int* code, int reserved) = 0;
    virtual void SetCellAlignment(int code, int reserved) = 0;
    virtual void SetTableBorders(uint32_t mask) = 0;
    virtual int IsTableFeatureAvailable() = 0;
    virtual bool IsTableRecognitionOn() = 0;
    virtual void SwitchTableRecognition() = 0;
    virtual bool IsPreRecognitionAvailable() = 0;
    virtual bool IsPreRecognitionOn() = 0;
    virtual void SwitchPreRecognition() = 0;
    // 0 the selected objects, 1 the page, 2 the last selected object.
    virtual void SetAlignReference(int reference) = 0;
    virtual int GetAlignReference() = 0;
    virtual void AlignObjects(int code) = 0;
    virtual int GetSelectedObjectCount() = 0;
    // What the selected path allows: 3 every path command, 12 rotations and flips.
    virtual int GetPathState(int which) = 0;
    // Borrowed; null when no path can be transformed.
    virtual struct IZPdfPathTransform* GetPathTransform() = 0;
    virtual bool IsVertexEditing() = 0;
    virtual void SetVertexEditing(bool on) = 0;

    // ---- undo, tools, search, task pane and reading mode
    virtual bool IsHandMode() = 0;

    // ---- image insertion
    // Ends what BeginEdit started; false drops it.
    virtual void EndEdit(bool commit) = 0;
    // ---- text formatting
    // The format of the selected text; false when it could not be read.
    virtual bool GetTextProperty(struct PdfTextProperty* property) = 0;
    // Leaves the record naming no field, so only the bits set afterwards apply.
    virtual void PrepareTextProperty(struct PdfTextProperty* property) = 0;
    virtual void SetTextProperty(const struct PdfTextProperty* property) = 0;
    // A sticky brush paints until it is switched off, else once.
    virtual void SetFormatBrushSticky(bool sticky) = 0;
    virtual bool IsFormatBrushSticky() = 0;
    // The format the brush paints.
    virtual void SetFormatBrushSource(const struct PdfTextProperty* property) = 0;
    virtual void SetClearFormatMode(bool on) = 0;
    virtual bool IsClearFormatMode() = 0;
    virtual void ClearSelectionFormat() = 0;
    virtual bool HasEditableSelection() = 0;
    // One font size step of the selected text; false when it failed.
    virtual bool StepFontSize(bool larger) = 0;
    virtual void CommitFontStep(bool commit) = 0;
};
constexpr IID IID_IZPdfEditor = guidFromString("{C63E9042-7D51-4F83-A0B4-3B2D8E5F9C76}");

// A range of characters of a page object, end exclusive.
struct PdfCharRange {
    int32_t start = 0;
    int32_t end = 0;
};

// The page object being edited in a view.
struct IZObjectEditor : IUnknown {
    // Changes not yet handed to the document.
    virtual bool IsModified() = 0;
    virtual int GetPageIndex(int kind) = 0;

    // ---- view event sink
    virtual bool IsActive() = 0;
    virtual bool ExecuteCommand(uint32_t command, int flags) = 0;
    // Left, top, width, height of the caret in page units; false without one.
    virtual bool GetCaretRect(float (*rect)[4]) = 0;
    virtual int64_t GetObjectId(int kind) = 0;
    // 6 text box.
    virtual int GetObjectKind() = 0;
    virtual QPointF ViewToObject(int x, int y, const QRectF& pageRect, int rotation, bool flag) = 0;
    virtual void ApplyToolAt(float x, float y) = 0;
    virtual void EndEditing() = 0;

    // ---- pointer: moves, wheel, right button, triple click, word selection
    // Object coordinates.
    virtual void OnMoveAt(float x, float y, uint32_t flags) = 0;
    // True when the object took the wheel notch.
    virtual bool OnWheelAt(float x, float y, float delta) = 0;
    virtual bool AcceptsContextAt(float x, float y) = 0;
    virtual void OnTripleClickAt(float x, float y) = 0;
    // Negative when no character lies at the object point.
    virtual int32_t CharIndexAt(int32_t x, int32_t y) = 0;
    // The four corners of a character: x0..x3 then y0..y3.
    virtual void GetCharQuad(int32_t index, float (*quad)[8]) = 0;
    // Left, right, top, bottom.
    virtual void GetCharRect(int32_t index, float (*rect)[4]) = 0;
    // The word around a character; false when there is none.
    virtual bool GetWordRange(bool flag, int32_t index, struct PdfCharRange* range) = 0;
    virtual QString GetTextRange(int32_t start, int32_t end) = 0;
    // count characters from start; false when there are none.
    virtual bool GetText(QString* out, int32_t start, int32_t count) = 0;
    // With flag false the host writes the current range into range, else selects it.
    virtual bool SelectCharRangeEx(bool flag, struct PdfCharRange* range) = 0;
    virtual bool SelectCharRange(int32_t start, int32_t end) = 0;

    // ---- free text, form filling, press on page objects
    // The object's answer to a double click (object coordinates).
    virtual uint8_t OnDoubleClick(float x, float y) = 0;
    // True when the object took the press (object coordinates).
    virtual bool PressAt(float x, float y, uint32_t flags) = 0;
    // The input states of the object; false when it has none.
    virtual bool GetInputState(QStringList* out) = 0;
    // True when the object used the key.
    virtual bool KeyDown(uint32_t key, uint32_t modifiers) = 0;
    virtual bool KeyUp(uint32_t key, uint32_t modifiers) = 0;
    // Object coordinates (ViewToObject).
    virtual bool ContainsPoint(float x, float y) = 0;

    // ---- touch and gestures
    virtual void SetCaretIndex(int32_t index) = 0;
    virtual void GetSelection(int32_t* start, int32_t* end) = 0;
    // x, y, width, height in page coordinates; false without bounds.
    virtual bool GetBounds(float (*bounds)[4]) = 0;
    virtual QPointF PageToView(double x, double y, const QRectF& pageRect, int rotation) = 0;
};
constexpr IID IID_IZObjectEditor = guidFromString("{D74FA153-8E62-4094-B1C5-4C3E9F60AD87}");

// The document's page selection.
struct IZPdfPageSelection : IUnknown {
    virtual PdfPageSelection GetSelection() = 0;

    // ---- content editing, review states and free text
    virtual void Update() = 0;

    // ---- fill-sign, links, image insertion, portfolio
    // The page thumbnails, one step bigger or smaller; what a step is is the host's.
    virtual int CanZoomInThumbnails() = 0;
    virtual int CanZoomOutThumbnails() = 0;
    virtual void ZoomInThumbnails(double step) = 0;
    virtual void ZoomOutThumbnails(double step) = 0;

    // ---- insert, delete and replace pages
    // Non-zero when a file was dropped on the document, its path in *path;
    // what it writes to *out is the host's.
    virtual int GetDroppedFile(int32_t* out, QString* path) = 0;
    // The pages a replacement works on when nothing is selected.
    virtual void GetFallbackPages(PdfPageSelection* result) = 0;
};
constexpr IID IID_IZPdfPageSelection = guidFromString("{E85AB264-9F73-41A5-82D6-5D4FA071BE98}");

// The thumbnail pane of a view (pane 7).
struct IZPdfThumbnailPane : IUnknown {
    virtual PdfPageSelection GetSelectedPages(bool flag) = 0;
    // ---- open, save and print
    virtual bool RequiresSaveBeforePrint() = 0;
    // ---- rotate, split and crop pages
    virtual bool IsSelectionEmpty() = 0;
    // The thumbnail that has the focus.
    virtual int32_t GetFocusPage() = 0;
};
constexpr IID IID_IZPdfThumbnailPane = guidFromString("{F96BC375-A084-42B6-93E7-6E50B182CFA9}");

// The panes of a view, by pane id; each pane is asked for its own interface.
// The panes of a view. A view sink is made whole only for a view that has
// them; it enables the active pane and offers each input to the panes first.
// The input operations answer S_CMD_NOTHANDLED for what the panes leave to
// the sink: a first host answers so to every one of them.
struct IZPdfViewPanes : IUnknown {
    virtual IUnknown* GetPane(int id) = 0;

    // ---- view event sink
    virtual HRESULT EnablePane(int id) = 0;
    // The panes' own input: S_CMD_NOTHANDLED passes on, any other answer is
    // the sink's.
    virtual HRESULT OnPointer(
        uint32_t message, uint32_t button, uint32_t flags, int32_t x, int32_t y)
        = 0;
    virtual HRESULT OnCommand(uint32_t command) = 0;
    virtual HRESULT OnKey(uint32_t message, uint32_t key, uint32_t modifiers) = 0;
    // A host event with its two words, as the view received it;
    // S_CMD_NOTHANDLED passes on.
    virtual HRESULT OnEvent(uint32_t id, int32_t param, int32_t extra) = 0;
    virtual HRESULT OnPaint(zpt::PainterExt* painter) = 0;

    // ---- touch and gestures
    // The end of a slide show was reached once.
    virtual bool IsEndReached() = 0;
    virtual void SetEndReached(bool reached) = 0;
    virtual void PassEnd(int32_t how) = 0;
};
constexpr IID IID_IZPdfViewPanes = guidFromString("{07A7D486-B195-43C7-A4F8-7F61C293D0BA}");

// The view's layout, its second interface; page layout 4 is the thumbnail layout.
struct IZPdfViewLayout : IUnknown {
    virtual int GetPageLayout() = 0;

    // ---- view event sink
    virtual int GetRotation() = 0;
    virtual double GetZoom() = 0;
    // Non-zero when a page lies under the view point.
    virtual int PagePointAt(const QPoint& point, int* page, QPointF* pagePoint) = 0;

    // ---- view keys, scrolling, host events and paint
    // Zooms one step about a view point (the thumbnail layout's zoom).
    virtual void ZoomStepAt(bool zoomOut, double x, double y) = 0;
    virtual void HandleEvent776() = 0;
    // Borrowed; null when the view has none.
    virtual struct IZPdfPageDisplay* GetPageDisplay() = 0;
    virtual void SyncToScrollOffset(bool vertical, double offset) = 0;
    virtual void SetDisplayState(int32_t state) = 0;
    // The page before (backward) or after the current one; where there is
    // none it writes the current page or leaves page as it was.
    virtual void GetAdjacentPage(bool backward, int32_t* page) = 0;
    // The margin kept above and below a page, and the other margin.
    virtual void GetPageMargins(double* vertical, double* other) = 0;
    // Moves the content by (dx, dy) pixels (+dy shows what lies above);
    // false when the view could not move at all.
    virtual bool ScrollBy(double dx, double dy, bool a, bool b, bool c) = 0;
    virtual bool IsContinuous() = 0;
    // Puts the page point (x, y), y from the page's top, at the view's top-left.
    virtual void ScrollToPagePoint(int32_t page, double x, double y, bool flag) = 0;
    virtual void GetViewState(struct PdfViewState* out) = 0;

    // ---- annotation and viewing commands
    // 1.0 is 100 %; what the centre and the three flags tune is the host's.
    virtual void SetZoom(
        double zoomX, double zoomY, double centreX, double centreY, bool a, bool b, bool c)
        = 0;

    // ---- content editing, review states and free text
    // ---- zoom, layout and navigation commands
    // 1 actual size, 2 fit width, 3 fit page, 4 fit visible; others: none.
    virtual int GetFitMode() = 0;
    virtual void SetFitMode(int mode, bool refresh) = 0;
    // 0 single continuous, 1 two continuous, 2 single, 3 two pages; the
    // e-book reader's: 2 single page, 3 double page, 5 self-adapting.
    virtual void SetPageLayout(int layout) = 0;
    virtual bool IsContinuousRead() = 0;
    virtual void SetContinuousRead(bool on) = 0;
    virtual bool IsSeparateCover() = 0;
    virtual void SetSeparateCover(bool on) = 0;
    // Borrowed; null when the layout keeps no scroll margin.
    virtual struct IZPdfScrollMarginProvider* GetScrollMarginProvider() = 0;
    virtual void GetScrollOffsets(double* first, double* second) = 0;
    // Shows the page's point (x, y) at the view's top-left.
    virtual void ScrollToPagePosition(int32_t page, double x, double y, bool flag) = 0;

    // ---- open, save and print
    virtual void ShowPageGaps(int a, int b) = 0;
    virtual void HidePageGaps(int a, int b) = 0;

    // ---- undo, tools, search, task pane and reading mode
    // True when the view's pages changed.
    virtual bool SetBackgroundStyle(int32_t style) = 0;

    // ---- text formatting
    // The e-book view's reading font.
    virtual void GetReadingFontProperty(struct PdfReadingFontProperty* property) = 0;
    virtual void SetReadingFontProperty(const struct PdfReadingFontProperty* property, bool apply)
        = 0;
};

// The margin a page step keeps of the screen it leaves.
struct IZPdfScrollMarginProvider : IUnknown {
    virtual void GetMargins(double* horizontal, double* vertical) = 0;
};
constexpr IID IID_IZPdfScrollMarginProvider
    = guidFromString("{8E3B0F6D-C4A5-4297-BD4E-5FA0C1627D93}");

// The slide show's tool (pane 1 of a view).
struct IZPdfPlayTool : IUnknown {
    virtual void StartMagnifier() = 0;

    // ---- slide-show pens
    // The mouse pointer while slides play: 0 automatic, 1 always shown, 2 hidden.
    virtual void SetPointerDisplay(int32_t mode) = 0;
    virtual int32_t GetPointerDisplay() = 0;

    // ---- full screen and slide show commands
    virtual bool CanGoToLastViewed() = 0;
    virtual void GoToLastViewed() = 0;
    virtual bool CanPlayBack() = 0;
    virtual void PlayBack() = 0;
    virtual void ShowHelp() = 0;
    virtual void SetToolbarVisible(bool visible) = 0;
};
constexpr IID IID_IZPdfPlayTool = guidFromString("{9F4C1A7E-D5B6-43A8-8E5F-60B1D2738EA4}");

// The document's history of view positions.
struct IZPdfNavigationHistory : IUnknown {
    virtual bool CanGoBack() = 0;
    virtual bool CanGoForward() = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
};
constexpr IID IID_IZPdfNavigationHistory = guidFromString("{A05D2B8F-E6C7-44B9-9F60-71C2E3849FB5}");
constexpr IID IID_IZPdfViewLayout = guidFromString("{18B8E597-C2A6-44D8-B509-8072D3A4E1CB}");

// What a table insert hands to the editor.
struct PdfTableInsertRecord {
    int32_t pointerY;
    int32_t pointerX;
    int32_t columns;
    int32_t rows;
};

// Quarter turns and flips of the selected path.
struct IZPdfPathTransform : IUnknown {
    // -90 left, 90 right.
    virtual void Rotate(int degrees) = 0;
    // 1 horizontal, 2 vertical.
    virtual void Flip(int direction) = 0;
};
constexpr IID IID_IZPdfPathTransform = guidFromString("{5C0B7E21-9A44-4F3D-8E6B-2D71C4A9F013}");

// The view's active tool controller.
struct IZViewTool : IUnknown {
    virtual void Clear() = 0;

    // ---- view event sink
    virtual bool IsActive() = 0;
    virtual HRESULT OnPointer(
        uint32_t message, uint32_t button, uint32_t flags, int32_t x, int32_t y)
        = 0;
    virtual bool IsSelecting() = 0;

    // ---- pointer: double click, drags, cursor
    virtual bool HitTest(int32_t x, int32_t y) = 0;
    virtual void OnDoubleClick(int32_t x, int32_t y, uint32_t flags) = 0;
    virtual bool IsTracking() = 0;
    // 1 while the tool shows its own cursor.
    virtual int32_t GetState() = 0;

    // ---- Esc in free text
    virtual bool IsEngaged() = 0;
    virtual void Disengage() = 0;
    // 0 takes the key.
    virtual HRESULT OnKey(uint32_t message, uint32_t key, uint32_t modifiers) = 0;
    // 0: it painted and nothing may paint after it.
    virtual HRESULT Paint(zpt::PainterExt* painter, const QRect* clip) = 0;
    virtual void OnAnnotationClick() = 0;
};
constexpr IID IID_IZViewTool = guidFromString("{29C9F6A8-D3B7-45E9-861A-918304B5F2DC}");

// The main window's current ribbon item.
struct IZCurrentItem : IUnknown {
    virtual int GetId() = 0;
};
constexpr IID IID_IZCurrentItem = guidFromString("{3ADA07B9-E4C8-46FA-972B-A29415C603ED}");
