// Form design (the field tools, form edit mode, the field highlight) and form
// filling (the marks, the date stamps, form filling mode), driven through the
// main window's sink.
#include "platform/suite/zsuite_config.h"
#include "testhost/mainwindow.h"
#include "testhost/page_ops.h"
#include "tests/support/command_test.h"

namespace {

// Runs the form commands by number against a fake window, view and document, then compares the
// recorded calls, the reported events and the state string with expected text. The fixtures
// further down derive from this one and add helpers that pick out the calls of one command group.
// Reading calls or events uses them up, so a comparison covers what ran since the previous read,
// and the order of running and reading matters. Refusals are set up through permission bits, null
// managers or a closed document.
class FormCommands : public CommandTest {
protected:
    // The base set-up runs first because the lines after it read rig and write to window.
    void SetUp() override
    {
        CommandTest::SetUp();
        forms = rig.forms;
        window->tool = 0;
        // A nonzero start makes a command's switch to pointer mode 0 show up as a recorded call. A
        // test that expects no such call has to set 0 itself.
        window->pointerMode = 2;
    }
    testhost::TestCommandParams* shellEntry(const char* type)
    {
        testhost::TestCommandParams* p = host.newParams();
        p->values.insert(QStringLiteral("shellEntryType"), QString::fromLatin1(type));
        return p;
    }
    // Removes one right from the full set 0xF3C and turns the restriction on: refuse(8) leaves
    // 0xF34, refuse(32) 0xF1C and refuse(256) 0xE3C. Writing 0xF3C back returns the right while
    // permissionRestricted stays 1, so what follows runs on a restricted document that grants
    // everything in the set.
    void refuse(uint32_t bit)
    {
        doc.document->permissionRestricted = 1;
        doc.document->permissions = 0xF3C & ~bit;
    }
    testhost::TestFormManager* forms = nullptr;
};

// ---- the field tools

class FieldTools : public FormCommands {
protected:
    // Called without using the result, it just drops what has been recorded so far.
    QStringList toolCalls()
    {
        return callsOf({ "MainWindow.SetTool", "AnnotationManager.ClearSelection" });
    }
    // The two-argument arg call fills both places in one pass, so %1 is the result although %2
    // comes first in the text. The default button is the one reported when no known entrance is
    // given.
    static QString report(const char* result, const char* button = "new_rightmenu")
    {
        return QStringLiteral(
            "event pdf_func_result button1=\"%2\" funcname=\"addform\" result=\"%1\"")
            .arg(QLatin1String(result), QLatin1String(button));
    }
};

// Each row runs its command twice: the first run sets the row's tool, the second finds that tool
// active and goes back to 0. The tool numbers do not follow the command ids (3162 gives 42, 3163
// gives 41), so the table spells out each pair.
TEST_F(FieldTools, EachToolArmsThenDisarmsAndReportsBothTimes)
{
    struct Row {
        uint32_t id;
        int tool;
        const char* result;
    };
    const Row rows[]
        = { { 3160, 38, "checkbox" }, { 3161, 39, "radiobutton" }, { 3162, 42, "dropdownbox" },
              { 3163, 41, "listbox" }, { 3164, 40, "button" }, { 3169, 43, "text" } };
    for (const Row& r : rows) {
        EXPECT_EQ(exec(r.id), 0) << r.id;
        EXPECT_EQ(window->tool, r.tool) << r.id;
        // Never shown checked, also while armed.
        EXPECT_EQ(state(r.id), "E=1 C=0") << r.id;
        EXPECT_EQ(exec(r.id), 0) << r.id;
        EXPECT_EQ(toolCalls(),
            QStringList(
                { QStringLiteral("MainWindow.SetTool %1").arg(r.tool), "MainWindow.SetTool 0" }))
            << r.id;
        // Disarming reports the same result text as arming, hence two equal events per row.
        EXPECT_EQ(events(), QStringList({ report(r.result), report(r.result) })) << r.id;
    }
}

// The selection is filled by hand after the first tool is armed. Clearing it must come before the
// tool change, and 38 goes straight to 43 without passing through 0.
TEST_F(FieldTools, ASecondToolReplacesTheFirstAndTheSelectionIsCleared)
{
    EXPECT_EQ(exec(3160), 0);
    doc.annotations->selected.insert(PdfAnnotationHandle { 1, 2, 1, 1, 0 });
    // Drops the arming of 3160, so the comparison below covers 3169 alone.
    toolCalls();
    EXPECT_EQ(exec(3169), 0);
    EXPECT_EQ(
        toolCalls(), QStringList({ "AnnotationManager.ClearSelection", "MainWindow.SetTool 43" }));
}

// Just the exact value "new_tab" is passed on as the button. "new_tab_more", an empty value and
// missing parameters all fall back to "new_rightmenu". The four runs alternate between on and off,
// which does not matter here since both report.
TEST_F(FieldTools, TheEntranceNamesTheButton)
{
    EXPECT_EQ(exec(3160, shellEntry("new_tab")), 0);
    EXPECT_EQ(exec(3160, shellEntry("new_tab_more")), 0);
    EXPECT_EQ(exec(3160, shellEntry("")), 0);
    EXPECT_EQ(exec(3160), 0);
    EXPECT_EQ(events(),
        QStringList({ report("checkbox", "new_tab"), report("checkbox"), report("checkbox"),
            report("checkbox") }));
}

// Each row breaks one condition, checks that the command does nothing yet returns 0, and repairs
// the condition before the next row. A row that failed to restore would make the later rows pass
// for the wrong reason.
TEST_F(FieldTools, RefusedWithoutRightsOnAReadOnlyOrXfaDocumentOrWithoutItsObjects)
{
    struct Row {
        const char* name;
        std::function<void()> set;
        std::function<void()> restore;
    };
    const Row rows[] = {
        { "no modify right", [&] { refuse(8); }, [&] { doc.document->permissions = 0xF3C; } },
        { "no annotate right", [&] { refuse(32); }, [&] { doc.document->permissions = 0xF3C; } },
        { "read-only", [&] { doc.document->readOnly = 1; }, [&] { doc.document->readOnly = 0; } },
        { "XFA form", [&] { doc.document->xfa = 1; }, [&] { doc.document->xfa = 0; } },
        { "no annotation manager", [&] { doc.document->annotationManager = nullptr; },
            [&] { doc.document->annotationManager = doc.annotations; } },
        { "no view", [&] { host.app()->activeView = nullptr; },
            [&] { host.app()->activeView = doc.view; } },
        { "no document", [&] { host.closeDocument(); },
            [&] {
                // Closing the document takes away both active pointers, so both are put back; the
                // fake objects themselves are still there to be used again.
                host.app()->activeDocument = doc.document;
                host.app()->activeView = doc.view;
            } },
    };
    for (const Row& r : rows) {
        r.set();
        EXPECT_EQ(exec(3163), 0) << r.name;
        EXPECT_EQ(toolCalls(), QStringList()) << r.name;
        EXPECT_EQ(events(), QStringList()) << r.name;
        // Enabled whatever the document allows, even without one.
        EXPECT_EQ(state(3163), "E=1 C=0") << r.name;
        r.restore();
    }
    // Shows that the rows really restored everything: with all conditions met the same command
    // arms tool 41. It also proves that no refused run had armed it, as a second run would have
    // disarmed it.
    EXPECT_EQ(exec(3163), 0);
    EXPECT_EQ(window->tool, 41);
}

// ---- form edit mode and the highlight

TEST_F(FormCommands, EditEnterEndsFormFillingAndTheToolsThenToggles)
{
    auto* interaction = host.adopt(new testhost::TestInteractionTool);
    auto* clip = host.adopt(new testhost::TestPageClipTool);
    auto* split = host.adopt(new testhost::TestSplitTool);
    doc.view->interactionTool = interaction;
    doc.view->pageClipTool = clip;
    doc.view->splitTool = split;
    interaction->active = clip->active = split->active = true;
    doc.document->formFillMode = true;
    const QStringList watched
        = { "InteractionTool.Deactivate", "PageClipTool.SetActive", "SplitTool.Deactivate",
              "Document.SetFormFillMode", "Document.SetFormEditMode", "View.Refresh" };
    EXPECT_EQ(exec(3156), 0);
    // The first refresh is the content-edit modes' leaving.
    EXPECT_EQ(callsOf(watched),
        QStringList({ "View.Refresh 0", "InteractionTool.Deactivate",
            "PageClipTool.SetActive false true", "SplitTool.Deactivate",
            "Document.SetFormFillMode false", "Document.SetFormEditMode true", "View.Refresh 0" }));
    // Filtered by name, so other events raised on the way in do not disturb the comparison.
    EXPECT_EQ(events().filter(QStringLiteral("pdf_func_source")),
        QStringList({ "event pdf_func_source funcname=\"editform\" source=\"table_edit\" "
                      "type=\"basic\"" }));
    // Cleared by hand so that the second run shows the bare toggle: edit mode off between two
    // refreshes, with no tool to end.
    interaction->active = clip->active = split->active = false;
    EXPECT_EQ(exec(3156), 0);
    EXPECT_EQ(callsOf(watched),
        QStringList({ "View.Refresh 0", "Document.SetFormEditMode false", "View.Refresh 0" }));
}

// The two refusals differ in their return value: a missing modify right gives 1, a missing form
// manager 0. Neither changes the mode or reports an event.
TEST_F(FormCommands, EditEnterRefusalsAndState)
{
    refuse(8);
    EXPECT_EQ(exec(3156), 1);
    EXPECT_FALSE(doc.document->formEditMode);
    doc.document->permissions = 0xF3C;
    doc.document->formManager = nullptr;
    EXPECT_EQ(exec(3156), 0);
    EXPECT_FALSE(doc.document->formEditMode);
    EXPECT_EQ(events(), QStringList());

    // The form manager is still null here, so the state does not depend on it. An XFA document
    // disables the command, while having no document at all leaves it enabled.
    EXPECT_EQ(state(3156), "E=1 C=0");
    doc.document->xfa = 1;
    EXPECT_EQ(state(3156), "E=0 C=0");
    host.closeDocument();
    EXPECT_EQ(state(3156), "E=1 C=0");
}

// Edit mode and tool 42 are set directly, so the test does not depend on the enter command.
// Leaving must reset both, otherwise a field tool would stay armed outside edit mode.
TEST_F(FormCommands, EditExitLeavesFormEditMode)
{
    doc.document->formEditMode = true;
    window->tool = 42;
    EXPECT_EQ(exec(3158), 0);
    EXPECT_FALSE(doc.document->formEditMode);
    EXPECT_EQ(window->tool, 0);
    EXPECT_EQ(events(),
        QStringList(
            { "event pdf_func_source funcname=\"exit\" source=\"tab_formedit\" type=\"basic\"" }));
    // Still enabled after edit mode has ended, unlike the exit of form filling (3108), which is
    // disabled once its mode is off.
    EXPECT_EQ(state(3158), "E=1 Val=-1");
    host.closeDocument();
    EXPECT_EQ(exec(3158), 0);
    EXPECT_EQ(events(), QStringList());
}

// The checked state follows the form manager's highlight flag, and each switch also refreshes the
// document's highlight. The event names the state reached, not the one left.
TEST_F(FormCommands, HighlightSwitchesAndReportsTheNewState)
{
    const QStringList watched
        = { "FormManager.SetFieldHighlight", "Document.RefreshFormHighlight" };
    EXPECT_EQ(state(3157), "E=1 C=0");
    EXPECT_EQ(exec(3157), 0);
    EXPECT_EQ(callsOf(watched),
        QStringList({ "FormManager.SetFieldHighlight true", "Document.RefreshFormHighlight" }));
    EXPECT_EQ(state(3157), "E=1 C=1");
    EXPECT_EQ(exec(3157), 0);
    EXPECT_EQ(state(3157), "E=1 C=0");
    EXPECT_EQ(events(),
        QStringList({ "event pdf_func_result funcname=\"hightlightform\" result=\"highlighton\"",
            "event pdf_func_result funcname=\"hightlightform\" result=\"hightlightoff\"" }));

    doc.document->formHighlightAvailable = false;
    EXPECT_EQ(state(3157), "E=0 C=0");
    refuse(256);
    // A missing right gives 1 and leaves the flag as it was.
    EXPECT_EQ(exec(3157), 1);
    EXPECT_FALSE(forms->fieldHighlight);
    doc.document->formManager = nullptr;
    // The right is still refused here, yet the result is 0 instead of 1, so the form manager is
    // looked for before the right is tested. The state shows the same order: it is enabled again
    // although formHighlightAvailable is still false.
    EXPECT_EQ(exec(3157), 0);
    EXPECT_EQ(state(3157), "E=1 C=0");
    EXPECT_EQ(events(), QStringList());
}

// ---- the marks

class Marks : public FormCommands {
protected:
    // The list holds both the active and the remembered mark, so a test can tell a command that
    // remembers its mark from one that merely uses it.
    QStringList markCalls()
    {
        return callsOf({ "FormManager.SetActiveMark", "FormManager.SetLastMark",
            "MainWindow.SetPointerMode", "MainWindow.SetTool", "MainWindow.Notify" });
    }
    static QString click(const char* value)
    {
        return QStringLiteral("event pdf_basicfunc_form_fill click=\"%1\"")
            .arg(QLatin1String(value));
    }
};

// The kind is the command id less 3096, so 3099 is mark 3 and reports "1-3". Choosing a mark
// replaces whichever other one is active; choosing the active one goes to 0.
TEST_F(Marks, AMarkSwitchesOnFromAnotherOrOffWhenChosenAgain)
{
    struct Row {
        uint32_t id;
        int kind;
        const char* click;
    };
    const Row rows[] = { { 3097, 1, "1-1" }, { 3098, 2, "1-2" }, { 3099, 3, "1-3" },
        { 3100, 4, "1-4" }, { 3101, 5, "1-5" }, { 3102, 6, "1-6" } };
    for (const Row& r : rows) {
        // Starts from a mark that is not the row's own: kind 2 starts from 1, the others from 2.
        // Starting from its own mark, the first run would switch off instead of on.
        forms->activeMark = r.kind == 2 ? 1 : 2;
        window->pointerMode = 1;
        EXPECT_EQ(exec(r.id), 0) << r.id;
        const QString kind = QString::number(r.kind);
        EXPECT_EQ(markCalls(),
            QStringList({ "FormManager.SetActiveMark " + kind, "MainWindow.SetPointerMode 0",
                "MainWindow.SetTool 0", "FormManager.SetLastMark " + kind,
                "MainWindow.Notify code=1140" }))
            << r.id;
        EXPECT_EQ(state(r.id), "E=1 C=1") << r.id;
        // The general command 3096 is checked as long as some mark is active, whichever it is.
        EXPECT_EQ(state(3096), "E=1 C=1") << r.id;
        // Pointer mode 0 is left alone; the mark is remembered also when switched off.
        EXPECT_EQ(exec(r.id), 0) << r.id;
        EXPECT_EQ(markCalls(),
            QStringList({ "FormManager.SetActiveMark 0", "MainWindow.SetTool 0",
                "FormManager.SetLastMark " + kind, "MainWindow.Notify code=1140" }))
            << r.id;
        EXPECT_EQ(state(r.id), "E=1 C=0") << r.id;
        EXPECT_EQ(events(), QStringList({ click(r.click), click(r.click) })) << r.id;
    }
}

// Command 3096 toggles between no mark and the remembered one. It reads lastMark but does not
// write it, so SetLastMark is missing from its expected calls.
TEST_F(Marks, CheckUsesTheRememberedMark)
{
    // Before any mark was chosen: the remembered 0 leaves the tool off.
    EXPECT_EQ(exec(3096), 0);
    EXPECT_EQ(markCalls(),
        QStringList({ "FormManager.SetActiveMark 0", "MainWindow.SetPointerMode 0",
            "MainWindow.SetTool 0", "MainWindow.Notify code=1140" }));
    // On and off again: no mark is active afterwards, but 6 is remembered for the next use of
    // 3096.
    EXPECT_EQ(exec(3102), 0);
    EXPECT_EQ(exec(3102), 0);
    markCalls();
    EXPECT_EQ(exec(3096), 0);
    EXPECT_EQ(markCalls(),
        QStringList({ "FormManager.SetActiveMark 6", "MainWindow.SetTool 0",
            "MainWindow.Notify code=1140" }));
    EXPECT_EQ(state(3096), "E=1 C=1");
    EXPECT_EQ(state(3102), "E=1 C=1");
    forms->activeMark = 3;
    // With mark 3 active and 6 remembered, the command switches off instead of changing to 6, and
    // 6 stays remembered.
    EXPECT_EQ(exec(3096), 0);
    EXPECT_EQ(forms->activeMark, 0);
    EXPECT_EQ(forms->lastMark, 6);
    EXPECT_EQ(
        events(), QStringList({ click("1"), click("1-6"), click("1-6"), click("1"), click("1") }));
}

// The refusals return 0 and report nothing, so both the right and the form manager are tested
// before the event is sent. The state tests neither and stays enabled, even with the document
// closed.
TEST_F(Marks, RefusedWithoutTheFillFormsRightOrAFormManager)
{
    refuse(256);
    EXPECT_EQ(exec(3097), 0);
    EXPECT_EQ(exec(3096), 0);
    EXPECT_EQ(markCalls(), QStringList());
    doc.document->permissions = 0xF3C;
    doc.document->formManager = nullptr;
    EXPECT_EQ(exec(3097), 0);
    EXPECT_EQ(markCalls(), QStringList());
    EXPECT_EQ(events(), QStringList());
    EXPECT_EQ(state(3097), "E=1 C=0");
    host.closeDocument();
    EXPECT_EQ(state(3097), "E=1 C=0");
}

// ---- the dates

class Dates : public FormCommands {
protected:
    QStringList dateCalls()
    {
        return callsOf({ "FormManager.SetActiveDateKind", "FormManager.SetLastDateKind",
            "Document.SetEditState", "Document.SetEditKind", "Editor.SetEditMode",
            "MainWindow.SetTool", "MainWindow.SetPointerMode", "CursorService.SetCursor" });
    }
    // Builds the full expected call list for one date switch. On means mode 3 and tool 2, off
    // means 0 throughout and ignores kind; last 0 means that nothing is remembered. For example,
    // switched(5, 5, true, false) gives date kind 5, three calls with mode 3, tool 2, cursors 200
    // and 201, then last kind 5.
    static QStringList switched(int kind, int last, bool on, bool pointerReset)
    {
        const QString mode = on ? QStringLiteral("3") : QStringLiteral("0");
        QStringList out { QStringLiteral("FormManager.SetActiveDateKind %1").arg(on ? kind : 0),
            "Document.SetEditState " + mode, "Document.SetEditKind " + mode,
            "Editor.SetEditMode " + mode, QStringLiteral("MainWindow.SetTool %1").arg(on ? 2 : 0) };
        if (pointerReset)
            out << "MainWindow.SetPointerMode 0";
        out << "CursorService.SetCursor 200"
            << "CursorService.SetCursor 201";
        if (last)
            out << QStringLiteral("FormManager.SetLastDateKind %1").arg(last);
        return out;
    }
    static QString click(const char* value)
    {
        return QStringLiteral("event pdf_basicfunc_form_fill click=\"%1\"")
            .arg(QLatin1String(value));
    }
};

// As with the marks, the kind is remembered when switching off too, so last equals the row's kind
// in both calls. Command 3165 uses kind 6 and reports no event, which its null click stands for;
// kind 5 belongs to the common date.
TEST_F(Dates, ADateSwitchesTypewriterEntryOnAndOff)
{
    struct Row {
        uint32_t id;
        int kind;
        const char* click;
    };
    const Row rows[] = { { 3104, 1, "2-1" }, { 3105, 2, "2-2" }, { 3106, 3, "2-3" },
        { 3107, 4, "2-4" }, { 3165, 6, nullptr } };
    for (const Row& r : rows) {
        // Picks an active kind other than the row's own, so that the first run switches on.
        forms->activeDateKind = r.kind == 2 ? 1 : 2;
        window->pointerMode = 1;
        EXPECT_EQ(exec(r.id), 0) << r.id;
        EXPECT_EQ(dateCalls(), switched(r.kind, r.kind, true, true)) << r.id;
        EXPECT_EQ(state(r.id), "E=1 C=1") << r.id;
        EXPECT_EQ(exec(r.id), 0) << r.id;
        EXPECT_EQ(dateCalls(), switched(r.kind, r.kind, false, false)) << r.id;
        EXPECT_EQ(state(r.id), "E=1 C=0") << r.id;
        const QStringList reported
            = r.click ? QStringList({ click(r.click), click(r.click) }) : QStringList();
        EXPECT_EQ(events(), reported) << r.id;
    }
}

TEST_F(Dates, TheCommonDateUsesTheRememberedKindOrFiveWithTheSwitch)
{
    // Switch off: the remembered kind, not remembered again; any active kind switches off.
    forms->lastDateKind = 2;
    // Already 0, so no pointer mode call is expected, hence the false in the last argument.
    window->pointerMode = 0;
    EXPECT_EQ(exec(3103), 0);
    EXPECT_EQ(dateCalls(), switched(2, 0, true, false));
    // With kind 2 active, both the common date and the date command for kind 2 are checked.
    EXPECT_EQ(state(3103), "E=1 C=1");
    EXPECT_EQ(state(3105), "E=1 C=1");
    forms->activeDateKind = 4;
    EXPECT_EQ(exec(3103), 0);
    EXPECT_EQ(dateCalls(), switched(0, 0, false, false));

    // Nothing remembered yet: the common kind, so the tool can be switched off again.
    forms->lastDateKind = 0;
    EXPECT_EQ(exec(3103), 0);
    EXPECT_EQ(forms->activeDateKind, 5);
    EXPECT_EQ(exec(3103), 0);
    EXPECT_EQ(forms->activeDateKind, 0);
    dateCalls();

    zsuite::config::setSwitch(QStringLiteral("PdfFormFillCommonDate"), true);
    forms->lastDateKind = 3;
    // With the switch on, the remembered 3 is ignored: the command uses 5 and, unlike before, also
    // remembers it.
    EXPECT_EQ(exec(3103), 0);
    EXPECT_EQ(dateCalls(), switched(5, 5, true, false));
    EXPECT_EQ(
        events(), QStringList({ click("2"), click("2"), click("2"), click("2"), click("2") }));
}

// The switch changes what the check mark means. Kind 1 is switched on and off, so nothing is
// active, yet 3104 stays checked because 1 is the remembered kind. The common date is checked once
// 5 is remembered.
TEST_F(Dates, WithTheCommonDateTheRememberedKindIsChecked)
{
    zsuite::config::setSwitch(QStringLiteral("PdfFormFillCommonDate"), true);
    EXPECT_EQ(exec(3104), 0);
    EXPECT_EQ(exec(3104), 0);
    EXPECT_EQ(forms->activeDateKind, 0);
    EXPECT_EQ(state(3104), "E=1 C=1");
    EXPECT_EQ(state(3105), "E=1 C=0");
    EXPECT_EQ(state(3103), "E=1 C=0");
    forms->lastDateKind = 5;
    EXPECT_EQ(state(3103), "E=1 C=1");
}

// Without the right neither command reports, so the right is tested before the event. Without the
// form manager the single date stays silent, but the common date has already sent its event.
TEST_F(Dates, RefusedWithoutTheAnnotateRightOrAFormManager)
{
    refuse(32);
    EXPECT_EQ(exec(3104), 0);
    EXPECT_EQ(exec(3103), 0);
    EXPECT_EQ(dateCalls(), QStringList());
    EXPECT_EQ(events(), QStringList());
    doc.document->permissions = 0xF3C;
    doc.document->formManager = nullptr;
    EXPECT_EQ(exec(3104), 0);
    EXPECT_EQ(events(), QStringList());
    // The common date has reported before it looks for the form manager.
    EXPECT_EQ(exec(3103), 0);
    EXPECT_EQ(events(), QStringList({ click("2") }));
    EXPECT_EQ(dateCalls(), QStringList());
    EXPECT_EQ(state(3104), "E=1 C=0");
    host.closeDocument();
    // Registered disabled: without a document the defaults stand.
    EXPECT_EQ(state(3104), "E=0 C=0");
}

// ---- form filling mode

class FormFilling : public FormCommands {
protected:
    // The form plugin switch is turned on for the whole group, because without it the state of
    // 3095 stays at its disabled default.
    void SetUp() override
    {
        FormCommands::SetUp();
        zsuite::config::setSwitch(QStringLiteral("PdfThirdPlugin"), true);
    }
    // Includes the tip and the flag that controls it, so showing the tip and marking it as shown
    // are checked together with the mode change.
    QStringList fillCalls()
    {
        return callsOf(
            { "View.ShowTipUtf8", "Document.SetShowFormFillTip", "FormManager.BeginFormFilling",
                "FormManager.EndFormFilling", "Document.SetFormFillMode", "PageClipTool.SetActive",
                "MainWindow.LeaveContextualTab", "MainWindow.SetThumbnailViewMode" });
    }
    static QString enter()
    {
        return QStringLiteral("event pdf_basicfunc_form_enter source=\"Edittab\"");
    }
};

// Three runs of one toggle: enter, leave, enter. The first entry shows the tip and clears its
// flag, so the third run has just BeginFormFilling. Leaving sends the same enter event, which
// makes three in all.
TEST_F(FormFilling, EntersWithTheTipOnceAndLeaves)
{
    auto* clip = host.adopt(new testhost::TestPageClipTool);
    doc.view->pageClipTool = clip;
    clip->active = true;
    EXPECT_EQ(state(3095), "E=1 C=0");
    EXPECT_EQ(exec(3095), 0);
    EXPECT_EQ(fillCalls(),
        QStringList({ "PageClipTool.SetActive false true",
            "View.ShowTipUtf8 \"Entered the form filling mode, click the document line, box and "
            "other positions to start filling.\" 3000 0",
            "Document.SetShowFormFillTip false", "FormManager.BeginFormFilling" }));
    EXPECT_EQ(state(3095), "E=1 C=1");
    // Cleared by hand so that the clip tool adds no call to the runs that follow.
    clip->active = false;
    EXPECT_EQ(exec(3095), 0);
    EXPECT_EQ(fillCalls(), QStringList({ "Document.SetFormFillMode false" }));
    EXPECT_EQ(state(3095), "E=1 C=0");
    EXPECT_EQ(exec(3095), 0);
    EXPECT_EQ(fillCalls(), QStringList({ "FormManager.BeginFormFilling" }));
    EXPECT_EQ(
        events().filter(QStringLiteral("form_enter")), QStringList({ enter(), enter(), enter() }));
}

TEST_F(FormFilling, NoTipWithTheNewFormFillMode)
{
    zsuite::config::setSwitch(QStringLiteral("PDFFormFillMode"), true);
    EXPECT_EQ(exec(3095), 0);
    EXPECT_EQ(fillCalls(), QStringList({ "FormManager.BeginFormFilling" }));
    // The flag is untouched because the tip was skipped, not shown.
    EXPECT_TRUE(doc.document->showFormFillTip);
}

// The right is tested on entering alone; a document already in filling mode must be able to leave
// it, or it would be stuck there.
TEST_F(FormFilling, EnteringNeedsTheFillFormsRightLeavingDoesNot)
{
    refuse(256);
    // The state looks at the right just under this security type, so it is needed for the E=0
    // below.
    doc.document->securityType = 2;
    EXPECT_EQ(state(3095), "E=0 C=0");
    EXPECT_EQ(exec(3095), 0);
    EXPECT_EQ(fillCalls(), QStringList());
    EXPECT_EQ(events(), QStringList());
    doc.document->formFillMode = true;
    EXPECT_EQ(exec(3095), 0);
    EXPECT_EQ(fillCalls(), QStringList({ "Document.SetFormFillMode false" }));
    doc.document->formManager = nullptr;
    doc.document->permissions = 0xF3C;
    // The right is back, so the missing form manager alone stops the entry here.
    EXPECT_EQ(exec(3095), 0);
    EXPECT_EQ(fillCalls(), QStringList());
}

// formFillMode is true, yet the state is unchecked as well as disabled: without the plugin the
// document is not consulted.
TEST_F(FormFilling, WithoutTheFormPluginTheDefaultsStand)
{
    zsuite::config::setSwitch(QStringLiteral("PdfThirdPlugin"), false);
    doc.document->formFillMode = true;
    EXPECT_EQ(state(3095), "E=0 C=0");
}

// SetFormFillMode false comes first in each case. PDFFormFillMode adds EndFormFilling, and
// PDFFillAndSign leaves the contextual tab in place of changing the thumbnail view. The two
// switches together are not covered.
TEST_F(FormFilling, ExitLeavesByTheSwitches)
{
    struct Row {
        bool newFormFill;
        bool fillAndSign;
        QStringList calls;
    };
    const Row rows[] = {
        { false, false,
            { "Document.SetFormFillMode false", "MainWindow.SetThumbnailViewMode false" } },
        { true, false,
            { "Document.SetFormFillMode false", "FormManager.EndFormFilling",
                "MainWindow.SetThumbnailViewMode false" } },
        { false, true,
            { "Document.SetFormFillMode false",
                "MainWindow.LeaveContextualTab \"CT_NewFillSign\"" } },
    };
    for (const Row& r : rows) {
        zsuite::config::setSwitch(QStringLiteral("PDFFormFillMode"), r.newFormFill);
        zsuite::config::setSwitch(QStringLiteral("PDFFillAndSign"), r.fillAndSign);
        doc.document->formFillMode = true;
        EXPECT_EQ(state(3108), "E=1 Val=-1");
        EXPECT_EQ(exec(3108), 0);
        EXPECT_EQ(fillCalls(), r.calls);
        // The exit command is enabled only while filling mode is on, so the same check also
        // confirms that the mode has ended.
        EXPECT_EQ(state(3108), "E=0 Val=-1");
    }
    host.closeDocument();
    EXPECT_EQ(exec(3108), 0);
    EXPECT_EQ(fillCalls(), QStringList());
    EXPECT_EQ(state(3108), "E=0 Val=-1");
}

} // namespace
