// The process's committed memory, read from the proc file system, with a seam
// that tests can set.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <functional>

#include "platform/com/zole_export.h"

namespace zos {
// Private memory the process holds, in bytes: resident anonymous pages plus
// what is swapped out. False when the figure cannot be read.
ZOLE_API bool committedMemoryBytes(quint64* bytes);
// The same figure from the text of /proc/<pid>/status; false when a field is missing.
ZOLE_API bool committedMemoryFromStatus(const QByteArray& status, quint64* bytes);
// A source that answers in place of the proc file system; null restores it.
ZOLE_API void setTestCommittedMemory(std::function<bool(quint64*)> source);
} // namespace zos
