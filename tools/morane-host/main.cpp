/*
 * Picks a scenario from a file, standard input or the built-in demo, runs it through one Runner
 * and returns its exit code. Without an argument it prints the help.
 */
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "tools/morane-host/scenario.h"

int main(int argc, char** argv)
{
    // Lets the program run without a display unless the caller chose a platform. Qt reads this
    // when the application object is built, so it must come first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const QString arg = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("--help");

    QString script;
    if (arg == QLatin1String("--help")) {
        out << mhost::helpText();
        return 0;
    } else if (arg == QLatin1String("--demo")) {
        script = mhost::demoScenario();
    } else if (arg == QLatin1String("-")) {
        QTextStream in(stdin);
        script = in.readAll();
    } else {
        QFile file(arg);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream(stderr) << "morane-host: cannot read " << arg << '\n';
            return 2;
        }
        script = QString::fromUtf8(file.readAll());
    }
    int code;
    {
        // The inner block destroys the runner while app and out, which it still uses, are alive.
        mhost::Runner runner(out);
        code = runner.runScript(script);
    }
    return code;
}
