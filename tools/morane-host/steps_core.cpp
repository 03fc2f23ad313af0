// Steps every version has: init, query, exec, calls, objects.
#include <cstring>

#include "entry/entry.h"
#include "platform/suite/zsuite_config.h"
#include "testhost/hostobject.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

StepRegistrar init(QStringLiteral("init"), QStringLiteral("init"),
    QStringLiteral("_PdInitUIL with the host's application"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 0, 0);
        // The test is on the stored global object, so a call that returned none can be repeated,
        // while one that did return one blocks a second init.
        if (r.global())
            throw StepError { QStringLiteral("already initialised") };
        IZUilGlobal* global = nullptr;
        const HRESULT hr = morane::_PdInitUIL(r.host().app(), &global);
        // The global object is stored whatever the result code says, but the dispatcher is fetched
        // after a success only. The result is printed in both cases.
        r.setGlobal(global);
        if (SUCCEEDED(hr))
            r.setDispatcher(morane::_PdGetCmdDispatcher(r.host().app()));
        r.printResult(hr);
    });

StepRegistrar query(QStringLiteral("query"), QStringLiteral("query KEY"),
    QStringLiteral("the dispatcher's QueryCommandState(0, KEY, 0, &out)"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 1);
        const uint32_t key = Runner::u32(args[0]);
        // This step asks the dispatcher even when a main-window sink exists, unlike state, which
        // prefers the sink.
        if (!r.dispatcher())
            throw StepError { QStringLiteral("no dispatcher: run init first") };
        unsigned char raw[8];
        std::memset(raw, UnwrittenByte, sizeof raw);
        const HRESULT hr = r.dispatcher()->QueryCommandState(0, key, 0, raw);
        // The upper 16 bits of a key are the property: 0x00030012 asks for property 3. Refresh and
        // release have no value to show, so their buffer is not decoded.
        const uint32_t propId = key >> 16;
        const QString out = (propId == PropRefresh || propId == PropRelease)
            ? QStringLiteral("unwritten")
            : describeValue(propId, raw);
        r.print(QStringLiteral("result %1 out=%2").arg(Runner::hex(hr), out));
    });

// Runs one command with the parameters gathered for it. The sink is preferred, as in state, so the
// same line can take another route once mainwindow has run.
StepRegistrar exec(QStringLiteral("exec"), QStringLiteral("exec CMD [FLAGS]"),
    QStringLiteral("ExecuteCommand(0, CMD, FLAGS, params) on the main-window sink, "
                   "else on the dispatcher"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 2);
        const uint32_t id = r.commandId(args[0]);
        const uint32_t flags = args.size() > 1 ? Runner::u32(args[1]) : 0;
        if (!r.mainSink() && !r.dispatcher())
            throw StepError { QStringLiteral("no dispatcher: run init first") };
        testhost::TestCommandParams* params = r.pendingParams();
        const HRESULT hr = r.mainSink() ? r.mainSink()->ExecuteCommand(0, id, flags, params)
                                        : r.dispatcher()->ExecuteCommand(0, id, flags, params);
        // The parameters serve one exec. They are reset whatever the command returned, so nothing
        // set for this command reaches the next one.
        r.resetParams();
        r.printResult(hr);
    });

StepRegistrar calls(QStringLiteral("calls"), QStringLiteral("calls [WHAT...]"),
    QStringLiteral("the host calls logged since the last 'calls'; with WHAT "
                   "(OBJECT.OPERATION or OBJECT) only the calls it names. A call that hands "
                   "the host a record (a notification, a dialog's parameters and integer) "
                   "is followed by the line \"    record key=value ...\" (forms listed below)"),
    [](Runner& r, const QStringList& args) {
        // Taking the entries empties the log, so calls that the filter skips are gone as well and
        // a later calls step does not show them.
        for (const testhost::CallLog::Entry& entry : testhost::CallLog::takeEntries()) {
            if (!args.isEmpty()) {
                // The first word of the line is the operation and the part before its dot is the
                // object. For "Suite.StartDetach a x|y" both "Suite.StartDetach" and "Suite"
                // match; a part of a name does not.
                const QString op = entry.line.section(QLatin1Char(' '), 0, 0);
                const QString object = op.section(QLatin1Char('.'), 0, 0);
                if (!args.contains(op) && !args.contains(object))
                    continue;
            }
            r.print(QStringLiteral("call ") + entry.line);
            if (!entry.record.isEmpty())
                r.print(QStringLiteral("  record ") + entry.record);
        }
    });

StepRegistrar objects(QStringLiteral("objects"), QStringLiteral("objects"),
    QStringLiteral("the module's live objects (the blocks it holds from the suite's "
                   "allocator, where every object it hands out lives) and "
                   "the host's outstanding references"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 0, 0);
        // The two numbers have different sources: the first counts blocks held from the suite's
        // allocator, the second counts references to host objects. A reference kept too long can
        // therefore show in the second alone.
        r.print(QStringLiteral("live %1").arg(zsuite::config::liveAllocations()));
        r.print(QStringLiteral("refs %1").arg(testhost::HostObject::outstandingReferences()));
    });

} // namespace
} // namespace mhost
