// The hover tooltip of a view: a host timer armed while the pointer rests on
// an object with a tooltip, and the tooltip window it shows the text in.
#pragma once

#include <QLoggingCategory>
#include <cstdint>
#include <memory>

#include "framework/host/view_services.h"
#include "services/notify_records.h"

Q_DECLARE_LOGGING_CATEGORY(lcTooltip)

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

    // The hover timer expired. Only its own timer counts; that one always
    // ends, and the tooltip shows only when mayShow, the service is on, none
    // of its own is shown and the owner finds a text under the pointer.
    void onHoverTimer(int32_t expiredId, bool mayShow)
    {
        if (expiredId != timerId)
            return;
        int32_t x = -1;
        int32_t y = -1;
        if (cursorService) {
            x = cursorService->GetCursorPosX();
            y = cursorService->GetCursorPosY();
        }
        BSTR text = nullptr;
        if (mayShow && enabled && !shown && window && owner && owner->tooltipHitAt(x, y)
            && owner->tooltipTextAt(&text, &x, &y)) {
            shown = std::make_unique<int32_t>(-1);
            window->Reset();
            ComPtr<IZTooltipTextItem> item;
            if (SUCCEEDED(window->GetTextItem(0, 0, item.put())) && item)
                item->SetText(text);
            window->SetDuration(ShownMs);
            window->ShowAt(x, y);
            qCWarning(lcTooltip) << "show pos :" << x << "<<<>>>" << y;
        }
        SysFreeString(text);
        if (timerService)
            timerService->KillTimer(&timerId);
        timerId = -1;
    }

    static constexpr int32_t ShownMs = 500;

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
