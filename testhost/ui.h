#pragma once

#include "framework/host/ui.h"
#include "testhost/application.h"
#include "testhost/hostobject.h"

namespace testhost {

class TestUiService : public IZUiService, public HostObject {
public:
    explicit TestUiService(const QString& name = QStringLiteral("UiService")) : HostObject(name) {}
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;

    // Extra interfaces answered by QueryInterface.
    QVector<QPair<IID, IUnknown*>> interfaces;

    // ---- helpers (command helpers, string maps, notification records)

    // ---- commands and application sink
    bool AllowNewFile(bool ask) override;
    bool allowNewFile = true;

    // ---- permission checks and view/edit helpers

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink

};

class TestDialog : public IZDialog, public HostObject {
public:
    explicit TestDialog(const QString& name = QStringLiteral("Dialog")) : HostObject(name) {}
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;

    // Extra interfaces answered by QueryInterface.
    QVector<QPair<IID, IUnknown*>> interfaces;

    // ---- helpers (command helpers, string maps, notification records)

    // ---- commands and application sink

    // ---- permission checks and view/edit helpers

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink

};

} // namespace testhost
