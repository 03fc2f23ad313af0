// What the test host answers to the pointer handlers of the view sink:
// clicks, drags, moves, the wheel, the right button, the cursor and text
// selection. Every query answers "nothing there" unless a test or a
// scenario ("set host") says otherwise.
#include "testhost/annotmanager.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/view.h"
#include "testhost/view_services.h"

namespace testhost {

namespace {
// QString::arg formats a double in the short general form, so xy(10, 20) gives "10 20" and xy(1.5,
// 2) gives "1.5 2". Integer points and float points therefore share one log format, and whole
// numbers show no decimals.
QString xy(double x, double y) { return QStringLiteral("%1 %2").arg(x).arg(y); }

// Answers exactly two ids, IUnknown and the interface's own, and both map to the same pointer. COM
// callers compare objects by their IUnknown pointer, so that entry has to stay the same for the
// life of the object.
template <typename Interface>
HRESULT answerOne(Interface* self, const IID& iid, REFIID asked, void** out)
{
    return answerInterface({ { IID_IUnknown, self }, { iid, self } }, asked, out);
}
} // namespace

// ---- view
void TestView::SetClickPoint(const QPoint& point)
{
    // The point is only logged and no field keeps it, so the log is the one place where a test can
    // see it.
    logCall(QStringLiteral("SetClickPoint"), xy(point.x(), point.y()));
}

// Pattern of the plain queries below: log the call first, then hand answerOr the call's name and a
// field as the fallback. The field decides the result unless an answer was set under that name, so
// the quoted name has to match in both lines.
bool TestView::IsContentEditing()
{
    logCall(QStringLiteral("IsContentEditing"));
    return answerOr(QStringLiteral("IsContentEditing"), contentEditing);
}

bool TestView::IsTextInputActive()
{
    logCall(QStringLiteral("IsTextInputActive"));
    return answerOr(QStringLiteral("IsTextInputActive"), textInputActive);
}

// ---- view services
void TestDragOut::DropAt(int32_t x, int32_t y) { logCall(QStringLiteral("DropAt"), xy(x, y)); }

// DropAt above leaves the dragging field alone, so a drop does not by itself change this answer.
bool TestDragOut::IsDragging()
{
    logCall(QStringLiteral("IsDragging"));
    return answerOr(QStringLiteral("IsDragging"), dragging);
}

int32_t TestViewPane::OwnsCursor()
{
    logCall(QStringLiteral("OwnsCursor"));
    return answerOr(QStringLiteral("OwnsCursor"), ownsCursor);
}

HRESULT TestCursorService::IsCursorEnabled(int32_t* out)
{
    logCall(QStringLiteral("IsCursorEnabled"));
    // A null out is tolerated: the call is still logged and still returns S_OK, but no answer is
    // looked up.
    if (out)
        *out = answerOr(QStringLiteral("IsCursorEnabled"), enabled);
    return S_OK;
}

QRectF TestPageView::GetClipRect()
{
    logCall(QStringLiteral("GetClipRect"));
    // QRectF::isEmpty is true once width or height is zero or less, so a clip of 0 x 50 also falls
    // back to the whole page rect.
    return answerOr<QRectF>(QStringLiteral("GetClipRect"), clipRect.isEmpty() ? rect : clipRect);
}

void TestTextSelection::TrackTo(int32_t x, int32_t y)
{
    logCall(QStringLiteral("TrackTo"), xy(x, y));
}

void TestTextSelection::ExtendTo(int32_t x, int32_t y)
{
    logCall(QStringLiteral("ExtendTo"), xy(x, y));
}

int32_t TestScrollArea::GetLineStep()
{
    logCall(QStringLiteral("GetLineStep"));
    return answerOr(QStringLiteral("GetLineStep"), lineStep);
}

bool TestScrollArea::CanScroll()
{
    logCall(QStringLiteral("CanScroll"));
    return answerOr(QStringLiteral("CanScroll"), canScroll);
}

bool TestFormManager::IsInputPending()
{
    logCall(QStringLiteral("IsInputPending"));
    return answerOr(QStringLiteral("IsInputPending"), inputPending);
}

bool TestFormManager::IsEditPending()
{
    logCall(QStringLiteral("IsEditPending"));
    return answerOr(QStringLiteral("IsEditPending"), editPending);
}

// BeginDrag sets the flag that IsDragging reports, EndDrag clears it and DragTo leaves it as it
// is. A null point is logged as empty text and still starts or ends the drag, because the flag
// does not depend on the point.
void TestFillSignManager::BeginDrag(const QPoint* point)
{
    logCall(QStringLiteral("BeginDrag"), point ? xy(point->x(), point->y()) : QString());
    dragging = true;
}

void TestFillSignManager::DragTo(const QPoint* point)
{
    logCall(QStringLiteral("DragTo"), point ? xy(point->x(), point->y()) : QString());
}

void TestFillSignManager::EndDrag(const QPoint* point)
{
    logCall(QStringLiteral("EndDrag"), point ? xy(point->x(), point->y()) : QString());
    dragging = false;
}

bool TestFillSignManager::IsDragging()
{
    logCall(QStringLiteral("IsDragging"));
    return answerOr(QStringLiteral("IsDragging"), dragging);
}

TestWordBreaker::TestWordBreaker()
    : HostObject(QStringLiteral("WordBreaker"))
{
}

HRESULT TestWordBreaker::QueryInterface(REFIID iid, void** out)
{
    // The cast picks the IZWordBreaker base of this object, so the pointer handed out is the one
    // that a caller of that interface expects.
    return answerOne(static_cast<IZWordBreaker*>(this), IID_IZWordBreaker, iid, out);
}

// Splits the text into alternating runs of spaces and non-spaces and reports the length of each
// run. For "ab  c" the lengths are 2, 2, 1 and count is 3 plus overstate. Only the plain space
// separates; tabs and punctuation stay inside a word. The locale is logged but does not affect the
// split.
HRESULT TestWordBreaker::BreakWords(const WCHAR* text, int32_t length, int32_t locale,
    int32_t* count, std::vector<int32_t>* lengths)
{
    // fromUtf16 takes a length of -1 as "read up to the terminator", so clamping to 0 makes a
    // negative length mean empty text.
    const QString whole = text ? QString::fromUtf16(text, qMax(0, length)) : QString();
    logCall(QStringLiteral("BreakWords"), QStringLiteral("\"%1\" %2").arg(whole).arg(locale));
    if (!count || !lengths)
        return E_POINTER;
    *count = 0;
    // Both outputs are reset before the scripted result is checked, so a scripted failure leaves a
    // count of 0 and no lengths, not leftovers from an earlier call.
    lengths->clear();
    const HRESULT scripted = scriptedResult(QStringLiteral("BreakWords"), S_OK);
    if (FAILED(scripted))
        return scripted;
    int i = 0;
    while (i < whole.size()) {
        const bool space = whole[i] == QLatin1Char(' ');
        int j = i;
        // The inner loop starts at i itself, which always matches its own kind, so each run is at
        // least one character long and the outer loop moves on.
        while (j < whole.size() && (whole[j] == QLatin1Char(' ')) == space)
            ++j;
        lengths->push_back(int32_t(j - i));
        i = j;
    }
    *count = int32_t(lengths->size()) + overstate;
    return S_OK;
}

// ---- editing sub-objects
bool TestEditor::IsFormatBrushActive()
{
    logCall(QStringLiteral("IsFormatBrushActive"));
    return answerOr(QStringLiteral("IsFormatBrushActive"), formatBrush);
}

void TestObjectEditor::OnMoveAt(float x, float y, uint32_t flags)
{
    logCall(QStringLiteral("OnMoveAt"), QStringLiteral("%1 %2").arg(xy(x, y)).arg(flags));
}

// The result tells the caller whether the editor took the wheel; position and delta go to the log
// and do not influence it.
bool TestObjectEditor::OnWheelAt(float x, float y, float delta)
{
    logCall(QStringLiteral("OnWheelAt"), QStringLiteral("%1 %2").arg(xy(x, y)).arg(delta));
    return answerOr(QStringLiteral("OnWheelAt"), takesWheel);
}

bool TestObjectEditor::AcceptsContextAt(float x, float y)
{
    logCall(QStringLiteral("AcceptsContextAt"), xy(x, y));
    return answerOr(QStringLiteral("AcceptsContextAt"), acceptsContext);
}

void TestObjectEditor::OnTripleClickAt(float x, float y)
{
    logCall(QStringLiteral("OnTripleClickAt"), xy(x, y));
}

// Has two modes. With charCount above 0 the text is one row of cells of equal width and y is
// ignored: with charWidth 10 and charCount 3, x = 25 gives 2 and x = 30 gives -1. Otherwise the
// scripted answer or charIndex is returned.
int32_t TestObjectEditor::CharIndexAt(int32_t x, int32_t y)
{
    logCall(QStringLiteral("CharIndexAt"), xy(x, y));
    if (charCount > 0) {
        // Negative x is caught before the division, because truncation toward zero would put x =
        // -3 into cell 0. The same test keeps a zero charWidth from being divided by.
        const int32_t cell = x < 0 || charWidth <= 0 ? -1 : int32_t(x / charWidth);
        return cell < charCount ? cell : -1;
    }
    return answerOr(QStringLiteral("CharIndexAt"), charIndex);
}

void TestObjectEditor::GetCharQuad(int32_t index, float (*quad)[8])
{
    logCall(QStringLiteral("GetCharQuad"), QString::number(index));
    if (!quad)
        return;
    // An index without an entry yields eight zeros, and value(i) below fills a list that is too
    // short with zeros, so the caller's array is always written in full.
    const QVector<float> corners = charQuads.value(index, QVector<float>(8, 0.0f));
    for (int i = 0; i < 8; ++i)
        (*quad)[i] = corners.value(i);
}

void TestObjectEditor::GetCharRect(int32_t index, float (*rect)[4])
{
    logCall(QStringLiteral("GetCharRect"), QString::number(index));
    if (!rect)
        return;
    // Same zero filling as in GetCharQuad, with four edges instead of eight corner values.
    const QVector<float> edges = charRects.value(index, QVector<float>(4, 0.0f));
    for (int i = 0; i < 4; ++i)
        (*rect)[i] = edges.value(i);
}

bool TestObjectEditor::GetWordRange(bool flag, int32_t index, PdfCharRange* range)
{
    logCall(QStringLiteral("GetWordRange"), QStringLiteral("%1 %2").arg(boolArg(flag)).arg(index));
    // A start greater than end stands for "no word here" and leaves the caller's range untouched.
    // Equal values pass as a valid range. The index is only logged, so every index gets the same
    // wordRange.
    if (!range || wordRange.start > wordRange.end)
        return false;
    *range = wordRange;
    return true;
}

QString TestObjectEditor::GetTextRange(int32_t start, int32_t end)
{
    logCall(QStringLiteral("GetTextRange"), xy(start, end));
    // A set answer wins before the bounds are checked, so it is returned even for a range that
    // would otherwise give an empty string.
    if (hasAnswer(QStringLiteral("GetTextRange")))
        return answerOr(QStringLiteral("GetTextRange"), QString());
    if (start < 0 || end < start)
        return QString();
    // The end is exclusive: start 2 and end 5 give the three characters 2, 3 and 4. mid cuts off
    // whatever lies beyond the text, so a large end is harmless.
    return text.mid(start, end - start);
}

// The flag selects the direction: false with a range reads the stored range into it, true stores
// the caller's range. A store with 3 and 8 is what a later read returns. This pair is separate
// from the selectionStart and selectionEnd that SelectCharRange keeps.
bool TestObjectEditor::SelectCharRangeEx(bool flag, PdfCharRange* range)
{
    if (!flag && range) {
        // Only the flag is logged here, since the range is pure output and its incoming values
        // mean nothing.
        logCall(QStringLiteral("SelectCharRangeEx"), boolArg(flag));
        range->start = rangeStart;
        range->end = rangeEnd;
        return answerOr(QStringLiteral("SelectCharRangeEx"), selects);
    }
    // A null range ends up here with either flag; the stored range then stays as it was and the
    // log shows no numbers.
    if (range) {
        rangeStart = range->start;
        rangeEnd = range->end;
    }
    logCall(QStringLiteral("SelectCharRangeEx"),
        QStringLiteral("%1 %2")
            .arg(boolArg(flag))
            .arg(range ? xy(range->start, range->end) : QString()));
    return answerOr(QStringLiteral("SelectCharRangeEx"), selects);
}

bool TestObjectEditor::SelectCharRange(int32_t start, int32_t end)
{
    logCall(QStringLiteral("SelectCharRange"), xy(start, end));
    // The range is stored before the answer is known, so it is kept even when the call returns
    // false.
    selectionStart = start;
    selectionEnd = end;
    return answerOr(QStringLiteral("SelectCharRange"), selects);
}

bool TestViewTool::HitTest(int32_t x, int32_t y)
{
    logCall(QStringLiteral("HitTest"), xy(x, y));
    // The point has no influence: one answer holds for all positions until the field or the
    // scripted answer changes.
    return answerOr(QStringLiteral("HitTest"), hitsEverywhere);
}

void TestViewTool::OnDoubleClick(int32_t x, int32_t y, uint32_t flags)
{
    logCall(QStringLiteral("OnDoubleClick"), QStringLiteral("%1 %2").arg(xy(x, y)).arg(flags));
}

bool TestViewTool::IsTracking()
{
    logCall(QStringLiteral("IsTracking"));
    return answerOr(QStringLiteral("IsTracking"), tracking);
}

int32_t TestViewTool::GetState()
{
    logCall(QStringLiteral("GetState"));
    return answerOr(QStringLiteral("GetState"), state);
}

// ---- document
bool TestDocument::IsImageEditing()
{
    logCall(QStringLiteral("IsImageEditing"));
    return answerOr(QStringLiteral("IsImageEditing"), imageEditing);
}

HRESULT TestDocument::OpenAttachment(const WCHAR* source, PdfAttachmentInfo* record)
{
    // The overload of arg with two strings replaces both places in one pass, so a "%2" inside the
    // source name is not expanded. A null record is logged as the word null.
    logCall(QStringLiteral("OpenAttachment"),
        QStringLiteral("%1 %2").arg(
            fromWide(source), record ? record->name : QStringLiteral("null")));
    return scriptedResult(QStringLiteral("OpenAttachment"), S_OK);
}

// ---- annotation manager
bool TestAnnotationManager::GetAttachmentInfo(
    PdfAttachmentInfo* record, const PdfAnnotationHandle* handle)
{
    logCall(QStringLiteral("GetAttachmentInfo"), handle ? handleText(*handle) : QString());
    if (!record || !handle)
        return false;
    if (hasAnswer(QStringLiteral("GetAttachmentInfo"))) {
        record->name = answerOr(QStringLiteral("GetAttachmentInfo"), QString());
        return true;
    }
    if (!attachments.count(handle->word1))
        return false;
    record->name = QStringLiteral("attachment%1").arg(handle->word1);
    return true;
}

void TestAnnotationManager::OnEditDoubleClick(int32_t x, int32_t y)
{
    logCall(QStringLiteral("OnEditDoubleClick"), xy(x, y));
}

void TestAnnotationManager::OnEditTripleClick(int32_t x, int32_t y)
{
    logCall(QStringLiteral("OnEditTripleClick"), xy(x, y));
}

void TestAnnotationManager::EndMeasurementAt(int32_t x, int32_t y)
{
    logCall(QStringLiteral("EndMeasurementAt"), xy(x, y));
}

void TestAnnotationManager::SetMeasureArmed(bool armed)
{
    logCall(QStringLiteral("SetMeasureArmed"), boolArg(armed));
}

void TestAnnotationManager::SetHoverAnnotation(const PdfAnnotationHandle& handle)
{
    logCall(QStringLiteral("SetHoverAnnotation"), handleText(handle));
    // HasHoverAnnotation derives its fallback from this handle, so setting an empty handle has the
    // same effect there as ClearHoverAnnotation.
    hover = handle;
}

bool TestAnnotationManager::HasHoverAnnotation()
{
    logCall(QStringLiteral("HasHoverAnnotation"));
    return answerOr<bool>(QStringLiteral("HasHoverAnnotation"), !hover.isEmpty());
}

void TestAnnotationManager::ClearHoverAnnotation()
{
    logCall(QStringLiteral("ClearHoverAnnotation"));
    hover = PdfAnnotationHandle();
}

PdfAnnotationHandle TestAnnotationManager::HitTestAt(const QPoint& point, int32_t mode)
{
    logCall(QStringLiteral("HitTestAt"),
        QStringLiteral("%1 %2").arg(xy(point.x(), point.y())).arg(mode));
    // Returns atPoint for every point and mode; a test that needs a hit in one place and a miss in
    // another has to change it between calls.
    return answerOr(QStringLiteral("HitTestAt"), atPoint);
}

void TestAnnotationManager::SetTextHover(bool on)
{
    logCall(QStringLiteral("SetTextHover"), boolArg(on));
}

void TestAnnotationManager::OnPointerDown(int32_t x, int32_t y)
{
    logCall(QStringLiteral("OnPointerDown"), xy(x, y));
}

void TestAnnotationManager::OnPointerMove(int32_t x, int32_t y, bool shift)
{
    logCall(QStringLiteral("OnPointerMove"), QStringLiteral("%1 %2").arg(xy(x, y), boolArg(shift)));
}

void TestAnnotationManager::OnPointerUp(int32_t x, int32_t y)
{
    logCall(QStringLiteral("OnPointerUp"), xy(x, y));
}

void TestAnnotationManager::OnPointerClick(int32_t x, int32_t y)
{
    logCall(QStringLiteral("OnPointerClick"), xy(x, y));
}

int32_t TestAnnotationManager::HandleAtPoint(
    const PdfAnnotationHandle& handle, int32_t x, int32_t y)
{
    logCall(
        QStringLiteral("HandleAtPoint"), QStringLiteral("%1 %2").arg(handleText(handle), xy(x, y)));
    // The lookup uses word1 alone, so handles that share it share the result, and the position is
    // only logged. An annotation without an entry gives -1.
    auto it = handlesAtPoint.find(handle.word1);
    return answerOr(QStringLiteral("HandleAtPoint"), it == handlesAtPoint.end() ? -1 : it->second);
}

} // namespace testhost
