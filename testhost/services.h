// The host services the application sink asks for, and the wiring of a main
// window to the application.
#pragma once

#include <functional>

#include "framework/host/services.h"
#include "testhost/application.h"
#include "testhost/hostobject.h"
#include "testhost/mainwindow.h"

namespace testhost {

class TestHost;

class TestServiceProvider : public IZServiceProvider, public HostObject {
public:
    TestServiceProvider()
        : HostObject(QStringLiteral("ServiceProvider"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    // Answers from `services`; a result scripted for "QueryService" wins,
    // and `handBackNull` answers S_OK with nothing.
    HRESULT QueryService(REFIID iid, void** out) override;

    QVector<QPair<IID, IUnknown*>> services;
    bool handBackNull = false;
};

// The host's own command chain. Not taken unless a test says otherwise.
class TestHostCommandTarget : public IZHostCommandTarget, public HostObject {
public:
    TestHostCommandTarget()
        : HostObject(QStringLiteral("CommandTarget"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT Execute(
        int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params) override;

    HRESULT executeResult = S_CMD_NOTHANDLED;
    // Runs inside Execute, before it answers (a host that drops a sink there).
    std::function<void()> whenExecuted;
};

class TestNewFileProvider : public IZNewFileProvider, public HostObject {
public:
    TestNewFileProvider()
        : HostObject(QStringLiteral("NewFileProvider"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT GetPath(BSTR* out) override;

    QString path = QStringLiteral("/tmp/new.pdf");
};

// A view's action target. Not taken unless a test says otherwise.
class TestActionTarget : public IActionTarget, public HostObject {
public:
    explicit TestActionTarget(const QString& name = QStringLiteral("ViewTarget"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT QueryCommandState(int64_t, uint32_t, int64_t, void*) override
    {
        return S_CMD_NOTHANDLED;
    }
    HRESULT Reserved4() override { return S_OK; }
    HRESULT Reserved5() override { return E_NOTIMPL; }
    HRESULT Reserved6() override { return S_OK; }
    HRESULT Reserved7() override { return E_NOTIMPL; }
    HRESULT Reserved8() override { return E_NOTIMPL; }
    const WCHAR* GetText() override { return u""; }
    HRESULT Reserved10() override { return S_OK; }
    HRESULT ExecuteCommand(
        int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params) override;
    HRESULT QueryGroupState(const GUID*, int*) override { return S_CMD_GROUPNOTHANDLED; }

    HRESULT executeResult = S_CMD_NOTHANDLED;
};

// A main window wired to the host's application, with the service provider
// and the host command target that the application sink looks for.
struct MainWindowRig {
    TestMainWindow* window;
    TestServiceProvider* provider;
    TestHostCommandTarget* commandTarget;
};
MainWindowRig setUpMainWindow(TestHost& host);
// Wires a rig's objects to the host's application as setUpMainWindow does.
void wireMainWindow(TestHost& host, const MainWindowRig& rig);

} // namespace testhost
