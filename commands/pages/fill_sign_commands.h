// Fill-and-sign commands.
#pragma once

#include "framework/command_decl.h"

// The five fill-sign marks share one implementation and differ in their kind,
// which each object holds on the heap from its building to its destruction.
class ZFillSignCommand : public ZCommandDocument {
public:
    ~ZFillSignCommand() override;
    ZFillSignCommand(const ZFillSignCommand&) = delete;
    ZFillSignCommand& operator=(const ZFillSignCommand&) = delete;
    MORANE_BODIES

    // The mark kind, fixed for the object's life.
    int kind() const { return m_kind; }

protected:
    explicit ZFillSignCommand(int kind);

private:
    // Held by value: a kind lost to a failed allocation would leave a command
    // that does nothing while its registration reports success.
    const int m_kind;
};

namespace moranehelper {
// Chooses the mark kind on the active document's fill-sign tool, or switches
// the tool off when that kind is already chosen.
void ToggleFillSignKind(IZApplication* app, int kind);
// The usage event of a chosen mark.
void SendFillSignEvent(int kind);
} // namespace moranehelper

#define MORANE_FILL_SIGN_COMMAND(Name, kind)                                                       \
    class Name : public ZFillSignCommand {                                                         \
    public:                                                                                        \
        static ICommandHandle* Instance();                                                         \
        Name()                                                                                     \
            : ZFillSignCommand(kind)                                                               \
        {                                                                                          \
        }                                                                                          \
    }

MORANE_FILL_SIGN_COMMAND(ZCommand_FillSignCross, 1);
MORANE_FILL_SIGN_COMMAND(ZCommand_FillSignCheck, 2);
MORANE_FILL_SIGN_COMMAND(ZCommand_FillSignCircle, 3);
MORANE_FILL_SIGN_COMMAND(ZCommand_FillSignLine, 4);
MORANE_FILL_SIGN_COMMAND(ZCommand_FillSignDot, 5);
