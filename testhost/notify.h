// How a test-host object takes a notification record: it logs the code and
// writes the answers scripted for that code into the record, as the host does.
#pragma once

#include <QHash>
#include <functional>

#include "services/notify_records.h"
#include "testhost/hostobject.h"

namespace testhost {

// A record as the call log shows it under its call ("    record key=value ..."):
// numbers in decimal, texts in double quotes (\" and \\ escaped), rectangles
// X,Y,W,H, points X,Y, handles #N or empty, pointers set or null, byte arrays
// in hexadecimal, lists [A,B], maps {KEY:VALUE,...}, no value none.
QString describeNotifyRecord(const tvoNotify& record);
// Each record type with its fields, one line each, for --help.
QString describeRecordForms();
// The pieces of that form, for the other records the host is handed.
QString recordNumber(double v);
QString recordText(const QString& text);
QString recordRect(const QRectF& rect);
QString recordValue(const QVariant& value);

class NotifyScript {
public:
    // Runs for every record of this code during the Notify call. The caller
    // knows which record type the code travels in.
    template <typename Record> void answer(uint32_t code, std::function<void(Record&)> write)
    {
        m_answers.insert(
            code, [write](tvoNotify* record) { write(*static_cast<Record*>(record)); });
    }
    // What Notify returns for this code (S_OK otherwise).
    void setResult(uint32_t code, HRESULT result) { m_results.insert(code, result); }
    void clear()
    {
        m_answers.clear();
        m_results.clear();
    }

    // Logs "Name.Notify code=N", writes the answer, returns the scripted result.
    HRESULT deliver(const HostObject& receiver, tvoNotify* record) const;

private:
    QHash<uint32_t, std::function<void(tvoNotify*)>> m_answers;
    QHash<uint32_t, HRESULT> m_results;
};

} // namespace testhost
