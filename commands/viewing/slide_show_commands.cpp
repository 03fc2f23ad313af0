/*
 * Toggles full screen and slide playing, runs the tools of a running show and reports their use as
 * usage events. UpdateState sets how a command's item looks and Execute acts; both look up the
 * active view afresh from the application. Full screen and slide playing share one Execute, which
 * calls the virtual ToggleMode. The slide list is the one that carries state: its UpdateState
 * builds and stores the entries, and its Execute resolves the picked index against that stored
 * list, so an update has to come before a pick.
 */
#include "commands/viewing/slide_show_commands.h"

#include <algorithm>

#include "framework/host/annotmanager.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/event_names.h"
#include "services/host_query.h"
#include "services/string_maps.h"
#include "services/usage_events.h"

using namespace moranehelper;

MORANE_COMMAND_INSTANCE(ZCommand_LastViewed)
MORANE_COMMAND_INSTANCE(ZCommand_Playback)
MORANE_COMMAND_INSTANCE(ZCommand_EndPlaySlide)
MORANE_COMMAND_INSTANCE(ZCommand_ShortcutToolbar)
MORANE_COMMAND_INSTANCE(ZCommand_ViewShowHelp)
MORANE_COMMAND_INSTANCE(ZCommand_SlidesList)
MORANE_COMMAND_INSTANCE(ZCommand_FullScreen)
MORANE_COMMAND_INSTANCE(ZCommand_PlaySlide)

namespace {

constexpr uint32_t kFullScreenId = 42110;
constexpr uint32_t kSlidesListId = 41232;
// The one entrance value reported as "bottomtool"; Execute reports every other value as
// "shortcut".
constexpr int32_t kBottomToolEntrance = 28;
constexpr int32_t kShortcutEntrance = 16;
constexpr int32_t kPlayToolPane = 1;
// Most entries a slide list keeps when the current page is found in it; a list of 60 or fewer
// stays whole.
constexpr int32_t kSlideWindow = 60;
constexpr int32_t kSlideWindowHalf = 30;
const QString kFullScreenEvent = QStringLiteral("pdf_basicfunc_read_fullscreen");
const QString kPageJumpEvent = QStringLiteral("pdf_basicfunc_playslide_pagejump");
const QString kRightMenu = QStringLiteral("playslide_rightmenu");

QString shellEntry(IZCommandParams* params)
{
    QString source;
    return GetShellEntryType(source, params);
}

IZPdfView* activeView(IZApplication* app) { return app ? app->GetActiveView() : nullptr; }

// False for a null view, so the result of activeView can be passed in unchecked. playsDocument
// also asks for a document.
bool isPlaying(IZPdfView* view) { return view && view->IsPlayingSlides(); }

// The view shows a document and plays slides.
bool playsDocument(IZPdfView* view)
{
    return view && view->GetDocument() && view->IsPlayingSlides();
}

// The view's play tool, with a reference; null when the view has no panes or no such pane.
ComPtr<IZPdfPlayTool> playToolOf(IZPdfView* view)
{
    IZPdfViewPanes* panes = view ? view->GetPanes() : nullptr;
    return queryHost<IZPdfPlayTool>(
        panes ? panes->GetPane(kPlayToolPane) : nullptr, IID_IZPdfPlayTool);
}

ComPtr<IZPdfOutline> outlineOf(IZPdfView* view)
{
    ComPtr<IZPdfOutline> outline;
    IZDocument* document = view ? view->GetDocument() : nullptr;
    // The null test comes first and keeps GetOutline from being called without a document. After a
    // failed call the pointer is reset, so callers need only test for null.
    if (!document || FAILED(document->GetOutline(outline.put())))
        outline.reset();
    return outline;
}

// The translation of "Page %d" with its first "%d" replaced: no translated
// text reaches a formatter.
QString pageTitle(const QString& pattern, int number)
{
    QString title = pattern;
    // With "Page %d" and 3, at is 5 and the two characters there give way to "3", which makes
    // "Page 3". A translation without "%d" comes back unchanged.
    const int at = title.indexOf(QLatin1String("%d"));
    if (at >= 0)
        title.replace(at, 2, QString::number(number));
    return title;
}

} // namespace

// ---- full screen and slide playing

int32_t ZCommand_FullScreen::Execute(
    int64_t hostArg, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    if (!acceptExecution())
        return 1;
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    if (!document || document->IsFullScreenRefused())
        return 1;
    // Virtual: for ZCommand_PlaySlide this flips slide playing, while the refusal checks above and
    // the reporting below stay common to both commands.
    ToggleMode(app, params);
    IZPdfView* view = activeView(app);
    if (!view)
        return 0;
    const int32_t entrance = QueryCommandInt(params, PropValue, kFullScreenId, hostArg);
    // Asked after the toggle, so this is the new state of the view and not the one the user
    // started from.
    if (view->IsFullScreen())
        SendUsageEventField(kFullScreenEvent, QStringLiteral("source"),
            entrance == kBottomToolEntrance ? QStringLiteral("bottomtool")
                                            : QStringLiteral("shortcut"));
    else
        SendUsageEventEntrance(kFullScreenEvent, QStringLiteral("exit"), kShortcutEntrance);
    return 0;
}

// Uses app without a null check, relying on Execute having found the active document first.
void ZCommand_FullScreen::ToggleMode(IZApplication* app, IZCommandParams* params)
{
    const ComPtr<IZDocumentWindow> window
        = queryHost<IZDocumentWindow>(app->GetActiveWindow(), IID_IZDocumentWindow);
    // Tested before the annotation manager is touched, so a window that blocks full screen also
    // keeps its pending operation and annotation editing.
    if (window && window->BlocksFullScreen())
        return;
    IZPdfView* view = activeView(app);
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    if (!view || !document)
        return;
    // Whatever the manager is in the middle of ends before the view changes.
    if (IZPdfAnnotationManager* manager = document->GetAnnotationManager()) {
        if (manager->IsPendingOperation())
            manager->EndPendingOperation();
        if (manager->IsAnnotationEditing())
            manager->EndAnnotationEditing();
    }
    // Kept from before the switch, because the test below needs the old state: the source event
    // goes out only on entering full screen.
    const bool full = view->IsFullScreen();
    view->SetFullScreen(!full);
    if (!full)
        SendUsageEventField(kFullScreenEvent, QStringLiteral("source"), shellEntry(params));
}

int32_t ZCommand_FullScreen::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    item->SetEnabled(HasActiveDocument(app));
    // Without a view only the enabled state is set; the check mark and the visibility are left as
    // they were.
    if (IZPdfView* view = activeView(app)) {
        item->SetChecked(view->IsFullScreen() ? 1 : 0);
        item->SetVisible(view->IsReadingMode() ? 0 : 1);
    }
    return 0;
}

// Runs inside the Execute inherited from ZCommand_FullScreen, so a document that refuses full
// screen never gets here.
void ZCommand_PlaySlide::ToggleMode(IZApplication* app, IZCommandParams* params)
{
    if (IZPdfView* view = activeView(app))
        view->SetPlayingSlides(!view->IsPlayingSlides());
    SendUsageEventField(QStringLiteral("pdf_basicfunc_playslide_enter"), QStringLiteral("source"),
        shellEntry(params));
}

int32_t ZCommand_PlaySlide::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    // A portfolio plays no slides.
    if (!document || document->IsCollection()) {
        // Returns with only the enabled state set; the check mark and the visibility are not
        // touched.
        item->SetEnabled(0);
        return 0;
    }
    item->SetEnabled(HasActiveDocument(app));
    if (IZPdfView* view = activeView(app))
        item->SetChecked(view->IsPlayingSlides() ? 1 : 0);
    item->SetVisible(IsReadingMode(app) ? 0 : 1);
    return 0;
}

// ---- slide-show tools

int32_t ZCommand_EndPlaySlide::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZPdfView* view = activeView(app);
    if (isPlaying(view))
        view->EndSlideShow();
    SendUsageEventField(
        QStringLiteral("pdf_basicfunc_playslide_exit"), QStringLiteral("source"), kRightMenu);
    return 0;
}

int32_t ZCommand_EndPlaySlide::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    // Off by default and switched on only for a running show, so a missing application or view
    // also leaves the item disabled.
    item->SetEnabled(0);
    if (isPlaying(activeView(app)))
        item->SetEnabled(1);
    return 0;
}

namespace {
// Going back to the page viewed last and playing back differ only in the
// play tool's two operations and the jump mode they report.
struct PlayJump {
    // Decides the enabled state in updateJump only; executeJump calls go without asking it.
    bool (IZPdfPlayTool::*can)();
    void (IZPdfPlayTool::*go)();
    const char* mode;
};
// The jumps share one usage event and are told apart by its mode: "5" here, "6" for playing back
// and "4" from the slide list.
const PlayJump kLastViewed { &IZPdfPlayTool::CanGoToLastViewed, &IZPdfPlayTool::GoToLastViewed,
    "5" };
const PlayJump kPlayback { &IZPdfPlayTool::CanPlayBack, &IZPdfPlayTool::PlayBack, "6" };

// Gives null unless the active view has a document and is playing slides, so executeJump and
// updateJump need a single test for all of these cases.
ComPtr<IZPdfPlayTool> jumpTool(IZApplication* app)
{
    IZPdfView* view = activeView(app);
    return playsDocument(view) ? playToolOf(view) : ComPtr<IZPdfPlayTool>();
}

int32_t executeJump(const PlayJump& jump, IZApplication* app, IZCommandParams* params)
{
    if (const ComPtr<IZPdfPlayTool> tool = jumpTool(app))
        (tool.get()->*jump.go)();
    SendUsageEventFields(kPageJumpEvent, QStringLiteral("source"), shellEntry(params),
        QStringLiteral("mode"), QString::fromLatin1(jump.mode));
    return 0;
}

int32_t updateJump(const PlayJump& jump, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    item->SetEnabled(0);
    if (const ComPtr<IZPdfPlayTool> tool = jumpTool(app))
        item->SetEnabled((tool.get()->*jump.can)() ? 1 : 0);
    return 0;
}
} // namespace

int32_t ZCommand_LastViewed::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    return executeJump(kLastViewed, app, params);
}

int32_t ZCommand_LastViewed::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    return updateJump(kLastViewed, app, item);
}

int32_t ZCommand_Playback::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    return executeJump(kPlayback, app, params);
}

int32_t ZCommand_Playback::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    return updateJump(kPlayback, app, item);
}

int32_t ZCommand_ViewShowHelp::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZPdfView* view = activeView(app);
    // Without a running show or a play tool no help is shown and no event is sent, yet the command
    // still returns 0.
    const ComPtr<IZPdfPlayTool> tool = isPlaying(view) ? playToolOf(view) : ComPtr<IZPdfPlayTool>();
    if (tool) {
        SendUsageEventField(QStringLiteral("pdf_basicfunc_playslide_help"), QStringLiteral("view"),
            QStringLiteral("0"));
        tool->ShowHelp();
    }
    return 0;
}

int32_t ZCommand_ShortcutToolbar::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZPdfView* view = activeView(app);
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfAnnotationManager* manager = document ? document->GetAnnotationManager() : nullptr;
    // playToolOf accepts a null view, which lets the one check below cover the view, the manager
    // and the tool before anything changes.
    const ComPtr<IZPdfPlayTool> tool = playToolOf(view);
    if (!view || !manager || !tool)
        return 1;
    // Read once, and its opposite is given to both the manager and the tool, which keeps the
    // remembered state and the visible toolbar in step.
    const bool shown = manager->IsPlayToolbarShown();
    manager->SetPlayToolbarShown(!shown);
    tool->SetToolbarVisible(!shown);
    // Carries the state from before the switch: "1" means the toolbar was shown and has just been
    // hidden.
    SendUsageEventField(QStringLiteral("pdf_basicfunc_playslide_quicktool"), QStringLiteral("set"),
        shown ? QStringLiteral("1") : QStringLiteral("0"));
    return 0;
}

int32_t ZCommand_ShortcutToolbar::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfAnnotationManager* manager = document ? document->GetAnnotationManager() : nullptr;
    if (!manager)
        return 1;
    if (item)
        item->SetChecked(manager->IsPlayToolbarShown() ? 1 : 0);
    return 0;
}

// ---- the slide list

std::vector<SlideItem> ZCommand_SlidesList::BuildSlideItems(IZPdfOutline* outline, IZPdfView* view)
{
    std::vector<SlideItem> items;
    // Both outline and view are used unchecked here; UpdateState returns early when either is
    // missing.
    const QVector<int64_t> nodes
        = outline->CollectNodes(outline->GetChildNodes(outline->GetRoot(), 0));
    if (!nodes.isEmpty()) {
        // Unusable nodes are left out, even when that leaves nothing.
        for (int64_t node : nodes) {
            if (outline->IsUsableNode(node))
                items.push_back(
                    { outline->GetTitle(node).toStdU16String(), outline->GetPage(node) });
        }
        return items;
    }
    const QString pattern = zCachedTr("pdf_morane", "Page %d", "PlayRightMenu_ByTitle");
    const int32_t count = view->GetPageCount();
    // Titles count from 1 while the stored page counts from 0: the first entry reads "Page 1" and
    // holds page 0.
    for (int32_t i = 0; i < count; ++i)
        items.push_back({ pageTitle(pattern, i + 1).toStdU16String(), i });
    return items;
}

// On entry offset and index describe the window chosen last time, on return the new one. When no
// entry shows page cur, index becomes -1 while the list and offset stay as they are, so the list
// can then be longer than 60.
void ZCommand_SlidesList::SelectSlideWindow(
    std::vector<SlideItem>& list, int32_t cur, int32_t* offset, int32_t* index)
{
    const int32_t n = int32_t(list.size());
    int32_t found = -1;
    // The entry chosen last stays chosen while it still shows the current page.
    if (*index >= 0) {
        // Turns the window position back into one in the full list: offset 40 and index 10 name
        // entry 50. The list was rebuilt since, so the entry must still exist and still show page
        // cur. Without this step a pick among several entries for the same page would fall back to
        // the first of them.
        const int64_t k = int64_t(*offset) + *index;
        if (k < n && list[size_t(k)].page == cur)
            found = int32_t(k);
    }
    if (found < 0) {
        const auto it = std::find_if(
            list.begin(), list.end(), [cur](const SlideItem& s) { return s.page == cur; });
        if (it == list.end()) {
            *index = -1;
            return;
        }
        found = int32_t(it - list.begin());
    }
    int32_t first = 0;
    int32_t size = n;
    if (n > kSlideWindow) {
        // The shorter side decides from which end the window is measured. With 100 entries and
        // found at 50, first is 50 - 30 = 20 and the window holds 20 to 79. With found at 90, only
        // 10 are left, so first is 90 + 10 - 60 = 40 and the window holds 40 to 99.
        const int32_t before = found;
        const int32_t after = n - found;
        first = before <= after ? found - std::min(before, kSlideWindowHalf)
                                : found + std::min(after, kSlideWindowHalf) - kSlideWindow;
        first = std::clamp(first, 0, n - kSlideWindow);
        size = kSlideWindow;
    }
    // The tail has to go first: erasing the front would shift the entries, and first + size would
    // no longer mark the end of the window. For a list that fits whole, both ranges are empty.
    list.erase(list.begin() + first + size, list.end());
    list.erase(list.begin(), list.begin() + first);
    *index = found - first;
    *offset = first;
}

int32_t ZCommand_SlidesList::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    item->SetEnabled(0);
    IZPdfView* view = activeView(app);
    if (!playsDocument(view))
        return 0;
    // Enabled before the outline is fetched, so without an outline the item stays enabled while
    // its list and m_slides keep their earlier contents.
    item->SetEnabled(1);
    const ComPtr<IZPdfOutline> outline = outlineOf(view);
    if (!outline)
        return 0;
    const int32_t cur = view->GetCurrentPage();
    m_slides = BuildSlideItems(outline.get(), view);
    // m_offset and m_index still hold the last window or pick at this point; they are what lets
    // the chosen entry survive the rebuild.
    SelectSlideWindow(m_slides, cur, &m_offset, &m_index);
    if (!m_slides.empty()) {
        ZAEOShellString* titles = ZAEOShellString::create();
        for (const SlideItem& s : m_slides)
            titles->Add(SysAllocString(s.title.c_str()));
        item->SetListItems(titles);
        // Gives up the reference held since create(), once the item has been handed the list.
        titles->Release();
        // An index of -1 means no entry shows the current page, and then no selection is set.
        if (m_index >= 0)
            item->SetListIndex(m_index);
    }
    return 0;
}

int32_t ZCommand_SlidesList::Execute(
    int64_t hostArg, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZPdfView* view = activeView(app);
    if (!playsDocument(view) || !outlineOf(view))
        return 0;
    // The entry picked in the list handed out last.
    const int32_t picked = QueryCommandInt(params, PropListIndex, kSlidesListId, hostArg);
    // The index counts within the shortened list in m_slides, not within the whole outline. Before
    // the first update that list is empty, so any pick is refused.
    if (picked < 0 || picked >= int32_t(m_slides.size()))
        return 1;
    const int32_t page = m_slides[size_t(picked)].page;
    // The page of an outline entry is taken over unchecked when the list is built, so it is tested
    // here; a page outside the document brings up a tip instead of a jump.
    if (page >= 0 && page < view->GetPageCount()) {
        // Remembered together with the m_offset of the same window, so the next update keeps this
        // very entry even if others show the same page.
        m_index = picked;
        view->GotoPage(page, true, true);
    } else {
        // Makes the next update search by the current page instead of holding on to an entry that
        // leads nowhere.
        m_index = -1;
        view->ShowTipUtf8(zCachedTr("pdf_morane", "Invalid outline").toUtf8().constData(), 1000, 0);
    }
    SendUsageEventFields(kPageJumpEvent, QStringLiteral("source"), kRightMenu,
        QStringLiteral("mode"), QStringLiteral("4"));
    return 0;
}
