#pragma once

#include "framework/host/view.h"
#include "testhost/application.h"
#include "testhost/hostobject.h"
#include "testhost/notify.h"

namespace testhost {

class TestView : public IZPdfView, public HostObject {
public:
    explicit TestView(const QString& name = QStringLiteral("View")) : HostObject(name) {}
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;

    // Extra interfaces answered by QueryInterface.
    QVector<QPair<IID, IUnknown*>> interfaces;

    // ---- helpers (command helpers, string maps, notification records)
    int IsReadingMode() override;
    HRESULT Notify(tvoNotify* record) override;
    int readingMode = 0;
    // Answers scripted per notification code.
    NotifyScript notify;

    // ---- commands and application sink
    IActionTarget* GetActionTarget() override;
    IActionTarget* actionTarget = nullptr;

    // ---- permission checks and view/edit helpers
    IZApplication* GetApplication() override;
    IZObjectEditor* GetObjectEditor() override;
    IZViewTool* GetToolController() override;
    IZPdfViewPanes* GetPanes() override;
    IZPdfViewLayout* GetViewLayout() override;
    int GetCurrentPage() override;
    bool IsPaneShown(int pane) override;
    void Refresh(int flags) override;
    void* BeginObjectAtPoint(const QPointF* point) override;
    void EndObjectAtPoint(const QPointF* point) override;

    // What the getters answer (borrowed, owned by the test host; null = none).
    IZApplication* application = nullptr;
    IZObjectEditor* objectEditor = nullptr;
    IZViewTool* toolController = nullptr;
    IZPdfViewPanes* panes = nullptr;
    IZPdfViewLayout* layout = nullptr;
    int currentPage = 0;
    // Ids of the panes shown.
    QVector<int> shownPanes;
    // The object BeginObjectAtPoint hands out; null = nothing under the point.
    void* objectAtPoint = nullptr;
    // Objects begun and not yet ended.
    int objectsBegun = 0;

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink

};

} // namespace testhost
