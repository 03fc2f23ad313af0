// Print, properties and application commands.
#pragma once

#include "framework/command_decl.h"

MORANE_COMMAND(
    ZCommand_About, ZCommandSystem, MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(alwaysEnabled));
MORANE_PENDING_COMMAND(ZCommand_SaveLastPosition, ZCommandSystem);
MORANE_PENDING_COMMAND(ZCommand_HidePageGap, ZCommandSystem);
MORANE_COMMAND(ZCommand_PdfFeedback, ZCommandSystem, MORANE_PENDING_EXECUTE);
MORANE_COMMAND(ZCommand_WeChatCustomerService, ZCommandSystem, MORANE_PENDING_EXECUTE);
MORANE_PENDING_COMMAND(ZCommand_RightMenu_AddPageNumberBridge, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_Print, ZCommandDocument);
MORANE_COMMAND(ZCommand_SendMail, ZCommandDocument, MORANE_EXECUTE_NOTHING(0));
MORANE_COMMAND(ZCommand_Properties, ZCommandDocument, MORANE_PENDING_EXECUTE);
MORANE_COMMAND(ZCommand_Exit, ZCommandSystem, MORANE_PENDING_EXECUTE);
MORANE_COMMAND(ZCommand_CloseWindow, ZCommandSystem,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(alwaysEnabled));
MORANE_COMMAND(ZCommand_TemplatesPrint, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(alwaysEnabled));
MORANE_COMMAND(
    ZCommand_Help, ZCommandSystem, MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(alwaysEnabled));
MORANE_COMMAND(ZCommand_OptionsDlgTab, ZCommandSystem,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(alwaysDisabled));
