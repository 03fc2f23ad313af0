#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // Keep tests away from the user's profile and from any display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    // The libraries the tests load at run time sit beside the test binary.
    if (qEnvironmentVariableIsEmpty("MORANE_OUT_DIR"))
        qputenv("MORANE_OUT_DIR", QCoreApplication::applicationDirPath().toLocal8Bit());
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
