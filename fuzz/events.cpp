// The main-window sink's host events with any argument lists, keys and
// named arguments.
#include "entry/entry.h"
#include "framework/app_sink.h"
#include "fuzz/harness.h"
#include "testhost/document.h"
#include "testhost/services.h"
#include "testhost/strings.h"

namespace {

QString text(FuzzedDataProvider& data)
{
    // Wide text as the host sends it: any code units, a leading byte-order
    // mark included.
    const std::string bytes = data.ConsumeRandomLengthString(64);
    QString out;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        out += QChar(ushort(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8));
    if (data.ConsumeBool())
        out += QStringLiteral(".pdf");
    else if (data.ConsumeIntegralInRange(0, 3) == 0)
        out += QStringLiteral(".ofd");
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    mfuzz::Input input;
    testhost::TestHost& host = mfuzz::host();
    const testhost::MainWindowRig rig = testhost::setUpMainWindow(host);
    if (data.ConsumeBool()) {
        auto* documents = host.adopt(new testhost::TestDocumentManager);
        host.app()->documents = static_cast<IZDocumentManager*>(documents);
        if (data.ConsumeBool())
            documents->openedDocument = host.adopt(new testhost::TestDocument);
    }
    if (data.ConsumeBool())
        host.app()->interfaces.append(
            { IID_IZPdfApplication, static_cast<IZApplication*>(host.app()) });
    rig.window->shown = data.ConsumeIntegralInRange(0, 1);

    IActionTarget* sink = nullptr;
    if (FAILED(morane::_PdCreateMainWindowEvent(rig.window, &sink)) || !sink)
        return 0;
    ComPtr<IGeneralEvent> events;
    sink->QueryInterface(IID_IGeneralEvent, events.putVoid());

    while (events && data.remaining_bytes() > 0) {
        static const uint32_t ids[] = { 795, 801, 818, 848 };
        const uint32_t id = data.ConsumeIntegralInRange(0, 7) == 0
            ? data.ConsumeIntegral<uint32_t>()
            : data.PickValueInArray(ids);
        testhost::TestStringsMap* args = nullptr;
        if (data.ConsumeIntegralInRange(0, 7) != 0) {
            testhost::TestStringsMap::Items items;
            const int count = data.ConsumeIntegralInRange(0, 4);
            for (int i = 0; i < count; ++i) {
                const QString item = text(data);
                items.append({ item, text(data) });
            }
            args = host.adopt(new testhost::TestStringsMap(items));
        }
        testhost::TestStringsMap* named = nullptr;
        if (data.ConsumeBool()) {
            QHash<QString, QString> values;
            if (data.ConsumeBool())
                values.insert(QStringLiteral("startupSource"),
                    data.ConsumeBool() ? QStringLiteral("zm_scan") : text(data));
            named = host.adopt(new testhost::TestStringsMap({}, values, QStringLiteral("Named")));
        }
        events->OnEvent(id, args, named);
    }
    events.reset();
    sink->Release();
    return 0;
}
