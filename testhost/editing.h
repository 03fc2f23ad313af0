// Test-host editing sub-objects of documents, views and the main window. Each
// logs every call and answers from public fields a test or scenario sets.
#pragma once

#include <QHash>
#include <QPointF>
#include <QVector>

#include "framework/host/editing.h"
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

    int64_t currentObjectId = 0;
    bool drawingShape = false;

    // ---- saving before an operation, page operations
    void DiscardEdits() override;
};

class TestObjectEditor : public IZObjectEditor, public HostObject {
public:
    explicit TestObjectEditor(const QString& name = QStringLiteral("ObjectEditor"))
        : HostObject(name)
    {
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
    bool SelectCharRangeEx(bool flag, const PdfCharRange* range) override;
    bool SelectCharRange(int32_t start, int32_t end) override;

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

    PdfPageSelection selected;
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

    // ---- view event sink
    HRESULT EnablePane(int id) override;
    HRESULT OnPointer(
        uint32_t message, uint32_t button, uint32_t flags, int32_t x, int32_t y) override;
    HRESULT OnCommand(uint32_t command) override;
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
    void ZoomStepAt(bool zoomOut, double x, double y) override;
    bool ScrollBy(double dx, double dy, bool a, bool b, bool c) override;

    int rotation = 0;
    double zoom = 1.0;
    // The view whose pages it lays out (its pageRects), or null.
    class TestView* view = nullptr;

    // ---- annotation and viewing commands
    // Logged; the zoom becomes zoomX.
    void SetZoom(double zoomX, double zoomY, double centreX, double centreY, bool a, bool b,
        bool c) override;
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

    bool active = false;
    bool selecting = false;
    bool hitsEverywhere = false;
    bool tracking = false;
    int32_t state = 0;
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
