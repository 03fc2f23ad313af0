// An in-process automation object of another suite application: every call
// is logged with its name and arguments; a call that names an object
// (a property read or a method with a result) answers a child object.
#pragma once

#include <memory>
#include <vector>

#include "platform/suite/zsuite.h"
#include "testhost/hostobject.h"

namespace testhost {

class TestAutomationObject : public IZAutomationObject, public HostObject {
public:
    explicit TestAutomationObject(const QString& name = QStringLiteral("Automation"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT Invoke(
        const WCHAR* name, int kind, const VARIANT* args, int count, VARIANT* result) override;

    // A call that fails from then on, by name.
    QString failing;

private:
    std::vector<std::unique_ptr<TestAutomationObject>> m_children;
};

// Registers a factory for the ProgID that hands out `root`; null removes it.
void registerAutomationObject(const QString& progId, TestAutomationObject* root);

} // namespace testhost
