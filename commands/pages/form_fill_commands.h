// Form filling commands: the marks, the date stamps and form filling mode.
#pragma once

#include "framework/command_decl.h"

// The seven marks share one body; each class names its row of mark kind
// (0: the remembered kind) and reported click.
MORANE_ROW_FAMILY(ZFormMarkCommand, ZCommandDocument);
MORANE_ROW_COMMAND(ZCommand_FormCheck, ZFormMarkCommand, 3096);
MORANE_ROW_COMMAND(ZCommand_FormTick, ZFormMarkCommand, 3097);
MORANE_ROW_COMMAND(ZCommand_FormCross, ZFormMarkCommand, 3098);
MORANE_ROW_COMMAND(ZCommand_FormCircle, ZFormMarkCommand, 3099);
MORANE_ROW_COMMAND(ZCommand_FormRectangle, ZFormMarkCommand, 3100);
MORANE_ROW_COMMAND(ZCommand_FormRhombus, ZFormMarkCommand, 3101);
MORANE_ROW_COMMAND(ZCommand_FormStar, ZFormMarkCommand, 3102);

// The six date stamps share one body; the common date (3103) takes its kind
// from the switches and the remembered kind.
MORANE_ROW_FAMILY(ZFormDateCommand, ZCommandDocument);
MORANE_ROW_COMMAND(ZCommand_FormDate, ZFormDateCommand, 3103);
MORANE_ROW_COMMAND(ZCommand_FormDateCh, ZFormDateCommand, 3104);
MORANE_ROW_COMMAND(ZCommand_FormDateTransverse, ZFormDateCommand, 3105);
MORANE_ROW_COMMAND(ZCommand_FormDatePoint, ZFormDateCommand, 3106);
MORANE_ROW_COMMAND(ZCommand_FormDateBackslash, ZFormDateCommand, 3107);
MORANE_ROW_COMMAND(ZCommand_FormDateBackslashMMDD, ZFormDateCommand, 3165);

MORANE_COMMAND(ZCommand_FormFilling, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_FormExit, ZCommandDocument, MORANE_BODIES);
