// Full screen and slide show commands.
#pragma once

#include <string>
#include <vector>

#include "framework/command_decl.h"

MORANE_PENDING_COMMAND(ZCommand_LastViewed, ZCommandSystem);
MORANE_PENDING_COMMAND(ZCommand_Playback, ZCommandSystem);
MORANE_PENDING_COMMAND(ZCommand_EndPlaySlide, ZCommandSystem);
MORANE_PENDING_COMMAND(ZCommand_ShortcutToolbar, ZCommandSystem);
MORANE_COMMAND(ZCommand_ViewShowHelp, ZCommandSystem,
    MORANE_PENDING_EXECUTE MORANE_SHARED_STATE(registeredDefaults));
// One entry of the slide list.
struct SlideItem {
    std::u16string title;
    int32_t page; // 0-based
};

class ZCommand_SlidesList : public ZCommandSystem {
public:
    static ICommandHandle* Instance();
    MORANE_PENDING_EXECUTE
    MORANE_PENDING_UPDATESTATE

protected:
    int32_t m_offset = 0; // start of the window handed to the host within the full list
    int32_t m_index = -1; // the current slide within that window
    std::vector<SlideItem> m_slides;
};
MORANE_GUARDED_COMMAND(
    ZCommand_FullScreen, ZCommandDocument, MORANE_PENDING_EXECUTE MORANE_PENDING_UPDATESTATE);
// Shares the Execute of ZCommand_FullScreen.
MORANE_COMMAND(ZCommand_PlaySlide, ZCommand_FullScreen, MORANE_PENDING_UPDATESTATE);
