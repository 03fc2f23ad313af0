// The host program, run as a host's developer runs it.
#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include "tests/support/command_fixture.h"
#include "tests/support/host_program.h"

namespace {

QString runHost(const QStringList& arguments, const QByteArray& input, int* exitCode)
{
    return runHostProgram(arguments, input, exitCode);
}

TEST(HostProgram, DemoPrintsTheStateOfEveryCommandOfTheTable)
{
    int code = 0;
    const QString out = runHost({ QStringLiteral("--demo") }, {}, &code);
    EXPECT_EQ(code, 0) << out.toStdString();
    // The fixture is the expected table: the demo must print one state line for each row, in row
    // order. The size is pinned first, so a fixture that loads short cannot make the comparison
    // below pass with fewer commands.
    const QVector<FixtureRow> rows = loadCommandFixture();
    ASSERT_EQ(rows.size(), 376);
    // Matches a whole line: two spaces, the id, the class name, an eight-digit refresh result and
    // at least one NAME=VALUE, where a value is quoted or has no spaces. A line such as "  7
    // ZCommand_X refresh 0x00000000 E=1" gives "7 ZCommand_X".
    static const QRegularExpression stateLine(
        QStringLiteral("^  (\\d+) (ZCommand_\\w+) refresh 0x[0-9a-f]{8}( \\w+=(\"[^\"]*\"|\\S+))+$"));
    QStringList seen;
    // Lines of another shape are skipped, so a state line that is printed badly shows up below as
    // a missing entry.
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        const auto m = stateLine.match(line);
        if (m.hasMatch())
            seen << m.captured(1) + QLatin1Char(' ') + m.captured(2);
    }
    QStringList want;
    for (const FixtureRow& row : rows)
        want << QStringLiteral("%1 %2").arg(row.id).arg(row.className);
    // Comparing whole lists catches a wrong order and a repeated command as well as a missing one.
    EXPECT_EQ(seen, want);
    EXPECT_TRUE(out.contains(QStringLiteral("> exec ZCommand_SendMail\n  result 0x00000000")));
}

TEST(HostProgram, CommandStepsAndTheirErrors)
{
    // The steps go in on standard input, which the argument "-" selects. The order matters: the
    // first state comes before init and must fail for want of a dispatcher, while the same kind of
    // step works once init and mainwindow have run.
    int code = 0;
    const QString out = runHost({ QStringLiteral("-") },
        "state 42008\n"
        "init\n"
        "mainwindow\n"
        "state ZCommand_FormListBox\n"
        "set switch PdfNotifyNewFile on\n"
        "set switch PdfNotifyNewFile maybe\n"
        "event 848 a.pdf \"\" b.pdf@3\n"
        "calls\n"
        "subwindow\n",
        &code);
    // The two are the early state and the switch value maybe. The other steps still run, and the
    // exit code reports at the end that something failed.
    EXPECT_EQ(code, 1) << "two steps failed";
    EXPECT_TRUE(out.contains("> state 42008\n  error: no dispatcher")) << out.toStdString();
    EXPECT_TRUE(out.contains("> state ZCommand_FormListBox\n  refresh 0x00000000 E=1 C=0\n"))
        << out.toStdString();
    EXPECT_TRUE(out.contains("  error: expected on or off, not 'maybe'\n")) << out.toStdString();
    // The event's three file arguments arrive as two names: the empty one is dropped and b.pdf@3
    // loses its @3.
    EXPECT_TRUE(out.contains("  call MainWindow.OpenFiles a.pdf|b.pdf\n")) << out.toStdString();
    // The step sends two events of its own and prints the answer to each. An answer of 0x00020001
    // is a result like any other and does not count as a failed step.
    EXPECT_TRUE(out.contains("> subwindow\n  result 0x00000000\n  event 784 0x00000001\n"
                             "  event 785 0x00020001\n"))
        << out.toStdString();
}

// An unknown word is reported as such, fails the run, and the steps after it run.
TEST(HostProgram, UnknownStepFailsTheRunAndTheNextStepRuns)
{
    int code = 0;
    const QString out = runHost({ QStringLiteral("-") }, "frobnicate 1 2\ninit\n", &code);
    EXPECT_EQ(code, 1);
    // One string spans both steps, so it also proves that nothing is printed between the error and
    // the next step's echo.
    EXPECT_TRUE(
        out.contains("> frobnicate 1 2\n  error: unknown step 'frobnicate'\n> init\n  result "))
        << out.toStdString();
}

// A number too large for its argument is an error, never cut to fit or negated.
TEST(HostProgram, NumbersThatDoNotFitTheirArgument)
{
    // Each bad number sits just past a limit. -0x8000000000000000 has the magnitude 2^63, which a
    // signed 64-bit value cannot hold as a positive number, and 0x10000000000000000 is 2^64.
    // 4294968358 is 2^32 + 1062 and 4294968091 is 2^32 + 795, so cutting them to 32 bits would
    // quietly run command 1062 or event 795 instead.
    int code = 0;
    const QString out = runHost({ QStringLiteral("-") },
        "init\n"
        "mainwindow\n"
        "query -0x8000000000000000\n"
        "query 0x10000000000000000\n"
        "exec 4294968358\n"
        "exec 1062 -1\n"
        "event 4294968091\n"
        "query 0xFFFFFFFF\n",
        &code);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(out.contains("> query -0x8000000000000000\n  error: ")) << out.toStdString();
    EXPECT_TRUE(out.contains("> query 0x10000000000000000\n  error: ")) << out.toStdString();
    EXPECT_TRUE(out.contains("> exec 4294968358\n  error: ")) << out.toStdString();
    EXPECT_TRUE(out.contains("> exec 1062 -1\n  error: ")) << out.toStdString();
    EXPECT_TRUE(out.contains("> event 4294968091\n  error: ")) << out.toStdString();
    // The largest 32-bit value does fit, so it must get through to a real result. This keeps the
    // range check from being one too strict, and shows that the run goes on after five errors.
    EXPECT_TRUE(out.contains("> query 0xFFFFFFFF\n  result 0x00020001")) << out.toStdString();
}

// Fill-sign marks on a document with the tool; a portfolio's file list and its print state.
TEST(HostProgram, FillSignAndPortfolioSteps)
{
    // The document is opened with both features on, so a single run covers them. The calls step
    // comes last and therefore lists what both exec steps asked of the host.
    int code = 0;
    const QString out = runHost({ QStringLiteral("-") },
        "init\n"
        "mainwindow\n"
        "doc open a.pdf pages=2 fillsign=1 portfolio=1\n"
        "exec ZCommand_FillSignCheck\n"
        "state ZCommand_FillSignCheck\n"
        "exec ZCommand_PdfCollectionPanSortSize\n"
        "set host PortfolioPanel.CanPrint 0\n"
        "state ZCommand_PdfCollectionPanPrint\n"
        "calls\n",
        &code);
    EXPECT_EQ(code, 0) << out.toStdString();
    // The C=1 is the effect of the exec just before: choosing the tool has to show in the state of
    // its own command.
    EXPECT_TRUE(out.contains("> state ZCommand_FillSignCheck\n  refresh 0x00000000 E=1 C=1\n"))
        << out.toStdString();
    // The state follows the host's answer: with PortfolioPanel.CanPrint scripted to 0 the command
    // is refreshed without error but comes out disabled.
    EXPECT_TRUE(out.contains("> state ZCommand_PdfCollectionPanPrint\n  refresh 0x00000000 E=0\n"))
        << out.toStdString();
    EXPECT_TRUE(out.contains("  call FillSign.SetCurrentKind 2\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("  call PortfolioPanel.SortBySize\n")) << out.toStdString();
}

// The store answers the schema default until written; an id the schema does not know reads
// with status 1 and cannot be written.
TEST(HostProgram, SettingSteps)
{
    // The first id is read, written and read again, so its value goes from the default -1 to the 2
    // just stored. The order of the steps is what tells the default from the stored value.
    int code = 0;
    const QString out = runHost({ QStringLiteral("-") },
        "setting 0xE00200F8\n"
        "set setting 0xE00200F8 2\n"
        "setting 0xE00200F8\n"
        "setting 0xF0020004\n"
        "setting 0xE00200DD\n"
        "set setting 0xE00200DD 1\n"
        "set setting -1 3\n"
        "setting\n",
        &code);
    // The two are the malformed id -1 and the setting step without an argument. Writing the
    // unknown id is not among them: the step ran, and the store's refusal 0x80070057 is printed as
    // its result. Matching from the start of the output pins each line up to the last error, with
    // nothing in between.
    EXPECT_EQ(code, 1) << "two steps failed";
    EXPECT_TRUE(out.startsWith("> setting 0xE00200F8\n  value -1 status 0\n"
                               "> set setting 0xE00200F8 2\n  result 0x00000000\n"
                               "> setting 0xE00200F8\n  value 2 status 0\n"
                               "> setting 0xF0020004\n  value 0 status 0\n"
                               "> setting 0xE00200DD\n  value 0 status 1\n"
                               "> set setting 0xE00200DD 1\n  result 0x80070057\n"
                               "> set setting -1 3\n  error: not a setting id: '-1'\n"
                               "> setting\n  error: wrong number of arguments\n"))
        << out.toStdString();
}

// Whichever step needs the main window first builds it whole, so the steps
// before mainwindow do not change what it answers and what it asks the host.
TEST(HostProgram, StepsBeforeMainWindowBuildTheSameWindow)
{
    // The tail is run once alone as the reference and then again after each set of earlier steps.
    // Its two calls steps put the host calls into the compared text, so a window built differently
    // shows up even where the results agree.
    const QByteArray tail = "init\nmainwindow\ncalls\nstate ZCommand_FormListBox\n"
                            "event 848 a.pdf\ncalls\n";
    int code = 0;
    const QString plain = runHost({ QStringLiteral("-") }, tail, &code);
    // A reference run that failed would make the comparisons below meaningless, so the test stops
    // here.
    ASSERT_EQ(code, 0) << plain.toStdString();
    // The last set has a calls step of its own. It prints the calls of the document steps there,
    // so they do not turn up in the tail's first calls and spoil the match.
    for (const QByteArray& before : { QByteArray("set tool 0\n"), QByteArray("set pointermode 0\n"),
             QByteArray("doc open a.pdf pages=1\nview\ncalls\ndoc close\n") }) {
        const QString out = runHost({ QStringLiteral("-") }, before + tail, &code);
        EXPECT_EQ(code, 0) << out.toStdString();
        // Only the end is compared, because the output of the earlier steps stands in front of it.
        EXPECT_TRUE(out.endsWith(plain)) << before.constData() << out.toStdString();
    }
}

// A dialog answers what the scenario set, or fails to open; the clock moves only when told.
TEST(HostProgram, DialogAndClockSteps)
{
    // The same pointer step runs twice, first with a dialog that answers 2 and then with one that
    // fails to open. A calls step follows each, and it lists only the calls made since the one
    // before, so the two rounds can be told apart.
    int code = 0;
    const QString out = runHost({ QStringLiteral("-") },
        "doc open a.pdf pages=1\n"
        "view\n"
        "set pointermode 3\n"
        "set dialog 16555 2\n"
        "pointer 0x104 0 0 120 80\n"
        "calls\n"
        "set pointermode 3\n"
        "set dialog 16555 fail\n"
        "pointer 0x104 0 0 120 80\n"
        "calls\n"
        "set dialog 16555 maybe\n"
        "clock 1500\n"
        "clock 20\n"
        "clock -1\n"
        "set switch Group/Key on\n"
        "set switch /Key on\n",
        &code);
    // The three are the dialog answer maybe, the negative clock and the switch without a group. A
    // dialog that fails to open is a scripted outcome, not a failed step.
    EXPECT_EQ(code, 1) << "three steps failed";
    EXPECT_TRUE(out.contains("> set dialog 16555 2\n  dialog 16555 answers 2\n"))
        << out.toStdString();
    // Splits the output at the second dialog setting. Without this marker the halves would not
    // stand for the two rounds, hence the assertion before they are used.
    const int fail = out.indexOf("> set dialog 16555 fail\n  dialog 16555 fails\n");
    ASSERT_GT(fail, 0) << out.toStdString();
    EXPECT_TRUE(out.left(fail).contains("  call Dialog16555.Exec 2\n")) << out.toStdString();
    // In the second round the dialog is still asked for but never executed, which is how a failure
    // to create it must look from the host's side.
    EXPECT_TRUE(out.mid(fail).contains("  call UiService.CreateDialog id=16555"))
        << out.toStdString();
    EXPECT_FALSE(out.mid(fail).contains("Dialog16555.Exec")) << out.toStdString();
    // The clock step adds to the time: 1500 and then 20 give 1520. The rejected -1 is refused
    // because time cannot be moved back.
    EXPECT_TRUE(out.contains("> set dialog 16555 maybe\n  error: not a number: 'maybe'\n"
                             "> clock 1500\n  clock 1500\n> clock 20\n  clock 1520\n"
                             "> clock -1\n  error: MS must be 0 to 2147483647\n"
                             "> set switch Group/Key on\n"
                             "> set switch /Key on\n  error: expected GROUP/KEY, not '/Key'\n"))
        << out.toStdString();
}

// Keys, view events, the paint hook and the menus, as a host drives them.
TEST(HostProgram, ViewInputSteps)
{
    // The steps share one view, and each set line scripts a host answer for the input that follows
    // it, so moving a step can change what a later one does. The repeated calls steps keep the log
    // of each group apart.
    int code = 0;
    const QString out = runHost({ QStringLiteral("-") },
        "init\n"
        "mainwindow\n"
        "doc open keys.pdf pages=3\n"
        "view\n"
        "calls\n"
        "key 0x202 32 0\n"
        "set host Layout.ScrollBy 0\n"
        "key 0x201 40 1\n"
        "calls\n"
        "key 0x201 187 4\n"
        "events\n"
        "set host View.IsFullScreen 1\n"
        "key 0x201 27 0\n"
        "calls\n"
        "hit 2 1\n"
        "pointer 0x103 0xFFFF 0 120 80\n"
        "set notify view 771 1\n"
        "set host View.GetTooltipText \"Reviewed\"\n"
        "viewevent 791 1\n"
        "viewevent 12345 1 2\n"
        "calls\n"
        "paint\n"
        "calls\n"
        "set host Catalog.GetAreas 2,100,300,500,700\n"
        "hit 0 0\n"
        "pointer 0x102 0 0 200 1800\n"
        "calls\n"
        "set appprop IsJustFinishedDrawPolygonShape true\n"
        "pointer 0x102 0 0 400 600\n"
        "calls\n"
        "set notify sideways 1 1\n"
        "key 0x201 x 0\n"
        "viewevent\n",
        &code);
    const std::string text = out.toStdString();
    EXPECT_EQ(code, 1) << "three steps failed";
    EXPECT_TRUE(out.contains("> key 0x202 32 0\n  result 0x00000000\n")) << text;
    // Scrolling is scripted to return 0, meaning the view did not move. Two traces are accepted:
    // the scroll by -582 followed directly by a question for page 1's rectangle, or the jump to
    // page 1 itself.
    EXPECT_TRUE(
        out.contains(
            "  call Layout.ScrollBy 0 -582 true true false\n  call View.GetPageRect 1 false\n")
        || out.contains("  call View.GotoPage 1 true true\n"))
        << "a page step that cannot move turns the page: " << text;
    EXPECT_TRUE(
        out.contains(R"(  event pdf_basicfunc_read_ratio ratio="ZoomIn" source="shortcut")"))
        << text;
    EXPECT_TRUE(out.contains("  call View.SetFullScreen false\n")) << text;
    EXPECT_TRUE(out.contains("  call View.Notify code=771\n")) << text;
    EXPECT_TRUE(out.contains("  call TooltipText.SetText \"Reviewed\"\n")) << text;
    // An event code the view has no answer for gives 0x00020001, yet it is still passed on to the
    // panes with both of its arguments.
    EXPECT_TRUE(out.contains("> viewevent 12345 1 2\n  result 0x00020001\n")) << text;
    EXPECT_TRUE(out.contains("  call Panes.OnEvent 12345 1 2\n")) << text;
    EXPECT_TRUE(out.contains("> paint\n  result 0x00000000\n")) << text;
    EXPECT_TRUE(out.contains("  call View.PaintOverlay 0,0 800x600\n")) << text;
    EXPECT_TRUE(out.contains("  call View.SetCatalogHighlight true true\n")) << text;
    // The three lines must follow one another: the menu is looked up, its position converted and
    // the popup shown. The test host's conversion returns the point unchanged, so 316 1706 appears
    // in both calls.
    EXPECT_TRUE(out.contains("  call CommandBars.FindBar CatalogSelectMenu\n"
                             "  call View.ClientToScreen 316 1706\n"
                             "  call CommandBar.ShowPopup CatalogSelectMenu 316 1706\n"))
        << text;
    // Only the output after the property is set is searched, because the notification must be
    // absent for the pointer step that follows it, whatever earlier steps sent.
    const int polygon = out.indexOf("> set appprop IsJustFinishedDrawPolygonShape true\n");
    ASSERT_GT(polygon, 0) << text;
    EXPECT_FALSE(out.mid(polygon).contains("MainWindow.Notify code=1170")) << text;
    EXPECT_TRUE(out.contains("  error: expected view or mainwindow, not 'sideways'\n")) << text;
    EXPECT_TRUE(out.contains("> key 0x201 x 0\n  error: not a number: 'x'\n")) << text;
    EXPECT_TRUE(out.contains("> viewevent\n  error: wrong number of arguments\n")) << text;
}

// A signable field is signed after the warning, a signed one shows its state,
// and an e-book follows its links and turns its pages.
TEST(HostProgram, SignatureFieldAndEbookSteps)
{
    // Three stages reuse one document: an unsigned field, the same field reported as signed, then
    // an e-book. The annotation is cleared before the last stage, so that the pointer step there
    // acts on the page and not on the field.
    int code = 0;
    const QString out = runHost({ QStringLiteral("-") },
        "init\n"
        "mainwindow\n"
        "doc open s.pdf pages=3\n"
        "view\n"
        "annot 34 under\n"
        "set host AnnotationManager.IsSignableSignatureField 1\n"
        "set dialog 16392 6 tick\n"
        "pointer 0x102 0 0 100 100\n"
        "calls\n"
        "flush\n"
        "calls\n"
        "doc set signed=1\n"
        "set host AnnotationManager.IsSignedSignatureField 1\n"
        "set host AnnotationManager.GetActiveSignatureIndex 3\n"
        "pointer 0x102 0 0 100 100\n"
        "calls\n"
        "annot none\n"
        "doc set type=1 ebooksel=1\n"
        "set host View.GetEbookPages 0,1,2\n"
        "set host View.EbookHitKind 3\n"
        "pointer 0x102 0 0 100 100\n"
        "key 0x201 34 0\n"
        "calls\n"
        "set dialog 16392 6 tock\n",
        &code);
    const std::string text = out.toStdString();
    EXPECT_EQ(code, 1) << "one step failed";
    // The flush step marks where pending work is run. The dialog must not appear before it,
    // although the pointer step that leads to it and a calls step have already been printed.
    const int flushed = out.indexOf("> flush\n");
    ASSERT_GT(flushed, 0) << text;
    EXPECT_FALSE(out.left(flushed).contains("CreateDialog id=16392"))
        << "signing waits for the event loop";
    // In order: the warning with its callable, the ticked box, the signing.
    int at = flushed;
    // The order carries meaning: the callable is set before the dialog runs and cleared after it,
    // and signing starts last. The ticked box is what turns the reminder off.
    for (const char* call : { "  call Dialog16392.SetData callable\n",
             "  call Dialog16392.Exec 6\n", "  call s.pdf.SetSignRemindEnabled false\n",
             "  call Dialog16392.SetData null\n", "  call MainWindow.StartFieldSignature #1\n" }) {
        // Each search starts at the previous match, so a call that is printed too early is not
        // found.
        const int next = out.indexOf(QLatin1String(call), at);
        EXPECT_GT(next, at) << call << text;
        // A missing call gives -1. Keeping the larger position lets the remaining calls still be
        // checked from the last one found, instead of from the start of the output.
        at = std::max(at, next);
    }
    EXPECT_TRUE(out.contains("  call View.Notify code=6976\n")) << text;
    // The index 3 is the host's scripted GetActiveSignatureIndex, carried through to the dialog's
    // arguments.
    EXPECT_TRUE(out.contains(
        "  call UiService.CreateDialog id=16436 [SignSource=MousePosition, SignIndex=3, "
        "SelectedType=PDFViewSignType]\n"))
        << text;
    EXPECT_TRUE(out.contains("  call CursorService.SetCursor 205\n")) << text;
    // The pointer at 100,100 reaches page 0 of the e-book as 90,90. The cursor change is looked
    // for only after this call, since an earlier one would prove nothing about the link.
    const int link = out.indexOf("  call View.EbookActivateLink 0 90 90\n");
    ASSERT_GT(link, 0) << text;
    EXPECT_GT(out.indexOf("  call CursorService.SetCursor 201\n", link), link) << text;
    EXPECT_TRUE(out.contains("  call View.GotoPage 1 true true\n")) << text;
    EXPECT_TRUE(out.contains("> set dialog 16392 6 tock\n  error: expected tick, not 'tock'\n"))
        << text;
}

// What the program does of the host's part, and which dispatcher its two
// reading steps use: without it, its output hides what a host must do.
TEST(HostProgram, HelpSaysWhatItDoesForItsHost)
{
    // The parts are matched with their line breaks, as in "keeps\nthe command target alive", so
    // wrapping the help text differently fails this test as well as dropping a promise. The
    // message names the part that was not found.
    int code = 0;
    const QString out = runHostProgram({ QStringLiteral("--help") }, {}, &code);
    EXPECT_EQ(code, 0);
    for (const char* part : { "keeps\nthe command target alive", "refreshes a command",
             "frees the strings, interfaces and arrays", "through the main-window sink",
             "dispatcher (_PdGetCmdDispatcher)", "handed out once per refresh" })
        EXPECT_TRUE(out.contains(QLatin1String(part))) << part;
}

} // namespace
