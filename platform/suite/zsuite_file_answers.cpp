// The suite's answers about files, printing and the edition, each read from
// the configuration's answer table with its plain default.
#include <QPrinterInfo>
#include <atomic>

#include "zsuite.h"
#include "zsuite_config.h"
#include "zsuite_state.h"

namespace zsuite {
namespace config {
using detail::Settings;
using detail::withSettings;

void setAnswer(const QString& key, const QVariant& value)
{
    // Storing an invalid QVariant differs from leaving the key unset: answer() then returns the
    // invalid value instead of the fallback, and toBool() on it gives false.
    withSettings([&](Settings& s) { s.answers.insert(key, value); });
}

QVariant answer(const QString& key, const QVariant& fallback)
{
    return withSettings([&](Settings& s) { return s.answers.value(key, fallback); });
}

} // namespace config
} // namespace zsuite

namespace zrt {

bool getIsVeskMode() { return zsuite::config::answer(QStringLiteral("vesk"), false).toBool(); }

} // namespace zrt

bool ZDcInfoCDetail::isFirebasePlatform()
{
    return zsuite::config::answer(QStringLiteral("firebaseplatform"), false).toBool();
}

namespace zrt {

QStringList printerNames()
{
    const QVariant count = zsuite::config::answer(QStringLiteral("printers"), QVariant());
    // An invalid variant stands for an unset key, and then the system's real printers are listed.
    // A valid count replaces them, even when it is 0.
    if (!count.isValid())
        return QPrinterInfo::availablePrinterNames();
    QStringList names;
    // Names count from 1: an answer of 2 gives "Printer 1" and "Printer 2". Zero, a negative
    // number or text that is no number gives an empty list.
    for (int i = 1; i <= count.toInt(); ++i)
        names << QStringLiteral("Printer %1").arg(i);
    return names;
}

} // namespace zrt

namespace SecurityDocumentSpace {

bool FireDocPrintEnable(IZDocument*)
{
    return zsuite::config::answer(QStringLiteral("printenable"), true).toBool();
}

bool IsOutwardDocSupportPrint()
{
    return zsuite::config::answer(QStringLiteral("outwardprint"), false).toBool();
}

bool FireDocSaveAsEnable(IZDocument*, bool, bool)
{
    return zsuite::config::answer(QStringLiteral("saveasenable"), true).toBool();
}

} // namespace SecurityDocumentSpace

bool FireForbidSecdocSaveAsNormalDoc(IZDocument*, bool)
{
    return zsuite::config::answer(QStringLiteral("forbidsaveas"), false).toBool();
}

bool ZQnUtils::FireDocOperationEnable(IZDocument*, int operation, bool)
{
    // Each operation has its own key: operation 7 reads "op:7". An unset key permits the
    // operation, and the document plays no part.
    return zsuite::config::answer(QStringLiteral("op:%1").arg(operation), true).toBool();
}

bool ZQnUtils::IsQnVersion()
{
    return zsuite::config::answer(QStringLiteral("qnversion"), false).toBool();
}

namespace {
// What the About dialog is handed about the user; it carries nothing here.
class UserInformation : public IUnknown {
public:
    HRESULT QueryInterface(REFIID iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (!(iid == IID_IUnknown))
            return E_NOINTERFACE;
        // The pointer handed out carries its own reference, which the caller must release.
        AddRef();
        *out = this;
        return S_OK;
    }
    ULONG AddRef() override { return ULONG(++m_refs); }
    ULONG Release() override
    {
        // The decremented value is kept in a local because m_refs may no longer be touched once
        // the object is deleted.
        const int left = --m_refs;
        if (left == 0)
            delete this;
        return ULONG(left);
    }

private:
    // Private, so the object can't be put on the stack or deleted from outside; Release() is the
    // way to end it.
    virtual ~UserInformation() = default;
    // Starts at 1 for the creator; _tvo_GetPdfUserInformation() passes that reference on to its
    // caller without another AddRef().
    std::atomic<int> m_refs { 1 };
};
} // namespace

HRESULT _tvo_GetPdfUserInformation(IUnknown** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    // Setting "userinfo" to false makes the call fail, with the out pointer already null.
    if (!zsuite::config::answer(QStringLiteral("userinfo"), true).toBool())
        return E_FAIL;
    *out = new UserInformation;
    return S_OK;
}

HRESULT _tvo_OpenHelp(int, int)
{
    // The configured number is returned as the HRESULT itself. Unset, or not a number, it becomes
    // 0, which is S_OK.
    return HRESULT(zsuite::config::answer(QStringLiteral("help"), 0).toInt());
}
