// The host program's scenario runner on any text.
#include <QTextStream>

#include "fuzz/harness.h"
#include "tools/morane-host/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    mfuzz::Input input;
    const QString script
        = QString::fromUtf8(reinterpret_cast<const char*>(bytes), int(qMin<size_t>(size, 1 << 16)));
    QString printed;
    QTextStream out(&printed);
    {
        mhost::Runner runner(out, mfuzz::host());
        runner.runScript(script);
    }
    return 0;
}
