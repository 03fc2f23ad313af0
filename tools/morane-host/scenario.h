// The host program's scenario runner: one step a line, each step printing its
// own line and then its results, indented.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVector>
#include <functional>
#include <map>
#include <memory>

#include "framework/host/application.h"
#include "framework/host/command.h"
#include "testhost/mainwindow.h"
#include "testhost/testhost.h"

class ZPdfViewEvent;

namespace mhost {

// A step that cannot run; its message is printed as "  error: ...".
struct StepError {
    QString message;
};

class Runner;
using StepFn = std::function<void(Runner&, const QStringList& args)>;

struct StepInfo {
    QString usage;
    QString help;
    StepFn run;
};

// Steps register themselves from their own files.
std::map<QString, StepInfo>& stepTable();
struct StepRegistrar {
    StepRegistrar(const QString& name, const QString& usage, const QString& help, StepFn fn);
};

class Runner {
public:
    explicit Runner(QTextStream& out);
    // Runs on a host that outlives the runner; the runner releases what its
    // steps took from the library, the host keeps its objects.
    Runner(QTextStream& out, testhost::TestHost& host);
    ~Runner();

    // Runs every line of a scenario; returns the exit code.
    int runScript(const QString& text);
    void runLine(const QString& line);

    void print(const QString& line)
    {
        QString shown = line;
        for (const auto& rewrite : rewrites)
            shown.replace(rewrite.first, rewrite.second);
        m_out << "  " << shown << '\n';
    }
    // Texts printed in another form, so output stays the same on every run
    // (the scratch folder's path shows as "<scratch>").
    QVector<QPair<QString, QString>> rewrites;
    void printResult(HRESULT r) { print(QStringLiteral("result %1").arg(hex(r))); }
    static QString hex(HRESULT r)
    {
        return QStringLiteral("0x%1").arg(uint32_t(r), 8, 16, QLatin1Char('0'));
    }

    // A StepError unless there are min to max arguments.
    static void needArgs(const QStringList& args, int min, int max);
    // Numbers: decimal or 0x hexadecimal; a StepError otherwise.
    static qint64 number(const QString& text);
    // A number for an unsigned 32-bit argument; a StepError when it does not fit.
    static uint32_t u32(const QString& text);
    // A command by number or by class name.
    uint32_t commandId(const QString& text) const;

    testhost::TestHost& host() { return *m_host; }
    ICommandDispatcherEx* dispatcher() const { return m_dispatcher; }
    void setDispatcher(ICommandDispatcherEx* d) { m_dispatcher = d; }
    IZUilGlobal* global() const { return m_global; }
    void setGlobal(IZUilGlobal* g) { m_global = g; }
    // The main-window sink once there is one (owned reference).
    IActionTarget* mainSink() const { return m_mainSink; }
    void setMainSink(IActionTarget* sink) { m_mainSink = sink; }

    // The parameter object of the next execute; a new one after each execute.
    testhost::TestCommandParams* pendingParams();
    void resetParams() { m_params = nullptr; }

    // Resolves a class name to its id; later parts install the command table here.
    std::function<bool(const QString&, uint32_t*)> classLookup;
    // The host's clock (the library's clock seam) in ms; it moves only with the clock step.
    qint64 clockMs = 0;
    // Undoes what steps set up, before the test host goes away.
    std::vector<std::function<void()>> cleanups;

private:
    QTextStream& m_out;
    std::unique_ptr<testhost::TestHost> m_ownHost;
    testhost::TestHost* m_host;
    IZUilGlobal* m_global = nullptr;
    ICommandDispatcherEx* m_dispatcher = nullptr;
    IActionTarget* m_mainSink = nullptr;
    testhost::TestCommandParams* m_params = nullptr;
    bool m_failed = false;
};

// The host's main window with its application, service provider and what the
// application's events need, built on first need; the same whichever step
// needs it first.
testhost::TestMainWindow* hostMainWindow(Runner& r);
// The sink of the active view made by the "view" step, or a StepError.
::ZPdfViewEvent* activeViewSink();

// A command class of the library's table by name.
bool lookupCommandClass(const QString& name, uint32_t* id);

// What the host pre-fills an out value with, so an unwritten one shows.
constexpr unsigned char UnwrittenByte = 0xA5;
// A property value as the host reads it: "unwritten", an int, "text", null,
// items[N]. What it was handed is freed here.
QString describeValue(uint32_t propId, const unsigned char* raw);

// The view events of the sink the view step made; a StepError without one.
ComPtr<struct IViewEvent> viewSinkEvents();

// The KEY=VALUE settings of `doc open` / `doc set` (on the active document)
// and of `view set` (on the active view). Each family registers its keys
// from its own file; --help lists them under their step.
struct StateKey {
    QString help;
    qint64 min;
    qint64 max;
    std::function<void(Runner&, qint64)> apply;
    // Set for a key whose VALUE is a text (min and max unused).
    std::function<void(Runner&, const QString&)> applyText;
    // Set for a key whose VALUE is a decimal number from min to max (33.3).
    std::function<void(Runner&, double)> applyDecimal;
};
using StateKeyTable = std::map<QString, StateKey>;
StateKeyTable& documentKeys();
StateKeyTable& viewKeys();
struct StateKeyRegistrar {
    StateKeyRegistrar(StateKeyTable& table, const QString& name, const QString& help, qint64 min,
        qint64 max, std::function<void(Runner&, qint64)> apply);
    // A key whose VALUE is a text.
    StateKeyRegistrar(StateKeyTable& table, const QString& name, const QString& help,
        std::function<void(Runner&, const QString&)> applyText);
};
// A key whose VALUE is a decimal number.
struct DecimalKeyRegistrar {
    DecimalKeyRegistrar(StateKeyTable& table, const QString& name, const QString& help, qint64 min,
        qint64 max, std::function<void(Runner&, double)> apply);
};
// Checks every KEY=VALUE against the table first, then applies them in order
// (with apply false it only checks).
void applyStateKeys(
    Runner& r, const StateKeyTable& table, const QStringList& args, bool apply = true);
// "KEY=MIN..MAX" and help lines of a table, for --help.
QString describeStateKeys(const StateKeyTable& table);
// The active document and view of the host; a StepError when there is none.
testhost::TestDocument* activeTestDocument(Runner& r);
testhost::TestView* activeTestView(Runner& r);

// The sink the view step made for the active view, or null (the host's reference).
IActionTarget* viewSink();

// A path of the run's scratch folder for "<scratch>/NAME"; any other text unchanged.
QString resolveScratch(Runner& r, const QString& text);

QString demoScenario();
QString helpText();

} // namespace mhost
