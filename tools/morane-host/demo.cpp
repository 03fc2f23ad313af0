#include "tools/morane-host/scenario.h"

namespace mhost {

QString demoScenario()
{
    return QStringLiteral(
        "# The host loads the library and initialises it with its application.\n"
        "init\n"
        "calls\n"
        "# Its main window's sink registers every command with its defaults.\n"
        "mainwindow\n"
        "calls\n"
        "# A command runs through the view, the host's own chain, then the dispatcher.\n"
        "exec ZCommand_SendMail\n"
        "calls\n"
        "# A ribbon refresh: each command's state, read property by property.\n"
        "# 0x00020001 marks a command whose behaviour is not built yet.\n"
        "states\n"
        "objects\n");
}

} // namespace mhost
