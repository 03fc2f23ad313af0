#include "testhost/document.h"

namespace testhost {

HRESULT TestDocument::QueryInterface(REFIID iid, void** out)
{
    QVector<QPair<IID, IUnknown*>> table{{IID_IUnknown, static_cast<IZDocument*>(this)}, {IID_IZDocument, static_cast<IZDocument*>(this)}, {IID_IZPdfDocument, static_cast<IZDocument*>(this)}};
    table += interfaces;
    return answerInterface(table, iid, out);
}

HRESULT TestDocumentManager::QueryInterface(REFIID iid, void** out)
{
    QVector<QPair<IID, IUnknown*>> table{{IID_IUnknown, static_cast<IZDocumentManager*>(this)}, {IID_IZDocumentManager, static_cast<IZDocumentManager*>(this)}};
    table += interfaces;
    return answerInterface(table, iid, out);
}

// ---- helpers (command helpers, string maps, notification records)

int TestDocument::IsXfa()
{
    logCall(QStringLiteral("IsXfa"));
    return xfa;
}

HRESULT TestDocument::Notify(tvoNotify* record) { return notify.deliver(*this, record); }

// ---- commands and application sink

// ---- permission checks and view/edit helpers

// ---- settings

// ---- usage events, engine loader, filters, backup

// ---- view event sink

} // namespace testhost
