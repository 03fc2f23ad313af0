// Runs the built host program as a host's developer does.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

// The program's standard output; exitCode is -1 when it did not exit normally.
inline QString runHostProgram(const QStringList& arguments, const QByteArray& input, int* exitCode)
{
    QString folder = qEnvironmentVariable("MORANE_OUT_DIR");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    QProcess host;
    host.start(folder + QStringLiteral("/morane-host"), arguments);
    host.write(input);
    host.closeWriteChannel();
    host.waitForFinished(30000);
    *exitCode = host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
    return QString::fromUtf8(host.readAllStandardOutput());
}
