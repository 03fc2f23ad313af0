// Correction fluid commands: the tool on and off, its caps, line style and
// rectangle mode, covering the selected text, and the AI picture erase.
#pragma once

#include "framework/command_decl.h"

MORANE_COMMAND(ZCommand_CorrectionFluid, ZCommandDocument, MORANE_BODIES);
// The two caps, the line style and the rectangle: one body, the pen by the row.
class ZCorrectionFluidPenCommand : public ZRowCommand<ZCommandDocument> {
public:
    MORANE_BODIES
};
MORANE_ROW_COMMAND(ZCommand_CorrectionFluidRoundCap, ZCorrectionFluidPenCommand, 42154);
MORANE_ROW_COMMAND(ZCommand_CorrectionFluidFlatCap, ZCorrectionFluidPenCommand, 42155);
MORANE_ROW_COMMAND(ZCommand_CorrectionFluidLineStyle, ZCorrectionFluidPenCommand, 42156);
MORANE_ROW_COMMAND(ZCommand_CorrectionFluidMarquee, ZCorrectionFluidPenCommand, 42191);
MORANE_COMMAND(ZCommand_CorrectionFluidPenChoice, ZCommandDocument,
    MORANE_EXECUTE_NOTHING(0) int32_t UpdateState(uint16_t cmdId, int64_t hostArg,
        IZApplication* app, ICommandItem* item) override;);
MORANE_COMMAND(ZCommand_CorrectionFluidAIErasePic, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_CorrectionFluidMenu, ZCommand_CorrectionFluid, MORANE_BODIES);
