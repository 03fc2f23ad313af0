// Test-host objects of saving before an operation and of page operations:
// the rights policy, the document's host, the view's interaction tool.
#pragma once

#include "framework/host/document.h"
#include "framework/host/view.h"
#include "services/page_operation.h"
#include "testhost/hostobject.h"

namespace testhost {

// "pages=[1,2]", "range=0..3" for the call log.
QString describeSelection(const PdfPageSelection& selection);
// "op=2 path=... source=Name range=0..3 size=0x0".
QString describeRequest(const PdfPageOperationRequest& request);

class TestDocumentHost : public IZPdfDocumentHost, public HostObject {
public:
    explicit TestDocumentHost(const QString& name = QStringLiteral("DocumentHost"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    IZMainWindow* GetMainWindow() override;
    // Borrowed; when null, the owner's main window (null = none).
    IZMainWindow* mainWindow = nullptr;
    class TestApplication* owner = nullptr;
};

class TestInteractionTool : public IZPdfInteractionTool, public HostObject {
public:
    explicit TestInteractionTool(const QString& name = QStringLiteral("InteractionTool"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    bool IsActive() override;
    void Deactivate() override;
    bool active = false;
};

} // namespace testhost
