// The command table and the registry, checked against the fixture.
#include <gtest/gtest.h>

#include <QSet>
#include <map>
#include <set>

#include "commands/pages/fill_sign_commands.h"
#include "framework/command_table.h"
#include "framework/registry.h"
#include "tests/support/command_fixture.h"
#include "tests/support/hosttest.h"

namespace {

// Takes registrations and records them in order.
struct RecordingDispatcher : ICommandDispatcherEx {
    // Unlike a plain list of ids and defaults, a call also keeps the handler pointer, so tests can
    // check which object serves a row. The pointer is stored without taking a reference.
    struct Call {
        uint32_t id, propId;
        ICommandHandle* handler;
        int32_t defaultValue;
    };
    std::vector<Call> calls;

    HRESULT QueryInterface(REFIID, void** out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT RegisterCommand(
        uint32_t id, uint32_t propId, ICommandHandle* handler, int32_t defaultValue) override
    {
        calls.push_back({ id, propId, handler, defaultValue });
        return S_OK;
    }
    HRESULT QueryCommandState(int64_t, uint32_t, int64_t, void*) override { return E_NOTIMPL; }
    HRESULT ExecuteCommand(int64_t, uint32_t, uint32_t, IZCommandParams*) override
    {
        return E_NOTIMPL;
    }
};

TEST(CommandFixture, HoldsTheTableWithItsTotals)
{
    const QVector<FixtureRow> rows = loadCommandFixture();
    ASSERT_EQ(rows.size(), 376);
    // Counts rows by property and default value. A default that no row uses has no key in the
    // inner map, so the comparisons below also fail when an unexpected default turns up.
    std::map<uint32_t, std::map<int32_t, int>> defaults; // property -> default -> rows
    int pairs = 0, system = 0;
    for (const FixtureRow& row : rows) {
        pairs += row.properties.size();
        // The comparison yields a bool, which adds 1 for a system row and 0 for any other.
        system += row.base == QLatin1String("system");
        for (const auto& p : row.properties)
            ++defaults[p.first][p.second];
    }
    EXPECT_EQ(pairs, 836);
    EXPECT_EQ(system, 54);
    using M = std::map<int32_t, int>;
    // The counts for one property add up to the rows that carry it: 234 + 142 = 376 for Enabled,
    // as many as there are commands. The seven properties checked here give 376 + 225 + 150 + 79 +
    // 2 + 2 + 2 = 836, the pair total above, so no pair belongs to a property left out of this
    // list.
    EXPECT_EQ(defaults[PropEnabled], (M { { 0, 234 }, { 1, 142 } }));
    EXPECT_EQ(defaults[PropChecked], (M { { 0, 219 }, { 1, 6 } }));
    EXPECT_EQ(defaults[PropVisible], (M { { 0, 12 }, { 1, 138 } }));
    EXPECT_EQ(defaults[PropValue], (M { { -1, 29 }, { 0, 42 }, { 1, 3 }, { 3, 1 }, { 4, 4 } }));
    EXPECT_EQ(defaults[PropListIndex], (M { { -1, 1 }, { 0, 1 } }));
    EXPECT_EQ(defaults[PropListItems], (M { { 0, 2 } }));
    EXPECT_EQ(defaults[PropText], (M { { 0, 2 } }));
}

TEST(CommandTable, MatchesTheFixtureRowByRow)
{
    const QVector<FixtureRow> rows = loadCommandFixture();
    const morane::CommandTable table = morane::commandTable();
    // Stops the test on a mismatch, because the loop indexes the table with the fixture's row
    // count.
    ASSERT_EQ(table.count, size_t(rows.size()));
    std::set<ICommandHandle*> handlers;
    for (int i = 0; i < rows.size(); ++i) {
        const morane::CommandRow& row = table.rows[i];
        const FixtureRow& want = rows[i];
        SCOPED_TRACE(want.className.toStdString());
        EXPECT_EQ(row.id, want.id);
        EXPECT_EQ(QString::fromLatin1(row.className), want.className);
        // Also has to stop the test: the inner loop uses the row's count to index the fixture's
        // properties.
        ASSERT_EQ(row.propertyCount, want.properties.size());
        for (int p = 0; p < row.propertyCount; ++p) {
            EXPECT_EQ(row.properties[p].propId, want.properties[p].first);
            EXPECT_EQ(row.properties[p].defaultValue, want.properties[p].second);
        }
        ICommandHandle* handler = row.instance();
        // Asks for the instance a second time; a factory that made a new object per call would
        // return a different pointer.
        EXPECT_EQ(row.instance(), handler) << "one object per class";
        EXPECT_EQ(handler->GetContext(), nullptr);
        handlers.insert(handler);
        const bool isSystem = dynamic_cast<ZCommandSystem*>(handler) != nullptr;
        const bool isDocument = dynamic_cast<ZCommandDocument*>(handler) != nullptr;
        // Exactly one of the two casts must succeed. A handler deriving from both bases, or from
        // neither, makes the two flags equal and fails.
        EXPECT_NE(isSystem, isDocument);
        EXPECT_EQ(isSystem ? "system" : "document", want.base.toStdString());
    }
    // The set drops duplicate pointers, so a size equal to the row count proves that no two rows
    // share a handler object.
    EXPECT_EQ(handlers.size(), rows.size()) << "each class handles one id";
}

TEST(Registry, RegistersEveryPairInRowOrderWithTheRowsHandler)
{
    const QVector<FixtureRow> rows = loadCommandFixture();
    // Two dispatchers are filled one after the other to show that registration hands out shared
    // handlers and does not create a set per dispatcher.
    RecordingDispatcher first, second;
    RegisterAllCommands(&first);
    RegisterAllCommands(&second);
    RegisterAllCommands(nullptr); // nothing to fill, nothing happens

    // Guards the indexing below, where the position in the recorded calls is advanced by the
    // fixture's pairs.
    ASSERT_EQ(first.calls.size(), 836u);
    size_t i = 0;
    for (const FixtureRow& row : rows) {
        // The handler of the row's first pair is the reference for the rest of the row, so all
        // properties of one command must arrive with the same object. This reads a call before the
        // inner loop and relies on a row having at least one property.
        const ICommandHandle* handler = first.calls[i].handler;
        for (const auto& p : row.properties) {
            const auto& call = first.calls[i];
            EXPECT_EQ(call.id, row.id);
            EXPECT_EQ(call.propId, p.first) << row.id;
            EXPECT_EQ(call.defaultValue, p.second) << row.id;
            EXPECT_EQ(call.handler, handler) << row.id;
            // A second application's dispatcher gets the very same objects.
            EXPECT_EQ(second.calls[i].handler, handler);
            // Runs on across rows and is not reset, which ties the recorded order to the fixture's
            // order over the whole table.
            ++i;
        }
    }
}

TEST(CommandObjects, FixedPartsOfTheirClasses)
{
    // The cast result is dereferenced directly, so this helper may only be given objects that
    // derive from ZFillSignCommand.
    auto kindOf = [](ICommandHandle* h) { return dynamic_cast<ZFillSignCommand*>(h)->kind(); };
    EXPECT_EQ(kindOf(ZCommand_FillSignCross::Instance()), 1);
    EXPECT_EQ(kindOf(ZCommand_FillSignCheck::Instance()), 2);
    EXPECT_EQ(kindOf(ZCommand_FillSignCircle::Instance()), 3);
    EXPECT_EQ(kindOf(ZCommand_FillSignLine::Instance()), 4);
    EXPECT_EQ(kindOf(ZCommand_FillSignDot::Instance()), 5);

    std::map<QString, uint32_t> directions;
    std::map<QString, QString> plugins;
    for (const morane::CommandRow& row : morane::commandTable()) {
        // The cast works as a filter: it gives null for handlers of other classes, and those rows
        // are skipped. A row enters the map under its class name.
        if (auto* turn = dynamic_cast<ZCommand_TurnOrTransPage*>(row.instance()))
            directions[QString::fromLatin1(row.className)] = turn->GetDirection();
        if (auto* plugin = dynamic_cast<ZCommand_PluginCommBase*>(row.instance()))
            plugins[QString::fromLatin1(row.className)]
                = QString::fromLatin1(plugin->GetPluginId());
    }
    EXPECT_EQ(directions,
        (std::map<QString, uint32_t> { { "ZCommand_TurnOrTransPageLeft", 1 },
            { "ZCommand_TurnOrTransPageTop", 2 }, { "ZCommand_TurnOrTransPageRight", 4 },
            { "ZCommand_TurnOrTransPageBottom", 8 } }));
    // Settles the number of entries before the lookups below, since operator[] on a map inserts an
    // empty string for a name that is absent.
    ASSERT_EQ(plugins.size(), 11u);
    // One identifier per plugin.
    const QString office = plugins["ZCommand_PDF2Word"];
    for (const char* c :
        { "ZCommand_SplitPDF", "ZCommand_MergePDF", "ZCommand_PDF2PPT", "ZCommand_PDF2Excel" })
        EXPECT_EQ(plugins[c], office) << c;
    EXPECT_EQ(plugins["ZCommand_ReadingModeTranslationAll"], plugins["ZCommand_TranslationAll"]);
    QSet<QString> distinct;
    for (const auto& entry : plugins)
        distinct.insert(entry.second);
    // Eleven classes share six identifiers: the five office classes count once and the two
    // translation classes once, which leaves four classes with one of their own, 1 + 1 + 4 = 6.
    EXPECT_EQ(distinct.size(), 6);
    EXPECT_FALSE(distinct.contains(QString()));
}

} // namespace
