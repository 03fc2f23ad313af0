/*
 * Stands in for the host's gesture objects and page transform, with plain fields in place of real
 * scrolling. Setters log the call and then store the value; getters log first and then answer from
 * the field, unless an answer scripted under the operation's name replaces it. A scripted answer
 * never changes the field, so clearing it brings the stored state back. Each object answers
 * interface queries from a small table of ids.
 */
#include "testhost/gesture.h"

#include "testhost/application.h"
#include "testhost/editing.h"

namespace testhost {

namespace {
template <typename Interface>
HRESULT answerSingle(Interface* self, const IID& iid, REFIID asked, void** out)
{
    // Both IUnknown and the object's own interface id lead to the same pointer. Callers cast
    // `this` to the interface first, because the class also derives from HostObject and the
    // template takes its type from the argument.
    return answerInterface({ { IID_IUnknown, self }, { iid, self } }, asked, out);
}

// Joins n values with commas for the log, as in "1,2.5,0,0". QString::number keeps six significant
// digits by default, so 0.1234567 is logged as 0.123457 while the stored value stays exact.
QString valuesText(const double* values, int n)
{
    QStringList parts;
    for (int i = 0; i < n; ++i)
        parts << QString::number(values[i]);
    return parts.join(QLatin1Char(','));
}
} // namespace

TestGestureScroller::TestGestureScroller()
    : HostObject(QStringLiteral("Scroller"))
{
}

HRESULT TestGestureScroller::QueryInterface(REFIID iid, void** out)
{
    return answerSingle(static_cast<IZGestureScroller*>(this), IID_IZGestureScroller, iid, out);
}

void TestGestureScroller::SetAxisMode(int32_t axis, int32_t mode)
{
    logCall(QStringLiteral("SetAxisMode"), QStringLiteral("%1 %2").arg(axis).arg(mode));
    // Only axes 0 and 1 have a slot in axisModes. Another axis is still logged, but nothing is
    // stored.
    if (axis == 0 || axis == 1)
        axisModes[axis] = mode;
}

int32_t TestGestureScroller::GetAxisMode(int32_t axis)
{
    logCall(QStringLiteral("GetAxisMode"), QString::number(axis));
    // The range test keeps an unknown axis from reading past the array; it answers 0 unless an
    // answer is scripted.
    return answerOr(QStringLiteral("GetAxisMode"), axis == 0 || axis == 1 ? axisModes[axis] : 0);
}

void TestGestureScroller::SetScrollEnabled(bool enabled)
{
    logCall(QStringLiteral("SetScrollEnabled"), boolArg(enabled));
    scrollEnabled = enabled;
}

bool TestGestureScroller::IsScrollEnabled()
{
    logCall(QStringLiteral("IsScrollEnabled"));
    return answerOr(QStringLiteral("IsScrollEnabled"), scrollEnabled);
}

void TestGestureScroller::SetSwipeThreshold(int32_t threshold)
{
    logCall(QStringLiteral("SetSwipeThreshold"), QString::number(threshold));
    swipeThreshold = threshold;
}

void TestGestureScroller::SetOvershoot(double value)
{
    logCall(QStringLiteral("SetOvershoot"), QString::number(value));
    overshoot = value;
}

double TestGestureScroller::GetSwipeAngleTolerance()
{
    logCall(QStringLiteral("GetSwipeAngleTolerance"));
    return answerOr(QStringLiteral("GetSwipeAngleTolerance"), angleTolerance);
}

TestGestureTarget::TestGestureTarget()
    : HostObject(QStringLiteral("GestureTarget"))
{
}

HRESULT TestGestureTarget::QueryInterface(REFIID iid, void** out)
{
    return answerSingle(static_cast<IZGestureTarget*>(this), IID_IZGestureTarget, iid, out);
}

void TestGestureTarget::Touch(int32_t kind)
{
    logCall(QStringLiteral("Touch"), QString::number(kind));
}

bool TestGestureTarget::TestFlag(int32_t flag)
{
    logCall(QStringLiteral("TestFlag"), QString::number(flag));
    // The mask keeps the shift within the 32-bit word, so numbers 32 apart share a bit: flag 33
    // tests bit 1, as flag 1 does. SetFlag and ClearFlag use the same mask and must stay in step
    // with it.
    return answerOr(QStringLiteral("TestFlag"), (flags & (1u << (flag & 31))) != 0);
}

void TestGestureTarget::SetFlag(int32_t flag)
{
    logCall(QStringLiteral("SetFlag"), QString::number(flag));
    flags |= 1u << (flag & 31);
}

void TestGestureTarget::ClearFlag(int32_t flag)
{
    logCall(QStringLiteral("ClearFlag"), QString::number(flag));
    flags &= ~(1u << (flag & 31));
}

bool TestGestureTarget::GetSnapRange(double* values, bool current)
{
    logCall(QStringLiteral("GetSnapRange"), boolArg(current));
    // The scripted answer decides only whether there is a range; the eight numbers still come from
    // snapRange. On false the caller's buffer is left untouched.
    if (!answerOr(QStringLiteral("GetSnapRange"), hasSnapRange) || !values)
        return false;
    std::copy(snapRange, snapRange + 8, values);
    return true;
}

void TestGestureTarget::SetSnapRange(const double* values)
{
    logCall(QStringLiteral("SetSnapRange"), values ? valuesText(values, 8) : QString());
    // The caller must pass eight readable values, or null to leave the range as it is.
    // hasSnapRange is not changed here, so storing a range does not by itself make GetSnapRange
    // succeed.
    if (values)
        std::copy(values, values + 8, snapRange);
}

bool TestGestureTarget::GetSnapOrigin(double* values, bool current)
{
    logCall(QStringLiteral("GetSnapOrigin"), boolArg(current));
    // Works as GetSnapRange does, but with four values, so a buffer sized for the origin is too
    // small for the range.
    if (!answerOr(QStringLiteral("GetSnapOrigin"), hasSnapOrigin) || !values)
        return false;
    std::copy(snapOrigin, snapOrigin + 4, values);
    return true;
}

void TestGestureTarget::SetSnapOrigin(const double* values)
{
    logCall(QStringLiteral("SetSnapOrigin"), values ? valuesText(values, 4) : QString());
    if (values)
        std::copy(values, values + 4, snapOrigin);
}

TestGestureTracker::TestGestureTracker()
    : HostObject(QStringLiteral("Tracker"))
{
}

HRESULT TestGestureTracker::QueryInterface(REFIID iid, void** out)
{
    return answerSingle(static_cast<IZGestureTracker*>(this), IID_IZGestureTracker, iid, out);
}

int32_t TestGestureTracker::GetKind()
{
    logCall(QStringLiteral("GetKind"));
    return answerOr(QStringLiteral("GetKind"), kind);
}

QPointF TestGestureTracker::GetVelocity()
{
    logCall(QStringLiteral("GetVelocity"));
    // A scripted pair gives x and y; a single scripted number is used for both.
    return answerOr<QPointF>(QStringLiteral("GetVelocity"), velocity);
}

TestGestureThird::TestGestureThird()
    : HostObject(QStringLiteral("GestureThird"))
{
}

HRESULT TestGestureThird::QueryInterface(REFIID iid, void** out)
{
    // This object has no interface of its own, so IUnknown is the one id in its table.
    return answerInterface({ { IID_IUnknown, this } }, iid, out);
}

TestPageTransform::TestPageTransform()
    : HostObject(QStringLiteral("PageTransform"))
{
}

HRESULT TestPageTransform::QueryInterface(REFIID iid, void** out)
{
    return answerSingle(static_cast<IZPdfPageTransform*>(this), IID_IZPdfPageTransform, iid, out);
}

QPointF TestPageTransform::PageToView(double x, double y, const QRectF& pageRect, int32_t rotation)
{
    logCall(QStringLiteral("PageToView"), QStringLiteral("%1 %2 %3").arg(x).arg(y).arg(rotation));
    // With a zoom of 1.5, the point (10, 20) becomes (15, 30). The page rectangle affects neither
    // the answer nor the log line.
    return answerOr<QPointF>(QStringLiteral("PageToView"), QPointF(x * zoom, y * zoom));
}

} // namespace testhost
