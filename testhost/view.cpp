#include "testhost/view.h"

namespace testhost {

HRESULT TestView::QueryInterface(REFIID iid, void** out)
{
    QVector<QPair<IID, IUnknown*>> table{{IID_IUnknown, static_cast<IZPdfView*>(this)}, {IID_IZPdfView, static_cast<IZPdfView*>(this)}};
    table += interfaces;
    return answerInterface(table, iid, out);
}

// ---- helpers (command helpers, string maps, notification records)

int TestView::IsReadingMode()
{
    logCall(QStringLiteral("IsReadingMode"));
    return readingMode;
}

HRESULT TestView::Notify(tvoNotify* record) { return notify.deliver(*this, record); }

// ---- commands and application sink

IActionTarget* TestView::GetActionTarget()
{
    logCall(QStringLiteral("GetActionTarget"));
    return actionTarget;
}

// ---- permission checks and view/edit helpers

// ---- settings

// ---- usage events, engine loader, filters, backup

// ---- view event sink

} // namespace testhost
