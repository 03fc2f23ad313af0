// The host's PDF view.
#pragma once

#include "framework/host/application.h"
#include "platform/com/com.h"

struct tvoNotify;

struct IZPdfView : IUnknown {
    // ---- helpers (command helpers, string maps, notification records)
    virtual int IsReadingMode() = 0;
    virtual HRESULT Notify(tvoNotify* record) = 0;

    // ---- commands and application sink
    // The view's own action target, borrowed; null when it has none.
    virtual IActionTarget* GetActionTarget() = 0;

    // ---- permission checks and view/edit helpers
    virtual IZApplication* GetApplication() = 0;
    // The page object being edited, or null.
    virtual struct IZObjectEditor* GetObjectEditor() = 0;
    virtual struct IZViewTool* GetToolController() = 0;
    virtual struct IZPdfViewPanes* GetPanes() = 0;
    // The view's own layout interface.
    virtual struct IZPdfViewLayout* GetViewLayout() = 0;
    virtual int GetCurrentPage() = 0;
    virtual bool IsPaneShown(int pane) = 0;
    virtual void Refresh(int flags) = 0;
    // The object under a view point, or null; every object handed out is
    // ended once with the same point.
    virtual void* BeginObjectAtPoint(const class QPointF* point) = 0;
    virtual void EndObjectAtPoint(const class QPointF* point) = 0;

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink

};
constexpr IID IID_IZPdfView = guidFromString("{2FF02E81-3A8B-4732-9DA5-128504E59C47}");
