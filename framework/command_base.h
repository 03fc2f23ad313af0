// Bases of the command classes and the shared UpdateState bodies.
#pragma once

#include <QtGlobal>

#include "framework/host/application.h"
#include "framework/host/command.h"

// Commands that need only an application.
class ZCommandSystem : public ICommandHandle {
public:
    int32_t UpdateState(
        uint16_t cmdId, int64_t hostArg, IZApplication* app, ICommandItem* item) override;
    int32_t UpdateInterfaceState(uint16_t, int64_t, IZApplication*, ICommandItem*) override
    {
        return 0;
    }
};

// Commands that need an open document.
class ZCommandDocument : public ICommandHandle {
public:
    int32_t UpdateState(
        uint16_t cmdId, int64_t hostArg, IZApplication* app, ICommandItem* item) override;
    int32_t UpdateInterfaceState(uint16_t, int64_t, IZApplication*, ICommandItem*) override
    {
        return 0;
    }
};

// Commands that hand their work to a plugin of the suite.
class ZCommand_PluginCommBase : public ZCommandSystem {
public:
    virtual const char* GetPluginId() = 0;
};

// The four page-turn commands; they differ only in their direction bit.
class ZCommand_TurnOrTransPage : public ZCommandSystem {
public:
    enum Direction : uint32_t {
        DirectionLeft = 1,
        DirectionTop = 2,
        DirectionRight = 4,
        DirectionBottom = 8
    };
    virtual uint32_t GetDirection() = 0;
};

// Ignores a second execution within 500 ms of the last accepted one. Time is
// monotonic, so midnight and clock changes neither block nor release it.
class ZPreventMultiExec {
public:
    ZPreventMultiExec();
    // True when the command may run now; records the time when it may.
    bool acceptExecution();

private:
    // 64-bit, so the distance cannot wrap however long the host runs.
    qint64 m_start; // when the object was built
    qint64 m_lastElapsed; // ms since m_start of the last accepted execution
};

// The shared UpdateState bodies; each returns 0 unless it says otherwise.
namespace sharedstate {
// Null item: S_CMD_NOTHANDLED; else Enabled = (app != null).
int32_t systemDefault(IZApplication* app, ICommandItem* item);
// Null item: S_CMD_NOTHANDLED; else Enabled = HasActiveDocument(app).
int32_t documentDefault(IZApplication* app, ICommandItem* item);
// Enabled = 0 (nothing without an item).
int32_t alwaysDisabled(IZApplication* app, ICommandItem* item);
// Enabled = 1 (nothing without an item).
int32_t alwaysEnabled(IZApplication* app, ICommandItem* item);
// Enabled = whether the application has an active document.
int32_t documentOpen(IZApplication* app, ICommandItem* item);
// Leaves the registered defaults.
int32_t registeredDefaults(IZApplication* app, ICommandItem* item);
} // namespace sharedstate
