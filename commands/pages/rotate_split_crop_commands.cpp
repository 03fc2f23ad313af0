#include "commands/pages/rotate_split_crop_commands.h"

#include <QSet>
#include <algorithm>

#include "commands/annotation/review_state_commands.h"
#include "commands/file_edit/content_edit_commands.h"
#include "commands/viewing/save_confirm.h"
#include "framework/host/annotmanager.h"
#include "framework/host/content_edit.h"
#include "framework/host/document.h"
#include "framework/host/editing.h"
#include "framework/host/mainwindow.h"
#include "framework/host/settings.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/event_names.h"
#include "services/host_query.h"
#include "services/permissions.h"
#include "services/settings_schema.h"
#include "services/usage_events.h"

MORANE_COMMAND_INSTANCE(ZCommand_RotatePages)
MORANE_COMMAND_INSTANCE(ZCommand_RotateDoc)
MORANE_COMMAND_INSTANCE(ZCommand_ClipPage)
MORANE_COMMAND_INSTANCE(ZCommand_SplitPage)

using namespace moranehelper;

namespace {

constexpr uint32_t kShowSplitPageEntrance = 0xE0020121;
constexpr uint32_t kAutoRotateCount = 0xE002016B;
constexpr int kClockwise = 1;
constexpr int kCounterClockwise = 3;

// A setting's value; 0 without the settings service.
int64_t settingValue(IZApplication* app, uint32_t id)
{
    ComPtr<IZSettingsService> settings;
    if (!app || FAILED(app->QueryService(IID_IZSettingsService, settings.putVoid())) || !settings)
        return 0;
    GetPdfSettingsSchema();
    return settings->GetValue(id, nullptr);
}

// The thumbnail layout with the thumbnail pane shown.
bool inThumbnailView(IZPdfView* view)
{
    IZPdfViewLayout* layout = view ? view->GetViewLayout() : nullptr;
    return layout && layout->GetPageLayout() == ThumbnailPageLayout
        && view->IsPaneShown(ThumbnailPane);
}

// The thumbnail pane when the view shows thumbnails; null otherwise.
ComPtr<IZPdfThumbnailPane> shownThumbnails(IZPdfView* view)
{
    if (!inThumbnailView(view))
        return ComPtr<IZPdfThumbnailPane>();
    IZPdfViewPanes* panes = view->GetPanes();
    return panes
        ? queryHost<IZPdfThumbnailPane>(panes->GetPane(ThumbnailPane), IID_IZPdfThumbnailPane)
        : ComPtr<IZPdfThumbnailPane>();
}

bool finishesPendingEdits(IZDocument* document)
{
    IZPdfAnnotationManager* annotations = document->GetAnnotationManager();
    return !annotations || annotations->FinishPendingEdits(1, 0, 0);
}

void sendRotateEvent(IZCommandParams* params, const char* ratio)
{
    QString source;
    GetShellEntryType(source, params);
    SendUsageEventFields(QStringLiteral("pdf_basicfunc_read_pagerotate"), QStringLiteral("source"),
        source, QStringLiteral("ratio"), QString::fromLatin1(ratio));
}

void cancelBusyImageTool(IZPdfView* view)
{
    if (IZPdfImageTool* image = view->GetImageTool(); image && image->IsBusy())
        image->Cancel();
}

// How the entrance of the page rotation chooses direction and pages.
enum class RotateSource { Selection, ThumbnailSelection, TargetPage };
struct RotateEntrance {
    int entrance;
    bool clockwise;
    RotateSource pages;
};
const RotateEntrance kRotateEntrances[] = {
    { 1, true, RotateSource::Selection },
    { 3, true, RotateSource::Selection },
    { 5, true, RotateSource::Selection },
    { 11, true, RotateSource::Selection },
    { 13, true, RotateSource::Selection },
    { 2, false, RotateSource::Selection },
    { 4, false, RotateSource::Selection },
    { 6, false, RotateSource::Selection },
    { 12, false, RotateSource::Selection },
    { 14, false, RotateSource::Selection },
    { 7, true, RotateSource::ThumbnailSelection },
    { 8, false, RotateSource::ThumbnailSelection },
    { 9, true, RotateSource::TargetPage },
    { 10, false, RotateSource::TargetPage },
};

RotateEntrance rotateEntrance(int entrance)
{
    for (const RotateEntrance& e : kRotateEntrances)
        if (e.entrance == entrance)
            return e;
    return { entrance, true, RotateSource::Selection };
}

PdfPageSelection pagesToRotate(IZApplication* app, IZPdfView* view, RotateSource source)
{
    PdfPageSelection selection;
    if (source == RotateSource::TargetPage) {
        const int32_t target = view->GetTargetPage();
        if (target != -1) {
            selection.isList = true;
            selection.pages.push_back(target);
            return selection;
        }
    }
    GetSelectedPages(selection, app, source == RotateSource::ThumbnailSelection);
    return selection;
}

// After the user turned pages a set number of times, a plain PDF is offered
// automatic rotation.
void offerAutoRotate(IZApplication* app, IZDocument* document, IZPdfView* view)
{
    const int64_t count = settingValue(app, kAutoRotateCount);
    if (count != document->GetPageRotationCount() || document->IsXfa())
        return;
    const int type = document->GetDocumentType();
    if (type == 1 || type == 2 || document->IsScanned(0))
        return;
    if (zrt::zcmc::support(QStringLiteral("EnableAiRotate")))
        view->OfferAutoRotate();
}

// The first page of a selection: the least listed one, or the range's first.
int32_t firstPageOf(const PdfPageSelection& selection)
{
    if (selection.isList)
        return selection.pages.empty()
            ? 0
            : *std::min_element(selection.pages.begin(), selection.pages.end());
    return selection.last - selection.first + 1 > 0 ? selection.first : 0;
}

// Whether page splitting may go on with a modified document: unsaved
// changes that are not only page splits are saved first.
bool savedBeforeSplitting(IZApplication* app, IZDocument* document)
{
    if (!document->IsModified())
        return true;
    IZPdfUndoStack* undo = document->GetUndoStack();
    if (!undo)
        return true;
    const QSet<QString> splitSteps { zCachedTr(
        "ZPdfSplitPageCmdReceiver", "PDFSegmentPage Complete") };
    if (undo->ConsistsOf(splitSteps) != 0)
        return true;
    return morane::SaveFileConfirm(app, SaveSourceSplitPage);
}

bool mayChangePages(IZDocument* document, const PdfPageSelection& selection)
{
    IZPdfMediaManager* media = document->GetMediaManager();
    return !media || media->PreparePagesChange(&selection);
}

// What the split and crop tools work with. Once all three are there,
// super-note mode is left before anything else.
struct ToolSwitch {
    IZMainWindow* mainWindow = nullptr;
    IZDocument* document = nullptr;
    IZPdfView* view = nullptr;
    explicit operator bool() const { return mainWindow && document && view; }
};

ToolSwitch beginToolSwitch(IZApplication* app, IZCommandParams* params)
{
    ToolSwitch parts;
    if (!app)
        return parts;
    parts.mainWindow = app->GetMainWindow();
    parts.document = app->GetActiveDocument();
    parts.view = app->GetActiveView();
    if (parts && parts.document->IsSuperNoteMode())
        ToggleSuperNoteMode(app, params);
    return parts;
}

// Where cropping was started from: its usage position and the tool's entrance kind.
struct ClipEntrance {
    int entrance;
    const char* position;
    int kind;
};
const ClipEntrance kClipEntrances[] = {
    { 1, "tab_edit", 1 },
    { 3, "tab_page", 2 },
    { 5, "thumbnail_list", 3 },
};

ClipEntrance clipEntrance(int entrance)
{
    for (const ClipEntrance& e : kClipEntrances)
        if (e.entrance == entrance)
            return e;
    return { entrance, "tab_edit", 0 };
}

} // namespace

namespace moranehelper {

bool IsSplitPageEntranceShown(IZApplication* app)
{
    ComPtr<IZSettingsService> settings;
    if (!app || FAILED(app->QueryService(IID_IZSettingsService, settings.putVoid())) || !settings)
        return false;
    GetPdfSettingsSchema();
    return settings->GetValue(kShowSplitPageEntrance, nullptr) != 0;
}

} // namespace moranehelper

int32_t ZCommand_RotateDoc::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document || !finishesPendingEdits(document))
        return 1;
    // Turning pages changes the page structure, as the selected-pages rotation does.
    if (!IsDocumentUnlocked(document, true) || document->IsReadOnly()
        || !CheckDocumentPermission(document, PermAssemble, true)
        || document->GetDocumentState() == 2)
        return 1;
    SendTriggerRoutinesInfo(QStringLiteral("Page|ClockwiseDoc"));
    sendRotateEvent(params, "2");
    PdfPageSelection all;
    all.first = 0;
    all.last = document->GetPageCount() - 1;
    document->RotatePages(&all, kClockwise, 0, 0);
    return 0;
}

int32_t ZCommand_RotateDoc::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item || !app)
        return 1;
    item->SetEnabled(HasDocumentPermission(app->GetActiveDocument(), PermAssemble));
    return 0;
}

int32_t ZCommand_RotatePages::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document || !finishesPendingEdits(document))
        return 1;
    IZPdfView* view = app->GetActiveView();
    if (!view || document->IsReadOnly() || !IsDocumentUnlocked(document, true)
        || !CheckDocumentPermission(document, PermAssemble, true))
        return 1;
    const int entranceValue = CommandEntrance(params, 3073);
    const RotateEntrance entrance = rotateEntrance(entranceValue);
    sendRotateEvent(params, entrance.clockwise ? "0" : "1");
    if (entranceValue == 1 || entranceValue == 2)
        SendUsageEventFields(QStringLiteral("pdf_basicfunc_thumbnail"), QStringLiteral("source"),
            QStringLiteral("1"), QStringLiteral("action"),
            entrance.clockwise ? QStringLiteral("8") : QStringLiteral("9"));
    if (document->GetDocumentState() == 2)
        return 1;
    const PdfPageSelection pages = pagesToRotate(app, view, entrance.pages);
    document->RotatePages(&pages, entrance.clockwise ? kClockwise : kCounterClockwise, 0, 0);
    document->CountPageRotation();
    offerAutoRotate(app, document, view);
    return 0;
}

int32_t ZCommand_RotatePages::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    if (zrt::zentrycontrol::isEntryNeedHide(QStringLiteral("cmd/RotatePages"))) {
        item->SetEnabled(0);
        return 0;
    }
    bool enabled = HasActiveDocument(app);
    if (const ComPtr<IZPdfThumbnailPane> thumbnails
        = shownThumbnails(app ? app->GetActiveView() : nullptr))
        enabled = !thumbnails->GetSelectedPages(false).isEmpty();
    item->SetEnabled(
        enabled && HasDocumentPermission(app ? app->GetActiveDocument() : nullptr, PermAssemble));
    return 0;
}

int32_t ZCommand_SplitPage::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const ToolSwitch parts = beginToolSwitch(app, params);
    if (!parts)
        return 1;
    IZMainWindow* mainWindow = parts.mainWindow;
    IZDocument* document = parts.document;
    IZPdfView* view = parts.view;
    if (IZPdfMeasureController* measure = document->GetMeasureController();
        measure && measure->IsMeasuring())
        measure->Stop();
    mainWindow->SetTool(0);
    cancelBusyImageTool(view);

    IZPdfSplitTool* split = view->GetSplitTool();
    if (!split)
        return 1;
    if (IZPdfPageClipTool* clip = view->GetPageClipTool(); clip && clip->IsActive())
        clip->SetActive(false, true);
    if (split->IsActive()) {
        split->Deactivate();
        view->Refresh(0);
        return 0;
    }
    if (!savedBeforeSplitting(app, document))
        return 1;
    if (!CheckDocumentPermission(document, PermModify, true) || document->IsReadOnly())
        return 1;
    PdfPageSelection selection;
    GetSelectedPages(selection, app, false);
    if (!mayChangePages(document, selection))
        return 1;
    if (inThumbnailView(view))
        mainWindow->SetThumbnailViewMode(false);
    EndFreeTextEditing(mainWindow, document, view, false);
    const int state = document->GetDocumentState();
    if (state != 0 && state != 6)
        return 1;

    switch (CommandEntrance(params, 42544)) {
    case 2:
        split->SetEntranceKind(1);
        SendUsageEventEntrance(
            QStringLiteral("pdf_addevalue_segmentedpage_enter"), QStringLiteral("source"), 4);
        break;
    case 4:
        split->SetEntranceKind(2);
        break;
    default:
        split->SetEntranceKind(0);
        SendUsageEventEntrance(
            QStringLiteral("pdf_addevalue_segmentedpage_enter"), QStringLiteral("source"), 3);
        break;
    }
    const int32_t first = firstPageOf(selection);
    if (document->GetEditKind() == 7)
        LeaveAllEditModes(mainWindow, document, false);
    view->GotoPage(first, false, false);
    if (IZPdfViewLayout* layout = view->GetViewLayout())
        layout->SetFitMode(3, false);
    mainWindow->SetPointerMode(0);
    split->SetPages(selection);
    split->Prepare();
    split->SetActive(true);
    view->Refresh(0);
    return 0;
}

int32_t ZCommand_SplitPage::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    if (!view) {
        item->SetEnabled(0);
        return 0;
    }
    item->SetEnabled(HasActiveDocument(app));
    item->SetVisible(IsSplitPageEntranceShown(app));
    if (IZPdfSplitTool* split = view->GetSplitTool())
        item->SetChecked(split->IsActive());
    if (const ComPtr<IZPdfThumbnailPane> thumbnails = shownThumbnails(view);
        thumbnails && thumbnails->GetSelectedPages(false).isEmpty())
        item->SetEnabled(0);
    IZDocument* document = app->GetActiveDocument();
    if (document && document->GetSecurityType() == 2 && !(document->GetPermissions() & PermModify))
        item->SetEnabled(0);
    return 0;
}

int32_t ZCommand_ClipPage::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const ToolSwitch parts = beginToolSwitch(app, params);
    if (!parts)
        return 1;
    IZMainWindow* mainWindow = parts.mainWindow;
    IZDocument* document = parts.document;
    IZPdfView* view = parts.view;
    if (IZPdfInteractionTool* tool = view->GetInteractionTool(); tool && tool->IsActive())
        tool->Deactivate();
    IZPdfPageClipTool* clip = view->GetPageClipTool();
    if (!clip)
        return 1;
    PdfPageSelection current;
    current.isList = true;
    current.pages.push_back(view->GetCurrentPage());
    if (!mayChangePages(document, current))
        return 1;
    int32_t target = -1;
    if (const ComPtr<IZPdfThumbnailPane> thumbnails = shownThumbnails(view);
        thumbnails && !thumbnails->IsSelectionEmpty())
        target = thumbnails->GetFocusPage();
    if (clip->IsActive()) {
        clip->SetActive(false, true);
        view->Refresh(0);
        return 0;
    }
    if (!CheckDocumentPermission(document, PermModify, true) || document->IsReadOnly())
        return 1;
    if (inThumbnailView(view))
        mainWindow->SetThumbnailViewMode(false);
    mainWindow->SetTool(0);
    mainWindow->SetPointerMode(0);
    cancelBusyImageTool(view);
    if (IZPdfSplitTool* split = view->GetSplitTool(); split && split->IsActive())
        split->Deactivate();
    document->SetSuperNoteMode(false, true);
    if (IZPdfPendingTask* task = document->GetPendingTask())
        task->Finish();
    clip->SetActive(true, true);
    const ClipEntrance entrance = clipEntrance(CommandEntrance(params, 42179));
    clip->SetEntranceKind(entrance.kind);
    SendUsageEventField(QStringLiteral("pdf_addevalue_croppage_enter"), QStringLiteral("source"),
        QString::fromLatin1(entrance.position));
    if (document->GetEditKind() == 7)
        LeaveAllEditModes(mainWindow, document, false);
    clip->SetTargetPage(target);
    view->Refresh(0);
    return 0;
}

int32_t ZCommand_ClipPage::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    if (!view) {
        item->SetEnabled(0);
        return 0;
    }
    IZDocument* document = app->GetActiveDocument();
    item->SetEnabled(document ? HasDocumentPermission(document, PermModify) : 0);
    if (IZPdfPageClipTool* clip = view->GetPageClipTool())
        item->SetChecked(clip->IsActive());
    if (const ComPtr<IZPdfThumbnailPane> thumbnails = shownThumbnails(view);
        thumbnails && thumbnails->GetSelectedPages(false).pageCount() != 1)
        item->SetEnabled(0);
    return 0;
}
