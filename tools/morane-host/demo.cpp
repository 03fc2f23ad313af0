/*
 * Holds the script that --demo runs in place of a file. It builds up one host from initialisation
 * through the main window and a document to pointer input, so later steps rely on what earlier
 * ones set up and cannot be reordered freely.
 */
#include "tools/morane-host/scenario.h"

namespace mhost {

QString demoScenario()
{
    // The literals join into one string, so each step needs its own newline for runScript to split
    // on.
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
        "# What the refresh asked of the host.\n"
        "calls\n"
        "# A document and its view: the view's sink sets itself up.\n"
        "doc open report.pdf pages=3\n"
        "view\n"
        "calls\n"
        "# A press, a click and a release on the first page.\n"
        "hit 2 1\n"
        "pointer 0x101 0 0 120 80\n"
        "pointer 0x104 0 0 120 80\n"
        "pointer 0x102 0 0 120 80\n"
        "# A click in page-screenshot mode opens the capture dialog.\n"
        "set pointermode 3\n"
        "pointer 0x104 0 0 120 80\n"
        "calls\n"
        "objects\n");
}

} // namespace mhost
