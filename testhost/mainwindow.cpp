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
