#include "testhost/services.h"

#include "testhost/testhost.h"

namespace testhost {

HRESULT TestServiceProvider::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, static_cast<IZServiceProvider*>(this) } }, iid, out);
}

HRESULT TestServiceProvider::QueryService(REFIID iid, void** out)
{
    logCall(QStringLiteral("QueryService"), guidToText(iid));
    const HRESULT scripted = scriptedResult(QStringLiteral("QueryService"));
    if (FAILED(scripted) || handBackNull) {
        if (out)
            *out = nullptr;
        return scripted;
    }
    return answerInterface(services, iid, out);
}

HRESULT TestHostCommandTarget::QueryInterface(REFIID iid, void** out)
{
    return answerInterface(
        { { IID_IUnknown, static_cast<IZHostCommandTarget*>(this) },
            { IID_IZHostCommandTarget, static_cast<IZHostCommandTarget*>(this) } },
        iid, out);
}

HRESULT TestHostCommandTarget::Execute(
    int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params)
{
    logCall(QStringLiteral("Execute"),
        QStringLiteral("%1 %2 %3 params=%4")
            .arg(hostArg)
            .arg(cmdId)
            .arg(flags)
            .arg(params ? QStringLiteral("yes") : QStringLiteral("no")));
    if (whenExecuted)
        whenExecuted();
    return executeResult;
}

HRESULT TestNewFileProvider::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, static_cast<IZNewFileProvider*>(this) } }, iid, out);
}

HRESULT TestNewFileProvider::GetPath(BSTR* out)
{
    logCall(QStringLiteral("GetPath"));
    if (!out)
        return E_POINTER;
    *out = toBstr(path);
    return scriptedResult(QStringLiteral("GetPath"));
}

HRESULT TestActionTarget::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, static_cast<IActionTarget*>(this) },
                               { IID_IDataPump, static_cast<IActionTarget*>(this) },
                               { IID_IActionTarget, static_cast<IActionTarget*>(this) } },
        iid, out);
}

HRESULT TestActionTarget::ExecuteCommand(
    int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params)
{
    logCall(QStringLiteral("ExecuteCommand"),
        QStringLiteral("%1 %2 %3 params=%4")
            .arg(hostArg)
            .arg(cmdId)
            .arg(flags)
            .arg(params ? QStringLiteral("yes") : QStringLiteral("no")));
    return executeResult;
}

MainWindowRig setUpMainWindow(TestHost& host)
{
    MainWindowRig rig { host.adopt(new TestMainWindow), host.adopt(new TestServiceProvider),
        host.adopt(new TestHostCommandTarget) };
    wireMainWindow(host, rig);
    return rig;
}

void wireMainWindow(TestHost& host, const MainWindowRig& rig)
{
    TestApplication* app = host.app();
    rig.window->application = app;
    app->mainWindow = rig.window;
    app->serviceProvider = rig.provider;
    rig.provider->services.append(
        { IID_IZHostCommandTarget, static_cast<IZHostCommandTarget*>(rig.commandTarget) });
}

// The application's operations of the sink's events.

IZNewFileProvider* TestApplication::GetNewFileProvider()
{
    logCall(QStringLiteral("GetNewFileProvider"));
    return newFileProvider;
}

HRESULT TestApplication::CreateBlankFile(const WCHAR* path)
{
    logCall(QStringLiteral("CreateBlankFile"), fromWide(path));
    return scriptedResult(QStringLiteral("CreateBlankFile"));
}

HRESULT TestApplication::PrepareNewFile()
{
    logCall(QStringLiteral("PrepareNewFile"));
    return scriptedResult(QStringLiteral("PrepareNewFile"));
}

HRESULT TestApplication::FinishNewFile(int reserved1, int reserved2)
{
    logCall(QStringLiteral("FinishNewFile"), QStringLiteral("%1 %2").arg(reserved1).arg(reserved2));
    return scriptedResult(QStringLiteral("FinishNewFile"));
}

HRESULT TestApplication::BeginOpenFileList(bool begin)
{
    logCall(QStringLiteral("BeginOpenFileList"),
        begin ? QStringLiteral("true") : QStringLiteral("false"));
    return scriptedResult(QStringLiteral("BeginOpenFileList"));
}

} // namespace testhost
