// Opening a host command bar by name as the view's context menu, and the
// report of the two menus the main window wants to hear about.
#include <QMetaObject>

#include "framework/host/application.h"
#include "framework/host/command_bars.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "services/notify_records.h"
#include "services/usage_events.h"
#include "view/view_event.h"

namespace {
constexpr uint32_t kMenuReportCode = 1191;

// Releases a VARIANT when it goes out of scope.
struct ScopedVariant {
    // VariantInit must come first: VariantClear reads the type field to decide what to free, and
    // an unset one would make it free garbage.
    ScopedVariant() { VariantInit(&v); }
    ~ScopedVariant() { VariantClear(&v); }
    // A copy would hold the same string pointer, and both destructors would free it.
    ScopedVariant(const ScopedVariant&) = delete;
    ScopedVariant& operator=(const ScopedVariant&) = delete;
    VARIANT v;
};
} // namespace

// Gives E_FAIL when the view, window, bars or named bar is missing, otherwise the result of
// ShowPopup. The report and the show event go out before these checks, so they are sent even if no
// menu opens.
HRESULT ZPdfViewEvent::showNamedMenu(const WCHAR* name, int32_t x, int32_t y, bool noPosition)
{
    const QString menuName = fromWide(name);
    // The report goes out later, from the event loop.
    QMetaObject::invokeMethod(this, "SendAiReport", Qt::QueuedConnection, Q_ARG(QString, menuName));
    moranehelper::PostPdfMenuShowEvent(menuName, QStringLiteral("right"));

    HRESULT result = E_FAIL;
    if (!m_view || !m_application)
        return result;
    if (m_application->GetActiveView() != m_view) {
        if (IZPdfViewFrame* frame = m_view->GetFrame())
            frame->Activate();
    }
    IZMainWindow* window = m_application->GetMainWindow();
    if (!window)
        return result;
    ComPtr<IZCommandBars> bars;
    window->GetCommandBars(bars.put(), 0);
    if (!bars)
        return result;

    ScopedVariant nameArg;
    nameArg.v.vt = VT_BSTR;
    nameArg.v.bstrVal = name ? SysAllocString(name) : nullptr;
    // For a non-empty name a null string means the allocation failed. The argument then carries
    // the error code to FindBar instead of a null string.
    if (name && *name && !nameArg.v.bstrVal) {
        nameArg.v.vt = VT_ERROR;
        nameArg.v.lVal = E_OUTOFMEMORY;
    }
    ComPtr<IZCommandBar> bar;
    bars->FindBar(nameArg.v, bar.put());
    if (bar) {
        // With noPosition both stay VT_EMPTY. Neither that nor VT_I4 owns memory, so they need no
        // clearing.
        VARIANT xArg;
        VARIANT yArg;
        VariantInit(&xArg);
        VariantInit(&yArg);
        if (!noPosition) {
            int32_t screenX = x;
            int32_t screenY = y;
            m_view->ClientToScreen(&screenX, &screenY);
            xArg.vt = VT_I4;
            xArg.lVal = screenX;
            yArg.vt = VT_I4;
            yArg.lVal = screenY;
        }
        result = bar->ShowPopup(xArg, yArg);
    }
    return result;
}

// Called by name through the meta-object system, so its name and QString parameter must match the
// invokeMethod call. A mismatch still compiles and fails only at run time.
void ZPdfViewEvent::SendAiReport(QString menuName)
{
    QString report;
    if (menuName == QLatin1String("CopyMenu"))
        report = QStringLiteral("selectcontent_rightclick");
    else if (menuName == QLatin1String("ViewportNone"))
        report = QStringLiteral("rightclick");
    // Menus other than the two above leave the report empty and are not passed on.
    if (report.isEmpty() || !m_application)
        return;
    IZMainWindow* window = m_application->GetMainWindow();
    if (!window)
        return;
    tvoPdfMainWindowNotify record(kMenuReportCode, window);
    record.value = report;
    window->Notify(&record);
}
