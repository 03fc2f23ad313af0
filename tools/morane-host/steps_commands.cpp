// Steps of the main window and its commands: mainwindow, state, states,
// event, subwindow, set switch.
#include <QFile>
#include <cstring>

#include "entry/entry.h"
#include "framework/app_sink.h"
#include "framework/host/strings.h"
#include "platform/suite/zsuite_config.h"
#include "testhost/command_list.h"
#include "testhost/document.h"
#include "testhost/hostobject.h"
#include "testhost/services.h"
#include "testhost/strings.h"
#include "tools/morane-host/scenario.h"

namespace mhost {

// The rows are parsed on the first call and kept until the program ends, so callers may hold the
// returned reference and the table is read a single time.
const QVector<testhost::CommandListRow>& commandList()
{
    // The library publishes its commands as a list, compiled in here; its
    // export table holds only the host's entry points.
    static const QVector<testhost::CommandListRow> rows = [] {
        // The ":/" prefix names a Qt resource inside the program, so the working directory has no
        // influence on which table is read.
        QFile file(QStringLiteral(":/morane-host/command_table.txt"));
        file.open(QIODevice::ReadOnly | QIODevice::Text);
        return testhost::parseCommandList(QString::fromUtf8(file.readAll()));
    }();
    return rows;
}

// Looks for an exact, case-sensitive match and takes the first row that has it. *id is written on
// a match alone, so a caller must test the result before it uses the id.
bool lookupCommandClass(const QString& name, uint32_t* id)
{
    for (const testhost::CommandListRow& row : commandList()) {
        if (name == row.className) {
            *id = row.id;
            return true;
        }
    }
    return false;
}

namespace {

// Has three outcomes: the main-window sink when there is one, null to say "use the dispatcher",
// and an exception when neither exists. A caller that gets null may therefore use r.dispatcher()
// without testing it.
IActionTarget* stateTarget(Runner& r)
{
    if (r.mainSink())
        return r.mainSink();
    if (r.dispatcher())
        return nullptr;
    throw StepError { QStringLiteral("no dispatcher: run init or mainwindow first") };
}

// Sends the query to the sink if there is one, else to the dispatcher. The two are separate types,
// which is why stateTarget() signals the dispatcher by null instead of returning it.
HRESULT queryState(Runner& r, uint32_t key, void* out)
{
    IActionTarget* sink = stateTarget(r);
    return sink ? sink->QueryCommandState(0, key, 0, out)
                : r.dispatcher()->QueryCommandState(0, key, 0, out);
}

// Gives the short labels of the state line. The strings are literals, so stateLine() can wrap the
// pointer in a QLatin1String and nobody has to free it.
const char* propertyCode(uint32_t propId)
{
    switch (propId) {
    case PropEnabled:
        return "E";
    case PropVisible:
        return "V";
    case PropChecked:
        return "C";
    case PropValue:
        return "Val";
    case PropListIndex:
        return "Idx";
    case PropListItems:
        return "Items";
    case PropText:
        return "Text";
    default:
        return "?";
    }
}

// One property as the host reads it; what is handed out is freed here.
QString readProperty(Runner& r, uint32_t propId, uint32_t id)
{
    // The buffer is filled with a marker byte before the query, so that describeValue() can tell a
    // value the command never wrote from a real zero.
    unsigned char raw[8];
    std::memset(raw, UnwrittenByte, sizeof raw);
    queryState(r, commandKey(propId, id), raw);
    return describeValue(propId, raw);
}

// "refresh 0x........ E=1 V=1": a refresh, then every registered property in order.
QString stateLine(Runner& r, uint32_t id)
{
    // The refresh goes out before the first property is read and has no value to return, hence the
    // null out pointer. Its result code heads the line, and a failure code does not stop the reads
    // that follow.
    const HRESULT hr = queryState(r, commandKey(PropRefresh, id), nullptr);
    QString line = QStringLiteral("refresh ") + Runner::hex(hr);
    // The loop does not stop at the first match: when several rows share an id, the properties of
    // each are appended. An id that no row has yields the refresh part alone.
    for (const testhost::CommandListRow& row : commandList()) {
        if (row.id != id)
            continue;
        for (const auto& property : row.properties) {
            const uint32_t propId = property.first;
            // Both texts go into one arg() call, which replaces the markers in a single pass. With
            // two chained calls, a value containing "%2" would itself be taken for a marker.
            line += QStringLiteral(" %1=%2").arg(
                QLatin1String(propertyCode(propId)), readProperty(r, propId, id));
        }
    }
    return line;
}

} // namespace

// Returns the application's main window and builds it with its surroundings on the first call.
// Later calls leave at the check below, so the interface entry and the cleanup are not added
// again.
testhost::TestMainWindow* hostMainWindow(Runner& r)
{
    testhost::TestApplication* app = r.host().app();
    if (auto* existing = dynamic_cast<testhost::TestMainWindow*>(app->mainWindow))
        return existing;
    testhost::setUpMainWindow(r.host());
    // What the application's events need: documents to open, the PDF
    // application with a place for new files. Processes are logged, not started.
    if (!app->documents)
        app->documents
            = static_cast<IZDocumentManager*>(r.host().adopt(new testhost::TestDocumentManager));
    // The cast picks the IZApplication base of the test object, so the entry for this interface id
    // holds the pointer that belongs to that interface.
    app->interfaces.append({ IID_IZPdfApplication, static_cast<IZApplication*>(app) });
    if (!app->newFileProvider)
        app->newFileProvider = r.host().adopt(new testhost::TestNewFileProvider);
    // The starter returns true, so the calling code carries on as if the process had started.
    // Program "a" with arguments "x" and "y" is logged as "Suite.StartDetach a x|y", which the
    // calls step can print.
    zsuite::config::setProcessStarter(
        [](const QString& program, const QStringList& arguments, const QString&, qint64*) {
            testhost::CallLog::add(QStringLiteral("Suite.StartDetach %1 %2")
                                       .arg(program, arguments.join(QLatin1Char('|'))));
            return true;
        });
    // The starter is set in zsuite::config and not in the runner, so its removal is queued with
    // the runner's cleanups.
    r.cleanups.push_back([] { zsuite::config::setProcessStarter(nullptr); });
    return dynamic_cast<testhost::TestMainWindow*>(app->mainWindow);
}

namespace {

// Builds the window first because the create call takes app->mainWindow as its argument. A sink
// that comes back then takes precedence over the dispatcher in exec, state and states.
StepRegistrar mainwindow(QStringLiteral("mainwindow"), QStringLiteral("mainwindow"),
    QStringLiteral("_PdCreateMainWindowEvent with the host's main window, which registers "
                   "every command; later execs go through this sink"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 0, 0);
        testhost::TestApplication* app = r.host().app();
        hostMainWindow(r);
        IActionTarget* sink = nullptr;
        const HRESULT hr = morane::_PdCreateMainWindowEvent(app->mainWindow, &sink);
        // The runner holds one reference to its sink, so the former sink is released before the
        // new one takes its place. If the call returns no sink, the former sink and dispatcher
        // both stay in use.
        if (sink) {
            if (r.mainSink())
                r.mainSink()->Release();
            r.setMainSink(sink);
            // The dispatcher is fetched here as well, so a scenario can start with mainwindow and
            // does not need init before it.
            r.setDispatcher(morane::_PdGetCmdDispatcher(app));
        }
        r.printResult(hr);
    });

StepRegistrar state(QStringLiteral("state"), QStringLiteral("state CMD"),
    QStringLiteral("refresh the command, then read every property it registered, in order"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 1);
        r.print(stateLine(r, r.commandId(args[0])));
    });

StepRegistrar states(QStringLiteral("states"), QStringLiteral("states"),
    QStringLiteral("the 'state' line of every command of the table, by id"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 0, 0);
        // Called only for its exception: a missing dispatcher is reported before the first line is
        // printed.
        stateTarget(r);
        for (const testhost::CommandListRow& row : commandList())
            r.print(
                QStringLiteral("%1 %2 %3").arg(row.id).arg(row.className, stateLine(r, row.id)));
    });

StepRegistrar event(QStringLiteral("event"),
    QStringLiteral("event ID [ITEM[@KEY]]... [--NAME=VALUE]..."),
    QStringLiteral("OnEvent of the main-window sink: the items (\"\" for an empty one), each "
                   "with an optional key, as the argument list, the --NAME=VALUE pairs as the "
                   "named arguments; either list is null when none is given"),
    [](Runner& r, const QStringList& args) {
        // The first argument is the event id; the rest are sorted below into items and named
        // arguments, which may be mixed in any order.
        Runner::needArgs(args, 1, 1000);
        if (!r.mainSink())
            throw StepError { QStringLiteral("no main-window sink: run mainwindow first") };
        const uint32_t id = Runner::u32(args[0]);
        testhost::TestStringsMap::Items items;
        QHash<QString, QString> named;
        for (const QString& word : args.mid(1)) {
            if (word.startsWith(QLatin1String("--"))) {
                // The first "=" ends the name, so "--a=b=c" gives the name "a" and the value
                // "b=c". A position below 3 means that there is no "=" (-1) or that the name is
                // empty ("--=x" gives 2).
                const int eq = word.indexOf(QLatin1Char('='));
                if (eq < 3)
                    throw StepError {
                        QStringLiteral("named argument without a value: '%1'").arg(word)
                    };
                // A name given twice keeps its last value, because insert() replaces the entry.
                named.insert(word.mid(2, eq - 2), word.mid(eq + 1));
                continue;
            }
            // The last "@" separates the key, so an item may contain the character itself: "a@b@7"
            // is the item "a@b" with the key "7". Without an "@" the key is a null string.
            const int at = word.lastIndexOf(QLatin1Char('@'));
            QString item = at < 0 ? word : word.left(at);
            if (item == QLatin1String("\"\""))
                item.clear();
            items.append({ item, at < 0 ? QString() : word.mid(at + 1) });
        }
        // An empty list is passed as null and not as an object with no entries. The host adopts
        // both lists, so this step does not delete them after the event.
        auto* list
            = items.isEmpty() ? nullptr : r.host().adopt(new testhost::TestStringsMap(items));
        auto* namedList = named.isEmpty()
            ? nullptr
            : r.host().adopt(new testhost::TestStringsMap({}, named, QStringLiteral("Named")));
        // The events interface is a second reference to the sink, which the ComPtr gives back when
        // the step ends or throws.
        ComPtr<IGeneralEvent> events;
        r.mainSink()->QueryInterface(IID_IGeneralEvent, events.putVoid());
        if (!events)
            throw StepError { QStringLiteral("the sink takes no events") };
        r.printResult(events->OnEvent(id, list, namedList));
    });

StepRegistrar subwindow(QStringLiteral("subwindow"), QStringLiteral("subwindow"),
    QStringLiteral("_PdCreateSubWindowEvent with a new sub-window; prints its answers to "
                   "events 784 and 785"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 0, 0);
        auto* window = r.host().adopt(new testhost::TestWindow(QStringLiteral("SubWindow")));
        IActionTarget* sink = nullptr;
        const HRESULT hr = morane::_PdCreateSubWindowEvent(window, &sink);
        // The result is printed before the sink is tested, so a failed creation still leaves its
        // code in the output.
        r.printResult(hr);
        if (!sink)
            return;
        ComPtr<IGeneralEvent> events;
        sink->QueryInterface(IID_IGeneralEvent, events.putVoid());
        for (uint32_t id : { 784u, 785u })
            r.print(QStringLiteral("event %1 %2")
                        .arg(id)
                        .arg(Runner::hex(events->OnEvent(id, nullptr, nullptr))));
        // The reference to the events interface is dropped now, while the one from the create call
        // is kept until the runner's cleanups. The sink thus stays alive for the steps that
        // follow.
        events.reset();
        r.cleanups.push_back([sink] { sink->Release(); });
    });

StepRegistrar setSwitch(QStringLiteral("set switch"),
    QStringLiteral("set switch NAME|GROUP/KEY on|off"),
    QStringLiteral("a feature switch of the suite (support), or with GROUP/KEY a "
                   "switch of a group (boolValue)"),
    [](Runner&, const QStringList& args) {
        Runner::needArgs(args, 2, 2);
        if (args[1] != QLatin1String("on") && args[1] != QLatin1String("off"))
            throw StepError { QStringLiteral("expected on or off, not '%1'").arg(args[1]) };
        const bool on = args[1] == QLatin1String("on");
        // The first slash divides group and key. "a/b/c" becomes group "a" and key "b/c", and the
        // test below refuses it because a key may not contain a slash.
        const int slash = args[0].indexOf(QLatin1Char('/'));
        if (slash < 0) {
            zsuite::config::setSwitch(args[0], on);
            return;
        }
        const QString group = args[0].left(slash);
        const QString key = args[0].mid(slash + 1);
        if (group.isEmpty() || key.isEmpty() || key.contains(QLatin1Char('/')))
            throw StepError { QStringLiteral("expected GROUP/KEY, not '%1'").arg(args[0]) };
        zsuite::config::setGroupValue(group, key, on);
    });

} // namespace
} // namespace mhost
