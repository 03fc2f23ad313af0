// The suite's answers about files, printing and the edition, each read from
// the configuration's answer table with its plain default.
#include "zsuite.h"
#include "zsuite_config.h"
#include "zsuite_state.h"

namespace zsuite {
namespace config {
using detail::Settings;
using detail::withSettings;

void setAnswer(const QString& key, const QVariant& value)
{
    withSettings([&](Settings& s) { s.answers.insert(key, value); });
}

QVariant answer(const QString& key, const QVariant& fallback)
{
    return withSettings([&](Settings& s) { return s.answers.value(key, fallback); });
}

} // namespace config
} // namespace zsuite

namespace zrt {

bool getIsVeskMode() { return zsuite::config::answer(QStringLiteral("vesk"), false).toBool(); }

} // namespace zrt
