// Auto-scroll commands: switching the view's automatic scrolling on and off
// and the four speeds.
#pragma once

#include "framework/command_decl.h"

struct IZCommandParams;
struct IZApplication;
struct IZPdfView;

namespace moranehelper {
// Starts scrolling at the stored speed unless it runs already (a speed
// command's second half).
void StartAutoScrollWithSpeed(IZApplication* app, IZCommandParams* params);
// Ends annotation editing, content-edit modes and the drawing tools before a
// scroll; true when one of the first group was left.
bool LeaveStatesForAutoScroll(IZApplication* app, IZCommandParams* params, IZPdfView* view);
// Ends text input and object editing and switches the pointer to the hand.
void ResetEditingForAutoScroll(IZApplication* app, IZPdfView* view);
} // namespace moranehelper

// The four speeds: one body, the speed by row.
MORANE_ROW_FAMILY(ZAutoScrollSpeedCommand, ZCommandDocument);

MORANE_COMMAND(ZCommand_AutoWheel, ZCommandDocument, MORANE_BODIES);
MORANE_ROW_COMMAND(ZCommand_NegativeOneTimesSpeed, ZAutoScrollSpeedCommand, 42535);
MORANE_ROW_COMMAND(ZCommand_NegativeTwoTimesSpeed, ZAutoScrollSpeedCommand, 42536);
MORANE_ROW_COMMAND(ZCommand_OneTimesSpeed, ZAutoScrollSpeedCommand, 42537);
MORANE_ROW_COMMAND(ZCommand_TwoTimesSpeed, ZAutoScrollSpeedCommand, 42538);
