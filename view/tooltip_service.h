// The hover tooltip of a view: a host timer armed while the pointer rests on
// an object with a tooltip, and the tooltip window it shows the text in.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/host/view_services.h"
#include "services/notify_records.h"

template <typename Owner> class ZPdfTooltipService : public IZCoreNotifyFilter {
public:
    ZPdfTooltipService() = default;
    ZPdfTooltipService(const ZPdfTooltipService&) = delete;
    ZPdfTooltipService& operator=(const ZPdfTooltipService&) = delete;

    ~ZPdfTooltipService() override
    {
        hide();
        if (window)
            window->RemoveNotifyFilter(this);
        window = nullptr;
        timerService = nullptr;
        cursorService = nullptr;
        owner = nullptr;
        timerId = -1;
    }

    // The window is going away: stop watching it. Every record passes.
    int32_t OnNotify(tvoNotify* record) override
    {
        if (record && window && record->code == TooltipWindowClosingCode
            && record->target == static_cast<void*>(window)) {
            window->RemoveNotifyFilter(this);
            window = nullptr;
        }
        return 1;
    }

    bool isShown() const { return shown != nullptr; }
    bool isTimerRunning() const { return timerId != -1; }

    // Hides a tooltip this service opened.
    void hide()
    {
        if (!shown)
            return;
        if (window)
            window->Hide();
        shown.reset();
    }

    void killTimer()
    {
        if (timerId == -1)
            return;
        if (timerService)
            timerService->KillTimer(&timerId);
        timerId = -1;
    }

    IZTooltipWindow* window = nullptr;
    IZViewTimerService* timerService = nullptr;
    IZCursorService* cursorService = nullptr;
    Owner* owner = nullptr;
    int32_t timerId = -1;
    // Set while a tooltip this service opened is shown.
    std::unique_ptr<int32_t> shown;
    int32_t delay = 400;
    uint8_t enabled = 1;
};
