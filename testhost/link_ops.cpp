// Test-host operations of the link commands: the view's link tool and the
// record the link dialog is handed.
#include "framework/host/link.h"
#include "testhost/editing.h"
#include "testhost/ui.h"
#include "testhost/view_services.h"

namespace testhost {

bool TestLinkTool::IsActive()
{
    logCall(QStringLiteral("IsActive"));
    return answerOr(QStringLiteral("IsActive"), active);
}

// The flag set here is what IsActive falls back on. The refresh value only reaches the log.
void TestLinkTool::SetActive(bool on, bool refresh)
{
    logCall(QStringLiteral("SetActive"), boolArg(on) + QLatin1Char(' ') + boolArg(refresh));
    active = on;
}

// Answers from hadLinks and does not clear it, so a second call finds the same stored value
// instead of reporting that nothing was left.
bool TestLinkTool::DeleteAllLinks()
{
    logCall(QStringLiteral("DeleteAllLinks"));
    return answerOr(QStringLiteral("DeleteAllLinks"), hadLinks);
}

PdfAnnotationHandle TestLinkTool::GetSelectedLink()
{
    logCall(QStringLiteral("GetSelectedLink"));
    return answerOr(QStringLiteral("GetSelectedLink"), selectedLink);
}

namespace {
// Formats with six significant digits, which hides the noise of widening a float: 0.1f reads as
// 0.1, not 0.100000001.
QString number(float v) { return QString::number(double(v)); }
} // namespace

// Turns a dialog's input record into one line of text. The untyped pointer carries no hint of its
// type, so the id has to vouch for it before the cast; another id gives a null string. For the
// known id, data must point to a live PdfLinkDialogData.
QString TestUiService::describeDialogData(uint32_t id, const void* data)
{
    if (id != 16484)
        return QString();
    const auto* record = static_cast<const PdfLinkDialogData*>(data);
    QStringList rects;
    for (const PdfTextSegment& s : record->rects) {
        QStringList corners;
        for (float c : s.corners)
            corners << number(c);
        // The arg calls fill the lowest free number first, so their order must follow the
        // placeholders. Page 2 at 10,20 sized 100 by 50, with indexes 0 and 4, begins "page=2
        // 10,20 100x50 0 4".
        rects << QStringLiteral("page=%1 %2,%3 %4x%5 %6 %7 corners=%8")
                     .arg(s.page)
                     .arg(number(s.x), number(s.y), number(s.width), number(s.height))
                     .arg(s.firstIndex)
                     .arg(s.lastIndex)
                     .arg(corners.join(QLatin1Char(',')));
    }
    // Semicolons part the rectangles because commas already part the numbers inside them. A record
    // without rectangles still gives its mode and link, with "rects=[]" between them.
    return QStringLiteral("mode=%1 rects=[%2] link=%3")
        .arg(record->mode)
        .arg(rects.join(QStringLiteral("; ")))
        .arg(handleText(record->link));
}

} // namespace testhost
