// What the test host answers to the view sink's free-text, note, drag-out,
// form-filling and page-object press steps. Notes and attachments are
// created unless a test or scenario says otherwise; the rest answers
// "nothing there".
#include "testhost/annotmanager.h"
#include "testhost/application.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/mainwindow.h"
#include "testhost/view.h"
#include "testhost/view_services.h"

namespace testhost {

namespace {
// Also takes pairs that are not points, such as the two numbers of SelectMark; both are formatted
// as doubles.
QString at(double x, double y) { return QStringLiteral("%1 %2").arg(x).arg(y); }
} // namespace

// ---- application and main window
HRESULT TestApplication::BrowseForFiles(
    BSTR* out, uint32_t flags, const WCHAR* filter, int32_t a, int32_t b)
{
    logCall(QStringLiteral("BrowseForFiles"),
        QStringLiteral("0x%1 \"%2\" %3 %4").arg(flags, 0, 16).arg(fromWide(filter)).arg(a).arg(b));
    // Checked after logging, so a call with a null out still shows up in the log before it fails.
    if (!out)
        return E_POINTER;
    // A null path hands out a null BSTR, while an empty but non-null one still goes through
    // toBstr. The result is S_OK either way, so the caller has to look at the string to learn
    // whether a file was picked.
    const QString path = answerOr(QStringLiteral("BrowseForFiles"), pickerPath);
    *out = path.isNull() ? nullptr : toBstr(path);
    return S_OK;
}

HRESULT TestApplication::GetComponentService(IZComponentService** out)
{
    logCall(QStringLiteral("GetComponentService"));
    if (!out)
        return E_POINTER;
    *out = componentService;
    // The output has already been set by now, so a caller that gets E_NOINTERFACE finds null there
    // and not an old value.
    if (!componentService)
        return E_NOINTERFACE;
    // The caller receives a reference of its own and must release it, as COM expects of an
    // interface returned through an out parameter.
    componentService->AddRef();
    return S_OK;
}

HRESULT TestComponentService::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, static_cast<IZComponentService*>(this) },
                               { IID_IZComponentService, this } },
        iid, out);
}

bool TestComponentService::IsFormComponentReady()
{
    logCall(QStringLiteral("IsFormComponentReady"));
    return answerOr(QStringLiteral("IsFormComponentReady"), formComponentReady);
}

QImage TestMainWindow::defaultFormFillCursor()
{
    // Built on the first call and kept for the life of the program. The returned QImage shares its
    // data with this one, so repeated calls hand out the same image and not a new one each time.
    static const QImage cursor(20, 20, QImage::Format_ARGB32);
    return cursor;
}

QImage TestMainWindow::GetFormFillCursorImage()
{
    logCall(QStringLiteral("GetFormFillCursorImage"));
    // Comes straight from the field and cannot be scripted; a test changes it by assigning
    // formFillCursor.
    return formFillCursor;
}

void TestMainWindow::ShowFormPluginDownload() { logCall(QStringLiteral("ShowFormPluginDownload")); }

// ---- view
QPoint TestView::GetClickPoint()
{
    logCall(QStringLiteral("GetClickPoint"));
    return answerOr<QPoint>(QStringLiteral("GetClickPoint"), clickPoint);
}

void TestView::ForwardLinkRelease(uint32_t message, int32_t x, int32_t y)
{
    // The message is written in hexadecimal and the point in decimal: message 514 at 5,6 is logged
    // as "0x202 5 6".
    logCall(QStringLiteral("ForwardLinkRelease"),
        QStringLiteral("0x%1 %2").arg(message, 0, 16).arg(at(x, y)));
}

void TestView::ForwardObjectRelease(uint32_t message, int32_t x, int32_t y)
{
    logCall(QStringLiteral("ForwardObjectRelease"),
        QStringLiteral("0x%1 %2").arg(message, 0, 16).arg(at(x, y)));
}

bool TestView::ShouldEndTextEdit(int32_t x, int32_t y)
{
    logCall(QStringLiteral("ShouldEndTextEdit"), at(x, y));
    return answerOr(QStringLiteral("ShouldEndTextEdit"), endsTextEdit);
}

int32_t TestView::GetFillAreaKind(int32_t x, int32_t y)
{
    logCall(QStringLiteral("GetFillAreaKind"), at(x, y));
    return answerOr(QStringLiteral("GetFillAreaKind"), fillAreaKind);
}

// Gives both the kind and the rectangle of a fill area. Without a script they come from
// fillAreaKind and fillArea, so the kind matches the unscripted answer of GetFillAreaKind; scripts
// for the two calls are separate.
int32_t TestView::HitTestFillArea(int32_t x, int32_t y, QRect* area, int32_t* code)
{
    logCall(QStringLiteral("HitTestFillArea"), at(x, y));
    // Scripted as KIND[,X,Y,W,H].
    const QVariantList scripted = answerList(QStringLiteral("HitTestFillArea"));
    // The rectangle is taken from the script only when all five values are there: 2,10,20,30,40
    // means kind 2 and an area at 10,20 sized 30 by 40. A script of just 2 changes the kind and
    // keeps fillArea.
    if (area)
        *area = scripted.size() >= 5 ? QRect(scripted[1].toInt(), scripted[2].toInt(),
                    scripted[3].toInt(), scripted[4].toInt())
                                     : fillArea;
    if (code)
        *code = 0;
    // An empty script means no script, so a scenario that wants kind 0 has to give the value 0
    // explicitly.
    return scripted.isEmpty() ? fillAreaKind : scripted[0].toInt();
}

// ---- tools and editing sub-objects
bool TestViewTool::IsEngaged()
{
    logCall(QStringLiteral("IsEngaged"));
    return answerOr(QStringLiteral("IsEngaged"), engaged);
}

void TestViewTool::Disengage()
{
    logCall(QStringLiteral("Disengage"));
    // Makes the next unscripted IsEngaged answer false, so a sink that asks again after
    // disengaging sees the change. A scripted IsEngaged answer still takes precedence.
    engaged = false;
}

bool TestDragOut::CanStartAt(int32_t x, int32_t y)
{
    logCall(QStringLiteral("CanStartAt"), at(x, y));
    return answerOr(QStringLiteral("CanStartAt"), canStart);
}

// Arming is only logged; CanStartAt goes on answering from canStart or its script, whether armed
// or not.
void TestDragOut::SetArmed(bool armed) { logCall(QStringLiteral("SetArmed"), boolArg(armed)); }

uint8_t TestObjectEditor::OnDoubleClick(float x, float y)
{
    logCall(QStringLiteral("OnDoubleClick"), at(x, y));
    // The lookup works on an int and the result is cut back to eight bits, so scripted values
    // should stay within 0 to 255; 257 would come back as 1.
    return uint8_t(answerOr(QStringLiteral("OnDoubleClick"), int(doubleClickAnswer)));
}

bool TestObjectEditor::PressAt(float x, float y, uint32_t flags)
{
    logCall(QStringLiteral("PressAt"), QStringLiteral("%1 %2").arg(at(x, y)).arg(flags));
    return answerOr(QStringLiteral("PressAt"), takesPress);
}

bool TestObjectEditor::GetInputState(QStringList* out)
{
    logCall(QStringLiteral("GetInputState"));
    if (out)
        *out = inputStates;
    // The result depends on the stored list and not on out, so a caller can pass null just to ask
    // whether there is any input state.
    return !inputStates.isEmpty();
}

void TestEditor::SetTextBoxMode(bool on)
{
    logCall(QStringLiteral("SetTextBoxMode"), boolArg(on));
    // Kept so that IsTextBoxMode reflects the last call. calloutMode is a separate flag: setting
    // one of the two modes does not clear the other.
    textBoxMode = on;
}

bool TestEditor::IsTextBoxMode()
{
    logCall(QStringLiteral("IsTextBoxMode"));
    return answerOr(QStringLiteral("IsTextBoxMode"), textBoxMode);
}

void TestEditor::SetCalloutMode(bool on)
{
    logCall(QStringLiteral("SetCalloutMode"), boolArg(on));
    calloutMode = on;
}
void TestEditor::ExitMode5() { logCall(QStringLiteral("ExitMode5")); }
void TestEditor::ExitMediaEditing() { logCall(QStringLiteral("ExitMediaEditing")); }

bool TestEditor::IsPathStepPending()
{
    logCall(QStringLiteral("IsPathStepPending"));
    return answerOr(QStringLiteral("IsPathStepPending"), pathStepPending);
}

// pathStepPending stays as it was, so IsPathStepPending still answers the same after a cancel
// until a test changes the field.
void TestEditor::CancelPathStep(int32_t flags)
{
    logCall(QStringLiteral("CancelPathStep"), QString::number(flags));
}

bool TestEditor::IsTypewriterMode()
{
    logCall(QStringLiteral("IsTypewriterMode"));
    return answerOr(QStringLiteral("IsTypewriterMode"), typewriterMode);
}

double TestEditor::GetFontSize()
{
    logCall(QStringLiteral("GetFontSize"));
    return answerOr(QStringLiteral("GetFontSize"), fontSize);
}

QRect TestEditor::GetTextBoxRectAt(int32_t x, int32_t y)
{
    logCall(QStringLiteral("GetTextBoxRectAt"), at(x, y));
    // One rectangle serves for whatever point is asked; the point can be checked in the log only.
    return answerOr<QRect>(QStringLiteral("GetTextBoxRectAt"), textBoxRect);
}

void TestFillSignManager::PlaceMark(int32_t kind, int32_t x, int32_t y)
{
    logCall(QStringLiteral("PlaceMark"), QStringLiteral("%1 %2").arg(kind).arg(at(x, y)));
}

bool TestFillSignManager::HitTestMark(int32_t x, int32_t y, int32_t* a, int32_t* b)
{
    logCall(QStringLiteral("HitTestMark"), at(x, y));
    // A miss leaves both outputs unwritten. A hit gives the fixed pair 1 and 2, so a sink that
    // passes the found mark on to SelectMark produces the log arguments "1 2". Each output may be
    // null on its own.
    if (!markUnderPoint)
        return false;
    if (a)
        *a = 1;
    if (b)
        *b = 2;
    return true;
}

void TestFillSignManager::SelectMark(int32_t a, int32_t b)
{
    logCall(QStringLiteral("SelectMark"), at(a, b));
}

void TestFormManager::EndFormTool() { logCall(QStringLiteral("EndFormTool")); }

// The hit record is accepted but not logged, so a test cannot tell from the log which record came
// along. S_FALSE is the default here and in OnPointerRelease and OnPointerMove; a scenario can
// script each under its own name.
HRESULT TestFormManager::OnPointerPress(
    uint32_t message, uint32_t button, uint32_t flags, int32_t x, int32_t y, const PdfHitRecord*)
{
    logCall(QStringLiteral("OnPointerPress"), pointerArgs(message, button, flags, x, y));
    return scriptedResult(QStringLiteral("OnPointerPress"), S_FALSE);
}

HRESULT TestFormManager::OnPointerRelease(ZVIEW_HOST_POINTER_ARGS)
{
    logCall(QStringLiteral("OnPointerRelease"), pointerArgs(message, button, flags, x, y));
    return scriptedResult(QStringLiteral("OnPointerRelease"), S_FALSE);
}

HRESULT TestFormManager::OnPointerMove(ZVIEW_HOST_POINTER_ARGS)
{
    logCall(QStringLiteral("OnPointerMove"), pointerArgs(message, button, flags, x, y));
    return scriptedResult(QStringLiteral("OnPointerMove"), S_FALSE);
}

void TestFormManager::EndFieldInput() { logCall(QStringLiteral("EndFieldInput")); }

// ---- document
bool TestDocument::IsEditingRestricted()
{
    logCall(QStringLiteral("IsEditingRestricted"));
    return answerOr(QStringLiteral("IsEditingRestricted"), editingRestricted);
}

void TestDocument::ApplyInsertTextTool() { logCall(QStringLiteral("ApplyInsertTextTool")); }

bool TestDocument::IsTypewriterFillEnabled()
{
    logCall(QStringLiteral("IsTypewriterFillEnabled"));
    return answerOr(QStringLiteral("IsTypewriterFillEnabled"), typewriterFill);
}

bool TestDocument::IsPathEditing()
{
    logCall(QStringLiteral("IsPathEditing"));
    return answerOr(QStringLiteral("IsPathEditing"), pathEditing);
}

bool TestDocument::IsOtherEditing()
{
    logCall(QStringLiteral("IsOtherEditing"));
    return answerOr(QStringLiteral("IsOtherEditing"), otherEditing);
}

// ---- annotation manager
int32_t TestAnnotationManager::CreateNoteAt(
    int32_t page, int32_t x, int32_t y, PdfAnnotationHandle* out)
{
    logCall(QStringLiteral("CreateNoteAt"), QStringLiteral("%1 %2").arg(page).arg(at(x, y)));
    const int32_t created = answerOr(QStringLiteral("CreateNoteAt"), createsNotes);
    // A null out also skips the registration: the call still reports success, but no handle exists
    // that a later call could ask about.
    if (created && out) {
        // The new number is one above the highest word1 in types, but at least 100. With
        // annotations 7 and 120 the note gets 121; with 7 alone it gets 100. It must be unused
        // because many lookups in this class go by word1 alone.
        quint64 n = 100;
        for (const auto& entry : types)
            n = std::max<quint64>(n, entry.first.word1 + 1);
        out->word0 = 1;
        out->word1 = n;
        // Uses the finished handle as the key, so both words have to be set before this line.
        types[*out] = 10;
    }
    return created;
}

int32_t TestAnnotationManager::AddFileAttachmentAt(
    int32_t page, int32_t x, int32_t y, const WCHAR* path)
{
    // Position and path are filled in by one arg call on purpose: Qt then replaces both markers in
    // a single pass, and a percent sign followed by a digit in the path is not taken for another
    // marker.
    logCall(QStringLiteral("AddFileAttachmentAt"),
        QStringLiteral("%1 %2 %3").arg(page).arg(at(x, y), fromWide(path)));
    // Nothing is added to types, unlike in CreateNoteAt; the answer alone tells the sink whether
    // the attachment was made.
    return answerOr(QStringLiteral("AddFileAttachmentAt"), addsAttachments);
}

bool TestAnnotationManager::IsSecondaryDragging()
{
    logCall(QStringLiteral("IsSecondaryDragging"));
    return answerOr(QStringLiteral("IsSecondaryDragging"), secondaryDragging);
}

bool TestAnnotationManager::HitsTarget(const QPointF& point)
{
    logCall(QStringLiteral("HitsTarget"), at(point.x(), point.y()));
    return answerOr(QStringLiteral("HitsTarget"), hitsTarget);
}

void TestAnnotationManager::GetPendingTextEdits(QStringList* out)
{
    logCall(QStringLiteral("GetPendingTextEdits"));
    // With a null out the call is logged and has no other effect. The list is copied out and stays
    // pending, so a second call gives it again.
    if (out)
        *out = answerOr(QStringLiteral("GetPendingTextEdits"), pendingTextEdits);
}

void TestAnnotationManager::GetEditedFreeText(PdfAnnotationHandle* out, QVariant* value)
{
    logCall(QStringLiteral("GetEditedFreeText"));
    if (out)
        *out = editedFreeText;
    // Reset to an invalid QVariant, so a value left over from an earlier call does not survive in
    // the caller's variable.
    if (value)
        *value = QVariant();
}

void TestAnnotationManager::CloseTextEditSession()
{
    logCall(QStringLiteral("CloseTextEditSession"));
}

QString TestAnnotationManager::GetAnnotationText(const PdfAnnotationHandle& handle)
{
    logCall(QStringLiteral("GetAnnotationText"), handleText(handle));
    auto it = texts.find(handle.word1);
    // An annotation without an entry in texts answers a null string. The lookup uses find, so
    // asking about an unknown handle does not add an entry.
    return answerOr(
        QStringLiteral("GetAnnotationText"), it == texts.end() ? QString() : it->second);
}

uint32_t TestAnnotationManager::GetAnnotationTag(const PdfAnnotationHandle& handle)
{
    logCall(QStringLiteral("GetAnnotationTag"), handleText(handle));
    auto it = tags.find(handle.word1);
    // Zero stands for an annotation without a tag. It is written as 0u so that the default has the
    // unsigned type of the answer.
    return answerOr(QStringLiteral("GetAnnotationTag"), it == tags.end() ? 0u : it->second);
}

PdfAnnotationHandle TestAnnotationManager::GetActiveAnnotation()
{
    logCall(QStringLiteral("GetActiveAnnotation"));
    return answerOr(QStringLiteral("GetActiveAnnotation"), active);
}

// The deletion is recorded but not carried out: types, texts, tags and the other tables keep their
// entries, and later questions about the handle are answered as before.
void TestAnnotationManager::DeleteAnnotation(const PdfAnnotationHandle& handle)
{
    logCall(QStringLiteral("DeleteAnnotation"), handleText(handle));
}

bool TestAnnotationManager::IsActivatableField(const PdfAnnotationHandle& handle)
{
    logCall(QStringLiteral("IsActivatableField"), handleText(handle));
    // Membership in a set by word1 decides the default. IsFieldReadOnly, IsSignatureFieldLocked
    // and NeedsFormPlugin work alike, each with its own set, so a test can combine the properties
    // of a field freely.
    return answerOr<bool>(
        QStringLiteral("IsActivatableField"), activatableFields.count(handle.word1) != 0);
}

bool TestAnnotationManager::IsFieldReadOnly(const PdfAnnotationHandle& handle)
{
    logCall(QStringLiteral("IsFieldReadOnly"), handleText(handle));
    return answerOr<bool>(
        QStringLiteral("IsFieldReadOnly"), readOnlyFields.count(handle.word1) != 0);
}

int32_t TestAnnotationManager::GetSignatureState(const PdfAnnotationHandle& handle)
{
    logCall(QStringLiteral("GetSignatureState"), handleText(handle));
    // Reads signedStates, whereas IsSignedSignatureField reads signedFields. A test that wants a
    // field to look signed in both calls has to fill both.
    return answerOr<int32_t>(
        QStringLiteral("GetSignatureState"), signedStates.count(handle.word1) ? 1 : 0);
}

int32_t TestAnnotationManager::IsSignatureFieldLocked(const PdfAnnotationHandle& handle)
{
    logCall(QStringLiteral("IsSignatureFieldLocked"), handleText(handle));
    return answerOr<int32_t>(
        QStringLiteral("IsSignatureFieldLocked"), lockedFields.count(handle.word1) ? 1 : 0);
}

bool TestAnnotationManager::NeedsFormPlugin(const PdfAnnotationHandle& handle)
{
    logCall(QStringLiteral("NeedsFormPlugin"), handleText(handle));
    return answerOr<bool>(QStringLiteral("NeedsFormPlugin"), needsPlugin.count(handle.word1) != 0);
}

} // namespace testhost
