// What the test host's view, document and their sub-objects answer to touch
// input: characters, overlay lines, the touch state of the view, paging,
// layout moves, the editor's box records and the tools' rectangles.
#include <QLineF>

#include "testhost/annotmanager.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/view.h"
#include "testhost/view_services.h"

namespace testhost {

namespace {
QString pointText(const QPointF& p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); }
QString rectArg(const QRectF& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
template <size_t N> void fill(float (*out)[N], const QVector<float>& values)
{
    if (!out)
        return;
    for (size_t i = 0; i < N; ++i)
        (*out)[i] = int(i) < values.size() ? values[int(i)] : 0.0f;
}
} // namespace

// ---- view

int32_t TestView::CharIndexAtPoint(int32_t page, const QPoint& point, int32_t* scratch)
{
    logCall(QStringLiteral("CharIndexAtPoint"),
        QStringLiteral("%1 %2").arg(page).arg(pointText(point)));
    if (scratch)
        *scratch = 0;
    return answerOr(QStringLiteral("CharIndexAtPoint"), charIndexAtPoint);
}

const QLineF* TestView::GetOverlayLine(const QString& name)
{
    logCall(QStringLiteral("GetOverlayLine"), name);
    auto it = overlayLines.constFind(name);
    return it == overlayLines.constEnd() ? nullptr : &it.value();
}

bool TestView::IsTouchSelectionEnabled()
{
    logCall(QStringLiteral("IsTouchSelectionEnabled"));
    return answerOr(QStringLiteral("IsTouchSelectionEnabled"), touchSelectionEnabled);
}

bool TestView::IsTouchInputActive()
{
    logCall(QStringLiteral("IsTouchInputActive"));
    return answerOr(QStringLiteral("IsTouchInputActive"), touchInputActive);
}

void TestView::SetTouchDragging(bool dragging)
{
    logCall(QStringLiteral("SetTouchDragging"), boolArg(dragging));
    touchDragging = dragging;
}

void TestView::RegisterTouchPointHelper(IZPdfTouchPointHelper* helper)
{
    logCall(QStringLiteral("RegisterTouchPointHelper"),
        helper ? QStringLiteral("helper") : QStringLiteral("null"));
    touchPointHelper = helper;
}

void TestView::ShowCursorHandle(bool show)
{
    logCall(QStringLiteral("ShowCursorHandle"), boolArg(show));
    cursorHandleShown = show;
}

bool TestView::IsCursorHandleShown()
{
    logCall(QStringLiteral("IsCursorHandleShown"));
    return answerOr(QStringLiteral("IsCursorHandleShown"), cursorHandleShown);
}

int32_t TestView::FindPageAtPoint(const QPoint& point, int32_t flags)
{
    logCall(QStringLiteral("FindPageAtPoint"),
        QStringLiteral("%1 %2").arg(pointText(point)).arg(flags));
    return answerOr<int32_t>(QStringLiteral("FindPageAtPoint"), pageIndexAt(point));
}

// ---- document and annotations

int32_t TestDocument::GetPageOrientation(int32_t page)
{
    logCall(QStringLiteral("GetPageOrientation"), QString::number(page));
    return answerOr<int32_t>(QStringLiteral("GetPageOrientation"), pageOrientations.value(page, 0));
}

QPoint TestAnnotationManager::GetSnapPoint(
    const PdfAnnotationHandle& handle, int32_t x, int32_t y, int32_t tolerance)
{
    logCall(QStringLiteral("GetSnapPoint"),
        QStringLiteral("%1 %2 %3 %4").arg(handleText(handle)).arg(x).arg(y).arg(tolerance));
    if (hasAnswer(QStringLiteral("GetSnapPoint")))
        return answerOr(QStringLiteral("GetSnapPoint"), QPoint());
    auto it = snapPoints.find(handle.word1);
    if (it == snapPoints.end())
        return QPoint(0, 0);
    return QLineF(it->second, QPoint(x, y)).length() <= tolerance ? it->second : QPoint(0, 0);
}

// ---- editors

void TestEditor::GetTextBoxInfo(PdfTextBoxInfo* info)
{
    logCall(QStringLiteral("GetTextBoxInfo"));
    if (info)
        *info = textBox;
}

void TestEditor::GetObjectBoxInfo(PdfObjectBoxInfo* info)
{
    logCall(QStringLiteral("GetObjectBoxInfo"));
    if (info)
        *info = objectBox;
}

void TestObjectEditor::SetCaretIndex(int32_t index)
{
    logCall(QStringLiteral("SetCaretIndex"), QString::number(index));
}

void TestObjectEditor::GetSelection(int32_t* start, int32_t* end)
{
    logCall(QStringLiteral("GetSelection"));
    // Scripted as START,END.
    const QPoint range
        = answerOr(QStringLiteral("GetSelection"), QPoint(selectionStart, selectionEnd));
    if (start)
        *start = range.x();
    if (end)
        *end = range.y();
}

bool TestObjectEditor::GetBounds(float (*out)[4])
{
    logCall(QStringLiteral("GetBounds"));
    if (!hasBounds || !out)
        return false;
    (*out)[0] = float(bounds.x());
    (*out)[1] = float(bounds.y());
    (*out)[2] = float(bounds.width());
    (*out)[3] = float(bounds.height());
    return true;
}

QPointF TestObjectEditor::PageToView(double x, double y, const QRectF& pageRect, int rotation)
{
    logCall(QStringLiteral("PageToView"),
        QStringLiteral("%1 %2 %3 %4").arg(x).arg(y).arg(rectArg(pageRect)).arg(rotation));
    // Relative to the page's top-left corner; the caller adds it.
    return QPointF(x, y);
}

// ---- panes and layout

bool TestViewPanes::IsEndReached()
{
    logCall(QStringLiteral("IsEndReached"));
    return answerOr<bool>(QStringLiteral("IsEndReached"), endReached);
}

void TestViewPanes::SetEndReached(bool reached)
{
    logCall(QStringLiteral("SetEndReached"), boolArg(reached));
    endReached = reached;
}

void TestViewPanes::PassEnd(int32_t how)
{
    logCall(QStringLiteral("PassEnd"), QString::number(how));
}

// ---- tools and services

bool TestPageClipTool::HasClipRect()
{
    logCall(QStringLiteral("HasClipRect"));
    // QRect::isNull() without its overflow at the int limits.
    const bool null = int64_t(clipRect.right()) == int64_t(clipRect.left()) - 1
        && int64_t(clipRect.bottom()) == int64_t(clipRect.top()) - 1;
    return answerOr<bool>(QStringLiteral("HasClipRect"), !null);
}

QRect TestPageClipTool::GetClipRect()
{
    logCall(QStringLiteral("GetClipRect"));
    return answerOr<QRect>(QStringLiteral("GetClipRect"), clipRect);
}

bool TestSplitTool::IsEditing()
{
    logCall(QStringLiteral("IsEditing"));
    return answerOr<bool>(QStringLiteral("IsEditing"), editing);
}

bool TestSplitTool::HitTest(int32_t x, int32_t y)
{
    logCall(QStringLiteral("HitTest"), QStringLiteral("%1 %2").arg(x).arg(y));
    return answerOr<bool>(QStringLiteral("HitTest"), hitArea.contains(x, y));
}

QRectF TestPathMaskTool::GetMaskRect()
{
    logCall(QStringLiteral("GetMaskRect"));
    return answerOr<QRectF>(QStringLiteral("GetMaskRect"), maskRect);
}

QRectF TestPathMaskTool::GetKnobRect()
{
    logCall(QStringLiteral("GetKnobRect"));
    return answerOr<QRectF>(QStringLiteral("GetKnobRect"), knobRect);
}

QRectF TestDragOut::GetObjectRect()
{
    logCall(QStringLiteral("GetObjectRect"));
    return answerOr<QRectF>(QStringLiteral("GetObjectRect"), objectRect);
}

void TestCursorService::ClearCursor(int32_t flags)
{
    logCall(QStringLiteral("ClearCursor"), QString::number(flags));
}

IZPdfPageTransform* TestPageView::GetTransform()
{
    logCall(QStringLiteral("GetTransform"));
    return transform;
}

bool TestTextSelection::IsEmpty()
{
    logCall(QStringLiteral("IsEmpty"));
    return answerOr<bool>(
        QStringLiteral("IsEmpty"), emptyAnswer >= 0 ? emptyAnswer != 0 : segments.isEmpty());
}

void TestTextSelection::SetMovingEnd(int32_t end)
{
    logCall(QStringLiteral("SetMovingEnd"), QString::number(end));
}

void TestTextSelection::ClearInputPoint() { logCall(QStringLiteral("ClearInputPoint")); }

// ---- page display and scroll area

int32_t TestPageDisplay::GetKind()
{
    logCall(QStringLiteral("GetKind"));
    return answerOr(QStringLiteral("GetKind"), kind);
}

QRectF TestPageDisplay::GetSpreadRect(int32_t index)
{
    logCall(QStringLiteral("GetSpreadRect"), QString::number(index));
    return answerOr<QRectF>(QStringLiteral("GetSpreadRect"), spreadRect);
}

bool TestPageDisplay::IsPageReady(int32_t page, int32_t flags)
{
    logCall(QStringLiteral("IsPageReady"), QStringLiteral("%1 %2").arg(page).arg(flags));
    return answerOr<bool>(QStringLiteral("IsPageReady"), page >= 0 && !notReady.contains(page));
}

IZPdfPageView* TestPageDisplay::GetPageView(int32_t page, int32_t flags)
{
    logCall(QStringLiteral("GetPageView"), QStringLiteral("%1 %2").arg(page).arg(flags));
    return pageViews.value(page);
}

} // namespace testhost
