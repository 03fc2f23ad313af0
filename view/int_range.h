// Host geometry arrives as doubles; the host's pixel calls take ints. A value
// that does not fit is held at the nearest end of the int range.
#pragma once

#include <QRect>
#include <QRectF>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace zview {

inline int32_t clampToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return int32_t(value);
}

inline bool fitsInt(int64_t value)
{
    return value >= std::numeric_limits<int32_t>::min()
        && value <= std::numeric_limits<int32_t>::max();
}

// A QRect holds its edges; edges of the whole int range apart give a width or
// height no int holds, and QRect's own arithmetic on them (right - left, then
// + 1) overflows.
inline bool fitsSpan(int64_t low, int64_t high)
{
    return fitsInt(high - low) && fitsInt(high - low + 1);
}

inline bool hasIntSize(const QRect& r)
{
    return fitsSpan(r.left(), r.right()) && fitsSpan(r.top(), r.bottom());
}

// QRect::normalized() without its overflow: nothing when no int holds the
// width or height.
inline std::optional<QRect> normalizedRect(const QRect& r)
{
    int64_t left = r.left();
    int64_t right = r.right();
    int64_t top = r.top();
    int64_t bottom = r.bottom();
    // Edges out of order swap, as QRect::normalized() swaps them.
    if (right < left - 1)
        std::swap(left, right);
    if (bottom < top - 1)
        std::swap(top, bottom);
    if (!fitsSpan(left, right) || !fitsSpan(top, bottom))
        return std::nullopt;
    QRect out;
    out.setCoords(int(left), int(top), int(right), int(bottom));
    return out;
}

// QRectF(rect) from the edges in double, so no int sum overflows.
inline QRectF toRectF(const QRect& r)
{
    return QRectF(
        QPointF(r.left(), r.top()), QPointF(double(r.right()) + 1, double(r.bottom()) + 1));
}

} // namespace zview
