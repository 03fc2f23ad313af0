// The one seam for the system pointer, read and set: the real pointer, or a
// stand-in that tests and the host program install.
#pragma once

#include <QPoint>
#include <functional>

#include "platform/com/zole_export.h"

namespace zos {
// Screen pixels.
ZOLE_API QPoint pointerPos();
ZOLE_API void setPointerPos(const QPoint& pos);
// Null functions restore the real pointer.
ZOLE_API void setTestPointer(std::function<QPoint()> get, std::function<void(const QPoint&)> set);
} // namespace zos
