// A minimal host: it loads the installed library, initialises it through the
// exports with a UI-layer global of its own, asks a new dispatcher for a
// command's state, and finds the siblings where the library will look.
#include <QFileInfo>
#include <cstdio>

#include "entry/entry.h"
#include "platform/suite/zsuite.h"
#include "platform/suite/zsuite_config.h"

namespace {

class Global final : public IZUilGlobal {
public:
    HRESULT QueryInterface(REFIID iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = iid == IID_IUnknown || iid == IID_IZUilGlobal ? this : nullptr;
        return *out ? S_OK : E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override { return --m_refs; }
    HRESULT GetApplication(IZApplication** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr; // this host has no application object
        return S_OK;
    }

private:
    ULONG m_refs = 1;
};

} // namespace

int main()
{
    Global global;
    zsuite::config::setUilGlobalFactory([&global](IZApplication*, IZUilGlobal** out) {
        global.AddRef();
        *out = &global;
        return S_OK;
    });
    IZUilGlobal* made = nullptr;
    const HRESULT init = morane::_PdInitUIL(nullptr, &made);
    std::printf("init 0x%08x\n", unsigned(init));
    if (made)
        made->Release();

    ICommandDispatcherEx* dispatcher = nullptr;
    const HRESULT got = morane::_PdGetPdfCmdDispatcher(nullptr, &dispatcher);
    int32_t out = 0;
    const HRESULT query = dispatcher ? dispatcher->QueryCommandState(0, 42008, 0, &out) : E_FAIL;
    std::printf("dispatcher 0x%08x query 0x%08x\n", unsigned(got), unsigned(query));
    if (dispatcher)
        dispatcher->Release();

    // The suite's framework folder is the one that holds its runtime library.
    const QString frameworks = zrt::dirs::frameworks(QString());
    for (const char* sibling : { "tessel", "ostrel" }) {
        const QFileInfo file(frameworks + QLatin1Char('/') + zrt::getLibFileName(QString::fromLatin1(sibling)));
        std::printf("%s %s\n", sibling, file.isFile() ? "beside the library" : "missing");
    }
    std::printf("frameworks %s\n", qPrintable(frameworks));
    zsuite::config::setUilGlobalFactory(nullptr);
    return 0;
}
