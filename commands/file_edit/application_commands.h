// Print, properties and application commands.
#pragma once

#include "framework/command_decl.h"

MORANE_COMMAND(
    ZCommand_About, ZCommandSystem, MORANE_EXECUTE_BODY MORANE_SHARED_STATE(alwaysEnabled));
// Both Execute and UpdateState are written in the .cpp, as for the other MORANE_BODIES commands.
// The two share a setting id and default and have to change together.
MORANE_COMMAND(ZCommand_SaveLastPosition, ZCommandSystem, MORANE_BODIES);
MORANE_COMMAND(ZCommand_HidePageGap, ZCommandSystem, MORANE_BODIES);
// Only Execute is written in the .cpp; the state is not overridden there.
MORANE_COMMAND(ZCommand_PdfFeedback, ZCommandSystem, MORANE_EXECUTE_BODY);
MORANE_COMMAND(ZCommand_WeChatCustomerService, ZCommandSystem, MORANE_EXECUTE_BODY);
MORANE_COMMAND(ZCommand_RightMenu_AddPageNumberBridge, ZCommandDocument, MORANE_BODIES);
// Prints the active document after its checks and the save question.
class ZCommand_Print : public ZCommandDocument {
public:
    // Declared by hand because this class is written out to make room for runPrintDialog.
    static ICommandHandle* Instance();
    MORANE_BODIES
    // The host's print dialog, or the portfolio's own printing.
    int32_t runPrintDialog(int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params,
        IZApplication* app);
};
// Has no body in the .cpp, just its instance line.
MORANE_COMMAND(ZCommand_SendMail, ZCommandDocument, MORANE_EXECUTE_NOTHING(0));
MORANE_COMMAND(ZCommand_Properties, ZCommandDocument, MORANE_EXECUTE_BODY);
MORANE_COMMAND(ZCommand_Exit, ZCommandSystem, MORANE_EXECUTE_BODY);
MORANE_COMMAND(
    ZCommand_CloseWindow, ZCommandSystem, MORANE_EXECUTE_BODY MORANE_SHARED_STATE(alwaysEnabled));
MORANE_COMMAND(ZCommand_TemplatesPrint, ZCommandDocument,
    MORANE_EXECUTE_BODY MORANE_SHARED_STATE(alwaysEnabled));
MORANE_COMMAND(
    ZCommand_Help, ZCommandSystem, MORANE_EXECUTE_BODY MORANE_SHARED_STATE(alwaysEnabled));
// Neither Execute nor the state is written in the .cpp; both come from the macros here.
MORANE_COMMAND(ZCommand_OptionsDlgTab, ZCommandSystem,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(alwaysDisabled));
