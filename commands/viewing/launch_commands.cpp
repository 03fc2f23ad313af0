/*
 * Starts new documents, scanning, invoice printing, settings, repair, labelling and two page
 * tests. Many commands do no more than send the main window a notify record with a request code;
 * the answer comes back in the same record. Labelling and replace text work against each other by
 * design: starting the labeller switches replace mode off, and replace text refuses to toggle
 * while the labeller runs. The invoice item keeps one process-wide flag between state queries.
 */
#include "commands/viewing/launch_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>

#include "commands/file_edit/file_helpers.h"
#include "commands/pages/delete_replace_pages_commands.h"
#include "commands/pages/page_edit_gate.h"
#include "commands/viewing/reading_order_commands.h"
#include "framework/host/content_edit.h"
#include "framework/host/document.h"
#include "framework/host/mainwindow.h"
#include "framework/host/services.h"
#include "framework/host/ui.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/event_names.h"
#include "services/host_query.h"
#include "services/notify_records.h"
#include "services/page_operation.h"
#include "services/permissions.h"
#include "services/string_maps.h"
#include "services/usage_events.h"

MORANE_COMMAND_INSTANCE(ZCommand_Scan2PDF)
MORANE_COMMAND_INSTANCE(ZCommand_NewBlankPage)
MORANE_COMMAND_INSTANCE(ZCommand_File2Pdf)
MORANE_COMMAND_INSTANCE(ZCommand_PdfElectronicInvoicePrint)
MORANE_COMMAND_INSTANCE(ZCommand_NewHtml2PdfPage)
MORANE_COMMAND_INSTANCE(ZCommand_NewClipboardFile)
MORANE_COMMAND_INSTANCE(ZCommand_DocRepair)
MORANE_COMMAND_INSTANCE(ZCommand_CustomSetting)
MORANE_COMMAND_INSTANCE(ZCommand_PdfTestNewPage)
MORANE_COMMAND_INSTANCE(ZCommand_PdfTestDelPage)
MORANE_COMMAND_INSTANCE(ZCommand_PdfTestNewPageFile)
MORANE_COMMAND_INSTANCE(ZCommand_RandomDraw)
MORANE_COMMAND_INSTANCE(ZCommand_AssistReplaceText)
MORANE_COMMAND_INSTANCE(ZCommand_AssistAutoAddLable)

using namespace moranehelper;

namespace {
// Request codes for the main window's Notify. kScanQuery is the one whose answer is read; the
// others are sent for their effect.
constexpr uint32_t kBlankDocumentOpened = 1080;
constexpr uint32_t kFromClipboard = 1088;
constexpr uint32_t kFilesToPdf = 1092;
constexpr uint32_t kPrintInvoices = 1096;
constexpr uint32_t kFromHtml = 1135;
constexpr uint32_t kScanQuery = 1072;
constexpr uint32_t kFromScanner = 1073;

// Sends a request to the main window; its answer field comes back.
uint32_t notifyMainWindow(IZMainWindow* mainWindow, uint32_t code, void* object = nullptr)
{
    // The record lives on this stack frame and its answer is read after Notify returns, so it is
    // valid only during the call. The object field carries the command's params or null.
    tvoPdfMainWindowNotify notify(code, mainWindow);
    notify.object = object;
    mainWindow->Notify(&notify);
    return notify.answer;
}

void notifyIfShown(IZApplication* app, uint32_t code)
{
    // Without an app or a main window the request is dropped silently, and the callers still
    // return 0.
    if (IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr)
        notifyMainWindow(mainWindow, code);
}

void route(const char* text) { SendTriggerRoutinesInfo(QString::fromLatin1(text)); }
} // namespace

// ---- new documents

int32_t ZCommand_NewBlankPage::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    if (!app)
        return 1;
    QString trigger;
    // The usage event is sent for this one file menu trigger. It goes out before the file exists,
    // so a creation that then fails is counted as well.
    if (GetTriggerProperty(app, params, QStringLiteral("id"), &trigger)
        && trigger == QLatin1String("RbFileMenuNewBlankFileMenu"))
        SendCreatePdfEvent(app, QStringLiteral("filemenu"), 2, QStringLiteral("default"), true);
    IZNewFileProvider* provider = app->GetNewFileProvider();
    if (!provider)
        return 1;
    BstrHolder path;
    // Everything but S_OK counts as a failure for CreateBlankFile, other success codes such as
    // S_FALSE included. The path lookup accepts any success code.
    if (FAILED(provider->GetPath(path.put())) || app->CreateBlankFile(path.get()) != S_OK)
        return 1;
    const ComPtr<IZDocumentManager> documents
        = queryHost<IZDocumentManager>(app->GetDocuments(), IID_IZDocumentManager);
    if (!documents)
        return 1;
    ComPtr<IZDocument> opened;
    // A blank file that did not open leaves every other document as it was.
    if (FAILED(documents->Open(path.get(), -1, 0, 0, 0, 65535, opened.put(), app->GetOpenFlags(),
            app->GetOpenContext(), 65535)))
        return 1;
    app->FinishNewFile(0, 0);
    // Marking the new document as modified makes the IsModified checks of other commands treat an
    // untouched blank page as unsaved, so they offer to save it first.
    if (const ComPtr<IZPdfDocument> created = ActivePdfDocumentOf(app)) {
        created->SetContentChanged(1);
        created->SetModified(true);
    }
    // The params travel as the record's object.
    if (IZMainWindow* mainWindow = app->GetMainWindow())
        notifyMainWindow(mainWindow, kBlankDocumentOpened, params);
    return 0;
}

// Shared with ZCommand_NewHtml2PdfPage. Neither registers Checked, so only
// Enabled is set.
int32_t ZCommand_NewBlankPage::UpdateState(uint16_t, int64_t, IZApplication*, ICommandItem* item)
{
    if (item)
        item->SetEnabled(1);
    return 0;
}

int32_t ZCommand_NewHtml2PdfPage::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    // Checked before the route, so a null app sends nothing.
    if (!app)
        return 0;
    route("Html2PDF");
    notifyIfShown(app, kFromHtml);
    return 0;
}

int32_t ZCommand_NewHtml2PdfPage::UpdateState(
    uint16_t cmdId, int64_t hostArg, IZApplication* app, ICommandItem* item)
{
    // Both items show the same state, so a change to the blank page's UpdateState changes this one
    // too.
    return ZCommand_NewBlankPage::Instance()->UpdateState(cmdId, hostArg, app, item);
}

int32_t ZCommand_NewClipboardFile::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    // Sent even when no main window can take the request.
    route("RbFileMenuClipboard2PdfMenu_PDFZZ");
    notifyIfShown(app, kFromClipboard);
    return 0;
}

// Enabled by an image, a non-empty text or a non-empty HTML on the clipboard;
// only whether they are there and empty is read.
int32_t ZCommand_NewClipboardFile::UpdateState(
    uint16_t, int64_t, IZApplication*, ICommandItem* item)
{
    if (!item)
        return 0;
    // Off from the start, so each early return below leaves the item disabled.
    item->SetEnabled(0);
    // The clipboard belongs to QGuiApplication and must not be used without one. The cast gives
    // null for a plain QCoreApplication and for no application at all.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 1;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!mime || !(mime->hasImage() || mime->hasText() || mime->hasHtml()))
        return 1;
    if (mime->hasText() && mime->text().isEmpty())
        return 1;
    if (mime->hasHtml() && mime->html().isEmpty())
        return 1;
    item->SetEnabled(1);
    return 0;
}

int32_t ZCommand_File2Pdf::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    notifyIfShown(app, kFilesToPdf);
    return 0;
}

int32_t ZCommand_File2Pdf::UpdateState(uint16_t, int64_t, IZApplication*, ICommandItem* item)
{
    if (!item)
        return 0;
    item->SetEnabled(1);
    // Visibility follows the product switch, while Enabled is on in either case.
    item->SetVisible(zrt::zcmc::support(QStringLiteral("PDFFile2Pdf")));
    return 0;
}

int32_t ZCommand_Scan2PDF::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    // Counted before the main window is looked up, so the event is sent even if no scan request
    // follows.
    SendUsageEventField(QStringLiteral("pdf_scan_search_enter"), QStringLiteral("source"),
        QStringLiteral("filemenu"));
    if (IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr)
        notifyMainWindow(mainWindow, kFromScanner, params);
    return 0;
}

int32_t ZCommand_Scan2PDF::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item || !app)
        return 0;
    item->SetEnabled(!app->IsScanUnavailable());
    // The main window answers 0 when the command is to be shown.
    if (IZMainWindow* mainWindow = app->GetMainWindow())
        item->SetVisible(notifyMainWindow(mainWindow, kScanQuery) == 0);
    return 0;
}

// ---- invoice printing

namespace {
// Once a state query found the invoice plugins usable it stays so for the process.
bool g_invoicePluginsAvailable = false;
} // namespace

int32_t ZCommand_PdfElectronicInvoicePrint::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZMainWindow* mainWindow = app ? app->GetMainWindow() : nullptr;
    if (!mainWindow)
        return 0;
    // The tool is reset before the operation check, so a refusal below does not bring the old one
    // back.
    mainWindow->SetTool(0);
    // The check applies to the Qn version; elsewhere the command goes straight on, with or without
    // a document.
    if (ZQnUtils::IsQnVersion()
        && !ZQnUtils::FireDocOperationEnable(app->GetActiveDocument(), 4, true))
        return 1;
    // Reported after the check, so refused attempts are not counted.
    SendUsageEventEntrance(
        QStringLiteral("pdf_addevalue_invoiceassistant_source"), QStringLiteral("source"), 6);
    notifyMainWindow(mainWindow, kPrintInvoices);
    return 0;
}

int32_t ZCommand_PdfElectronicInvoicePrint::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    // A document is not needed: with none open the item is enabled, and an open XFA document turns
    // it off.
    item->SetEnabled(document ? !document->IsXfa() : 1);
    // While the flag is false both plugins are asked on each update. Print enabled and manager
    // disabled sets it for good, and a manager enabled later no longer hides the item.
    if (!g_invoicePluginsAvailable) {
        // The manager plugin takes the job over where it runs.
        g_invoicePluginsAvailable
            = IsPluginEnabled(app, QString::fromLatin1(pluginid::invoicePrint))
            && !IsPluginEnabled(app, QString::fromLatin1(pluginid::invoiceManager));
    }
    item->SetVisible(g_invoicePluginsAvailable);
    // Returns 1 for as long as the item stays hidden.
    return g_invoicePluginsAvailable ? 0 : 1;
}

// ---- host dialogs and services

int32_t ZCommand_CustomSetting::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    // Only -1, no dialog result, becomes 1; closing the dialog in any other way gives 0.
    return ExecHostDialog(app, 16404, nullptr) == -1 ? 1 : 0;
}

int32_t ZCommand_CustomSetting::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    bool blocked = false;
    if (document) {
        PdfBlockingObjects objects;
        // Just the yes or no is used; the collected objects are dropped. Without a document
        // nothing blocks the settings.
        blocked = document->QueryBlockingObjects(&objects);
    }
    if (item)
        item->SetEnabled(!blocked);
    return 0;
}

int32_t ZCommand_DocRepair::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    // A missing app, document or service all end in a null repair pointer, so one test below
    // covers them.
    IZPdfRepairService* repair = document ? document->GetRepairService() : nullptr;
    if (!repair)
        return 0;
    // One command for both directions: a second run while a repair is going on stops it.
    // UpdateState shows the running repair as checked.
    if (repair->IsRepairing())
        repair->StopRepair();
    else
        repair->StartRepair();
    return 0;
}

int32_t ZCommand_DocRepair::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    // Including the item in this test lets the single check on repair guard the item calls below
    // as well.
    IZDocument* document = app && item ? app->GetActiveDocument() : nullptr;
    IZPdfRepairService* repair = document ? document->GetRepairService() : nullptr;
    if (!repair)
        return 0;
    item->SetVisible(repair->IsAvailable());
    item->SetChecked(repair->IsRepairing());
    return 0;
}

// ---- labelling and replace text

namespace {
// Takes the document of the active view, where the repair and invoice commands ask the app for its
// active document. The app must not be null; callers test it first.
IZDocument* viewDocument(IZApplication* app)
{
    IZPdfView* view = app->GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

bool labelling(IZDocument* document)
{
    // Null at either step means not running, so state queries can pass a null document.
    IZPdfAutoLabeler* labeler = document ? document->GetAutoLabeler() : nullptr;
    return labeler && labeler->IsRunning();
}

// Both commands: off without a document, and off on a document that may not
// be modified under a permission password (or one that refuses more).
int32_t assistState(IZDocument* document, ICommandItem* item, bool checked, bool refusesMore)
{
    // The item must not be null. A document that cannot be edited is turned off here only under
    // security type 2; with another type the item stays enabled and Execute does the refusing.
    bool enabled = document != nullptr;
    if (document
        && ((!CheckDocumentEditable(document, false) && document->GetSecurityType() == 2)
            || refusesMore)) {
        enabled = false;
        checked = false;
    }
    // A disabled item is never shown as checked.
    item->SetChecked(enabled && checked);
    item->SetEnabled(enabled);
    return 0;
}
} // namespace

int32_t ZCommand_AssistAutoAddLable::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    if (!app)
        return 1;
    IZDocument* document = viewDocument(app);
    IZPdfAutoLabeler* labeler = document ? document->GetAutoLabeler() : nullptr;
    // A labeller exists only if there was a document, so the editable check is not reached with a
    // null one.
    if (!labeler || !CheckDocumentEditable(document, true))
        return 0;
    if (IZPdfPendingTask* task = document->GetPendingTask()) {
        // The call toggles the panel, so it is made only when the panel is shown; without the test
        // it would open a closed one.
        if (task->IsReadingOrderShown())
            ToggleReadingOrderPanel(app);
        // Set to false rather than toggled, so replace mode is off whatever it was before the
        // labeller starts.
        task->SetReplaceTextMode(false);
    }
    labeler->Start(true);
    return 0;
}

int32_t ZCommand_AssistAutoAddLable::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    IZDocument* document = app ? viewDocument(app) : nullptr;
    // XFA and signed documents turn the labelling item off whatever their security type; replace
    // text passes false for this.
    const bool refused = document && (document->IsXfa() || document->IsSigned());
    return assistState(document, item, labelling(document), refused);
}

int32_t ZCommand_AssistReplaceText::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    if (!app)
        return 1;
    IZDocument* document = viewDocument(app);
    if (!CheckDocumentEditable(document, true))
        return 0;
    // Replace mode cannot be switched either way while the labeller runs; the result is 1 and the
    // task is left alone.
    if (labelling(document))
        return 1;
    IZPdfPendingTask* task = document->GetPendingTask();
    if (!task)
        return 0;
    // Each run flips the mode, and UpdateState shows it as the item's check mark.
    task->SetReplaceTextMode(!task->IsReplaceTextMode());
    return 0;
}

int32_t ZCommand_AssistReplaceText::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    IZDocument* document = app ? viewDocument(app) : nullptr;
    IZPdfPendingTask* task = document ? document->GetPendingTask() : nullptr;
    return assistState(document, item, task && task->IsReplaceTextMode(), false);
}

// ---- developer test commands

namespace {
// The developer command deletes at most the first eleven pages.
constexpr int32_t kTestDeleteLast = 10;
} // namespace

int32_t ZCommand_PdfTestDelPage::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document)
        return 0;
    if (!CheckPageEditAllowed(app, 0))
        return 1;
    const int32_t pages = document->GetPageCount();
    // The last index is inclusive and counts from zero. With 30 pages it is 10, so pages 0 to 10
    // go and 19 stay. With 12 pages one stays. With 11 it is 10 and 11 >= 11 refuses; with 5 it is
    // 4 and refuses too. An empty document gives -1 and is also refused.
    const int32_t last = std::min(kTestDeleteLast, pages - 1);
    // A document keeps at least one page.
    if (last + 1 >= pages) {
        ShowDeleteAllPagesTip(app);
        return 1;
    }
    PdfPageOperationRequest request;
    // Deletes one unbroken range from the first page on; the test above guarantees that at least
    // one page follows it.
    request.op = PageOpDelete;
    request.pages.first = 0;
    request.pages.last = last;
    document->ApplyPageOperation(&request, 0);
    return 0;
}

int32_t ZCommand_PdfTestNewPageFile::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    if (!ui)
        return 0;
    QString filter;
    BuildOpenFileFilter(filter);
    ZOpenSaveDlgParams map;
    map.init(u"", u"*", wstr(filter), 2, nullptr, 0x84246, u"", 0, 1);
    map.add(u"BusinessFrom", u"FD_Pdf_TestNewPageFile");
    ComPtr<IROStringsMap> values;
    // A dialog that reports no choice ends with 0, like a missing UI service.
    if (!ui->ShowFileDialog(0x3000, &map, values.put(), 0, 0))
        return 0;
    BstrHolder names;
    BstrHolder key(SysAllocString(u"FileNames"));
    // Having no value map and having no "FileNames" entry are treated alike and give 1.
    if (!values || FAILED(values->GetValueByKey(key.get(), names.put())))
        return 1;
    // The names are read; nothing is done with them.
    return 0;
}
