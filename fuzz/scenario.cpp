// The host program's scenario runner on any text.
#include <QTextStream>

#include "entry/entry.h"
#include "fuzz/harness.h"
#include "fuzz/options.h"
#include "testhost/hostobject.h"
#include "tools/morane-host/scenario.h"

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
    mfuzz::Input input;
    const QString script
        = QString::fromUtf8(reinterpret_cast<const char*>(bytes), int(qMin<size_t>(size, 1 << 16)));
    // Only the calls step reads the call log: without one in the script,
    // writing it is work nothing sees.
    testhost::CallLog::setEnabled(script.contains(QLatin1String("calls")));
    QString printed;
    QTextStream out(&printed);
    {
        mhost::Runner runner(out, mfuzz::host());
        runner.runScript(script);
    }
    // The host is done with its menus: what the items of the process-long
    // dispatcher hold for them goes, whichever sink read them.
    mfuzz::releaseHeldValues(morane::_PdGetCmdDispatcher(mfuzz::host().app()), {});
    return 0;
}
