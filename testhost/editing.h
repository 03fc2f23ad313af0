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
