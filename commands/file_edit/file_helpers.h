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
// The filter text of the e-book reader's open dialog.
void BuildEbookOpenFilter(QString& out);
// The e-book reader's open dialog; the same contract as ShowOpenFileDialog.
bool ShowOpenEbookDialog(IZApplication* app, IZCommandParams* params, BSTR* names, bool canCustom);
// The open loop of the open commands: the dialog, the "_tarvo_CommandExecMask"
// (1 only hands the names back), then each chosen file opened in turn; the
// result of the last. With openSource set, the UI service is told it before
// each file. 1 when there is no document manager or the dialog is cancelled.
using OpenDialog = bool (*)(IZApplication*, IZCommandParams*, BSTR*, bool);
uint32_t OpenChosenFiles(
    IZApplication* app, IZCommandParams* params, OpenDialog dialog, const QString& openSource);
// "pdf_basicfunc_normaluse" {"source": the shell entry type, "click": click}.
void SendNormalUseEvent(IZCommandParams* params, QString click);
// The print bit, or restrictions that are not enforced.
bool CanPrintDocument(IZPdfDocument* document);
// A named value of the params as a 32-bit integer; 0 when missing or not a number.
int32_t NamedIntValue(IZCommandParams* params, const WCHAR* name);
// A named value of the params as a truth value (a number, a truth value or
// "true"/"false") or as text; false when it is missing.
bool NamedBoolValue(IZCommandParams* params, const WCHAR* name, bool* out);
bool NamedTextValue(IZCommandParams* params, const WCHAR* name, QString* out);

} // namespace moranehelper
