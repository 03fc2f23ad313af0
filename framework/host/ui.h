// The host's UI service and the dialogs it creates.
#pragma once

#include "framework/host/application.h"
#include "platform/com/com.h"

struct IROStringsMap;

struct IZDialog : IUnknown {
    // ---- helpers (command helpers, string maps, notification records)

    // ---- commands and application sink

    // ---- permission checks and view/edit helpers

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink

};

struct IZUiService : IUnknown {
    // ---- helpers (command helpers, string maps, notification records)

    // ---- commands and application sink
    virtual bool AllowNewFile(bool ask) = 0;

    // ---- permission checks and view/edit helpers

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink

};
