/*
 * Turns each automation call into one readable log entry and, on success, answers reads and
 * methods with a new child object, so a chain of calls can be followed link by link. Children are
 * owned by the object that made them and take over its failing name. A root object is reached
 * through a factory registered per ProgID.
 */
#include "testhost/automation.h"

#include "platform/suite/zsuite_config.h"
#include "testhost/application.h"

namespace testhost {

namespace {
// A VT_I4 of 5 gives 5 and a string is quoted; other types show only their type number, so a
// VT_BOOL gives "vt11".
QString argText(const VARIANT& v)
{
    switch (v.vt) {
    case VT_I4:
        return QString::number(v.lVal);
    case VT_BSTR:
        return QLatin1Char('"') + fromBstr(v.bstrVal) + QLatin1Char('"');
    default:
        return QStringLiteral("vt%1").arg(v.vt);
    }
}

QString kindText(int kind)
{
    switch (kind) {
    case zrt::automation::Method:
        return QStringLiteral("call");
    case zrt::automation::PropertyGet:
        return QStringLiteral("get");
    case zrt::automation::PropertyPut:
        return QStringLiteral("put");
    default:
        return QStringLiteral("putref");
    }
}
} // namespace

HRESULT TestAutomationObject::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, this }, { IID_IZAutomationObject, this } }, iid, out);
}

HRESULT TestAutomationObject::Invoke(
    const WCHAR* name, int kind, const VARIANT* args, int count, VARIANT* result)
{
    const QString member = fromWide(name);
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << argText(args[i]);
    logCall(QStringLiteral("Invoke"),
        QStringLiteral("%1 %2(%3)").arg(kindText(kind), member, list.join(QStringLiteral(", "))));
    // Checked after the log and before result is touched, so a failing call still leaves its
    // entry.
    if (member == failing)
        return E_FAIL;
    if (result && (kind == zrt::automation::PropertyGet || kind == zrt::automation::Method)) {
        m_children.push_back(std::make_unique<TestAutomationObject>(member));
        // The pointer stays valid when the vector grows, because the vector moves the unique_ptr
        // and not the child.
        TestAutomationObject* child = m_children.back().get();
        // Copied once: changing failing on the parent later does not reach this child.
        child->failing = failing;
        VariantInit(result);
        result->vt = VT_UNKNOWN;
        result->punkVal = static_cast<IZAutomationObject*>(child);
        // This reference belongs to result; the caller gives it back, for instance with
        // VariantClear.
        child->AddRef();
    }
    return S_OK;
}

void registerAutomationObject(const QString& progId, TestAutomationObject* root)
{
    if (!root) {
        zsuite::config::setAutomationFactory(progId, nullptr);
        return;
    }
    // The factory keeps a bare pointer, so root must stay alive until the ProgID is registered
    // again with null.
    zsuite::config::setAutomationFactory(progId, [root](IZAutomationObject** out) {
        *out = root;
        root->AddRef();
        return S_OK;
    });
}

} // namespace testhost
