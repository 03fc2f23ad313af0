// ---- conversion and plugin hand-offs
#include "testhost/mainwindow.h"
#include "testhost/menus.h"

namespace testhost {
namespace {
QString paramsArg(IZCommandParams* params)
{
    // Logs only whether parameters were handed over; their contents are not read.
    return params ? QStringLiteral("params") : QStringLiteral("null");
}

QString textArg(const char* text)
{
    // The quotes tell a text from a missing one: the text null is logged as "null" in quotes, a
    // null pointer as the bare word, and an empty text as a pair of quotes.
    return text ? QLatin1Char('"') + QString::fromUtf8(text) + QLatin1Char('"')
                : QStringLiteral("null");
}

QString sourceArg(const QVariant& source)
{
    // An invalid variant means that no source was given, which differs from an empty text, logged
    // as a pair of quotes.
    if (!source.isValid())
        return QStringLiteral("empty");
    // Integers stay unquoted, so the number 5 and the text "5" can be told apart in the log.
    if (source.type() == QVariant::Int)
        return source.toString();
    return QLatin1Char('"') + source.toString() + QLatin1Char('"');
}
} // namespace

void TestMainWindow::StartConversion(
    int type, IZCommandParams* params, int reserved, const char* entrance, const QVariant& source)
{
    // Logs the hand-off and starts nothing. Type 2 with parameters, reserved 0, entrance "menu"
    // and no source reads: type=2 params 0 entrance="menu" source=empty. The last two texts go
    // into one arg call, which fills both places in a single pass, so a %5 inside the entrance is
    // not taken for a place to fill.
    logCall(QStringLiteral("StartConversion"),
        QStringLiteral("type=%1 %2 %3 entrance=%4 source=%5")
            .arg(type)
            .arg(paramsArg(params))
            .arg(reserved)
            .arg(textArg(entrance), sourceArg(source)));
}

void TestMainWindow::StartAiOcr(IZCommandParams* params)
{
    logCall(QStringLiteral("StartAiOcr"), paramsArg(params));
}

void TestMainWindow::StartAreaScreenshot(IZCommandParams* params)
{
    logCall(QStringLiteral("StartAreaScreenshot"), paramsArg(params));
}

void TestMainWindow::StartPageScreenshot(IZCommandParams* params)
{
    logCall(QStringLiteral("StartPageScreenshot"), paramsArg(params));
}

void TestMainWindow::StartPictureToPdf(IZCommandParams* params, int a, int b)
{
    logCall(QStringLiteral("StartPictureToPdf"),
        QStringLiteral("%1 %2 %3").arg(paramsArg(params)).arg(a).arg(b));
}

void TestMainWindow::StartPdfToPicture(IZCommandParams* params, int reserved, const char* entrance)
{
    logCall(QStringLiteral("StartPdfToPicture"),
        QStringLiteral("%1 %2 entrance=%3")
            .arg(paramsArg(params))
            .arg(reserved)
            .arg(textArg(entrance)));
}

void TestMainWindow::StartTranslation(const QString& source, IZCommandParams* params)
{
    // Both texts are filled in by one arg call, so a source that contains %2 is logged as it
    // stands.
    logCall(QStringLiteral("StartTranslation"),
        QStringLiteral("source=\"%1\" %2").arg(source, paramsArg(params)));
}

void TestMainWindow::StartOcrTextExtraction(int kind, IZCommandParams* params)
{
    logCall(QStringLiteral("StartOcrTextExtraction"),
        QStringLiteral("kind=%1 %2").arg(kind).arg(paramsArg(params)));
}

bool TestRightsPolicy::CanModify()
{
    logCall(QStringLiteral("CanModify"));
    // The policy's field is the default; a scripted answer for CanModify overrides it for as long
    // as it is set.
    return answerOr<bool>(QStringLiteral("CanModify"), canModify);
}

bool TestRightsPolicy::CanExport()
{
    logCall(QStringLiteral("CanExport"));
    return answerOr<bool>(QStringLiteral("CanExport"), canExport);
}

} // namespace testhost
