// A first host, built from the installed package alone: it walks the calls of
// entry/entry.h in their order and prints what each answered. The operations
// it does not need stay quiet (quiet_host.h); the few it needs are below.
//   install_host            the walk
//   install_host --exports  the address of every exported function
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#include "entry/commands.h"
#include "entry/entry.h"
#include "framework/host/services.h"
#include "framework/host/view_event.h"
#include "platform/suite/zsuite.h"
#include "platform/suite/zsuite_config.h"
#include "quiet_host.h"

int printExports();

namespace {

// Reference counting of the host's own objects, which live on the stack: the
// count shows what the library holds when the walk ends. Each answers its
// interface ids; the library asks for the PDF ids of the application, main
// window and document, which are the same operation sets.
#define COUNTED(...)                                                                               \
    HRESULT QueryInterface(REFIID iid, void** out) override                                        \
    {                                                                                              \
        if (!out)                                                                                  \
            return E_POINTER;                                                                      \
        *out = nullptr;                                                                            \
        for (const IID& known : { IID_IUnknown, __VA_ARGS__ })                                     \
            if (iid == known)                                                                      \
                *out = this;                                                                       \
        if (!*out)                                                                                 \
            return E_NOINTERFACE;                                                                  \
        AddRef();                                                                                  \
        return S_OK;                                                                               \
    }                                                                                              \
    ULONG AddRef() override { return ++refs; }                                                     \
    ULONG Release() override { return --refs; }                                                    \
    ULONG refs = 1;

// "Not mine" is a success: a host testing with FAILED passes it on.
static_assert(SUCCEEDED(S_CMD_NOTHANDLED) && S_CMD_NOTHANDLED != S_OK);

void print(const char* what, HRESULT hr) { std::printf("%s 0x%08x\n", what, unsigned(hr)); }

struct Target final : IZHostCommandTarget {
    COUNTED(IID_IZHostCommandTarget)
    HRESULT Execute(int64_t, uint32_t cmdId, uint32_t, IZCommandParams*) override
    {
        if (!quiet)
            std::printf("the host's target is offered %u and passes it on\n", unsigned(cmdId));
        return S_CMD_NOTHANDLED;
    }
    bool quiet = false;
};

struct Provider final : IZServiceProvider {
    COUNTED()
    HRESULT QueryService(REFIID iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (iid != IID_IZHostCommandTarget)
            return E_NOINTERFACE;
        target->AddRef();
        *out = static_cast<IZHostCommandTarget*>(target);
        return S_OK;
    }
    Target* target = nullptr;
};

struct Application final : QuietApplication {
    COUNTED(IID_IZApplication, IID_IZPdfApplication)
    IZServiceProvider* GetServiceProvider() override { return provider; }
    IZMainWindow* GetMainWindow() override { return mainWindow; }
    IZPdfView* GetActiveView() override { return view; }
    IZDocument* GetActiveDocument() override { return document; }
    HRESULT Quit() override
    {
        if (!quiet)
            std::printf("the application is asked to quit\n");
        return S_OK;
    }
    bool quiet = false;
    IZDocument* document = nullptr;
    IZServiceProvider* provider = nullptr;
    IZMainWindow* mainWindow = nullptr;
    IZPdfView* view = nullptr;
};

struct MainWindow final : QuietMainWindow {
    COUNTED(IID_IZMainWindow, IID_IZPdfMainWindow)
    IZApplication* GetApplication() override { return app; }
    IZApplication* app = nullptr;
};

struct Document final : QuietDocument {
    COUNTED(IID_IZDocument, IID_IZPdfDocument)
};

struct Panes final : QuietPanes {
    COUNTED(IID_IZPdfViewPanes)
    HRESULT EnablePane(int id) override
    {
        std::printf("the view sink enables pane %d\n", id);
        return S_OK;
    }
    // Every input is left to the sink.
    HRESULT OnPointer(uint32_t, uint32_t, uint32_t, int32_t, int32_t) override
    {
        return S_CMD_NOTHANDLED;
    }
    HRESULT OnCommand(uint32_t) override { return S_CMD_NOTHANDLED; }
    HRESULT OnKey(uint32_t, uint32_t, uint32_t) override { return S_CMD_NOTHANDLED; }
    HRESULT OnEvent(uint32_t, int32_t, int32_t) override { return S_CMD_NOTHANDLED; }
    HRESULT OnPaint(zpt::PainterExt*) override { return S_CMD_NOTHANDLED; }
};

struct View final : QuietView {
    COUNTED(IID_IZPdfView)
    IZApplication* GetApplication() override { return app; }
    IZDocument* GetDocument() override { return document; }
    IZPdfViewPanes* GetPanes() override { return panes; }
    bool IsInputEnabled() override { return true; }
    IZApplication* app = nullptr;
    IZDocument* document = nullptr;
    IZPdfViewPanes* panes = nullptr;
};

struct Global final : IZUilGlobal {
    COUNTED(IID_IZUilGlobal)
    HRESULT GetApplication(IZApplication** out) override
    {
        if (!out)
            return E_POINTER;
        app->AddRef();
        *out = app;
        return S_OK;
    }
    IZApplication* app = nullptr;
};

// One property read; "unwritten" when the library wrote nothing.
template <typename Through>
void read(Through* through, uint32_t propId, uint32_t cmdId, const char* what)
{
    int32_t value = 0x5A5A5A5A;
    const HRESULT hr = through->QueryCommandState(0, commandKey(propId, cmdId), 0, &value);
    if (value == 0x5A5A5A5A)
        std::printf("%s 0x%08x unwritten\n", what, unsigned(hr));
    else
        std::printf("%s 0x%08x %d\n", what, unsigned(hr), value);
}

// Every command of the list, refreshed, read and executed with an active view
// and document that answer nothing: what the library is not given it does
// without. Processes are not started.
void sweep(IActionTarget* sink)
{
    zsuite::config::setProcessStarter(
        [](const QString&, const QStringList&, const QString&, qint64*) { return false; });
    int refreshed = 0;
    for (const morane::CommandEntry& command : morane::kCommandList) {
        const HRESULT hr
            = sink->QueryCommandState(0, commandKey(PropRefresh, command.id), 0, nullptr);
        refreshed += SUCCEEDED(hr);
        for (int i = 0; i < command.propertyCount; ++i) {
            uint64_t value = 0;
            const uint32_t propId = command.properties[i].propId;
            sink->QueryCommandState(0, commandKey(propId, command.id), 0, &value);
            // What is handed out is the reader's to free.
            if (propertyType(propId) == 1)
                SysFreeString(reinterpret_cast<BSTR>(value));
            else if ((propertyType(propId) == 4 || propertyType(propId) == 5) && value)
                reinterpret_cast<IUnknown*>(value)->Release();
            else if (propertyType(propId) == 6)
                SafeArrayDestroy(reinterpret_cast<SAFEARRAY*>(value));
        }
    }
    for (const morane::CommandEntry& command : morane::kCommandList)
        sink->ExecuteCommand(0, command.id, 0, nullptr);
    std::printf("every command refreshed (%d succeeded) and executed\n", refreshed);
    zsuite::config::setProcessStarter(nullptr);
}

int walk()
{
    Target target;
    Provider provider;
    provider.target = &target;
    Application app;
    MainWindow mainWindow;
    mainWindow.app = &app;
    app.mainWindow = &mainWindow;
    Document document;
    Panes panes;
    View view;
    view.app = &app;
    view.document = &document;
    Global global;
    global.app = &app;

    // 1-2: the suite's factory, then init.
    IZUilGlobal* made = nullptr;
    print("init without a factory", morane::_PdInitUIL(&app, &made));
    zsuite::config::setUilGlobalFactory([&global](IZApplication*, IZUilGlobal** out) {
        global.AddRef();
        *out = &global;
        return S_OK;
    });
    print("init", morane::_PdInitUIL(&app, &made));

    // 3: the main-window sink needs the service provider.
    IActionTarget* sink = nullptr;
    print("main-window sink without a service provider",
        morane::_PdCreateMainWindowEvent(&mainWindow, &sink));
    app.provider = &provider;
    print("main-window sink", morane::_PdCreateMainWindowEvent(&mainWindow, &sink));
    if (!sink)
        return 1;
    std::printf("the command target is borrowed: %u reference\n", unsigned(target.refs));

    // 4: a refresh, then each property once, through the application's
    // dispatcher, which is borrowed; the sink reads the same values.
    ICommandDispatcherEx* dispatcher = morane::_PdGetCmdDispatcher(&app);
    const uint32_t id = morane::cmd::Exit;
    print("refresh", dispatcher->QueryCommandState(0, commandKey(PropRefresh, id), 0, nullptr));
    read(dispatcher, PropEnabled, id, "Enabled");
    read(dispatcher, PropEnabled, id, "Enabled again");
    read(dispatcher, PropVisible, id, "Visible");
    read(dispatcher, PropChecked, id, "Checked, not registered");
    // An integer property writes its 4 bytes and no more.
    print("refresh", dispatcher->QueryCommandState(0, commandKey(PropRefresh, id), 0, nullptr));
    uint64_t wide = ~uint64_t(0);
    dispatcher->QueryCommandState(0, commandKey(PropEnabled, id), 0, &wide);
    std::printf("Enabled into 8 bytes 0x%016llx\n", static_cast<unsigned long long>(wide));
    print("refresh through the sink",
        sink->QueryCommandState(0, commandKey(PropRefresh, id), 0, nullptr));
    read(dispatcher, PropEnabled, id, "Enabled through the dispatcher");
    read(sink, PropEnabled, id, "Enabled through the sink");

    // 5: execute.
    print("execute", sink->ExecuteCommand(0, id, 0, nullptr));
    print("execute an unknown id", sink->ExecuteCommand(0, 65535, 0, nullptr));

    // 6: the view sink, once the view has its panes.
    IActionTarget* viewSink = nullptr;
    print("view sink without panes", morane::_PdCreateViewEvent(&view, &viewSink));
    if (viewSink)
        viewSink->Release();
    view.panes = &panes;
    app.view = &view;
    print("view sink", morane::_PdCreateViewEvent(&view, &viewSink));
    if (!viewSink)
        return 1;

    app.document = &document;
    target.quiet = app.quiet = true;
    sweep(sink);
    target.quiet = app.quiet = false;

    // 7: events.
    IViewEvent* events = nullptr;
    viewSink->QueryInterface(IID_IViewEvent, reinterpret_cast<void**>(&events));
    if (!events)
        return 1;
    const HRESULT moved = events->OnPointer(zview::MsgMove, zview::ButtonNone, 0, 10, 10);
    const HRESULT pressed = events->OnKey(zview::KeyPress, zview::KeyEsc, 0);
    const HRESULT tooltips = events->OnEvent(zview::EventTooltipsOn, nullptr, nullptr);
    std::printf("pointer, key and view event %s\n",
        SUCCEEDED(moved) && SUCCEEDED(pressed) && SUCCEEDED(tooltips) ? "taken" : "failed");
    events->Release();

    // 8-9: disconnect, then teardown in order.
    print("disconnect", morane::_PdDisconnectViewEvent(&view, viewSink));
    viewSink->Release();
    app.view = nullptr;
    app.document = nullptr;
    sink->Release();
    print("terminate", morane::_PdTerminateUilGbl(made));
    made->Release();
    zsuite::config::setUilGlobalFactory(nullptr);
    std::printf("references left: %u %u %u %u %u %u %u %u\n", unsigned(global.refs),
        unsigned(app.refs), unsigned(mainWindow.refs), unsigned(provider.refs),
        unsigned(target.refs), unsigned(view.refs), unsigned(panes.refs), unsigned(document.refs));

    // The suite's framework folder is the one that holds its runtime library.
    const QString frameworks = zrt::dirs::frameworks(QString());
    for (const char* sibling : { "tessel", "ostrel" }) {
        const QFileInfo file(
            frameworks + QLatin1Char('/') + zrt::getLibFileName(QString::fromLatin1(sibling)));
        std::printf("%s %s\n", sibling, file.isFile() ? "beside the library" : "missing");
    }
    std::printf("frameworks %s\n", qPrintable(frameworks));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--exports") == 0)
        return printExports();
    // The sinks run Qt timers: a host has its application object first.
    QGuiApplication application(argc, argv);
    return walk();
}
