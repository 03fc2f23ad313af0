// Full screen and slide show commands.
#pragma once

#include <string>
#include <vector>

#include "framework/command_decl.h"

struct IZPdfOutline;
struct IZPdfView;

MORANE_COMMAND(ZCommand_LastViewed, ZCommandSystem, MORANE_BODIES);
MORANE_COMMAND(ZCommand_Playback, ZCommandSystem, MORANE_BODIES);
MORANE_COMMAND(ZCommand_EndPlaySlide, ZCommandSystem, MORANE_BODIES);
MORANE_COMMAND(ZCommand_ShortcutToolbar, ZCommandSystem, MORANE_BODIES);
MORANE_COMMAND(ZCommand_ViewShowHelp, ZCommandSystem,
    MORANE_EXECUTE_BODY MORANE_SHARED_STATE(registeredDefaults));
// One entry of the slide list.
struct SlideItem {
    std::u16string title;
    int32_t page; // 0-based
};

class ZCommand_SlidesList : public ZCommandSystem {
public:
    static ICommandHandle* Instance();
    MORANE_BODIES

protected:
    // The top level of the outline, or one entry per page when it has none.
    static std::vector<SlideItem> BuildSlideItems(IZPdfOutline* outline, IZPdfView* view);
    // Finds the entry of page cur and cuts the list to at most 60 entries around it.
    static void SelectSlideWindow(
        std::vector<SlideItem>& list, int32_t cur, int32_t* offset, int32_t* index);

    int32_t m_offset = 0; // start of the window handed to the host within the full list
    int32_t m_index = -1; // the current slide within that window
    std::vector<SlideItem> m_slides;
};

// Full screen; slide playing shares its Execute and differs in ToggleMode.
MORANE_GUARDED_COMMAND(
    ZCommand_FullScreen, ZCommandDocument,
    MORANE_BODIES virtual void ToggleMode(IZApplication* app, IZCommandParams* params););
MORANE_COMMAND(ZCommand_PlaySlide, ZCommand_FullScreen,
               int32_t UpdateState(uint16_t cmdId, int64_t hostArg, IZApplication* app,
                   ICommandItem* item) override;
               void ToggleMode(IZApplication* app, IZCommandParams* params) override;);
