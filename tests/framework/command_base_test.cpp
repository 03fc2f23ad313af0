/*
 * Checks the state logic that command handlers inherit or share, and the guard that drops repeated
 * executions. One table runs each state function through three host situations and compares what
 * it writes to a recording item, then calls it again with no item. The guard tests replace the
 * clock with a fixture variable, so each result depends only on the times fed in.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/command_base.h"
#include "platform/os/clock.h"
#include "tests/support/hosttest.h"
#include "tests/support/recording_item.h"

namespace {

// Overrides Execute alone, so each state or context call on it reaches the inherited behaviour
// under test.
struct SystemCommand : ZCommandSystem {
    int32_t Execute(int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication*) override
    {
        return 0;
    }
};

struct DocumentCommand : ZCommandDocument {
    int32_t Execute(int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication*) override
    {
        return 0;
    }
};

// A command with the repeat guard at the start of its Execute.
struct GuardedCommand : ZCommandSystem, ZPreventMultiExec {
    int runs = 0;
    int32_t Execute(int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication*) override
    {
        // A refused run returns 1 before the counter moves, so runs counts accepted executions
        // only.
        if (!acceptExecution())
            return 1;
        ++runs;
        return 0;
    }
};

enum class Situation { NoApp, NoDocument, Document };

class CommandBaseTest : public HostTest {
protected:
    IZApplication* situate(Situation s)
    {
        if (s == Situation::NoApp)
            return nullptr;
        // The document is cleared as well as set, because the same host serves every row and would
        // otherwise keep the one from the previous situation.
        host.app()->activeDocument
            = s == Situation::Document ? host.adopt(new testhost::TestDocument) : nullptr;
        return host.app();
    }
};

using StateFn = std::function<int32_t(IZApplication*, ICommandItem*)>;

struct VariantRow {
    const char* name;
    StateFn state;
    // Enabled per situation (no app, app without document, document); -1 = left unset.
    int enabled[3];
    // Result when the item pointer is null: the default variants answer S_CMD_NOTHANDLED, the
    // others 0.
    int32_t withoutItem;
};

int32_t viaHandler(ICommandHandle& h, IZApplication* app, ICommandItem* item)
{
    // Calling through the interface gives a handler's UpdateState the same shape as the
    // sharedstate functions, so both fit one table.
    return h.UpdateState(3163, 7, app, item);
}

TEST_F(CommandBaseTest, SharedStateVariants)
{
    // Static storage lets the captureless lambdas below name these objects.
    static SystemCommand system;
    static DocumentCommand document;
    const VariantRow rows[] = {
        { "ZCommandSystem default", [](auto a, auto i) { return viaHandler(system, a, i); },
            { 0, 1, 1 }, S_CMD_NOTHANDLED },
        { "ZCommandDocument default", [](auto a, auto i) { return viaHandler(document, a, i); },
            { 0, 0, 1 }, S_CMD_NOTHANDLED },
        { "systemDefault", sharedstate::systemDefault, { 0, 1, 1 }, S_CMD_NOTHANDLED },
        { "documentDefault", sharedstate::documentDefault, { 0, 0, 1 }, S_CMD_NOTHANDLED },
        { "alwaysDisabled", sharedstate::alwaysDisabled, { 0, 0, 0 }, 0 },
        { "alwaysEnabled", sharedstate::alwaysEnabled, { 1, 1, 1 }, 0 },
        { "documentOpen", sharedstate::documentOpen, { 0, 0, 1 }, 0 },
        { "registeredDefaults", sharedstate::registeredDefaults, { -1, -1, -1 }, 0 },
    };
    for (const VariantRow& row : rows) {
        for (Situation s : { Situation::NoApp, Situation::NoDocument, Situation::Document }) {
            // A fresh item per situation keeps the call count and the unset value -1 from carrying
            // over.
            RecordingItem item;
            EXPECT_EQ(row.state(situate(s), &item), 0) << row.name;
            EXPECT_EQ(item.enabled(), row.enabled[int(s)]) << row.name << " situation " << int(s);
            EXPECT_LE(item.calls, 1) << row.name << " sets Enabled and nothing else";
        }
        EXPECT_EQ(row.state(situate(Situation::Document), nullptr), row.withoutItem) << row.name;
    }
}

TEST_F(CommandBaseTest, BasesLeaveInterfaceStateAndContextAlone)
{
    SystemCommand system;
    DocumentCommand document;
    for (ICommandHandle* h :
        { static_cast<ICommandHandle*>(&system), static_cast<ICommandHandle*>(&document) }) {
        RecordingItem item;
        EXPECT_EQ(h->UpdateInterfaceState(3163, 0, host.app(), &item), 0);
        EXPECT_EQ(item.calls, 0);
        // The context is null until set, and then the very pointer passed in comes back.
        EXPECT_EQ(h->GetContext(), nullptr);
        int marker = 0;
        EXPECT_EQ(h->SetContext(&marker), 0);
        EXPECT_EQ(h->GetContext(), &marker);
    }
    GuardedCommand guarded;
    EXPECT_EQ(static_cast<ICommandHandle&>(guarded).GetContext(), nullptr);
}

class RepeatGuardTest : public HostTest {
protected:
    void SetUp() override
    {
        zos::setTestClock([this] { return now; });
    }
    void TearDown() override
    {
        // The clock lambda captures this fixture, so it is removed before the fixture goes away.
        zos::setTestClock(nullptr);
        HostTest::TearDown();
    }
    int32_t runAt(GuardedCommand& c, qint64 t)
    {
        now = t;
        return c.Execute(0, 0, 0, nullptr, host.app());
    }
    qint64 now = 0;
};

TEST_F(RepeatGuardTest, SecondRunWithin500msOfTheLastAcceptedOneIsIgnored)
{
    GuardedCommand c; // built at t = 0
    const struct {
        qint64 at;
        int32_t result;
    } steps[] = {
        { 300, 1 }, // within 500 ms of building
        { 1000, 0 }, //
        { 1400, 1 }, // 400 ms after the accepted run
        { 1600, 0 }, // 600 ms after the last accepted run, not after the ignored one
        { 2099, 1 }, //
        { 2100, 0 }, // exactly 500 ms: runs
        { 1700, 1 }, // the distance is absolute: 400 ms back is still a repeat
    };
    for (const auto& step : steps)
        EXPECT_EQ(runAt(c, step.at), step.result) << "t=" << step.at;
    // The accepted runs are those at 1000, 1600 and 2100.
    EXPECT_EQ(c.runs, 3);
}

TEST_F(RepeatGuardTest, MeasuresFromWhenTheObjectWasBuilt)
{
    // The run at built + 499 falls 299 ms past the day boundary and is still refused.
    const qint64 built = 86'400'000 - 200; // just before midnight on a wall clock: no effect
    now = built;
    GuardedCommand c;
    EXPECT_EQ(runAt(c, built + 499), 1);
    EXPECT_EQ(runAt(c, built + 500), 0);
    // Far beyond 2^31 ms of uptime the distance does not wrap.
    const qint64 later = built + (qint64(1) << 32) + 700;
    // The last accepted run was at built + 500, so the distance is 2^32 + 200 ms. Cut to 32 bits
    // it would read as 200 and the run would be refused.
    EXPECT_EQ(runAt(c, later), 0);
    EXPECT_EQ(runAt(c, later + 100), 1);
    EXPECT_EQ(runAt(c, later + 600), 0);
}

} // namespace
