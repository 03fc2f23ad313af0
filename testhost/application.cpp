#include "testhost/application.h"

namespace testhost {

namespace {
template <typename Table> HRESULT answerFrom(const Table& table, REFIID iid, void** out)
{
    if (!out)
        return E_POINTER;
    for (const auto& entry : table) {
        if (entry.first == iid && entry.second) {
            entry.second->AddRef();
            *out = entry.second;
            return S_OK;
        }
    }
    *out = nullptr;
    return E_NOINTERFACE;
}
} // namespace

HRESULT answerInterface(const QVector<QPair<IID, IUnknown*>>& table, REFIID iid, void** out)
{
    return answerFrom(table, iid, out);
}

HRESULT answerInterface(std::initializer_list<QPair<IID, IUnknown*>> table, REFIID iid, void** out)
{
    return answerFrom(table, iid, out);
}

HRESULT TestApplication::QueryInterface(REFIID iid, void** out)
{
    logCall(QStringLiteral("QueryInterface"), guidToText(iid));
    QVector<QPair<IID, IUnknown*>> table{{IID_IUnknown, static_cast<IZApplication*>(this)},
                                         {IID_IZApplication, static_cast<IZApplication*>(this)}};
    table += interfaces;
    return answerInterface(table, iid, out);
}

IZMainWindow* TestApplication::GetMainWindow()
{
    logCall(QStringLiteral("GetMainWindow"));
    return mainWindow;
}

IZPdfView* TestApplication::GetActiveView()
{
    logCall(QStringLiteral("GetActiveView"));
    return activeView;
}

IZDocument* TestApplication::GetActiveDocument()
{
    logCall(QStringLiteral("GetActiveDocument"));
    return activeDocument;
}

IZUiService* TestApplication::GetUiService()
{
    logCall(QStringLiteral("GetUiService"));
    return uiService;
}

HRESULT TestApplication::QueryService(REFIID iid, void** out)
{
    logCall(QStringLiteral("QueryService"), guidToText(iid));
    const HRESULT scripted = scriptedResult(QStringLiteral("QueryService"));
    if (FAILED(scripted)) {
        if (out)
            *out = nullptr;
        return scripted;
    }
    return answerInterface(services, iid, out);
}

IUnknown* TestApplication::GetDocuments()
{
    logCall(QStringLiteral("GetDocuments"));
    return documents;
}

IZServiceProvider* TestApplication::GetServiceProvider()
{
    logCall(QStringLiteral("GetServiceProvider"));
    return serviceProvider;
}

IZWindow* TestApplication::GetActiveWindow()
{
    logCall(QStringLiteral("GetActiveWindow"));
    return activeWindow;
}

// ---- helpers (command helpers, string maps, notification records)

HRESULT TestApplication::Notify(tvoNotify* record) { return notify.deliver(*this, record); }

HRESULT TestUilGlobal::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({{IID_IUnknown, static_cast<IZUilGlobal*>(this)},
                            {IID_IZUilGlobal, static_cast<IZUilGlobal*>(this)}},
                           iid, out);
}

HRESULT TestUilGlobal::GetApplication(IZApplication** out)
{
    logCall(QStringLiteral("GetApplication"));
    if (!out)
        return E_POINTER;
    const HRESULT r = scriptedResult(QStringLiteral("GetApplication"));
    *out = nullptr;
    if (SUCCEEDED(r) || returnAppOnFailure) {
        *out = app;
        if (app)
            app->AddRef();
    }
    return r;
}

// ---- view event sink
IZTooltipWindow* TestApplication::GetTooltipWindow()
{
    logCall(QStringLiteral("GetTooltipWindow"));
    return tooltipWindow;
}

} // namespace testhost
