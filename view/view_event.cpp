// The view sink's object: creation, interfaces, destruction, and the two
// entry points that are not input events.
#include "view/view_event.h"

#include <QTimer>
#include <algorithm>
#include <vector>

#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "platform/com/zcomobject.h"
#include "platform/suite/zsuite.h"
#include "services/permissions.h"
#include "view/gesture_helper.h"
#include "view/touch_handles.h"
#include "view/view_event_guarded.h"

namespace {
// Feature that enables the hover delay of tooltips.
constexpr int kHoverDelayFeature = 0x100000b;
// The view's own handler object.
constexpr int32_t kActivePane = 15;

// Every live sink, so a pointer the host hands back can be recognised
// without calling into an object the library does not know.
std::vector<ZPdfViewEvent*>& liveSinks()
{
    static std::vector<ZPdfViewEvent*> sinks;
    return sinks;
}

QTimer* makeSingleShotTimer()
{
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    return timer;
}

void destroyTimer(QTimer*& timer)
{
    if (!timer)
        return;
    timer->stop();
    delete timer;
    timer = nullptr;
}
} // namespace

ZPdfViewEvent::ZPdfViewEvent()
    : QObject(nullptr)
{
    // The timers exist from the start, so no wheel, scroll or measurement
    // step ever finds them missing, whatever state the view was in.
    try {
        m_wheelStopTimer = makeSingleShotTimer();
        m_keyScrollStopTimer = makeSingleShotTimer();
        m_measureFinishTimer = makeSingleShotTimer();
        connect(m_wheelStopTimer, &QTimer::timeout, this, &ZPdfViewEvent::onWheelStop);
        connect(m_keyScrollStopTimer, &QTimer::timeout, this, &ZPdfViewEvent::onWheelStop);
        liveSinks().push_back(this);
    } catch (...) {
        // No destructor runs for an object whose constructor failed.
        destroyTimer(m_wheelStopTimer);
        destroyTimer(m_keyScrollStopTimer);
        destroyTimer(m_measureFinishTimer);
        throw;
    }
}

ZPdfViewEvent::~ZPdfViewEvent()
{
    auto& sinks = liveSinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), this), sinks.end());
    destroyTimer(m_wheelStopTimer);
    destroyTimer(m_keyScrollStopTimer);
    destroyTimer(m_measureFinishTimer);
    m_view = nullptr;
    delete m_gestureHelper;
    m_gestureHelper = nullptr;
    delete m_touchPointHelper;
    m_touchPointHelper = nullptr;
    // The preview image, the recent codes and the tooltip service go with the
    // members, in that order, then the QObject base drops the connections.
}

HRESULT ZPdfViewEvent::attach(IZPdfView* view)
{
    m_view = view;
    m_application = view->GetApplication();
    m_uiService = m_application ? m_application->GetUiService() : nullptr;
    m_document = view->GetDocument();

    IZPdfViewPanes* panes = view->GetPanes();
    if (!panes)
        return S_FALSE;

    m_tooltip.window = m_application ? m_application->GetTooltipWindow() : nullptr;
    if (m_tooltip.window)
        m_tooltip.window->AddNotifyFilter(&m_tooltip);
    m_tooltip.timerService = view->GetTimerService();
    m_tooltip.cursorService = view->GetCursorService();
    m_tooltip.owner = this;
    if (_tvo_QueryFeatureState(kHoverDelayFeature) == 0)
        m_tooltip.delay = 0;

    panes->EnablePane(kActivePane);

    if (QObject* measure = view->GetMeasureObject())
        connect(m_measureFinishTimer, SIGNAL(timeout()), measure, SLOT(onMeasureFinishTimeout()));

    // A queued signal carries its argument only when Qt knows the type.
    qRegisterMetaType<PdfAnnotationHandle>("PdfAnnotationHandle");
    connect(this, &ZPdfViewEvent::signalClickSignField, this, &ZPdfViewEvent::onClickSignField,
        Qt::QueuedConnection);
    return S_OK;
}

HRESULT ZPdfViewEvent::QueryInterface(REFIID iid, void** out)
{
    if (!out)
        return E_POINTER;
    if (iid == IID_IViewEvent || iid == IID_IUnknown) {
        *out = static_cast<IViewEvent*>(this);
    } else if (iid == IID_IActionTarget) {
        *out = static_cast<IActionTarget*>(this);
    } else {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    static_cast<IViewEvent*>(this)->AddRef();
    return S_OK;
}

HRESULT ZPdfViewEvent::ForwardToHandler(uint32_t command)
{
    if (!m_view)
        return S_OK;
    Hold hold(this);
    if (IZPdfViewPanes* panes = m_view->GetPanes()) {
        const HRESULT r = panes->OnCommand(command);
        if (r != S_CMD_NOTHANDLED)
            return r;
    }
    // The command changes the object, so the document must allow it as for its keys.
    IZObjectEditor* editor = m_view->GetObjectEditor();
    if (editor && editor->IsActive() && mayEditObject(editor, true)
        && editor->ExecuteCommand(command, 0))
        moranehelper::SyncModifiedState(m_view, m_document);
    return S_OK;
}

HRESULT ZPdfViewEvent::GetCaretPosition(float* x, float* y)
{
    if (!x || !y)
        return E_POINTER;
    if (!m_view)
        return S_FALSE;
    Hold hold(this);
    IZObjectEditor* editor = m_view->GetObjectEditor();
    if (!editor || !editor->IsActive())
        return S_FALSE;
    float rect[4] = { 0, 0, 0, 0 };
    if (!editor->GetCaretRect(&rect))
        return S_FALSE;
    const QPointF caret(rect[0], rect[1] - rect[3]);
    QPointF inView;
    m_view->PageToView(&inView, m_view->GetCurrentPage(), &caret);
    *x = float(inView.x());
    *y = float(inView.y());
    return S_OK;
}

ZPdfViewEvent* ZPdfViewEvent::fromHost(IUnknown* hostPointer)
{
    if (!hostPointer)
        return nullptr;
    for (ZPdfViewEvent* sink : liveSinks()) {
        // The host may keep any of the sink's interfaces.
        const void* faces[] = { static_cast<IActionTarget*>(sink), static_cast<IViewEvent*>(sink),
            static_cast<IShellViewEvent*>(sink) };
        for (const void* face : faces) {
            if (face == static_cast<const void*>(hostPointer))
                return sink;
        }
    }
    return nullptr;
}

ZPdfViewEvent* ZPdfViewEvent::ofActiveView(IZApplication* app)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    return view ? fromHost(view->GetViewEvent()) : nullptr;
}

ComPtr<IZMainWindow> ZPdfViewEvent::queryPdfMainWindow() const
{
    ComPtr<IZMainWindow> pdfWindow;
    IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
    if (window && FAILED(window->QueryInterface(IID_IZPdfMainWindow, pdfWindow.putVoid())))
        pdfWindow.reset();
    return pdfWindow;
}

namespace morane {
HRESULT _PdCreateViewEvent(IZPdfView* view, IActionTarget** out)
{
    return guardedResult([&]() -> HRESULT {
        if (!out)
            return E_POINTER;
        // Released on every way out but the last, which hands it to the host.
        ComPtr<IActionTarget> sink = ComPtr<IActionTarget>::adopt(
            static_cast<IActionTarget*>(ZViewEventObject::CreateInstance()));
        if (!sink) {
            *out = nullptr;
            return E_OUTOFMEMORY;
        }
        const HRESULT hr = view ? static_cast<ZViewEventObject*>(sink.get())->attach(view) : S_OK;
        *out = sink.detach();
        return hr;
    });
}
} // namespace morane
