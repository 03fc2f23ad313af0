// Security and signature commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_EncryptDoc, ZCommandDocument);
MORANE_COMMAND(ZCommand_RightMenu_CAVerification, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_PENDING_UPDATESTATE);
MORANE_PENDING_COMMAND(ZCommand_RightMenu_CAProperty, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_VerificationSignature, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_CAEncrypt, ZCommandDocument);
MORANE_COMMAND(ZCommand_CAManagement, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(registeredDefaults));
MORANE_PENDING_COMMAND(ZCommand_DigitalSignDoc, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_ManageCert, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_TSSManage, ZCommandDocument);
MORANE_COMMAND(ZCommand_RightsInfo, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_SHARED_STATE(documentOpen));
