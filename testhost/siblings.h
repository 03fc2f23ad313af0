// Reads what the sibling libraries loaded in this process were asked. Each
// is found among the loaded modules by its file name; one that is not loaded
// was asked nothing.
#pragma once

#include <QStringList>
#include <QVector>

#include "platform/siblings/sibling_probe.h"

namespace testhost {
namespace siblings {

using ::siblings::TesselCall;

// The transaction library's calls since the last take.
QVector<TesselCall> takeTesselCalls();
// One line per call: "event NAME key="value" ..." (fields sorted by key),
// "menu NAME KIND" or "route ROUTE".
QString describe(const TesselCall& call);
// The described calls since the last take.
QStringList takeTesselLines();

// The engine library's lines since the last take.
QStringList takeOstrelCalls();
// Whether the engine's factory export (e.g. "GetOstrelCommonApi") hands out
// its interface; false when the engine is not loaded.
bool setOstrelFactoryAnswers(const char* factory, bool answers);
// The engine loaded in this process back to how it was loaded (it stays
// loaded from one test to the next); false when none is loaded.
bool resetOstrel();

// The monitoring plugin's reports since the last take, one line each:
// "report COMPONENT MODULE "MESSAGE" level=4 kind=3" (extra fields after it).
QStringList takeMonitorReports();

} // namespace siblings
} // namespace testhost
