// Zoom and fit commands.
#pragma once

#include "framework/command_decl.h"

// Switches the magnifier on while a slide show plays.
MORANE_COMMAND(ZCommand_UseMagnifier, ZCommandSystem, MORANE_BODIES);

// One step over the zoom table through the active view's sink. The host binds
// 42095 to the smaller step and 42096 to the larger one.
class ZCommand_ZoomStep : public ZCommandDocument {
public:
    MORANE_BODIES
    // The step goes to the next smaller entry.
    virtual bool smaller() const = 0;
};
#define MORANE_ZOOM_STEP(Name, isSmaller)                                                          \
    class Name : public ZCommand_ZoomStep {                                                        \
    public:                                                                                        \
        static ICommandHandle* Instance();                                                         \
        bool smaller() const override { return isSmaller; }                                        \
    }
MORANE_ZOOM_STEP(ZCommand_ZoomIn, true);
MORANE_ZOOM_STEP(ZCommand_ZoomOut, false);

// One of the view's fit modes; the four commands differ only in their row.
class ZCommand_Fit : public ZCommandDocument {
public:
    MORANE_BODIES
    virtual int fitMode() const = 0;
};
#define MORANE_FIT(Name, mode)                                                                     \
    class Name : public ZCommand_Fit {                                                             \
    public:                                                                                        \
        static ICommandHandle* Instance();                                                         \
        int fitMode() const override { return mode; }                                              \
    }
MORANE_FIT(ZCommand_ZoomCurrent100, 1);
MORANE_FIT(ZCommand_FitWidth, 2);
MORANE_FIT(ZCommand_FitPageSize, 3);
MORANE_FIT(ZCommand_FitVisible, 4);
