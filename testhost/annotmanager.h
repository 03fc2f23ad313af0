#pragma once

#include "framework/host/annotmanager.h"
#include "testhost/hostobject.h"

namespace testhost {

class TestAnnotationManager : public IZPdfAnnotationManager, public HostObject {
public:
    explicit TestAnnotationManager(const QString& name = QStringLiteral("AnnotationManager"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;

    // ---- usage events, engine loader, filters, backup
    int GetUnderlineKind() override;
    int underlineKind = 5;
};

} // namespace testhost
