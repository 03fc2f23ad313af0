#include "commands/pages/fill_sign_commands.h"

MORANE_COMMAND_INSTANCE(ZCommand_FillSignCross)
MORANE_COMMAND_INSTANCE(ZCommand_FillSignCheck)
MORANE_COMMAND_INSTANCE(ZCommand_FillSignCircle)
MORANE_COMMAND_INSTANCE(ZCommand_FillSignLine)
MORANE_COMMAND_INSTANCE(ZCommand_FillSignDot)

ZFillSignCommand::ZFillSignCommand(int kind)
    : m_kind(kind)
{
}

ZFillSignCommand::~ZFillSignCommand() = default;
