// Correction fluid commands.
#pragma once

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_CorrectionFluid, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_CorrectionFluidRoundCap, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_CorrectionFluidFlatCap, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_CorrectionFluidLineStyle, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_CorrectionFluidMarquee, ZCommandDocument);
MORANE_COMMAND(ZCommand_CorrectionFluidPenChoice, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) MORANE_PENDING_UPDATESTATE);
MORANE_PENDING_COMMAND(ZCommand_CorrectionFluidAIErasePic, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_CorrectionFluidMenu, ZCommand_CorrectionFluid);
