// Page layout, navigation and page property commands.
#pragma once

#include "framework/command_decl.h"

// The four page turns differ only in their direction bit.
#define MORANE_TURN_PAGE_COMMAND(Name, direction)                                                  \
    MORANE_COMMAND(                                                                                \
        Name, ZCommand_TurnOrTransPage,                                                            \
        MORANE_PENDING_EXECUTE uint32_t GetDirection() override { return direction; })

MORANE_PENDING_COMMAND(ZCommand_PageProperty, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_CurPageProperty, ZCommandDocument);
// Enabled while a document is open, also answering 0 for a null item.
MORANE_COMMAND(ZCommand_Clockwise, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(documentOpen));
// Enabled while a document is open, also answering 0 for a null item.
MORANE_COMMAND(ZCommand_Counterclockwise, ZCommandDocument,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(documentOpen));
MORANE_PENDING_COMMAND(ZCommand_FirstPage, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_Previous, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_NextPage, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_LastPage, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_SinglePageContinuous, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_TwoPagesContinuous, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_SeparateCover, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_ContinuousRead, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_NavigateBack, ZCommandDocument);
MORANE_PENDING_COMMAND(ZCommand_NavigateForward, ZCommandDocument);
MORANE_TURN_PAGE_COMMAND(ZCommand_TurnOrTransPageLeft, 1);
MORANE_TURN_PAGE_COMMAND(ZCommand_TurnOrTransPageRight, 4);
MORANE_TURN_PAGE_COMMAND(ZCommand_TurnOrTransPageTop, 2);
MORANE_TURN_PAGE_COMMAND(ZCommand_TurnOrTransPageBottom, 8);
