#include "testhost/notify.h"

namespace testhost {

HRESULT NotifyScript::deliver(const HostObject& receiver, tvoNotify* record) const
{
    if (!record) {
        logCallOf(receiver, QStringLiteral("Notify"), QStringLiteral("null"));
        return E_POINTER;
    }
    logCallOf(receiver, QStringLiteral("Notify"), QStringLiteral("code=%1").arg(record->code));
    auto it = m_answers.constFind(record->code);
    if (it != m_answers.constEnd())
        (*it)(record);
    return m_results.value(record->code, S_OK);
}

} // namespace testhost
