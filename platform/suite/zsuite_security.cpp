// How the security service lets the user see a refusal: the host's message
// dialog, opened through the application's UI service.
#include "framework/host/application.h"
#include "framework/host/strings.h"
#include "framework/host/ui.h"
#include "zsuite.h"
#include "zsuite_state.h"

namespace zsuite {
namespace detail {
namespace {

constexpr uint32_t kMessageDialog = 16388;

// The dialog's one parameter, "Tips"; lives on the caller's stack.
class RefusalTip final : public IROStringsMap {
public:
    explicit RefusalTip(const QString& text)
        : m_text(text)
    {
    }
    HRESULT QueryInterface(REFIID iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        // No AddRef() is needed on success, because the object's life is bound to its scope and
        // not to a count.
        if (iid == IID_IUnknown || iid == IID_IROStrings || iid == IID_IROStringsMap) {
            *out = static_cast<IROStringsMap*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // Fixed answers instead of a real count: Release() must never delete an object on the stack.
    // Whoever receives this map must not keep the pointer after showSecurityRefusal() returns.
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT GetCount(uint32_t* out) override { return out ? (*out = 1, S_OK) : E_POINTER; }
    HRESULT GetItem(int, BSTR*) override { return E_NOTIMPL; }
    int32_t IndexOf(BSTR) override { return -1; }
    HRESULT Join(BSTR*) override { return E_NOTIMPL; }
    HRESULT GetKey(int index, BSTR* out) override
    {
        return copy(index, QStringLiteral("Tips"), out);
    }
    HRESULT GetValue(int index, BSTR* out) override { return copy(index, m_text, out); }
    // FindKey() gives 0 for "Tips" and -1 for any other or null key; copy() turns the -1 into
    // E_ROSTRINGS_INDEX.
    HRESULT GetValueByKey(BSTR key, BSTR* out) override { return copy(FindKey(key), m_text, out); }
    int32_t FindKey(BSTR key) override
    {
        return key && fromBstr(key) == QLatin1String("Tips") ? 0 : -1;
    }

private:
    // The common end of the three getters. It clears the out pointer before checking the index, so
    // a failed lookup leaves null, and it accepts only index 0 because the map has one entry.
    static HRESULT copy(int index, const QString& text, BSTR* out)
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (index != 0)
            return E_ROSTRINGS_INDEX;
        *out = toBstr(text);
        return *out ? S_OK : E_OUTOFMEMORY;
    }

    const QString m_text;
};

} // namespace

void showSecurityRefusal(const char* text)
{
    // Only the pointer is fetched under the lock. The dialog runs after the lock is released;
    // holding it during Exec() would block all other users of the settings until the user closes
    // the dialog.
    IZApplication* app = withSettings([](Settings& s) { return s.uilApplication; });
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    if (!ui)
        return;
    RefusalTip tip(zCachedTr("pdf_ostrel", text));
    IZDialog* dialog = nullptr;
    // Both the result and the pointer are checked, since either alone could let a null dialog
    // through or use one from a failed call.
    if (SUCCEEDED(ui->CreateDialog(kMessageDialog, &tip, 0, 0, nullptr, &dialog)) && dialog) {
        dialog->Exec();
        dialog->Release();
    }
}

} // namespace detail
} // namespace zsuite
