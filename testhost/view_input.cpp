// What the test host answers to the view sink's keys, scrolling, host
// events, paint hook and menus. Defaults: nothing there, nothing taken.
#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "framework/host/strings.h"
#include "testhost/annotmanager.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/mainwindow.h"
#include "testhost/ui.h"
#include "testhost/view.h"
#include "testhost/view_services.h"

namespace testhost {

namespace {
// Callers cast this to the interface before the call, so Interface is that interface and not the
// concrete class. IUnknown and the interface then resolve to one pointer, which keeps the object's
// COM identity stable.
template <typename Interface>
HRESULT answerOne(Interface* self, const IID& iid, REFIID asked, void** out)
{
    return answerInterface({ { IID_IUnknown, self }, { iid, self } }, asked, out);
}

// Logs the operation and answers value, or what a scenario set for it (set host).
template <typename T>
T logged(const HostObject& o, const char* op, T value, const QString& args = {})
{
    // Logged first, so the call is recorded whether or not a scenario replaces the answer. T is
    // deduced from value, which is why callers shape the default to the return type;
    // HasContextMenu, for example, passes 0u or 1u.
    logCallOf(o, QLatin1String(op), args);
    // An object handed out is the host's own; every other answer can be scripted.
    if constexpr (std::is_pointer_v<T>)
        return value;
    else
        return o.answerOr(op, value);
}

// A null clip is logged as "null", which keeps it distinct from an empty rectangle such as "0,0
// 0x0".
QString rectArg(const QRect* r)
{
    return r
        ? QStringLiteral("%1,%2 %3x%4").arg(r->x()).arg(r->y()).arg(r->width()).arg(r->height())
        : QStringLiteral("null");
}

QString pointArg(double x, double y) { return QStringLiteral("%1 %2").arg(x).arg(y); }

// Shows the one word that GetViewState fills in, the distance scrolled down.
QString stateArg(const PdfViewState& s) { return QStringLiteral("y=%1").arg(s.hostWords[0]); }
} // namespace

// Shared by the panes, the view tool and the form edit tool. The message is logged in hexadecimal,
// key and modifiers in decimal, and the unscripted answer leaves the key to others.
HRESULT offerKey(const HostObject& object, ZVIEW_HOST_KEY_ARGS)
{
    logCallOf(object, QStringLiteral("OnKey"),
        QStringLiteral("0x%1 %2 %3").arg(message, 0, 16).arg(key).arg(modifiers));
    return object.scriptedResult(QStringLiteral("OnKey"), S_CMD_NOTHANDLED);
}

// Defaults to S_FALSE, unlike the form edit tool's own Paint, which answers S_OK, and the panes'
// OnPaint, which answers S_CMD_NOTHANDLED. A test of the paint order has to script whichever of
// these answers it wants changed.
HRESULT offerPaint(const HostObject& object, const QRect* clip)
{
    logCallOf(object, QStringLiteral("Paint"), rectArg(clip));
    return object.scriptedResult(QStringLiteral("Paint"), S_FALSE);
}

// ---- view
void TestView::OnCaretMoved() { logCall(QStringLiteral("OnCaretMoved")); }
bool TestView::ConsumeSpaceKey() { return logged(*this, "ConsumeSpaceKey", consumesSpace); }
void TestView::NotifyPageStep(int32_t flags)
{
    logCall(QStringLiteral("NotifyPageStep"), QString::number(flags));
}

void TestView::GetWheelDelta(double (*out)[2])
{
    // Both components are copied from the field; there is no scripted answer for this call, and a
    // null out leaves just the log entry.
    logCall(QStringLiteral("GetWheelDelta"));
    if (out) {
        (*out)[0] = wheelDelta[0];
        (*out)[1] = wheelDelta[1];
    }
}

void TestView::GetViewportSize(int32_t* width, int32_t* height)
{
    logCall(QStringLiteral("GetViewportSize"));
    // QPoint serves as a plain pair here, x for the width and y for the height. Both are fetched
    // before the null checks, so either output can be asked for alone.
    const QPoint size = answerPair(
        QStringLiteral("GetViewportSize"), QPoint(viewportSize.width(), viewportSize.height()));
    if (width)
        *width = size.x();
    if (height)
        *height = size.y();
}

QRect TestView::GetVisibleRect() { return logged(*this, "GetVisibleRect", visibleRect); }

void TestView::GetDocumentRect(QRectF* out, int32_t flags)
{
    logCall(QStringLiteral("GetDocumentRect"), QString::number(flags));
    if (out)
        *out = answerOr(QStringLiteral("GetDocumentRect"), documentRect);
}

void TestView::GotoPage(int32_t page, bool a, bool b)
{
    logCall(QStringLiteral("GotoPage"),
        QStringLiteral("%1 %2 %3").arg(page).arg(boolArg(a)).arg(boolArg(b)));
    // Stored without a range check, whatever page the sink asks for. GetAdjacentPage starts from
    // this value and therefore has to cope with pages that do not exist.
    currentPage = page;
}

void TestView::PushHistory(PdfViewState from, PdfViewState to)
{
    // Only the first word of each state is logged, so going from the top to 120 down reads "y=0 ->
    // y=120". Both states arrive by value and are not kept.
    logCall(QStringLiteral("PushHistory"), stateArg(from) + QStringLiteral(" -> ") + stateArg(to));
}

void TestView::ClearTransientState(int32_t flags)
{
    logCall(QStringLiteral("ClearTransientState"), QString::number(flags));
}

void TestView::FinishWheelStep() { logCall(QStringLiteral("FinishWheelStep")); }

// A pointer answer passes through logged unchanged, so a scenario cannot replace the object. No
// reference is added for the caller.
IZPdfScrollArea* TestView::GetHorizontalScrollArea()
{
    return logged(*this, "GetHorizontalScrollArea", horizontalScrollArea);
}

IZPdfScrollArea* TestView::GetScrollArea() { return logged(*this, "GetScrollArea", scrollArea); }

void TestView::HandleEvent802() { logCall(QStringLiteral("HandleEvent802")); }

bool TestView::CanPaintOverlay(zpt::PainterExt*)
{
    return logged(*this, "CanPaintOverlay", canPaintOverlay);
}

void TestView::PaintOverlay(zpt::PainterExt*, const QRect* clip)
{
    logCall(QStringLiteral("PaintOverlay"), rectArg(clip));
}

int32_t TestView::GetBackgroundMode(int32_t which)
{
    return logged(*this, "GetBackgroundMode", backgroundMode, QString::number(which));
}

int32_t TestView::GetTooltipText(int32_t x, int32_t y, QString* out)
{
    logCall(QStringLiteral("GetTooltipText"), pointArg(x, y));
    const QString text = answerOr(QStringLiteral("GetTooltipText"), tooltipText);
    // An empty text means no tooltip: the answer is 0 and out keeps its old content. This is
    // tested after scripting, so a scenario can supply a text where the field has none.
    if (text.isEmpty())
        return 0;
    if (out)
        *out = text;
    return 1;
}

int32_t TestView::GetTooltipTextFallback(int32_t x, int32_t y, QString* out)
{
    logCall(QStringLiteral("GetTooltipTextFallback"), pointArg(x, y));
    // Unlike GetTooltipText, this takes its text from the field alone, so a scenario's script for
    // the first call does not reach the fallback.
    if (tooltipFallbackText.isEmpty())
        return 0;
    if (out)
        *out = tooltipFallbackText;
    return 1;
}

void TestView::SetContextPoint(const QPoint& point)
{
    logCall(QStringLiteral("SetContextPoint"), pointArg(point.x(), point.y()));
}

uint32_t TestView::GetContextValue(int32_t which)
{
    return logged(*this, "GetContextValue", contextValue, QString::number(which));
}

void TestView::ForwardPress(void* object, int32_t flags)
{
    // Logs whether there was an object and not its address, which would differ from run to run and
    // make logs impossible to compare.
    logCall(QStringLiteral("ForwardPress"),
        QStringLiteral("%1 %2")
            .arg(object ? QStringLiteral("object") : QStringLiteral("null"))
            .arg(flags));
}

void TestView::SetCatalogHighlight(bool on, bool refresh)
{
    logCall(
        QStringLiteral("SetCatalogHighlight"), boolArg(on) + QLatin1Char(' ') + boolArg(refresh));
}

void TestView::ExitReadingMode()
{
    logCall(QStringLiteral("ExitReadingMode"));
    // The log and the state change together: whoever reads readingMode after this call finds it
    // off.
    readingMode = 0;
}

bool TestView::IsFullScreen() { return logged(*this, "IsFullScreen", fullScreen); }

void TestView::SetFullScreen(bool on)
{
    logCall(QStringLiteral("SetFullScreen"), boolArg(on));
    // Makes IsFullScreen follow the last request, as long as no scenario scripts its answer.
    fullScreen = on;
}

// ---- document
IZPdfFillSignManager* TestDocument::GetFillSignManager()
{
    return logged(*this, "GetFillSignManager", fillSignManager);
}
IZPdfMeasureController* TestDocument::GetMeasureController()
{
    return logged(*this, "GetMeasureController", measureController);
}
IZPdfCatalog* TestDocument::GetCatalog() { return logged(*this, "GetCatalog", catalog); }
IZPdfReadingOrder* TestDocument::GetReadingOrder()
{
    return logged(*this, "GetReadingOrder", readingOrder);
}
bool TestDocument::IsFormFillMode() { return logged(*this, "IsFormFillMode", formFillMode); }
int TestDocument::GetEditState() { return logged(*this, "GetEditState", editState); }
int32_t TestDocument::GetPageRotation(int32_t page)
{
    // A page without an entry in pageRotations counts as unrotated, since value falls back to zero
    // and adds nothing to the table.
    return logged(*this, "GetPageRotation", pageRotations.value(page), QString::number(page));
}

// ---- annotation manager
bool TestAnnotationManager::IsAnnotationEditing()
{
    return logged(*this, "IsAnnotationEditing", annotationEditing);
}
bool TestAnnotationManager::IsInking() { return logged(*this, "IsInking", inking); }
// The flag is kept by BeginMeasurementAt, AddMeasurePoint and FinishMeasurement, so the answer
// follows the steps the sink has taken.
bool TestAnnotationManager::IsMeasuring() { return logged(*this, "IsMeasuring", measuring); }
bool TestAnnotationManager::IsErasing() { return logged(*this, "IsErasing", erasing); }

void TestAnnotationManager::NudgeSelection(const PdfAnnotationSet& set, uint32_t key, int32_t step)
{
    // Gives the number of selected annotations, not their handles: three annotations moved by key
    // 39 and step 1 read "3 key=39 step=1".
    logCall(QStringLiteral("NudgeSelection"),
        QStringLiteral("%1 key=%2 step=%3").arg(set.size()).arg(key).arg(step));
}

void TestAnnotationManager::SetShiftPressed(bool pressed)
{
    logCall(QStringLiteral("SetShiftPressed"), boolArg(pressed));
}

// annotationEditing is left as it is, so IsAnnotationEditing keeps its answer until a test changes
// the field.
void TestAnnotationManager::EndAnnotationEditing()
{
    logCall(QStringLiteral("EndAnnotationEditing"));
}

bool TestAnnotationManager::GetEscapeLatch()
{
    return logged(*this, "GetEscapeLatch", escapeLatch);
}

void TestAnnotationManager::SetEscapeLatch(bool on)
{
    logCall(QStringLiteral("SetEscapeLatch"), boolArg(on));
    // The latch holds its value across calls, so what the sink sets on one key can be read back on
    // a later one through GetEscapeLatch.
    escapeLatch = on;
}

PdfAnnotationHandle TestAnnotationManager::GetParentAnnotation(const PdfAnnotationHandle& h)
{
    // Parents are found by the child's word1. An annotation without an entry answers an empty
    // handle, which IsValid rejects by default.
    const auto it = parents.find(h.word1);
    return logged(*this, "GetParentAnnotation",
        it == parents.end() ? PdfAnnotationHandle() : it->second, handleText(h));
}

uint32_t TestAnnotationManager::HasContextMenu(const PdfAnnotationHandle& h)
{
    // The set lists the exceptions: an annotation has a context menu unless its word1 is in
    // withoutMenu, so a new annotation needs no setup to show one.
    return logged(*this, "HasContextMenu", withoutMenu.count(h.word1) ? 0u : 1u, handleText(h));
}

void TestAnnotationManager::SetCurrentAnnotation(const PdfAnnotationHandle& h)
{
    logCall(QStringLiteral("SetCurrentAnnotation"), handleText(h));
    current = h;
}

bool TestAnnotationManager::IsBatchSignature(const PdfAnnotationHandle& h)
{
    return logged(*this, "IsBatchSignature", batchSignatures.count(h.word1) > 0, handleText(h));
}

// A pop-up note is numbered by its annotation's number plus 1000.
PdfAnnotationHandle TestAnnotationManager::GetPopupOf(const PdfAnnotationHandle& h)
{
    PdfAnnotationHandle popup = h;
    // Annotation 7 gets pop-up 1007; the other parts of the handle are copied unchanged. The
    // handle is computed and not looked up, so an answer here does not mean that a note is open.
    popup.word1 += 1000;
    return logged(*this, "GetPopupOf", popup, handleText(h));
}

// Takes the pop-up's handle and not the annotation's. The offset added by GetPopupOf is taken off
// again because openPopups holds annotation numbers: for pop-up 1007 it looks for 7. The two
// offsets must stay equal.
bool TestAnnotationManager::IsPopupOpen(const PdfAnnotationHandle& popup)
{
    return logged(
        *this, "IsPopupOpen", openPopups.count(popup.word1 - 1000) > 0, handleText(popup));
}

bool TestAnnotationManager::IsSignedSignatureField(const PdfAnnotationHandle& h)
{
    return logged(*this, "IsSignedSignatureField", signedFields.count(h.word1) > 0, handleText(h));
}

bool TestAnnotationManager::IsSignableSignatureField(const PdfAnnotationHandle& h)
{
    // Signable and signed are independent sets, so a field may be in both, in one or in neither.
    // Nothing here moves a field from one to the other when a signature is activated.
    return logged(
        *this, "IsSignableSignatureField", signableFields.count(h.word1) > 0, handleText(h));
}

void TestAnnotationManager::ActivateSignatureAt(const QPoint& point)
{
    logCall(QStringLiteral("ActivateSignatureAt"), pointArg(point.x(), point.y()));
}

// ---- editor and object editor
void TestEditor::SetTypewriterMode(bool on)
{
    logCall(QStringLiteral("SetTypewriterMode"), boolArg(on));
    // Read back by IsTypewriterMode. The text box and callout flags are not changed by it.
    typewriterMode = on;
}
int32_t TestEditor::GetSelectionKind(int32_t which)
{
    return logged(*this, "GetSelectionKind", selectionKind, QString::number(which));
}

bool TestObjectEditor::KeyDown(uint32_t key, uint32_t modifiers)
{
    // KeyDown and KeyUp share usesKeys as their default but are scripted by separate names, so a
    // scenario can have the editor take the press and not the release.
    return logged(*this, "KeyDown", usesKeys, QStringLiteral("%1 %2").arg(key).arg(modifiers));
}
bool TestObjectEditor::KeyUp(uint32_t key, uint32_t modifiers)
{
    return logged(*this, "KeyUp", usesKeys, QStringLiteral("%1 %2").arg(key).arg(modifiers));
}
bool TestObjectEditor::ContainsPoint(float x, float y)
{
    // The default depends on the point: it is tested against area, so a test sets one region and
    // gets hits and misses without scripting single calls.
    return logged(*this, "ContainsPoint", area.contains(QPointF(x, y)), pointArg(x, y));
}

// ---- panes, layout, tool controller
HRESULT TestViewPanes::OnKey(ZVIEW_HOST_KEY_ARGS)
{
    return offerKey(*this, message, key, modifiers);
}

HRESULT TestViewPanes::OnEvent(uint32_t id, int32_t param, int32_t extra)
{
    logCall(QStringLiteral("OnEvent"), QStringLiteral("%1 %2 %3").arg(id).arg(param).arg(extra));
    // The sink gets S_CMD_NOTHANDLED unless a scenario says otherwise, so by default a host event
    // counts as not taken by the panes.
    return scriptedResult(QStringLiteral("OnEvent"), S_CMD_NOTHANDLED);
}

HRESULT TestViewPanes::OnPaint(zpt::PainterExt*)
{
    logCall(QStringLiteral("OnPaint"));
    return scriptedResult(QStringLiteral("OnPaint"), S_CMD_NOTHANDLED);
}

void TestViewLayout::ZoomStepAt(bool zoomOut, double x, double y)
{
    // The zoom is not changed, so GetZoom gives the same answer after a step. The first argument
    // is the direction, followed by the point to zoom around.
    logCall(QStringLiteral("ZoomStepAt"), boolArg(zoomOut) + QLatin1Char(' ') + pointArg(x, y));
}
void TestViewLayout::HandleEvent776() { logCall(QStringLiteral("HandleEvent776")); }
IZPdfPageDisplay* TestViewLayout::GetPageDisplay()
{
    return logged(*this, "GetPageDisplay", pageDisplay);
}
void TestViewLayout::SyncToScrollOffset(bool vertical, double offset)
{
    // Records the axis and offset without changing scrolled, so a position reported here does not
    // show up in GetViewState.
    logCall(QStringLiteral("SyncToScrollOffset"),
        boolArg(vertical) + QLatin1Char(' ') + QString::number(offset));
}
void TestViewLayout::SetDisplayState(int32_t state)
{
    logCall(QStringLiteral("SetDisplayState"), QString::number(state));
}

// Answers the neighbouring page, or the current page itself when there is no neighbour. With three
// pages, forward from page 2 gives 3, which is out of range, so the answer is 2; backward from
// page 0 gives 0 in the same way.
void TestViewLayout::GetAdjacentPage(bool backward, int32_t* page)
{
    logCall(QStringLiteral("GetAdjacentPage"), boolArg(backward));
    // The call is logged even when it cannot be answered. In that case the caller's variable stays
    // as it was.
    if (!page || !view)
        return;
    const int32_t current = view->currentPage;
    // In 64 bits: a page the view was sent to may be any int.
    const int64_t next = backward ? int64_t(current) - 1 : int64_t(current) + 1;
    *page = answerOr(QStringLiteral("GetAdjacentPage"),
        next >= 0 && next < view->pageRects.size() ? int32_t(next) : current);
}

void TestViewLayout::GetPageMargins(double* vertical, double* other)
{
    logCall(QStringLiteral("GetPageMargins"));
    // The margin is scripted as one number and goes to the first output; the second is zero
    // regardless of the script.
    if (vertical)
        *vertical = answerOr(QStringLiteral("GetPageMargins"), pageMargin);
    if (other)
        *other = 0;
}

// Adds the step to scrolled when the scroll is allowed. Several steps add up, and GetViewState
// later turns the vertical sum into the position it reports.
bool TestViewLayout::ScrollBy(double dx, double dy, bool a, bool b, bool c)
{
    logCall(QStringLiteral("ScrollBy"),
        QStringLiteral("%1 %2 %3 %4 %5").arg(dx).arg(dy).arg(boolArg(a), boolArg(b), boolArg(c)));
    const bool moves = answerOr(QStringLiteral("ScrollBy"), scrolls);
    // A refused scroll must leave the position alone, since the sink is told that nothing moved.
    // There is no limit at the document's edges: scrolls or its script alone decides.
    if (moves)
        scrolled += QPointF(dx, dy);
    return moves;
}

bool TestViewLayout::IsContinuous()
{
    return logged(*this, "IsContinuous", answerOr(QStringLiteral("IsContinuous"), continuous));
}

void TestViewLayout::ScrollToPagePoint(int32_t page, double x, double y, bool flag)
{
    logCall(QStringLiteral("ScrollToPagePoint"),
        QStringLiteral("%1 %2 %3").arg(page).arg(pointArg(x, y)).arg(boolArg(flag)));
}

// The state's first word carries how far the view scrolled down.
void TestViewLayout::GetViewState(PdfViewState* out)
{
    // Scrolling down is a negative dy, so the sign is turned: ScrollBy with dy -120 on a fresh
    // layout leads to 120 here.
    logCall(QStringLiteral("GetViewState"));
    // A host keeps its scroll position in the int range whatever it was asked to scroll.
    const double down = -scrolled.y();
    // Converting a double outside the int range is undefined in C++, so the value is clamped
    // first; 3e9 becomes 2147483647. NaN passes through clamp unchanged and needs its own branch,
    // which answers 0. The state's other words are not written.
    if (out)
        out->hostWords[0] = std::isnan(down)
            ? 0
            : int32_t(std::clamp(down, double(std::numeric_limits<int32_t>::min()),
                double(std::numeric_limits<int32_t>::max())));
}

HRESULT TestViewTool::OnKey(ZVIEW_HOST_KEY_ARGS)
{
    return offerKey(*this, message, key, modifiers);
}
HRESULT TestViewTool::Paint(zpt::PainterExt*, const QRect* clip) { return offerPaint(*this, clip); }
void TestViewTool::OnAnnotationClick() { logCall(QStringLiteral("OnAnnotationClick")); }

// ---- view services
void TestDragOut::Cancel() { logCall(QStringLiteral("Cancel")); }

HRESULT TestFormEditTool::OnKey(ZVIEW_HOST_KEY_ARGS)
{
    return offerKey(*this, message, key, modifiers);
}
bool TestFormEditTool::NeedsPaint() { return logged(*this, "NeedsPaint", needsPaint); }
HRESULT TestFormEditTool::Paint(zpt::PainterExt*)
{
    logCall(QStringLiteral("Paint"));
    // S_OK is the default here, so once NeedsPaint has led the sink to this call, the tool reports
    // its painting as done unless scripted.
    return scriptedResult(QStringLiteral("Paint"), S_OK);
}

HRESULT TestTooltipWindow::Reset()
{
    // Clears neither the text item nor shownText. A text set before the reset is still there for
    // the next ShowAt.
    logCall(QStringLiteral("Reset"));
    return S_OK;
}

HRESULT TestTooltipWindow::GetTextItem(int32_t row, int32_t column, IZTooltipTextItem** out)
{
    logCall(QStringLiteral("GetTextItem"), QStringLiteral("%1 %2").arg(row).arg(column));
    if (!out)
        return E_POINTER;
    // The item is made on the first request and reused afterwards. Row and column are only logged,
    // so different cells share one item and the last text set is the one that counts.
    if (!m_item) {
        m_item = std::make_unique<TestTooltipTextItem>();
        // A plain pointer for reading the text; m_item remains the owner, so this pointer is valid
        // only as long as m_item holds the object.
        textItem = m_item.get();
    }
    // Adds a reference for the caller to release. The first reference is not handed over, because
    // the window goes on using the item itself.
    m_item->AddRef();
    *out = m_item.get();
    return S_OK;
}

HRESULT TestTooltipWindow::SetDuration(int32_t ms)
{
    logCall(QStringLiteral("SetDuration"), QString::number(ms));
    return S_OK;
}

HRESULT TestTooltipWindow::ShowAt(int32_t x, int32_t y)
{
    // Copies the text as it is at this moment, so SetText has to come before ShowAt to be seen,
    // and a later change leaves shownText alone. Without a text item the shown text is empty.
    shownText = textItem ? textItem->text : QString();
    logCall(QStringLiteral("ShowAt"), pointArg(x, y));
    return S_OK;
}

TestTooltipTextItem::TestTooltipTextItem()
    : HostObject(QStringLiteral("TooltipText"))
{
}
HRESULT TestTooltipTextItem::QueryInterface(REFIID iid, void** out)
{
    return answerOne(static_cast<IZTooltipTextItem*>(this), IID_IZTooltipTextItem, iid, out);
}
HRESULT TestTooltipTextItem::SetText(BSTR value)
{
    // Converted and stored before logging, so the log shows the text that ShowAt will read. The
    // quotes make an empty text or trailing spaces visible.
    text = fromBstr(value);
    logCall(QStringLiteral("SetText"), QLatin1Char('"') + text + QLatin1Char('"'));
    return S_OK;
}

int32_t TestPageView::GetRotation() { return logged(*this, "GetRotation", rotation); }

// Turns the page point as a page shown with that many quarter turns is turned.
QPointF TestPageView::PageToView(double x, double y, int32_t turns)
{
    logCall(QStringLiteral("PageToView"), QStringLiteral("%1 %2").arg(pointArg(x, y)).arg(turns));
    QSizeF page = pageSize;
    // A missing page size is derived from the shown rectangle. That one is already turned, so for
    // an odd number of turns width and height are swapped back: a page shown 200 by 100 after one
    // turn is 100 by 200 unturned.
    if (page.isEmpty())
        page = turns % 2 ? QSizeF(rect.height(), rect.width()) : rect.size();
    const double w = page.width();
    const double h = page.height();
    // Page points count upwards from the bottom, view points downwards from the top. On a page of
    // 100 by 200, point 10,20 maps to 10,180 unturned, 20,10 after one turn, 90,20 after two and
    // 180,90 after three. Neither zoom nor the place of rect in the view is applied.
    switch (turns) {
    case 1:
        return QPointF(y, x);
    case 2:
        return QPointF(w - x, y);
    case 3:
        return QPointF(h - y, w - x);
    // Also covers values other than 0 to 3: four turns, for instance, are treated as none and are
    // not reduced first.
    default:
        return QPointF(x, h - y);
    }
}

int32_t TestTextSelection::GetSegmentCount()
{
    return logged(*this, "GetSegmentCount", segmentCount);
}
int32_t TestTextSelection::GetCaret(int32_t* value, QRectF* caretRect)
{
    logCall(QStringLiteral("GetCaret"));
    // The outputs are zeroed whether or not there is a caret, so the return value alone tells the
    // two cases apart.
    if (value)
        *value = 0;
    if (caretRect)
        *caretRect = QRectF();
    return answerOr(QStringLiteral("GetCaret"), hasCaret ? 1 : 0);
}
void TestTextSelection::MoveCaretBy(int32_t step)
{
    logCall(QStringLiteral("MoveCaretBy"), QString::number(step));
}
void TestTextSelection::ExtendBy(int32_t step)
{
    logCall(QStringLiteral("ExtendBy"), QString::number(step));
}
bool TestTextSelection::ContainsPoint(int32_t x, int32_t y)
{
    // Depends on selectedArea only. SelectWordAt and the other selecting calls do not change that
    // area, so a test sets it directly.
    return logged(*this, "ContainsPoint", selectedArea.contains(QPoint(x, y)), pointArg(x, y));
}

int32_t TestFormManager::GetActiveMark() { return logged(*this, "GetActiveMark", activeMark); }
void TestFormManager::SetActiveMark(int32_t kind)
{
    logCall(QStringLiteral("SetActiveMark"), QString::number(kind));
    // Kept for GetActiveMark, so the sink can set a mark in one step and find it in the next. The
    // date kind is separate and is not reset here.
    activeMark = kind;
}
int32_t TestFormManager::GetActiveDateKind()
{
    return logged(*this, "GetActiveDateKind", activeDateKind);
}
void TestFormManager::SetActiveDateKind(int32_t kind)
{
    logCall(QStringLiteral("SetActiveDateKind"), QString::number(kind));
    activeDateKind = kind;
}

TestFillSignManager::TestFillSignManager(const QString& name)
    : HostObject(name)
{
    // The name is the caller's choice, but the kind is the same for every object of this class and
    // does not vary with it.
    setAnswerKind(QStringLiteral("FillSign"));
}
HRESULT TestFillSignManager::QueryInterface(REFIID iid, void** out)
{
    return answerOne(static_cast<IZPdfFillSignManager*>(this), IID_IZPdfFillSignManager, iid, out);
}
int32_t TestFillSignManager::GetCurrentKind()
{
    return logged(*this, "GetCurrentKind", currentKind);
}
void TestFillSignManager::SetCurrentKind(int32_t kind)
{
    logCall(QStringLiteral("SetCurrentKind"), QString::number(kind));
    // Read back by GetCurrentKind; the value is stored as given, without a check.
    currentKind = kind;
}
bool TestFillSignManager::CanDrag() { return logged(*this, "CanDrag", canDrag); }
void TestFillSignManager::EndInteraction() { logCall(QStringLiteral("EndInteraction")); }

TestMeasureController::TestMeasureController()
    : HostObject(QStringLiteral("MeasureController"))
{
}
HRESULT TestMeasureController::QueryInterface(REFIID iid, void** out)
{
    return answerOne(
        static_cast<IZPdfMeasureController*>(this), IID_IZPdfMeasureController, iid, out);
}
bool TestMeasureController::IsActive() { return logged(*this, "IsActive", active); }

TestPageDisplay::TestPageDisplay()
    : HostObject(QStringLiteral("PageDisplay"))
{
}
HRESULT TestPageDisplay::QueryInterface(REFIID iid, void** out)
{
    return answerOne(static_cast<IZPdfPageDisplay*>(this), IID_IZPdfPageDisplay, iid, out);
}
uint32_t TestPageDisplay::GetScrollInterval(int32_t kind)
{
    return logged(*this, "GetScrollInterval", scrollInterval, QString::number(kind));
}

TestScrollArea::TestScrollArea(const QString& name)
    : HostObject(name)
{
    // The horizontal and the other scroll area can carry different names in the log, while the
    // kind set here is common to both.
    setAnswerKind(QStringLiteral("ScrollArea"));
}
HRESULT TestScrollArea::QueryInterface(REFIID iid, void** out)
{
    return answerOne(static_cast<IZPdfScrollArea*>(this), IID_IZPdfScrollArea, iid, out);
}
HRESULT TestScrollArea::GetOffset(int32_t* value)
{
    logCall(QStringLiteral("GetOffset"));
    // The offset is written only after this check. It comes from the field as it stands: ScrollBy
    // on the layout does not update it, so a test that needs both to agree sets both.
    if (!value)
        return E_POINTER;
    *value = offset;
    return S_OK;
}

TestCatalog::TestCatalog()
    : HostObject(QStringLiteral("Catalog"))
{
}
HRESULT TestCatalog::QueryInterface(REFIID iid, void** out)
{
    return answerOne(static_cast<IZPdfCatalog*>(this), IID_IZPdfCatalog, iid, out);
}
// Replaces the caller's list, first with the areas field and then, if a scenario scripts the call,
// with the scripted areas alone.
HRESULT TestCatalog::GetAreas(std::vector<PdfCatalogArea>* out)
{
    logCall(QStringLiteral("GetAreas"));
    if (!out)
        return E_POINTER;
    *out = areas;
    // Scripted areas: page, x0, x1, y0, y1 for each.
    const QVariantList scripted = answerList(QStringLiteral("GetAreas"));
    // A script replaces the configured areas and is not added to them. One with fewer than five
    // values therefore yields an empty list.
    if (!scripted.isEmpty())
        out->clear();
    // Takes five values at a time and stops when fewer are left: twelve values give two areas and
    // the last two are ignored. Testing i + 4 keeps the highest index read inside the list.
    for (int i = 0; i + 4 < scripted.size(); i += 5)
        out->push_back(PdfCatalogArea { scripted[i].toUInt(), scripted[i + 1].toFloat(),
            scripted[i + 2].toFloat(), scripted[i + 3].toFloat(), scripted[i + 4].toFloat() });
    return S_OK;
}

TestReadingOrder::TestReadingOrder()
    : HostObject(QStringLiteral("ReadingOrder"))
{
}
HRESULT TestReadingOrder::QueryInterface(REFIID iid, void** out)
{
    return answerOne(static_cast<IZPdfReadingOrder*>(this), IID_IZPdfReadingOrder, iid, out);
}
bool TestReadingOrder::IsPanelMode() { return logged(*this, "IsPanelMode", panelMode); }
bool TestReadingOrder::IsReplaceTextMode()
{
    return logged(*this, "IsReplaceTextMode", replaceTextMode);
}
// Only the point is recorded. The mode flags stay as they are, so whether the sink sends moves
// here depends on what IsPanelMode and IsReplaceTextMode were set to answer.
void TestReadingOrder::OnPointerMove(int32_t x, int32_t y)
{
    logCall(QStringLiteral("OnPointerMove"), pointArg(x, y));
}
void TestReadingOrder::OnPointerRelease(int32_t x, int32_t y)
{
    logCall(QStringLiteral("OnPointerRelease"), pointArg(x, y));
}

// ---- main window and UI service
bool TestMainWindow::IsGraffitiMode() { return logged(*this, "IsGraffitiMode", graffitiMode); }
// Independent of the layout: SetDisplayState there is only logged and does not change this answer.
int32_t TestUiService::GetDisplayState() { return logged(*this, "GetDisplayState", displayState); }

} // namespace testhost
