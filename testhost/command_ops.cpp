// Host operations the annotation and viewing commands call on views,
// layouts and documents.
#include "testhost/annotmanager.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/page_ops.h"
#include "testhost/view.h"
#include "testhost/view_services.h"

namespace testhost {

namespace {
// Lets a call with no selection be logged as "null" instead of dereferencing the pointer.
QString pagesArg(const PdfPageSelection* pages)
{
    return pages ? describeSelection(*pages) : QStringLiteral("null");
}
} // namespace

IUnknown* TestView::GetViewEvent()
{
    // Logged before the pointer is handed out; no reference is added here, so the caller gets a
    // borrowed one.
    logCall(QStringLiteral("GetViewEvent"));
    return viewEvent;
}

void TestView::ShowTip(const WCHAR* text, int32_t milliseconds, int32_t flags)
{
    // A null text is logged as (null) inside the same quotes as a real one. Nothing is shown on
    // screen.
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
    // Only the horizontal factor is kept. The vertical factor, the centre and the three flags are
    // found in the log alone.
    zoom = zoomX;
}

int TestDocument::GetDocumentState()
{
    logCall(QStringLiteral("GetDocumentState"));
    return answerOr<int>(QStringLiteral("GetDocumentState"), documentState);
}

HRESULT TestDocument::RotateViewPages(const PdfPageSelection* pages, int code, int flags)
{
    // No page is rotated: the arguments are logged and the outcome is whatever is scripted for
    // this name, so a test can play a failure.
    logCall(QStringLiteral("RotateViewPages"),
        QStringLiteral("%1 %2 %3").arg(pagesArg(pages)).arg(code).arg(flags));
    return scriptedResult(QStringLiteral("RotateViewPages"));
}

bool TestDocument::IsScanned(int flags)
{
    logCall(QStringLiteral("IsScanned"), QString::number(flags));
    // The flags are logged but do not influence the answer.
    return answerOr(QStringLiteral("IsScanned"), scanned);
}

PdfTextSegments TestTextSelection::GetSegments()
{
    logCall(QStringLiteral("GetSegments"));
    // Scripted as PAGE,X,Y,W,H for each piece.
    const QVariantList scripted = answerList(QStringLiteral("GetSegments"));
    // Without a script the segments field is the answer, so a test can use either way to set the
    // selection.
    if (scripted.isEmpty())
        return segments;
    PdfTextSegments pieces;
    // Five values make one piece, and the bound drops an incomplete tail: with 7 values i = 0
    // passes (4 < 7) and i = 5 stops (9 is not below 7), giving one piece.
    for (int i = 0; i + 4 < scripted.size(); i += 5) {
        PdfTextSegment piece;
        piece.page = scripted[i].toInt();
        piece.x = scripted[i + 1].toFloat();
        piece.y = scripted[i + 2].toFloat();
        piece.width = scripted[i + 3].toFloat();
        piece.height = scripted[i + 4].toFloat();
        pieces.append(piece);
    }
    return pieces;
}

HRESULT TestAnnotationManager::MarkSelection(const PdfTextSegments& segments, int type)
{
    QStringList pieces;
    for (const PdfTextSegment& s : segments)
        pieces << QStringLiteral("%1:%2,%3,%4,%5")
                      .arg(s.page)
                      .arg(s.x)
                      .arg(s.y)
                      .arg(s.width)
                      .arg(s.height);
    // One piece on page 0 at 10,20 sized 30 by 5, with type 2, is logged as "[0:10,20,30,5] 2"; an
    // empty selection gives "[] 2".
    logCall(QStringLiteral("MarkSelection"),
        QStringLiteral("[%1] %2").arg(pieces.join(QLatin1Char(' '))).arg(type));
    return S_OK;
}

void TestAnnotationManager::BeginBatchEdit(int a, int b)
{
    // No nesting depth is kept, so whether begin and end calls balance can be judged only from the
    // order of the log entries.
    logCall(QStringLiteral("BeginBatchEdit"), QStringLiteral("%1 %2").arg(a).arg(b));
}

HRESULT TestAnnotationManager::ChangeAnnotationType(
    const PdfAnnotationHandle& handle, int type, bool notify)
{
    logCall(QStringLiteral("ChangeAnnotationType"),
        QStringLiteral("%1 %2 %3").arg(handleText(handle)).arg(type).arg(boolArg(notify)));
    // Writes over an earlier type and creates the entry for a handle not seen before; an unknown
    // handle is no error here.
    types[handle] = type;
    return S_OK;
}

void TestAnnotationManager::EndBatchEdit() { logCall(QStringLiteral("EndBatchEdit")); }

void TestAnnotationManager::SetUnderlineKind(int kind)
{
    logCall(QStringLiteral("SetUnderlineKind"), QString::number(kind));
    underlineKind = kind;
}

void TestAnnotationManager::SelectAnnotation(const PdfAnnotationHandle& handle)
{
    logCall(QStringLiteral("SelectAnnotation"), handleText(handle));
    // Adds to the selection and clears nothing, so handles selected earlier stay in it.
    selected.insert(handle);
}

} // namespace testhost
