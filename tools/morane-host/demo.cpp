#include "tools/morane-host/scenario.h"

namespace mhost {

QString demoScenario()
{
    return QStringLiteral(
        "# The host loads the library and initialises it with its application.\n"
        "init\n"
        "calls\n"
        "# No command is registered yet: every query and execute is passed on.\n"
        "query 0x000003EA\n"
        "exec 1002\n"
        "objects\n");
}

} // namespace mhost
