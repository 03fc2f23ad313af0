#pragma once

#include <map>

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

    // ---- permission checks and view/edit helpers
    void ClearSelection() override;
    const PdfAnnotationSet& GetSelectedAnnotation() override;
    int GetAnnotationType(const PdfAnnotationHandle& handle, int flags) override;
    // Selects a new annotation of the type; its handle's first word numbers it.
    PdfAnnotationHandle select(int type);
    PdfAnnotationSet selected;
    std::map<PdfAnnotationHandle, int, PdfAnnotationHandleOrder> types;

    // ---- usage events, engine loader, filters, backup
    int GetUnderlineKind() override;
    int underlineKind = 5;
};

} // namespace testhost
