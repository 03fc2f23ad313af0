// The release of a text-markup tool: the selection becomes markup, an area
// highlight or a stamp. A scanned document's selection holds no text, so the
// user is offered recognition or conversion instead, or the selected area is
// marked.
#include <QRect>
#include <QStringList>
#include <QVariant>

#include "framework/host/annotmanager.h"
#include "framework/host/application.h"
#include "framework/host/document.h"
#include "framework/host/mainwindow.h"
#include "framework/host/ui.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/notify_records.h"
#include "services/permissions.h"
#include "services/string_maps.h"
#include "services/usage_events.h"
#include "view/int_range.h"
#include "view/scan_plugins.h"
#include "view/view_event.h"

namespace {
constexpr int32_t kToolHighlight = 4;
constexpr int32_t kToolSquiggly = 6;
constexpr int32_t kToolUnderline = 7;
constexpr int32_t kToolStrikeOut = 9;
constexpr int32_t kToolReplaceText = 10;
constexpr int32_t kToolInsertText = 11;
constexpr int32_t kToolAreaHighlight = 12;
constexpr int32_t kToolStamp = 20;

// Annotation types are numbered apart from tools: 7 is the underline tool but the strike-out type,
// so a tool number must be converted before it is passed as a type.
constexpr int32_t kTypeHighlight = 4;
constexpr int32_t kTypeUnderline = 5;
constexpr int32_t kTypeStrikeOut = 7;
constexpr int32_t kTypeInsertText = 8;
constexpr int32_t kTypeReplaceText = 9;
constexpr int32_t kTypeAreaHighlight = 11;
constexpr int32_t kTypeStamp = 22;

constexpr uint32_t kNotifyMarkSelection = 784;
constexpr uint32_t kNotifyScanMarkupPrompt = 777;
constexpr uint32_t kNotifyScanInsertPrompt = 783;
constexpr uint32_t kMessageBoxDialog = 0x4004;
constexpr uint32_t kQuestionDialog = 0x4008;
// What an answer means depends on the prompt. Two drops the selection when marking text, marks the
// area in the scan markup prompt, and keeps the tool in the insert prompt.
constexpr uint32_t kHostAnswerTwo = 2;
constexpr uint32_t kHostAnswerOne = 1;
// Results of a dialog's Exec: OK belongs to the message box, Yes and Cancel to the question
// dialog.
constexpr int kExecOk = 1;
constexpr int kExecYes = 6;
constexpr int kExecCancel = 2;
constexpr int kConversionToWordProcessor = 5;

bool marksTextSelection(int32_t tool)
{
    return tool == kToolHighlight || tool == kToolSquiggly || tool == kToolUnderline
        || tool == kToolStrikeOut || tool == kToolReplaceText || tool == kToolInsertText;
}
bool areaHighlightOver(uint16_t kind) { return kind == 0 || kind == 1 || kind == 52 || kind == 57; }
// The selection's area with its edges in order: none when it is one pixel wide
// or high, or when no int holds its size.
std::optional<QRect> areaOf(const QRect& rect)
{
    // The size test has to come first, since width() and height() are computed in int and would
    // overflow for edges too far apart. A click without a drag, with left and right both at 10,
    // has width 1 and yields no area.
    if (!zview::hasIntSize(rect) || rect.width() == 1 || rect.height() == 1)
        return std::nullopt;
    return zview::normalizedRect(rect);
}
QString ostrelText(const char* key) { return zCachedTr("pdf_ostrel", key, nullptr, -1); }

// Sends the view notification of a prompt and returns the host's answer.
uint32_t askView(IZPdfView* view, uint32_t code)
{
    // The notification carries the answer back in itself, so it is read only after Notify has
    // returned.
    tvoPdfViewNotify ask(code, view);
    view->Notify(&ask);
    return ask.answer32();
}

// The active document's selected area becomes an annotation of the type.
void markAreaOf(IZDocument* document, int32_t type)
{
    IZPdfTextSelection* selection = document ? document->GetTextSelection() : nullptr;
    IZPdfAnnotationManager* manager = document ? document->GetAnnotationManager() : nullptr;
    if (!selection || !manager)
        return;
    // Without a usable area nothing is marked, and the caller is not told.
    if (const std::optional<QRect> area = areaOf(selection->GetRect()))
        manager->MarkArea(*area, type);
}

void markAreaIfAllowed(IZDocument* document, int32_t type)
{
    if (moranehelper::CheckDocumentPermission(document, moranehelper::PermAnnotate, true))
        markAreaOf(document, type);
}

void sendRecognitionEvent(const char* event, const char* field, const QString& value)
{
    moranehelper::SendUsageEventField(QLatin1String(event), QLatin1String(field), value);
}
const char kRecognitionSource[] = "pdf_addevalue_airecognitiontext";
const char kAnnotateEvent[] = "pdf_addevalue_airecognitiontext_annotate";
const char kInsertCharEvent[] = "pdf_addevalue_airecognitiontext_insertchar";
} // namespace

// Runs one of three paths by tool: text markup from the selected segments, or an area highlight or
// a stamp from the selection's rectangle. All three meet again at the refresh, whether or not
// anything was marked.
HRESULT ZPdfViewEvent::onTextMarkupTool(ZVIEW_POINTER_ARGS)
{
    IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
    if (!window || !m_document || !m_view)
        return S_OK;
    IZPdfAnnotationManager* manager = m_document->GetAnnotationManager();
    IZPdfTextSelection* selection = m_document->GetTextSelection();
    if (!manager || !selection)
        return S_OK;
    Hold hold(this);
    const int32_t tool = currentToolType();
    if (marksTextSelection(tool)) {
        // The signed test comes first, so a signed document's pending edits are not finished. If
        // finishing them fails, nothing is marked.
        if (!m_document->IsSigned() && manager->FinishPendingEdits(1, 0, 0)) {
            // Read after the pending edits are finished, and held in a local because the selection
            // is cleared once they are marked.
            const PdfTextSegments segments = selection->GetSegments();
            if (segments.isEmpty()) {
                // The selection is kept here, because the prompt may go on to mark its area.
                promptScannedMarkup(tool, m_document);
            } else if (askView(m_view, kNotifyMarkSelection) == kHostAnswerTwo) {
                // The host turned the markup down: the selection goes and nothing is created. Any
                // other answer leads on to the permission check, and a refusal there leaves the
                // selection standing.
                selection->Clear();
            } else if (moranehelper::CheckDocumentPermission(
                           m_document, moranehelper::PermAnnotate, true)) {
                m_document->PrepareInteraction();
                manager->MarkSelection(segments, toolToAnnotationType(tool));
                selection->Clear();
                // Inserting text is a one-time tool and falls back to tool 0 after use. The other
                // markup tools stay chosen for the next selection.
                if (tool == kToolInsertText)
                    window->SetTool(0);
            }
        }
    } else if (tool == kToolAreaHighlight) {
        // Here the kind under the pointer at release matters as well: over a kind not listed in
        // areaHighlightOver no highlight is made.
        if (!m_document->IsSigned() && manager->FinishPendingEdits(1, 0, 0)
            && areaHighlightOver(m_hit.kind)) {
            const std::optional<QRect> area = areaOf(selection->GetRect());
            if (area
                && moranehelper::CheckDocumentPermission(
                    m_document, moranehelper::PermAnnotate, true))
                manager->CreateAnnotationInRect(*area, kTypeAreaHighlight);
        }
    } else if (tool == kToolStamp) {
        // A stamp goes on signed documents too, without finishing pending edits.
        const std::optional<QRect> area = areaOf(selection->GetRect());
        if (area
            && moranehelper::CheckDocumentPermission(m_document, moranehelper::PermAnnotate, true))
            manager->CreateAnnotationInRect(*area, kTypeStamp);
    }
    m_view->Refresh(0);
    // Ends the drag for paintToolPreview too, which draws the selection rectangle only while this
    // is set.
    m_dragAutoScroll = 0;
    if (!m_document->IsCollection()
        && !zrt::zentrycontrol::isEntryNeedHide(QStringLiteral("cmd/pdfedit")))
        selection->ClearInputPoint();
    // Returned even after markup was made, so the release is still open to whatever follows.
    return S_CMD_NOTHANDLED;
}

// Called when a text markup tool is released on a selection without segments. It either prompts
// or, for a file already asked about, marks the area directly.
void ZPdfViewEvent::promptScannedMarkup(int32_t tool, IZDocument* document)
{
    IZMainWindow* window = m_application ? m_application->GetMainWindow() : nullptr;
    if (!window || !document)
        return;
    QVariant recordList;
    window->GetScanPromptRecords(&recordList);
    const QStringList records = recordList.toStringList();
    BstrHolder pathText;
    document->GetFileInfo(pathText.put());
    const QString path = pathText.toQString();

    // Both plug-ins are needed, as recognition runs inside the advanced tools: the first must be
    // available, the second enabled.
    const bool ready = moranehelper::IsPluginAvailable(
                           m_application, QLatin1String(zview::kImageRecognitionPlugin))
        && moranehelper::IsPluginEnabled(m_application, QLatin1String(zview::kAdvancedToolsPlugin));
    const bool prompt = ready && !zrt::zcmc::support(QStringLiteral("PDFUseLocalAddons"));
    BstrHolder value;
    // Only "TRUE" exactly marks a recognised document.
    const bool recognised
        = document->GetCustomProperty(u"AFTER_OCR_RECOGNITION", u"TEXT", value.put()) != 0
        && value.toQString() == QLatin1String("TRUE");
    // In each of these cases the release does nothing at all: no prompt appears and no area is
    // marked.
    if (!document->IsScanned(0) || recognised || !prompt)
        return;

    // The underline and strike-out prompts come once per file and kind; the
    // record is made before the prompt, whatever the user then answers.
    auto onceThenMark = [&](const QString& kind, int32_t type) {
        // A record is the path with the kind put straight after it: scan.pdf and Underline make
        // scan.pdfUnderline. A file already asked about underlining is therefore still asked about
        // strike-out.
        if (records.contains(path + kind)) {
            markAreaIfAllowed(document, type);
            return;
        }
        window->AddScanPromptRecord(kind, path);
        promptScannedUnderlineStrikeout(m_application, type);
    };
    switch (tool) {
    case kToolStrikeOut:
        onceThenMark(QStringLiteral("StrikeOut"), kTypeStrikeOut);
        break;
    case kToolSquiggly:
    // Squiggly shares the underline's record and type, so on a scan it too marks an underline
    // area, and a prompt for one counts for both.
    case kToolUnderline:
        onceThenMark(QStringLiteral("Underline"), kTypeUnderline);
        break;
    case kToolHighlight:
        // Highlight keeps no record, so its prompt comes on every release.
        promptScannedUnderlineStrikeout(m_application, kTypeHighlight);
        break;
    case kToolReplaceText:
        promptScannedInsertReplace(m_application, kTypeReplaceText);
        break;
    case kToolInsertText:
        promptScannedInsertReplace(m_application, kTypeInsertText);
        break;
    default:
        break;
    }
}

// Works on the sink's own document and makes no permission check itself, unlike the scan prompts,
// which mark the application's active document through markAreaIfAllowed.
void ZPdfViewEvent::markSelectionArea(int32_t annotationType)
{
    markAreaOf(m_document, annotationType);
}

// Asks before marking the selected area of a scan, through a message box or through the host, as
// the configuration says. Only OK in the box, or answer two from the host, leads to a mark, and
// that still needs the annotate permission.
void ZPdfViewEvent::promptScannedUnderlineStrikeout(IZApplication* application, int32_t type)
{
    // Sent before the checks, so it goes out even when no document is active and no prompt
    // follows.
    moranehelper::SendTriggerRoutinesInfo(QStringLiteral("pop|DoAnno|Show"));
    IZDocument* document = application ? application->GetActiveDocument() : nullptr;
    if (!document || !m_view)
        return;
    // Kept as the host's reports count it: highlight and strike-out both say "delete".
    const QString word
        = type == kTypeUnderline ? QStringLiteral("underline") : QStringLiteral("delete");
    IZMainWindow* window = application->GetMainWindow();
    if (zrt::zcmc::boolValue(
            QStringLiteral("PdfScanFile"), QStringLiteral("UnderlineAndStrikeoutDlg"))) {
        IZUiService* ui = application->GetUiService();
        if (!ui)
            return;
        ZROStringsMapImpl params;
        params.add(u"PDFJumpConverWordURL", wstr(ostrelText("PDFJumpConverWordURL")));
        ComPtr<IZDialog> dialog;
        // The dialog can be missing although the call did not fail, so both are tested before
        // Exec.
        if (ui->CreateDialog(kMessageBoxDialog, &params, 0, 0, nullptr, dialog.put()) < 0
            || !dialog)
            return;
        // Any other way of leaving the box marks nothing. This path sends none of the recognition
        // events used below.
        if (dialog->Exec() == kExecOk && window)
            markAreaIfAllowed(document, type);
        return;
    }
    sendRecognitionEvent(kRecognitionSource, "source", word);
    sendRecognitionEvent(kAnnotateEvent, "show", word);
    const uint32_t answer = askView(m_view, kNotifyScanMarkupPrompt);
    if (answer == kHostAnswerTwo) {
        if (window)
            markAreaIfAllowed(document, type);
        // Reports the answer, not its outcome: it is sent even when there is no window or the
        // permission was refused.
        sendRecognitionEvent(kAnnotateEvent, "click", QStringLiteral("2"));
    } else if (answer == kHostAnswerOne) {
        sendRecognitionEvent(kAnnotateEvent, "click", QStringLiteral("1"));
    } else {
        sendRecognitionEvent(kAnnotateEvent, "click", QStringLiteral("close"));
    }
}

// Tells the user that carets and replacements cannot be made on a scan and offers recognition or
// conversion to Word instead. No annotation is created on any path; the type only chooses the word
// in the reports.
void ZPdfViewEvent::promptScannedInsertReplace(IZApplication* application, int32_t type)
{
    moranehelper::SendTriggerRoutinesInfo(QStringLiteral("pop|DoNotAnno|Show"));
    // The key's spelling is the suite's.
    const bool ai
        = zrt::zcmc::boolValue(QStringLiteral("PdfScanFile"), QStringLiteral("insetReplaceAITips"));
    // Filled before the prompt is chosen, but only the question dialog further down uses it.
    ZROStringsMapImpl params;
    params.add(u"ShowCancel", u"true");
    params.add(u"Tips",
        wstr(ai ? ostrelText("The current document is a scan/picture document (the text content "
                             "is in the form of pictures), and the creation of caret/replacer is "
                             "not supported. Please add caret/replacer after the document scan "
                             "recognition and processed with the scanned document.")
                : ostrelText("The document contains only picture objects, and does not support "
                             "creating inserts and substitutions. Please turn the document to "
                             "Word for editing.")));
    // The button has to match what Yes will start: recognition when ai is set, conversion
    // otherwise.
    params.add(u"OKTips", wstr(ostrelText(ai ? "AIOCR2PDF" : "ConvertWord")));
    params.add(u"CancelTips", wstr(ostrelText("Cancle")));

    const QString word
        = type == kTypeInsertText ? QStringLiteral("insert") : QStringLiteral("replace");
    sendRecognitionEvent(kRecognitionSource, "source", word);
    IZMainWindow* window = application ? application->GetMainWindow() : nullptr;

    // With this switch on, the host shows the prompt and nothing is started from here; its answer
    // only decides whether the tool stays.
    if (zrt::zcmc::support(QStringLiteral("PDFScanDocInsertReplace"))) {
        if (!m_view)
            return;
        const uint32_t answer = askView(m_view, kNotifyScanInsertPrompt);
        if (answer == kHostAnswerTwo) {
            // This answer keeps the current tool, while the others put tool 0 back.
            sendRecognitionEvent(kInsertCharEvent, "click", QStringLiteral("2"));
        } else if (answer == kHostAnswerOne) {
            if (!window)
                return;
            window->SetTool(0);
            sendRecognitionEvent(kInsertCharEvent, "click", QStringLiteral("1"));
        } else {
            if (window)
                window->SetTool(0);
            sendRecognitionEvent(kInsertCharEvent, "click", QStringLiteral("close"));
        }
        return;
    }

    IZUiService* ui = application ? application->GetUiService() : nullptr;
    ComPtr<IZDialog> dialog;
    if (!ui || ui->CreateDialog(kQuestionDialog, &params, 0, 0, nullptr, dialog.put()) < 0
        || !dialog)
        return;
    // Sent only once the dialog exists, so a failed creation is not counted as shown.
    sendRecognitionEvent(kInsertCharEvent, "show", word);
    const int answer = dialog->Exec();
    if (answer == kExecCancel) {
        // Cancel is reported as 2 and keeps the tool, the same as the host's answer two above.
        sendRecognitionEvent(kInsertCharEvent, "click", QStringLiteral("2"));
    } else if (answer == kExecYes) {
        if (!window)
            return;
        // The tool is put back before the job starts, so the insert or replace tool is no longer
        // active while it runs.
        window->SetTool(0);
        if (ai) {
            window->StartAiOcrToPdf(nullptr, 0, QVariant(QStringLiteral("ScanFileInsertReplace")));
        } else {
            // Only the conversion path sends this event; recognition is started without it.
            moranehelper::SendTriggerRoutinesInfo(
                QStringLiteral("popshow|DoNotAnno|PDFZZ_PToWord"));
            window->StartConversion(
                kConversionToWordProcessor, nullptr, 0, "pdf_co_ScanFileInsertReplace", QVariant());
        }
        sendRecognitionEvent(kInsertCharEvent, "click", QStringLiteral("1"));
    } else {
        // Reached when the dialog ends with neither Yes nor Cancel, which is reported as a close.
        // A missing window skips only the tool change here, whereas after Yes it also drops the
        // report.
        if (window)
            window->SetTool(0);
        sendRecognitionEvent(kInsertCharEvent, "click", QStringLiteral("close"));
    }
}
