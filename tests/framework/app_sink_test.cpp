// The main window's sink: creation, registration, the execute cascade, group
// states and the state of every command as the host sees it.
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <cstring>

#include "entry/entry.h"
#include "entry/module_state.h"
#include "framework/app_sink.h"
#include "framework/command_table.h"
#include "testhost/services.h"
#include "tests/support/command_fixture.h"
#include "tests/support/hosttest.h"
#include "tests/support/recording_item.h"
#include "tests/support/scripted_handler.h"

using testhost::CallLog;

namespace {

// Checks the sink from the host's side: a sink is created for a window, its application's
// dispatcher is filled from the command table, and commands are executed, refreshed and read
// through IActionTarget. A refresh runs a command's state body and the dispatcher holds the
// result; later reads return what is held. The dispatcher belongs to the application and outlives
// the sinks, so state set through one sink is seen through another. Reads start from the marker
// below, which tells "answered 0" from "nothing written"; its top bit is clear, so it survives the
// trip through a 32-bit integer unchanged.
constexpr int32_t Unwritten = 0x5A5A5A5A;
// An interface the sink does not know, for the refusals of QueryInterface.
constexpr IID IID_Other = guidFromString("{12345678-0000-0000-0000-000000000001}");

// Keeps each sink it creates in sinks and releases it at the end. A test that releases sinks
// itself has to clear the vector, or TearDown would release them a second time.
class AppSinkTest : public HostTest {
protected:
    void SetUp() override { rig = testhost::setUpMainWindow(host); }
    void TearDown() override
    {
        for (IActionTarget* s : sinks)
            s->Release();
        HostTest::TearDown();
    }
    // A null window stands for the rig's own, so creation with a null window has to be tested by
    // calling the entry point directly. A failed creation gives null and records nothing, which is
    // why callers assert on the result.
    IActionTarget* createSink(IZMainWindow* window = nullptr)
    {
        IActionTarget* sink = nullptr;
        EXPECT_EQ(morane::_PdCreateMainWindowEvent(window ? window : rig.window, &sink), S_OK);
        if (sink)
            sinks.push_back(sink);
        return sink;
    }
    // Runs the command's state body without reading anything, hence the null output. The values it
    // sets are read afterwards, one property at a time.
    static HRESULT refresh(IActionTarget* t, uint32_t id)
    {
        return t->QueryCommandState(0, commandKey(PropRefresh, id), 0, nullptr);
    }
    // Reads a property; `out` shows Unwritten when nothing was written.
    static HRESULT read(IActionTarget* t, uint32_t prop, uint32_t id, int64_t* out)
    {
        // The variable is 64 bits wide because some properties answer with a pointer, while those
        // of type 2 write 32 bits. A written -1 leaves 0x00000000FFFFFFFF here, and the cast to
        // int32_t turns that back into -1.
        int64_t raw = Unwritten;
        const HRESULT r = t->QueryCommandState(0, commandKey(prop, id), 0, &raw);
        *out = propertyType(prop) == 2 ? int64_t(int32_t(raw)) : raw;
        return r;
    }
    // Which (id, property) pairs the dispatcher holds, seen from outside:
    // before any refresh a held pair reads as 0, a missing one is not written.
    static void expectHoldsExactlyTheTable(IActionTarget* t, const QVector<FixtureRow>& rows)
    {
        // Points into rows, which must stay unchanged while the map is in use.
        QHash<uint32_t, const FixtureRow*> byId;
        for (const FixtureRow& row : rows)
            byId.insert(row.id, &row);
        int registered = 0;
        // Goes through all 16-bit ids, not just the listed ones, so a command registered beyond
        // the fixture is found too.
        for (uint32_t id = 0; id < 0x10000; ++id) {
            int64_t v;
            // The result tells whether the id is known. Whether one of its properties is held
            // shows only in the value, since a read of a missing property also answers S_OK.
            const HRESULT r = read(t, PropEnabled, id, &v);
            registered += r == S_OK;
            if (!byId.contains(id)) {
                ASSERT_EQ(r, S_CMD_NOTHANDLED) << id;
                continue;
            }
            for (uint32_t prop : { PropEnabled, PropVisible, PropChecked, PropValue, PropListIndex,
                     PropListItems, PropText }) {
                bool listed = false;
                // The first member of a pair is the property, the second its registered default.
                for (const auto& p : byId[id]->properties)
                    listed |= p.first == prop;
                ASSERT_EQ(read(t, prop, id, &v), S_OK) << id;
                EXPECT_EQ(v, listed ? 0 : Unwritten) << id << " property " << prop;
            }
        }
        EXPECT_EQ(registered, 376);
    }

    testhost::MainWindowRig rig;
    std::vector<IActionTarget*> sinks;
};

TEST_F(AppSinkTest, CreationRegistersTheTableAndASecondSinkChangesNothing)
{
    const QVector<FixtureRow> rows = loadCommandFixture();
    ASSERT_EQ(rows.size(), 376);
    // Later counts are taken relative to this one, so objects that are already alive do not
    // matter.
    const int live = morane::moduleObjectCount();
    IActionTarget* sink = createSink();
    ASSERT_TRUE(sink);
    // This is all that creation asks of the host. The service query is where the sink gets the
    // target of the host's command chain.
    EXPECT_EQ(CallLog::take(),
        (QStringList { "MainWindow.GetApplication", "Application.GetServiceProvider",
            "ServiceProvider.QueryService {00000000-0001-4442-98BC-C14B1985B64F}" }));
    EXPECT_EQ(rig.commandTarget->refCount(), 1) << "the reference that came with it is released";
    EXPECT_EQ(morane::moduleObjectCount(), live + 2) << "the sink and the application's dispatcher";
    expectHoldsExactlyTheTable(sink, rows);

    // Values held from earlier refreshes survive a second registration.
    int64_t v;
    refresh(sink, 3163); // ZCommand_FormListBox keeps its defaults: Enabled 1, Checked 0
    refresh(sink, 42507);
    IActionTarget* second = createSink();
    ASSERT_TRUE(second);
    // Only the sink is added; the dispatcher is shared by all sinks of one application.
    EXPECT_EQ(morane::moduleObjectCount(), live + 3);
    EXPECT_EQ(read(second, PropEnabled, 3163, &v), S_OK);
    EXPECT_EQ(v, 1) << "held from before the second sink";
    EXPECT_EQ(read(sink, PropChecked, 3163, &v), S_OK);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(read(sink, PropVisible, 42507, &v), S_OK);
    EXPECT_EQ(v, 0);
    expectHoldsExactlyTheTable(second, rows);

    // A later registration of a known pair keeps the first default.
    auto* registrar = dynamic_cast<ICommandDispatcher*>(sink);
    ASSERT_TRUE(registrar);
    // A null handler is turned down with S_FALSE, which is a success code: a caller testing only
    // for failure would not notice.
    EXPECT_EQ(
        registrar->RegisterCommand(3163, PropEnabled, rows[0].id ? nullptr : nullptr, 0), S_FALSE);
    // Offers 3163 the handler of the table's first row and a default of 0. The call succeeds, but
    // the refresh below still gives Enabled 1, the default from the table.
    EXPECT_EQ(
        registrar->RegisterCommand(3163, PropEnabled, morane::commandTable().rows[0].instance(), 0),
        S_OK);
    refresh(sink, 3163);
    EXPECT_EQ(read(sink, PropEnabled, 3163, &v), S_OK);
    EXPECT_EQ(v, 1);

    // Releasing the sinks leaves the dispatcher and its commands in place.
    for (IActionTarget* s : sinks)
        EXPECT_EQ(s->Release(), 0u);
    // The references are already given back, so TearDown must find nothing to release.
    sinks.clear();
    // Of the three objects, two sinks and a dispatcher, the dispatcher is left.
    EXPECT_EQ(morane::moduleObjectCount(), live + 1);
    EXPECT_EQ(
        morane::_PdGetCmdDispatcher(host.app())->QueryCommandState(0, 3163, 0, nullptr), S_OK);
}

// A text and a list a command answered stay readable through a second sink
// of the same application: its registration changes nothing that is held.
TEST_F(AppSinkTest, TextAndListItemsAreHeldAcrossASecondSink)
{
    IActionTarget* sink = createSink();
    ASSERT_TRUE(sink);
    auto* registrar = dynamic_cast<ICommandDispatcher*>(sink);
    ASSERT_TRUE(registrar);
    ScriptedHandler handler;
    // The smallest object that can serve as a list: it answers no interface and exists only for
    // its identity and its reference count.
    struct Items : IUnknown, testhost::HostObject {
        Items()
            : HostObject(QStringLiteral("Items"))
        {
        }
        TESTHOST_REFCOUNT
        HRESULT QueryInterface(REFIID, void** out) override
        {
            *out = nullptr;
            return E_NOINTERFACE;
        }
    };
    auto* items = host.adopt(new Items);
    // Text is set in the ordinary update, the list in the separate interface callback; the one
    // refresh below has to run both.
    handler.update = [](ICommandItem* item) {
        item->SetText(u"Undo typing");
        return 0;
    };
    handler.updateInterface = [items](ICommandItem* item) { item->SetListItems(items); };
    // Each property needs a registration of its own, even for the same id and handler.
    ASSERT_EQ(registrar->RegisterCommand(5000, PropText, &handler, 0), S_OK);
    ASSERT_EQ(registrar->RegisterCommand(5000, PropListItems, &handler, 0), S_OK);
    refresh(sink, 5000);
    IUnknown* heldList = nullptr;
    // Reading a list gives the caller a reference to it, so heldList and again each need their own
    // release.
    ASSERT_EQ(sink->QueryCommandState(0, commandKey(PropListItems, 5000), 0, &heldList), S_OK);
    EXPECT_EQ(heldList, items);

    IActionTarget* second = createSink();
    ASSERT_TRUE(second);
    // No refresh has gone through the second sink, so the text can only be what the dispatcher
    // held. The string read belongs to the caller, who frees it.
    BSTR text = nullptr;
    ASSERT_EQ(second->QueryCommandState(0, commandKey(PropText, 5000), 0, &text), S_OK);
    EXPECT_EQ(fromBstr(text), QStringLiteral("Undo typing"));
    SysFreeString(text);
    IUnknown* again = nullptr;
    ASSERT_EQ(second->QueryCommandState(0, commandKey(PropListItems, 5000), 0, &again), S_OK);
    EXPECT_EQ(again, items);
    EXPECT_EQ(items->refCount(), 3) << "the host holds the list twice";
    again->Release();
    heldList->Release();
    for (IActionTarget* s : sinks)
        s->Release();
    sinks.clear();
    // Nothing may call the handler once it goes out of scope.
    handler.update = [](ICommandItem*) { return 0; };
    handler.updateInterface = [](ICommandItem*) {};
}

TEST_F(AppSinkTest, EachApplicationHasItsOwnFilledDispatcher)
{
    auto* otherApp = host.adopt(new testhost::TestApplication);
    auto* otherWindow = host.adopt(new testhost::TestMainWindow(QStringLiteral("OtherWindow")));
    otherWindow->application = otherApp;
    // Both applications share the rig's service provider, so a difference between the sinks cannot
    // come from the host chain.
    otherApp->serviceProvider = rig.provider;
    IActionTarget* a = createSink();
    IActionTarget* b = createSink(otherWindow);
    ASSERT_TRUE(a && b);
    EXPECT_NE(morane::_PdGetCmdDispatcher(host.app()), morane::_PdGetCmdDispatcher(otherApp));
    // State comes from each sink's own application.
    host.app()->activeDocument = host.adopt(new testhost::TestDocument);
    int64_t v;
    // The same command is refreshed through both sinks. Its Enabled follows the active document,
    // which only the first application has, so a reads 1 and b reads 0.
    refresh(a, 42008);
    refresh(b, 42008);
    EXPECT_EQ(read(a, PropEnabled, 42008, &v), S_OK);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(read(b, PropEnabled, 42008, &v), S_OK);
    EXPECT_EQ(v, 0);
}

TEST_F(AppSinkTest, FailedCreationWritesNothingAndRegistersNothing)
{
    // This window is given no application.
    auto* bare = host.adopt(new testhost::TestMainWindow(QStringLiteral("Bare")));
    struct Case {
        const char* name;
        std::function<void()> arrange;
        IZMainWindow* window;
        // False passes a null output pointer.
        bool out;
        HRESULT expected;
    };
    // Arrangements stay in force from case to case. The fourth takes the service provider away, so
    // the fifth has to put it back before it can make the query fail. That query's own error,
    // E_ABORT, is passed on, where the cases before it give E_INVALIDARG.
    const std::vector<Case> cases = {
        { "null window", [] {}, nullptr, true, E_INVALIDARG },
        { "null out", [] {}, rig.window, false, E_INVALIDARG },
        { "window without application", [] {}, bare, true, E_INVALIDARG },
        { "application without service provider", [&] { host.app()->serviceProvider = nullptr; },
            rig.window, true, E_INVALIDARG },
        { "failing service query",
            [&] {
                host.app()->serviceProvider = rig.provider;
                rig.provider->setResult(QStringLiteral("QueryService"), E_ABORT);
            },
            rig.window, true, E_ABORT },
    };
    const int live = morane::moduleObjectCount();
    for (const Case& c : cases) {
        c.arrange();
        // An address that is only compared, never used. It shows that a failed creation does not
        // even write null to the output.
        IActionTarget* untouched = reinterpret_cast<IActionTarget*>(0x1234);
        EXPECT_EQ(
            morane::_PdCreateMainWindowEvent(c.window, c.out ? &untouched : nullptr), c.expected)
            << c.name;
        EXPECT_EQ(untouched, reinterpret_cast<IActionTarget*>(0x1234)) << c.name;
        // A half-built sink or a dispatcher left behind by the failure would raise the count.
        EXPECT_EQ(morane::moduleObjectCount(), live) << c.name;
    }
    EXPECT_EQ(morane::_PdGetCmdDispatcher(host.app())->QueryCommandState(0, 1002, 0, nullptr),
        S_CMD_NOTHANDLED)
        << "nothing registered";
}

TEST_F(AppSinkTest, AServiceAnswerWithoutTargetMeansNoHostChain)
{
    // The query succeeds but yields no target. Creation accepts that.
    rig.provider->handBackNull = true;
    IActionTarget* sink = createSink();
    ASSERT_TRUE(sink);
    CallLog::clear();
    // With neither a view nor a host target the command itself answers, and the log shows no
    // CommandTarget.Execute.
    EXPECT_EQ(sink->ExecuteCommand(0, 42008, 0, nullptr), S_OK);
    EXPECT_EQ(CallLog::take(), QStringList { "Application.GetActiveView" });
}

TEST_F(AppSinkTest, InterfacesAndConstantAnswers)
{
    IActionTarget* sink = createSink();
    ASSERT_TRUE(sink);
    void* p = nullptr;
    for (const IID& iid : { IID_IDataPump, IID_IUnknown, IID_IActionTarget }) {
        ASSERT_EQ(sink->QueryInterface(iid, &p), S_OK);
        // These three interfaces share the sink's own address.
        EXPECT_EQ(p, sink);
        static_cast<IUnknown*>(p)->Release();
    }
    // Here no address is compared, and the pointer is cast back to exactly the interface that was
    // asked for, since a void pointer carries no adjustment between base classes.
    ASSERT_EQ(sink->QueryInterface(IID_IGeneralEvent, &p), S_OK);
    static_cast<IGeneralEvent*>(p)->Release();
    for (const IID& iid : { IID_ICommandDispatcherEx, IID_Other }) {
        // A value other than null proves that a refusal writes null. The dispatcher interface is
        // refused although the sink does take registrations, which other tests reach by
        // dynamic_cast.
        p = reinterpret_cast<void*>(1);
        EXPECT_EQ(sink->QueryInterface(iid, &p), E_NOINTERFACE);
        EXPECT_EQ(p, nullptr);
    }
    EXPECT_EQ(sink->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
    EXPECT_EQ(sink->Reserved5(), E_NOTIMPL);
    EXPECT_EQ(sink->Reserved7(), E_NOTIMPL);
    EXPECT_EQ(sink->Reserved8(), E_NOTIMPL);
    EXPECT_EQ(sink->Reserved4(), S_OK);
    EXPECT_EQ(sink->Reserved6(), S_OK);
    EXPECT_EQ(sink->Reserved10(), S_OK);
    EXPECT_EQ(fromWide(sink->GetText()), QString());
}

TEST_F(AppSinkTest, GroupStates)
{
    IActionTarget* sink = createSink();
    ASSERT_TRUE(sink);
    struct Case {
        GUID key;
        HRESULT result;
        int state;
    };
    // Two keys are not handled and give state 0, one gives 7, and each other key tried gives 5,
    // the all-zero one included.
    const Case cases[] = {
        { guidFromString("{00050010-0000-4583-A6CE-16D4FC87A9A8}"), S_CMD_GROUPNOTHANDLED, 0 },
        { guidFromString("{00040003-0000-4583-A6CE-16D4FC87A9A8}"), S_CMD_GROUPNOTHANDLED, 0 },
        { guidFromString("{00050008-0000-4583-A6CE-16D4FC87A9A8}"), S_OK, 7 },
        { guidFromString("{00050009-0000-4583-A6CE-16D4FC87A9A8}"), S_OK, 5 },
        { guidFromString("{00000000-0000-0000-0000-000000000000}"), S_OK, 5 },
        // The whole key counts, its last bytes too.
        { guidFromString("{00050010-0000-4583-A6CE-16D4FC87A9A9}"), S_OK, 5 },
        { guidFromString("{00040003-0000-4583-A6CE-16D4FC87A8A8}"), S_OK, 5 },
        { guidFromString("{00050008-0000-4583-A6CE-16D4FC87A9A0}"), S_OK, 5 },
        { guidFromString("{00050008-0000-4583-A6CF-16D4FC87A9A8}"), S_OK, 5 },
    };
    for (const Case& c : cases) {
        const std::string name = guidToText(c.key).toStdString();
        int state = 99;
        EXPECT_EQ(sink->QueryGroupState(&c.key, &state), c.result) << name;
        EXPECT_EQ(state, c.state) << name;
        // A missing output is reported first, even for the keys that are not handled.
        EXPECT_EQ(sink->QueryGroupState(&c.key, nullptr), E_POINTER) << name;
    }
    int state = 99;
    // A null key gives the same result as the two refused keys but leaves the state alone, where
    // those write 0.
    EXPECT_EQ(sink->QueryGroupState(nullptr, &state), S_CMD_GROUPNOTHANDLED);
    EXPECT_EQ(state, 99);
}

TEST_F(AppSinkTest, ExecuteCascade)
{
    // An execute goes to the active view's target, then to the host chain, then to the registered
    // command. Each case sets what the first two answer and checks the final result together with
    // the calls made on the way.
    IActionTarget* sink = createSink();
    ASSERT_TRUE(sink);
    auto* view = host.adopt(new testhost::TestView);
    auto* viewTarget = host.adopt(new testhost::TestActionTarget);
    testhost::TestCommandParams* params = host.newParams();
    // The log tail common to both targets: 7 and 9 are the first and third arguments of
    // ExecuteCommand, and %1 takes the command, as in " 7 42505 9 params=yes".
    const QString args = QStringLiteral(" 7 %1 9 params=yes");
    // 42008 does nothing and returns 0; 42505 does nothing and returns 1; 7 is not registered.
    struct Case {
        const char* name;
        // Without a view, or with a view that has no target, viewResult plays no part.
        bool hasView, viewHasTarget;
        HRESULT viewResult, hostResult;
        uint32_t cmd;
        HRESULT expected;
        QStringList calls; // beyond Application.GetActiveView
    };
    const QString v = QStringLiteral("View.GetActionTarget"),
                  vt = QStringLiteral("ViewTarget.ExecuteCommand"),
                  ht = QStringLiteral("CommandTarget.Execute");
    // From the view's target S_OK ends the search; the other answers tried, S_FALSE among them, go
    // on to the host chain. There 0, 1, 2 and member not found are final, while not handled,
    // E_FAIL and 0x20002 fall through to the command. The command is picked so that its own answer
    // differs from the expected one wherever the chain decides: 42505 would give 1 in the case
    // where the chain answers 0.
    const std::vector<Case> cases = {
        { "view target takes it", true, true, S_OK, S_OK, 42505, S_OK, { v, vt } },
        { "host chain answers 2", true, true, S_CMD_NOTHANDLED, 2, 42008, 2, { v, vt, ht } },
        { "host chain answers 0", true, true, E_FAIL, S_OK, 42505, S_OK, { v, vt, ht } },
        { "host chain answers 1", false, false, 0, 1, 42008, 1, { ht } },
        { "host chain answers member not found", false, false, 0, DISP_E_MEMBERNOTFOUND_2, 42008,
            DISP_E_MEMBERNOTFOUND_2, { ht } },
        { "host chain passes it on", true, false, 0, S_CMD_NOTHANDLED, 42505, 1, { v, ht } },
        { "host chain fails", false, false, 0, E_FAIL, 42008, S_OK, { ht } },
        { "host chain answers 0x20002", true, true, S_FALSE, S_CMD_GROUPNOTHANDLED, 42505, 1,
            { v, vt, ht } },
        { "not registered", false, false, 0, S_CMD_NOTHANDLED, 7, S_CMD_NOTHANDLED, { ht } },
    };
    for (const Case& c : cases) {
        // Set anew for each case, so no case depends on the one before.
        host.app()->activeView = c.hasView ? view : nullptr;
        view->actionTarget = c.viewHasTarget ? viewTarget : nullptr;
        viewTarget->executeResult = c.viewResult;
        rig.commandTarget->executeResult = c.hostResult;
        CallLog::clear();
        EXPECT_EQ(sink->ExecuteCommand(7, c.cmd, 9, params), c.expected) << c.name;
        QStringList want { QStringLiteral("Application.GetActiveView") };
        for (const QString& call : c.calls)
            want << (call == v ? call : call + args.arg(c.cmd));
        EXPECT_EQ(CallLog::take(), want) << c.name;
    }
}

// The state bodies this sweep checks, by class; every other command leaves its state to its
// family's own tests and, in this bare host, answers not handled.
// State: "app" Enabled = an application, "doc" Enabled = an active document,
// "0"/"1" a fixed Enabled, "keep" the registered defaults (refresh 0),
// "keep1" the registered defaults (refresh 1).
const QHash<QString, QString>& builtStates()
{
    // Built on the first call and shared afterwards, so the tests must not need to change it.
    static const QHash<QString, QString> states = [] {
        QHash<QString, QString> s;
        // Gives one state to a list of names separated by single spaces. Inserting a name again
        // replaces its state, so the last mention wins: Exit goes in as "app" and ends as
        // "tested", Clockwise goes from "doc" to "tested". Moving the "tested" lines above the
        // others would bring such commands back into the sweep.
        auto put = [&](const char* state, const char* names) {
            for (const QString& n : QString::fromLatin1(names).split(QLatin1Char(' ')))
                s.insert(QStringLiteral("ZCommand_") + n, QString::fromLatin1(state));
        };
        put("app",
            "OpenFile Exit PdfFeedback WeChatCustomerService TurnOrTransPageLeft "
            "TurnOrTransPageRight TurnOrTransPageTop TurnOrTransPageBottom");
        put("doc",
            "SendMail Properties FloatToolBarVisible FindDlg Compress RightsInfo");
        put("0", "ShapeBorderColor OptionsDlgTab");
        put("1",
            "Help About TemplatesPrint CloseWindow "
            "ShapeFillColor PathFillColor TextBoxBkColor InstructBoxBkColor "
            "FormFontColor FormBoxBkColor TableCellFillColor");
        put("keep",
            "DocExcerpt RandomDraw "
            "ShortcutTextQuery ShortcutTextReplace");
        // The one state whose refresh answers 1 in place of 0.
        put("keep1", "SaveAsPDFCompressBridge");
        // Their state follows the open document.
        put("doc", "Clockwise Counterclockwise");
        // Built and tested with their own families: skipped here. One line per family.
        put("tested",
            "Highlight SquigglyUnderline Underline Strikeout ReplaceText InsertText "
            "UnderlineShape HighlightAndAnnotation UnderlineAndAnnotation");
        put("tested",
            "EditText EditImage EditExit EditInsertText EditContent EditContentInsertText "
            "ShowContentFrame CopyAsImage SuperNoteMode HideAnnotations");
        put("tested",
            "SetStateNone SetStateAccept SetStateFinish SetStateReject SetStateCancel "
            "ExportHighlight AddSignFiled");
        put("tested",
            "FreeText TextCommentBox InstructBox TextBoxBorderColor InstructBoxBorderColor "
            "FormBoxBorderColor FontBold FontItatic FontUnderLine FontCenterLine FontColor "
            "HighlightColor");
        put("tested", "Note Line Square Circle Polygon PolyLine Arrow Cloudy AnnotShape Stamp");
        put("tested", "Note Line Square Circle Polygon PolyLine Arrow Cloudy AnnotShape Stamp");
        put("tested",
            "GrowFontPrismo ShrinkFontPrismo ClearFormatsPrismo TextBold TextItalic TextUnderline "
            "TextStrikethought Superscript Subscript FormatAlignLeft FormatAlignCenter "
            "FormatAlignRight DecreaseIndent IncreaseIndent PopMenuFormatAlign "
            "PopMenuLineSpaceMultiple FormatAlignment FormatAlignJustify PopMenuLineSpace "
            "FormatBrush PDFFontReplace");
        put("tested", "LinkMode EnterLinkMode DeleteAllHyperLink CreateLink EditLink");
        // Tables, object alignment, paths and the e-book reader.
        put("tested",
            "InsertTable InsertTablePalette TableCellAlignmentPalette TableCellHAlignPopup "
            "TableCellVAlignPopup TableBorderDisplay EditRecognizeTable PrevRecognizeText");
        put("tested",
            "ObjectAlignment ObjectAlignToGroup ObjectAlignToPage ObjectAlignToLastObject "
            "ObjectDistribute");
        put("tested",
            "PathShape PathLine PathRectangle PathRoundRect PathEllipse PathLeftRotate90 "
            "PathRightRotate90 PathHorizontalFlip PathVerticalFlip EditPathVertex EditPathMask");
        put("tested",
            "EbookSelfAdaptionPage EbookSinglePage EbookDoublePage EbookOpenFile EbookSaveAs "
            "EbookExit EbookReserve");
        put("tested", "CompressBridge PDFExtractPage");
        put("tested", "ReadingOrder NoneReadingOrder StructReadingOrder ContentReadingOrder");
        put("tested",
            "Scan2PDF NewBlankPage File2Pdf PdfElectronicInvoicePrint NewHtml2PdfPage "
            "NewClipboardFile DocRepair CustomSetting PdfTestNewPage PdfTestDelPage "
            "PdfTestNewPageFile AssistReplaceText AssistAutoAddLable");
        put("tested",
            "SplitPDF MergePDF PDF2Word Photo2PDF PDF2Photo PDF2TXT PDF2PPT PDF2Excel "
            "TranslationAll AIOCR2PDF ReadingModeTranslationAll PDF2DoublePDF "
            "InterceptSelectedArea InterceptSelectedPage AiOcr tvoOcrExtractPage");
        put("tested",
            "InsertBlankPages InsertPagesFromDoc InsertPagesFromDragFile InsertPagesFromPic "
            "InsertPagesFromScan InsertPagesFromClipboard");
        put("tested",
            "DeletePages DeleteCurPage PdfReplacePages PdfReplacePagesNoIcon PdfReplacePages_page");
        put("tested", "RotatePages RotateDoc ClipPage SplitPage");
        put("tested", "AssociatePdf");
        put("tested",
            "RecentFiles OpenFileFolder SaveFile SaveAllFiles SaveAs SaveAs_CompressBridge");
        put("tested",
            "Undo Redo TaskPane HandTool SelectionTool TextQuery ShortcutTextQuery "
            "ShortcutTextReplace StartTranslation DRQEdocTvoCmd DRQEAndEncryptdocTvoCmd "
            "ReadingMode ExitReadingMode ReadingModeBookMark AnnoToolBox NavigationBarVisible "
            "FloatToolBarVisible ChangeBackGround BackGroundEyeShield HideNavigationPanel");
        put("tested",
            "FillSignCross FillSignCheck FillSignCircle FillSignLine FillSignDot "
            "PdfCollectionPanSaveAs PdfCollectionPanSortName PdfCollectionPanSortModifyTime "
            "PdfCollectionPanSortCreateTime PdfCollectionPanSortSize PdfCollectionPanPrint "
            "PdfCollectionSelectAll PdfCollectionFileAttribute ThumbnailsZoomIn ThumbnailsZoomOut "
            "FindDlg AutoTextEditKeyPress");
        put("tested",
            "Print TemplatesPrint Properties About Help PdfFeedback WeChatCustomerService "
            "CloseWindow Exit HidePageGap SaveLastPosition RightMenu_AddPageNumberBridge");
        put("tested",
            "GraffitiAnnot GraffitiDraw GraffitiSline GraffitiExit GraffitiLineColor "
            "GraffitiLineOpacity GraffitiLineWidth GraffitiEraserPartType GraffitiEraserWholeType "
            "GraffitiDeleteAll");
        put("tested",
            "CorrectionFluid CorrectionFluidMenu CorrectionFluidRoundCap CorrectionFluidFlatCap "
            "CorrectionFluidLineStyle CorrectionFluidMarquee CorrectionFluidAIErasePic "
            "CorrectionFluidPenChoice");
        put("tested",
            "FullScreen PlaySlide EndPlaySlide LastViewed Playback ShortcutToolbar ViewShowHelp "
            "SlidesList");
        put("tested",
            "CAEncrypt CAManagement DigitalSignDoc EncryptDoc ManageCert RightMenu_CAProperty "
            "RightMenu_CAVerification TSSManage VerificationSignature");
        put("tested",
            "Arrowhead LaserPen PdfBallpointPen PdfWatercolorPen PdfHighlighter InkColor "
            "PdfEraserOne PdfEraserAll ArrowType");
        put("tested",
            "AnnotAttachment OpenAttachment SaveAsAttachment AddAttachment DeleteAttachment "
            "AnnotTest PdfSignature AddGeomLine AddGeomShape AddGeomRectangle "
            "AddGeomRoundedRectangle AddGeomEllipse AddGeomPolyline AddGeomPolygon AddGeomBezier "
            "AddGeomClosedBezier AddGeomFreeShape EditGeometry AddShadingShape "
            "AddShadingRectangle AddShadingRoundedRectangle AddShadingEllipse AddShadingPolyline "
            "AddShadingPolygon AddShadingBezier AddShadingClosedBezier AddShadingFreeShape "
            "EditShading PathBorderColor");
        put("tested",
            "Video Audio InsertVideo InsertAudio ClickPlay AutoPlay AddPoster DeleteMedia "
            "ExitMediaEdit");
        put("tested",
            "AutoWheel NegativeOneTimesSpeed NegativeTwoTimesSpeed OneTimesSpeed TwoTimesSpeed");
        put("tested", "AddImage EditContentInsertImage");
        put("tested",
            "MeasureTool MeasureDistance MeasurePerimeter MeasureArea MeasureScale "
            "MeasureResultPanel AdsorptionEndpoint AdsorptionMidpoint AdsorptionPath "
            "AdsorptionIntersection MeasureToolExit");
        put("tested",
            "ZoomIn ZoomOut ZoomCurrent100 FitWidth FitPageSize FitVisible UseMagnifier "
            "SinglePageContinuous TwoPagesContinuous SeparateCover ContinuousRead FirstPage "
            "Previous NextPage LastPage NavigateBack NavigateForward TurnOrTransPageLeft "
            "TurnOrTransPageRight TurnOrTransPageTop TurnOrTransPageBottom Clockwise "
            "Counterclockwise PageProperty CurPageProperty");
        put("tested",
            "FormCheckBox FormRadioButton FormComboBox FormListBox FormButton FormTextBox "
            "FormEditEnter FormEditExit FormHighlight FormFilling FormExit FormCheck FormTick "
            "FormCross FormCircle FormRectangle FormRhombus FormStar FormDate FormDateCh "
            "FormDateTransverse FormDatePoint FormDateBackslash FormDateBackslashMMDD");
        return s;
    }();
    return states;
}

// Commands whose Execute does nothing and returns 0; every other returns 1.
const QSet<QString>& doNothingCommands()
{
    // Several of these, FontColor for one, are "tested" in builtStates, so the sweep skips them
    // before it looks here. The size is asserted there as 29, which also catches a name listed
    // twice.
    static const QSet<QString> names = [] {
        QSet<QString> s;
        for (const QString& n :
            QStringLiteral(
                "SendMail ShapeFillColor ShapeBorderColor RandomDraw DocExcerpt TextBoxBkColor "
                "OptionsDlgTab InstructBoxBkColor RightsInfo PathFillColor FormFontColor "
                "FormBoxBkColor TableCellFillColor PopMenuFormatAlign RightMenu_CAVerification "
                "FontColor FontItatic FontBold FontUnderLine FontCenterLine PdfSignature "
                "AddGeomShape AddShadingShape EbookReserve CorrectionFluidPenChoice HighlightColor "
                "PathBorderColor DRQEdocTvoCmd DRQEAndEncryptdocTvoCmd")
                .split(QLatin1Char(' ')))
            s.insert(QStringLiteral("ZCommand_") + n);
        return s;
    }();
    return names;
}

// Goes through the fixture twice, without and then with an active document, and compares each
// command's execute result, refresh result and held properties with the two tables above.
TEST_F(AppSinkTest, EveryCommandAnswersItsStateBodyOrNotHandled)
{
    const QVector<FixtureRow> rows = loadCommandFixture();
    ASSERT_EQ(rows.size(), 376);
    ASSERT_EQ(doNothingCommands().size(), 29);
    IActionTarget* sink = createSink();
    ASSERT_TRUE(sink);
    int unlisted = 0;
    // Both passes use the same sink and dispatcher, so the second also shows that a refresh
    // replaces the values held from the first.
    for (bool withDocument : { false, true }) {
        host.app()->activeDocument
            = withDocument ? host.adopt(new testhost::TestDocument) : nullptr;
        for (const FixtureRow& row : rows) {
            SCOPED_TRACE(QStringLiteral("%1 %2 document=%3")
                             .arg(row.className)
                             .arg(row.id)
                             .arg(withDocument)
                             .toStdString());
            // Gives an empty string for a class that is not in the table, which the branch below
            // takes as "not handled".
            const QString state = builtStates().value(row.className);
            if (state == QLatin1String("tested"))
                continue;
            // With no view set, the answer has to come from the command itself, behind the host
            // chain.
            EXPECT_EQ(sink->ExecuteCommand(0, row.id, 0, nullptr),
                doNothingCommands().contains(row.className) ? 0 : 1);
            const HRESULT r = refresh(sink, row.id);
            int64_t v;
            if (state.isEmpty()) {
                // Counted in the pass without a document only, so each command counts once.
                unlisted += !withDocument;
                EXPECT_EQ(r, S_CMD_NOTHANDLED);
                // A refresh that is not handled also makes the reads after it answer not handled
                // and write nothing, whereas before any refresh the same read gives S_OK and 0.
                EXPECT_EQ(read(sink, PropEnabled, row.id, &v), S_CMD_NOTHANDLED);
                EXPECT_EQ(v, Unwritten);
                continue;
            }
            EXPECT_EQ(r, state == QLatin1String("keep1") ? 1 : 0);
            for (const auto& p : row.properties) {
                // Starts from the registered default. Only Enabled is ever replaced, and for the
                // two "keep" states not even that, so each other property must still show its
                // default after the refresh.
                int64_t want = p.second;
                if (p.first == PropEnabled) {
                    if (state == QLatin1String("app") || state == QLatin1String("1"))
                        want = 1;
                    else if (state == QLatin1String("0"))
                        want = 0;
                    else if (state == QLatin1String("doc"))
                        want = withDocument;
                }
                EXPECT_EQ(read(sink, p.first, row.id, &v), S_OK);
                EXPECT_EQ(v, want) << "property " << p.first;
            }
        }
    }
    // Ties the table to the fixture. A misspelt name would add to the size without matching a row,
    // so its real command would still count as unlisted and the two sides would differ by one.
    EXPECT_EQ(unlisted, 376 - builtStates().size());
}

// Calls the state bodies directly, past sink and dispatcher, to see what they do when the item or
// the application is null.
TEST_F(AppSinkTest, SharedStateBodiesWithoutItemOrApplication)
{
    // Looks a command up by class name in the table and gives null if there is none. The cast
    // gives both returns the same type, which the lambda needs to have its return type deduced.
    auto handler = [](const char* name) {
        for (const morane::CommandRow& row : morane::commandTable())
            if (std::strcmp(row.className, name) == 0)
                return row.instance();
        return static_cast<ICommandHandle*>(nullptr);
    };
    struct Case {
        const char* name;
        // The result when the application is given and the item is null.
        HRESULT withoutItem;
        int enabledWithoutApp; // -1: nothing set
    };
    // Bodies that agree with an item can differ without one: SendMail and RightsInfo both follow
    // the document, yet the first answers not handled and the second S_OK. The fixed ones need no
    // application, so ShapeFillColor still sets 1.
    const Case cases[] = {
        { "ZCommand_OpenFile", S_CMD_NOTHANDLED, 0 },
        { "ZCommand_SendMail", S_CMD_NOTHANDLED, 0 },
        { "ZCommand_RightsInfo", S_OK, 0 },
        { "ZCommand_ShapeBorderColor", S_OK, 0 },
        { "ZCommand_ShapeFillColor", S_OK, 1 },
        { "ZCommand_RandomDraw", S_OK, -1 },
        { "ZCommand_SaveAsPDFCompressBridge", 1, -1 },
    };
    for (const Case& c : cases) {
        ICommandHandle* h = handler(c.name);
        ASSERT_TRUE(h) << c.name;
        EXPECT_EQ(h->UpdateState(0, 0, host.app(), nullptr), c.withoutItem) << c.name;
        // A fresh item for each case, so that its call count starts at zero.
        RecordingItem item;
        // The result is left unchecked here; only what reaches the item matters.
        h->UpdateState(0, 0, nullptr, &item);
        EXPECT_EQ(item.enabled(), c.enabledWithoutApp) << c.name;
        // One call means that Enabled is the only thing set. The bodies that keep their defaults
        // must not touch the item at all.
        EXPECT_EQ(item.calls, c.enabledWithoutApp < 0 ? 0 : 1) << c.name;
    }
}

} // namespace
