// Page layout, navigation and page property commands.
#pragma once

#include "framework/command_decl.h"

// The four page turns differ only in their direction bit.
#define MORANE_TURN_PAGE_COMMAND(Name, direction)                                                  \
    MORANE_COMMAND(                                                                                \
        Name, ZCommand_TurnOrTransPage,                                                            \
        MORANE_EXECUTE_BODY uint32_t GetDirection() override { return direction; })

// Dialog 16486 on the selected pages, and on the target page.
MORANE_COMMAND(ZCommand_PageProperty, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_CurPageProperty, ZCommandDocument, MORANE_BODIES);

// A quarter turn through the view's sink; Enabled while a document is open,
// also answering 0 for a null item.
class ZCommand_RotateView : public ZCommandDocument {
public:
    MORANE_EXECUTE_BODY
    MORANE_SHARED_STATE(documentOpen)
    virtual bool clockwise() const = 0;
};
#define MORANE_ROTATE(Name, isClockwise)                                                           \
    class Name : public ZCommand_RotateView {                                                      \
    public:                                                                                        \
        static ICommandHandle* Instance();                                                         \
        bool clockwise() const override { return isClockwise; }                                    \
    }
MORANE_ROTATE(ZCommand_Clockwise, true);
MORANE_ROTATE(ZCommand_Counterclockwise, false);

// The four page jumps; `jump` is the value their usage event carries.
class ZCommand_PageJump : public ZCommandDocument {
public:
    MORANE_BODIES
    enum Jump { JumpPrevious = 0, JumpNext = 2, JumpFirst = 3, JumpLast = 4 };
    virtual Jump jump() const = 0;
};
#define MORANE_PAGE_JUMP(Name, which)                                                              \
    class Name : public ZCommand_PageJump {                                                        \
    public:                                                                                        \
        static ICommandHandle* Instance();                                                         \
        Jump jump() const override { return which; }                                               \
    }
MORANE_PAGE_JUMP(ZCommand_FirstPage, JumpFirst);
MORANE_PAGE_JUMP(ZCommand_Previous, JumpPrevious);
MORANE_PAGE_JUMP(ZCommand_NextPage, JumpNext);
MORANE_PAGE_JUMP(ZCommand_LastPage, JumpLast);

MORANE_COMMAND(ZCommand_SinglePageContinuous, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_TwoPagesContinuous, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_SeparateCover, ZCommandDocument, MORANE_BODIES);
MORANE_COMMAND(ZCommand_ContinuousRead, ZCommandDocument, MORANE_BODIES);

// Back and forward through the document's view history.
class ZCommand_Navigate : public ZCommandDocument {
public:
    MORANE_BODIES
    virtual bool forward() const = 0;
};
#define MORANE_NAVIGATE(Name, isForward)                                                           \
    class Name : public ZCommand_Navigate {                                                        \
    public:                                                                                        \
        static ICommandHandle* Instance();                                                         \
        bool forward() const override { return isForward; }                                        \
    }
MORANE_NAVIGATE(ZCommand_NavigateBack, false);
MORANE_NAVIGATE(ZCommand_NavigateForward, true);

MORANE_TURN_PAGE_COMMAND(ZCommand_TurnOrTransPageLeft, 1);
MORANE_TURN_PAGE_COMMAND(ZCommand_TurnOrTransPageRight, 4);
MORANE_TURN_PAGE_COMMAND(ZCommand_TurnOrTransPageTop, 2);
MORANE_TURN_PAGE_COMMAND(ZCommand_TurnOrTransPageBottom, 8);

struct IZPdfView;
namespace moranehelper {
// The page-jump usage event of value ("0" previous ... "4" last).
void SendPageJumpEvent(IZCommandParams* params, IZApplication* app, const QString& value);
// Scrolls the view one screen in the code's direction (1 left, 2 top, 4
// right, 8 bottom), turning the page at its edge with bit 32 and showing the
// end of an earlier page with bit 64.
void TurnOrTranslatePage(IZPdfView* view, uint32_t code);
} // namespace moranehelper
