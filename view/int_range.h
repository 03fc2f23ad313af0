// Host geometry arrives as doubles; the host's pixel calls take ints. A value
// that does not fit is held at the nearest end of the int range.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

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

} // namespace zview
