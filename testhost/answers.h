// The test-host operations whose answer a scenario can script with
// "set host OBJECT.OPERATION VALUE" (HostObject::setAnswer).
#pragma once

#include <QStringList>

namespace testhost {

// "Object.Operation VALUE-FORM: what it answers", sorted.
QStringList answerablePairs();

} // namespace testhost
