#include "testhost/view_services.h"

#include "testhost/editing.h"

namespace testhost {

// Each arg() fills the lowest-numbered marker left, so the calls must stay in this order. Message
// 513, button 0xFFFF, flags 0 at (-5, 20) gives "0x201 none 0 -5 20"; tests that compare log text
// depend on this exact form.
QString pointerArgs(uint32_t message, uint32_t button, uint32_t flags, int32_t x, int32_t y)
{
    return QStringLiteral("0x%1 %2 %3 %4 %5")
        .arg(message, 0, 16)
        .arg(button == 0xFFFF ? QStringLiteral("none") : QString::number(button))
        .arg(flags)
        .arg(x)
        .arg(y);
}

// The macro supplies the parameters message, button, flags, x and y. The log entry is written
// whether or not a result was scripted.
HRESULT offerPointer(const HostObject& object, ZVIEW_HOST_POINTER_ARGS)
{
    logCallOf(object, QStringLiteral("OnPointer"), pointerArgs(message, button, flags, x, y));
    return object.scriptedResult(QStringLiteral("OnPointer"), S_CMD_NOTHANDLED);
}

HRESULT offerCommand(const HostObject& object, uint32_t command)
{
    logCallOf(object, QStringLiteral("OnCommand"), QString::number(command));
    return object.scriptedResult(QStringLiteral("OnCommand"), S_CMD_NOTHANDLED);
}

// Only word1 reaches the log: 7 becomes "#7", and two handles that differ elsewhere read the same.
QString handleText(const PdfAnnotationHandle& handle)
{
    return handle.isEmpty() ? QStringLiteral("empty") : QStringLiteral("#%1").arg(handle.word1);
}

namespace {
// Both ids get the same pointer, which keeps the IUnknown identity COM asks for. Callers cast to
// the interface first, so that Interface is deduced as that type and not as the concrete class.
template <typename Interface>
HRESULT answerOne(Interface* self, const IID& iid, REFIID asked, void** out)
{
    return answerInterface({ { IID_IUnknown, self }, { iid, self } }, asked, out);
}
} // namespace

// An unnamed pane with id 15 is called "Pane15". Inside the initializers id means the parameter,
// so the base can use it before the member is set. The answer kind is the same for each pane,
// whatever its id or name.
TestViewPane::TestViewPane(int32_t id, const QString& name)
    : HostObject(name.isEmpty() ? QStringLiteral("Pane%1").arg(id) : name)
    , id(id)
{
    setAnswerKind(QStringLiteral("PaneN"));
}

HRESULT TestViewPane::QueryInterface(REFIID iid, void** out)
{
    // Without a tool, or with a null out, the query falls through to the ordinary table.
    if (iid == IID_IZPdfAutoScrollTool && autoScroll && out) {
        // The pane is the view's auto-scroll tool too.
        autoScroll->AddRef();
        *out = autoScroll;
        return S_OK;
    }
    return answerInterface({ { IID_IUnknown, static_cast<IZPdfViewPane*>(this) },
                               { IID_IZPaneInput, static_cast<IZPdfViewPane*>(this) },
                               { IID_IZPdfViewPane, static_cast<IZPdfViewPane*>(this) } },
        iid, out);
}

HRESULT TestViewPane::OnPointer(ZVIEW_HOST_POINTER_ARGS)
{
    // The answer is fixed before the callback runs, so whatever whenPointed changes affects later
    // events and not this one. The event's log entry also comes ahead of any that the callback
    // causes.
    const HRESULT r = offerPointer(*this, message, button, flags, x, y);
    if (whenPointed)
        whenPointed();
    return r;
}

HRESULT TestViewPane::OnCommand(uint32_t command) { return offerCommand(*this, command); }

int32_t TestViewPane::GetId()
{
    logCall(QStringLiteral("GetId"));
    // A scripted answer wins over the field, here and in the other getters built on answerOr.
    return answerOr<int32_t>(QStringLiteral("GetId"), id);
}

bool TestViewPane::IsDisabled()
{
    logCall(QStringLiteral("IsDisabled"));
    return answerOr<bool>(QStringLiteral("IsDisabled"), disabled);
}

// The tool constructors only hand up a log name and the one interface id that TestInputTool
// answers besides IUnknown; the shared behaviour lives in that template.
TestPageClipTool::TestPageClipTool()
    : TestInputTool(QStringLiteral("PageClipTool"), IID_IZPdfPageClipTool)
{
}

// The inherited IsActive reports the new state; refresh is only logged.
void TestPageClipTool::SetActive(bool on, bool refresh)
{
    logCall(QStringLiteral("SetActive"), boolArg(on) + QLatin1Char(' ') + boolArg(refresh));
    active = on;
}

TestSplitTool::TestSplitTool()
    : TestInputTool(QStringLiteral("SplitTool"), IID_IZPdfSplitTool)
{
}

// Leaves the separate editing flag as it was.
void TestSplitTool::Deactivate()
{
    logCall(QStringLiteral("Deactivate"));
    active = false;
}

TestPathMaskTool::TestPathMaskTool()
    : TestInputTool(QStringLiteral("PathMaskTool"), IID_IZPdfPathMaskTool)
{
}
TestLinkTool::TestLinkTool()
    : TestInputTool(QStringLiteral("LinkTool"), IID_IZPdfLinkTool)
{
}
TestDragOut::TestDragOut()
    : TestInputTool(QStringLiteral("DragOut"), IID_IZDragOut)
{
}
TestOverlayTool::TestOverlayTool()
    : TestInputTool(QStringLiteral("OverlayTool"), IID_IZPdfOverlayTool)
{
}
TestReadingOrderTool::TestReadingOrderTool()
    : TestInputTool(QStringLiteral("ReadingOrderTool"), IID_IZPdfReadingOrderTool)
{
}
TestAssistTool::TestAssistTool()
    : TestInputTool(QStringLiteral("AssistTool"), IID_IZPdfAssistTool)
{
}

// Not built on TestInputTool, so it has its own interface query and pointer forwarding, and no
// active flag.
TestFormEditTool::TestFormEditTool()
    : HostObject(QStringLiteral("FormEditTool"))
{
}

HRESULT TestFormEditTool::QueryInterface(REFIID iid, void** out)
{
    return answerOne(static_cast<IZPdfFormEditTool*>(this), IID_IZPdfFormEditTool, iid, out);
}

void TestFormEditTool::SetHitKind(uint16_t kind)
{
    logCall(QStringLiteral("SetHitKind"), QString::number(kind));
}

HRESULT TestFormEditTool::OnPointer(ZVIEW_HOST_POINTER_ARGS)
{
    return offerPointer(*this, message, button, flags, x, y);
}

TestSuperNoteLayer::TestSuperNoteLayer()
    : HostObject(QStringLiteral("SuperNoteLayer"))
{
}

HRESULT TestSuperNoteLayer::QueryInterface(REFIID iid, void** out)
{
    return answerOne(static_cast<IZSuperNoteLayer*>(this), IID_IZSuperNoteLayer, iid, out);
}

int32_t TestSuperNoteLayer::GetCurrentPage()
{
    logCall(QStringLiteral("GetCurrentPage"));
    return answerOr<int32_t>(QStringLiteral("GetCurrentPage"), currentPage);
}

// Changes no state: currentPage stays as it is, and the answer only tells the caller whether to
// redraw.
bool TestSuperNoteLayer::Deselect()
{
    logCall(QStringLiteral("Deselect"));
    return answerOr<bool>(QStringLiteral("Deselect"), redrawOnDeselect);
}

int32_t TestSuperNoteLayer::OnPointer(
    uint32_t message, uint32_t button, uint32_t flags, int32_t x, int32_t y, int32_t page)
{
    logCall(QStringLiteral("OnPointer"),
        pointerArgs(message, button, flags, x, y) + QStringLiteral(" page=%1").arg(page));
    // Two scripts can decide this: a plain value for "OnPointer" comes first, then a scripted
    // HRESULT, then "not handled".
    return answerOr<int32_t>(
        QStringLiteral("OnPointer"), scriptedResult(QStringLiteral("OnPointer"), S_CMD_NOTHANDLED));
}

// The point and page only reach the log; hitEverywhere decides for all of them alike.
bool TestSuperNoteLayer::HitTest(int32_t x, int32_t y, int32_t page)
{
    logCall(QStringLiteral("HitTest"), QStringLiteral("%1 %2 page=%3").arg(x).arg(y).arg(page));
    return answerOr<bool>(QStringLiteral("HitTest"), hitEverywhere);
}

TestTimerService::TestTimerService()
    : HostObject(QStringLiteral("TimerService"))
{
}

HRESULT TestTimerService::QueryInterface(REFIID iid, void** out)
{
    return answerOne(static_cast<IZViewTimerService*>(this), IID_IZViewTimerService, iid, out);
}

// No real timer starts and the delay is only logged. The first call writes 1 and the next writes
// 2. An id already in the variable is overwritten without being killed, so it stays in running. A
// null pointer uses up no id and leaves no log entry.
HRESULT TestTimerService::SetTimer(int32_t* id, int32_t delayMs)
{
    if (!id)
        return E_POINTER;
    *id = nextId++;
    running.insert(*id);
    logCall(QStringLiteral("SetTimer"), QStringLiteral("id=%1 delay=%2").arg(*id).arg(delayMs));
    return S_OK;
}

HRESULT TestTimerService::KillTimer(int32_t* id)
{
    if (!id)
        return E_POINTER;
    // Logging and removal both need the old id, so they come before -1 is written. An id that is
    // not running is still answered with S_OK.
    logCall(QStringLiteral("KillTimer"), QStringLiteral("id=%1").arg(*id));
    running.remove(*id);
    *id = -1;
    return S_OK;
}

TestCursorService::TestCursorService()
    : HostObject(QStringLiteral("CursorService"))
{
}

HRESULT TestCursorService::QueryInterface(REFIID iid, void** out)
{
    return answerOne(static_cast<IZCursorService*>(this), IID_IZCursorService, iid, out);
}

int32_t TestCursorService::GetCursor()
{
    logCall(QStringLiteral("GetCursor"));
    return answerOr<int32_t>(QStringLiteral("GetCursor"), cursor);
}

void TestCursorService::SetCursor(int32_t id)
{
    logCall(QStringLiteral("SetCursor"), QString::number(id));
    cursor = id;
}

int32_t TestCursorService::GetCursorPosX()
{
    logCall(QStringLiteral("GetCursorPosX"));
    return answerOr<int32_t>(QStringLiteral("GetCursorPosX"), position.x());
}

int32_t TestCursorService::GetCursorPosY()
{
    logCall(QStringLiteral("GetCursorPosY"));
    return answerOr<int32_t>(QStringLiteral("GetCursorPosY"), position.y());
}

TestTooltipWindow::TestTooltipWindow()
    : HostObject(QStringLiteral("TooltipWindow"))
{
}

HRESULT TestTooltipWindow::QueryInterface(REFIID iid, void** out)
{
    return answerOne(static_cast<IZTooltipWindow*>(this), IID_IZTooltipWindow, iid, out);
}

// A null filter is refused but still logged. The list holds bare pointers without a reference, so
// a filter must be removed before it is destroyed. One added twice is called twice for each
// record.
HRESULT TestTooltipWindow::AddNotifyFilter(IZCoreNotifyFilter* filter)
{
    logCall(QStringLiteral("AddNotifyFilter"));
    if (!filter)
        return E_POINTER;
    filters.append(filter);
    return S_OK;
}

// Drops one registration per call. S_FALSE, for a filter not in the list, still passes a SUCCEEDED
// check.
HRESULT TestTooltipWindow::RemoveNotifyFilter(IZCoreNotifyFilter* filter)
{
    logCall(QStringLiteral("RemoveNotifyFilter"));
    return filters.removeOne(filter) ? S_OK : S_FALSE;
}

HRESULT TestTooltipWindow::Hide()
{
    logCall(QStringLiteral("Hide"));
    return S_OK;
}

// Walks a copy, so a filter removed by an earlier one still gets this record, and one added
// meanwhile waits for the next. The filters' return values are ignored, so none can stop the
// record.
void TestTooltipWindow::deliver(tvoNotify* record)
{
    // A filter may remove itself while it runs.
    const QVector<IZCoreNotifyFilter*> current = filters;
    for (IZCoreNotifyFilter* filter : current)
        filter->OnNotify(record);
}

// The page number goes only into the name, such as "PageView3"; the answer kind is shared by all
// page views.
TestPageView::TestPageView(int32_t page, const QRectF& rect)
    : HostObject(QStringLiteral("PageView%1").arg(page))
    , rect(rect)
{
    setAnswerKind(QStringLiteral("PageViewN"));
}

HRESULT TestPageView::QueryInterface(REFIID iid, void** out)
{
    return answerOne(static_cast<IZPdfPageView*>(this), IID_IZPdfPageView, iid, out);
}

QRectF TestPageView::GetRect()
{
    logCall(QStringLiteral("GetRect"));
    return answerOr<QRectF>(QStringLiteral("GetRect"), rect);
}

TestPageObject::TestPageObject(int32_t page)
    : HostObject(QStringLiteral("PageObject%1").arg(page))
{
    setAnswerKind(QStringLiteral("PageObjectN"));
}

HRESULT TestPageObject::QueryInterface(REFIID iid, void** out)
{
    // The page's content editor stands behind the page object, as in the host.
    if (editor && iid == IID_IZObjectEditor && out) {
        // The caller gets its own reference to the editor; this object keeps only a bare pointer.
        editor->AddRef();
        *out = editor;
        return S_OK;
    }
    return answerOne(static_cast<IZPdfPageObject*>(this), IID_IZPdfPageObject, iid, out);
}

uint64_t TestPageObject::GetState()
{
    logCall(QStringLiteral("GetState"));
    return answerOr<uint64_t>(QStringLiteral("GetState"), state);
}

TestTextSelection::TestTextSelection()
    : HostObject(QStringLiteral("TextSelection"))
{
}

HRESULT TestTextSelection::QueryInterface(REFIID iid, void** out)
{
    return answerOne(static_cast<IZPdfTextSelection*>(this), IID_IZPdfTextSelection, iid, out);
}

void TestTextSelection::SetInputPoint(const QPoint& point)
{
    logCall(QStringLiteral("SetInputPoint"), QStringLiteral("%1 %2").arg(point.x()).arg(point.y()));
}

// Only the segments go. The rubber band in rect stays, so GetRect still answers it afterwards.
void TestTextSelection::Clear()
{
    logCall(QStringLiteral("Clear"));
    segments.clear();
}

QRect TestTextSelection::GetRect()
{
    logCall(QStringLiteral("GetRect"));
    return answerOr<QRect>(QStringLiteral("GetRect"), rect);
}

// Starts no selection: a test that needs a rubber band or segments sets those fields itself.
void TestTextSelection::BeginAt(int32_t x, int32_t y, bool rubberBand)
{
    logCall(QStringLiteral("BeginAt"),
        QStringLiteral("%1 %2 %3").arg(x).arg(y).arg(boolArg(rubberBand)));
}

TestFormManager::TestFormManager()
    : HostObject(QStringLiteral("FormManager"))
{
}

HRESULT TestFormManager::QueryInterface(REFIID iid, void** out)
{
    return answerOne(static_cast<IZPdfFormManager*>(this), IID_IZPdfFormManager, iid, out);
}

bool TestFormManager::IsMarkPending()
{
    logCall(QStringLiteral("IsMarkPending"));
    return answerOr<bool>(QStringLiteral("IsMarkPending"), markPending);
}

TestMediaManager::TestMediaManager()
    : HostObject(QStringLiteral("MediaManager"))
{
}

HRESULT TestMediaManager::QueryInterface(REFIID iid, void** out)
{
    return answerOne(static_cast<IZPdfMediaManager*>(this), IID_IZPdfMediaManager, iid, out);
}

int32_t TestMediaManager::GetEditState()
{
    logCall(QStringLiteral("GetEditState"));
    return answerOr<int32_t>(QStringLiteral("GetEditState"), editState);
}

// Looks up word1 alone, and an empty handle gets no special treatment.
bool TestMediaManager::IsAudio(const PdfAnnotationHandle& handle)
{
    logCall(QStringLiteral("IsAudio"), handleText(handle));
    return answerOr<bool>(QStringLiteral("IsAudio"), audio.contains(handle.word1));
}

// Passes no parent to QObject, so by default whoever creates the object must also delete it.
TestMeasureObject::TestMeasureObject()
    : HostObject(QStringLiteral("MeasureObject"))
{
}

// The log entry is the slot's only effect, and it is how a test can tell that the timeout arrived.
void TestMeasureObject::onMeasureFinishTimeout()
{
    logCall(QStringLiteral("onMeasureFinishTimeout"));
}

} // namespace testhost
