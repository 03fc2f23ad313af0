/*
 * Answers the command bar, view frame and rights policy calls, logging each one except
 * QueryInterface before its arguments are checked or a result is chosen. TestCommandBars creates a
 * TestCommandBar the first time a name is found and keeps it, so later lookups of that name give
 * the same object. Log text and lookup key both come from variantArg.
 */
#include "testhost/menus.h"

#include "framework/host/mainwindow.h"
#include "testhost/application.h"
#include "testhost/editing.h"

namespace testhost {

namespace {
QString variantArg(const VARIANT& v)
{
    switch (v.vt) {
    case VT_EMPTY:
        return QStringLiteral("empty");
    case VT_I4:
        return QString::number(v.lVal);
    case VT_BSTR:
        return v.bstrVal ? fromBstr(v.bstrVal) : QStringLiteral("null");
    // An omitted optional argument usually arrives this way, as DISP_E_PARAMNOTFOUND, and logs as
    // error=0x80020004. The unsigned cast keeps the negative code at eight hex digits.
    case VT_ERROR:
        return QStringLiteral("error=0x%1").arg(uint32_t(v.lVal), 8, 16, QLatin1Char('0'));
    default:
        return QStringLiteral("vt=%1").arg(v.vt);
    }
}
} // namespace

HRESULT TestCommandBar::QueryInterface(REFIID iid, void** out)
{
    return answerInterface(
        { { IID_IUnknown, static_cast<IZCommandBar*>(this) }, { IID_IZCommandBar, this } }, iid,
        out);
}

HRESULT TestCommandBar::ShowPopup(VARIANT x, VARIANT y)
{
    logCall(QStringLiteral("ShowPopup"),
        QStringLiteral("%1 %2 %3").arg(barName, variantArg(x), variantArg(y)));
    return scriptedResult(QStringLiteral("ShowPopup"), S_OK);
}

HRESULT TestCommandBars::QueryInterface(REFIID iid, void** out)
{
    return answerInterface(
        { { IID_IUnknown, static_cast<IZCommandBars*>(this) }, { IID_IZCommandBars, this } }, iid,
        out);
}

// The name must be a BSTR: a VT_I4 of 7 is logged as 7 and then refused with E_FAIL. Failing calls
// leave null in out and add no entry to bars.
HRESULT TestCommandBars::FindBar(VARIANT name, IZCommandBar** out)
{
    const QString text = variantArg(name);
    logCall(QStringLiteral("FindBar"), text);
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (name.vt != VT_BSTR || unknown.contains(text))
        return E_FAIL;
    const HRESULT scripted = scriptedResult(QStringLiteral("FindBar"), S_OK);
    if (FAILED(scripted))
        return scripted;
    auto& bar = bars[text];
    if (!bar)
        bar = std::make_unique<TestCommandBar>(text);
    // The caller receives its own reference, while the map entry stays in place for the next
    // lookup.
    bar->AddRef();
    *out = bar.get();
    return S_OK;
}

HRESULT TestViewFrame::QueryInterface(REFIID iid, void** out)
{
    return answerInterface(
        { { IID_IUnknown, static_cast<IZPdfViewFrame*>(this) }, { IID_IZPdfViewFrame, this } }, iid,
        out);
}

HRESULT TestViewFrame::Activate()
{
    logCall(QStringLiteral("Activate"));
    return S_OK;
}

IUnknown* TestViewFrame::GetMainWindow()
{
    logCall(QStringLiteral("GetMainWindow"));
    // An explicitly set mainWindow wins over the application's. Either pointer is returned without
    // AddRef.
    if (!mainWindow && application)
        return application->mainWindow;
    return mainWindow;
}

HRESULT TestRightsPolicy::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, static_cast<IZPdfRightsPolicy*>(this) },
                               { IID_IZPdfRightsPolicy, this } },
        iid, out);
}

bool TestRightsPolicy::IsUseAllowed()
{
    logCall(QStringLiteral("IsUseAllowed"));
    return answerOr(QStringLiteral("IsUseAllowed"), useAllowed);
}

bool TestRightsPolicy::IsFormEditAllowed()
{
    logCall(QStringLiteral("IsFormEditAllowed"));
    return answerOr(QStringLiteral("IsFormEditAllowed"), formEditAllowed);
}

} // namespace testhost
