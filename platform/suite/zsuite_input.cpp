/*
 * Shows and hides the soft keyboard. Each request is first reported to the observer kept in the
 * settings and then passed to Qt's input method, if there is one. The observer therefore hears of
 * requests even in a process without a GUI.
 */
#include <QGuiApplication>
#include <QInputMethod>

#include "zsuite.h"
#include "zsuite_state.h"

namespace {
void tellObserver(bool shown)
{
    auto observer = zsuite::detail::withSettings(
        [](zsuite::detail::Settings& s) { return s.inputPanelObserver; });
    // Called outside the lock: the observer may call back into the runtime.
    if (observer)
        observer(shown);
}

QInputMethod* inputMethod()
{
    // The cast gives null both without an application object and with a plain QCoreApplication,
    // and the callers then skip the input method.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::inputMethod()
        : nullptr;
}
} // namespace

namespace zrt {
void showInputPanel()
{
    tellObserver(true);
    if (QInputMethod* method = inputMethod())
        method->show();
}

void hideInputPanel()
{
    tellObserver(false);
    if (QInputMethod* method = inputMethod())
        method->hide();
}
} // namespace zrt

namespace zsuite {
namespace config {
void setInputPanelObserver(InputPanelObserver observer)
{
    detail::withSettings([&](detail::Settings& s) { s.inputPanelObserver = std::move(observer); });
}
} // namespace config
} // namespace zsuite
