#include "framework/app_sink.h"

#include <QFileInfo>
#include <QVariant>
#include <cstring>
#include <limits>
#include <vector>

#include "entry/entry.h"
#include "entry/module_state.h"
#include "framework/dispatcher.h"
#include "framework/guarded.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/mainwindow.h"
#include "framework/host/services.h"
#include "framework/host/strings.h"
#include "framework/host/ui.h"
#include "framework/host/view.h"
#include "framework/registry.h"
#include "platform/com/zcomobject.h"
#include "platform/suite/zsuite.h"
#include "services/notify_records.h"

namespace {
constexpr GUID kGroupNotHandledA = guidFromString("{00050010-0000-4583-A6CE-16D4FC87A9A8}");
constexpr GUID kGroupNotHandledB = guidFromString("{00040003-0000-4583-A6CE-16D4FC87A9A8}");
constexpr GUID kGroupSeven = guidFromString("{00050008-0000-4583-A6CE-16D4FC87A9A8}");

bool sameKey(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }

// The number at the start of a text, as the host's own argument parsing
// reads it: leading white space (blank, tab, line and page breaks) and a sign
// allowed, clamped to 32 bits, 0 when there is none.
int leadingNumber(const QString& text)
{
    auto isWhite = [](QChar c) {
        return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r'));
    };
    int i = 0;
    while (i < text.size() && isWhite(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    qint64 value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            break;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

uint32_t itemCount(IROStringsMap* args)
{
    uint32_t count = 0;
    if (!args || FAILED(args->GetCount(&count)))
        return 0;
    return count;
}

QString itemAt(IROStringsMap* args, int index)
{
    BstrHolder text;
    args->GetItem(index, text.put());
    return text.toQString();
}

QString keyAt(IROStringsMap* args, int index)
{
    BstrHolder text;
    args->GetKey(index, text.put());
    return text.toQString();
}

ComPtr<IZDocumentManager> documentManager(IZApplication* app)
{
    ComPtr<IZDocumentManager> documents;
    if (IUnknown* all = app ? app->GetDocuments() : nullptr)
        all->QueryInterface(IID_IZDocumentManager, documents.putVoid());
    return documents;
}

ComPtr<IZPdfApplication> pdfApplication(IZApplication* app)
{
    ComPtr<IZPdfApplication> pdf;
    if (app)
        app->QueryInterface(IID_IZPdfApplication, pdf.putVoid());
    return pdf;
}

// Brackets the opening of start-up files; left and released on every way out.
class ExecGuardScope {
public:
    ExecGuardScope()
    {
        _tvo_GetExceptExecGuard(m_guard.put());
        if (m_guard)
            m_guard->Enter("29", "1");
    }
    ~ExecGuardScope()
    {
        if (m_guard)
            m_guard->Leave();
    }
    ExecGuardScope(const ExecGuardScope&) = delete;
    ExecGuardScope& operator=(const ExecGuardScope&) = delete;

private:
    ComPtr<IZExecGuard> m_guard;
};
} // namespace

ZPdfAppEvent::ZPdfAppEvent(IZApplication* app, IZMainWindow* mainWindow)
    : m_app(app)
    , m_mainWindow(mainWindow)
{
}

ZPdfAppEvent::~ZPdfAppEvent() { m_mainWindow = nullptr; }

HRESULT ZPdfAppEvent::QueryInterface(REFIID iid, void** out)
{
    if (!out)
        return E_POINTER;
    if (iid == IID_IDataPump || iid == IID_IUnknown || iid == IID_IActionTarget) {
        *out = static_cast<IActionTarget*>(this);
    } else if (iid == IID_IGeneralEvent) {
        *out = static_cast<IGeneralEvent*>(this);
    } else {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    static_cast<IActionTarget*>(this)->AddRef();
    return S_OK;
}

HRESULT ZPdfAppEvent::QueryCommandState(int64_t unused, uint32_t key, int64_t hostArg, void* out)
{
    if (!m_dispatcher)
        return S_CMD_NOTHANDLED;
    // The sink is kept alive only through what calls a handler; nothing of it
    // is read after the dispatcher answers.
    return m_dispatcher->queryState(key, hostArg, out, static_cast<IActionTarget*>(this));
}

HRESULT ZPdfAppEvent::RegisterCommand(
    uint32_t cmdId, uint32_t propId, ICommandHandle* handler, int32_t defaultValue)
{
    if (!m_dispatcher)
        return S_FALSE;
    return static_cast<ICommandDispatcher*>(m_dispatcher)
        ->RegisterCommand(cmdId, propId, handler, defaultValue);
}

HRESULT ZPdfAppEvent::ExecuteCommand(
    int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params)
{
    // The active view's own target first: it takes what it handles.
    if (IZPdfView* view = m_app ? m_app->GetActiveView() : nullptr) {
        if (IActionTarget* target = view->GetActionTarget()) {
            if (target->ExecuteCommand(hostArg, cmdId, flags, params) == S_OK)
                return S_OK;
        }
    }
    // Then the host's own chain; any other answer passes the command on.
    if (m_hostTarget) {
        const HRESULT r = m_hostTarget->Execute(hostArg, cmdId, flags, params);
        if (r == 0 || r == 1 || r == 2 || r == DISP_E_MEMBERNOTFOUND_2)
            return r;
    }
    if (!m_dispatcher)
        return S_CMD_NOTHANDLED;
    return m_dispatcher->executeCommand(hostArg, cmdId, flags, params);
}

HRESULT ZPdfAppEvent::QueryGroupState(const GUID* key, int* state)
{
    if (!key)
        return S_CMD_GROUPNOTHANDLED;
    int value = 5;
    HRESULT result = S_OK;
    if (sameKey(*key, kGroupNotHandledA) || sameKey(*key, kGroupNotHandledB)) {
        value = 0;
        result = S_CMD_GROUPNOTHANDLED;
    } else if (sameKey(*key, kGroupSeven)) {
        value = 7;
    }
    if (!state)
        return E_POINTER;
    *state = value;
    return result;
}

HRESULT ZPdfAppEvent::OnEvent(uint32_t eventId, IROStringsMap* args, IROStringsMap* namedArgs)
{
    try {
        switch (eventId) {
        case 795:
            return openStartupFiles(args, namedArgs);
        case 801:
            return newFileRequest(args);
        case 818:
            return openFileList(args);
        case 848:
            return handFilesToMainWindow(args);
        default:
            return S_OK;
        }
    } catch (...) {
        return E_FAIL;
    }
}

void ZPdfAppEvent::showMainWindow()
{
    if (m_mainWindow && m_mainWindow->IsShown() == 0)
        m_mainWindow->Show(1);
}

HRESULT ZPdfAppEvent::openStartupFiles(IROStringsMap* args, IROStringsMap* namedArgs)
{
    ExecGuardScope guard;
    QString source;
    if (namedArgs) {
        BstrHolder key(toBstr(QStringLiteral("startupSource")));
        BstrHolder value;
        namedArgs->GetValueByKey(key.get(), value.put());
        source = value.toQString();
    }
    const bool scan = source == QLatin1String("zm_scan");
    const uint32_t count = itemCount(args);
    if (count < 1)
        return S_OK;
    ComPtr<IZDocumentManager> documents = documentManager(m_app);
    if (!documents)
        return S_OK;
    HRESULT result = S_OK;
    for (uint32_t i = 0; i < count; ++i) {
        const QString path = itemAt(args, int(i));
        // The suite's own reader takes OFD files, in a process of its own.
        if (QFileInfo(path).suffix().toLower() == QLatin1String("ofd")) {
            zrt::zsafe::ZProcess::StartDetach(
                QStringLiteral("%1/tarvoofd.exe").arg(zrt::dirs::launchPath()), { path },
                QString());
            continue;
        }
        if (path.isEmpty())
            continue;
        const int number = leadingNumber(keyAt(args, int(i)));
        ComPtr<IZDocument> document;
        result = documents->Open(
            wstr(path), -1, -1, 0, 0, 65535, document.put(), number, m_mainWindow, scan ? 1 : 0);
        // The files opened so far stay open; the rest are not tried.
        if (FAILED(result))
            return result;
        if (document)
            document->SetStartupSource(wstr(source));
    }
    showMainWindow();
    return result;
}

HRESULT ZPdfAppEvent::newFileRequest(IROStringsMap* args)
{
    if (m_mainWindow) {
        tvoPdfMainWindowNotify ask(1192, m_mainWindow);
        m_mainWindow->Notify(&ask);
        if (ask.value.toInt() != 0) {
            IZUiService* ui = m_app ? m_app->GetUiService() : nullptr;
            if (ui && !ui->AllowNewFile(true))
                return S_OK;
        }
    }
    if (!args)
        return S_OK;
    const QString kind = itemAt(args, 0);
    const int number = leadingNumber(keyAt(args, 0));
    struct Kind {
        const char* name;
        uint32_t code;
    };
    static const Kind kinds[] = { { "newscan", 1089 }, { "open", 1091 }, { "blank", 1090 } };
    for (const Kind& k : kinds) {
        if (kind == QLatin1String(k.name)) {
            if (m_mainWindow) {
                tvoPdfMainWindowNotify request(k.code, m_mainWindow);
                request.value = QVariant(uint(number));
                m_mainWindow->Notify(&request);
            }
            return S_OK;
        }
    }
    if (kind.isEmpty() && zrt::zcmc::support(QStringLiteral("PdfNotifyNewFile")))
        createBlankFile(number);
    return S_OK;
}

void ZPdfAppEvent::createBlankFile(int number)
{
    ComPtr<IZDocumentManager> documents = documentManager(m_app);
    ComPtr<IZPdfApplication> pdf = pdfApplication(m_app);
    if (!documents || !pdf)
        return;
    IZNewFileProvider* provider = pdf->GetNewFileProvider();
    if (!provider)
        return;
    BstrHolder path;
    if (FAILED(provider->GetPath(path.put())))
        return;
    if (FAILED(pdf->CreateBlankFile(path.get())))
        return;
    pdf->PrepareNewFile();
    ComPtr<IZDocument> document;
    if (FAILED(documents->Open(
            path.get(), -1, 0, 0, 0, 65535, document.put(), number, m_mainWindow, 0)))
        return;
    pdf->FinishNewFile(0, 0);
    if (IZDocument* active = pdf->GetActiveDocument()) {
        ComPtr<IZPdfDocument> created;
        active->QueryInterface(IID_IZPdfDocument, created.putVoid());
        if (created) {
            created->SetContentChanged(1);
            created->SetModified(true);
        }
    }
}

HRESULT ZPdfAppEvent::openFileList(IROStringsMap* args)
{
    const uint32_t count = itemCount(args);
    if (count < 1)
        return S_OK;
    ComPtr<IZDocumentManager> documents = documentManager(m_app);
    if (!documents)
        return S_OK;
    // Without the PDF application the list is opened without being announced.
    if (ComPtr<IZPdfApplication> pdf = pdfApplication(m_app))
        pdf->BeginOpenFileList(true);
    HRESULT result = S_OK;
    for (uint32_t i = 0; i < count; ++i) {
        const QString path = itemAt(args, int(i));
        if (path.isEmpty())
            continue;
        result = documents->OpenFile(wstr(path), 0, 0, 0);
        if (FAILED(result))
            return result;
    }
    return result;
}

HRESULT ZPdfAppEvent::handFilesToMainWindow(IROStringsMap* args)
{
    const uint32_t count = itemCount(args);
    if (count < 1)
        return S_OK;
    std::vector<QString> files;
    for (uint32_t i = 0; i < count; ++i) {
        QString path = itemAt(args, int(i));
        if (!path.isEmpty())
            files.push_back(std::move(path));
    }
    if (m_mainWindow) {
        showMainWindow();
        std::vector<const WCHAR*> texts;
        for (const QString& f : files)
            texts.push_back(wstr(f));
        m_mainWindow->OpenFiles(texts.data(), int(texts.size()));
    }
    return S_OK;
}

namespace morane {
HRESULT _PdCreateMainWindowEvent(IZMainWindow* mainWindow, IActionTarget** out)
{
    return guardedResult([&]() -> HRESULT {
        if (!mainWindow || !out)
            return E_INVALIDARG;
        IZApplication* app = mainWindow->GetApplication();
        // Released on every way out but the last, which hands it to the host.
        ComPtr<IActionTarget> sink = ComPtr<IActionTarget>::adopt(
            static_cast<IActionTarget*>(ZAppEventObject::CreateInstance(app, mainWindow)));
        if (!sink)
            return E_OUTOFMEMORY;
        auto* events = static_cast<ZAppEventObject*>(sink.get());
        IZServiceProvider* provider = app ? app->GetServiceProvider() : nullptr;
        if (!provider)
            return E_INVALIDARG;
        IZHostCommandTarget* target = nullptr;
        const HRESULT hr
            = provider->QueryService(IID_IZHostCommandTarget, reinterpret_cast<void**>(&target));
        if (FAILED(hr)) {
            if (target)
                target->Release();
            return hr;
        }
        // The host keeps its command target alive; the sink holds no reference.
        if (target) {
            events->setHostCommandTarget(target);
            target->Release();
        }

        ZCommandDispatcherEx* dispatcher = applicationDispatcher(app);
        if (!dispatcher)
            return E_OUTOFMEMORY;
        events->setDispatcher(dispatcher);
        // A registration that fails stops here; the next sink's run fills in the rest.
        const HRESULT registered = RegisterCommandTable(dispatcher);
        if (FAILED(registered))
            return registered;

        IActionTarget* queried = nullptr;
        const HRESULT r
            = sink->QueryInterface(IID_IActionTarget, reinterpret_cast<void**>(&queried));
        if (queried)
            queried->Release();
        *out = sink.detach();
        return r;
    });
}
} // namespace morane
