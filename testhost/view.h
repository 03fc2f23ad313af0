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

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink

};

} // namespace testhost
