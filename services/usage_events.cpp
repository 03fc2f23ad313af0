#include "services/usage_events.h"

#include <QFileInfo>

#include "framework/host/docinfo.h"
#include "framework/host/mainwindow.h"
#include "framework/host/ui.h"
#include "platform/siblings/tessel_api.h"
#include "services/tessel_bridge.h"

namespace moranehelper {
namespace {

ZTesselExport& sendGeneralEventExport()
{
    static ZTesselExport cached("SendGeneralEvent");
    return cached;
}

ZTesselExport& menuShowExport()
{
    static ZTesselExport cached("postPdfMenuShowEvent");
    return cached;
}

ZTesselExport& triggerRoutesExport()
{
    static ZTesselExport cached("SendTriggerRoutinesInfo");
    return cached;
}

IZApplication* bridgeApplication() { return ZTesselLibrary::instance()->application(); }

// The text of a BSTR the host handed over, which is freed here.
QString takeText(BSTR text, bool wholeLength)
{
    const QString s = wholeLength ? fromBstr(text) : fromWide(text);
    SysFreeString(text);
    return s;
}

QString createPdfKind(int kind, bool click)
{
    static const char* const clickKinds[] = { "file", "scan", "new", "pictopdf", "open", "topdf" };
    if (kind < 0 || kind > 5)
        return QString();
    return click ? QString::fromLatin1(clickKinds[kind]) : QString::number(kind);
}

} // namespace

void SendUsageEvent(const QString& eventName, const UsageFields& fields)
{
    if (auto send = sendGeneralEventExport().get<tessel::SendGeneralEventFn>())
        send(bridgeApplication(), eventName, fields);
}

void SendUsageEventField(const QString& eventName, const QString& key, const QString& value)
{
    SendUsageEvent(eventName, UsageFields { { key, value } });
}

void SendUsageEventFields(const QString& eventName, const QString& key1, const QString& value1,
    const QString& key2, const QString& value2)
{
    UsageFields fields;
    fields.insert(key1, value1);
    fields.insert(key2, value2);
    SendUsageEvent(eventName, fields);
}

void AddFileInfoFields(const QString& path, UsageFields& fields)
{
    const QFileInfo info(path);
    fields.insert(QStringLiteral("file_name"), info.fileName());
    fields.insert(QStringLiteral("file_path"), info.path());
}

void SendDocumentInfoEvent(
    IZPdfDocument* document, UsageFields& fields, bool withDetails, const QString& path)
{
    IZApplication* app = bridgeApplication();
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    if (!ui || !ui->GetValue(41034).toBool())
        return;
    AddFileInfoFields(path, fields);
    if (withDetails) {
        if (!document)
            return;
        ComPtr<IZPdfDocumentInfo> info;
        document->GetDocumentInfo(info.put());
        if (!info)
            return;
        BSTR icv = nullptr;
        const int hasIcv = document->GetCustomProperty(u"ICV", u"TEXT", &icv);
        const QString icvText = takeText(icv, false);
        fields.insert(QStringLiteral("file_icv"), hasIcv ? icvText : QString());
        fields.insert(QStringLiteral("scan_file"),
            document->DetectScannedFile(5, 80, 20) ? QStringLiteral("1") : QStringLiteral("0"));
        BSTR name = nullptr;
        const HRESULT nameResult = info->GetName(&name);
        const QString nameText = takeText(name, true);
        fields.insert(QStringLiteral("detail_name"), nameResult == S_OK ? nameText : QString());
        BSTR author = nullptr;
        const HRESULT authorResult = info->GetAuthor(&author);
        const QString authorText = takeText(author, true);
        fields.insert(
            QStringLiteral("detail_author"), authorResult == S_OK ? authorText : QString());
        fields.insert(QStringLiteral("detail_company"), QString());
    }
    SendUsageEvent(QStringLiteral("pdf_information_file"), fields);
}

void SendCreatePdfEvent(
    IZApplication* app, const QString& source, int kind, const QString& fileType, bool click)
{
    const UsageFields fields { { QStringLiteral("source"), source },
        { QStringLiteral("ctype"), createPdfKind(kind, click) },
        { QStringLiteral("filetype"), fileType } };
    SendUsageEvent(click ? QStringLiteral("pdf_basicfunc_createpdf_click")
                         : QStringLiteral("pdf_basicfunc_createpdf"),
        fields);
    if (!click || !app)
        return;
    if (IZUiService* ui = app->GetUiService())
        ui->SetNamedValue(QStringLiteral("pdf"), QStringLiteral("doc_open_source"), source);
}

void SendEbookFontEvent(const QString& source, const QString& properties, const QString& setting)
{
    SendUsageEvent(QStringLiteral("pdf_ebook_read_font"),
        { { QStringLiteral("source"), source }, { QStringLiteral("properties"), properties },
            { QStringLiteral("setting"), setting } });
}

void SendEraserEvent(IZApplication* app, const QString& source, const QString& type)
{
    IZMainWindow* window = app ? app->GetMainWindow() : nullptr;
    if (!window)
        return;
    SendUsageEvent(QStringLiteral("pdf_basicfunc_comments_eraser"),
        { { QStringLiteral("source"), source }, { QStringLiteral("type"), type },
            { QStringLiteral("size"), QStringLiteral("%1pt").arg(window->GetEraserSize()) } });
}

void SendOcrExtractTextEnterEvent(const QString& source)
{
    SendUsageEventField(
        QStringLiteral("pdf_addevalue_ocrextracttext_enter"), QStringLiteral("source"), source);
}

void SendPlaySlidePenEvent(const QString& source, const QString& style, const QString& color)
{
    SendUsageEvent(QStringLiteral("pdf_basicfunc_playslide_pen"),
        { { QStringLiteral("source"), source }, { QStringLiteral("style"), style },
            { QStringLiteral("color"), color } });
}

void SendReadRatioEvent(const QString& source, const QString& ratio)
{
    SendUsageEventFields(QStringLiteral("pdf_basicfunc_read_ratio"), QStringLiteral("source"),
        source, QStringLiteral("ratio"), ratio);
}

void PostPdfMenuShowEvent(const QString& menuName, const QString& menuKind)
{
    if (auto post = menuShowExport().get<tessel::PostPdfMenuShowEventFn>())
        post(bridgeApplication(), menuName, menuKind);
}

void SendTriggerRoutinesInfo(const QString& route)
{
    if (route.isEmpty())
        return;
    if (auto send = triggerRoutesExport().get<tessel::SendTriggerRoutinesInfoFn>())
        send(route.toLocal8Bit().constData());
}

} // namespace moranehelper
