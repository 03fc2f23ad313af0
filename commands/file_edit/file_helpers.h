// What the open, save and print commands share with other families: the
// open-dialog filter and the dialog itself, the basic-use report and the
// print-permission test.
#pragma once

#include <QString>

#include "framework/host/application.h"
#include "framework/host/command.h"
#include "framework/host/document.h"

namespace moranehelper {

// The filter text of the open-file dialog, from the suite's switches.
void BuildOpenFileFilter(QString& out);
// Runs the host's open-file dialog; true when confirmed, with names set (the
// chosen files joined by "|", a new string the caller frees) and handed back
// in the params' "Name".
bool ShowOpenFileDialog(IZApplication* app, IZCommandParams* params, BSTR* names, bool canCustom);
// "pdf_basicfunc_normaluse" {"source": the shell entry type, "click": click}.
void SendNormalUseEvent(IZCommandParams* params, QString click);
// The print bit, or restrictions that are not enforced.
bool CanPrintDocument(IZPdfDocument* document);
// A named value of the params as a 32-bit integer; 0 when missing or not a number.
int32_t NamedIntValue(IZCommandParams* params, const WCHAR* name);

} // namespace moranehelper
