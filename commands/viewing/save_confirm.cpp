/*
 * Makes sure the active document is saved before an operation goes on, either silently or by
 * asking the user. The source type picks the way: the host save and save question types go to a
 * silent save, and the others to a prompt with or without a message. The edition switch decides
 * whether a silent save runs through the PDF main window's save-as or the ordinary main window's
 * save.
 */
#include "commands/viewing/save_confirm.h"

#include <QMap>
#include <QVariant>

#include "framework/host/document.h"
#include "framework/host/mainwindow.h"
#include "platform/suite/zsuite.h"
#include "services/host_query.h"

namespace {

// Only chooses how a save without asking is carried out.
bool editionSwitch()
{
    return zrt::zcmc::boolValue(
        QStringLiteral("CommercialCategory"), QStringLiteral("isYvVersion"));
}

// A missing main window counts as a failed save, as does a result of 0.
bool saveAsThroughMainWindow(IZApplication* app)
{
    const ComPtr<IZPdfMainWindow> mainWindow = moranehelper::PdfMainWindowOf(app);
    return mainWindow && mainWindow->SaveDocumentAs(true, -1, QMap<QString, QVariant>()) != 0;
}

// The message the prompt shows for a type; null for a type without one.
const char* promptText(int type)
{
    switch (type) {
    case SaveSourceCompress:
        return "The current document needs to be saved to use compress.";
    case SaveSourceExtractPage:
        return "The current document needs to be saved before this operation can be performed.";
    case SaveSourceSplitPage:
        return "The current document need to be saved before splitpage.";
    case SaveSourceTableExtract:
        return "The current document need to be saved before table extract.";
    default:
        return nullptr;
    }
}

} // namespace

namespace morane {

bool SaveFileConfirm(IZApplication* app, PdfSaveFileSourceType type)
{
    const ComPtr<IZPdfWindow> window = moranehelper::ActivePdfWindowOf(app);
    IZDocument* document = window ? app->GetActiveDocument() : nullptr;
    if (!window || !document)
        return false;
    if (type == SaveSourceHostSave || type == SaveSourceSaveQuestion) {
        if (!editionSwitch())
            return moranehelper::EnsureDocumentSaved(app, 0);
        return saveAsThroughMainWindow(app);
    }
    const char* text = promptText(type);
    // A type without its own text prompts with an empty message, and the third argument tells the
    // prompt whether there is one.
    const QString message = text ? zCachedTr("pdf_ostrel", text) : QString();
    QString shown;
    // For example, an answer of 6 gives true, while 2, 0 and -1 give false.
    const int answer = document->PromptSave(wstr(message), true, text != nullptr, false, &shown, 0);
    // No prompt shown (0 or below) counts as cancelled, as 2 does.
    return answer > 0 && answer != 2;
}

} // namespace morane

namespace moranehelper {

bool EnsureDocumentSaved(IZApplication* app, int mode)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document)
        return false;
    // An unmodified document needs no save, so this succeeds before the state, the mode or the
    // edition is considered.
    if (!document->IsModified())
        return true;
    // Document state 2 with unsaved changes is refused without a prompt or a save attempt.
    if (document->GetDocumentState() == 2)
        return false;
    if (mode != 0) {
        QString shown;
        const int answer = document->PromptSave(wstr(QString()), true, mode == 2, false, &shown, 0);
        // A failed save must not let the operation run on a stale file.
        return answer == 6 && !document->IsModified();
    }
    if (editionSwitch())
        return saveAsThroughMainWindow(app);
    IZMainWindow* mainWindow = app->GetMainWindow();
    if (!mainWindow)
        return false;
    // Success is judged by the modified flag afterwards, not by the call itself.
    mainWindow->SaveActiveDocument(true);
    return !document->IsModified();
}

} // namespace moranehelper
