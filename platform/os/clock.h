// The one clock seam: monotonic milliseconds that tests can set.
#pragma once

#include <QtGlobal>
#include <functional>

#include "platform/com/zole_export.h"

namespace zos {
// Milliseconds of a monotonic clock (QElapsedTimer), or of the test clock when set.
ZOLE_API qint64 monotonicMs();
// A null function restores the real clock.
ZOLE_API void setTestClock(std::function<qint64()> clock);
} // namespace zos
