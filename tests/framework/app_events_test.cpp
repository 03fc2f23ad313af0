// The application events the main window's sink takes: start-up files, new
// file requests, file lists, files for the main window.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/app_sink.h"
#include "framework/host/services.h"
#include "platform/suite/zsuite_config.h"
#include "testhost/services.h"
#include "testhost/strings.h"
#include "tests/support/hosttest.h"

using testhost::CallLog;
using testhost::TestStringsMap;

namespace {

// Sends numbered events to the main window's sink through IGeneralEvent and checks what the sink
// then does to the host. SetUp builds the host doubles, creates the sink and empties the call log;
// a test then calls OnEvent and compares CallLog::take(), which also empties the log, with the
// calls it expects in order. Launched programs are recorded separately, in started. The
// configuration functions act on global state, so a callback installed there has to go before the
// objects it refers to. Guard counters are compared as absolute numbers and have to begin at zero
// in each test.
class AppEventsTest : public HostTest {
protected:
    void SetUp() override
    {
        rig = testhost::setUpMainWindow(host);
        documents = host.adopt(new testhost::TestDocumentManager);
        document = host.adopt(new testhost::TestDocument);
        host.app()->documents = static_cast<IZDocumentManager*>(documents);
        // Open hands this document back, so a test can read the start-up source from it after the
        // event.
        documents->openedDocument = document;
        ASSERT_EQ(morane::_PdCreateMainWindowEvent(rig.window, &sink), S_OK);
        ASSERT_EQ(sink->QueryInterface(IID_IGeneralEvent, reinterpret_cast<void**>(&events)), S_OK);
        // The launched program's expected path, /opt/suite/tarvoofd.exe, begins with this folder.
        zsuite::config::setFolder(zsuite::config::Folder::Launch, QStringLiteral("/opt/suite"));
        // Nothing is launched: the starter records the request and reports success. Arguments are
        // joined with '|', so a path split in two would show up as "a|b".
        zsuite::config::setProcessStarter(
            [this](const QString& program, const QStringList& arguments, const QString& folder,
                qint64*) {
                started << QStringList { program, arguments.join(QLatin1Char('|')), folder };
                return true;
            });
        // Creating the sink logs calls of its own, such as MainWindow.GetApplication; without this
        // they would head the first log a test compares.
        CallLog::clear();
    }
    void TearDown() override
    {
        // The starter captured this fixture, so it has to be gone before the fixture is.
        zsuite::config::setProcessStarter(nullptr);
        // QueryInterface gave a second reference beside the one from creation; both are returned
        // while the host still stands.
        events->Release();
        sink->Release();
        HostTest::TearDown();
    }
    // The first string of an item is what GetItem returns, the second what GetKey returns: {
    // "a.pdf", "3" } is a path with its number for event 795, { "open", "12" } a kind with its
    // value for event 801.
    TestStringsMap* list(const TestStringsMap::Items& items)
    {
        return host.adopt(new TestStringsMap(items));
    }
    // Holds values by name and no items. Its calls are logged under Named, which keeps them apart
    // from those of the item list, logged under Args.
    TestStringsMap* named(const QHash<QString, QString>& values)
    {
        return host.adopt(new TestStringsMap({}, values, QStringLiteral("Named")));
    }
    // Lets the application answer QueryInterface for the PDF interface. Event 801 needs it to
    // create a blank file, event 818 only to call BeginOpenFileList.
    void offerPdfApplication()
    {
        host.app()->interfaces.append(
            { IID_IZPdfApplication, static_cast<IZApplication*>(host.app()) });
    }
    // Builds the log line of one Documents.Open as event 795 makes it. open("a.pdf", 3, 1) ends in
    // "number=3 window=MainWindow scan=1". The path is filled in first, so one containing %2 or %3
    // would spoil the later replacements.
    static QString open(const QString& path, int number, int scan)
    {
        return QStringLiteral(
            "Documents.Open %1 -1 -1 0 0 65535 number=%2 window=MainWindow scan=%3")
            .arg(path)
            .arg(number)
            .arg(scan);
    }

    testhost::MainWindowRig rig;
    testhost::TestDocumentManager* documents = nullptr;
    testhost::TestDocument* document = nullptr;
    IActionTarget* sink = nullptr;
    IGeneralEvent* events = nullptr;
    // One entry per launch: the program, its joined arguments and the folder passed to the
    // starter.
    QVector<QStringList> started;
};

TEST_F(AppEventsTest, StartupFilesOpenInOrderAndOfdFilesGoToTheReader)
{
    // Four kinds of item in one list: a numbered path, an OFD file with its extension in capitals,
    // an empty path and a path without a number.
    auto* args = list({ { "a.pdf", "3" }, { "b.OFD", "9" }, { "", "4" }, { "c.pdf", "" } });
    EXPECT_EQ(events->OnEvent(795, args, named({ { "startupSource", "zm_scan" } })), S_OK);
    // The keys of items 1 and 2 are not read, since neither file is opened here. Each opened
    // document gets its source before the next item is fetched, and the window is shown once,
    // after the whole list.
    EXPECT_EQ(CallLog::take(),
        (QStringList { "Named.GetValueByKey startupSource", "Args.GetCount",
            "Application.GetDocuments", "Args.GetItem 0", "Args.GetKey 0", open("a.pdf", 3, 1),
            "Document.SetStartupSource zm_scan", "Args.GetItem 1", "Args.GetItem 2",
            "Args.GetItem 3", "Args.GetKey 3", open("c.pdf", 0, 1),
            "Document.SetStartupSource zm_scan", "MainWindow.IsShown", "MainWindow.Show 1" }));
    // One process, with the path as its only argument: no shell line.
    EXPECT_EQ(started, (QVector<QStringList> { { "/opt/suite/tarvoofd.exe", "b.OFD", "" } }));
    // Equal enters and leaves with none alive mean that the guard was left and released.
    const auto guard = zsuite::config::execGuardStats();
    EXPECT_EQ(guard.enters, 1);
    EXPECT_EQ(guard.leaves, 1);
    EXPECT_EQ(guard.alive, 0);
}

// A guard of the host's own that writes what it is given into the call log.
struct RecordingGuard : IZExecGuard, testhost::HostObject {
    // The name becomes the prefix of the log lines, as in "ExecGuard.Leave".
    RecordingGuard()
        : HostObject(QStringLiteral("ExecGuard"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID, void** out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT Enter(const char* area, const char* kind) override
    {
        // Both values are filled in by one arg call, which gives "ExecGuard.Enter 29 1" for area
        // "29" and kind "1".
        logCall(QStringLiteral("Enter"), QStringLiteral("%1 %2").arg(area, kind));
        return S_OK;
    }
    HRESULT Leave() override
    {
        logCall(QStringLiteral("Leave"));
        return S_OK;
    }
};

TEST_F(AppEventsTest, TheGuardIsEnteredForArea29AroundTheStartupFiles)
{
    auto* guard = host.adopt(new RecordingGuard);
    // The factory hands out a reference of its own. The sink's side gives that one back, which is
    // why the count is 1 again at the end.
    zsuite::config::setExecGuardFactory([guard](IZExecGuard** out) {
        guard->AddRef();
        *out = guard;
        return S_OK;
    });
    EXPECT_EQ(events->OnEvent(795, list({ { "a.pdf", "1" } }), nullptr), S_OK);
    const QStringList log = CallLog::take();
    ASSERT_FALSE(log.isEmpty());
    // First in the log means entered before even the argument count is read.
    EXPECT_EQ(log.first(), "ExecGuard.Enter 29 1");
    EXPECT_EQ(log.last(), "ExecGuard.Leave");
    // A missing open would give index -1, so this comparison fails for that as well as for a wrong
    // order.
    EXPECT_LT(log.indexOf("ExecGuard.Enter 29 1"), log.indexOf(open("a.pdf", 1, 0)));
    EXPECT_EQ(guard->refCount(), 1) << "the guard is released after its leave";
    // The factory holds a pointer to this test's guard and must not outlive it.
    zsuite::config::setExecGuardFactory(nullptr);
}

TEST_F(AppEventsTest, OnlyTheExactScanSourcePassesTheScanFlag)
{
    // Other case, a shortened name and a trailing space all give scan 0; the comparison neither
    // folds nor trims.
    const struct {
        const char* source;
        int scan;
    } cases[]
        = { { "zm_scan", 1 }, { "ZM_SCAN", 0 }, { "zm_sca", 0 }, { "zm_scan ", 0 }, { "", 0 } };
    // A window already shown gets no Show call.
    rig.window->shown = 1;
    for (const auto& c : cases) {
        CallLog::clear();
        EXPECT_EQ(events->OnEvent(
                      795, list({ { "a.pdf", "1" } }), named({ { "startupSource", c.source } })),
            S_OK);
        EXPECT_TRUE(CallLog::take().contains(open("a.pdf", 1, c.scan))) << c.source;
        // The source reaches the document unchanged even when it does not count as a scan.
        EXPECT_EQ(document->startupSource, QString::fromLatin1(c.source));
    }
    CallLog::clear();
    events->OnEvent(795, list({ { "a.pdf", "1" } }), nullptr);
    EXPECT_TRUE(CallLog::take().contains(open("a.pdf", 1, 0))) << "no named arguments";
}

TEST_F(AppEventsTest, AFileKeyIsReadAsTheNumberItStartsWith)
{
    // Leading white space and one sign are accepted, and reading stops at the first character that
    // is no digit: "-5x" gives -5, "x9" gives 0. Numbers too large are held at the ends of the int
    // range. The lowest int is written as a subtraction because 2147483648 itself does not fit an
    // int.
    const struct {
        const char* key;
        int number;
    } cases[] = { { "12", 12 }, { " \t\n\v\f\r7", 7 }, { "-5x", -5 }, { "+8", 8 }, { "x9", 0 },
        { "", 0 }, { "99999999999", 2147483647 }, { "-99999999999", -2147483647 - 1 } };
    rig.window->shown = 1;
    for (const auto& c : cases) {
        CallLog::clear();
        EXPECT_EQ(events->OnEvent(795, list({ { "a.pdf", c.key } }), nullptr), S_OK);
        EXPECT_TRUE(CallLog::take().contains(open("a.pdf", c.number, 0))) << c.key;
    }
}

TEST_F(AppEventsTest, AFailedStartupFileStopsTheListAndLeavesTheWindowAsItWas)
{
    // The second of three files fails, so the list has one file before and one after the failure.
    documents->openResults.insert(QStringLiteral("b.pdf"), E_ABORT);
    auto* args = list({ { "a.pdf", "" }, { "b.pdf", "" }, { "c.pdf", "" } });
    EXPECT_EQ(events->OnEvent(795, args, nullptr), E_ABORT);
    const QStringList calls = CallLog::take();
    EXPECT_TRUE(calls.contains(open("b.pdf", 0, 0)));
    EXPECT_FALSE(calls.contains(open("c.pdf", 0, 0)));
    // The failure returns before the step that shows the window, yet the guard is still left.
    EXPECT_FALSE(calls.contains("MainWindow.IsShown"));
    EXPECT_EQ(rig.window->shown, 0);
    EXPECT_EQ(zsuite::config::execGuardStats().leaves, 1);
    EXPECT_EQ(zsuite::config::execGuardStats().alive, 0);
}

TEST_F(AppEventsTest, StartupWithNothingToOpenStillLeavesTheGuard)
{
    // Three ways to have nothing to open: no list, an empty list and no document manager.
    EXPECT_EQ(events->OnEvent(795, nullptr, nullptr), S_OK);
    EXPECT_EQ(events->OnEvent(795, list({}), nullptr), S_OK);
    host.app()->documents = nullptr;
    EXPECT_EQ(events->OnEvent(795, list({ { "a.pdf", "" } }), nullptr), S_OK);
    // The null list logs nothing, the empty one only its count. With one item the document manager
    // is asked for, and its absence ends the event before the item is read.
    EXPECT_EQ(CallLog::take(),
        (QStringList { "Args.GetCount", "Args.GetCount", "Application.GetDocuments" }));
    const auto guard = zsuite::config::execGuardStats();
    // The guard is entered once per event, even for the null list.
    EXPECT_EQ(guard.enters, 3);
    EXPECT_EQ(guard.leaves, 3);
    EXPECT_EQ(guard.alive, 0);
}

// A document manager that throws, as a broken host might.
struct ThrowingDocumentManager : testhost::TestDocumentManager {
    // Throws in place of opening, so the caller gets neither a result nor a document.
    HRESULT Open(
        const WCHAR*, int, int, int, int, int, IZDocument**, int, IZMainWindow*, int) override
    {
        throw std::runtime_error("host failure");
    }
};

TEST_F(AppEventsTest, AnExceptionDoesNotCrossTheInterfaceAndTheGuardIsLeft)
{
    auto* throwing = host.adopt(new ThrowingDocumentManager);
    host.app()->documents = static_cast<IZDocumentManager*>(throwing);
    // The exception comes out as a plain E_FAIL, and the leave must not depend on Open returning.
    EXPECT_EQ(events->OnEvent(795, list({ { "a.pdf", "" } }), nullptr), E_FAIL);
    const auto guard = zsuite::config::execGuardStats();
    EXPECT_EQ(guard.leaves, 1);
    EXPECT_EQ(guard.alive, 0);
}

TEST_F(AppEventsTest, NewFileRequestsOfAKindAreHandedToTheMainWindow)
{
    // Kinds are matched with their case: "open" sends 1091 while "Open" sends nothing, though the
    // event answers S_OK for both.
    const struct {
        const char* kind;
        uint32_t code; // 0: nothing sent
    } cases[] = { { "newscan", 1089 }, { "open", 1091 }, { "blank", 1090 }, { "Open", 0 },
        { "other", 0 } };
    for (const auto& c : cases) {
        QVariant sent;
        // The answer from the previous round refers to that round's sent, which no longer exists.
        rig.window->notify.clear();
        rig.window->notify.answer<tvoPdfMainWindowNotify>(
            c.code, [&](tvoPdfMainWindowNotify& r) { sent = r.value; });
        CallLog::clear();
        EXPECT_EQ(events->OnEvent(801, list({ { c.kind, "12" } }), nullptr), S_OK) << c.kind;
        // Notification 1192 comes before the arguments are read. Left unanswered, as here, it does
        // not lead to the UI service being asked.
        QStringList want { "MainWindow.Notify code=1192", "Args.GetItem 0", "Args.GetKey 0" };
        if (c.code)
            want << QStringLiteral("MainWindow.Notify code=%1").arg(c.code);
        EXPECT_EQ(CallLog::take(), want) << c.kind;
        if (c.code) {
            // The key "12" has to arrive as an unsigned number, not as text that merely converts
            // to 12.
            EXPECT_EQ(sent.type(), QVariant::UInt) << c.kind;
            EXPECT_EQ(sent.toUInt(), 12u) << c.kind;
        }
    }
}

TEST_F(AppEventsTest, TheHostMayRefuseANewFile)
{
    auto* ui = host.adopt(new testhost::TestUiService);
    host.app()->uiService = ui;
    // A value of 1 in answer to 1192 makes the sink ask the UI service as well.
    rig.window->notify.answer<tvoPdfMainWindowNotify>(
        1192, [](tvoPdfMainWindowNotify& r) { r.value = 1; });
    ui->allowNewFile = false;
    EXPECT_EQ(events->OnEvent(801, list({ { "open", "" } }), nullptr), S_OK);
    // A refusal ends the event before the arguments are read and still gives S_OK. The "true" in
    // the log is passed to the question and is not its answer.
    EXPECT_EQ(CallLog::take(),
        (QStringList { "MainWindow.Notify code=1192", "Application.GetUiService",
            "UiService.AllowNewFile true" }));
    ui->allowNewFile = true;
    EXPECT_EQ(events->OnEvent(801, list({ { "open", "" } }), nullptr), S_OK);
    // take() empties the log, so the comparison after the next event sees only that event's calls.
    EXPECT_TRUE(CallLog::take().contains("MainWindow.Notify code=1091"));
    // Without arguments only the question is asked.
    EXPECT_EQ(events->OnEvent(801, nullptr, nullptr), S_OK);
    EXPECT_EQ(CallLog::take(),
        (QStringList { "MainWindow.Notify code=1192", "Application.GetUiService",
            "UiService.AllowNewFile true" }));
}

TEST_F(AppEventsTest, AnEmptyKindCreatesAndOpensABlankFileWhenTheSwitchIsOn)
{
    offerPdfApplication();
    auto* provider = host.adopt(new testhost::TestNewFileProvider);
    host.app()->newFileProvider = provider;
    host.app()->activeDocument = document;
    const QString pdfIid
        = QStringLiteral("Application.QueryInterface ") + guidToText(IID_IZPdfApplication);
    const QStringList head { "MainWindow.Notify code=1192", "Args.GetItem 0", "Args.GetKey 0" };

    EXPECT_EQ(events->OnEvent(801, list({ { "", "7" } }), nullptr), S_OK);
    EXPECT_EQ(CallLog::take(), head) << "switch off: nothing happens";

    // The switch stays on for the failure cases below.
    zsuite::config::setSwitch(QStringLiteral("PdfNotifyNewFile"), true);
    EXPECT_EQ(events->OnEvent(801, list({ { "", "7" } }), nullptr), S_OK);
    // The second number of this Open is 0 where open() has -1, so the line is written out.
    // Counting from 0, the head fills places 0 to 2, CreateBlankFile is 7 and Documents.Open is 9.
    const QStringList chain = head
        + QStringList { "Application.GetDocuments", pdfIid, "Application.GetNewFileProvider",
              "NewFileProvider.GetPath", "Application.CreateBlankFile /tmp/new.pdf",
              "Application.PrepareNewFile",
              "Documents.Open /tmp/new.pdf -1 0 0 0 65535 number=7 window=MainWindow scan=0",
              "Application.FinishNewFile 0 0", "Application.GetActiveDocument",
              "Document.SetContentChanged 1", "Document.SetModified true" };
    EXPECT_EQ(CallLog::take(), chain);
    EXPECT_TRUE(document->modified);

    // Each failure ends the chain there; the result stays 0.
    const struct {
        const char* name;
        std::function<void()> arrange;
        int lastCall; // index in `chain` of the last call made
    } failures[] = {
        { "open fails", [&] { documents->openResults.insert("/tmp/new.pdf", E_FAIL); }, 9 },
        { "blank file fails",
            [&] { host.app()->setResult(QStringLiteral("CreateBlankFile"), E_FAIL); }, 7 },
        { "no provider", [&] { host.app()->newFileProvider = nullptr; }, 5 },
        { "no PDF application", [&] { host.app()->interfaces.clear(); }, 4 },
        // Both interfaces are asked for before either is needed.
        { "no document manager", [&] { host.app()->documents = nullptr; }, 4 },
    };
    // Arrangements are not undone, so the cases run from the end of the chain towards its start:
    // the open fails at 9, then the blank file at 7, then the provider is missing at 5. In another
    // order an earlier break would hide a later one.
    for (const auto& f : failures) {
        f.arrange();
        EXPECT_EQ(events->OnEvent(801, list({ { "", "7" } }), nullptr), S_OK) << f.name;
        EXPECT_EQ(CallLog::take(), chain.mid(0, f.lastCall + 1)) << f.name;
    }
}

TEST_F(AppEventsTest, FileListsAreOpenedInOrderUntilOneFails)
{
    offerPdfApplication();
    const QString pdfIid
        = QStringLiteral("Application.QueryInterface ") + guidToText(IID_IZPdfApplication);
    auto* args = list({ { "a.pdf", "" }, { "", "" }, { "b.pdf", "" }, { "c.pdf", "" } });
    documents->openResults.insert(QStringLiteral("b.pdf"), E_ABORT);
    // The empty path is fetched and passed over. The failure of b.pdf becomes the result, and item
    // 3 is not fetched.
    EXPECT_EQ(events->OnEvent(818, args, nullptr), E_ABORT);
    EXPECT_EQ(CallLog::take(),
        (QStringList { "Args.GetCount", "Application.GetDocuments", pdfIid,
            "Application.BeginOpenFileList true", "Args.GetItem 0",
            "Documents.OpenFile a.pdf 0 0 0", "Args.GetItem 1", "Args.GetItem 2",
            "Documents.OpenFile b.pdf 0 0 0" }));

    documents->openResults.clear();
    // S_FALSE is a success code, so it does not stop the list; c.pdf is last and its result is the
    // one returned.
    documents->openResults.insert(QStringLiteral("c.pdf"), S_FALSE);
    EXPECT_EQ(events->OnEvent(818, args, nullptr), S_FALSE) << "the last result";
    CallLog::clear();

    // Without the PDF interface the files still open; only the BeginOpenFileList call drops out.
    host.app()->interfaces.clear();
    EXPECT_EQ(events->OnEvent(818, list({ { "a.pdf", "" } }), nullptr), S_OK);
    EXPECT_EQ(CallLog::take(),
        (QStringList { "Args.GetCount", "Application.GetDocuments", pdfIid, "Args.GetItem 0",
            "Documents.OpenFile a.pdf 0 0 0" }));

    // With no document manager the PDF interface is not asked for, unlike in the blank-file chain.
    // The null list after it adds nothing to the log.
    host.app()->documents = nullptr;
    EXPECT_EQ(events->OnEvent(818, list({ { "a.pdf", "" } }), nullptr), S_OK);
    EXPECT_EQ(events->OnEvent(818, nullptr, nullptr), S_OK);
    EXPECT_EQ(CallLog::take(), (QStringList { "Args.GetCount", "Application.GetDocuments" }));
}

TEST_F(AppEventsTest, FilesForTheMainWindowShowItFirst)
{
    auto* args = list({ { "a.pdf", "" }, { "", "" }, { "b.pdf", "" } });
    EXPECT_EQ(events->OnEvent(848, args, nullptr), S_OK);
    // All paths are gathered before the window is touched, the empty one is dropped, and the rest
    // go over in a single OpenFiles call.
    EXPECT_EQ(CallLog::take(),
        (QStringList { "Args.GetCount", "Args.GetItem 0", "Args.GetItem 1", "Args.GetItem 2",
            "MainWindow.IsShown", "MainWindow.Show 1", "MainWindow.OpenFiles a.pdf|b.pdf" }));
    // The window stays shown from the event before.
    EXPECT_EQ(events->OnEvent(848, list({ { "c.pdf", "" } }), nullptr), S_OK);
    EXPECT_FALSE(CallLog::take().contains("MainWindow.Show 1")) << "already shown";
    // An empty list leaves a window alone: it is neither shown nor asked to open anything.
    EXPECT_EQ(events->OnEvent(848, list({}), nullptr), S_OK);
    EXPECT_EQ(CallLog::take(), QStringList { "Args.GetCount" });
}

TEST_F(AppEventsTest, NamesStartingWithAByteOrderMarkArriveAsGiven)
{
    // U+FFFE and U+FEFF are the names' own first characters, not byte-order marks.
    const QString swapped = QChar(0xFFFE) + QStringLiteral("a.pdf");
    const QString marked = QChar(0xFEFF) + QStringLiteral("b.pdf");
    // A conversion that looks for a byte-order mark would drop U+FEFF, or swap the bytes of all
    // that follows U+FFFE.
    EXPECT_EQ(events->OnEvent(848, list({ { swapped, "" }, { marked, "" } }), nullptr), S_OK);
    EXPECT_EQ(CallLog::take().last(),
        QStringLiteral("MainWindow.OpenFiles ") + swapped + QLatin1Char('|') + marked);

    // The extension still has to be found with the odd character in front, and the program has to
    // get the name whole.
    const QString ofd = QChar(0xFFFE) + QStringLiteral("c.ofd");
    EXPECT_EQ(events->OnEvent(795, list({ { ofd, "1" } }), nullptr), S_OK);
    EXPECT_EQ(started, (QVector<QStringList> { { "/opt/suite/tarvoofd.exe", ofd, "" } }));
}

TEST_F(AppEventsTest, OtherEventsAreAnsweredWithoutACall)
{
    // 796 lies right beside the handled 795, so a range check in place of an exact one would show
    // up. Not even the argument count is read.
    for (uint32_t id : { 0u, 784u, 796u, 4711u })
        EXPECT_EQ(events->OnEvent(id, list({ { "a.pdf", "" } }), nullptr), S_OK) << id;
    EXPECT_TRUE(CallLog::take().isEmpty());
}

} // namespace
