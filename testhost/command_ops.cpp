// Host operations the annotation and viewing commands call on views,
// layouts and documents.
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/page_ops.h"
#include "testhost/view.h"

namespace testhost {

namespace {
QString pagesArg(const PdfPageSelection* pages)
{
    return pages ? describeSelection(*pages) : QStringLiteral("null");
}
} // namespace

IUnknown* TestView::GetViewEvent()
{
    logCall(QStringLiteral("GetViewEvent"));
    return viewEvent;
}

void TestView::ShowTip(const WCHAR* text, int32_t milliseconds, int32_t flags)
{
    logCall(QStringLiteral("ShowTip"),
        QStringLiteral("\"%1\" %2 %3")
            .arg(text ? QString::fromUtf16(text) : QStringLiteral("(null)"))
            .arg(milliseconds)
            .arg(flags));
}

void TestViewLayout::SetZoom(
    double zoomX, double zoomY, double centreX, double centreY, bool a, bool b, bool c)
{
    logCall(QStringLiteral("SetZoom"),
        QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
            .arg(zoomX)
            .arg(zoomY)
            .arg(centreX)
            .arg(centreY)
            .arg(boolArg(a))
            .arg(boolArg(b))
            .arg(boolArg(c)));
    zoom = zoomX;
}

int TestDocument::GetDocumentState()
{
    logCall(QStringLiteral("GetDocumentState"));
    return documentState;
}

HRESULT TestDocument::RotateViewPages(const PdfPageSelection* pages, int code, int flags)
{
    logCall(QStringLiteral("RotateViewPages"),
        QStringLiteral("%1 %2 %3").arg(pagesArg(pages)).arg(code).arg(flags));
    return scriptedResult(QStringLiteral("RotateViewPages"));
}

} // namespace testhost
