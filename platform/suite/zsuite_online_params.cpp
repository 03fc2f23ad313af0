// The suite's online parameters, answered from the configuration only.
#include "zsuite.h"
#include "zsuite_config.h"
#include "zsuite_state.h"

namespace zrt {
namespace onlineparams {

bool getParam_extra(const QString& group, const QString& key, QVariant& value)
{
    // Group "a" and key "b" read the answer "onlineparams/a/b". Both parts are filled in by one
    // arg() call, so a "%2" inside the group name is not replaced in turn.
    const QVariant answer
        = zsuite::config::answer(QStringLiteral("onlineparams/%1/%2").arg(group, key), QVariant());
    // On false the caller's value is left untouched.
    if (!answer.isValid())
        return false;
    value = answer;
    return true;
}

} // namespace onlineparams
} // namespace zrt

namespace zsuite {
namespace config {
void setAutomationFactory(const QString& progId, AutomationFactory factory)
{
    // Declared outside the lambda, so the replaced factory is destroyed after the lock is
    // released.
    AutomationFactory old;
    detail::withSettings([&](detail::Settings& s) {
        old = s.automationFactories.take(progId);
        // take() has already removed the entry, so a null factory simply leaves none behind.
        if (factory)
            s.automationFactories.insert(progId, std::move(factory));
    });
}
} // namespace config
} // namespace zsuite

namespace zrt {
namespace automation {
HRESULT createObject(const QString& progId, IZAutomationObject** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    const zsuite::config::AutomationFactory factory = zsuite::detail::withSettings(
        [&](zsuite::detail::Settings& s) { return s.automationFactories.value(progId); });
    // value() gives an empty function for an unregistered ProgID.
    if (!factory)
        return REGDB_E_CLASSNOTREG;
    const HRESULT hr = factory(out);
    // A factory may fail and still leave an object behind; it is released here, so a failure
    // always comes with a null out pointer.
    if (FAILED(hr) && *out) {
        (*out)->Release();
        *out = nullptr;
    }
    return hr;
}
} // namespace automation
} // namespace zrt
