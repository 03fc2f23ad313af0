#include "testhost/mainwindow.h"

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

// ---- commands and application sink

IZApplication* TestMainWindow::GetApplication()
{
    logCall(QStringLiteral("GetApplication"));
    return application;
}

int TestMainWindow::IsShown()
{
    logCall(QStringLiteral("IsShown"));
    return shown;
}

HRESULT TestMainWindow::Show(int show)
{
    logCall(QStringLiteral("Show"), QString::number(show));
    shown = show;
    return S_OK;
}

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

// ---- view event sink

} // namespace testhost
