// The main-window sink's host events with any argument lists, keys and named
// arguments: the start-up files, the new-file request of each kind, the file
// list and the files handed to the main window, with the host's answers
// (opening failures, the new-file question, a blank-file provider) scripted
// from the input; and the sink's group states.
#include "entry/entry.h"
#include "framework/app_sink.h"
#include "fuzz/harness.h"
#include "fuzz/options.h"
#include "platform/suite/zsuite_config.h"
#include "services/notify_records.h"
#include "testhost/document.h"
#include "testhost/mainwindow.h"
#include "testhost/services.h"
#include "testhost/strings.h"
#include "testhost/ui.h"

namespace {

QString text(FuzzedDataProvider& data)
{
    // Wide text as the host sends it: any code units, a leading byte-order
    // mark included.
    QString out = mfuzz::wideText(data, 64);
    if (data.ConsumeBool())
        out += QStringLiteral(".pdf");
    else if (data.ConsumeIntegralInRange(0, 3) == 0)
        out += QStringLiteral(".ofd");
    return out;
}

// An item's key: the window number the host puts at its start, or anything.
QString key(FuzzedDataProvider& data)
{
    static const char* const numbers[] = { "0", "1", " 7", "-1", "+3", "\t12x", "2147483647",
        "2147483648", "-2147483649", "99999999999999999999", "", "abc" };
    if (data.ConsumeIntegralInRange(0, 3) == 0)
        return text(data);
    return QString::fromLatin1(data.PickValueInArray(numbers));
}

// An item's value: a file, or a kind of new file.
QString value(FuzzedDataProvider& data)
{
    static const char* const kinds[]
        = { "newscan", "open", "blank", "", "/tmp/a.pdf", "/tmp/b.OFD", "../x.pdf", "C:\\y.pdf" };
    if (data.ConsumeBool())
        return text(data);
    return QString::fromLatin1(data.PickValueInArray(kinds));
}

// The main window and its sink for the process, made before the first input
// so that the dispatcher's commands register once, not once an input. The
// sink borrows the window and the application; an input puts back what it
// changed in the window and wires the application, rebuilt after each
// input, to them again.
struct KeptSink {
    testhost::MainWindowRig rig;
    IActionTarget* sink = nullptr;
};
const KeptSink& keptSink()
{
    static const KeptSink kept = [] {
        KeptSink k { testhost::setUpMainWindow(mfuzz::host()) };
        morane::_PdCreateMainWindowEvent(k.rig.window, &k.sink);
        return k;
    }();
    testhost::TestApplication* app = mfuzz::host().app();
    kept.rig.window->application = app;
    app->mainWindow = kept.rig.window;
    app->serviceProvider = kept.rig.provider;
    return kept;
}

// What an input gives the window goes at the end of that input, inside it,
// not at the start of the next: libFuzzer runs an input that frees less than
// it takes a second time, and then looks for a leak.
struct PutBack {
    const testhost::MainWindowRig& rig;
    ~PutBack()
    {
        rig.window->notify.clear();
        rig.window->openedFiles.clear();
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    mfuzz::fastSchedule(argc, argv);
    // Keeping the smallest input for each feature keeps these inputs short:
    // a third more of them in the same time, reaching as far.
    mfuzz::defaultFlag(argc, argv, "-shrink=1");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    // Nothing here reads the call log; writing it was a large part of an input.
    testhost::CallLog::setEnabled(false);
    const KeptSink& kept = keptSink();
    mfuzz::Input input;
    const PutBack putBack { kept.rig };
    testhost::TestHost& host = mfuzz::host();
    const testhost::MainWindowRig& rig = kept.rig;
    testhost::TestDocumentManager* documents = nullptr;
    if (data.ConsumeBool()) {
        documents = host.adopt(new testhost::TestDocumentManager);
        host.app()->documents = static_cast<IZDocumentManager*>(documents);
        if (data.ConsumeBool())
            documents->openedDocument = host.adopt(new testhost::TestDocument);
    }
    if (data.ConsumeBool())
        host.app()->interfaces.append(
            { IID_IZPdfApplication, static_cast<IZApplication*>(host.app()) });
    if (data.ConsumeBool())
        host.app()->newFileProvider = host.adopt(new testhost::TestNewFileProvider);
    if (data.ConsumeBool())
        zsuite::config::setSwitch(QStringLiteral("PdfNotifyNewFile"), true);
    if (data.ConsumeBool()) {
        testhost::TestUiService* ui = host.uiService();
        ui->allowNewFile = data.ConsumeBool();
    }
    // The main window's answer to whether a new file must be asked for.
    const int askNewFile = data.ConsumeIntegralInRange(-1, 2);
    if (askNewFile >= 0)
        rig.window->notify.answer<tvoPdfMainWindowNotify>(
            1192, [askNewFile](tvoPdfMainWindowNotify& n) { n.value = askNewFile; });
    rig.window->shown = data.ConsumeIntegralInRange(0, 1);

    // Now and then a sink of the input's own, or a refused one without a window.
    IActionTarget* sink = nullptr;
    switch (data.ConsumeIntegralInRange(0, 31)) {
    case 0:
        morane::_PdCreateMainWindowEvent(nullptr, &sink);
        break;
    case 1:
        morane::_PdCreateMainWindowEvent(rig.window, &sink);
        break;
    default:
        if (kept.sink) {
            sink = kept.sink;
            sink->AddRef();
        }
        break;
    }
    if (!sink)
        return 0;
    ComPtr<IGeneralEvent> events;
    sink->QueryInterface(IID_IGeneralEvent, events.putVoid());

    while (events && data.remaining_bytes() > 0) {
        if (data.ConsumeIntegralInRange(0, 7) == 0) {
            // The host's answers change between events.
            if (documents && data.ConsumeBool()) {
                static const HRESULT results[] = { S_OK, S_FALSE, E_FAIL, E_POINTER };
                documents->openResults.insert(value(data), data.PickValueInArray(results));
            }
            static const GUID groups[] = {
                guidFromString("{00050010-0000-4583-A6CE-16D4FC87A9A8}"),
                guidFromString("{00040003-0000-4583-A6CE-16D4FC87A9A8}"),
                guidFromString("{00050008-0000-4583-A6CE-16D4FC87A9A8}"),
                guidFromString("{00000000-0000-0000-0000-000000000000}"),
            };
            int state = 0;
            const GUID group = data.PickValueInArray(groups);
            sink->QueryGroupState(data.ConsumeIntegralInRange(0, 7) ? &group : nullptr,
                data.ConsumeIntegralInRange(0, 7) ? &state : nullptr);
            continue;
        }
        static const uint32_t ids[] = { 795, 801, 818, 848 };
        const uint32_t id = data.ConsumeIntegralInRange(0, 7) == 0
            ? data.ConsumeIntegral<uint32_t>()
            : data.PickValueInArray(ids);
        testhost::TestStringsMap* args = nullptr;
        if (data.ConsumeIntegralInRange(0, 7) != 0) {
            testhost::TestStringsMap::Items items;
            const int count = data.ConsumeIntegralInRange(0, 4);
            // Braced lists run left to right: the item, then its key.
            for (int i = 0; i < count; ++i)
                items.append({ value(data), key(data) });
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
