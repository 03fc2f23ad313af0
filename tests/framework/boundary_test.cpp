// The library's boundary with its host: an allocation that fails anywhere in
// an entry point is answered with a failure code, never an exception, and
// leaves no object, reference or string behind; a sink outlives a host call
// in which the host drops its last reference.
#include <gtest/gtest.h>

#include <functional>

#include "entry/entry.h"
#include "entry/module_state.h"
#include "framework/app_sink.h"
#include "framework/command_table.h"
#include "platform/suite/zsuite_config.h"
#include "testhost/services.h"
#include "testhost/strings.h"
#include "tests/support/failing_new.h"
#include "tests/support/hosttest.h"
#include "tests/support/scripted_handler.h"
#include "view/view_event.h"

namespace {

// What is alive beyond what a test set up.
struct Counts {
    int objects = morane::moduleObjectCount();
    int references = testhost::HostObject::outstandingReferences();
    long strings = SysLiveStringCount();
    long long suiteBytes = zsuite::config::liveAllocatedBytes();
    bool operator==(const Counts& o) const
    {
        return objects == o.objects && references == o.references && strings == o.strings
            && suiteBytes == o.suiteBytes;
    }
};
std::ostream& operator<<(std::ostream& os, const Counts& c)
{
    return os << "objects " << c.objects << ", references " << c.references << ", strings "
              << c.strings << ", suite bytes " << c.suiteBytes;
}

class AllocationFailure : public HostTest {
protected:
    // Runs `operation` once for each allocation it makes, that allocation
    // failing, until a run makes no failing allocation. `cleanUp` undoes the
    // run; the counts must then be back where they were.
    void forEveryAllocation(const std::function<HRESULT()>& operation,
        const std::function<void()>& cleanUp = nullptr, bool reportsEveryFailure = true)
    {
        const Counts before;
        for (long n = 1;; ++n) {
            HRESULT result = S_OK;
            bool threw = false;
            failnew::arm(n);
            try {
                result = operation();
            } catch (...) {
                threw = true;
            }
            const bool failed = failnew::fired();
            failnew::disarm();
            ASSERT_FALSE(threw) << "an exception left the library at allocation " << n;
            if (failed && reportsEveryFailure) {
                EXPECT_EQ(result, E_OUTOFMEMORY) << "allocation " << n;
            }
            if (!failed) {
                EXPECT_TRUE(SUCCEEDED(result)) << "complete run";
            }
            if (cleanUp)
                cleanUp();
            ASSERT_EQ(Counts(), before) << "after allocation " << n;
            if (!failed) {
                reached = n - 1;
                return;
            }
        }
    }
    long reached = 0;
};

TEST_F(AllocationFailure, CommandRegistration)
{
    const morane::CommandTable table = morane::commandTable();
    for (const morane::CommandRow& row : table)
        row.instance();
    ICommandDispatcherEx* dispatcher = nullptr;
    forEveryAllocation(
        [&] {
            if (FAILED(morane::_PdGetPdfCmdDispatcher(host.app(), &dispatcher)))
                return E_OUTOFMEMORY;
            ICommandDispatcher* target = dispatcher;
            for (const morane::CommandRow& row : table) {
                for (int i = 0; i < row.propertyCount; ++i) {
                    const HRESULT r = target->RegisterCommand(row.id, row.properties[i].propId,
                        row.instance(), row.properties[i].defaultValue);
                    if (FAILED(r))
                        return r;
                }
            }
            return S_OK;
        },
        [&] {
            if (dispatcher)
                dispatcher->Release();
            dispatcher = nullptr;
        });
    // Items are held in blocks: a few allocations serve every command.
    EXPECT_GT(reached, 0);
}

TEST_F(AllocationFailure, MainWindowSinkCreation)
{
    const testhost::MainWindowRig rig = testhost::setUpMainWindow(host);
    // The application's dispatcher lives as long as the process; it is made
    // here so that each run finds it.
    ICommandDispatcherEx* dispatcher = morane::_PdGetCmdDispatcher(host.app());
    ASSERT_NE(dispatcher, nullptr);
    IActionTarget* sink = nullptr;
    forEveryAllocation([&] { return morane::_PdCreateMainWindowEvent(rig.window, &sink); },
        [&] {
            if (sink)
                sink->Release();
            sink = nullptr;
        });
    EXPECT_GT(reached, 0);

    // Every registration cut short was made up by a later run: nothing is lost.
    int registered = 0;
    for (uint32_t id = 0; id < 0x10000; ++id) {
        int32_t v = 0;
        registered += dispatcher->QueryCommandState(0, commandKey(PropEnabled, id), 0, &v) == S_OK;
    }
    EXPECT_EQ(registered, 376);
}

TEST_F(AllocationFailure, ViewSinkCreation)
{
    testhost::TestHost::OpenDocument doc = host.openDocument(QStringLiteral("Document"), 2);
    host.equipView(doc.view, doc.document);
    host.mainWindow();
    IActionTarget* sink = nullptr;
    forEveryAllocation([&] { return morane::_PdCreateViewEvent(doc.view, &sink); },
        [&] {
            if (sink)
                sink->Release();
            sink = nullptr;
        });
    EXPECT_GT(reached, 0);
}

TEST_F(AllocationFailure, PressMoveClickRelease)
{
    testhost::TestHost::OpenDocument doc = host.openDocument(QStringLiteral("Document"), 2);
    host.equipView(doc.view, doc.document);
    host.mainWindow();
    IActionTarget* sink = nullptr;
    ComPtr<IViewEvent> events;
    ASSERT_EQ(morane::_PdCreateViewEvent(doc.view, &sink), S_OK);
    ASSERT_EQ(sink->QueryInterface(IID_IViewEvent, events.putVoid()), S_OK);
    forEveryAllocation([&] {
        HRESULT worst = S_OK;
        const uint32_t steps[][2] = { { 0x101, 0 }, { 0x103, 0xFFFF }, { 0x104, 0 }, { 0x102, 0 } };
        for (const auto& step : steps) {
            const HRESULT r = events->OnPointer(step[0], step[1], 0, 120, 140);
            if (FAILED(r))
                worst = r;
        }
        return worst;
    });
    // The chain itself allocates nothing, so there may be no allocation to fail.
    events.reset();
    sink->Release();
}

// A sink that the host releases inside one of its own calls stays alive until
// that entry point returns.
class SinkHold : public HostTest {
protected:
    void SetUp() override
    {
        rig = testhost::setUpMainWindow(host);
        ASSERT_EQ(morane::_PdCreateMainWindowEvent(rig.window, &sink), S_OK);
    }
    // Releases the host's reference; the sink must not go with it.
    void dropSink()
    {
        const int live = morane::moduleObjectCount();
        sink->Release();
        sink = nullptr;
        aliveAfterDrop = morane::moduleObjectCount() == live;
    }
    testhost::MainWindowRig rig;
    IActionTarget* sink = nullptr;
    bool aliveAfterDrop = false;
};

TEST_F(SinkHold, ExecuteAfterTheHostChainPassesOn)
{
    rig.commandTarget->whenExecuted = [this] { dropSink(); };
    const int live = morane::moduleObjectCount();
    IActionTarget* entry = sink;
    // Not handled by the host: the sink goes on to its dispatcher.
    EXPECT_EQ(entry->ExecuteCommand(0, 0xFFF0, 0, nullptr), S_CMD_NOTHANDLED);
    EXPECT_TRUE(aliveAfterDrop);
    EXPECT_EQ(morane::moduleObjectCount(), live - 1);
    rig.commandTarget->whenExecuted = nullptr;
}

TEST_F(SinkHold, StartupFilesAfterOpen)
{
    auto* documents = host.adopt(new testhost::TestDocumentManager);
    host.app()->documents = static_cast<IZDocumentManager*>(documents);
    documents->whenOpened = [this] { dropSink(); };
    auto* args = host.adopt(new testhost::TestStringsMap({ { "a.pdf", "1" }, { "b.pdf", "2" } }));
    ComPtr<IGeneralEvent> events;
    ASSERT_EQ(sink->QueryInterface(IID_IGeneralEvent, events.putVoid()), S_OK);
    IGeneralEvent* entry = events.detach();
    // Drop the reference the query added, so the host's is the last one.
    entry->Release();
    const int live = morane::moduleObjectCount();
    documents->whenOpened = [&] {
        if (sink)
            dropSink();
    };
    testhost::CallLog::take();
    EXPECT_EQ(entry->OnEvent(795, args, nullptr), S_OK);
    EXPECT_TRUE(aliveAfterDrop);
    EXPECT_EQ(morane::moduleObjectCount(), live - 1);
    // Both files were tried and the window shown: the sink read its fields
    // after the first Open.
    const QStringList calls = testhost::CallLog::take();
    EXPECT_EQ(calls.filter(QStringLiteral("Documents.Open")).size(), 2);
    documents->whenOpened = nullptr;
}

TEST_F(SinkHold, RefreshWhoseHandlerDropsTheSink)
{
    ScriptedHandler handler;
    ASSERT_EQ(
        morane::_PdGetCmdDispatcher(host.app())->RegisterCommand(0xFFF1, PropEnabled, &handler, 1),
        S_OK);
    IActionTarget* entry = sink;
    const int live = morane::moduleObjectCount();
    handler.update = [this](ICommandItem*) {
        dropSink();
        return 0;
    };
    EXPECT_EQ(entry->QueryCommandState(0, commandKey(PropRefresh, 0xFFF1), 0, nullptr), S_OK);
    EXPECT_TRUE(aliveAfterDrop);
    EXPECT_EQ(morane::moduleObjectCount(), live - 1);
}

} // namespace
