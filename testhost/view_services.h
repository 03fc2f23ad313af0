// The test host's view sub-objects: panes, tools, timer and cursor services,
// the tooltip window, page views and objects, the text selection, the form,
// media and form-design objects, and the measure object. Every default
// answer is "nothing there / not taken", so nothing swallows an event unless
// a test or scenario says so.
#pragma once

#include <QObject>
#include <QSet>
#include <QSizeF>
#include <functional>
#include <memory>

#include "framework/host/touch.h"
#include "framework/host/view_services.h"
#include "testhost/application.h"
#include "testhost/hostobject.h"

struct IZObjectEditor;

namespace testhost {

QString pointerArgs(uint32_t message, uint32_t button, uint32_t flags, int32_t x, int32_t y);
// What a host object does with a pointer event or a command it is offered:
// logs it and answers what a test scripted for the operation, else "not taken".
HRESULT offerPointer(const HostObject& object, ZVIEW_HOST_POINTER_ARGS);
HRESULT offerCommand(const HostObject& object, uint32_t command);
// The same for keys (not taken) and for painting (S_FALSE: painted, go on).
HRESULT offerKey(const HostObject& object, ZVIEW_HOST_KEY_ARGS);
HRESULT offerPaint(const HostObject& object, const QRect* clip);

// One pane of the view; pane 15 is the view's own handler object.
class TestViewPane : public IZPdfViewPane, public HostObject {
public:
    explicit TestViewPane(int32_t id, const QString& name = QString());
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT OnPointer(ZVIEW_HOST_POINTER_ARGS) override;
    HRESULT OnCommand(uint32_t command) override;
    int32_t GetId() override;
    bool IsDisabled() override;
    int32_t OwnsCursor() override;

    int32_t id;
    int32_t ownsCursor = 0;
    bool disabled = false;
    // Runs inside OnPointer, as a host's pane may call back into the library.
    std::function<void()> whenPointed;
    // What the pane answers as the auto-scroll tool (borrowed); null: none.
    IZPdfAutoScrollTool* autoScroll = nullptr;
};

// A tool of the view: inactive, and passes every event on, until scripted
// (setResult("OnPointer", S_OK) makes it take them).
template <typename Interface> class TestInputTool : public Interface, public HostObject {
public:
    explicit TestInputTool(const QString& name, const IID& iid)
        : HostObject(name)
        , m_iid(iid)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override
    {
        return answerInterface({ { IID_IUnknown, static_cast<Interface*>(this) },
                                   { m_iid, static_cast<Interface*>(this) } },
            iid, out);
    }
    bool IsActive() override
    {
        logCall(QStringLiteral("IsActive"));
        return active;
    }
    HRESULT OnPointer(ZVIEW_HOST_POINTER_ARGS) override
    {
        return offerPointer(*this, message, button, flags, x, y);
    }
    HRESULT Paint(zpt::PainterExt* painter, const QRect* clip) override
    {
        return offerPaint(*this, clip);
    }
    // An override where the tool's interface takes keys.
    HRESULT OnKey(ZVIEW_HOST_KEY_ARGS) { return offerKey(*this, message, key, modifiers); }

    bool active = false;

private:
    IID m_iid;
};

class TestPageClipTool : public TestInputTool<IZPdfPageClipTool> {
public:
    TestPageClipTool();
    void SetActive(bool on, bool refresh) override;
    bool HasClipRect() override;
    QRect GetClipRect() override;
    // A null rectangle: no clip rectangle.
    QRect clipRect;

    // ---- rotate, split and crop pages
    void SetEntranceKind(int kind) override;
    void SetTargetPage(int page) override;
};

class TestSplitTool : public TestInputTool<IZPdfSplitTool> {
public:
    TestSplitTool();
    void Deactivate() override;
    bool IsEditing() override;
    bool HitTest(int32_t x, int32_t y) override;
    bool editing = false;
    // HitTest answers true inside it.
    QRect hitArea;

    // ---- rotate, split and crop pages
    void SetEntranceKind(int kind) override;
    void SetPages(PdfPageSelection pages) override;
    void Prepare() override;
    void SetActive(bool on) override;
};

class TestPathMaskTool : public TestInputTool<IZPdfPathMaskTool> {
public:
    TestPathMaskTool();

    // ---- content editing, review states and free text
    void Deactivate() override;

    QRectF GetMaskRect() override;
    QRectF GetKnobRect() override;
    QRectF maskRect;
    QRectF knobRect;

    // ---- paths
    void Activate() override;
};
class TestLinkTool : public TestInputTool<IZPdfLinkTool> {
public:
    TestLinkTool();

    // ---- links
    bool IsActive() override;
    void SetActive(bool on, bool refresh) override;
    bool DeleteAllLinks() override;
    PdfAnnotationHandle GetSelectedLink() override;
    // What DeleteAllLinks answers; the link GetSelectedLink hands out.
    bool hadLinks = true;
    PdfAnnotationHandle selectedLink;
};
class TestDragOut : public TestInputTool<IZDragOut> {
public:
    TestDragOut();
    void DropAt(int32_t x, int32_t y) override;
    bool IsDragging() override;
    bool CanStartAt(int32_t x, int32_t y) override;
    void SetArmed(bool armed) override;
    bool canStart = false;

    bool dragging = false;
    void Cancel() override;

    QRectF GetObjectRect() override;
    QRectF objectRect;
};
class TestOverlayTool : public TestInputTool<IZPdfOverlayTool> {
public:
    TestOverlayTool();
};
class TestReadingOrderTool : public TestInputTool<IZPdfReadingOrderTool> {
public:
    TestReadingOrderTool();
};
class TestAssistTool : public TestInputTool<IZPdfAssistTool> {
public:
    TestAssistTool();
};

class TestFormEditTool : public IZPdfFormEditTool, public HostObject {
public:
    TestFormEditTool();
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    void SetHitKind(uint16_t kind) override;
    HRESULT OnPointer(ZVIEW_HOST_POINTER_ARGS) override;
    HRESULT OnKey(ZVIEW_HOST_KEY_ARGS) override;
    bool NeedsPaint() override;
    HRESULT Paint(zpt::PainterExt* painter) override;

    bool needsPaint = false;
};

class TestSuperNoteLayer : public IZSuperNoteLayer, public HostObject {
public:
    TestSuperNoteLayer();
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    int32_t GetCurrentPage() override;
    bool Deselect() override;
    int32_t OnPointer(uint32_t message, uint32_t button, uint32_t flags, int32_t x, int32_t y,
        int32_t page) override;
    bool HitTest(int32_t x, int32_t y, int32_t page) override;

    int32_t currentPage = -1;
    // What Deselect answers: a redraw is due.
    bool redrawOnDeselect = false;
    // HitTest answers true for every point.
    bool hitEverywhere = false;
};

// Timer ids count up from 1; KillTimer writes -1 back.
class TestTimerService : public IZViewTimerService, public HostObject {
public:
    TestTimerService();
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT SetTimer(int32_t* id, int32_t delayMs) override;
    HRESULT KillTimer(int32_t* id) override;

    int32_t nextId = 1;
    // Timers set and not killed, by id.
    QSet<int32_t> running;
};

class TestCursorService : public IZCursorService, public HostObject {
public:
    TestCursorService();
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    int32_t GetCursor() override;
    void SetCursor(int32_t id) override;
    int32_t GetCursorPosX() override;
    int32_t GetCursorPosY() override;
    HRESULT IsCursorEnabled(int32_t* out) override;

    void ClearCursor(int32_t flags) override;

    int32_t cursor = 0;
    int32_t enabled = 1;
    QPoint position;
};

class TestTooltipWindow : public IZTooltipWindow, public HostObject {
public:
    TestTooltipWindow();
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT AddNotifyFilter(IZCoreNotifyFilter* filter) override;
    HRESULT RemoveNotifyFilter(IZCoreNotifyFilter* filter) override;
    HRESULT Hide() override;

    // Passes a record through every registered filter, as the window does.
    void deliver(tvoNotify* record);
    QVector<IZCoreNotifyFilter*> filters;

    // ---- view keys, scrolling, host events, paint and menus
    HRESULT Reset() override;
    HRESULT GetTextItem(int32_t row, int32_t column, IZTooltipTextItem** out) override;
    HRESULT SetDuration(int32_t ms) override;
    HRESULT ShowAt(int32_t x, int32_t y) override;

    // The text item, made on first use; the last text it was given.
    class TestTooltipTextItem* textItem = nullptr;
    QString shownText;

private:
    std::unique_ptr<class TestTooltipTextItem> m_item;
};

class TestPageView : public IZPdfPageView, public HostObject {
public:
    explicit TestPageView(int32_t page, const QRectF& rect);
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    QRectF GetRect() override;
    QRectF GetClipRect() override;

    int32_t GetRotation() override;
    QPointF PageToView(double x, double y, int32_t rotation) override;

    QRectF rect;
    // What GetClipRect answers; an empty one: the whole page.
    QRectF clipRect;
    int32_t rotation = 0;
    // The unrotated page in page units; from the rectangle when empty.
    QSizeF pageSize;

    IZPdfPageTransform* GetTransform() override;
    // Null: the page view has no transform.
    IZPdfPageTransform* transform = nullptr;
};

class TestPageObject : public IZPdfPageObject, public HostObject {
public:
    explicit TestPageObject(int32_t page);
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    uint64_t GetState() override;

    uint64_t state = 0;
    // What a query for IZObjectEditor answers (borrowed); null = none.
    IZObjectEditor* editor = nullptr;
};

class TestTextSelection : public IZPdfTextSelection, public HostObject {
public:
    TestTextSelection();
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    void SetInputPoint(const QPoint& point) override;
    void Clear() override;
    QRect GetRect() override;
    void BeginAt(int32_t x, int32_t y, bool rubberBand) override;
    void TrackTo(int32_t x, int32_t y) override;
    void SelectWordAt(int32_t x, int32_t y) override;
    void SelectLineAt(int32_t x, int32_t y) override;
    void SelectCharRange(const QPoint* point, const int32_t (*range)[2]) override;
    void ExtendTo(int32_t x, int32_t y) override;

    bool IsEmpty() override;
    void SetMovingEnd(int32_t end) override;
    void ClearInputPoint() override;

    // The rubber band GetRect answers.
    QRect rect;

    // ---- annotation and viewing commands
    PdfTextSegments GetSegments() override;
    // What GetSegments answers; Clear empties it.
    PdfTextSegments segments;
    // ---- view keys, scrolling, host events, paint and menus
    int32_t GetSegmentCount() override;
    int32_t GetCaret(int32_t* value, QRectF* rect) override;
    void MoveCaretBy(int32_t step) override;
    void ExtendBy(int32_t step) override;
    bool ContainsPoint(int32_t x, int32_t y) override;

    int32_t segmentCount = 0;
    bool hasCaret = false;
    // The selected text's area in view coordinates.
    QRect selectedArea;

    // IsEmpty answers true when there are no segments, unless this is set.
    int emptyAnswer = -1;
};

class TestFormManager : public IZPdfFormManager, public HostObject {
public:
    TestFormManager();
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    bool IsMarkPending() override;
    bool IsInputPending() override;
    bool IsEditPending() override;
    void EndFormTool() override;
    HRESULT OnPointerPress(uint32_t message, uint32_t button, uint32_t flags, int32_t x, int32_t y,
        const PdfHitRecord* hit) override;
    HRESULT OnPointerRelease(ZVIEW_HOST_POINTER_ARGS) override;
    HRESULT OnPointerMove(ZVIEW_HOST_POINTER_ARGS) override;
    void EndFieldInput() override;

    bool markPending = false;
    bool inputPending = false;
    bool editPending = false;

    // ---- view keys, scrolling, host events, paint and menus
    int32_t GetActiveMark() override;
    void SetActiveMark(int32_t kind) override;
    int32_t GetActiveDateKind() override;
    void SetActiveDateKind(int32_t kind) override;

    int32_t activeMark = 0;
    int32_t activeDateKind = 0;

    // ---- content editing, review states and free text
    bool IsActive() override;
    void SetActive(bool active) override;
    bool formFillActive = false;

    // ---- form design and form filling
    int32_t GetLastMark() override;
    void SetLastMark(int32_t kind) override;
    int32_t GetLastDateKind() override;
    void SetLastDateKind(int32_t kind) override;
    bool IsFieldHighlightOn() override;
    void SetFieldHighlight(bool on) override;
    // Beginning puts the document (when set) into form filling, ending takes it out.
    void BeginFormFilling() override;
    void EndFormFilling() override;
    int32_t lastMark = 0;
    int32_t lastDateKind = 0;
    bool fieldHighlight = false;
    class TestDocument* document = nullptr;
};

class TestMediaManager : public IZPdfMediaManager, public HostObject {
public:
    TestMediaManager();
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    int32_t GetEditState() override;
    bool IsAudio(const PdfAnnotationHandle& handle) override;

    int32_t editState = 0;
    // Second words of the annotations that are audio.
    QSet<quint64> audio;

    // ---- audio and video commands
    void SetInsertFile(const QString& path) override;
    void SetInsertActive(bool active) override;
    void GetAutoPlayState(const PdfAnnotationHandle& handle, bool* enabled, bool* checked) override;
    void GetClickPlayState(
        const PdfAnnotationHandle& handle, bool* enabled, bool* checked) override;
    // Set the matching state to enabled and checked; answer playResult.
    int SetAutoPlay(const PdfAnnotationHandle& handle) override;
    int SetClickPlay(const PdfAnnotationHandle& handle) override;
    QString insertFile;
    bool insertActive = false;
    // Enabled and Checked of the two play conditions.
    bool autoPlayEnabled = true, autoPlayChecked = false;
    bool clickPlayEnabled = true, clickPlayChecked = false;
    int playResult = 0;
    // ---- insert, delete and replace pages
    bool PreparePagesChange(const PdfPageSelection* pages) override;
    bool preparesPagesChange = true;
};

// The view's automatic scrolling; Start and Stop set what the getters answer.
class TestAutoScrollTool : public IZPdfAutoScrollTool, public HostObject {
public:
    TestAutoScrollTool()
        : HostObject(QStringLiteral("AutoScrollTool"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    void Start(bool start) override;
    void Stop(bool a, bool b, const QString& source) override;
    int IsRunning() override;
    bool IsAvailable() override;
    bool IsScrolling() override;
    bool IsOn() override;
    void SetSpeed(int speed) override;
    void SetStatesLeft(bool left) override;
    bool running = false;
    bool available = true;
    int speed = 0;
    bool statesLeft = false;
};

// The view's measure object: a Qt object whose slot the sink's measurement
// timer is connected to.
class TestMeasureObject : public QObject, public HostObject {
    Q_OBJECT
public:
    TestMeasureObject();
public Q_SLOTS:
    void onMeasureFinishTimeout();
};

class TestPageItem : public IZPdfPageItem, public HostObject {
public:
    TestPageItem()
        : HostObject(QStringLiteral("PageItem"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    IZObjectEditor* GetObject() override;

    IZObjectEditor* object = nullptr;
};

// Splits at spaces: every word and every space is a piece of its own.
class TestWordBreaker : public IZWordBreaker, public HostObject {
public:
    TestWordBreaker();
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT BreakWords(const WCHAR* text, int32_t length, int32_t locale, int32_t* count,
        std::vector<int32_t>* lengths) override;

    // When set, count claims this many pieces more than there are.
    int32_t overstate = 0;
};

// A handle as the test host writes it in the call log.
QString handleText(const PdfAnnotationHandle& handle);

// ---- view keys, scrolling, host events, paint and menus

class TestTooltipTextItem : public IZTooltipTextItem, public HostObject {
public:
    TestTooltipTextItem();
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT SetText(BSTR text) override;

    QString text;
};

class TestFillSignManager : public IZPdfFillSignManager, public HostObject {
public:
    explicit TestFillSignManager(const QString& name = QStringLiteral("FillSign"));
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    int32_t GetCurrentKind() override;
    void SetCurrentKind(int32_t kind) override;
    bool CanDrag() override;
    void EndInteraction() override;
    void PlaceMark(int32_t kind, int32_t x, int32_t y) override;
    bool HitTestMark(int32_t x, int32_t y, int32_t* a, int32_t* b) override;
    void SelectMark(int32_t a, int32_t b) override;
    // A mark under every point.
    bool markUnderPoint = false;
    void BeginDrag(const QPoint* point) override;
    void DragTo(const QPoint* point) override;
    void EndDrag(const QPoint* point) override;
    bool IsDragging() override;
    // ---- fill-sign, links, image insertion, portfolio
    void Deactivate() override;

    int32_t currentKind = 0;
    bool canDrag = false;
    bool dragging = false;
};

class TestMeasureController : public IZPdfMeasureController, public HostObject {
public:
    TestMeasureController();
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    bool IsActive() override;

    bool active = false;

    // ---- content editing, review states and free text
    void Stop() override;
    int32_t GetKind() override;
    bool IsHoverTracking() override;
    int32_t kind = 1;
    bool hoverTracking = false;

    // ---- measurement commands
    bool IsMeasuring() override;
    void Start() override;
    void SetMode(int32_t mode) override;
    int32_t GetMode() override;
    bool IsResultPanelShown() override;
    void SetResultPanelShown(bool shown) override;
    void ToggleSnap(int32_t kind) override;
    void GetSnapSettings(uint8_t* record) override;
    bool measuring = false;
    int32_t mode = 0;
    bool resultPanelShown = false;
    // Snapping on, by kind (endpoint, midpoint, path, intersection).
    bool snaps[4] = {};
};

class TestPageDisplay : public IZPdfPageDisplay, public HostObject {
public:
    TestPageDisplay();
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    uint32_t GetScrollInterval(int32_t kind) override;

    uint32_t scrollInterval = 0;

    // ---- touch and gestures
    int32_t GetKind() override;
    QRectF GetSpreadRect(int32_t index) override;
    bool IsPageReady(int32_t page, int32_t flags) override;
    IZPdfPageView* GetPageView(int32_t page, int32_t flags) override;
    IZPdfPageItem* GetItemAt(int32_t x, int32_t y, bool flag) override;
    // The item under every point; null = none.
    IZPdfPageItem* itemAtPoint = nullptr;

    int32_t kind = 0;
    QRectF spreadRect;
    // Every page is ready unless listed here; no page (-1) never is.
    QSet<int32_t> notReady;
    // Borrowed page views by page.
    QHash<int32_t, IZPdfPageView*> pageViews;
};

class TestScrollArea : public IZPdfScrollArea, public HostObject {
public:
    explicit TestScrollArea(const QString& name);
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT GetOffset(int32_t* offset) override;
    int32_t GetLineStep() override;
    bool CanScroll() override;

    int32_t offset = 0;
    int32_t lineStep = 20;
    bool canScroll = false;
};

class TestCatalog : public IZPdfCatalog, public HostObject {
public:
    TestCatalog();
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT GetAreas(std::vector<PdfCatalogArea>* out) override;

    std::vector<PdfCatalogArea> areas;
};

class TestReadingOrder : public IZPdfReadingOrder, public HostObject {
public:
    TestReadingOrder();
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    bool IsPanelMode() override;
    bool IsReplaceTextMode() override;
    void OnPointerMove(int32_t x, int32_t y) override;
    void OnPointerRelease(int32_t x, int32_t y) override;

    bool panelMode = false;
    bool replaceTextMode = false;
};

class TestEbookSelection : public IZEbookSelection, public HostObject {
public:
    TestEbookSelection();
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    void Clear() override;
    bool IsBusy() override;
    PdfEbookAnchor GetAnchor() override;
    HRESULT Notify(tvoNotify* record) override;

    bool busy = false;
    PdfEbookAnchor anchor;
};

// The system pointer as the test host keeps it.
class TestPointer : public HostObject {
public:
    TestPointer();
    ~TestPointer() override;
    QPoint position;
};

} // namespace testhost
