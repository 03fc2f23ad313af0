// Test-host editing sub-objects of documents, views and the main window. Each
// logs every call and answers from public fields a test or scenario sets.
#pragma once

#include <functional>

#include <QHash>
#include <QPointF>
#include <QVector>

#include "framework/host/editing.h"
#include "framework/host/text_format.h"
#include "framework/host/view_services.h"

#include "framework/host/touch.h"
#include "testhost/application.h"
#include "testhost/hostobject.h"

namespace testhost {

// "true"/"false" for the call log.
inline QString boolArg(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

class TestOperationGuard : public IZPdfOperationGuard, public HostObject {
public:
    explicit TestOperationGuard(const QString& name = QStringLiteral("OperationGuard"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    int IsRestricted() override;

    int restricted = 0;
};

class TestEditLock : public IZPdfEditLock, public HostObject {
public:
    explicit TestEditLock(const QString& name = QStringLiteral("EditLock"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    int IsLocked(bool interactive) override;

    int locked = 0;
};

class TestEditor : public IZPdfEditor, public HostObject {
public:
    explicit TestEditor(const QString& name = QStringLiteral("Editor"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    int GetEditMode() override;
    void SetEditMode(int mode) override;
    void SetPathShapeKind(int kind) override;
    void SetFormatBrush(bool on) override;
    bool IsContentEditing() override;
    void SetContentEditing(bool on) override;

    int editMode = 0;
    int pathShapeKind = 0;
    bool formatBrush = false;
    bool contentEditing = false;

    // ---- view event sink
    HRESULT OnPointer(
        uint32_t message, uint32_t button, uint32_t flags, int32_t x, int32_t y) override;
    int64_t GetCurrentObjectId() override;
    void ReleaseCurrentObject(int flags) override;
    int GetPathShapeKind() override;
    bool IsDrawingShape() override;
    void EndPointerAction() override;
    bool IsFormatBrushActive() override;
    void SetTextBoxMode(bool on) override;
    bool IsTextBoxMode() override;
    void SetCalloutMode(bool on) override;
    void ExitMode5() override;
    void ExitMediaEditing() override;
    bool IsPathStepPending() override;
    void CancelPathStep(int32_t flags) override;
    bool IsTypewriterMode() override;
    double GetFontSize() override;
    QRect GetTextBoxRectAt(int32_t x, int32_t y) override;
    bool textBoxMode = false;
    bool pathStepPending = false;
    bool typewriterMode = false;
    double fontSize = 12.0;
    // The text box being edited under every point; invalid = none.
    QRect textBoxRect;

    int64_t currentObjectId = 0;
    bool drawingShape = false;

    // ---- view keys, scrolling, host events, paint and menus
    void SetTypewriterMode(bool on) override;
    int32_t GetSelectionKind(int32_t which) override;
    // Both set the edit mode (8 video, 9 audio) unless enterMediaFails.
    bool EnterVideoEditing() override;
    bool EnterAudioEditing() override;
    bool enterMediaFails = false;
    // ---- image insertion
    void EndEdit(bool commit) override;

    int32_t selectionKind = -1;

    // ---- saving before an operation, page operations
    void DiscardEdits() override;

    // ---- content editing, review states and free text
    void ResetObjectSelection(int kind, bool refresh) override;
    void SetHandMode(bool on) override;
    void BeginEdit(int code) override;
    void LeaveEditMode5() override;
    void GetContentFrameState(int* out) override;
    void SetContentFrameState(int state) override;
    void NotifyContentEditEnded() override;
    int CopySelectionAsImage(int kind, bool flag) override;
    bool handMode = false;
    // 0: not set, GetContentFrameState leaves its out value.
    int contentFrameState = 0;
    int copyResult = 1;

    // ---- touch and gestures
    void GetTextBoxInfo(PdfTextBoxInfo* info) override;
    void GetObjectBoxInfo(PdfObjectBoxInfo* info) override;
    // What the two records are filled with.
    PdfTextBoxInfo textBox;
    PdfObjectBoxInfo objectBox;
    bool IsCalloutMode() override;
    void FinishTextInput() override;
    bool calloutMode = false;

    // ---- tables, object alignment and paths
    void SetPendingTable(const PdfTableInsertRecord* record) override;
    void BeginTableInsert(bool start) override;
    void GetCellAlignment(int* code, int reserved) override;
    void SetCellAlignment(int code, int reserved) override;
    void SetTableBorders(uint32_t mask) override;
    int IsTableFeatureAvailable() override;
    bool IsTableRecognitionOn() override;
    void SwitchTableRecognition() override;
    bool IsPreRecognitionAvailable() override;
    bool IsPreRecognitionOn() override;
    void SwitchPreRecognition() override;
    void SetAlignReference(int reference) override;
    int GetAlignReference() override;
    void AlignObjects(int code) override;
    int GetSelectedObjectCount() override;
    int GetPathState(int which) override;
    IZPdfPathTransform* GetPathTransform() override;
    bool IsVertexEditing() override;
    void SetVertexEditing(bool on) override;

    // The getters answer these (or a "set host" answer of the same name);
    // the setters store into them.
    PdfTableInsertRecord pendingTable { 0, 0, 0, 0 };
    int cellAlignment = 0;
    int tableFeatureAvailable = 1;
    bool tableRecognition = false;
    bool preRecognitionAvailable = true;
    bool preRecognition = false;
    int alignReference = 0;
    int selectedObjectCount = 0;
    int pathState = 0;
    // Borrowed; null = no path to transform, unless the path state (3 or 12)
    // says a path is selected: then selectedPathTransform.
    IZPdfPathTransform* pathTransform = nullptr;
    IZPdfPathTransform* selectedPathTransform = nullptr;
    bool vertexEditing = false;

    // ---- undo, tools, search, task pane and reading mode (testhost/reading_ops.cpp)
    bool IsHandMode() override;

    // ---- text formatting
    bool GetTextProperty(PdfTextProperty* property) override;
    void PrepareTextProperty(PdfTextProperty* property) override;
    void SetTextProperty(const PdfTextProperty* property) override;
    void SetFormatBrushSticky(bool sticky) override;
    bool IsFormatBrushSticky() override;
    void SetFormatBrushSource(const PdfTextProperty* property) override;
    void SetClearFormatMode(bool on) override;
    bool IsClearFormatMode() override;
    void ClearSelectionFormat() override;
    bool HasEditableSelection() override;
    bool StepFontSize(bool larger) override;
    void CommitFontStep(bool commit) override;

    // The selection's format: GetTextProperty hands it out (its mask = the
    // fields filled) unless textPropertyReads is false; SetTextProperty
    // writes the masked fields into it.
    PdfTextProperty textProperty = defaultTextProperty();
    bool textPropertyReads = true;
    bool formatBrushSticky = false;
    bool clearFormatMode = false;
    bool editableSelection = true;
    bool fontStepWorks = true;
    static PdfTextProperty defaultTextProperty();
    // "mask=0x100 bold=1 ...": the mask and the fields it names (all format
    // fields with every = true).
    static QString describe(const PdfTextProperty& property, bool every = false);
};

class TestPathTransform : public IZPdfPathTransform, public HostObject {
public:
    explicit TestPathTransform(const QString& name = QStringLiteral("PathTransform"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    void Rotate(int degrees) override;
    void Flip(int direction) override;
};

class TestObjectEditor : public IZObjectEditor, public HostObject {
public:
    explicit TestObjectEditor(const QString& name = QStringLiteral("ObjectEditor"))
        : HostObject(name)
    {
        setAnswerKind(QStringLiteral("ObjectEditor"));
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    bool IsModified() override;
    int GetPageIndex(int kind) override;

    bool modified = false;
    int pageIndex = 0;

    // ---- view event sink
    bool IsActive() override;
    bool ExecuteCommand(uint32_t command, int flags) override;
    bool GetCaretRect(float (*rect)[4]) override;
    int64_t GetObjectId(int kind) override;
    int GetObjectKind() override;
    QPointF ViewToObject(int x, int y, const QRectF& pageRect, int rotation, bool flag) override;
    void ApplyToolAt(float x, float y) override;
    void EndEditing() override;
    void OnMoveAt(float x, float y, uint32_t flags) override;
    bool OnWheelAt(float x, float y, float delta) override;
    bool AcceptsContextAt(float x, float y) override;
    void OnTripleClickAt(float x, float y) override;
    int32_t CharIndexAt(int32_t x, int32_t y) override;
    void GetCharQuad(int32_t index, float (*quad)[8]) override;
    void GetCharRect(int32_t index, float (*rect)[4]) override;
    bool GetWordRange(bool flag, int32_t index, PdfCharRange* range) override;
    QString GetTextRange(int32_t start, int32_t end) override;
    bool GetText(QString* out, int32_t start, int32_t count) override;
    bool SelectCharRangeEx(bool flag, PdfCharRange* range) override;
    bool SelectCharRange(int32_t start, int32_t end) override;
    uint8_t OnDoubleClick(float x, float y) override;
    bool PressAt(float x, float y, uint32_t flags) override;
    bool GetInputState(QStringList* out) override;
    uint8_t doubleClickAnswer = 0;
    bool takesPress = false;
    // The input states; none when empty.
    QStringList inputStates;

    bool takesWheel = false;
    bool acceptsContext = false;
    // The object's text; CharIndexAt answers charIndex (-1 none).
    QString text;
    int32_t charIndex = -1;
    // Corners of each character by index (x0..x3, y0..y3), and rectangles
    // (left, right, top, bottom); a missing index answers zeros.
    QHash<int32_t, QVector<float>> charQuads;
    QHash<int32_t, QVector<float>> charRects;
    // The word range GetWordRange answers; none when start > end.
    PdfCharRange wordRange { 1, 0 };
    bool selects = true;

    bool active = false;
    // What ExecuteCommand answers: the object ran the command.
    bool executes = false;
    bool hasCaret = false;
    // Left, top, width, height in page units.
    QRectF caret;
    int64_t objectId = 0;
    int objectKind = 0;

    // ---- view keys, scrolling, host events, paint and menus
    bool KeyDown(uint32_t key, uint32_t modifiers) override;
    bool KeyUp(uint32_t key, uint32_t modifiers) override;
    bool ContainsPoint(float x, float y) override;

    // What KeyDown and KeyUp answer: the object used the key.
    bool usesKeys = false;
    // Object coordinates the object covers.
    QRectF area;

    // ---- touch and gestures
    void SetCaretIndex(int32_t index) override;
    void GetSelection(int32_t* start, int32_t* end) override;
    bool GetBounds(float (*bounds)[4]) override;
    QPointF PageToView(double x, double y, const QRectF& pageRect, int rotation) override;

    // With charCount set, characters are cells of charWidth object units
    // from the object's origin along x, and CharIndexAt answers the cell (-1
    // left of it or beyond charCount) instead of charIndex.
    int32_t charCount = 0;
    double charWidth = 10;
    int32_t selectionStart = -1;
    int32_t selectionEnd = -1;
    // What SelectCharRangeEx(false) writes; setting a range stores it.
    int32_t rangeStart = -1;
    int32_t rangeEnd = -1;
    bool hasBounds = false;
    // x, y, width, height in page coordinates.
    QRectF bounds;
};

class TestPageSelection : public IZPdfPageSelection, public HostObject {
public:
    explicit TestPageSelection(const QString& name = QStringLiteral("PageSelection"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    PdfPageSelection GetSelection() override;

    PdfPageSelection selection;

    // ---- content editing, review states and free text
    void Update() override;

    // ---- fill-sign, links, image insertion, portfolio
    int CanZoomInThumbnails() override;
    int CanZoomOutThumbnails() override;
    void ZoomInThumbnails(double step) override;
    void ZoomOutThumbnails(double step) override;
    int canZoomIn = 1;
    int canZoomOut = 1;

    // ---- insert, delete and replace pages
    int GetDroppedFile(int32_t* out, QString* path) override;
    void GetFallbackPages(PdfPageSelection* result) override;
    // The file dropped on the document; empty: none.
    QString droppedFile;
    PdfPageSelection fallbackPages;
};

class TestThumbnailPane : public IZPdfThumbnailPane, public HostObject {
public:
    explicit TestThumbnailPane(const QString& name = QStringLiteral("ThumbnailPane"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    PdfPageSelection GetSelectedPages(bool flag) override;
    bool RequiresSaveBeforePrint() override;

    PdfPageSelection selected;
    bool requiresSaveBeforePrint = false;

    // ---- rotate, split and crop pages
    bool IsSelectionEmpty() override;
    int32_t GetFocusPage() override;
    int32_t focusPage = 0;
};

class TestViewPanes : public IZPdfViewPanes, public HostObject {
public:
    explicit TestViewPanes(const QString& name = QStringLiteral("Panes"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    IUnknown* GetPane(int id) override;

    // Borrowed panes by id.
    QHash<int, IUnknown*> panes;
    // Run inside OnPointer and OnCommand, as a host may call back into the library there.
    std::function<void()> whenPointed;
    std::function<void()> whenCommanded;

    // ---- view event sink
    HRESULT EnablePane(int id) override;
    HRESULT OnPointer(
        uint32_t message, uint32_t button, uint32_t flags, int32_t x, int32_t y) override;
    HRESULT OnCommand(uint32_t command) override;

    // ---- view keys, scrolling, host events, paint and menus
    HRESULT OnKey(uint32_t message, uint32_t key, uint32_t modifiers) override;
    HRESULT OnEvent(uint32_t id, int32_t param, int32_t extra) override;
    HRESULT OnPaint(zpt::PainterExt* painter) override;

    // ---- touch and gestures
    bool IsEndReached() override;
    void SetEndReached(bool reached) override;
    void PassEnd(int32_t how) override;
    bool endReached = false;
};

class TestViewLayout : public IZPdfViewLayout, public HostObject {
public:
    explicit TestViewLayout(const QString& name = QStringLiteral("Layout"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    int GetPageLayout() override;

    int pageLayout = 0;

    // ---- view event sink
    int GetRotation() override;
    double GetZoom() override;
    int PagePointAt(const QPoint& point, int* page, QPointF* pagePoint) override;

    int rotation = 0;
    double zoom = 1.0;
    // The view whose pages it lays out (its pageRects), or null.
    class TestView* view = nullptr;

    // ---- view keys, scrolling, host events, paint and menus
    void ZoomStepAt(bool zoomOut, double x, double y) override;
    void HandleEvent776() override;
    IZPdfPageDisplay* GetPageDisplay() override;
    void SyncToScrollOffset(bool vertical, double offset) override;
    void SetDisplayState(int32_t state) override;
    void GetAdjacentPage(bool backward, int32_t* page) override;
    void GetPageMargins(double* vertical, double* other) override;
    bool ScrollBy(double dx, double dy, bool a, bool b, bool c) override;
    bool IsContinuous() override;
    void ScrollToPagePoint(int32_t page, double x, double y, bool flag) override;
    void GetViewState(PdfViewState* out) override;

    IZPdfPageDisplay* pageDisplay = nullptr;
    // Whether ScrollBy moves the view; what it moved so far.
    bool scrolls = true;
    QPointF scrolled;
    bool continuous = true;
    double pageMargin = 10.0;

    // ---- annotation and viewing commands
    // Logged; the zoom becomes zoomX.
    void SetZoom(double zoomX, double zoomY, double centreX, double centreY, bool a, bool b,
        bool c) override;

    // ---- content editing, review states and free text
    // ---- zoom, layout and navigation commands
    int GetFitMode() override;
    void SetFitMode(int mode, bool refresh) override;
    void SetPageLayout(int layout) override;
    bool IsContinuousRead() override;
    void SetContinuousRead(bool on) override;
    bool IsSeparateCover() override;
    void SetSeparateCover(bool on) override;
    IZPdfScrollMarginProvider* GetScrollMarginProvider() override;
    void GetScrollOffsets(double* first, double* second) override;
    void ScrollToPagePosition(int32_t page, double x, double y, bool flag) override;
    void ShowPageGaps(int a, int b) override;
    void HidePageGaps(int a, int b) override;
    int fitMode = 0;
    bool continuousRead = true;
    bool separateCover = false;
    // Borrowed; null = none.
    IZPdfScrollMarginProvider* marginProvider = nullptr;
    double scrollOffsets[2] = { 0, 0 };

    // ---- undo, tools, search, task pane and reading mode (testhost/reading_ops.cpp)
    bool SetBackgroundStyle(int32_t style) override;
    // The style set last; whether setting one changes the view (also when it is the same).
    int32_t backgroundStyle = 0;
    bool backgroundChanges = true;

    // ---- text formatting
    void GetReadingFontProperty(PdfReadingFontProperty* property) override;
    void SetReadingFontProperty(const PdfReadingFontProperty* property, bool apply) override;
    // What GetReadingFontProperty answers; SetReadingFontProperty stores it.
    float readingFontSize = 12.0f;
};

class TestViewTool : public IZViewTool, public HostObject {
public:
    explicit TestViewTool(const QString& name = QStringLiteral("ToolController"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    void Clear() override;

    // ---- view event sink
    bool IsActive() override;
    HRESULT OnPointer(
        uint32_t message, uint32_t button, uint32_t flags, int32_t x, int32_t y) override;
    bool IsSelecting() override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnDoubleClick(int32_t x, int32_t y, uint32_t flags) override;
    bool IsTracking() override;
    int32_t GetState() override;
    bool IsEngaged() override;
    void Disengage() override;
    bool engaged = false;

    bool active = false;
    bool selecting = false;
    bool hitsEverywhere = false;
    bool tracking = false;
    int32_t state = 0;

    // ---- view keys, scrolling, host events, paint and menus
    HRESULT OnKey(uint32_t message, uint32_t key, uint32_t modifiers) override;
    HRESULT Paint(zpt::PainterExt* painter, const QRect* clip) override;
    void OnAnnotationClick() override;
};

class TestCurrentItem : public IZCurrentItem, public HostObject {
public:
    explicit TestCurrentItem(int id = 0, const QString& name = QStringLiteral("CurrentItem"))
        : HostObject(name)
        , id(id)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    int GetId() override;

    int id;
};

} // namespace testhost
