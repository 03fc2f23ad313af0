/*
 * Implements the main window's core services for the test host: interface lookup, trigger
 * properties, notifications, showing, opening files and handing out the command bars. Calls are
 * mostly logged first and then answered from the object's fields, which the setters update.
 * Methods that return an HRESULT report a missing out pointer as E_POINTER, and a lookup that
 * finds nothing as S_FALSE. Pointers to other objects come straight from fields; the command bars
 * are handed over with an added reference.
 */
#include "testhost/mainwindow.h"

#include "testhost/params.h"

namespace testhost {

// The three ids are paired with one and the same pointer, and the window's interfaces member is
// passed along with them.
HRESULT TestMainWindow::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, static_cast<IZMainWindow*>(this) },
                               { IID_IZMainWindow, static_cast<IZMainWindow*>(this) },
                               { IID_IZPdfMainWindow, static_cast<IZMainWindow*>(this) } },
        interfaces, iid, out);
}

HRESULT TestWindow::QueryInterface(REFIID iid, void** out)
{
    // A window that is not a PDF window does not answer that interface.
    return answerInterface({ { IID_IUnknown, static_cast<IZWindow*>(this) },
                               { IID_IZPdfWindow, pdf ? static_cast<IZPdfWindow*>(this) : nullptr },
                               { IID_IZDocumentWindow, static_cast<IZDocumentWindow*>(this) } },
        interfaces, iid, out);
}

// ---- helpers (command helpers, string maps, notification records)

HRESULT TestMainWindow::GetCommandTriggerProperty(
    IZCommandParams* params, const QString& key, QString* out)
{
    logCall(QStringLiteral("GetCommandTriggerProperty"), key);
    if (!out)
        return E_POINTER;
    // A scripted failure is checked before the lookup, so it wins even when the key exists. A
    // scripted success does not end the call; the lookup still decides.
    const HRESULT scripted = scriptedResult(QStringLiteral("GetCommandTriggerProperty"));
    if (FAILED(scripted))
        return scripted;
    // The properties travel with the invoking control, which the parameter object stands for.
    auto* control = dynamic_cast<TestCommandParams*>(params);
    // Null parameters and parameters of another class both end here. S_FALSE passes a SUCCEEDED
    // test, so a caller must compare with S_OK to know that out was written.
    if (!control)
        return S_FALSE;
    // constFind leaves the map unchanged, where the index operator would add an empty entry for a
    // missing key.
    auto it = control->triggerProperties.constFind(key);
    if (it == control->triggerProperties.constEnd())
        return S_FALSE;
    *out = it->toString();
    return S_OK;
}

HRESULT TestMainWindow::Notify(tvoNotify* record) { return notify.deliver(*this, record); }

// ---- commands and application sink

IZApplication* TestMainWindow::GetApplication()
{
    logCall(QStringLiteral("GetApplication"));
    return application;
}

int TestMainWindow::IsShown()
{
    logCall(QStringLiteral("IsShown"));
    return answerOr<int>(QStringLiteral("IsShown"), shown);
}

HRESULT TestMainWindow::Show(int show)
{
    logCall(QStringLiteral("Show"), QString::number(show));
    shown = show;
    return S_OK;
}

// A null array or a count of zero gives an empty list, which is still logged and answered with
// S_OK. Two files are logged as "a.pdf|b.pdf". openedFiles grows from call to call and is not
// reset here.
HRESULT TestMainWindow::OpenFiles(const WCHAR* const* files, int count)
{
    QStringList list;
    for (int i = 0; files && i < count; ++i)
        list << fromWide(files[i]);
    logCall(QStringLiteral("OpenFiles"), list.join(QLatin1Char('|')));
    openedFiles << list;
    return S_OK;
}

// ---- permission checks and view/edit helpers

// ---- settings

// ---- usage events, engine loader, filters, backup

int TestMainWindow::GetEraserSize()
{
    logCall(QStringLiteral("GetEraserSize"));
    return answerOr<int>(QStringLiteral("GetEraserSize"), eraserSize);
}

// ---- view event sink
void TestMainWindow::SetPointerMode(int32_t mode)
{
    logCall(QStringLiteral("SetPointerMode"), QString::number(mode));
    pointerMode = mode;
}

HRESULT TestMainWindow::GetCommandBars(IZCommandBars** out, int32_t flags)
{
    logCall(QStringLiteral("GetCommandBars"), QString::number(flags));
    if (!out)
        return E_POINTER;
    *out = commandBars;
    // The pointer has already been stored in out, so a failing caller holds null and not a stale
    // value.
    if (!commandBars)
        return E_FAIL;
    // The caller receives a reference of its own and has to release it. Without this, that release
    // would take away one the window still counts on.
    commandBars->AddRef();
    return S_OK;
}

} // namespace testhost
