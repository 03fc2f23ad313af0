#include "commands/pages/insert_pages_commands.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <functional>

#include "commands/pages/page_edit_gate.h"
#include "framework/host/editing.h"
#include "framework/host/strings.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/edit_modes.h"
#include "services/file_filters.h"
#include "services/host_query.h"
#include "services/page_operation.h"
#include "services/permissions.h"
#include "services/string_maps.h"
#include "services/usage_events.h"

MORANE_COMMAND_INSTANCE(ZCommand_InsertBlankPages)
MORANE_COMMAND_INSTANCE(ZCommand_InsertPagesFromDoc)
MORANE_COMMAND_INSTANCE(ZCommand_InsertPagesFromDragFile)
MORANE_COMMAND_INSTANCE(ZCommand_InsertPagesFromPic)
MORANE_COMMAND_INSTANCE(ZCommand_InsertPagesFromScan)
MORANE_COMMAND_INSTANCE(ZCommand_InsertPagesFromClipboard)

namespace moranehelper {

void ShowPageTip(IZUiService* ui, const QString& tips)
{
    if (!ui)
        return;
    ZROStringsMapImpl params;
    params.add(u"Tips", wstr(tips));
    ComPtr<IZDialog> dialog;
    if (SUCCEEDED(ui->CreateDialog(16388, &params, 0, 0, nullptr, dialog.put())) && dialog)
        dialog->Exec();
}

bool CheckSourceNotXfa(IZApplication* app, IZPdfDocument* source, const WCHAR* tip)
{
    if (!app || !source)
        return false;
    if (!source->IsXfa())
        return true;
    IZUiService* ui = app->GetUiService();
    if (!ui)
        return true;
    ShowPageTip(ui, fromWide(tip));
    return false;
}

void ShowCertEncryptedSourceTip(IZUiService* ui)
{
    ShowPageTip(ui,
        zCachedTr("pdf_ostrel",
            "The document to be insert is cert encrypt,and you dont have modify permission."));
}

bool CheckSourceDocument(IZApplication* app, IZPdfDocument* source, const QString& xfaTip)
{
    if (!CheckSourceNotXfa(app, source, wstr(xfaTip)))
        return false;
    if (source->GetSecurityType() == 2 && !(source->GetPermissions() & PermAssemble)) {
        ShowCertEncryptedSourceTip(app->GetUiService());
        return false;
    }
    return true;
}

QString GetInsertFileTypeCode(const QString& path)
{
    // Built once; the position in the table is the code.
    static const QVector<QStringList> lists = {
        { QStringLiteral("pdf") },
        { QStringLiteral("txt"), QStringLiteral("text") },
        { QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe") },
        { QStringLiteral("png") },
        { QStringLiteral("gif") },
        { QStringLiteral("bmp") },
        { QStringLiteral("tif"), QStringLiteral("tiff") },
        { QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("tarvo") },
        { QStringLiteral("cellan"), QStringLiteral("xls"), QStringLiteral("xlsx"),
            QStringLiteral("csv") },
        { QStringLiteral("ppt"), QStringLiteral("pptx"), QStringLiteral("lmd") },
    };
    const QString suffix = QFileInfo(path).suffix();
    if (!suffix.isEmpty())
        for (int i = 0; i < lists.size(); ++i)
            if (lists[i].contains(suffix, Qt::CaseInsensitive))
                return QString::number(i + 1);
    return QStringLiteral("0");
}

} // namespace moranehelper

using namespace moranehelper;

namespace {

constexpr uint32_t kInsertDialog = 16408;
constexpr uint32_t kPickerFlags = 0x84206;
constexpr int kInsertionPointLimit = 50;
constexpr int kPictureLimit = 30;

QString tr(const char* text) { return zCachedTr("pdf_ostrel", text); }

PdfPageSelection insertionPoints(IZApplication* app, bool flag)
{
    PdfPageSelection points;
    GetSelectedPages(points, app, flag);
    return points;
}

// True when there are too many insertion points: the user was told so.
bool tooManyInsertionPoints(IZApplication* app, const PdfPageSelection& points, bool reportClick)
{
    if (points.pageCount() < kInsertionPointLimit)
        return false;
    IZUiService* ui = app->GetUiService();
    ZROStringsMapImpl params;
    params.add(u"Tips",
        wstr(tr("You have selected too many insertion points(>50). Please batches operations")));
    ComPtr<IZDialog> dialog;
    if (ui && SUCCEEDED(ui->CreateDialog(16388, &params, 0, 0, nullptr, dialog.put())) && dialog) {
        const int answer = dialog->Exec();
        if (reportClick)
            SendUsageEventField(QStringLiteral("pdf_addevalue_insertpage_fromfile_limittips"),
                QStringLiteral("click"), answer == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return true;
}

// Hands the request (and the map, when there is one) to the insert-pages
// dialog, which inserts. 0 once the dialog accepted the request and ran;
// 1 when it could not be created or refused the request.
int32_t runInsertDialog(IZApplication* app, IUnknown* params,
    const PdfPageOperationRequest& request, const std::function<void()>& whenAccepted = {})
{
    IZUiService* ui = app->GetUiService();
    ComPtr<IZDialog> dialog;
    if (!ui || FAILED(ui->CreateDialog(kInsertDialog, nullptr, 0, 0, nullptr, dialog.put()))
        || !dialog)
        return 1;
    if (params)
        dialog->SetParams(params);
    if (dialog->SetPageSelection(&request) != S_OK)
        return 1;
    if (whenAccepted)
        whenAccepted();
    dialog->Exec();
    return 0;
}

PdfPageOperationRequest requestOf(int32_t op, const PdfPageSelection& points)
{
    PdfPageOperationRequest request;
    request.op = op;
    request.pages = points;
    return request;
}

// Opens the chosen file as a source. False when it must not be used: a PDF
// that cannot be opened, or a source that fails the source checks.
bool openSource(IZApplication* app, const QString& path, ComPtr<IZPdfDocument>& source)
{
    const BstrHolder pathText(toBstr(path));
    source = ComPtr<IZPdfDocument>::adopt(app->OpenDocument(pathText.get(), 1));
    if (!source)
        return !path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    if (!CheckSourceDocument(
            app, source.get(), tr("Can not Insert XFA File to Current Document."))) {
        source.reset();
        return false;
    }
    return true;
}

QString mapValue(IROStringsMap* map, const QString& key)
{
    if (!map)
        return QString();
    const BstrHolder keyText(toBstr(key));
    BstrHolder value;
    if (FAILED(map->GetValueByKey(keyText.get(), value.put())))
        return QString();
    return value.toQString();
}

// The picker's filter index for the file type the control asked for.
int filterIndexOf(const QString& fileType)
{
    static const char* const withOffice[] = { "pdf", "word", "excel", "ppt", "txt", "image" };
    static const char* const withoutOffice[] = { "pdf", "txt", "image" };
    const bool office = IsPdfInsertSupported();
    const char* const* names = office ? withOffice : withoutOffice;
    const int count = office ? 6 : 3;
    for (int i = 0; i < count; ++i)
        if (fileType == QLatin1String(names[i]))
            return i + 2;
    return 1;
}

// Position of the scanner and clipboard inserts, with their route.
QString sendInsertRoute(int entrance)
{
    if (entrance == 1) {
        SendTriggerRoutinesInfo(QStringLiteral("CT_Thumbnail|InsertPages"));
        return QStringLiteral("thumbnail_insert");
    }
    SendTriggerRoutinesInfo(QStringLiteral("CT_Page|PDFZZ_InsertPages"));
    return QStringLiteral("tab_insert");
}

// Enabled of blank pages and pages from a file.
int32_t permissionState(IZApplication* app, ICommandItem* item)
{
    if (!app || !item)
        return 1;
    IZDocument* document = app->GetActiveDocument();
    item->SetEnabled(document && HasDocumentPermission(document, PermAssemble));
    return 0;
}

// Enabled of a signed document (never), an unsigned one (the assemble right)
// or none (always).
int enabledUnlessSigned(IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    if (!document)
        return 1;
    if (document->IsSigned())
        return 0;
    return HasDocumentPermission(document, PermAssemble) ? 1 : 0;
}

// Whether the clipboard holds a picture or non-empty text; without a GUI
// application there is no clipboard.
bool clipboardHasContent()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime || (!mime->hasImage() && !mime->hasText()))
        return false;
    return !(mime->hasText() && mime->text().isEmpty());
}

} // namespace

int32_t ZCommand_InsertBlankPages::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    if (!CheckPageEditAllowed(app, ConfirmSaveInsertPages))
        return 1;
    const int entrance = CommandEntrance(params, 3069);
    const PdfPageSelection points = insertionPoints(app, entrance == 3);
    if (tooManyInsertionPoints(app, points, true))
        return 1;
    if (entrance == 2)
        SendUsageEventFields(QStringLiteral("pdf_basicfunc_thumbnail"), QStringLiteral("source"),
            QStringLiteral("1"), QStringLiteral("action"), QStringLiteral("3"));
    ZROStringsMapImpl dialogParams;
    dialogParams.add(u"Position", wstr(QString::number(entrance)));
    return runInsertDialog(app, &dialogParams, requestOf(PageOpInsertBlank, points), [entrance] {
        SendUsageEventField(QStringLiteral("pdf_addevalue_insertpage_blankpage_enter"),
            QStringLiteral("source"), GetPageEntrancePositionName(entrance));
    });
}

int32_t ZCommand_InsertBlankPages::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    return permissionState(app, item);
}

int32_t ZCommand_InsertPagesFromDoc::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const int entrance = CommandEntrance(params, 3069);
    QString fileType;
    if (!GetTriggerProperty(app, params, QStringLiteral("filetype"), &fileType))
        fileType.clear();
    if (entrance == 2)
        SendUsageEventFields(QStringLiteral("pdf_basicfunc_thumbnail"), QStringLiteral("source"),
            QStringLiteral("1"), QStringLiteral("action"), QStringLiteral("4"));
    else if (entrance == 8)
        SendUsageEventField(QStringLiteral("pdf_addevalue_insertpage_fromfile_enter"),
            QStringLiteral("source"), QStringLiteral("rightmenu"));
    if (!CheckPageEditAllowed(app, ConfirmSaveInsertPages))
        return 1;
    const PdfPageSelection points = insertionPoints(app, entrance == 3);
    if (tooManyInsertionPoints(app, points, true))
        return 1;

    QString filter = GetAllSupportedFilesFilter() + GetPdfFilesFilter();
    if (IsPdfInsertSupported())
        filter += GetWordFilesFilter() + GetSpreadsheetFilesFilter() + GetPresentationFilesFilter();
    filter += GetTextFilesFilter() + GetImageTypesFilter();
    const std::wstring wideFilter = filter.toStdWString();
    BstrHolder chosen;
    ComPtr<IROStringsMap> result;
    app->BrowseForFile(
        chosen.put(), kPickerFlags, &wideFilter, filterIndexOf(fileType), 1, result.put());
    const QString path = chosen.toQString();
    if (path.isEmpty())
        return 1;
    ComPtr<IZPdfDocument> source;
    if (!openSource(app, path, source))
        return 1;

    ZROStringsMapImpl dialogParams;
    dialogParams.add(u"Position", wstr(QString::number(entrance)));
    dialogParams.add(u"FilterIndex", wstr(mapValue(result.get(), QStringLiteral("FilterIndex"))));
    PdfPageOperationRequest request = requestOf(PageOpInsertFile, points);
    request.path = path;
    request.setSource(source.get());
    return runInsertDialog(app, &dialogParams, request, [&] {
        QString position = GetPageEntrancePositionName(entrance);
        if (!fileType.isEmpty())
            position += QLatin1Char('_') + fileType;
        SendUsageEventFields(QStringLiteral("pdf_addevalue_insertpage_fromfile_enter"),
            QStringLiteral("source"), position, QStringLiteral("file_type"),
            GetInsertFileTypeCode(path));
    });
}

int32_t ZCommand_InsertPagesFromDoc::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    return permissionState(app, item);
}

int32_t ZCommand_InsertPagesFromDragFile::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    if (!ui)
        return 1;
    if (!CheckPageEditAllowed(app, ConfirmSaveInsertPages)) {
        IZDocument* document = app->GetActiveDocument();
        if (document && document->GetSecurityType() == 2)
            ShowCertEncryptedSourceTip(ui);
        return 1;
    }
    PdfPageSelection points = insertionPoints(app, false);
    ZROStringsMapImpl dialogParams;
    dialogParams.add(u"Position", u"6");
    if (zrt::zcmc::support(QStringLiteral("DragInsertFileSilence"))) {
        dialogParams.add(u"InsertSilence", u"true");
        // The silent insert goes before the first listed page.
        if (points.isList && !points.pages.empty())
            --points.pages.front();
    }
    if (tooManyInsertionPoints(app, points, true))
        return 1;

    if (!app->GetDocuments())
        return 1;
    const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app);
    IZPdfPageSelection* selection = document ? document->GetPageSelection() : nullptr;
    QString path;
    int32_t dropped = 0;
    if (!selection || !selection->GetDroppedFile(&dropped, &path))
        return 1;
    ComPtr<IZPdfDocument> source;
    if (!openSource(app, path, source))
        return 1;

    PdfPageOperationRequest request = requestOf(PageOpInsertFile, points);
    request.path = path;
    request.setSource(source.get());
    return runInsertDialog(app, &dialogParams, request, [&path] {
        SendUsageEventFields(QStringLiteral("pdf_addevalue_insertpage_fromfile_enter"),
            QStringLiteral("source"), QStringLiteral("draginsertfile"), QStringLiteral("file_type"),
            GetInsertFileTypeCode(path));
    });
}

int32_t ZCommand_InsertPagesFromPic::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication* app)
{
    if (!CheckPageEditAllowed(app, ConfirmSaveInsertPages) || !app->GetUiService())
        return 1;
    const PdfPageSelection points = insertionPoints(app, false);
    if (tooManyInsertionPoints(app, points, false))
        return 1;
    const std::wstring filter = (GetSupportedImagesFilter() + GetImageTypesFilter()).toStdWString();
    BstrHolder chosen;
    ComPtr<IROStringsMap> result;
    app->BrowseForFiles(chosen.put(), kPickerFlags, &filter, 1, result.put());
    const QString paths = chosen.toQString();
    if (paths.isEmpty())
        return 1;
    // Empty parts count: the host inserts what the picker said.
    if (paths.split(QLatin1Char('|')).size() > kPictureLimit) {
        ShowPageTip(app->GetUiService(), tr("Insert Pdf file page Too Large"));
        return 1;
    }
    PdfPageOperationRequest request = requestOf(PageOpInsertPictures, points);
    request.path = paths;
    return runInsertDialog(app, nullptr, request);
}

int32_t ZCommand_InsertPagesFromPic::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!app || !item)
        return 1;
    item->SetEnabled(enabledUnlessSigned(app));
    return 0;
}

int32_t ZCommand_InsertPagesFromScan::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    if (!app || !app->GetActiveDocument() || !CheckPageEditAllowed(app, ConfirmSaveInsertPages))
        return 1;
    const int entrance = CommandEntrance(params, 3115);
    const PdfPageSelection points = insertionPoints(app, false);
    if (!app->GetUiService() || tooManyInsertionPoints(app, points, false))
        return 1;
    ZROStringsMapImpl dialogParams;
    dialogParams.add(u"Position", wstr(sendInsertRoute(entrance)));
    return runInsertDialog(app, &dialogParams, requestOf(PageOpInsertScan, points));
}

int32_t ZCommand_InsertPagesFromScan::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    item->SetEnabled(enabledUnlessSigned(app));
    return 0;
}

int32_t ZCommand_InsertPagesFromClipboard::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    if (!app)
        return 1;
    const int entrance = CommandEntrance(params, 3116);
    if (!app->GetActiveDocument() || !CheckPageEditAllowed(app, ConfirmSaveInsertPages))
        return 1;
    ZROStringsMapImpl dialogParams;
    dialogParams.add(u"Position", wstr(sendInsertRoute(entrance)));
    if (!app->GetUiService())
        return 1;
    // No limit: the clipboard gives one insertion.
    return runInsertDialog(
        app, &dialogParams, requestOf(PageOpInsertClipboard, insertionPoints(app, false)));
}

int32_t ZCommand_InsertPagesFromClipboard::UpdateState(
    uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    if (!item)
        return 1;
    item->SetEnabled(0);
    if (!clipboardHasContent())
        return 1;
    item->SetEnabled(enabledUnlessSigned(app));
    return 0;
}
