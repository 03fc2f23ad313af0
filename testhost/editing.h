// Test-host editing sub-objects of documents, views and the main window. Each
// logs every call and answers from public fields a test or scenario sets.
#pragma once

#include <QHash>
#include <QPointF>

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

    bool active = false;
    bool selecting = false;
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
