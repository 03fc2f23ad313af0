/*
 * Runs the usage event senders against a tessel library placed in a frameworks folder and reads
 * back what reached it. A test usually installs the library, calls initLibrary() to hand over the
 * application, sends, and then takes the recorded calls; taking them empties the record. The order
 * of these steps is itself under test, because an export is looked up on its first real use and
 * the outcome, found or missing, is kept until the application is terminated. Host objects log
 * their own calls to CallLog, which shows what a sender asked for and in what order.
 */
#include <QFile>
#include <functional>

#include "platform/os/module.h"
#include "services/usage_events.h"
#include "testhost/docinfo.h"
#include "tests/support/siblings_fixture.h"

using namespace moranehelper;
using testhost::CallLog;
using testhost::siblings::takeTesselCalls;
using testhost::siblings::takeTesselLines;

namespace {

class UsageEventsTest : public SiblingTest {
protected:
    // The application gets the addresses of the two members, so a test can change ui or window
    // later and the next send sees the change.
    UsageEventsTest()
    {
        host.app()->uiService = &ui;
        host.app()->mainWindow = &window;
    }

    testhost::TestUiService ui;
    testhost::TestMainWindow window;
};

// One sender call and the text that describe() must give for it. That text lists the fields in key
// order, not in the order they were passed.
struct SenderRow {
    const char* name;
    std::function<void(IZApplication*)> send;
    QString expected;
};

TEST_F(UsageEventsTest, EachSenderSendsItsEventWithItsFields)
{
    install("tessel", frameworks.path());
    initLibrary();
    // The eraser row reads this through the application's main window; 12 becomes size="12pt".
    window.eraserSize = 12;
    const SenderRow rows[] = {
        { "generic",
            [](IZApplication*) {
                // The keys are passed as b, a and expected as a, b, so the row also pins the
                // ordering.
                SendUsageEvent("pdf_any", { { "b", "2" }, { "a", "1" } });
            },
            R"(event pdf_any a="1" b="2")" },
        { "one field", [](IZApplication*) { SendUsageEventField("pdf_one", "key", "v w"); },
            R"(event pdf_one key="v w")" },
        { "two fields",
            [](IZApplication*) { SendUsageEventFields("pdf_two", "k1", "1", "k2", "2"); },
            R"(event pdf_two k1="1" k2="2")" },
        { "two equal keys keep the second",
            [](IZApplication*) { SendUsageEventFields("pdf_two", "k", "1", "k", "2"); },
            R"(event pdf_two k="2")" },
        { "create pdf",
            [](IZApplication* a) { SendCreatePdfEvent(a, "tab_start", 3, "jpg", false); },
            R"(event pdf_basicfunc_createpdf ctype="3" filetype="jpg" source="tab_start")" },
        { "create pdf click",
            [](IZApplication* a) { SendCreatePdfEvent(a, "tab_start", 3, "jpg", true); },
            R"(event pdf_basicfunc_createpdf_click ctype="pictopdf" filetype="jpg" source="tab_start")" },
        { "ebook font", [](IZApplication*) { SendEbookFontEvent("menu", "size", "14"); },
            R"(event pdf_ebook_read_font properties="size" setting="14" source="menu")" },
        { "eraser", [](IZApplication* a) { SendEraserEvent(a, "floattool", "partial"); },
            R"(event pdf_basicfunc_comments_eraser size="12pt" source="floattool" type="partial")" },
        { "ocr enter", [](IZApplication*) { SendOcrExtractTextEnterEvent("rightmenu"); },
            R"(event pdf_addevalue_ocrextracttext_enter source="rightmenu")" },
        { "slide pen", [](IZApplication*) { SendPlaySlidePenEvent("slide", "pen", "#ff0000"); },
            R"(event pdf_basicfunc_playslide_pen color="#ff0000" source="slide" style="pen")" },
        { "read ratio", [](IZApplication*) { SendReadRatioEvent("tab_read", "150%"); },
            R"(event pdf_basicfunc_read_ratio ratio="150%" source="tab_read")" },
    };
    for (const SenderRow& row : rows) {
        // Senders without an application parameter ignore the argument, yet the event must still
        // carry host.app(), which they can only know from initialisation.
        row.send(host.app());
        const auto calls = takeTesselCalls();
        // The record is emptied for each row, so a size of 1 means this row sent exactly one
        // event. The assertion also guards calls[0] below and ends the test on failure.
        ASSERT_EQ(calls.size(), 1) << row.name;
        EXPECT_EQ(testhost::siblings::describe(calls[0]), row.expected) << row.name;
        EXPECT_EQ(calls[0].application, host.app()) << row.name;
    }
}

TEST_F(UsageEventsTest, CreatePdfKindsWithAndWithoutClick)
{
    install("tessel", frameworks.path());
    initLibrary();
    // Kinds 0 to 5 have a name for clicks and their own number otherwise. The values just outside,
    // 6 and -1, give an empty text in both forms.
    const struct {
        int kind;
        const char* click;
        const char* plain;
    } kinds[] = { { 0, "file", "0" }, { 1, "scan", "1" }, { 2, "new", "2" }, { 3, "pictopdf", "3" },
        { 4, "open", "4" }, { 5, "topdf", "5" }, { 6, "", "" }, { -1, "", "" } };
    for (const auto& k : kinds) {
        for (const bool click : { true, false }) {
            // A null application is enough here: the event is sent even for a click, where there
            // is no UI service to record the source in.
            SendCreatePdfEvent(nullptr, "s", k.kind, "pdf", click);
            const auto calls = takeTesselCalls();
            ASSERT_EQ(calls.size(), 1) << k.kind;
            // value() gives an empty string for a missing key too, so kinds 6 and -1 need this
            // check to show that ctype is sent empty rather than left out.
            ASSERT_TRUE(calls[0].fields.contains("ctype")) << k.kind;
            EXPECT_EQ(calls[0].fields.value("ctype"), click ? k.click : k.plain) << k.kind;
        }
    }
}

TEST_F(UsageEventsTest, ClickedCreatePdfRecordsTheOpenSourceAfterSending)
{
    install("tessel", frameworks.path());
    initLibrary();
    // Both calls pass the same arguments except for the click flag, so the difference in the log
    // comes from that flag alone.
    SendCreatePdfEvent(host.app(), "quickstart", 4, "pdf", false);
    EXPECT_EQ(CallLog::take(), QStringList()) << "only a click records the source";
    SendCreatePdfEvent(host.app(), "quickstart", 4, "pdf", true);
    EXPECT_EQ(CallLog::take(),
        (QStringList { "Application.GetUiService",
            "UiService.SetNamedValue pdf doc_open_source quickstart" }));
    // Recording the source comes on top of the event: the plain call and the click both reached
    // the library.
    EXPECT_EQ(takeTesselCalls().size(), 2);
}

TEST_F(UsageEventsTest, EraserWithoutMainWindowSendsNothing)
{
    install("tessel", frameworks.path());
    initLibrary();
    // The size comes from the main window. Without a window, or without an application to ask for
    // one, the event is dropped instead of being sent with no size.
    host.app()->mainWindow = nullptr;
    SendEraserEvent(host.app(), "floattool", "whole");
    SendEraserEvent(nullptr, "floattool", "whole");
    EXPECT_EQ(takeTesselLines(), QStringList());
}

TEST_F(UsageEventsTest, FileInfoFieldsReplaceEarlierValues)
{
    UsageFields fields { { "file_name", "old" }, { "other", "kept" } };
    // The path is split at its last slash: the name keeps its space and extension, and the folder
    // has no trailing slash. Only the two file keys are written, so "other" survives.
    AddFileInfoFields("/docs/report 2.pdf", fields);
    EXPECT_EQ(fields,
        (UsageFields {
            { "file_name", "report 2.pdf" }, { "file_path", "/docs" }, { "other", "kept" } }));
}

// Adds a document whose details are all available and opens the gate, the UI service value 41034.
// Tests then take away one thing at a time. initLibrary() is left to each test.
class DocumentInfoTest : public UsageEventsTest {
protected:
    DocumentInfoTest()
    {
        install("tessel", frameworks.path());
        ui.values.insert(41034, true);
        document.documentInfo = &info;
        document.customProperties.insert("ICV", "icv-7");
        document.scanned = true;
        info.title = "Annual report";
        info.author = "M. Author";
    }

    testhost::TestDocument document;
    testhost::TestDocumentInfo info;
    // Passed to the sender by reference and changed by it, so a second send in the same test
    // starts with the fields the first one added.
    UsageFields fields { { "source", "open" } };
};

TEST_F(DocumentInfoTest, GateClosedLeavesTheMapAndSendsNothing)
{
    initLibrary();
    // An invalid QVariant stands for a value the service does not have; it must close the gate
    // just as false does.
    for (const QVariant& closed : { QVariant(false), QVariant() }) {
        ui.values.insert(41034, closed);
        SendDocumentInfoEvent(&document, fields, true, "/d/a.pdf");
        EXPECT_EQ(fields, (UsageFields { { "source", "open" } }));
    }
    // With no UI service there is nobody to ask, which also counts as closed. The map stays as it
    // was because the gate is checked before any field is added.
    host.app()->uiService = nullptr;
    SendDocumentInfoEvent(&document, fields, true, "/d/a.pdf");
    EXPECT_EQ(fields, (UsageFields { { "source", "open" } }));
    EXPECT_EQ(takeTesselLines(), QStringList());
}

TEST_F(DocumentInfoTest, WithoutDetailsSendsTheFileFields)
{
    initLibrary();
    SendDocumentInfoEvent(&document, fields, false, "/d/a.pdf");
    EXPECT_EQ(takeTesselLines(),
        QStringList {
            R"(event pdf_information_file file_name="a.pdf" file_path="/d" source="open")" });
    // The document is passed but never queried when details are off: the gate is the only host
    // call.
    EXPECT_EQ(
        CallLog::take(), (QStringList { "Application.GetUiService", "UiService.GetValue 41034" }));
}

TEST_F(DocumentInfoTest, DetailsNeedADocumentAndItsInformation)
{
    initLibrary();
    // The file fields go into the map before the document is checked, so they remain there
    // although no event is sent.
    SendDocumentInfoEvent(nullptr, fields, true, "/d/a.pdf");
    EXPECT_EQ(fields,
        (UsageFields { { "source", "open" }, { "file_name", "a.pdf" }, { "file_path", "/d" } }));
    document.documentInfo = nullptr;
    SendDocumentInfoEvent(&document, fields, true, "/d/a.pdf");
    // The map already held source, file_name and file_path from the first call. Still 3 means the
    // file fields were overwritten and no detail was added.
    EXPECT_EQ(fields.size(), 3);
    EXPECT_EQ(takeTesselLines(), QStringList());
}

TEST_F(DocumentInfoTest, DetailsAreAddedToTheCallersMapAndSent)
{
    initLibrary();
    // Taken before the send, so the comparison at the end covers just the strings handed over
    // during it.
    const int strings = SysLiveStringCount();
    SendDocumentInfoEvent(&document, fields, true, "/d/a.pdf");
    // detail_company is empty because no call asks the document information for it, as the log
    // below shows. A scanned document gives scan_file="1".
    EXPECT_EQ(takeTesselLines(),
        QStringList { R"(event pdf_information_file detail_author="M. Author" detail_company="" )"
                      R"(detail_name="Annual report" file_icv="icv-7" file_name="a.pdf" )"
                      R"(file_path="/d" scan_file="1" source="open")" });
    EXPECT_EQ(fields.value("detail_name"), "Annual report") << "the caller's map keeps the fields";
    // The exact order matters: the gate comes first, and name and author are read only after the
    // document has supplied its information object.
    EXPECT_EQ(CallLog::take(),
        (QStringList { "Application.GetUiService", "UiService.GetValue 41034",
            "Document.GetDocumentInfo", "Document.GetCustomProperty ICV TEXT",
            "Document.DetectScannedFile 5 80 20", "DocumentInfo.GetName",
            "DocumentInfo.GetAuthor" }));
    EXPECT_EQ(SysLiveStringCount(), strings) << "every text the host handed over is freed";
}

TEST_F(DocumentInfoTest, MissingDetailsAreSentEmpty)
{
    initLibrary();
    document.customProperties.clear();
    document.scanned = false;
    // Covers a failing call and one that succeeds with S_FALSE. The title and author are still set
    // in the fixture, so the empty fields follow from the results. The keys are sent all the same,
    // which keeps the event's shape constant.
    info.setResult("GetName", E_FAIL);
    info.setResult("GetAuthor", S_FALSE);
    SendDocumentInfoEvent(&document, fields, true, "/d/a.pdf");
    EXPECT_EQ(takeTesselLines(),
        QStringList {
            R"(event pdf_information_file detail_author="" detail_company="" )"
            R"(detail_name="" file_icv="" file_name="a.pdf" file_path="/d" scan_file="0" )"
            R"(source="open")" });
}

TEST_F(UsageEventsTest, MenuShowAndTriggerRoutesTakeTheirOwnExports)
{
    install("tessel", frameworks.path());
    initLibrary();
    // Neither function takes an application, but the menu event must reach its export with the one
    // given at initialisation.
    PostPdfMenuShowEvent("PdfTextSelectMenu", "right");
    SendTriggerRoutinesInfo("");
    SendTriggerRoutinesInfo("FunctionBox|Highlight");
    const auto calls = takeTesselCalls();
    // Three sends and two calls: index 1 is therefore the non-empty route, not the empty one.
    ASSERT_EQ(calls.size(), 2) << "an empty route is not sent";
    EXPECT_EQ(calls[0].exportName, "postPdfMenuShowEvent");
    EXPECT_EQ(calls[0].application, host.app());
    EXPECT_EQ(testhost::siblings::describe(calls[0]), R"(menu "PdfTextSelectMenu" "right")");
    EXPECT_EQ(calls[1].exportName, "SendTriggerRoutinesInfo");
    EXPECT_EQ(calls[1].route, QByteArray("FunctionBox|Highlight"));
}

TEST_F(UsageEventsTest, LibraryIsLoadedByTheFirstSendThatNeedsIt)
{
    const QString path = install("tessel", frameworks.path());
    initLibrary();
    // Returns before the export is looked up, so it neither loads the library nor settles the
    // export as missing.
    SendTriggerRoutinesInfo("");
    // Had initialisation or the empty route loaded it, it would answer now.
    ASSERT_TRUE(QFile::remove(path));
    // This first real route finds no file. That settles only the route export, so the event export
    // below can still make its own attempt.
    SendTriggerRoutinesInfo("CT_Page|PDFZZ_InsertPages");
    EXPECT_EQ(takeTesselLines(), QStringList());
    install("tessel", frameworks.path());
    SendReadRatioEvent("s", "1");
    EXPECT_EQ(
        takeTesselLines(), QStringList { R"(event pdf_basicfunc_read_ratio ratio="1" source="s")" })
        << "another export loads it when it is there";
}

TEST_F(UsageEventsTest, SendsBeforeInitialisationAreLostLaterOnesArrive)
{
    install("tessel", frameworks.path());
    // One early send per export. They are dropped, not queued, and must not settle their exports
    // as missing, or the later sends through the same exports would be lost too.
    SendReadRatioEvent("early", "1");
    PostPdfMenuShowEvent("early", "right");
    SendTriggerRoutinesInfo("early|route");
    initLibrary();
    SendReadRatioEvent("late", "2");
    PostPdfMenuShowEvent("late", "right");
    SendTriggerRoutinesInfo("late|route");
    EXPECT_EQ(takeTesselLines(),
        (QStringList { R"(event pdf_basicfunc_read_ratio ratio="2" source="late")",
            R"(menu "late" "right")", R"(route "late|route")" }));
}

TEST_F(UsageEventsTest, TerminationForgetsTheApplicationAndWhatWasLookedUp)
{
    initLibrary();
    // No library is installed yet, so this send settles the event export as missing, and
    // installing the file afterwards changes nothing for send 2.
    SendReadRatioEvent("s", "1");
    install("tessel", frameworks.path());
    SendReadRatioEvent("s", "2");
    EXPECT_EQ(takeTesselLines(), QStringList()) << "settled without the library";

    // Another application's end leaves this one's bridge alone.
    testhost::TestApplication* other = host.adopt(new testhost::TestApplication);
    // Ends a global that belongs to a different application. Had this, or the null call after it,
    // reset the lookup, send 3 would find the library now installed and show up.
    EXPECT_EQ(morane::_PdTerminateUilGbl(host.adopt(new testhost::TestUilGlobal(other))), S_OK);
    EXPECT_EQ(morane::_PdTerminateUilGbl(nullptr), S_OK);
    SendReadRatioEvent("s", "3");
    EXPECT_EQ(takeTesselLines(), QStringList());

    // The host may free its application now: nothing may reach it any more.
    EXPECT_EQ(morane::_PdTerminateUilGbl(host.global()), S_OK);
    // The library file is present, so only the forgotten application keeps this event from going
    // out.
    SendReadRatioEvent("s", "4");
    EXPECT_EQ(takeTesselCalls().size(), 0);

    // A new initialisation looks the library up again.
    initLibrary();
    // Of the five sends only this one arrives: termination cleared the missing result and
    // initialisation supplied the application again.
    SendReadRatioEvent("s", "5");
    const auto calls = takeTesselCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(testhost::siblings::describe(calls[0]),
        R"(event pdf_basicfunc_read_ratio ratio="5" source="s")");
    EXPECT_EQ(calls[0].application, host.app());
}

TEST_F(UsageEventsTest, ApplicationIsStoredEvenWhenInitialisationFails)
{
    install("tessel", frameworks.path());
    // Makes creation of the global fail after the application was passed in. The caller gets
    // E_ABORT, but senders already work with that application.
    host.createGlobalResult = E_ABORT;
    IZUilGlobal* global = nullptr;
    EXPECT_EQ(morane::_PdInitUIL(host.app(), &global), E_ABORT);
    SendOcrExtractTextEnterEvent("x");
    const auto calls = takeTesselCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].application, host.app());
}

TEST_F(UsageEventsTest, WithoutTheLibraryEverySendIsSilent)
{
    initLibrary();
    // These three sends use three different exports, so each export is settled as missing on its
    // own before the library appears.
    SendReadRatioEvent("s", "1");
    PostPdfMenuShowEvent("m", "right");
    SendTriggerRoutinesInfo("a|b");
    install("tessel", frameworks.path());
    SendReadRatioEvent("s", "2");
    EXPECT_EQ(takeTesselLines(), QStringList()) << "a missing library settles the export for good";
    // A library that is simply absent is a normal state and logs nothing, unlike one that is
    // refused.
    EXPECT_EQ(zsuite::config::takeLogLines(), QStringList());
}

TEST_F(UsageEventsTest, ALibraryOthersCanChangeIsRefusedAndLogged)
{
    const QString path = install("tessel", frameworks.path());
    // Adds write permission for other users to the existing ones; the file is otherwise the same
    // one that loads in the other tests.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOther);
    initLibrary();
    SendReadRatioEvent("s", "1");
    EXPECT_EQ(takeTesselLines(), QStringList());
    const QStringList log = zsuite::config::takeLogLines();
    // A single failed send gives a single error line, and it must name the path so the file can be
    // found.
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(
        "ERROR [tessel_dynamic_load] [ZTesselLibrary::resolve] tessel library refused: "))
        << log[0].toStdString();
    EXPECT_TRUE(log[0].contains(path)) << log[0].toStdString();
}

TEST_F(UsageEventsTest, LaterExportsReuseTheLoadedLibrary)
{
    const QString path = install("tessel", frameworks.path());
    initLibrary();
    SendReadRatioEvent("s", "1");
    // Gone from the folder: only the library already loaded can answer now.
    ASSERT_TRUE(QFile::remove(path));
    PostPdfMenuShowEvent("m", "right");
    SendTriggerRoutinesInfo("a|b");
    // One line per export: the first send loaded the library, and the other two exports were
    // resolved from it with the file already gone.
    EXPECT_EQ(takeTesselLines().size(), 3);
}

} // namespace
