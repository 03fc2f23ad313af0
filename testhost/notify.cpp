#include "testhost/notify.h"

#include <typeinfo>

namespace testhost {

HRESULT NotifyScript::deliver(const HostObject& receiver, tvoNotify* record) const
{
    if (!record) {
        logCallOf(receiver, QStringLiteral("Notify"), QStringLiteral("null"));
        return E_POINTER;
    }
    // The log's text is built only while the log is on: a host's Notify allocates nothing.
    if (CallLog::enabled()) {
        QString args = QStringLiteral("code=%1").arg(record->code);
        if (record->result != 0 && typeid(*record) == typeid(tvoNotify))
            args += QStringLiteral(" result=%1").arg(record->result);
        if (const auto* backup = dynamic_cast<const tvoPdfAppBackUpNotify*>(record))
            args += QStringLiteral(" path=") + backup->path;
        if (const auto* temporary = dynamic_cast<const tvoPdfOcrDeleteTempFileNotify*>(record))
            args += QStringLiteral(" path=") + temporary->path;
        receiver.logCallText(QStringLiteral("Notify"), args);
    }
    auto it = m_answers.constFind(record->code);
    if (it != m_answers.constEnd())
        (*it)(record);
    return m_results.value(record->code, S_OK);
}

} // namespace testhost
