#include "commands/viewing/page_layout_commands.h"

#include "commands/pages/page_edit_gate.h"
#include <QString>
#include <algorithm>
#include <cmath>

#include "framework/host/annotmanager.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/ui.h"
#include "framework/host/view.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/event_names.h"
#include "services/host_query.h"
#include "services/notify_records.h"
#include "services/usage_events.h"
#include "view/view_event.h"

MORANE_COMMAND_INSTANCE(ZCommand_PageProperty)
MORANE_COMMAND_INSTANCE(ZCommand_CurPageProperty)
MORANE_COMMAND_INSTANCE(ZCommand_Clockwise)
MORANE_COMMAND_INSTANCE(ZCommand_Counterclockwise)
MORANE_COMMAND_INSTANCE(ZCommand_FirstPage)
MORANE_COMMAND_INSTANCE(ZCommand_Previous)
MORANE_COMMAND_INSTANCE(ZCommand_NextPage)
MORANE_COMMAND_INSTANCE(ZCommand_LastPage)
MORANE_COMMAND_INSTANCE(ZCommand_SinglePageContinuous)
MORANE_COMMAND_INSTANCE(ZCommand_TwoPagesContinuous)
MORANE_COMMAND_INSTANCE(ZCommand_SeparateCover)
MORANE_COMMAND_INSTANCE(ZCommand_ContinuousRead)
MORANE_COMMAND_INSTANCE(ZCommand_NavigateBack)
MORANE_COMMAND_INSTANCE(ZCommand_NavigateForward)
MORANE_COMMAND_INSTANCE(ZCommand_TurnOrTransPageLeft)
MORANE_COMMAND_INSTANCE(ZCommand_TurnOrTransPageRight)
MORANE_COMMAND_INSTANCE(ZCommand_TurnOrTransPageTop)
MORANE_COMMAND_INSTANCE(ZCommand_TurnOrTransPageBottom)

using namespace moranehelper;

namespace {

constexpr uint32_t kTurnLeft = 1;
constexpr uint32_t kTurnTop = 2;
constexpr uint32_t kTurnRight = 4;
constexpr uint32_t kTurnBottom = 8;
constexpr uint32_t kTurnAtEdge = 32;
constexpr uint32_t kShowEndOfEarlierPage = 64;
constexpr uint32_t kNotifyScrolledByScreen = 792;
constexpr uint32_t kPagePropertiesDialog = 16486;
constexpr int kReadingModeEntrance = 36;

const QString kViewModeEvent = QStringLiteral("pdf_basicfunc_read_viewmode");
const QString kPageJumpEvent = QStringLiteral("pdf_basicfunc_read_pagejump");

QString shellEntry(IZCommandParams* params)
{
    QString source;
    return GetShellEntryType(source, params);
}

bool isEbook(IZDocument* document)
{
    if (!document)
        return false;
    const int type = document->GetDocumentType();
    return type == 1 || type == 2;
}

// The event with {"source": "readingmode"} while the view reads.
void readingModeEvent(IZPdfView* view, const QString& eventName)
{
    if (view && view->IsReadingMode())
        SendUsageEventEntrance(eventName, QStringLiteral("source"), kReadingModeEntrance);
}

void viewModeEvent(const QString& source, const char* mode)
{
    SendUsageEventFields(kViewModeEvent, QStringLiteral("source"), source, QStringLiteral("mode"),
        QString::fromLatin1(mode));
}

IZPdfViewLayout* layoutOf(IZPdfView* view) { return view ? view->GetViewLayout() : nullptr; }

void showPageProperties(IZApplication* app, const PdfPageSelection& selection)
{
    IZUiService* ui = app->GetUiService();
    ComPtr<IZDialog> dialog;
    if (!ui || FAILED(ui->CreateDialog(kPagePropertiesDialog, nullptr, 0, 0, nullptr, dialog.put()))
        || !dialog)
        return;
    dialog->SetPageSelection(&selection);
    dialog->Exec();
}

// An annotation's text is being edited, or a typewriter or mixed edit runs.
bool editingBlocksJump(IZDocument* document)
{
    IZPdfAnnotationManager* annotations = document->GetAnnotationManager();
    if (annotations && annotations->IsValid(annotations->GetEditingAnnotation()))
        return true;
    const int kind = document->GetEditKind();
    return kind == 7 || kind == 3;
}

bool annotationWorkBlocksTurn(IZDocument* document)
{
    if (isEbook(document))
        return true;
    IZPdfAnnotationManager* m = document->GetAnnotationManager();
    if (!m)
        return true;
    return m->IsEditingBusy() || m->IsCreatingBusy() || m->IsAnnotationEditing() || m->IsInking()
        || m->IsErasing() || m->IsValid(m->GetEditingAnnotation());
}

} // namespace

namespace moranehelper {

void SendPageJumpEvent(IZCommandParams* params, IZApplication* app, const QString& value)
{
    const QString source = shellEntry(params);
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    if (isEbook(document.get()))
        SendUsageEventFields(QStringLiteral("pdf_ebook_read_pagejump"), QStringLiteral("source"),
            source, QStringLiteral("ratio"), value);
    else if (source == QLatin1String("playslide_rightmenu"))
        SendUsageEventFields(QStringLiteral("pdf_basicfunc_playslide_pagejump"),
            QStringLiteral("source"), source, QStringLiteral("mode"), value);
    else
        SendUsageEventFields(
            kPageJumpEvent, QStringLiteral("source"), source, QStringLiteral("ratio"), value);
}

void TurnOrTranslatePage(IZPdfView* view, uint32_t code)
{
    IZPdfViewLayout* layout = layoutOf(view);
    if (!code || !layout)
        return;
    const QRectF viewport(view->GetViewportRect());
    const QRectF page = view->GetCurrentPageRect(0);
    const int32_t current = view->GetCurrentPage();
    int32_t target = -1;
    const float step = std::max(std::min(float(layout->GetZoom()) * 20.0f, 40.0f), 20.0f);
    const bool horizontal = code & (kTurnLeft | kTurnRight);
    const bool vertical = !horizontal && (code & (kTurnTop | kTurnBottom));
    double dx = 0;
    double dy = 0;
    bool jump = false;
    if (vertical) {
        if (page.top() >= viewport.top() && page.bottom() <= viewport.bottom()
            && (code & kTurnAtEdge)) {
            target = 0;
            layout->GetAdjacentPage(code & kTurnTop, &target);
            jump = true;
        } else {
            double margin = step;
            if (IZPdfScrollMarginProvider* margins = layout->GetScrollMarginProvider()) {
                double h = 0;
                margins->GetMargins(&h, &margin);
            }
            dy = std::fabs(viewport.height() - margin) * ((code & kTurnTop) ? 1 : -1);
            if (dy == 0)
                return;
        }
    } else if (horizontal) {
        if (page.left() >= viewport.left() && page.right() <= viewport.right()
            && (code & kTurnAtEdge)) {
            target = 0;
            layout->GetAdjacentPage(code & kTurnLeft, &target);
            jump = true;
        } else {
            dx = viewport.width() * ((code & kTurnLeft) ? 1 : -1);
            if (dx == 0)
                return;
        }
    } else {
        return;
    }
    if (!jump) {
        if (layout->ScrollBy(dx, dy, true, true, false)) {
            tvoPdfViewNotify record(kNotifyScrolledByScreen, view);
            view->Notify(&record);
            return;
        }
        const int pageLayout = layout->GetPageLayout();
        if (horizontal || (pageLayout != 2 && pageLayout != 3))
            return;
        target = 0;
        layout->GetAdjacentPage(dy > 0, &target);
        if (pageLayout == 3) {
            const int c = layout->IsSeparateCover() ? 1 : 0;
            if ((current + c) / 2 == (target + c) / 2)
                target = current;
        }
    }
    if (target == -1 || target == current)
        return;
    if (target < current && (code & kShowEndOfEarlierPage)) {
        double first = 0;
        double second = 0;
        layout->GetScrollOffsets(&first, &second);
        QRectF r;
        view->GetPageRect(&r, target, false);
        layout->ScrollToPagePosition(
            target, r.left(), r.height() - viewport.height() + first, false);
        return;
    }
    view->GotoPage(target, false, true);
}

} // namespace moranehelper

// ---- layout

namespace {
// The one- and two-page layouts: the layout value with and without continuous
// reading, and what the view-mode event reports.
struct PageLayoutChoice {
    int continuousRead;
    int plain;
    const char* eventValue;
    bool entranceDefaultsToTab;
};
constexpr PageLayoutChoice kSinglePage { 0, 2, "1", false };
constexpr PageLayoutChoice kTwoPages { 1, 3, "2", true };

int32_t choosePageLayout(
    const PageLayoutChoice& choice, IZCommandParams* params, IZApplication* app)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZPdfViewLayout* layout = layoutOf(view);
    if (!layout)
        return 1;
    layout->SetPageLayout(layout->IsContinuousRead() ? choice.continuousRead : choice.plain);
    readingModeEvent(view, kViewModeEvent);
    const QString source = shellEntry(params);
    viewModeEvent(
        source.isEmpty() && choice.entranceDefaultsToTab ? QStringLiteral("tab_start") : source,
        choice.eventValue);
    return 0;
}

bool isPageLayoutChoice(const PageLayoutChoice& choice, int pageLayout)
{
    return pageLayout == choice.continuousRead || pageLayout == choice.plain;
}
} // namespace

int32_t ZCommand_SinglePageContinuous::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    return choosePageLayout(kSinglePage, params, app);
}

int32_t ZCommand_SinglePageContinuous::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    item->SetEnabled(HasActiveDocument(app));
    IZPdfViewLayout* layout = layoutOf(app ? app->GetActiveView() : nullptr);
    if (layout)
        item->SetChecked(isPageLayoutChoice(kSinglePage, layout->GetPageLayout()));
    return 0;
}

int32_t ZCommand_TwoPagesContinuous::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    return choosePageLayout(kTwoPages, params, app);
}

namespace {
// The layout of a view showing more than one page, else null; Enabled 0 for
// a one-page document and nothing without a view.
IZPdfViewLayout* multiPageLayout(IZApplication* app, ICommandItem* item)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZPdfViewLayout* layout = layoutOf(view);
    if (!layout)
        return nullptr;
    if (view->GetPageCount() == 1) {
        item->SetEnabled(0);
        return nullptr;
    }
    item->SetEnabled(HasActiveDocument(app));
    return layout;
}
} // namespace

int32_t ZCommand_TwoPagesContinuous::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    if (IZPdfViewLayout* layout = multiPageLayout(app, item))
        item->SetChecked(isPageLayoutChoice(kTwoPages, layout->GetPageLayout()));
    return 0;
}

int32_t ZCommand_ContinuousRead::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZPdfViewLayout* layout = layoutOf(view);
    if (!layout)
        return 1;
    layout->SetContinuousRead(!layout->IsContinuousRead());
    readingModeEvent(view, kViewModeEvent);
    viewModeEvent(shellEntry(params), "0");
    return 0;
}

int32_t ZCommand_ContinuousRead::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    if (IZPdfViewLayout* layout = multiPageLayout(app, item))
        item->SetChecked(layout->IsContinuousRead());
    return 0;
}

int32_t ZCommand_SeparateCover::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZPdfViewLayout* layout = layoutOf(view);
    if (!layout)
        return 1;
    if (layout->GetPageLayout() != 1)
        layout->SetPageLayout(layout->IsContinuousRead() ? 1 : 3);
    layout->SetSeparateCover(!layout->IsSeparateCover());
    viewModeEvent(shellEntry(params), "3");
    readingModeEvent(view, kViewModeEvent);
    return 0;
}

int32_t ZCommand_SeparateCover::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    IZPdfViewLayout* layout = multiPageLayout(app, item);
    if (!layout)
        return 0;
    item->SetChecked(layout->IsSeparateCover());
    const int pageLayout = layout->GetPageLayout();
    const bool twoPages = pageLayout == 1 || pageLayout == 3;
    item->SetVisible(app->GetActiveView()->IsReadingMode() && !twoPages ? 0 : 1);
    return 0;
}

// ---- page jumps

int32_t ZCommand_PageJump::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    const Jump which = jump();
    const QString value = QString::number(int(which));
    if (which == JumpFirst || which == JumpLast) {
        if (view) {
            if (document && editingBlocksJump(document.get()))
                return 0;
            if (which == JumpFirst) {
                view->GotoPage(0, false, true);
            } else {
                view->GotoPage(view->GetPageCount() - 1, true, true);
                view->FinishPageJump();
            }
        }
        if (which == JumpFirst) {
            SendPageJumpEvent(params, app, value);
            readingModeEvent(view, kPageJumpEvent);
        } else {
            readingModeEvent(view, kPageJumpEvent);
            SendPageJumpEvent(params, app, value);
        }
        return 0;
    }
    if (view) {
        int32_t page = 0;
        if (IZPdfViewLayout* layout = view->GetViewLayout())
            layout->GetAdjacentPage(which == JumpPrevious, &page);
        view->GotoPage(page, true, true);
    }
    SendPageJumpEvent(params, app, value);
    if (isEbook(document.get()))
        SendUsageEventFields(QStringLiteral("pdf_ebook_read_pagejump"), QStringLiteral("source"),
            QStringLiteral("bottommenu"), QStringLiteral("ratio"), value);
    else
        readingModeEvent(view, kPageJumpEvent);
    return 0;
}

int32_t ZCommand_PageJump::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    int enabled = HasActiveDocument(app);
    if (IZPdfView* view = app ? app->GetActiveView() : nullptr) {
        const bool towardsStart = jump() == JumpFirst || jump() == JumpPrevious;
        const int32_t current = view->GetCurrentPage();
        if (towardsStart ? current == 0 : current == view->GetPageCount() - 1)
            enabled = 0;
    }
    item->SetEnabled(enabled);
    return 0;
}

// ---- history

int32_t ZCommand_Navigate::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    if (IZPdfNavigationHistory* history = document ? document->GetNavigationHistory() : nullptr) {
        if (forward())
            history->GoForward();
        else
            history->GoBack();
    }
    SendUsageEventFields(QStringLiteral("pdf_basicfunc_read_viewjump"), QStringLiteral("funcname"),
        QStringLiteral("view"), QStringLiteral("button"),
        forward() ? QStringLiteral("next_view") : QStringLiteral("previous_view"));
    return 0;
}

int32_t ZCommand_Navigate::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    IZPdfNavigationHistory* history = document ? document->GetNavigationHistory() : nullptr;
    const bool possible = history && (forward() ? history->CanGoForward() : history->CanGoBack());
    item->SetEnabled(possible);
    item->SetVisible(possible);
    return 0;
}

// ---- turn or translate

namespace {
int32_t turnOrTranslate(uint32_t direction, IZApplication* app)
{
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    if (!view)
        return 1;
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    if (document && annotationWorkBlocksTurn(document.get()))
        return 0;
    if (view->IsPlayingSlides()) {
        int32_t page = 0;
        if (IZPdfViewLayout* layout = view->GetViewLayout())
            layout->GetAdjacentPage(direction == kTurnLeft || direction == kTurnTop, &page);
        view->GotoPage(page, true, true);
        return 0;
    }
    const bool vertical = direction == kTurnTop || direction == kTurnBottom;
    TurnOrTranslatePage(view, direction | kTurnAtEdge | (vertical ? kShowEndOfEarlierPage : 0));
    return 0;
}
} // namespace

#define MORANE_TURN_EXECUTE(Name)                                                                  \
    int32_t Name::Execute(int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)       \
    {                                                                                              \
        return turnOrTranslate(GetDirection(), app);                                               \
    }
MORANE_TURN_EXECUTE(ZCommand_TurnOrTransPageLeft)
MORANE_TURN_EXECUTE(ZCommand_TurnOrTransPageRight)
MORANE_TURN_EXECUTE(ZCommand_TurnOrTransPageTop)
MORANE_TURN_EXECUTE(ZCommand_TurnOrTransPageBottom)

// ---- rotation

int32_t ZCommand_RotateView::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    if (app && app->GetActiveView())
        if (ZPdfViewEvent* sink = ZPdfViewEvent::ofActiveView(app))
            sink->rotatePages(clockwise());
    return 0;
}

// ---- page properties

int32_t ZCommand_CurPageProperty::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    if (!app)
        return 0;
    IZPdfView* view = app->GetActiveView();
    if (!app->GetActiveDocument() || !view)
        return 1;
    SendUsageEventEntrance(
        QStringLiteral("pdf_basicfunc_pageproperty_enter"), QStringLiteral("source"), 18);
    const int32_t page = view->GetTargetPage();
    if (page == -1)
        return 1;
    PdfPageSelection selection;
    selection.isList = true;
    selection.pages = { page };
    showPageProperties(app, selection);
    return 0;
}

int32_t ZCommand_CurPageProperty::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    item->SetEnabled(app && app->GetActiveDocument() && view && view->GetTargetPage() != -1);
    return 0;
}

int32_t ZCommand_PageProperty::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    if (!app)
        return 0;
    IZDocument* document = app->GetActiveDocument();
    IZPdfView* view = app->GetActiveView();
    if (!document || !view)
        return 1;
    // The Value of the page command family's leader, 3071.
    SendUsageEventEntrance(QStringLiteral("pdf_basicfunc_pageproperty_enter"),
        QStringLiteral("source"), CommandEntrance(params, 3071) == 2 ? 12 : 13);
    showPageProperties(app, SelectedPagesOfView(view, document, false));
    return 0;
}

int32_t ZCommand_PageProperty::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document) {
        item->SetEnabled(0);
        return 0;
    }
    // The reset range -1..-1 is no page.
    const PdfPageSelection selection = SelectedPagesOfView(app->GetActiveView(), document, true);
    item->SetEnabled(selection.pageCount() == 1);
    return 0;
}
