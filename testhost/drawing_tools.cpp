// What the test host answers to the view sink's eraser, ink, ink-eraser and
// correction-fluid steps, the scanned-document prompts and the tool previews.
// The annotation manager keeps the strokes its calls begin and end.
#include "testhost/annotmanager.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/mainwindow.h"
#include "testhost/menus.h"
#include "testhost/view.h"

namespace testhost {

namespace {
// Whole numbers print without a decimal point, so the integer callers get "12 7" for 12 and 7.
QString at(double x, double y) { return QStringLiteral("%1 %2").arg(x).arg(y); }
// Position first, then size: a rectangle at 10,20 that is 30 wide and 40 high gives "10,20 30x40".
QString rectArg(const QRectF& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
} // namespace

// ---- annotation manager

void TestAnnotationManager::BeginCorrection(int32_t x, int32_t y)
{
    logCall(QStringLiteral("BeginCorrection"), at(x, y));
    // Correction, ink and erase strokes each have a flag of their own, so beginning one does not
    // end another.
    correcting = true;
}

void TestAnnotationManager::CorrectionTo(int32_t x, int32_t y)
{
    // Moves leave the flag alone and do not check that a stroke has begun; a stray move is still
    // logged.
    logCall(QStringLiteral("CorrectionTo"), at(x, y));
}

void TestAnnotationManager::EndCorrection(int32_t x, int32_t y)
{
    logCall(QStringLiteral("EndCorrection"), at(x, y));
    // Cleared even without a matching BeginCorrection, so a repeated end is harmless to the flag.
    correcting = false;
}

bool TestAnnotationManager::IsCorrecting()
{
    logCall(QStringLiteral("IsCorrecting"));
    return answerOr(QStringLiteral("IsCorrecting"), correcting);
}

void TestAnnotationManager::BeginInk(int32_t x, int32_t y)
{
    logCall(QStringLiteral("BeginInk"), at(x, y));
    inking = true;
}

void TestAnnotationManager::InkTo(int32_t x, int32_t y)
{
    logCall(QStringLiteral("InkTo"), at(x, y));
}

void TestAnnotationManager::EndInk(int32_t x, int32_t y)
{
    logCall(QStringLiteral("EndInk"), at(x, y));
    inking = false;
}

void TestAnnotationManager::BeginErase(int32_t x, int32_t y)
{
    logCall(QStringLiteral("BeginErase"), at(x, y));
    erasing = true;
}

void TestAnnotationManager::EraseTo(int32_t x, int32_t y)
{
    logCall(QStringLiteral("EraseTo"), at(x, y));
}

void TestAnnotationManager::EndErase(int32_t x, int32_t y)
{
    logCall(QStringLiteral("EndErase"), at(x, y));
    erasing = false;
}

void TestAnnotationManager::ClearPressState() { logCall(QStringLiteral("ClearPressState")); }

// The value is logged, not counted, so nested suspensions can be told apart only by the order of
// log entries.
void TestAnnotationManager::SuspendUpdates(bool suspend)
{
    logCall(QStringLiteral("SuspendUpdates"), boolArg(suspend));
}

bool TestAnnotationManager::HitsErasable(const QPointF& point)
{
    logCall(QStringLiteral("HitsErasable"), at(point.x(), point.y()));
    // The point is logged but not tested against any annotation; the field supplies the answer for
    // every position.
    return answerOr(QStringLiteral("HitsErasable"), hitsErasable);
}

bool TestAnnotationManager::CanShowEraserMenu(const QPoint& point)
{
    logCall(QStringLiteral("CanShowEraserMenu"), at(point.x(), point.y()));
    return answerOr(QStringLiteral("CanShowEraserMenu"), showsEraserMenu);
}

// Nothing is stored: the rectangle and type can be checked through the log alone, and the result
// is S_OK for any input.
HRESULT TestAnnotationManager::MarkArea(const QRect& rect, int32_t type)
{
    logCall(QStringLiteral("MarkArea"), QStringLiteral("%1 %2").arg(rectArg(rect)).arg(type));
    return S_OK;
}

// ---- document

// SaveInPlace: testhost/save_ops.cpp

// ---- view and frame

void TestView::OnErasePress() { logCall(QStringLiteral("OnErasePress")); }

void TestView::OnPressDone() { logCall(QStringLiteral("OnPressDone")); }

bool TestView::HasDisplayColorMapping()
{
    logCall(QStringLiteral("HasDisplayColorMapping"));
    return answerOr(QStringLiteral("HasDisplayColorMapping"), displayColorMapping);
}

// Returns the one preset colour whatever the input and mode, and without asking
// HasDisplayColorMapping. The log names the input as #rrggbb, so pure red with mode 2 reads
// "#ff0000 2" and its alpha does not appear.
QColor TestView::MapDisplayColor(const QColor& colour, int32_t mode)
{
    logCall(
        QStringLiteral("MapDisplayColor"), QStringLiteral("%1 %2").arg(colour.name()).arg(mode));
    return mappedColor;
}

HRESULT TestViewFrame::Notify(tvoNotify* record) { return notify.deliver(*this, record); }

// ---- main window

void TestMainWindow::OnEraserPoint(int32_t x, int32_t y)
{
    logCall(QStringLiteral("OnEraserPoint"), at(x, y));
}

void TestMainWindow::GetScanPromptRecords(QVariant* out)
{
    logCall(QStringLiteral("GetScanPromptRecords"));
    // The call is logged before this check, so a null out still leaves an entry.
    if (out)
        *out = QVariant(scanPromptRecords);
}

void TestMainWindow::AddScanPromptRecord(const QString& kind, const QString& path)
{
    logCall(QStringLiteral("AddScanPromptRecord"), QStringLiteral("%1 %2").arg(kind, path));
    // The stored record is the path followed directly by the kind, the reverse of the log text.
    // Kind "ocr" and path "a.pdf" log as "ocr a.pdf" but are stored as "a.pdfocr".
    scanPromptRecords.append(path + kind);
}

bool TestMainWindow::GetImagePlacement(
    int32_t x, int32_t y, int32_t* page, QRectF* target, QRectF* imageRect)
{
    logCall(QStringLiteral("GetImagePlacement"), at(x, y));
    // Asked once and kept, so the returned value and the decision to fill the outputs cannot
    // disagree.
    const bool places = answerOr(QStringLiteral("GetImagePlacement"), placesImage);
    // On false the outputs keep whatever the caller had in them. On true each one is optional, and
    // a null pointer skips just that value.
    if (places) {
        if (page)
            *page = placementPage;
        if (target)
            *target = placementTarget;
        if (imageRect)
            *imageRect = placementImageRect;
    }
    return places;
}

void TestMainWindow::GetPlacementImage(QImage* out)
{
    logCall(QStringLiteral("GetPlacementImage"));
    // The image is handed over without regard to placesImage, so it can be fetched even when
    // GetImagePlacement answers false.
    if (out)
        *out = placementImage;
}

} // namespace testhost
