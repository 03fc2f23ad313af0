// What the stand-in sibling libraries were asked, read back by the test host
// and the host program through extra exports of the libraries.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/siblings/monitor_api.h"

struct IZApplication;

namespace siblings {

// One call the transaction library received, as it received it.
struct TesselCall {
    QString exportName; // "SendGeneralEvent", "postPdfMenuShowEvent" or "SendTriggerRoutinesInfo"
    IZApplication* application = nullptr;
    QString name; // event or menu name
    QString kind; // menu kind
    QHash<QString, QString> fields;
    QByteArray route;
};

// Hands over the calls received since the last take, and forgets them.
constexpr char kTesselTakeCalls[] = "TesselTakeCalls";
using TesselTakeCallsFn = void (*)(QVector<TesselCall>* out);

// The engine's lines ("GetOstrelCommonApi", "FormatFileSize 1024", ...) since the last take.
constexpr char kOstrelTakeCalls[] = "OstrelTakeCalls";
using OstrelTakeCallsFn = void (*)(QStringList* out);
// Whether a factory export ("GetOstrelCommonApi", ...) hands out its interface; it does by default.
constexpr char kOstrelSetFactoryAnswers[] = "OstrelSetFactoryAnswers";
using OstrelSetFactoryAnswersFn = void (*)(const char* factory, bool answers);
// Back to the engine as loaded: nothing recorded, every factory answering, no
// application bound, PDF not associated.
constexpr char kOstrelReset[] = "OstrelReset";
using OstrelResetFn = void (*)();

// The monitoring plugin's reports since the last take.
constexpr char kMonitorTakeReports[] = "MonitorTakeReports";
using MonitorTakeReportsFn = void (*)(QVector<PdfMonitorReport>* out);

} // namespace siblings
