// Small helpers the commands, their bases and the view sink share. A missing
// host object makes them answer false, 0 or an empty text.
#pragma once

#include <QByteArray>
#include <QString>

#include "entry/helpers.h"
#include "framework/host/application.h"

namespace moranehelper {

// The zoom steps in percent, ascending; the view's zoom step and the zoom
// commands share them.
constexpr int kZoomStepCount = 21;
constexpr double kZoomSteps[kZoomStepCount] = { 1, 6.25, 12.5, 25, 36.6, 50, 66.7, 75, 100, 125,
    150, 200, 300, 400, 600, 800, 1200, 1600, 2400, 3200, 6400 };
// A property the host attached to the control that invoked the command
// ("entrance", "insert_tab"...); true when found and written to out.
bool GetTriggerProperty(
    IZApplication* app, IZCommandParams* params, const QString& key, QString* out);
// The command's "shellEntryType" value, empty when there is none.
QString& GetShellEntryType(QString& out, IZCommandParams* params);

// The neighbouring step of value in the ascending steps[first..last].
double FindAdjacentStep(double value, bool up, const double* steps, int first, int last);
// The first of steps[first..end-1] beyond value by more than 0.005 in the
// direction given, or value when there is none.
double NextStepBeyond(double value, const double* steps, int first, int end, int up);

// HasActiveDocument and isCurrentDocumentEnable are exported: entry/helpers.h.
int IsReadingMode(IZApplication* app);

// The integer the host handed over for property propId of command cmdId
// (first: 0 or the host argument of Execute); 0 when it gave none or params is null.
int32_t QueryCommandInt(
    IZCommandParams* params, uint32_t propId, uint32_t cmdId, int64_t first = 0);
// The entrance: the Value (518) of the command.
int32_t GetEntrance(IZCommandParams* params, uint32_t cmdId, int64_t first = 0);

// True unless the suite's "install.ini" carries an "update/lowerversion" marker.
bool IsLowerVersionUnset();

// Runs host dialog id of the application's UI service with params (a
// parameter map or null): its answer, or -1 when it could not be created.
int ExecHostDialog(IZApplication* app, uint32_t id, IUnknown* params);

// Whether a plugin of the suite may run, and whether its entry is shown.
bool IsPluginEnabled(IZApplication* app, const QString& pluginId);
bool IsPluginAvailable(IZApplication* app, const QString& pluginId);

// The "PDFReadOnlyMode" switch, read once.
bool IsPdfReadOnlyModeSupported();

// Byte strings equal, optionally ignoring the case of ASCII letters.
bool StringEquals(const QByteArray& a, const QByteArray& b, bool ignoreCase);
} // namespace moranehelper
