/*
 * Plays the application object for tests, answering from fields and interface tables that a test
 * fills in. TestApplication's QueryInterface and QueryService log the call, then go through
 * answerInterface, where entryFor picks a pointer and answerWith stores it and takes a reference.
 * The plain getters log and return the field as it is, without AddRef, so their callers must not
 * release it, unlike a pointer received through an out parameter.
 */
#include "testhost/application.h"

namespace testhost {

namespace {
template <typename Table> IUnknown* entryFor(const Table& table, REFIID iid)
{
    for (const auto& entry : table) {
        // A null pointer counts as no entry, so a later pair with the same IID can still answer.
        if (entry.first == iid && entry.second)
            return entry.second;
    }
    return nullptr;
}

HRESULT answerWith(IUnknown* found, void** out)
{
    if (!out)
        return E_POINTER;
    *out = found;
    // By now *out is already null, so a caller that ignores E_NOINTERFACE finds no stale pointer.
    if (!found)
        return E_NOINTERFACE;
    found->AddRef();
    return S_OK;
}
} // namespace

HRESULT answerInterface(const QVector<QPair<IID, IUnknown*>>& table, REFIID iid, void** out)
{
    // A null out skips the search, and answerWith turns it into E_POINTER.
    return answerWith(out ? entryFor(table, iid) : nullptr, out);
}

HRESULT answerInterface(std::initializer_list<QPair<IID, IUnknown*>> table, REFIID iid, void** out)
{
    return answerWith(out ? entryFor(table, iid) : nullptr, out);
}

HRESULT answerInterface(std::initializer_list<QPair<IID, IUnknown*>> own,
    const QVector<QPair<IID, IUnknown*>>& extra, REFIID iid, void** out)
{
    if (!out)
        return E_POINTER;
    IUnknown* found = entryFor(own, iid);
    // The object's own table wins: an extra entry for IID_IUnknown, say, is not reached while the
    // own one is non-null.
    return answerWith(found ? found : entryFor(extra, iid), out);
}

HRESULT TestApplication::QueryInterface(REFIID iid, void** out)
{
    logCall(QStringLiteral("QueryInterface"), guidToText(iid));
    // Both casts go through IZApplication, so the two IIDs yield the same address.
    return answerInterface({ { IID_IUnknown, static_cast<IZApplication*>(this) },
                               { IID_IZApplication, static_cast<IZApplication*>(this) } },
        interfaces, iid, out);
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
    // Only a scripted failure cuts the lookup short; a scripted success code is dropped and the
    // services table decides the result.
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
    // With E_FAIL scripted and returnAppOnFailure set, the caller gets E_FAIL together with a
    // referenced application that it must release; with the flag clear, *out stays null.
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
