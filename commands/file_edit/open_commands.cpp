#include "commands/file_edit/open_commands.h"

MORANE_COMMAND_INSTANCE(ZCommand_AssociatePdf)
MORANE_COMMAND_INSTANCE(ZCommand_OpenFile)
MORANE_COMMAND_INSTANCE(ZCommand_RecentFiles)
MORANE_COMMAND_INSTANCE(ZCommand_OpenFileFolder)

ZCommand_OpenFile::~ZCommand_OpenFile()
{
    SysFreeString(m_fileName);
    m_fileName = nullptr;
}
