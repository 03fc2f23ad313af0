// The suite's online parameters, answered from the configuration only.
#include "zsuite.h"
#include "zsuite_config.h"

namespace zrt {
namespace onlineparams {

bool getParam_extra(const QString& group, const QString& key, QVariant& value)
{
    const QVariant answer
        = zsuite::config::answer(QStringLiteral("onlineparams/%1/%2").arg(group, key), QVariant());
    if (!answer.isValid())
        return false;
    value = answer;
    return true;
}

} // namespace onlineparams
} // namespace zrt
