// Open, recent-file and file-association commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_AssociatePdf, ZCommandSystem);
class ZCommand_OpenFile : public ZCommandSystem {
public:
    static ICommandHandle* Instance();
    ~ZCommand_OpenFile() override;
    MORANE_PENDING_EXECUTE

protected:
    BSTR m_fileName = nullptr;
};
MORANE_PENDING_COMMAND(ZCommand_RecentFiles, ZCommandSystem);
MORANE_PENDING_COMMAND(ZCommand_OpenFileFolder, ZCommandSystem);
