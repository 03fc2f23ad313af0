// The test host's command bars, view frame and rights policy.
#pragma once

#include <QSet>
#include <map>
#include <memory>

#include "framework/host/command_bars.h"
#include "testhost/hostobject.h"
#include "testhost/notify.h"

namespace testhost {

class TestCommandBar : public IZCommandBar, public HostObject {
public:
    explicit TestCommandBar(const QString& barName)
        : HostObject(QStringLiteral("CommandBar"))
        , barName(barName)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    // Logs "CommandBar.ShowPopup NAME X Y" (or "NAME here" without a position).
    HRESULT ShowPopup(VARIANT x, VARIANT y) override;

    QString barName;
};

// Finds a bar of every name except those in `unknown`.
class TestCommandBars : public IZCommandBars, public HostObject {
public:
    TestCommandBars()
        : HostObject(QStringLiteral("CommandBars"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT FindBar(VARIANT name, IZCommandBar** out) override;

    QSet<QString> unknown;
    std::map<QString, std::unique_ptr<TestCommandBar>> bars;
};

class TestViewFrame : public IZPdfViewFrame, public HostObject {
public:
    TestViewFrame()
        : HostObject(QStringLiteral("Frame"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT Activate() override;
    IUnknown* GetMainWindow() override;

    // Borrowed; null = the application's main window, when there is one.
    IUnknown* mainWindow = nullptr;
    class TestApplication* application = nullptr;

    // ---- eraser in the view (testhost/drawing_tools.cpp)
    HRESULT Notify(tvoNotify* record) override;
    NotifyScript notify;
};

class TestRightsPolicy : public IZPdfRightsPolicy, public HostObject {
public:
    TestRightsPolicy()
        : HostObject(QStringLiteral("RightsPolicy"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    bool IsUseAllowed() override;
    bool IsFormEditAllowed() override;

    bool useAllowed = true;
    bool formEditAllowed = true;

    // ---- saving before an operation
    bool IsActive() override;
    bool CanSaveAs() override;
    bool active = true;
    bool canSaveAs = true;

    // ---- ink and correction fluid commands (testhost/ink_ops.cpp)
    bool CanAnnotate() override;
    bool canAnnotate = true;

    // ---- conversion and plugin hand-offs (testhost/handoff_ops.cpp)
    bool CanModify() override;
    bool CanExport() override;
    bool canModify = true;
    bool canExport = true;
};

} // namespace testhost
