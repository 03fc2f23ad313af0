#include "testhost/mainwindow.h"

#include "testhost/params.h"

namespace testhost {

HRESULT TestMainWindow::QueryInterface(REFIID iid, void** out)
{
    QVector<QPair<IID, IUnknown*>> table{{IID_IUnknown, static_cast<IZMainWindow*>(this)}, {IID_IZMainWindow, static_cast<IZMainWindow*>(this)}, {IID_IZPdfMainWindow, static_cast<IZMainWindow*>(this)}};
    table += interfaces;
    return answerInterface(table, iid, out);
}

HRESULT TestWindow::QueryInterface(REFIID iid, void** out)
{
    QVector<QPair<IID, IUnknown*>> table{{IID_IUnknown, static_cast<IZWindow*>(this)}};
    table += interfaces;
    return answerInterface(table, iid, out);
}

// ---- helpers (command helpers, string maps, notification records)

HRESULT TestMainWindow::GetCommandTriggerProperty(IZCommandParams* params, const QString& key,
                                                  QString* out)
{
    logCall(QStringLiteral("GetCommandTriggerProperty"), key);
    if (!out)
        return E_POINTER;
    const HRESULT scripted = scriptedResult(QStringLiteral("GetCommandTriggerProperty"));
    if (FAILED(scripted))
        return scripted;
    // The properties travel with the invoking control, which the parameter object stands for.
    auto* control = dynamic_cast<TestCommandParams*>(params);
    if (!control)
        return S_FALSE;
    auto it = control->triggerProperties.constFind(key);
    if (it == control->triggerProperties.constEnd())
        return S_FALSE;
    *out = it->toString();
    return S_OK;
}

HRESULT TestMainWindow::Notify(tvoNotify* record) { return notify.deliver(*this, record); }

// ---- commands and application sink

// ---- permission checks and view/edit helpers

// ---- settings

// ---- usage events, engine loader, filters, backup

int TestMainWindow::GetEraserSize()
{
    logCall(QStringLiteral("GetEraserSize"));
    return eraserSize;
}

// ---- view event sink

} // namespace testhost
