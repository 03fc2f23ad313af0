/*
 * Completes a test view with the objects it works with and returns typed pointers to them in one
 * ViewRig. Objects of the expected test class that are already in place are reused, so a second
 * call on the same view hands back the same ones. Without a view nothing is created, and without a
 * document the text selection, form and media parts are skipped.
 */
#include "testhost/editing.h"
#include "testhost/gesture.h"
#include "testhost/layout_ops.h"
#include "testhost/testhost.h"
#include "testhost/view_services.h"

namespace testhost {

namespace {
// The test host's object behind an interface pointer it handed out, or a new one.
template <typename Concrete, typename Interface>
Concrete* existingOr(TestHost& host, Interface*& slot)
{
    // dynamic_cast gives null both for an empty slot and for an object of another class, so either
    // one is replaced by a new Concrete.
    if (auto* existing = dynamic_cast<Concrete*>(slot))
        return existing;
    auto* made = host.adopt(new Concrete);
    slot = made;
    return made;
}
} // namespace

TestHost::ViewRig TestHost::equipView(TestView* view, TestDocument* document)
{
    ViewRig rig;
    rig.view = view;
    rig.document = document;
    if (!view)
        return rig;
    if (document) {
        view->document = document;
        // Pages of a letter-sized document at 100 %, one under the other.
        if (view->pageRects.isEmpty()) {
            for (int i = 0; i < document->pageCount; ++i)
                view->pageRects.append(QRectF(10, 10 + i * 802, 612, 792));
        }
        rig.textSelection = existingOr<TestTextSelection>(*this, document->textSelection);
        rig.forms = existingOr<TestFormManager>(*this, document->formManager);
        if (!rig.forms->document)
            rig.forms->document = document;
        rig.media = existingOr<TestMediaManager>(*this, document->mediaManager);
    }
    if (!view->application)
        view->application = m_app;
    if (!view->frame.application)
        view->frame.application = m_app;
    if (auto* layout = dynamic_cast<TestViewLayout*>(view->layout)) {
        layout->view = view;
        rig.pageDisplay = existingOr<TestPageDisplay>(*this, layout->pageDisplay);
    }
    auto* panes = existingOr<TestViewPanes>(*this, view->panes);
    if (auto* pane = dynamic_cast<TestViewPane*>(panes->panes.value(15))) {
        rig.activePane = pane;
    } else {
        rig.activePane = adopt(new TestViewPane(15));
        panes->panes.insert(15, static_cast<IZPdfViewPane*>(rig.activePane));
    }
    if (auto* scroll = dynamic_cast<TestAutoScrollTool*>(rig.activePane->autoScroll))
        rig.autoScroll = scroll;
    else
        rig.activePane->autoScroll = rig.autoScroll = adopt(new TestAutoScrollTool);
    // Unlike pane 15, an entry of another class under key 1 is left in place, and rig.playTool is
    // then not set here.
    if (auto* play = dynamic_cast<TestPlayTool*>(panes->panes.value(1))) {
        rig.playTool = play;
    } else if (!panes->panes.contains(1)) {
        rig.playTool = adopt(new TestPlayTool);
        panes->panes.insert(1, static_cast<IZPdfPlayTool*>(rig.playTool));
    }
    rig.timers = existingOr<TestTimerService>(*this, view->timerService);
    rig.cursor = existingOr<TestCursorService>(*this, view->cursorService);
    // This slot belongs to the application, not the view, so views equipped by the same host share
    // one tooltip window. m_app must already exist, as it is dereferenced here.
    rig.tooltips = existingOr<TestTooltipWindow>(*this, m_app->tooltipWindow);
    if (auto* measure = dynamic_cast<TestMeasureObject*>(view->measureObject)) {
        rig.measure = measure;
    } else {
        rig.measure = adopt(new TestMeasureObject);
        view->measureObject = rig.measure;
    }
    return rig;
}

} // namespace testhost
