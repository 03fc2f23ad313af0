// The runtime's configuration, private to libzsuite.so. One instance per
// process behind suiteState(); every field is read and written under mutex.
#pragma once

#include <QHash>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <mutex>

#include "zsuite_config.h"

namespace zsuite {
namespace detail {

struct Settings {
    QHash<QString, bool> switches;
    QHash<QPair<QString, QString>, bool> groupValues;
    QHash<QPair<QString, QString>, QString> translations;
    QString frameworksFolder;
    QString launchFolder;
    QString utilityFolder;
    double dpiScale = 1.0;
    int logicalDpiX = 96;
    QString productVersion = QStringLiteral("12.1");
    QHash<QString, bool> hiddenEntries;
    QHash<QString, QString> pluginPaths;
    QHash<int, int> featureStates;
    QString settingsFile;
    // Keyed by document; the null document answers for every document.
    QMap<IZDocument*, bool> outwardDocs;
    QMap<QPair<IZDocument*, int>, bool> operationEnables;
    config::UilGlobalFactory uilGlobalFactory;
    // The application of the last UI-layer global made (borrowed): where the
    // security service shows its refusals.
    IZApplication* uilApplication = nullptr;
    config::ExecGuardFactory execGuardFactory;
    QHash<QString, config::AutomationFactory> automationFactories;
    config::ProcessStarter processStarter;
    config::InputPanelObserver inputPanelObserver;
    QStringList logLines;
    // Answers of the suite's file, print and edition queries, by key.
    QHash<QString, QVariant> answers;
    int execGuardEnters = 0;
    int execGuardLeaves = 0;
};

struct SuiteState {
    std::mutex mutex;
    Settings settings;
    // Not configuration: these counts survive a reset.
    std::atomic<long long> liveBytes { 0 };
    std::atomic<long long> liveBlocks { 0 };
    std::atomic<int> liveExecGuards { 0 };
};

SuiteState& suiteState();

// Shows a refusal of the security service to the user: the host's message
// dialog with the translated text, through the UI service of the application
// of the UI-layer global. Nothing when there is none.
void showSecurityRefusal(const char* text);

// Runs f on the settings under the lock and returns its result.
template <typename F> auto withSettings(F&& f)
{
    SuiteState& s = suiteState();
    std::lock_guard<std::mutex> lock(s.mutex);
    return f(s.settings);
}

// Folder of the loaded libzsuite.so, the default of every folder.
QString libraryFolder();

} // namespace detail
} // namespace zsuite
