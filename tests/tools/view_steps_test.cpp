// The host program's steps for scripted host answers and the view's input,
// run as a host's developer runs them.
#include <gtest/gtest.h>

#include "tests/support/host_program.h"

namespace {

// The scenario text is handed to runHostProgram beside the single argument "-", so a test can
// write its steps inline and needs no file. The exit code comes back through the pointer and the
// printed text is the return value.
QString runScenario(const QByteArray& scenario, int* exitCode)
{
    return runHostProgram({ QStringLiteral("-") }, scenario, exitCode);
}

TEST(ViewSteps, SetHostNamesAnObjectAndAnOperation)
{
    int code = 0;
    const QString out = runScenario("doc open a pages=2\n"
                                    "set host View.ClientToScreen 100,50\n"
                                    "set host View.GetTooltipText \"two words\"\n"
                                    "set host Nobody.GetIt 1\n"
                                    "set host View 1\n"
                                    "set host View.ClientToScreen 1,x\n"
                                    "flush\n",
        &code);
    // A failed step does not end the run: the flush after the three bad steps is still carried out
    // and printed. The failures show only in the exit code, which is 1 and not the number of
    // failed steps.
    EXPECT_EQ(code, 1) << "three steps failed";
    // The whole output is compared, so the echo format is fixed as well: each step comes back
    // after "> ", followed by its result indented by two spaces. The last error names only the
    // part that could not be read, 'x', not the whole value "1,x".
    EXPECT_EQ(out.toStdString(),
        "> doc open a pages=2\n"
        "  document a pages=2 perm=0xf3c active\n"
        "> set host View.ClientToScreen 100,50\n"
        "  host View.ClientToScreen = 100,50\n"
        "> set host View.GetTooltipText \"two words\"\n"
        "  host View.GetTooltipText = \"two words\"\n"
        "> set host Nobody.GetIt 1\n"
        "  error: no host object 'Nobody'\n"
        "> set host View 1\n"
        "  error: not OBJECT.OPERATION: 'View'\n"
        "> set host View.ClientToScreen 1,x\n"
        "  error: not a number: 'x'\n"
        "> flush\n"
        "  flushed\n");
}

TEST(ViewSteps, HelpListsTheAnswerablePairsOfReachableObjectsOnce)
{
    int code = 0;
    const QString out = runHostProgram({ QStringLiteral("--help") }, {}, &code);
    EXPECT_TRUE(out.contains(QStringLiteral("set host OBJECT.OPERATION VALUE|clear")))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("View.ClientToScreen X,Y"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("\n  flush\n"))) << out.toStdString();
    // With the step that makes the object, where one is needed.
    EXPECT_TRUE(out.contains(QStringLiteral("FillSign (doc set fillsign=1):\n")));
    // The full line up to its newline is matched, so a changed value form after the name, here N,
    // fails the test too.
    EXPECT_TRUE(out.contains(QStringLiteral("FillSign.GetCurrentKind N\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("ObjectEditor (object on editor")));
    // No step makes a scroll area or a rights policy.
    EXPECT_FALSE(out.contains(QStringLiteral("ScrollArea."))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("RightsPolicy."))) << out.toStdString();
    QStringList pairs;
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        // A pair line is told from the rest of the help by three signs: an indent of at least
        // eight spaces, a dot in the text and no colon at the end, which marks a heading. The
        // first word is kept, so "View.ClientToScreen X,Y" gives "View.ClientToScreen".
        if (line.startsWith(QStringLiteral("        ")) && t.contains(QLatin1Char('.'))
            && !t.endsWith(QLatin1Char(':')))
            pairs << t.section(QLatin1Char(' '), 0, 0);
    }
    // Without a lower bound, a changed indent would leave the list empty and the duplicate check
    // below would pass on nothing.
    EXPECT_GT(pairs.size(), 100);
    // The count has to be taken first, because removeDuplicates changes the list in place.
    const int listed = pairs.size();
    pairs.removeDuplicates();
    EXPECT_EQ(pairs.size(), listed) << "a pair is listed twice";
}

TEST(ViewSteps, SetHostRefusesWhatNoOperationReads)
{
    int code = 0;
    // Each of the ten steps prints two lines, its echo and one result, so the result of step n,
    // counted from 1, is at index 2n - 1. The third step, Windows.Bogus, is therefore checked at
    // lines[5] and the tenth at lines[19].
    const QString out = runScenario("doc open a pages=2\n"
                                    "doc set fillsign=1\n"
                                    "set host Windows.Bogus 1\n"
                                    "set host AnnotationManager.Bogus 1\n"
                                    "set host FillSign.GetKind 1\n"
                                    "set host a.GetTitle \"two words\"\n"
                                    "set host Layout.IsContinuous 2\n"
                                    "set host View.GetVisibleRect 1,2\n"
                                    "set host FillSign.GetCurrentKind 2\n"
                                    "set host FillSign.GetCurrentKind clear\n",
        &code);
    EXPECT_EQ(code, 1);
    const QStringList lines = out.split(QLatin1Char('\n'));
    // An assertion that ends the test is needed here: the checks below index up to 19, and a
    // shorter output would be read past its end.
    ASSERT_GE(lines.size(), 20) << out.toStdString();
    EXPECT_EQ(lines[5].toStdString(),
        "  error: Windows has no scripted answer for Bogus; it takes GetCount");
    EXPECT_TRUE(lines[7].startsWith(
        QStringLiteral("  error: AnnotationManager has no scripted answer for Bogus; it takes ")))
        << lines[7].toStdString();
    // The space before and the comma after make this match a whole name in the list, not a part of
    // a longer one.
    EXPECT_TRUE(lines[7].contains(QStringLiteral(" IsMoving, ")));
    EXPECT_TRUE(lines[7].contains(QStringLiteral(" IsResizing, ")));
    EXPECT_EQ(lines[9].toStdString(),
        "  error: FillSign has no scripted answer for GetKind; it takes CanDrag, GetCurrentKind, "
        "IsDragging");
    // The object here is "a", the name given in the doc open step, so documents are addressed by
    // their own names and not by a fixed word.
    EXPECT_TRUE(lines[11].startsWith(
        QStringLiteral("  error: a has no scripted answer for GetTitle; it takes ")))
        << lines[11].toStdString();
    EXPECT_EQ(lines[13].toStdString(), "  error: expected 0 or 1, not '2'");
    EXPECT_EQ(lines[15].toStdString(), "  error: expected X,Y,W,H, not '1,2'");
    EXPECT_EQ(lines[17].toStdString(), "  host FillSign.GetCurrentKind = 2");
    // After clear the message no longer shows a value: the 2 set one step earlier is dropped and
    // the object answers from its own state again.
    EXPECT_EQ(lines[19].toStdString(), "  host FillSign.GetCurrentKind answers its own state");
}

TEST(ViewSteps, ThePageObjectAndTheObjectEditorAreTwoObjects)
{
    int code = 0;
    // Both objects are given an answer before the pointer steps, so the two pointer events meet a
    // page object that says it is active and an editor with kind 6. The calls step then prints the
    // calls of the two named operations.
    const QString out
        = runScenario("doc open a pages=2\n"
                      "view\n"
                      "object on editor\n"
                      "set host ObjectAtPoint.IsActive 1\n"
                      "set host ObjectEditor.GetObjectKind 6\n"
                      "pointer 0x101 0 0 100 100\n"
                      "pointer 0x10A 0 0 100 100\n"
                      "calls ObjectAtPoint.GetObjectKind ObjectEditor.GetObjectKind\n",
            &code);
    EXPECT_EQ(code, 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("  host ObjectAtPoint.IsActive = 1\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("  host ObjectEditor.GetObjectKind = 6\n")));
    // Matching the end of the output fixes the order of the last two calls: the page object is
    // asked for its kind first, then the editor. Were both names one object, the two lines could
    // not differ.
    EXPECT_TRUE(out.endsWith(QStringLiteral("  call ObjectAtPoint.GetObjectKind\n"
                                            "  call ObjectEditor.GetObjectKind\n")))
        << out.toStdString();
}

} // namespace
