// Security and signature commands.
#pragma once

#include "framework/command_decl.h"

// The commands that only open a host dialog; each class names its row.
MORANE_ROW_FAMILY(ZSecurityDialogCommand, ZCommandDocument);

// The id is the link to the cpp: the shared bodies look up the kDialogs row that starts with it.
#define MORANE_SECURITY_DIALOG_COMMAND(Name, id)                                                   \
    MORANE_ROW_COMMAND(Name, ZSecurityDialogCommand, id)

// Changing an id here means changing the matching row as well. The order of these lines does not
// matter.
MORANE_SECURITY_DIALOG_COMMAND(ZCommand_CAEncrypt, 3118);
MORANE_SECURITY_DIALOG_COMMAND(ZCommand_CAManagement, 3119);
MORANE_SECURITY_DIALOG_COMMAND(ZCommand_ManageCert, 3143);
MORANE_SECURITY_DIALOG_COMMAND(ZCommand_TSSManage, 3154);
MORANE_SECURITY_DIALOG_COMMAND(ZCommand_RightMenu_CAProperty, 3082);
MORANE_COMMAND(ZCommand_EncryptDoc, ZCommandDocument, MORANE_BODIES);
// Only UpdateState has a body in the cpp; the command does no work of its own when run.
MORANE_COMMAND(ZCommand_RightMenu_CAVerification, ZCommandDocument,
               MORANE_EXECUTE_NOTHING(0) int32_t UpdateState(uint16_t cmdId, int64_t hostArg,
                   IZApplication* app, ICommandItem* item) override;);
MORANE_COMMAND(ZCommand_VerificationSignature, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_DigitalSignDoc, ZCommandDocument, MORANE_BODIES);
// Has no body in the cpp at all; both halves come from the macros.
MORANE_COMMAND(ZCommand_RightsInfo, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(documentOpen));
