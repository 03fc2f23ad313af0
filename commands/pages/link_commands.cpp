#include "commands/pages/link_commands.h"

#include <algorithm>

#include "commands/annotation/annotation_tools.h"
#include "framework/host/annotmanager.h"
#include "framework/host/content_edit.h"
#include "framework/host/document.h"
#include "framework/host/link.h"
#include "framework/host/mainwindow.h"
#include "framework/host/ui.h"
#include "framework/host/view.h"
#include "framework/host/view_services.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/host_query.h"
#include "services/permissions.h"
#include "services/string_maps.h"
#include "services/usage_events.h"

using namespace moranehelper;

MORANE_COMMAND_INSTANCE(ZCommand_LinkMode)
MORANE_COMMAND_INSTANCE(ZCommand_EnterLinkMode)
MORANE_COMMAND_INSTANCE(ZCommand_DeleteAllHyperLink)
MORANE_COMMAND_INSTANCE(ZCommand_CreateLink)
MORANE_COMMAND_INSTANCE(ZCommand_EditLink)

namespace {

constexpr uint32_t kLinkDialog = 16484;
constexpr uint32_t kQuestionDialog = 16392;
constexpr int kConfirmed = 6;

void sendLinkTabEvent(const char* click)
{
    SendUsageEventField(QStringLiteral("pdf_addevalue_link_tab"), QStringLiteral("click"),
        QString::fromLatin1(click));
}

IZPdfLinkTool* linkToolOf(IZPdfView* view) { return view ? view->GetLinkTool() : nullptr; }

bool linkToolActive(IZPdfView* view)
{
    IZPdfLinkTool* link = linkToolOf(view);
    return link && link->IsActive();
}

bool mayAnnotate(IZDocument* document)
{
    return CheckDocumentPermission(document, PermAnnotate, true);
}

// Permission-password security without the annotate bit disables the command.
bool annotateLocked(IZDocument* document)
{
    return document && document->GetSecurityType() == 2
        && !(document->GetPermissions() & PermAnnotate);
}

// What the three link-tab commands start from; both present or the command stops.
struct TabContext {
    ComPtr<IZPdfMainWindow> mainWindow;
    IZDocument* document = nullptr;

    TabContext(IZApplication* app, const char* click)
        : mainWindow(PdfMainWindowOf(app))
        , document(app ? app->GetActiveDocument() : nullptr)
    {
        if (valid())
            sendLinkTabEvent(click);
    }
    bool valid() const { return mainWindow && document; }
};

void switchLinkToolOn(IZPdfMainWindow* mainWindow, IZPdfLinkTool* link)
{
    mainWindow->SetPointerMode(0);
    link->SetActive(true, true);
}

// Runs the link dialog with the record; 1 when it could not be shown.
int32_t runLinkDialog(IZApplication* app, const WCHAR* resource, const PdfLinkDialogData& record)
{
    IZUiService* ui = app->GetUiService();
    if (!ui)
        return 1;
    ZROStringsMapImpl params;
    params.add(u"resource", resource);
    ComPtr<IZDialog> dialog;
    if (FAILED(ui->CreateDialog(kLinkDialog, &params, 0, 0, &record, dialog.put())) || !dialog)
        return 1;
    dialog->Exec();
    return 0;
}

bool onOnePage(const PdfTextSegments& segments)
{
    return std::all_of(segments.begin(), segments.end(),
        [&](const PdfTextSegment& s) { return s.page == segments.first().page; });
}

// One rectangle around every piece of the selection, on the first piece's page.
PdfTextSegment unionOf(const PdfTextSegments& segments)
{
    float left = segments.first().x, top = segments.first().y;
    float right = left + segments.first().width, bottom = top + segments.first().height;
    for (const PdfTextSegment& s : segments) {
        left = std::min(left, s.x);
        top = std::min(top, s.y);
        right = std::max(right, s.x + s.width);
        bottom = std::max(bottom, s.y + s.height);
    }
    PdfTextSegment area;
    area.page = segments.first().page;
    area.x = left;
    area.y = top;
    area.width = right - left;
    area.height = bottom - top;
    area.firstIndex = -1;
    area.lastIndex = -1;
    const float corners[8] = { left, top, right, top, right, bottom, left, bottom };
    std::copy(std::begin(corners), std::end(corners), area.corners);
    return area;
}

PdfTextSegments selectedText(IZDocument* document)
{
    IZPdfTextSelection* selection = document->GetTextSelection();
    return selection ? selection->GetSegments() : PdfTextSegments();
}

IZPdfImageTool* activeImageTool(IZPdfView* view)
{
    IZPdfImageTool* tool = view->GetImageTool();
    return tool && tool->IsActive() ? tool : nullptr;
}

} // namespace

int32_t ZCommand_LinkMode::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    TabContext c(app, "1");
    if (!c.valid() || c.document->IsReadOnly())
        return 0;
    IZPdfLinkTool* link = linkToolOf(app->GetActiveView());
    if (!link)
        return 0;
    // Switching off needs no right.
    if (link->IsActive()) {
        link->SetActive(false, true);
        return 0;
    }
    if (mayAnnotate(c.document))
        switchLinkToolOn(c.mainWindow.get(), link);
    return 0;
}

int32_t ZCommand_LinkMode::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    item->SetChecked(app && linkToolActive(app->GetActiveView()) ? 1 : 0);
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    item->SetEnabled(document ? HasDocumentPermission(document, PermAnnotate) : 0);
    return 0;
}

int32_t ZCommand_EnterLinkMode::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    TabContext c(app, "1");
    if (!c.valid() || c.document->IsReadOnly() || !mayAnnotate(c.document))
        return 0;
    if (IZPdfLinkTool* link = linkToolOf(app->GetActiveView()))
        switchLinkToolOn(c.mainWindow.get(), link);
    return 0;
}

int32_t ZCommand_EnterLinkMode::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    if (!view) {
        item->SetEnabled(0);
        return 0;
    }
    item->SetEnabled(HasActiveDocument(app) && IsCommandAllowedInThumbnailMode(cmdId, app) ? 1 : 0);
    if (IZPdfLinkTool* link = linkToolOf(view))
        item->SetChecked(link->IsActive() ? 1 : 0);
    if (annotateLocked(app->GetActiveDocument()))
        item->SetEnabled(0);
    return 0;
}

int32_t ZCommand_DeleteAllHyperLink::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    TabContext c(app, "2");
    if (!c.valid() || c.document->IsReadOnly() || !mayAnnotate(c.document))
        return 0;
    IZPdfView* view = app->GetActiveView();
    if (!view)
        return 0;
    auto tr = [](const char* text) { return zCachedTr("pdf_ostrel", text); };
    ZROStringsMapImpl params;
    params.add(u"Tips", wstr(tr("All links will be removed, Do you want to continue?")));
    params.add(u"OKTips", wstr(tr("Confirm(F)")));
    params.add(u"ShowCancel", u"true");
    params.add(u"CancelTips", wstr(tr("Cancle(C)")));
    params.add(u"OKHotKey", u"F");
    params.add(u"CancelHotKey", u"C");
    IZUiService* ui = app->GetUiService();
    ComPtr<IZDialog> dialog;
    if (!ui || FAILED(ui->CreateDialog(kQuestionDialog, &params, 0, 0, nullptr, dialog.put()))
        || !dialog)
        return 1;
    if (dialog->Exec() != kConfirmed)
        return 0;
    if (IZPdfLinkTool* link = linkToolOf(view)) {
        link->DeleteAllLinks();
        link->SetActive(false, true);
    }
    return 0;
}

int32_t ZCommand_DeleteAllHyperLink::UpdateState(
    uint16_t cmdId, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    item->SetEnabled(HasActiveDocument(app) && IsCommandAllowedInThumbnailMode(cmdId, app) ? 1 : 0);
    if (app && annotateLocked(app->GetActiveDocument()))
        item->SetEnabled(0);
    return 0;
}

int32_t ZCommand_CreateLink::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    if (!document || !view || !app->GetMainWindow() || !document->GetAnnotationManager())
        return 0;
    QString entrance;
    GetShellEntryType(entrance, params);
    if (view->IsReadingMode())
        entrance += QStringLiteral("_readingmode");
    SendUsageEvent(QStringLiteral("pdf_func_source"),
        { { QStringLiteral("funcname"), QStringLiteral("createlink") },
            { QStringLiteral("source"), entrance },
            { QStringLiteral("type"), QStringLiteral("addevalue") } });

    PdfLinkDialogData record;
    const WCHAR* resource = nullptr;
    const PdfTextSegments text = selectedText(document);
    if (!text.isEmpty()) {
        // One link over several pages would land on the wrong page.
        if (!onOnePage(text))
            return 0;
        record.rects.append(unionOf(text));
        resource = u"2";
    } else if (IZPdfImageTool* objects = activeImageTool(view)) {
        objects->GetSelectionRects(&record.rects);
        resource = u"1";
    } else {
        return 0;
    }
    if (document->IsReadOnly() || !mayAnnotate(document))
        return 0;
    return runLinkDialog(app, resource, record);
}

int32_t ZCommand_CreateLink::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    if (!document || !view) {
        item->SetEnabled(0);
        return 0;
    }
    const PdfTextSegments text = selectedText(document);
    bool area = !text.isEmpty() && onOnePage(text);
    if (!area) {
        PdfTextSegments rects;
        IZPdfImageTool* objects = activeImageTool(view);
        area = objects && objects->GetSelectionRects(&rects);
    }
    item->SetEnabled(area ? HasDocumentPermission(document, PermAnnotate) : 0);
    return 0;
}

int32_t ZCommand_EditLink::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfView* view = app ? app->GetActiveView() : nullptr;
    IZPdfLinkTool* link = linkToolOf(view);
    if (!document || !view || !PdfMainWindowOf(app) || !document->GetAnnotationManager() || !link
        || !link->IsActive())
        return 0;
    PdfLinkDialogData record;
    record.mode = 1;
    record.link = link->GetSelectedLink();
    SendUsageEventField(QStringLiteral("pdf_addevalue_link_rightmenu"), QStringLiteral("rightmenu"),
        QStringLiteral("6"));
    if (document->IsReadOnly() || !mayAnnotate(document))
        return 0;
    return runLinkDialog(app, u"0", record);
}

int32_t ZCommand_EditLink::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 0;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    IZPdfAnnotationManager* manager = document ? document->GetAnnotationManager() : nullptr;
    const bool enabled = app && linkToolActive(app->GetActiveView()) && manager
        && !manager->GetSelectedAnnotation().empty();
    item->SetEnabled(enabled ? 1 : 0);
    return 0;
}
