// Open, recent-file and file-association commands.
#pragma once

#include "framework/command_decl.h"

// Makes the suite the system's PDF handler, or undoes that.
MORANE_COMMAND(ZCommand_AssociatePdf, ZCommandSystem, MORANE_BODIES);
// Asks for files and opens them.
class ZCommand_OpenFile : public ZCommandSystem {
public:
    static ICommandHandle* Instance();
    ~ZCommand_OpenFile() override;
    MORANE_EXECUTE_BODY
    // Execute after its usage event: the dialog, then the open loop.
    uint32_t openChosenFiles(int64_t hostArg, uint32_t cmdId, uint32_t flags,
        IZCommandParams* params, IZApplication* app);

protected:
    BSTR m_fileName = nullptr;
};
// Opens the entry of the recent-file list that the user picked.
MORANE_COMMAND(ZCommand_RecentFiles, ZCommandSystem, MORANE_BODIES);
// Shows the folder of the active document in the file manager.
MORANE_COMMAND(ZCommand_OpenFileFolder, ZCommandSystem, MORANE_BODIES);
