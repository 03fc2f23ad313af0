#pragma once

#include "framework/host/docinfo.h"
#include "testhost/hostobject.h"

namespace testhost {

// A document's information record. GetName and GetAuthor answer their
// scripted result (S_OK by default) and hand the text out only on S_OK.
class TestDocumentInfo : public IZPdfDocumentInfo, public HostObject {
public:
    explicit TestDocumentInfo(const QString& name = QStringLiteral("DocumentInfo"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT GetName(BSTR* out) override;
    HRESULT GetAuthor(BSTR* out) override;

    QString title;
    QString author;
};

} // namespace testhost
