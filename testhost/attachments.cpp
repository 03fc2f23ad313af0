// What the attachment panel and the document's geometry operations answer.
#include "testhost/content_edit.h"
#include "testhost/document.h"

namespace testhost {

namespace {
// Adds the surrounding quotes and escapes nothing, so a quote inside the text reaches the log as
// it stands.
QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }
// Uses the default number format of QString::arg, which keeps six significant digits: 0.5 and 12
// give "0.5 12", while 1234567 gives "1.23457e+06".
QString pair(double x, double y) { return QStringLiteral("%1 %2").arg(x).arg(y); }
} // namespace

void TestAttachmentPanel::Add(const QString& source)
{
    logCall(QStringLiteral("Add"), quoted(source));
}
void TestAttachmentPanel::Open(const QString& source)
{
    logCall(QStringLiteral("Open"), quoted(source));
}
void TestAttachmentPanel::SaveAs(const QString& source)
{
    logCall(QStringLiteral("SaveAs"), quoted(source));
}
void TestAttachmentPanel::Delete(const QString& source)
{
    logCall(QStringLiteral("Delete"), quoted(source));
}

int32_t TestAttachmentPanel::GetSelectedCount()
{
    logCall(QStringLiteral("GetSelectedCount"));
    // The call is logged first, then selectedCount goes to answerOr as the fallback for an answer
    // scripted under this name.
    return answerOr(QStringLiteral("GetSelectedCount"), selectedCount);
}

void TestDocument::AddGeometry(double x, double y, int32_t kind)
{
    // Logs position, then kind: 1.5, 2 and kind 3 give "1.5 2 3". No geometry is stored.
    logCall(QStringLiteral("AddGeometry"), QStringLiteral("%1 %2").arg(pair(x, y)).arg(kind));
}

void TestDocument::EditGeometry(double x, double y)
{
    logCall(QStringLiteral("EditGeometry"), pair(x, y));
}
void TestDocument::EditShading(double x, double y)
{
    logCall(QStringLiteral("EditShading"), pair(x, y));
}
void TestDocument::AnnotTest(double x, double y)
{
    logCall(QStringLiteral("AnnotTest"), pair(x, y));
}

} // namespace testhost
