// Host operations the content-edit, review-state and free-text commands call.
#include "testhost/content_edit.h"

#include "framework/host/default_style.h"

#include "testhost/annotmanager.h"
#include "testhost/application.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/mainwindow.h"
#include "testhost/view.h"
#include "testhost/view_services.h"

namespace testhost {

// Only the two ids listed here are offered to answerInterface, both leading to this same object.
// An interface added to the class has to be added to this list too.
HRESULT TestAttachmentPanel::QueryInterface(REFIID iid, void** out)
{
    return answerInterface(
        { { IID_IUnknown, this }, { IID_IZPdfAttachmentPanel, this } }, iid, out);
}

// Leaves selectedCount as it is, so GetSelectedCount does not drop to 0 by itself after this call.
void TestAttachmentPanel::ClearSelection() { logCall(QStringLiteral("ClearSelection")); }

HRESULT TestImageTool::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, this }, { IID_IZPdfImageTool, this } }, iid, out);
}

void TestImageTool::Deactivate()
{
    // Logged under its own name, so the log tells this path from SetActive(false), which leaves
    // active in the same state.
    logCall(QStringLiteral("Deactivate"));
    active = false;
}

void TestImageTool::GetSelectedObject(PdfObjectRef* out)
{
    logCall(QStringLiteral("GetSelectedObject"));
    // A null out is allowed; the call is logged and nothing is written.
    if (out)
        *out = selected;
}

void TestImageTool::SetActive(bool on)
{
    logCall(QStringLiteral("SetActive"), boolArg(on));
    active = on;
}

IZPdfAttachmentPanel* TestDocument::GetAttachmentPanel()
{
    logCall(QStringLiteral("GetAttachmentPanel"));
    // Handed out without AddRef: the caller must not release it unless it takes a reference of its
    // own.
    return attachmentPanel;
}

void TestDocument::SetInteractionPending(bool pending)
{
    logCall(QStringLiteral("SetInteractionPending"), boolArg(pending));
    interactionPending = pending;
}

void TestDocument::SetEditOption(int option)
{
    logCall(QStringLiteral("SetEditOption"), QString::number(option));
    editOption = option;
}

HRESULT TestDocument::GetFileInfo(BSTR* path)
{
    logCall(QStringLiteral("GetFileInfo"));
    // Comes after the log entry, so a call with a null pointer is still visible to the test.
    if (!path)
        return E_POINTER;
    *path = filePath.isEmpty() ? nullptr : toBstr(filePath);
    // The path has already been written at this point, even when the scripted result is a failure.
    // An empty filePath is answered as a null BSTR, which COM treats as an empty string.
    return scriptedResult(QStringLiteral("GetFileInfo"));
}

bool TestDocument::IsDoubleLayer(int flags)
{
    logCall(QStringLiteral("IsDoubleLayer"), QString::number(flags));
    // The flags go to the log only; every value gets the same answer.
    return answerOr<bool>(QStringLiteral("IsDoubleLayer"), doubleLayer);
}

IZPdfImageTool* TestView::GetImageTool()
{
    logCall(QStringLiteral("GetImageTool"));
    return imageTool;
}

bool TestView::IsMixedEditView()
{
    logCall(QStringLiteral("IsMixedEditView"));
    return answerOr<bool>(QStringLiteral("IsMixedEditView"), mixedEditView);
}

void TestPathMaskTool::Deactivate()
{
    logCall(QStringLiteral("Deactivate"));
    active = false;
}

// Logs the request only. The selection a test has set up on the editor stays as it was.
void TestEditor::ResetObjectSelection(int kind, bool refresh)
{
    logCall(QStringLiteral("ResetObjectSelection"),
        QStringLiteral("%1 %2").arg(kind).arg(boolArg(refresh)));
}

void TestEditor::SetHandMode(bool on)
{
    logCall(QStringLiteral("SetHandMode"), boolArg(on));
    handMode = on;
}

void TestEditor::BeginEdit(int code)
{
    logCall(QStringLiteral("BeginEdit"), QString::number(code));
}

void TestEditor::LeaveEditMode5()
{
    logCall(QStringLiteral("LeaveEditMode5"));
    // Sets mode 0 whatever the mode was before; there is no check that the editor was in mode 5.
    editMode = 0;
}

void TestEditor::GetContentFrameState(int* out)
{
    logCall(QStringLiteral("GetContentFrameState"));
    // The state is looked up even when out is null, because the test of out comes after it.
    const int state = answerOr(QStringLiteral("GetContentFrameState"), contentFrameState);
    // A state of 0 is not written, so the caller's variable keeps its old value and must be
    // initialised before the call. With a state of 2 a variable holding -1 becomes 2; with 0 it
    // stays -1.
    if (out && state)
        *out = state;
}

void TestEditor::SetContentFrameState(int state)
{
    logCall(QStringLiteral("SetContentFrameState"), QString::number(state));
    // Setting 0 makes later calls of GetContentFrameState leave the caller's variable alone,
    // unless an answer is scripted.
    contentFrameState = state;
}

void TestEditor::NotifyContentEditEnded() { logCall(QStringLiteral("NotifyContentEditEnded")); }

// No image is made and no clipboard is touched; copyResult is the fallback for the return value.
int TestEditor::CopySelectionAsImage(int kind, bool flag)
{
    logCall(QStringLiteral("CopySelectionAsImage"),
        QStringLiteral("%1 %2").arg(kind).arg(boolArg(flag)));
    return answerOr<int>(QStringLiteral("CopySelectionAsImage"), copyResult);
}

void TestMainWindow::SetFreeTextBoxMode(bool on)
{
    logCall(QStringLiteral("SetFreeTextBoxMode"), boolArg(on));
    // The three box modes are separate flags. Turning this one on does not turn the text comment
    // or instruct box off, so a command that wants them exclusive has to call the other setters
    // itself.
    freeTextBoxMode = on;
}

void TestMainWindow::SetTextCommentBoxMode(bool on)
{
    logCall(QStringLiteral("SetTextCommentBoxMode"), boolArg(on));
    textCommentBoxMode = on;
}

void TestMainWindow::SetInstructBoxMode(bool on)
{
    logCall(QStringLiteral("SetInstructBoxMode"), boolArg(on));
    instructBoxMode = on;
}

bool TestMainWindow::IsTextCommentBoxMode()
{
    logCall(QStringLiteral("IsTextCommentBoxMode"));
    // Reads back what SetTextCommentBoxMode stored, unless a test scripts an answer for this name.
    return answerOr<bool>(QStringLiteral("IsTextCommentBoxMode"), textCommentBoxMode);
}

bool TestMainWindow::IsInstructBoxMode()
{
    logCall(QStringLiteral("IsInstructBoxMode"));
    return answerOr<bool>(QStringLiteral("IsInstructBoxMode"), instructBoxMode);
}

bool TestMainWindow::IsFreeTextBoxMode()
{
    logCall(QStringLiteral("IsFreeTextBoxMode"));
    return answerOr<bool>(QStringLiteral("IsFreeTextBoxMode"), freeTextBoxMode);
}

void TestMainWindow::SetThumbnailViewMode(bool on)
{
    logCall(QStringLiteral("SetThumbnailViewMode"), boolArg(on));
    thumbnailViewMode = on;
}

void TestMainWindow::StartAiOcrToPdf(IZCommandParams* params, int b, const QVariant& options)
{
    QStringList pairs;
    // Gives an empty map when options holds a plain string, so the loop below then adds nothing.
    const QVariantMap map = options.toMap();
    // QVariantMap iterates in key order, so the log text does not depend on the order of
    // insertion: b=1 put in before a=2 is logged as {a=2 b=1}.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        pairs << it.key() + QLatin1Char('=') + it.value().toString();
    // A plain string is logged as a single entry without a key. Options of another type that is
    // not a map leave the braces empty.
    if (options.type() == QVariant::String)
        pairs << options.toString();
    // For params only its presence is logged, not its content: a null one with b = 0 and no
    // options gives "null 0 {}".
    logCall(QStringLiteral("StartAiOcrToPdf"),
        QStringLiteral("%1 %2 {%3}")
            .arg(params ? QStringLiteral("params") : QStringLiteral("null"))
            .arg(b)
            .arg(pairs.join(QLatin1Char(' '))));
}

int TestMainWindow::ShouldShowScanEditTip()
{
    logCall(QStringLiteral("ShouldShowScanEditTip"));
    return answerOr<int>(QStringLiteral("ShouldShowScanEditTip"), scanEditTip);
}

void TestMainWindow::ShowScanEditTip() { logCall(QStringLiteral("ShowScanEditTip")); }

void TestAnnotationManager::SetEditingAnnotation(const PdfAnnotationHandle& handle)
{
    logCall(QStringLiteral("SetEditingAnnotation"), handleText(handle));
    // Replaces the previous handle; a default handle is stored like any other, with no check.
    editing = handle;
}

HRESULT TestPendingTask::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, this }, { IID_IZPdfPendingTask, this } }, iid, out);
}

// Only logs. The pending task stays reachable through TestDocument::GetPendingTask afterwards.
void TestPendingTask::Finish() { logCall(QStringLiteral("Finish")); }

HRESULT TestNavigationPanel::QueryInterface(REFIID iid, void** out)
{
    return answerInterface(
        { { IID_IUnknown, this }, { IID_IZPdfNavigationPanel, this } }, iid, out);
}

int TestNavigationPanel::GetState()
{
    logCall(QStringLiteral("GetState"));
    // The state field is the fallback, so a test can set it directly or script an answer.
    return answerOr<int>(QStringLiteral("GetState"), state);
}

int TestNavigationPanel::GetCurrentTab()
{
    logCall(QStringLiteral("GetCurrentTab"));
    return answerOr<int>(QStringLiteral("GetCurrentTab"), currentTab);
}

HRESULT TestSidePanels::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, this }, { IID_IZPdfSidePanels, this } }, iid, out);
}

IZPdfNavigationPanel* TestSidePanels::GetNavigationPanel()
{
    logCall(QStringLiteral("GetNavigationPanel"));
    // A null navigation is a valid answer meaning that there is no panel, so callers have to test
    // for it.
    return navigation;
}

void TestDocument::SetSuperNoteMode(bool on, bool refresh)
{
    // Both values are logged, but only the mode is remembered; refresh has no further effect here.
    logCall(QStringLiteral("SetSuperNoteMode"),
        QStringLiteral("%1 %2").arg(boolArg(on), boolArg(refresh)));
    superNoteMode = on;
}

IZPdfPendingTask* TestDocument::GetPendingTask()
{
    logCall(QStringLiteral("GetPendingTask"));
    return pendingTask;
}

void TestView::SetSuperNoteLayout(bool on)
{
    // Keeps no flag, in contrast to TestDocument::SetSuperNoteMode, so the log is the one trace of
    // this call.
    logCall(QStringLiteral("SetSuperNoteLayout"), boolArg(on));
}

void TestView::ShowSuperNoteTip() { logCall(QStringLiteral("ShowSuperNoteTip")); }

IZPdfSidePanels* TestView::GetSidePanels()
{
    logCall(QStringLiteral("GetSidePanels"));
    return sidePanels;
}

void TestPageSelection::Update() { logCall(QStringLiteral("Update")); }

void TestMeasureController::Stop()
{
    logCall(QStringLiteral("Stop"));
    // Stopping drops both flags together, so the controller is never left measuring while inactive
    // by this call.
    active = false;
    measuring = false;
}

// A notification only. The mode flag lives in the document, and neither this method nor
// OnSuperNoteModeOff changes it.
void TestAnnotationManager::OnSuperNoteModeOn() { logCall(QStringLiteral("OnSuperNoteModeOn")); }

void TestAnnotationManager::OnSuperNoteModeOff() { logCall(QStringLiteral("OnSuperNoteModeOff")); }

HRESULT TestHighlightExporter::QueryInterface(REFIID iid, void** out)
{
    return answerInterface(
        { { IID_IUnknown, this }, { IID_IZPdfHighlightExporter, this } }, iid, out);
}

void TestHighlightExporter::GetHighlightTexts(QStringList* outTexts, QStringList* outFonts)
{
    logCall(QStringLiteral("GetHighlightTexts"));
    // Each output is optional by itself, and a given list is replaced, not appended to.
    if (outTexts)
        *outTexts = texts;
    if (outFonts)
        *outFonts = fontNames;
}

PdfAnnotationHandle TestAnnotationManager::GetMenuAnnotation()
{
    logCall(QStringLiteral("GetMenuAnnotation"));
    return answerOr(QStringLiteral("GetMenuAnnotation"), menuAnnotation);
}

void TestAnnotationManager::GetHitAnnotation(PdfAnnotationHandle* out)
{
    logCall(QStringLiteral("GetHitAnnotation"));
    // With a null out the call is logged, but no answer is looked up.
    if (out)
        *out = answerOr(QStringLiteral("GetHitAnnotation"), hitAnnotation);
}

HRESULT TestAnnotationManager::SetReviewState(
    PdfAnnotationHandle* out, const PdfAnnotationHandle& target, int state, bool notify)
{
    logCall(QStringLiteral("SetReviewState"),
        QStringLiteral("%1 %2 %3").arg(handleText(target)).arg(state).arg(boolArg(notify)));
    // The key is word1 alone, so two handles that agree in word1 share one state, even if they
    // differ elsewhere.
    reviewStates[target.word1] = state;
    // The handle given back is the target itself; no separate annotation is created for the state.
    if (out)
        *out = target;
    return S_OK;
}

int TestAnnotationManager::GetReviewState(const PdfAnnotationHandle& handle)
{
    logCall(QStringLiteral("GetReviewState"), handleText(handle));
    const auto it = reviewStates.find(handle.word1);
    // An annotation without a stored state answers 4. After SetReviewState with state 2 on word1
    // 7, a handle with word1 7 gives 2 and one with word1 8 gives 4, unless an answer is scripted.
    return answerOr(QStringLiteral("GetReviewState"), it == reviewStates.end() ? 4 : it->second);
}

void TestAnnotationManager::GetIntent(std::string* out, const PdfAnnotationHandle& handle)
{
    logCall(QStringLiteral("GetIntent"), handleText(handle));
    if (!out)
        return;
    // Looked up by word1, as the review states are. A missing entry empties the caller's string,
    // so no text from an earlier call remains in it.
    const auto it = intents.find(handle.word1);
    *out = it == intents.end() ? std::string() : it->second;
}

IZPdfHighlightExporter* TestAnnotationManager::GetHighlightExporter()
{
    logCall(QStringLiteral("GetHighlightExporter"));
    return highlightExporter;
}

bool TestDocument::IsEncrypted()
{
    logCall(QStringLiteral("IsEncrypted"));
    return answerOr<bool>(QStringLiteral("IsEncrypted"), encrypted);
}

void TestView::RefreshAnnotations(int flags)
{
    logCall(QStringLiteral("RefreshAnnotations"), QString::number(flags));
}

bool TestDocument::IsSignatureGuarded()
{
    logCall(QStringLiteral("IsSignatureGuarded"));
    return answerOr<bool>(QStringLiteral("IsSignatureGuarded"), signatureGuarded);
}

bool TestEditor::IsCalloutMode()
{
    logCall(QStringLiteral("IsCalloutMode"));
    return answerOr<bool>(QStringLiteral("IsCalloutMode"), calloutMode);
}

void TestEditor::FinishTextInput() { logCall(QStringLiteral("FinishTextInput")); }

void TestView::ReleaseFormFocus() { logCall(QStringLiteral("ReleaseFormFocus")); }

bool TestFormManager::IsActive()
{
    logCall(QStringLiteral("IsActive"));
    return answerOr<bool>(QStringLiteral("IsActive"), formFillActive);
}

void TestFormManager::SetActive(bool on)
{
    logCall(QStringLiteral("SetActive"), boolArg(on));
    formFillActive = on;
}

namespace {
// Takes the array by reference so that its length of three is checked at compile time. Each
// channel pointer may be null on its own.
void colour(const int (&from)[3], int* r, int* g, int* b)
{
    if (r)
        *r = from[0];
    if (g)
        *g = from[1];
    if (b)
        *b = from[2];
}
} // namespace

void TestAnnotationManager::GetDefaultLineColor(int type, int* r, int* g, int* b)
{
    logCall(QStringLiteral("GetDefaultLineColor"), QString::number(type));
    // The type is logged but not used: every annotation type gets the same line colour.
    // GetDefaultFillColor works the same way.
    colour(defaultLineColor, r, g, b);
}

void TestAnnotationManager::GetDefaultFillColor(int type, int* r, int* g, int* b)
{
    logCall(QStringLiteral("GetDefaultFillColor"), QString::number(type));
    colour(defaultFillColor, r, g, b);
}

int TestAnnotationManager::GetDefaultBorderStyle(int type)
{
    logCall(QStringLiteral("GetDefaultBorderStyle"), QString::number(type));
    // As with the colours, one field serves all types; a test that needs a different style has to
    // change the field or script the answer.
    return answerOr<int>(QStringLiteral("GetDefaultBorderStyle"), defaultBorderStyle);
}

int TestAnnotationManager::GetDefaultLineWidth(int type)
{
    logCall(QStringLiteral("GetDefaultLineWidth"), QString::number(type));
    return answerOr<int>(QStringLiteral("GetDefaultLineWidth"), defaultLineWidth);
}

int TestAnnotationManager::GetDefaultLineEnding(int type)
{
    logCall(QStringLiteral("GetDefaultLineEnding"), QString::number(type));
    return answerOr<int>(QStringLiteral("GetDefaultLineEnding"), defaultLineEnding);
}

int TestAnnotationManager::GetDefaultOpacity(int type)
{
    logCall(QStringLiteral("GetDefaultOpacity"), QString::number(type));
    return answerOr<int>(QStringLiteral("GetDefaultOpacity"), defaultOpacity);
}

QString TestAnnotationManager::GetDefaultStyleString(int type)
{
    logCall(QStringLiteral("GetDefaultStyleString"), QString::number(type));
    return answerOr<QString>(QStringLiteral("GetDefaultStyleString"), defaultStyleString);
}

// Field by field: only the fields the mask selects.
void TestAnnotationManager::SetDefaultAppearance(
    const WCHAR* name, const PdfAnnotationDefaultStyle& style)
{
    // Collects one "name=value" text per selected field, in ascending order of the mask bits. Mask
    // 0x5 with width 2 and cloud intensity 1 ends as "mask=0x5 width=2 cloud=1".
    QStringList fields;
    if (style.mask & 0x1)
        fields << QStringLiteral("width=%1").arg(style.lineWidth);
    // An empty pattern is still logged, as "dash=[]", because the bit decides and not the content.
    if (style.mask & 0x2) {
        QStringList dashes;
        for (int32_t d : style.dashPattern)
            dashes << QString::number(d);
        fields << QStringLiteral("dash=[%1]").arg(dashes.join(QLatin1Char(',')));
    }
    if (style.mask & 0x4)
        fields << QStringLiteral("cloud=%1").arg(style.cloudIntensity);
    // Padded to eight hex digits so that colours line up and compare as text: 0xff0000 becomes
    // 0x00ff0000.
    if (style.mask & 0x8)
        fields << QStringLiteral("fill=0x%1").arg(style.fillColor, 8, 16, QLatin1Char('0'));
    if (style.mask & 0x10)
        fields << QStringLiteral("line=0x%1").arg(style.lineColor, 8, 16, QLatin1Char('0'));
    if (style.mask & 0x20)
        fields << QStringLiteral("opacity=%1").arg(style.opacity);
    // Bits without a branch here, such as 0x40, 0x80 and 0x100, show up only in the logged mask
    // value.
    if (style.mask & 0x200)
        fields << QStringLiteral("ending=%1").arg(style.lineEnding);
    if (style.mask & 0x8000)
        fields << QStringLiteral("style=\"%1\"").arg(style.styleString);
    // The style is logged and not stored, so the GetDefault methods above answer the same before
    // and after this call.
    logCall(QStringLiteral("SetDefaultAppearance"),
        QStringLiteral("%1 mask=0x%2 %3")
            .arg(fromWide(name))
            .arg(style.mask, 0, 16)
            .arg(fields.join(QLatin1Char(' '))));
}

} // namespace testhost
