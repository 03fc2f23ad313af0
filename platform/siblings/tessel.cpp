// Stand-in of the suite's transaction library: it keeps what it is sent
// until the test host or the host program takes it.
#include <mutex>
#include <type_traits>
#include <utility>

#include "platform/siblings/sibling_probe.h"
#include "platform/siblings/tessel_api.h"

#define TESSEL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Held for each append and each take, so a call sent during a take lands either in that batch or
// in the next, never in both.
std::mutex g_mutex;
QVector<siblings::TesselCall> g_calls;

// The constant 0 becomes the result of all three sending exports.
int record(siblings::TesselCall call)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_calls.append(std::move(call));
    return 0;
}

} // namespace

TESSEL_EXPORT int SendGeneralEvent(
    IZApplication* app, const QString& eventName, const QHash<QString, QString>& fields)
{
    siblings::TesselCall call;
    call.exportName = QStringLiteral("SendGeneralEvent");
    // Only the address is kept, with no reference: it tells which application was passed and does
    // not keep it alive.
    call.application = app;
    call.name = eventName;
    call.fields = fields;
    return record(std::move(call));
}

TESSEL_EXPORT int postPdfMenuShowEvent(
    IZApplication* app, const QString& menuName, const QString& menuKind)
{
    siblings::TesselCall call;
    call.exportName = QStringLiteral("postPdfMenuShowEvent");
    call.application = app;
    call.name = menuName;
    call.kind = menuKind;
    return record(std::move(call));
}

TESSEL_EXPORT int SendTriggerRoutinesInfo(const char* route)
{
    siblings::TesselCall call;
    call.exportName = QStringLiteral("SendTriggerRoutinesInfo");
    // Copies the bytes up to the terminating zero, so the caller's buffer may go afterwards. A
    // null route becomes a null array, which isNull() tells from an empty string.
    call.route = route ? QByteArray(route) : QByteArray();
    return record(std::move(call));
}

TESSEL_EXPORT void TesselTakeCalls(QVector<siblings::TesselCall>* out)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // A null out leaves the calls in place for a later take.
    if (out)
        *out = std::exchange(g_calls, {});
}

// The pointer types the library resolves must match what is exported here.
static_assert(std::is_same<decltype(&SendGeneralEvent), tessel::SendGeneralEventFn>::value, "");
static_assert(
    std::is_same<decltype(&postPdfMenuShowEvent), tessel::PostPdfMenuShowEventFn>::value, "");
static_assert(
    std::is_same<decltype(&SendTriggerRoutinesInfo), tessel::SendTriggerRoutinesInfoFn>::value, "");
static_assert(std::is_same<decltype(&TesselTakeCalls), siblings::TesselTakeCallsFn>::value, "");
