#include <QFile>

#include "zsuite.h"
#include "zsuite_state.h"

namespace {

void writeLine(const char* level, const QString& module, const QString& text)
{
    const QString line = QStringLiteral("%1 [%2] %3").arg(QLatin1String(level), module, text);
    const QString fileName = qEnvironmentVariable("MORANE_LOG_FILE");
    // Under the lock, so lines of racing writers neither interleave in the file
    // nor come out of order with the kept ones.
    zsuite::detail::withSettings([&](zsuite::detail::Settings& s) {
        s.logLines.append(line);
        if (fileName.isEmpty())
            return;
        QFile file(fileName);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write(line.toUtf8() + '\n');
    });
}

} // namespace

void ZxLoggerLite::writeInfo(const QString& module, const QString& text)
{
    writeLine("INFO", module, text);
}

void ZxLoggerLite::writeError(const QString& module, const QString& text)
{
    writeLine("ERROR", module, text);
}
