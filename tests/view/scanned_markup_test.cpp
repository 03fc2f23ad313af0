// The release of the text-markup tools: markup on selected text, the area
// highlight and stamp, and the prompts of a scanned document whose selection
// holds no text.
#include <limits>

#include "platform/suite/zsuite_config.h"
#include "testhost/annotmanager.h"
#include "testhost/mainwindow.h"
#include "testhost/ui.h"
#include "tests/view/view_input_fixture.h"
#include "view/scan_plugins.h"

namespace {

using testhost::CallLog;

// Drives sink->onTextMarkupTool against a fake host and checks what the host was asked to do. A
// test sets window->tool, the selection and the document state, calls release(), then reads the
// log through marks(). The expected lists hold only calls made since the last read, so the order
// of reads matters and a list needed twice is kept in a variable. The scanned-document fixture
// further down builds on this one and also reads dialogs and reported events.
class TextMarkupRelease : public ViewInputTest {
protected:
    void SetUp() override
    {
        ViewInputTest::SetUp();
        selection = rig.textSelection;
        ASSERT_TRUE(selection);
        // Spans x 40 to 139 and y 60 to 79, so the release point 50,70 lies inside it.
        selection->rect = QRect(40, 60, 100, 20);
    }
    HRESULT release() { return sink->onTextMarkupTool(0x102, 0, 0, 50, 70); }
    // Gives the selection one text segment, logged as [0:0,0,30,10]. Tests call it again before a
    // release that needs text, because a successful markup clears the selection. Without it a
    // release is treated as one over an area.
    void selectText()
    {
        PdfTextSegment segment;
        segment.page = 0;
        segment.width = 30;
        segment.height = 10;
        selection->segments = { segment };
    }
    QStringList marks()
    {
        // Calls outside this list are filtered out, so a test that checks View.Refresh or
        // TextSelection.ClearInputPoint has to read the whole log. View.Notify is included so that
        // its place before the marking call is checked too.
        return callsOf({ "AnnotationManager.MarkSelection",
            "AnnotationManager.CreateAnnotationInRect", "AnnotationManager.MarkArea",
            "TextSelection.Clear", "MainWindow.SetTool", "View.Notify" });
    }
    testhost::TestTextSelection* selection = nullptr;
};

TEST_F(TextMarkupRelease, SelectedTextBecomesMarkupUnlessTheHostAnswersTwo)
{
    selectText();
    window->tool = 7;
    // The release reports not handled even though the markup was made. S_OK is expected only where
    // a host object is missing.
    EXPECT_EQ(release(), S_CMD_NOTHANDLED);
    EXPECT_EQ(marks(),
        QStringList({ "View.Notify code=784", "AnnotationManager.MarkSelection [0:0,0,30,10] 5",
            "TextSelection.Clear" }));

    selectText();
    // With answer 2 to notification 784 no markup is made, yet the selection is still cleared. For
    // notification 777 in the scanned tests the same answer 2 has the opposite effect and lets the
    // mark through.
    doc.view->notify.answer<tvoPdfViewNotify>(784, [](tvoPdfViewNotify& n) { n.answer = 2; });
    release();
    EXPECT_EQ(marks(), QStringList({ "View.Notify code=784", "TextSelection.Clear" }));
    doc.view->notify.clear();

    selectText();
    window->tool = 11;
    release();
    EXPECT_EQ(marks(),
        QStringList({ "View.Notify code=784", "AnnotationManager.MarkSelection [0:0,0,30,10] 8",
            "TextSelection.Clear", "MainWindow.SetTool 0" }))
        << "insert text ends the tool";
}

TEST_F(TextMarkupRelease, SignedDocumentsPendingEditsAndRefusalsKeepTheSelection)
{
    window->tool = 4;
    struct {
        const char* name;
        // Called with true to put the obstacle in place and with false to take it away, so that
        // one row does not influence the next.
        std::function<void(bool)> set;
    } rows[] = {
        { "signed", [&](bool on) { doc.document->isSigned = on; } },
        { "edits pending", [&](bool on) { doc.annotations->finishPendingEdits = !on; } },
        { "no annotate right",
            [&](bool on) {
                // Clears bit 0x20, the annotate permission in PDF, turning 0xF3C into 0xF1C. The
                // restricted flag is switched together with the mask.
                doc.document->permissions = on ? 0xF3C & ~0x20u : 0xF3C;
                doc.document->permissionRestricted = on;
            } },
    };
    for (const auto& row : rows) {
        // A fresh segment rules out an empty selection as the reason that nothing was marked.
        selectText();
        row.set(true);
        release();
        // Both checks below need the same calls, and a second marks() would come back without
        // them.
        const QStringList calls = marks();
        EXPECT_FALSE(called(calls, "AnnotationManager.MarkSelection")) << row.name;
        EXPECT_FALSE(called(calls, "TextSelection.Clear")) << row.name;
        row.set(false);
    }
    // The closing steps run in every case.
    release();
    const QStringList calls = CallLog::take();
    EXPECT_TRUE(called(calls, "View.Refresh 0"));
    EXPECT_TRUE(called(calls, "TextSelection.ClearInputPoint"));
}

TEST_F(TextMarkupRelease, AreaHighlightAndStampNeedAnAreaTheStampNotAnUnsignedDocument)
{
    window->tool = 12;
    // The corners are given in reverse, as after a drag from bottom right to top left. The
    // annotation must still come out as 40,60 100x20, so the rectangle has to be normalised first.
    selection->rect = QRect(QPoint(139, 79), QPoint(40, 60));
    release();
    EXPECT_EQ(marks(), QStringList({ "AnnotationManager.CreateAnnotationInRect 40,60 100x20 11" }));
    doc.document->isSigned = true;
    release();
    EXPECT_EQ(marks(), QStringList());

    window->tool = 20;
    release();
    EXPECT_EQ(marks(), QStringList({ "AnnotationManager.CreateAnnotationInRect 40,60 100x20 22" }))
        << "a stamp goes on a signed document";
    doc.document->isSigned = false;
    for (int tool : { 12, 20 }) {
        window->tool = tool;
        // A width or height of 1 is too thin to count as an area, whatever the other dimension is.
        for (const QRect& thin : { QRect(40, 60, 1, 20), QRect(40, 60, 100, 1) }) {
            selection->rect = thin;
            release();
            EXPECT_EQ(marks(), QStringList()) << tool;
        }
    }
    window->tool = 12;
    // Restores the rectangle that produced a highlight at the start of the test, so the hit kind
    // alone can explain the missing mark.
    selection->rect = QRect(40, 60, 100, 20);
    doc.view->hit.kind = 3;
    move(50, 70);
    // Drops whatever the mouse move logged, leaving only the calls of the release.
    CallLog::take();
    release();
    EXPECT_EQ(marks(), QStringList()) << "area highlight not over hit kind 3";
}

TEST_F(TextMarkupRelease, AnAreaNoIntCanSizeIsNoArea)
{
    constexpr int lo = std::numeric_limits<int>::min();
    constexpr int hi = std::numeric_limits<int>::max();
    for (int tool : { 12, 20 }) {
        window->tool = tool;
        // From lo to hi the inclusive width is hi - lo + 1, or 2 to the power 32, which overflows
        // an int. The bands cover this horizontally, vertically with reversed corners, and
        // horizontally with reversed corners.
        for (const QRect& band : { QRect(QPoint(lo, 60), QPoint(hi, 79)),
                 QRect(QPoint(40, hi), QPoint(139, lo)), QRect(QPoint(hi, 60), QPoint(lo, 79)) }) {
            selection->rect = band;
            release();
            EXPECT_EQ(marks(), QStringList()) << tool << " " << band.left();
        }
        // Edges at the limits with a size an int holds still mark.
        selection->rect = QRect(QPoint(lo + 99, 60), QPoint(lo, 79));
        // Normalised, this runs from lo to lo + 99, which is 100 wide and 20 high. It shows that
        // the limit applies to the size and not to the coordinates.
        release();
        EXPECT_EQ(marks().size(), 1) << tool;
    }
}

TEST_F(TextMarkupRelease, MissingHostObjectsTakeTheRelease)
{
    doc.document->textSelection = nullptr;
    EXPECT_EQ(release(), S_OK);
    // Put back before the next step so that the second S_OK can come only from the missing main
    // window.
    doc.document->textSelection = selection;
    host.app()->mainWindow = nullptr;
    EXPECT_EQ(release(), S_OK);
    host.app()->mainWindow = window;
}

// A scanned document, nothing recognised, both plug-ins ready.
class ScannedMarkup : public TextMarkupRelease {
protected:
    void SetUp() override
    {
        TextMarkupRelease::SetUp();
        doc.document->scanned = true;
        doc.document->filePath = QStringLiteral("/docs/scan.pdf");
        ui = host.uiService();
        ui->availablePlugins.insert(QLatin1String(zview::kImageRecognitionPlugin));
        ui->enabledPlugins.insert(QLatin1String(zview::kAdvancedToolsPlugin));
        // Discards events reported during set-up, so the first sent() in a test shows only what
        // its release caused.
        sent();
    }
    void answer777(uint64_t value)
    {
        // The handler runs later, during the release, so it captures the value by copy.
        doc.view->notify.answer<tvoPdfViewNotify>(
            777, [value](tvoPdfViewNotify& n) { n.answer = value; });
    }
    QStringList dialogs() { return takeDialogs(ui); }
    testhost::TestUiService* ui = nullptr;
};

TEST_F(ScannedMarkup, TheFirstStrikeOutPromptsLaterOnesMarkTheArea)
{
    window->tool = 9;
    release();
    // The record is the file path followed directly by the kind of markup, which makes the prompt
    // once per document and kind.
    EXPECT_EQ(window->scanPromptRecords, QStringList { "/docs/scan.pdfStrikeOut" });
    EXPECT_EQ(marks(), QStringList { "View.Notify code=777" });
    EXPECT_EQ(sent(),
        QStringList({ R"(route "pop|DoAnno|Show")",
            R"(event pdf_addevalue_airecognitiontext source="delete")",
            R"(event pdf_addevalue_airecognitiontext_annotate show="delete")",
            R"(event pdf_addevalue_airecognitiontext_annotate click="close")" }));

    // The record now exists, so the same release goes straight to marking, with no notification
    // and no events.
    release();
    EXPECT_EQ(marks(), QStringList { "AnnotationManager.MarkArea 40,60 100x20 7" });
    EXPECT_EQ(sent(), QStringList());
    EXPECT_EQ(window->scanPromptRecords.size(), 1);
}

TEST_F(ScannedMarkup, BothUnderlinesShareTheUnderlineRecordAndMarkType5)
{
    window->tool = 6;
    release();
    EXPECT_EQ(window->scanPromptRecords, QStringList { "/docs/scan.pdfUnderline" });
    EXPECT_TRUE(sent().contains(R"(event pdf_addevalue_airecognitiontext source="underline")"));
    window->tool = 7;
    // Clears the prompt of tool 6 from the log. Tool 7 then marks at once because it finds the
    // Underline record left by tool 6.
    CallLog::take();
    release();
    EXPECT_EQ(marks(), QStringList { "AnnotationManager.MarkArea 40,60 100x20 5" });
}

TEST_F(ScannedMarkup, TheHighlightPromptsEveryTimeAndItsAnswersAreReported)
{
    window->tool = 4;
    // Only answer 2 marks the area. Answers 1 and 2 are reported as their own digit, and 0 is
    // reported as close.
    const struct {
        uint64_t answer;
        const char* click;
        bool marks;
    } rows[] = { { 2, "2", true }, { 1, "1", false }, { 0, "close", false } };
    for (const auto& row : rows) {
        answer777(row.answer);
        release();
        // The log also holds the notification 777, so the check looks for the one marking call
        // instead of comparing the whole list.
        EXPECT_EQ(called(marks(), "AnnotationManager.MarkArea 40,60 100x20 4"), row.marks)
            << row.click;
        EXPECT_EQ(sent(),
            QStringList({ R"(route "pop|DoAnno|Show")",
                R"(event pdf_addevalue_airecognitiontext source="delete")",
                R"(event pdf_addevalue_airecognitiontext_annotate show="delete")",
                QStringLiteral(R"(event pdf_addevalue_airecognitiontext_annotate click="%1")")
                    .arg(QLatin1String(row.click)) }));
    }
    EXPECT_EQ(window->scanPromptRecords, QStringList()) << "no record for the highlight";
}

TEST_F(ScannedMarkup, TheDialogFormMarksOnOkWithoutEvents)
{
    // This setting replaces notification 777 with dialog 0x4004, which the dialog log prints in
    // decimal as 16388. The full comparison of marks() below also proves that no notification was
    // sent.
    zsuite::config::setGroupValue(
        QStringLiteral("PdfScanFile"), QStringLiteral("UnderlineAndStrikeoutDlg"), true);
    zsuite::config::setTranslation(QStringLiteral("pdf_ostrel"),
        QStringLiteral("PDFJumpConverWordURL"), QStringLiteral("url"));
    window->tool = 4;
    ui->dialogAnswers.insert(0x4004, 1);
    release();
    EXPECT_EQ(dialogs(), QStringList { "16388 PDFJumpConverWordURL=url" });
    EXPECT_EQ(marks(), QStringList { "AnnotationManager.MarkArea 40,60 100x20 4" });
    EXPECT_EQ(sent(), QStringList { R"(route "pop|DoAnno|Show")" });
    // Answer 1 marked the area, while 2 leaves it unmarked.
    ui->dialogAnswers.insert(0x4004, 2);
    release();
    EXPECT_EQ(marks(), QStringList());
}

TEST_F(ScannedMarkup, NothingWhenRecognisedNotScannedOrLocalAddons)
{
    window->tool = 9;
    // Each row breaks one condition for the prompt and then restores it. The expected result is
    // complete silence: no mark, no notification and no event.
    struct {
        const char* name;
        std::function<void(bool)> set;
    } rows[] = {
        { "recognised",
            [&](bool on) {
                if (on)
                    doc.document->customProperties.insert(
                        QStringLiteral("AFTER_OCR_RECOGNITION"), QStringLiteral("TRUE"));
                else
                    doc.document->customProperties.clear();
            } },
        { "not scanned", [&](bool on) { doc.document->scanned = !on; } },
        { "local add-ons",
            [&](bool on) { zsuite::config::setSwitch(QStringLiteral("PDFUseLocalAddons"), on); } },
        { "no recognition plug-in",
            [&](bool on) {
                // The sense is reversed here, since switching the row on removes the plug-in.
                if (on)
                    ui->availablePlugins.clear();
                else
                    ui->availablePlugins.insert(QLatin1String(zview::kImageRecognitionPlugin));
            } },
    };
    for (const auto& row : rows) {
        row.set(true);
        release();
        EXPECT_EQ(marks(), QStringList()) << row.name;
        EXPECT_EQ(sent(), QStringList()) << row.name;
        row.set(false);
    }
    // The property value is compared with case, so only TRUE counts as recognised. Getting the
    // prompt here also shows that the rows above were undone and left no StrikeOut record, because
    // a record would have led to MarkArea instead.
    doc.document->customProperties.insert(
        QStringLiteral("AFTER_OCR_RECOGNITION"), QStringLiteral("true"));
    release();
    EXPECT_EQ(marks(), QStringList { "View.Notify code=777" }) << "\"true\" is not recognised";
}

TEST_F(ScannedMarkup, InsertAndReplaceHostFormByAnswer)
{
    zsuite::config::setSwitch(QStringLiteral("PDFScanDocInsertReplace"), true);
    // Tool 11 is reported as insert and tool 10 as replace. Answer 2 keeps the tool active, while
    // 1 and 5 end it. An answer such as 5, which is neither 1 nor 2, is reported as close.
    const struct {
        int tool;
        uint64_t answer;
        const char* word;
        const char* click;
        bool endsTool;
    } rows[] = { { 11, 2, "insert", "2", false }, { 10, 1, "replace", "1", true },
        { 11, 5, "insert", "close", true } };
    for (const auto& row : rows) {
        window->tool = row.tool;
        doc.view->notify.answer<tvoPdfViewNotify>(
            783, [&row](tvoPdfViewNotify& n) { n.answer = row.answer; });
        release();
        EXPECT_EQ(called(marks(), "MainWindow.SetTool 0"), row.endsTool) << row.click;
        EXPECT_EQ(dialogs(), QStringList()) << "the host shows its own prompt";
        EXPECT_EQ(sent(),
            QStringList({ R"(route "pop|DoNotAnno|Show")",
                QStringLiteral(R"(event pdf_addevalue_airecognitiontext source="%1")")
                    .arg(QLatin1String(row.word)),
                QStringLiteral(R"(event pdf_addevalue_airecognitiontext_insertchar click="%1")")
                    .arg(QLatin1String(row.click)) }));
    }
}

TEST_F(ScannedMarkup, InsertAndReplaceDialogFormOffersConversionOrRecognition)
{
    // Each key translates to itself in angle brackets, cut to 12 characters. The long sentence
    // becomes "<The documen" and ConvertWord loses its closing bracket, while AIOCR2PDF and Cancle
    // fit whole. The keys must match the looked-up text exactly, Cancle included.
    for (const char* key : { "The document contains only picture objects, and does not support "
                             "creating inserts and substitutions. Please turn the document to "
                             "Word for editing.",
             "ConvertWord", "AIOCR2PDF", "Cancle" })
        zsuite::config::setTranslation(QStringLiteral("pdf_ostrel"), QLatin1String(key),
            QStringLiteral("<%1>").arg(key).left(12));
    window->tool = 11;
    // Answer 6 accepts the offer in dialog 0x4008, logged as 16392, and is reported as click 1. In
    // dialog 0x4004 the accepting answer was 1.
    ui->dialogAnswers.insert(0x4008, 6);
    release();
    EXPECT_EQ(dialogs(),
        QStringList {
            "16392 ShowCancel=true|Tips=<The documen|OKTips=<ConvertWord|CancelTips=<Cancle>" });
    // The tool is ended before the conversion starts, and the list fixes that order.
    EXPECT_EQ(callsOf({ "MainWindow.SetTool", "MainWindow.StartConversion",
                  "MainWindow.StartAiOcrToPdf" }),
        QStringList({ "MainWindow.SetTool 0",
            "MainWindow.StartConversion type=5 null 0 "
            "entrance=\"pdf_co_ScanFileInsertReplace\" source=empty" }));
    EXPECT_EQ(sent(),
        QStringList({ R"(route "pop|DoNotAnno|Show")",
            R"(event pdf_addevalue_airecognitiontext source="insert")",
            R"(event pdf_addevalue_airecognitiontext_insertchar show="insert")",
            R"(route "popshow|DoNotAnno|PDFZZ_PToWord")",
            R"(event pdf_addevalue_airecognitiontext_insertchar click="1")" }));

    // Changes what the accepting button offers: AIOCR2PDF in place of ConvertWord, and an OCR run
    // in place of the Word conversion. The setting stays on for the rest of the test.
    zsuite::config::setGroupValue(
        QStringLiteral("PdfScanFile"), QStringLiteral("insetReplaceAITips"), true);
    window->tool = 10;
    release();
    EXPECT_TRUE(dialogs().first().contains(QLatin1String("OKTips=<AIOCR2PDF>")));
    EXPECT_EQ(callsOf({ "MainWindow.StartConversion", "MainWindow.StartAiOcrToPdf" }),
        QStringList({ "MainWindow.StartAiOcrToPdf null 0 {ScanFileInsertReplace}" }));

    // Answer 2 keeps the tool, as in the host form. Answer 1 counts as close here and ends it.
    const struct {
        int answer;
        const char* click;
        bool endsTool;
    } rows[] = { { 2, "2", false }, { 1, "close", true } };
    for (const auto& row : rows) {
        window->tool = 10;
        ui->dialogAnswers.insert(0x4008, row.answer);
        release();
        EXPECT_EQ(called(marks(), "MainWindow.SetTool 0"), row.endsTool) << row.click;
        // Only the final click event is compared, because the route, source and show events come
        // before it.
        EXPECT_EQ(sent().last(),
            QStringLiteral(R"(event pdf_addevalue_airecognitiontext_insertchar click="%1")")
                .arg(QLatin1String(row.click)));
    }

    window->tool = 10;
    // The source event goes out before the dialog is opened and the show event only after it has
    // opened, so a failing dialog leaves just the route and the source.
    ui->failingDialogs.insert(0x4008);
    release();
    EXPECT_EQ(sent(),
        QStringList({ R"(route "pop|DoNotAnno|Show")",
            R"(event pdf_addevalue_airecognitiontext source="replace")" }))
        << "no show or click without the dialog";
}

} // namespace
