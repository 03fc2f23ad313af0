// Zoom, layout and navigation: the operations of layouts, views, windows,
// managers and documents, and the objects of layout_ops.h.
#include "testhost/layout_ops.h"

#include "testhost/annotmanager.h"
#include "testhost/application.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/mainwindow.h"
#include "testhost/view.h"

namespace testhost {

// ---- layout

int TestViewLayout::GetFitMode()
{
    logCall(QStringLiteral("GetFitMode"));
    return answerOr(QStringLiteral("GetFitMode"), fitMode);
}

// The refresh flag is recorded but triggers nothing; the new mode is stored either way.
void TestViewLayout::SetFitMode(int mode, bool refresh)
{
    logCall(QStringLiteral("SetFitMode"), QStringLiteral("%1 %2").arg(mode).arg(boolArg(refresh)));
    fitMode = mode;
}

void TestViewLayout::SetPageLayout(int layout)
{
    logCall(QStringLiteral("SetPageLayout"), QString::number(layout));
    pageLayout = layout;
}

bool TestViewLayout::IsContinuousRead()
{
    logCall(QStringLiteral("IsContinuousRead"));
    return answerOr<bool>(QStringLiteral("IsContinuousRead"), continuousRead);
}

void TestViewLayout::SetContinuousRead(bool on)
{
    logCall(QStringLiteral("SetContinuousRead"), boolArg(on));
    continuousRead = on;
}

bool TestViewLayout::IsSeparateCover()
{
    logCall(QStringLiteral("IsSeparateCover"));
    return answerOr<bool>(QStringLiteral("IsSeparateCover"), separateCover);
}

void TestViewLayout::SetSeparateCover(bool on)
{
    logCall(QStringLiteral("SetSeparateCover"), boolArg(on));
    separateCover = on;
}

// Returns the stored pointer as it is, null included, and adds no reference.
IZPdfScrollMarginProvider* TestViewLayout::GetScrollMarginProvider()
{
    logCall(QStringLiteral("GetScrollMarginProvider"));
    return marginProvider;
}

// Both offsets are packed into one QPointF so that one answer can supply the pair. Stored offsets
// of 12.5 and 40 come out as first 12.5 and second 40.
void TestViewLayout::GetScrollOffsets(double* first, double* second)
{
    logCall(QStringLiteral("GetScrollOffsets"));
    // Scripted as FIRST,SECOND.
    const QPointF offsets
        = answerOr(QStringLiteral("GetScrollOffsets"), QPointF(scrollOffsets[0], scrollOffsets[1]));
    // Either pointer may be null; the other offset is still written.
    if (first)
        *first = offsets.x();
    if (second)
        *second = offsets.y();
}

// Records the target without moving anything: scrollOffsets is untouched, so GetScrollOffsets
// answers the same before and after.
void TestViewLayout::ScrollToPagePosition(int32_t page, double x, double y, bool flag)
{
    logCall(QStringLiteral("ScrollToPagePosition"),
        QStringLiteral("%1 %2 %3 %4").arg(page).arg(x).arg(y).arg(boolArg(flag)));
}

// ---- view

int32_t* TestView::GetUsageCounters()
{
    // A view without counters answers null, which callers must expect. Otherwise they get the
    // view's own counters rather than a copy, so what they write there stays in the view.
    logCall(QStringLiteral("GetUsageCounters"));
    return hasCounters ? usageCounters : nullptr;
}

int32_t TestView::GetPageCount()
{
    logCall(QStringLiteral("GetPageCount"));
    // Three sources are tried in turn. A pageCount of zero or more set on the view wins, so 0 is a
    // real answer and a negative value means "not set". With -1 and a document of 12 pages the
    // answer is 12; without such a document, three page rectangles give 3.
    if (pageCount >= 0)
        return answerOr(QStringLiteral("GetPageCount"), pageCount);
    // The cast gives null both for a missing document and for one of another class, and either
    // case falls through to the rectangles.
    if (auto* doc = dynamic_cast<TestDocument*>(document))
        return answerOr(QStringLiteral("GetPageCount"), doc->pageCount);
    // The cast brings the container's size to the same int32_t that the other two branches pass to
    // answerOr.
    return answerOr(QStringLiteral("GetPageCount"), int32_t(pageRects.size()));
}

void TestView::FinishPageJump() { logCall(QStringLiteral("FinishPageJump")); }

int32_t TestView::GetTargetPage()
{
    logCall(QStringLiteral("GetTargetPage"));
    return answerOr(QStringLiteral("GetTargetPage"), targetPage);
}

QRect TestView::GetViewportRect()
{
    logCall(QStringLiteral("GetViewportRect"));
    return answerOr<QRect>(QStringLiteral("GetViewportRect"), viewportRect);
}

// The flags are logged but do not select anything: the same rectangle answers whatever is passed.
QRectF TestView::GetCurrentPageRect(int32_t flags)
{
    logCall(QStringLiteral("GetCurrentPageRect"), QString::number(flags));
    return answerOr<QRectF>(QStringLiteral("GetCurrentPageRect"), currentPageRect);
}

// ---- main window, managers, documents

bool TestMainWindow::ShouldHideViewCommands()
{
    logCall(QStringLiteral("ShouldHideViewCommands"));
    return answerOr(QStringLiteral("ShouldHideViewCommands"), hideViewCommands);
}

bool TestAnnotationManager::IsEditingBusy()
{
    logCall(QStringLiteral("IsEditingBusy"));
    return answerOr<bool>(QStringLiteral("IsEditingBusy"), editingBusy);
}

// Kept apart from editingBusy, so a manager can be busy creating without being busy editing, and
// the other way round.
bool TestAnnotationManager::IsCreatingBusy()
{
    logCall(QStringLiteral("IsCreatingBusy"));
    return answerOr<bool>(QStringLiteral("IsCreatingBusy"), creatingBusy);
}

IZPdfNavigationHistory* TestDocument::GetNavigationHistory()
{
    logCall(QStringLiteral("GetNavigationHistory"));
    return navigationHistory;
}

// ---- the objects of layout_ops.h

HRESULT TestScrollMarginProvider::QueryInterface(REFIID iid, void** out)
{
    // Both ids lead to the same pointer, as COM expects an object's IUnknown to stay the same. The
    // casts pick the interface side of an object that also derives from HostObject.
    return answerInterface(
        { { IID_IUnknown, static_cast<IZPdfScrollMarginProvider*>(this) },
            { IID_IZPdfScrollMarginProvider, static_cast<IZPdfScrollMarginProvider*>(this) } },
        iid, out);
}

// Reads the two fields directly, without answerOr. Either pointer may be null.
void TestScrollMarginProvider::GetMargins(double* h, double* v)
{
    logCall(QStringLiteral("GetMargins"));
    if (h)
        *h = horizontal;
    if (v)
        *v = vertical;
}

HRESULT TestPlayTool::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, static_cast<IZPdfPlayTool*>(this) },
                               { IID_IZPdfPlayTool, static_cast<IZPdfPlayTool*>(this) } },
        iid, out);
}

// Leaves pointerDisplay and the other play state as they are.
void TestPlayTool::StartMagnifier() { logCall(QStringLiteral("StartMagnifier")); }

HRESULT TestNavigationHistory::QueryInterface(REFIID iid, void** out)
{
    return answerInterface(
        { { IID_IUnknown, static_cast<IZPdfNavigationHistory*>(this) },
            { IID_IZPdfNavigationHistory, static_cast<IZPdfNavigationHistory*>(this) } },
        iid, out);
}

// The answer rests on a plain flag, not on a list of visited places, so it has to be set to match
// the situation wanted.
bool TestNavigationHistory::CanGoBack()
{
    logCall(QStringLiteral("CanGoBack"));
    return answerOr<bool>(QStringLiteral("CanGoBack"), canGoBack);
}

bool TestNavigationHistory::CanGoForward()
{
    logCall(QStringLiteral("CanGoForward"));
    return answerOr<bool>(QStringLiteral("CanGoForward"), canGoForward);
}

// Moves nothing and leaves canGoBack and canGoForward unchanged. Repeated calls add log entries,
// and the two questions above keep their stored answers.
void TestNavigationHistory::GoBack() { logCall(QStringLiteral("GoBack")); }

void TestNavigationHistory::GoForward() { logCall(QStringLiteral("GoForward")); }

} // namespace testhost
