#include "testhost/ui.h"

namespace testhost {

HRESULT TestUiService::QueryInterface(REFIID iid, void** out)
{
    QVector<QPair<IID, IUnknown*>> table{{IID_IUnknown, static_cast<IZUiService*>(this)}};
    table += interfaces;
    return answerInterface(table, iid, out);
}

HRESULT TestDialog::QueryInterface(REFIID iid, void** out)
{
    QVector<QPair<IID, IUnknown*>> table{{IID_IUnknown, static_cast<IZDialog*>(this)}};
    table += interfaces;
    return answerInterface(table, iid, out);
}

// ---- helpers (command helpers, string maps, notification records)

// ---- commands and application sink

bool TestUiService::AllowNewFile(bool ask)
{
    logCall(QStringLiteral("AllowNewFile"), ask ? QStringLiteral("true") : QStringLiteral("false"));
    return allowNewFile;
}

// ---- permission checks and view/edit helpers

// ---- settings

// ---- usage events, engine loader, filters, backup

// ---- view event sink

} // namespace testhost
