// Conversion, OCR, translation and screenshot hand-offs to the PDF main window.
#include <QRegularExpression>
#include <functional>

#include "commands/viewing/conversion_commands.h"
#include "commands/viewing/plugin_ids.h"
#include "platform/suite/zsuite_config.h"
#include "testhost/menus.h"
#include "testhost/params.h"
#include "testhost/ui.h"
#include "tests/support/command_test.h"
#include "tests/support/own_process.h"

namespace {

// These are the command ids passed to exec and state. The type inside a StartConversion line is a
// separate small number: 0 for Word, 1 for merge, 2 for split, 3 for PowerPoint, 4 for Excel and 5
// when a scanned document is sent on from PDF to text.
constexpr uint32_t SplitPdf = 1015, MergePdf = 1016, PdfToWord = 1017, PhotoToPdf = 1020,
                   PdfToPhoto = 1021, PdfToText = 1022, PdfToPpt = 1023, PdfToExcel = 1024,
                   Translation = 1030, ReadingTranslation = 1077, AiOcrToPdf = 1036,
                   DoublePdf = 1089, AreaShot = 42149, AiOcr = 42153, PageShot = 42150,
                   OcrExtract = 42517;

// Builds the log line a conversion is expected to leave. With 0, "params", "filemenu" and "empty"
// it gives: MainWindow.StartConversion type=0 params 0 entrance="filemenu" source=empty. The
// second argument is "params" when the main window should receive the command's parameter object
// and "null" when it should receive none. The first arg call uses up %1, so the three strings then
// fill %2 to %4 in order.
QString conversion(int type, const char* params, const char* entrance, const char* source)
{
    return QStringLiteral("MainWindow.StartConversion type=%1 %2 0 entrance=\"%3\" source=%4")
        .arg(type)
        .arg(QLatin1String(params), QLatin1String(entrance), QLatin1String(source));
}
QString route(const char* r) { return QStringLiteral("route \"%1\"").arg(QLatin1String(r)); }

class ConversionTest : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        ui = host.uiService();
    }
    // Returns the recorded main window calls that count as a hand-off, in the order they were
    // made. Reading uses the log up: the row loops compare with a list of exactly one line, so
    // what an earlier row started must be gone by then. Events are kept apart and survive this
    // call, which lets a test read starts() first and events() after it.
    QStringList starts()
    {
        return callsOf(
            { "MainWindow.StartConversion", "MainWindow.StartAiOcrToPdf", "MainWindow.StartAiOcr",
                "MainWindow.StartAreaScreenshot", "MainWindow.StartPageScreenshot",
                "MainWindow.StartPictureToPdf", "MainWindow.StartPdfToPicture",
                "MainWindow.StartTranslation", "MainWindow.StartOcrTextExtraction",
                "MainWindow.SetPointerMode", "MainWindow.Notify" });
    }
    // Unsaved changes whose save prompt the user cancels.
    void refuseSave()
    {
        doc.document->modified = true;
        // Answer 2 cancels the save prompt. Answer 7, used in the merge and split test, declines
        // the save but lets the command go on.
        doc.document->promptAnswer = 2;
    }
    testhost::TestUiService* ui = nullptr;
};

TEST_F(ConversionTest, PdfToWordByEntrance)
{
    struct Row {
        int value;
        const char* entrance;
        const char* source;
        QStringList sent;
    };
    // Only value 1 sends a route. An unlisted value such as 7 still starts the conversion, but
    // with an empty entrance; it does not fall back to the file menu as a call without parameters
    // does.
    const Row rows[] = {
        { 0, "filemenu", "empty", {} },
        { 1, "pdf_co_float2", "4", { route("FuncBox_PDFZZ_PToWord") } },
        { 2, "pdf_co_tab_special", "1", {} },
        { 3, "pdf_co_quickstart", "empty", {} },
        { 4, "pdf_co_tab_start", "0", {} },
        { 5, "pdf_co_tab_start_2office", "empty", {} },
        { 6, "pdf_co_tab_start_2office_menu", "empty", {} },
        { 7, "", "empty", {} },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(exec(PdfToWord, entrance(row.value)), 0) << row.value;
        EXPECT_EQ(starts(), QStringList { conversion(0, "params", row.entrance, row.source) })
            << row.value;
        EXPECT_EQ(events(), row.sent) << row.value;
    }
    // Without parameters the file menu's entrance.
    EXPECT_EQ(exec(PdfToWord), 0);
    EXPECT_EQ(starts(), QStringList { conversion(0, "null", "filemenu", "empty") });

    // The save comes before both the route and the conversion, so a cancelled prompt leaves no
    // trace except the result 1. Entrance 1 is used because it is the one that would have sent a
    // route.
    refuseSave();
    EXPECT_EQ(exec(PdfToWord, entrance(1)), 1);
    EXPECT_TRUE(starts().isEmpty());
    EXPECT_TRUE(events().isEmpty()) << "nothing is sent before the save";
}

TEST_F(ConversionTest, MergeAndSplitByEntrance)
{
    struct Cmd {
        uint32_t id;
        int type;
        const char* route;
    };
    // One character more than the longest name that is accepted: 65 characters are refused, while
    // the first 64 of them pass in a later row.
    const QString longName(65, QLatin1Char('x'));
    // Both commands must behave alike apart from their type number and route, so the whole
    // sequence runs once for each.
    for (const Cmd& c : { Cmd { MergePdf, 1, "Page|Merge" }, Cmd { SplitPdf, 2, "Page|Split" } }) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(exec(c.id, entrance(2)), 0);
        EXPECT_EQ(
            starts(), QStringList { conversion(c.type, "params", "pdf_co_pagetab", "empty") });
        EXPECT_EQ(events(), QStringList { route(c.route) });
        // Entrances 0 and 4 share the name that is also used when there are no parameters at all.
        for (const int other : { 0, 4 }) {
            EXPECT_EQ(exec(c.id, entrance(other)), 0);
            EXPECT_EQ(
                starts(), QStringList { conversion(c.type, "params", "pdf_co_tab_edit", "empty") });
        }
        EXPECT_EQ(exec(c.id), 0);
        EXPECT_EQ(starts(), QStringList { conversion(c.type, "null", "pdf_co_tab_edit", "empty") });

        // The pop-up list: only a plain short name joins the entrance.
        struct Popup {
            QVariant source; // invalid: none
            // An empty string means the name was refused and the whole entrance is empty, prefix
            // included. A null pointer marks the 64-character row, whose expected entrance is put
            // together in the loop.
            const char* plain;
            const char* custom;
        };
        const Popup popups[] = {
            { QStringLiteral("tab_Start-2"), "pdf_co_tab_Start-2", "pdf_tab_Start-2" },
            { QStringLiteral("a/b"), "", "" },
            { longName, "", "" },
            { QString(longName.left(64)), nullptr, nullptr },
            { QVariant(), "", "" },
        };
        for (const bool custom : { false, true }) {
            // The switch changes the prefix from "pdf_co_" to "pdf_", so tab_Start-2 becomes
            // pdf_co_tab_Start-2 or pdf_tab_Start-2. Nothing turns it off after the last round, so
            // the second command's fixed entrances, such as pdf_co_pagetab, are checked with the
            // switch on.
            zsuite::config::setSwitch(QStringLiteral("PDFCustomProductName"), custom);
            for (const Popup& p : popups) {
                testhost::TestCommandParams* params = entrance(3);
                if (p.source.isValid())
                    params->triggerProperties.insert(QStringLiteral("zpopupfunc_source"), p.source);
                EXPECT_EQ(exec(c.id, params), 0);
                const char* want = custom ? p.custom : p.plain;
                // The joined byte array is a temporary that lives until the end of this full
                // expression. Its constData pointer is therefore still valid while conversion()
                // copies the text, but it must not be stored in a variable for later use.
                const QString expected = want
                    ? conversion(c.type, "params", want, "empty")
                    : conversion(c.type, "params",
                        (QByteArray(custom ? "pdf_" : "pdf_co_") + longName.left(64).toLatin1())
                            .constData(),
                        "empty");
                EXPECT_EQ(starts(), QStringList { expected }) << p.source.toString().toStdString();
            }
        }
        // Events were last read after entrance 2, so this one check covers entrances 0 and 4, the
        // call without parameters and all the pop-up rows: none of them may send a route.
        EXPECT_TRUE(events().isEmpty());

        // A cancelled save prompt ends it; so does a missing document.
        doc.document->promptAnswer = 2;
        // Nothing in this test marks the document as modified, yet answer 2 still stops the
        // command. The result is 0 here, whereas PDF to Word gives 1 for a cancelled save, so only
        // the empty call list shows that nothing started.
        EXPECT_EQ(exec(c.id, entrance(2)), 0);
        EXPECT_TRUE(starts().isEmpty());
        doc.document->promptAnswer = 7;
        EXPECT_EQ(exec(c.id, entrance(2)), 0);
        EXPECT_EQ(starts().size(), 1) << "declining to save goes on";
        // Drops the route sent by the run that went on, so that the check after closing the
        // document sees only that last run.
        events();
        host.closeDocument();
        EXPECT_EQ(exec(c.id, entrance(2)), 0);
        EXPECT_TRUE(starts().isEmpty());
        EXPECT_TRUE(events().isEmpty());
        // Puts the document and its view back, because the second command's round begins with an
        // open document again.
        host.app()->activeDocument = doc.document;
        host.app()->activeView = doc.view;
    }
}

TEST_F(ConversionTest, SimpleHandOffs)
{
    struct Row {
        uint32_t id;
        QString start;
        // True for the commands that convert the open PDF into another format: a cancelled save
        // prompt must stop them with 1. The others never depend on the save and start even when
        // the document has unsaved changes.
        bool savesFirst;
    };
    const Row rows[] = {
        { AiOcrToPdf, "MainWindow.StartAiOcrToPdf params 0 {}", false },
        { AiOcr, "MainWindow.StartAiOcr params", false },
        { AreaShot, "MainWindow.StartAreaScreenshot params", false },
        { PhotoToPdf, "MainWindow.StartPictureToPdf params 0 0", false },
        { PdfToPhoto, "MainWindow.StartPdfToPicture params 0 entrance=\"tab\"", true },
        { PdfToPpt, conversion(3, "params", "pdf_co_tab_special", "empty"), true },
        { PdfToExcel, conversion(4, "params", "pdf_co_tab_special", "empty"), true },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(exec(row.id, host.newParams()), 0) << row.id;
        EXPECT_EQ(starts(), QStringList { row.start }) << row.id;
    }
    refuseSave();
    for (const Row& row : rows) {
        EXPECT_EQ(exec(row.id, host.newParams()), row.savesFirst ? 1 : 0) << row.id;
        EXPECT_EQ(starts().size(), row.savesFirst ? 0 : 1) << row.id;
    }
    // The document is still modified and the prompt would still be cancelled. The three saving
    // commands now give 0 instead of 1, which shows that the missing main window is noticed before
    // the save is tried.
    host.app()->mainWindow = nullptr;
    for (const Row& row : rows)
        EXPECT_EQ(exec(row.id, host.newParams()), 0) << row.id;
    EXPECT_TRUE(starts().isEmpty());
}

TEST_F(ConversionTest, HandOffStates)
{
    // Visible with the third-party plugin switch.
    for (const uint32_t id : { SplitPdf, MergePdf, PhotoToPdf })
        EXPECT_EQ(state(id), QStringLiteral("E=1 V=0")) << id;
    // State strings read E for enabled, V for visible, C for checked and Val for the value. A
    // command's string holds only some of these, so the exact text also fixes which fields appear.
    EXPECT_EQ(state(PdfToWord), QStringLiteral("E=1 V=0 Val=0"));
    zsuite::config::setSwitch(QStringLiteral("PdfThirdPlugin"), true);
    for (const uint32_t id : { SplitPdf, MergePdf, PhotoToPdf })
        EXPECT_EQ(state(id), QStringLiteral("E=1 V=1")) << id;
    EXPECT_EQ(state(PdfToPhoto), QStringLiteral("E=1 V=1"));
    EXPECT_EQ(state(AiOcrToPdf), QStringLiteral("E=1 V=1 Val=0"));
    EXPECT_EQ(state(PdfToPpt), QStringLiteral("E=1 V=1 Val=-1"));
    doc.view->readingMode = 1;
    EXPECT_EQ(state(PdfToPhoto), QStringLiteral("E=1 V=0"));
    // The view object is still in reading mode, but it is no longer the active view. The command
    // therefore turns visible again and is disabled instead of hidden.
    host.closeDocument();
    EXPECT_EQ(state(PdfToPhoto), QStringLiteral("E=0 V=1"));
    EXPECT_EQ(state(AiOcr), QStringLiteral("E=0"));
    EXPECT_EQ(state(AreaShot), QStringLiteral("E=0 V=1"));
}

TEST_F(ConversionTest, PageScreenshot)
{
    EXPECT_EQ(exec(PageShot, host.newParams()), 0);
    // The pointer mode has to be set before the screenshot starts, so the order of the two lines
    // matters. Mode 3 is also what the checked state is read from: it is checked right after the
    // run and unchecked once the mode is 1.
    EXPECT_EQ(starts(),
        QStringList({ "MainWindow.SetPointerMode 3", "MainWindow.StartPageScreenshot params" }));
    EXPECT_EQ(state(PageShot), QStringLiteral("E=1 C=1"));
    window->pointerMode = 1;
    EXPECT_EQ(state(PageShot), QStringLiteral("E=1 C=0"));

    host.app()->activeView = nullptr;
    EXPECT_EQ(exec(PageShot), 0);
    EXPECT_TRUE(starts().isEmpty());
    host.closeDocument();
    host.app()->mainWindow = nullptr;
    EXPECT_EQ(state(PageShot), QStringLiteral("E=0 C=1")) << "Checked keeps its default";
}

TEST_F(ConversionTest, PdfToTextRefusals)
{
    struct Row {
        const char* name;
        std::function<void()> set;
        QStringList sent;
    };
    // These lines tell where a refusal happens. The first three rows stop before anything is sent;
    // the last two stop after the route and the event have gone out, so their lists are not empty
    // even though the command gives 1 in every row.
    const QStringList startMenu { route("RbFileMenuPdf2TXT_PDFZZ"),
        R"(event pdf_convert_pdf2txt source="filemenu")" };
    const Row rows[] = {
        { "no document", [this] { host.closeDocument(); }, {} },
        { "may not be saved as ordinary",
            [] { zsuite::config::setAnswer(QStringLiteral("forbidsaveas"), true); }, {} },
        { "operation 5 refused", [] { zsuite::config::setAnswer(QStringLiteral("op:5"), false); },
            {} },
        { "may not be modified",
            [this] {
                // 0xF3C has the bit of value 8 set, and clearing it leaves 0xF34. In PDF
                // permission flags that bit allows changing the contents.
                doc.document->permissions = 0xF3C & ~8u;
                doc.document->permissionRestricted = 1;
            },
            startMenu },
        { "save refused", [this] { refuseSave(); }, startMenu },
    };
    for (const Row& row : rows) {
        row.set();
        EXPECT_EQ(exec(PdfToText), 1) << row.name;
        EXPECT_EQ(events(), row.sent) << row.name;
        EXPECT_TRUE(ui->dialogRequests.isEmpty()) << row.name;
        // Every row undoes all the situations and not just its own, so the next one starts from an
        // open, unrestricted and unmodified document. The prompt answer is the exception: after
        // refuseSave it stays on cancel, which matters to a row added behind the last one.
        zsuite::config::setAnswer(QStringLiteral("forbidsaveas"), false);
        zsuite::config::setAnswer(QStringLiteral("op:5"), true);
        host.app()->activeDocument = doc.document;
        host.app()->activeView = doc.view;
        doc.document->permissions = 0xF3C;
        doc.document->permissionRestricted = 0;
        doc.document->modified = false;
    }
}

TEST_F(ConversionTest, PdfToTextOpensItsDialogByEntrance)
{
    struct Row {
        int value;
        QStringList sent;
        const char* position;
    };
    // The event's source and the dialog's Position usually agree, but for value 0 the event says
    // filemenu while the dialog is told startmenu. Value 15 has an event and no route.
    const Row rows[] = {
        { 6,
            { route("CT_Spac|PDFZZ_PDF2TXT"), R"(event pdf_convert_pdf2txt source="tab_convert")" },
            "tab_convert" },
        { 15, { R"(event pdf_convert_pdf2txt source="trcp")" }, "trcp" },
        { 0, { route("RbFileMenuPdf2TXT_PDFZZ"), R"(event pdf_convert_pdf2txt source="filemenu")" },
            "startmenu" },
    };
    // Some tool is made active first, so that the check after the loop can show that opening the
    // dialog switched it off.
    window->tool = 5;
    for (const Row& row : rows) {
        // Requests pile up in the test service, so the list is emptied for each row. The size is
        // then asserted, not merely expected, because the next lines index the first element.
        ui->dialogRequests.clear();
        EXPECT_EQ(exec(PdfToText, entrance(row.value)), 0) << row.value;
        EXPECT_EQ(events(), row.sent) << row.value;
        ASSERT_EQ(ui->dialogRequests.size(), 1) << row.value;
        EXPECT_EQ(ui->dialogRequests[0].id, 16448u);
        EXPECT_EQ(ui->dialogRequests[0].params,
            (QVector<QPair<QString, QString>> { { "Position", row.position } }));
    }
    EXPECT_EQ(window->tool, 0);
    // Saved first when it has unsaved changes and the user agrees.
    doc.document->modified = true;
    // No prompt answer is set in this test, so the run relies on the default answer agreeing to
    // the save.
    EXPECT_EQ(exec(PdfToText), 0);
    EXPECT_FALSE(doc.document->modified);
    // A dialog that cannot be shown: nothing was handed on.
    ui->failingDialogs.insert(16448);
    EXPECT_EQ(exec(PdfToText), 1);
}

TEST_F(ConversionTest, ScannedDocumentPromptOffersWord)
{
    doc.document->scanned = true;
    struct Row {
        int value;
        const char* entrance;
        QStringList routes;
    };
    // The prompt reads the entrance values in its own way: 3 means trcp here, while the text
    // dialog in the test above gets trcp from 15. The routes listed are those the prompt adds
    // after the command's own.
    const Row rows[] = {
        { 1, "pc_co_pdf2txt_rightmenu", { route("Menu_PDFZZ_PDF2txt") } },
        { 2, "pc_co_pdf2txt_tab", { route("CT_Spac|PDFZZ_PDF2TXT") } },
        { 3, "pc_co_trcp", {} },
        { 0, "pc_co_pdf2txt_startmenu", { route("RbFileMenuPdf2TXT_PDFZZ") } },
    };
    for (const Row& row : rows) {
        ui->dialogRequests.clear();
        EXPECT_EQ(exec(PdfToText, entrance(row.value)), 0) << row.value;
        // Accepting the prompt starts a conversion of type 5. It passes "null" although the
        // command was given parameters, so the entrance name is all that is left of where the call
        // came from.
        EXPECT_EQ(starts(), QStringList { conversion(5, "null", row.entrance, "empty") })
            << row.value;
        QStringList sent = events();
        // The command's own route and event come first.
        sent = sent.mid(sent.indexOf(QRegularExpression("event pdf_convert_pdf2txt.*")) + 1);
        EXPECT_EQ(sent, row.routes + QStringList { route("PDFZZ_PDF2TXT|AIOCR") }) << row.value;
        ASSERT_EQ(ui->dialogRequests.size(), 1);
        EXPECT_EQ(ui->dialogRequests[0].id, 16388u);
        EXPECT_EQ(ui->dialogRequests[0].params,
            (QVector<QPair<QString, QString>> {
                { "Tips",
                    "The current PDF document is a picture or scanning part. Please use the PDF "
                    "to Word function." },
                { "OkButtonTips", "ConvertWord" },
                { "PDFNOErrorPictures", "PDFNOErrorPictures" } }));
    }

    // Cancelled: nothing starts, the command is done.
    ui->dialogAnswers.insert(16388, 2);
    EXPECT_EQ(exec(PdfToText, entrance(1)), 0);
    // An answer that is neither, or a prompt that cannot be shown: not done.
    ui->dialogAnswers.insert(16388, 7);
    EXPECT_EQ(exec(PdfToText, entrance(1)), 1);
    ui->dialogAnswers.remove(16388);
    ui->failingDialogs.insert(16388);
    EXPECT_EQ(exec(PdfToText, entrance(1)), 1);
    // With the failure and the fixed answer both removed, the prompt would be accepted again as in
    // the loop. Only the busy state can stop the next run.
    ui->failingDialogs.clear();
    // A busy document: the prompt counts as cancelled.
    doc.document->documentState = 2;
    EXPECT_EQ(exec(PdfToText, entrance(1)), 0);
    // Starts and events were last read inside the loop, so these two checks cover all four runs
    // since then: cancelled, odd answer, failed dialog and busy document.
    EXPECT_TRUE(starts().isEmpty());
    EXPECT_FALSE(events().contains(route("PDFZZ_PDF2TXT|AIOCR")));
}

TEST_F(ConversionTest, ScannedPromptWithoutMainWindowStartsNothing)
{
    testhost::TestCommandParams* params = entrance(1);
    // Called directly, the prompt gives 1 when the conversion was started and -1 when it could not
    // be, for want of a main window or an application. The command turns that -1 into its own
    // failure result 1.
    EXPECT_EQ(moranehelper::ShowScannedPdfToTextPrompt(host.app(), params), 1);
    EXPECT_EQ(starts().size(), 1);
    host.app()->mainWindow = nullptr;
    EXPECT_EQ(moranehelper::ShowScannedPdfToTextPrompt(host.app(), params), -1);
    EXPECT_TRUE(starts().isEmpty());
    // Empties the events of the direct calls, so that the check below judges only the run through
    // the command.
    events();
    // Through the command: no route claims a start.
    doc.document->scanned = true;
    EXPECT_EQ(exec(PdfToText, params), 1);
    EXPECT_FALSE(events().contains(route("PDFZZ_PDF2TXT|AIOCR")));
    EXPECT_EQ(moranehelper::ShowScannedPdfToTextPrompt(nullptr, params), -1);
}

TEST_F(ConversionTest, PdfToTextState)
{
    EXPECT_EQ(state(PdfToText), QStringLiteral("E=1 V=1 Val=-1"));
    // The document keeps a bare pointer to this local object. It is set back to null at the end of
    // the test, because the document outlives the policy.
    testhost::TestRightsPolicy policy;
    doc.document->rightsPolicy = &policy;
    struct Row {
        const char* name;
        std::function<void()> set;
        int enabled;
    };
    // Once the policy is inactive, its refusal to modify no longer counts. In the last row the
    // policy allows everything and the command is still disabled, so the document's own
    // permissions are weighed separately from the rights.
    const Row rows[] = {
        { "rights allow", [] {}, 1 },
        { "rights refuse export", [&] { policy.canExport = false; }, 0 },
        { "rights refuse modify", [&] { policy.canModify = false; }, 0 },
        { "rights not in force",
            [&] {
                policy.canModify = false;
                policy.active = false;
            },
            1 },
        { "portfolio", [this] { doc.document->collection = true; }, 0 },
        { "output restricted", [this] { doc.document->outputRestricted = true; }, 0 },
        { "no modify under a password",
            [this] {
                doc.document->securityType = 2;
                doc.document->permissions = 0xF3C & ~8u;
            },
            0 },
    };
    for (const Row& row : rows) {
        policy.active = policy.canModify = policy.canExport = true;
        row.set();
        EXPECT_EQ(state(PdfToText), QStringLiteral("E=%1 V=1 Val=-1").arg(row.enabled)) << row.name;
        doc.document->collection = false;
        doc.document->outputRestricted = false;
        doc.document->securityType = 0;
        doc.document->permissions = 0xF3C;
    }
    doc.document->rightsPolicy = nullptr;
}

TEST_F(ConversionTest, DoubleLayerPdfIsHandedOnAndReturnsOne)
{
    // This command gives 1 even when the hand-off worked, so the result says nothing about success
    // and the Notify call has to be checked.
    EXPECT_EQ(exec(DoublePdf), 1);
    EXPECT_EQ(starts(), QStringList { "MainWindow.Notify code=1212" });
    zsuite::config::setAnswer(QStringLiteral("op:0"), false);
    EXPECT_EQ(exec(DoublePdf), 1);
    // Allowed again before the next refusal is set, so that each of the two is tested alone. The
    // empty call list further down covers both runs.
    zsuite::config::setAnswer(QStringLiteral("op:0"), true);
    zsuite::config::setAnswer(QStringLiteral("forbidsaveas"), true);
    EXPECT_EQ(exec(DoublePdf), 1);
    EXPECT_TRUE(starts().isEmpty());
    // Saving is still forbidden at this point, yet the result changes from 1 to 0: the missing
    // main window is noticed first.
    host.app()->mainWindow = nullptr;
    EXPECT_EQ(exec(DoublePdf), 0);
}

TEST_F(ConversionTest, TranslationStartsWithItsSource)
{
    auto* params = host.newParams();
    params->values.insert(QStringLiteral("shellEntryType"), QStringLiteral("tab_review"));
    EXPECT_EQ(exec(Translation, params), 1) << "plugin not enabled";
    ui->enabledPlugins.insert(QString::fromLatin1(pluginid::translation));
    // The exact lists in the first round also show that the refused run above left neither a start
    // nor an event behind.
    for (const uint32_t id : { Translation, ReadingTranslation }) {
        EXPECT_EQ(exec(id, params), 0);
        EXPECT_EQ(
            starts(), QStringList { "MainWindow.StartTranslation source=\"tab_review\" params" });
        EXPECT_EQ(
            events(), QStringList { R"(event pdf_addevalue_doctranslator source="tab_review")" });
    }
    // Without a main window translation gives 1, unlike most hand-offs in these tests, which give
    // 0.
    host.app()->mainWindow = nullptr;
    EXPECT_EQ(exec(Translation, params), 1);
}

TEST_F(ConversionTest, TranslationStateAsksThePluginUntilAvailable)
{
    // Found available, it stays so for the process: this needs a process of its own.
    if (ranInOwnProcess())
        return;
    EXPECT_EQ(state(Translation), QStringLiteral("E=1 V=0 Val=1")) << "no switch";
    zsuite::config::setSwitch(QStringLiteral("PDFTranslation"), true);
    EXPECT_EQ(state(Translation), QStringLiteral("E=1 V=0 Val=1")) << "plugin off";
    doc.document->xfa = 1;
    EXPECT_EQ(state(ReadingTranslation), QStringLiteral("E=0 V=0 Val=1"));
    // Empties the call log, so that the plugin check counted below belongs to a single state
    // query.
    callsOf({});
    ui->enabledPlugins.insert(QString::fromLatin1(pluginid::translation));
    // Enabled and visible are decided separately: the XFA form keeps the command disabled while
    // the plugin, now found, makes it visible.
    EXPECT_EQ(state(Translation), QStringLiteral("E=0 V=1 Val=1"));
    EXPECT_EQ(callsOf({ "UiService.CheckPlugin" }).size(), 1);
    // Available once, for both commands, for good.
    ui->enabledPlugins.clear();
    doc.document->xfa = 0;
    EXPECT_EQ(state(ReadingTranslation), QStringLiteral("E=1 V=1 Val=1"));
    EXPECT_TRUE(callsOf({ "UiService.CheckPlugin" }).isEmpty());
    // Still hidden without both switches.
    zsuite::config::setSwitch(QStringLiteral("PDFTranslation"), false);
    EXPECT_EQ(state(Translation), QStringLiteral("E=1 V=0 Val=1"));
}

TEST_F(ConversionTest, TranslationSwitchMakesItAvailableWithoutThePlugin)
{
    // These two switches together make translation available without asking the plugin.
    // PDFTranslation is not set here, so PdfTranslationAll is enough to show the command.
    zsuite::config::setSwitch(QStringLiteral("PdfTranslationAll"), true);
    zsuite::config::setSwitch(QStringLiteral("PDFPluginMgrEntryOptimization"), true);
    callsOf({});
    EXPECT_EQ(state(Translation), QStringLiteral("E=1 V=1 Val=1"));
    EXPECT_TRUE(callsOf({ "UiService.CheckPlugin" }).isEmpty());
    zsuite::config::setSwitch(QStringLiteral("PDFPluginMgrEntryOptimization"), false);
    EXPECT_EQ(state(Translation), QStringLiteral("E=1 V=1 Val=1")) << "it stays";
}

TEST_F(ConversionTest, OcrExtractionByEntrance)
{
    struct Row {
        int value;
        QStringList sent;
        int kind;
    };
    auto enter = [](const char* s) {
        return QStringLiteral("event pdf_addevalue_ocrextracttext_enter source=\"%1\"")
            .arg(QLatin1String(s));
    };
    auto editpic = [](const char* s) {
        return QStringLiteral("event pdf_addevalue_editpic_action click=\"extracttext\" "
                              "source=\"%1\"")
            .arg(QLatin1String(s));
    };
    // Values and kinds differ at the start: 1 gives kind 2, 2 gives kind 1, and 0 is treated as
    // kind 3 with the tab's route but the right-click menu's event. The order inside a list counts
    // too: value 6 sends the picture event before its route, values 4 and 5 after it.
    const Row rows[] = {
        { 1, { enter("rightmenu") }, 2 },
        { 2, { enter("rightmenu"), route("Rmenu_OcrExtractText_FromCurrentPage") }, 1 },
        { 3, { enter("tab_convert"), route("Tab_OcrExtractText") }, 3 },
        { 4,
            { enter("picture_rightmenu"), route("Rmenu_OcrExtractText_ExtractTextFromImage"),
                editpic("picture_rightmenu") },
            4 },
        { 5,
            { enter("rightmenu"), route("PicEdit_Rmenu_OcrExtractText_ExtractTextFromImage"),
                editpic("editpicture_rightmenu") },
            5 },
        { 6,
            { enter("picture_adsorptionmenu"), editpic("floattool"),
                route("Float_ExtractTextFromImage") },
            6 },
        { 7, {}, 7 },
        { 8, {}, 8 },
        { 0, { enter("rightmenu"), route("Tab_OcrExtractText") }, 3 },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(exec(OcrExtract, entrance(row.value)), 0) << row.value;
        EXPECT_EQ(events(), row.sent) << row.value;
        EXPECT_EQ(starts(),
            QStringList {
                QStringLiteral("MainWindow.StartOcrTextExtraction kind=%1 params").arg(row.kind) })
            << row.value;
    }
    // The events depend on the main window as well: without one the command still gives 0, but it
    // reports no entrance.
    host.app()->mainWindow = nullptr;
    EXPECT_EQ(exec(OcrExtract, entrance(3)), 0);
    EXPECT_TRUE(events().isEmpty());
}

TEST_F(ConversionTest, OcrExtractionState)
{
    EXPECT_EQ(state(OcrExtract), QStringLiteral("E=1 V=1"));
    doc.document->textEditing = true;
    EXPECT_EQ(state(OcrExtract), QStringLiteral("E=0 V=1"));
    window->pointerMode = 1;
    EXPECT_EQ(state(OcrExtract), QStringLiteral("E=1 V=1"));
    doc.view->readingMode = 1;
    EXPECT_EQ(state(OcrExtract), QStringLiteral("E=1 V=0"));
    // Text is still being edited, and with pointer mode 0 that disabled the command above. Without
    // a main window it is enabled again, so the editing check applies only while there is a
    // window.
    window->pointerMode = 0;
    host.app()->mainWindow = nullptr;
    EXPECT_EQ(state(OcrExtract), QStringLiteral("E=1 V=0"));
}

} // namespace
