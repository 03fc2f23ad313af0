// What the test host answers to the view sink's measurement, annotation
// move, resize and secondary-drag steps. The annotation manager keeps the
// states its calls begin and end.
#include "testhost/annotmanager.h"
#include "testhost/application.h"
#include "testhost/editing.h"
#include "testhost/view_services.h"

namespace testhost {

namespace {
// Numbers pass through double with Qt's default six significant digits: at(3, 4) gives "3 4" and
// 12.5 keeps its fraction, but 1234567 is logged as 1.23457e+06.
QString at(double x, double y) { return QStringLiteral("%1 %2").arg(x).arg(y); }
} // namespace

int32_t TestMeasureController::GetKind()
{
    logCall(QStringLiteral("GetKind"));
    return answerOr(QStringLiteral("GetKind"), kind);
}

bool TestMeasureController::IsHoverTracking()
{
    logCall(QStringLiteral("IsHoverTracking"));
    return answerOr(QStringLiteral("IsHoverTracking"), hoverTracking);
}

// Opens the state that IsMeasuring answers. A completing AddMeasurePoint or a call to
// FinishMeasurement closes it again.
void TestAnnotationManager::BeginMeasurementAt(int32_t x, int32_t y)
{
    logCall(QStringLiteral("BeginMeasurementAt"), at(x, y));
    measuring = true;
}

bool TestAnnotationManager::AddMeasurePoint(int32_t x, int32_t y)
{
    logCall(QStringLiteral("AddMeasurePoint"), at(x, y));
    // Read once and kept, so the state change and the return value agree when a scenario scripts
    // the answer. A point that does not complete the figure leaves measuring as it was, ready for
    // the next point.
    const bool completes = answerOr(QStringLiteral("AddMeasurePoint"), pointCompletes);
    if (completes)
        measuring = false;
    return completes;
}

void TestAnnotationManager::MeasureTo(int32_t x, int32_t y, bool shift)
{
    logCall(QStringLiteral("MeasureTo"), QStringLiteral("%1 %2").arg(at(x, y), boolArg(shift)));
}

void TestAnnotationManager::TrackMeasureHover(const QPoint& point)
{
    logCall(QStringLiteral("TrackMeasureHover"), at(point.x(), point.y()));
}

void TestAnnotationManager::FinishMeasurement()
{
    logCall(QStringLiteral("FinishMeasurement"));
    measuring = false;
}

void TestAnnotationManager::MoveTo(const QPoint& point)
{
    logCall(QStringLiteral("MoveTo"), at(point.x(), point.y()));
}

// Ends the move that BeginMove started. Only the flag drops: movingAnnotation keeps its handle, so
// GetMovingAnnotation can still name the annotation afterwards.
void TestAnnotationManager::EndMove(const QPoint& point, bool flag)
{
    logCall(QStringLiteral("EndMove"),
        QStringLiteral("%1 %2").arg(at(point.x(), point.y()), boolArg(flag)));
    moving = false;
}

void TestAnnotationManager::GetMovingAnnotation(PdfAnnotationHandle* out)
{
    logCall(QStringLiteral("GetMovingAnnotation"));
    if (out)
        *out = answerOr(QStringLiteral("GetMovingAnnotation"), movingAnnotation);
}

void TestAnnotationManager::BeginResize(int32_t x, int32_t y)
{
    logCall(QStringLiteral("BeginResize"), at(x, y));
    resizing = true;
}

void TestAnnotationManager::ResizeTo(int32_t x, int32_t y, bool shift)
{
    logCall(QStringLiteral("ResizeTo"), QStringLiteral("%1 %2").arg(at(x, y), boolArg(shift)));
}

void TestAnnotationManager::SetResizeModifier(bool on)
{
    logCall(QStringLiteral("SetResizeModifier"), boolArg(on));
}

void TestAnnotationManager::EndResize(bool flag)
{
    logCall(QStringLiteral("EndResize"), boolArg(flag));
    resizing = false;
}

// Reads the same movingAnnotation field as GetMovingAnnotation, but is scripted under its own
// name. BeginResize receives a point and stores no handle, so the default answer here comes from
// the field or the last BeginMove.
void TestAnnotationManager::GetResizingAnnotation(PdfAnnotationHandle* out)
{
    logCall(QStringLiteral("GetResizingAnnotation"));
    if (out)
        *out = answerOr(QStringLiteral("GetResizingAnnotation"), movingAnnotation);
}

// Sets the flag that IsSecondaryDragging answers; EndSecondaryDrag clears it, and SecondaryDragTo
// leaves it alone.
void TestAnnotationManager::BeginSecondaryDrag(int32_t x, int32_t y)
{
    logCall(QStringLiteral("BeginSecondaryDrag"), at(x, y));
    secondaryDragging = true;
}

void TestAnnotationManager::SecondaryDragTo(int32_t x, int32_t y)
{
    logCall(QStringLiteral("SecondaryDragTo"), at(x, y));
}

void TestAnnotationManager::EndSecondaryDrag(int32_t x, int32_t y)
{
    logCall(QStringLiteral("EndSecondaryDrag"), at(x, y));
    secondaryDragging = false;
}

void TestTextSelection::SelectWordAt(int32_t x, int32_t y)
{
    logCall(QStringLiteral("SelectWordAt"), at(x, y));
}

void TestTextSelection::SelectLineAt(int32_t x, int32_t y)
{
    logCall(QStringLiteral("SelectLineAt"), at(x, y));
}

void TestTextSelection::SelectCharRange(const QPoint* point, const int32_t (*range)[2])
{
    // Either pointer may be null and then adds an empty string, so the range 3 to 8 without a
    // point is logged as a space followed by "3 8".
    logCall(QStringLiteral("SelectCharRange"),
        QStringLiteral("%1 %2").arg(point ? at(point->x(), point->y()) : QString(),
            range ? at((*range)[0], (*range)[1]) : QString()));
}

IZPdfPageItem* TestPageDisplay::GetItemAt(int32_t x, int32_t y, bool)
{
    logCall(QStringLiteral("GetItemAt"), at(x, y));
    // The same item is answered wherever the point lies. It is handed out without AddRef, so this
    // call gives the caller no reference to release.
    return itemAtPoint;
}

HRESULT TestPageItem::QueryInterface(REFIID iid, void** out)
{
    return answerInterface(
        { { IID_IUnknown, static_cast<IZPdfPageItem*>(this) }, { IID_IZPdfPageItem, this } }, iid,
        out);
}

IZObjectEditor* TestPageItem::GetObject()
{
    logCall(QStringLiteral("GetObject"));
    return object;
}

bool TestObjectEditor::GetText(QString* out, int32_t start, int32_t count)
{
    logCall(QStringLiteral("GetText"), at(start, count));
    // A negative start or a count of zero or less gives an empty string. Otherwise mid cuts at the
    // end of the text: start 3, count 10 on "hello" gives "lo".
    if (!out)
        return false;
    *out = start < 0 || count <= 0 ? QString() : text.mid(start, count);
    *out = answerOr(QStringLiteral("GetText"), *out);
    // Success is judged after scripting, so a scripted text can turn an empty range into a
    // success.
    return !out->isEmpty();
}

} // namespace testhost
