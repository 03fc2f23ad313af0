/*
 * Exercises the command helpers against a fake host application, checking what they return and
 * which host calls they make. Fixture tests hang objects such as a document, window or view on the
 * host, call a helper, and compare the lines CallLog recorded. Taking the log also empties it, so
 * a test takes it once before the call it wants to examine. The step searches and the string
 * comparison are driven by tables, while the config tests change settings and reset them at the
 * end.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <dlfcn.h>
#include <limits>

#include "platform/suite/zsuite_config.h"
#include "services/command_helpers.h"
#include "tests/support/built_library.h"
#include "tests/support/hosttest.h"
#include "tests/support/own_process.h"

using namespace moranehelper;
using testhost::CallLog;

namespace {

class HelpersTest : public HostTest {
protected:
    // A non-zero xfa gives a document that counts as active but not as enabled.
    testhost::TestDocument* openDocument(int xfa = 0)
    {
        auto* doc = host.adopt(new testhost::TestDocument);
        doc->xfa = xfa;
        host.app()->activeDocument = doc;
        return doc;
    }
    testhost::TestMainWindow* mainWindow()
    {
        auto* w = host.adopt(new testhost::TestMainWindow);
        host.app()->mainWindow = w;
        return w;
    }
};

TEST_F(HelpersTest, TriggerPropertyIsReadThroughTheMainWindow)
{
    testhost::TestCommandParams* params = host.newParams();
    params->triggerProperties.insert("entrance", "ribbon");
    QString out = "untouched";
    EXPECT_FALSE(GetTriggerProperty(nullptr, params, "entrance", &out));
    EXPECT_FALSE(GetTriggerProperty(host.app(), params, "entrance", &out)) << "no main window";
    EXPECT_EQ(out, "untouched");

    testhost::TestMainWindow* w = mainWindow();
    CallLog::take();
    EXPECT_TRUE(GetTriggerProperty(host.app(), params, "entrance", &out));
    EXPECT_EQ(out, "ribbon");
    // The exact log pins the route: fetch the window, then ask it for the property, with no
    // further host call.
    EXPECT_EQ(CallLog::take(),
        QStringList(
            { "Application.GetMainWindow", "MainWindow.GetCommandTriggerProperty entrance" }));
    EXPECT_FALSE(GetTriggerProperty(host.app(), params, "insert_tab", &out));
    w->setResult("GetCommandTriggerProperty", E_FAIL);
    EXPECT_FALSE(GetTriggerProperty(host.app(), params, "entrance", &out));
}

TEST_F(HelpersTest, ShellEntryTypeTakesOnlyStrings)
{
    // Taken before any call, so that the comparison at the end catches a string left allocated by
    // any of the reads.
    const long strings = SysLiveStringCount();
    QString out = "stale";
    EXPECT_EQ(GetShellEntryType(out, nullptr), "");
    testhost::TestCommandParams* params = host.newParams();
    // The output is made stale again because a params object without the value must clear it as
    // well, not just a null one.
    out = "stale";
    EXPECT_EQ(GetShellEntryType(out, params), "") << "no value";
    // A number is rejected rather than converted, so the result is not "7".
    params->values.insert("shellEntryType", 7);
    EXPECT_EQ(GetShellEntryType(out, params), "") << "not a string";
    params->values.insert("shellEntryType", "desktop_menu");
    EXPECT_EQ(GetShellEntryType(out, params), "desktop_menu");
    EXPECT_EQ(&GetShellEntryType(out, params), &out);
    EXPECT_EQ(SysLiveStringCount(), strings) << "the variant is cleared";
}

// The view's zoom table, in percent.
const double kZoom[] = { 1, 6.25, 12.5, 25, 36.6, 50, 66.7, 75, 100, 125, 150, 200, 300, 400, 600,
    800, 1200, 1600, 2400, 3200, 6400 };
// NaN compares false with every step, so the searches have to hand it back instead of picking a
// table entry.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(StepSearch, FindAdjacentStep)
{
    const double small[] = { 8, 10, 12, 14 };
    const struct {
        const double* steps;
        // Both ends are inclusive: 0 to 20 covers the 21 zoom entries, 8 to 11 covers 100, 125,
        // 150 and 200, and 5 to 4 is empty.
        int first, last;
        double value;
        bool up;
        double expected;
    } rows[] = {
        { small, 0, 3, 12, true, 14 },
        { small, 0, 3, 12, false, 10 },
        { small, 0, 3, 11, true, 12 },
        { small, 0, 3, 11, false, 10 },
        { small, 0, 3, 8, false, 8 },
        { small, 0, 3, 14, true, 14 },
        { small, 0, 3, 8, true, 10 },
        { small, 0, 3, 14, false, 12 },
        { kZoom, 0, 20, 1, false, 1 },
        { kZoom, 0, 20, 1, true, 6.25 },
        { kZoom, 0, 20, 6400, true, 6400 },
        { kZoom, 0, 20, 6400, false, 3200 },
        { kZoom, 0, 20, 3, true, 6.25 },
        { kZoom, 0, 20, 3, false, 1 },
        { kZoom, 0, 20, 90, true, 100 },
        { kZoom, 0, 20, 90, false, 75 },
        { kZoom, 0, 20, 100, true, 125 },
        { kZoom, 0, 20, 100, false, 75 },
        { kZoom, 0, 20, 5000, true, 6400 },
        { kZoom, 0, 20, 5000, false, 3200 },
        // Outside the table: up from below gives the first step, down from above the last.
        { kZoom, 0, 20, 0.5, true, 1 },
        { kZoom, 0, 20, 0.5, false, 0.5 },
        { kZoom, 0, 20, 9000, false, 6400 },
        { kZoom, 0, 20, 9000, true, 9000 },
        // A sub-range of the table.
        { kZoom, 8, 11, 100, false, 100 },
        { kZoom, 8, 11, 300, false, 200 },
        // An empty range leaves the value.
        { kZoom, 5, 4, 50, true, 50 },
    };
    for (const auto& r : rows)
        EXPECT_EQ(FindAdjacentStep(r.value, r.up, r.steps, r.first, r.last), r.expected)
            << r.value << (r.up ? " up" : " down") << " over [" << r.first << ", " << r.last << "]";
    EXPECT_TRUE(std::isnan(FindAdjacentStep(kNaN, true, kZoom, 0, 20)));
    EXPECT_TRUE(std::isnan(FindAdjacentStep(kNaN, false, kZoom, 0, 20)));
}

TEST(StepSearch, FindAdjacentStepLandsOnATableEntryForEveryValueInside)
{
    // A table with a repeated entry too: each search ends on a neighbour.
    const double steps[] = { 1, 2, 2, 3, 5, 8 };
    // Steps of 0.25 are exact in binary, so the loop lands precisely on 2, 3, 5 and 8 as well as
    // between them.
    for (double v = 1; v <= 8; v += 0.25) {
        const double up = FindAdjacentStep(v, true, steps, 0, 5);
        const double down = FindAdjacentStep(v, false, steps, 0, 5);
        EXPECT_GE(up, v) << v;
        EXPECT_LE(down, v) << v;
        // The bounds alone would accept a value returned unchanged, such as 2.25; membership in
        // the table rules that out.
        EXPECT_NE(std::find(std::begin(steps), std::end(steps), up), std::end(steps)) << v;
        EXPECT_NE(std::find(std::begin(steps), std::end(steps), down), std::end(steps)) << v;
    }
}

TEST(StepSearch, NextStepBeyond)
{
    const double small[] = { 0.5, 1.0, 1.004, 2.0 };
    const struct {
        const double* steps;
        // Unlike the last index of FindAdjacentStep, end is exclusive, so the whole zoom table is
        // 0 to 21 and 3 to 3 is empty.
        int first, end;
        double value;
        int up;
        double expected;
    } rows[] = {
        { small, 0, 4, 1.0, 1, 2.0 }, // 1.004 lies within the tolerance
        { small, 0, 4, 1.0, 0, 0.5 }, { small, 0, 4, 3.0, 1, 3.0 }, { kZoom, 0, 21, 6400, 1, 6400 },
        { kZoom, 0, 21, 1, 0, 1 }, { kZoom, 0, 21, 1, 1, 6.25 }, { kZoom, 0, 21, 6400, 0, 3200 },
        { kZoom, 0, 21, 100.004, 1, 125 }, // on a step within the tolerance
        { kZoom, 0, 21, 100.004, 0, 75 },
        { kZoom, 0, 21, 99.99, 1, 100 }, // beyond the tolerance: the step itself
        { kZoom, 0, 21, 110, 0, 100 }, { kZoom, 0, 21, 0.2, 0, 0.2 },
        { kZoom, 0, 21, 9000, 1, 9000 }, { kZoom, 3, 3, 50, 1, 50 }, // empty range
    };
    for (const auto& r : rows)
        EXPECT_EQ(NextStepBeyond(r.value, r.steps, r.first, r.end, r.up), r.expected)
            << r.value << (r.up ? " up" : " down");
    EXPECT_TRUE(std::isnan(NextStepBeyond(kNaN, kZoom, 0, 21, 1)));
    EXPECT_TRUE(std::isnan(NextStepBeyond(kNaN, kZoom, 0, 21, 0)));
}

TEST_F(HelpersTest, DocumentTests)
{
    EXPECT_EQ(HasActiveDocument(nullptr), 0);
    EXPECT_EQ(isCurrentDocumentEnable(nullptr), 0);
    EXPECT_EQ(HasActiveDocument(host.app()), 0);
    EXPECT_EQ(isCurrentDocumentEnable(host.app()), 0);
    openDocument(0);
    EXPECT_EQ(HasActiveDocument(host.app()), 1);
    EXPECT_EQ(isCurrentDocumentEnable(host.app()), 1);
    // With xfa set the two helpers part: there is an active document, but it is not enabled.
    openDocument(1);
    EXPECT_EQ(HasActiveDocument(host.app()), 1);
    EXPECT_EQ(isCurrentDocumentEnable(host.app()), 0);
}

TEST_F(HelpersTest, ReadingModeAsksTheViewAndReleasesIt)
{
    EXPECT_EQ(IsReadingMode(nullptr), 0);
    EXPECT_EQ(IsReadingMode(host.app()), 0);
    auto* view = host.adopt(new testhost::TestView);
    host.app()->activeView = view;
    CallLog::take();
    EXPECT_EQ(IsReadingMode(host.app()), 0);
    EXPECT_EQ(CallLog::take(), QStringList({ "Application.GetActiveView", "View.IsReadingMode" }));
    view->readingMode = 1;
    EXPECT_EQ(IsReadingMode(host.app()), 1);
    // The one reference left is the host's own; two queries have reached the view by now, and a
    // missed release would raise the count.
    EXPECT_EQ(view->refCount(), 1);
}

TEST_F(HelpersTest, PluginChecksAskTheUiService)
{
    EXPECT_FALSE(IsPluginEnabled(nullptr, "translate"));
    EXPECT_FALSE(IsPluginAvailable(host.app(), "translate")) << "no UI service";
    auto* ui = host.adopt(new testhost::TestUiService);
    host.app()->uiService = ui;
    // Each plugin is in just one of the lists, so a helper asking the wrong question would give
    // the opposite answer.
    ui->enabledPlugins << "translate";
    ui->availablePlugins << "ocr";
    CallLog::take();
    EXPECT_TRUE(IsPluginEnabled(host.app(), "translate"));
    EXPECT_FALSE(IsPluginAvailable(host.app(), "translate"));
    EXPECT_FALSE(IsPluginEnabled(host.app(), "ocr"));
    EXPECT_TRUE(IsPluginAvailable(host.app(), "ocr"));
    EXPECT_EQ(CallLog::take().filter("UiService."),
        QStringList({ "UiService.CheckPlugin translate", "UiService.CheckPluginEntry translate",
            "UiService.CheckPlugin ocr", "UiService.CheckPluginEntry ocr" }));
}

TEST(LowerVersionMarker, PresentEmptyAndMissing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    zsuite::config::setFolder(zsuite::config::Folder::Utility, dir.path());
    auto write = [&](const QByteArray& text) {
        // Truncating removes the previous case's text, and the file is closed when the lambda
        // returns, before the helper reads it.
        QFile f(dir.filePath("install.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    EXPECT_TRUE(IsLowerVersionUnset()) << "no install.ini";
    write("[update]\nlowerversion=12.1.0\n");
    EXPECT_FALSE(IsLowerVersionUnset());
    write("[update]\nlowerversion=\n");
    EXPECT_TRUE(IsLowerVersionUnset());
    write("[update]\nother=1\n");
    EXPECT_TRUE(IsLowerVersionUnset()) << "no key";
    zsuite::config::reset();
}

TEST(ReadOnlyModeSwitch, IsReadOnceAndKept)
{
    // Read once per process: the value under test must be the first read.
    if (ranInOwnProcess())
        return;
    // Must come before the first call of the helper, which fixes the answer.
    zsuite::config::setSwitch("PDFReadOnlyMode", true);
    EXPECT_TRUE(IsPdfReadOnlyModeSupported());
    zsuite::config::setSwitch("PDFReadOnlyMode", false);
    EXPECT_TRUE(IsPdfReadOnlyModeSupported()) << "cached for the life of the process";
    zsuite::config::reset();
}

TEST(StringEquals, AsciiCaseFolding)
{
    // '[' and '{' differ by 0x20, just as 'A' and 'a' do, so folding by that bit without checking
    // for a letter would wrongly match them. The second bytes of the accented letters, 0x89 and
    // 0xa9, differ in the same way.
    const struct {
        const char *a, *b;
        bool ignoreCase, equal;
    } rows[] = {
        { "Replace", "REPLACE", true, true }, { "Replace", "REPLACE", false, false },
        { "Replace", "Replace", false, true }, { "Replace", "Replaced", true, false },
        { "", "", false, true }, { "a[", "A{", true, false },
        { "\xc3\x89t\xc3\xa9", "\xc3\xa9t\xc3\xa9", true, false }, // only ASCII folds
    };
    for (const auto& r : rows)
        EXPECT_EQ(StringEquals(r.a, r.b, r.ignoreCase), r.equal) << r.a << " / " << r.b;
}

TEST_F(HelpersTest, ExportedFromTheLibrary)
{
    void* lib = openBuiltLibrary();
    ASSERT_NE(lib, nullptr) << dlerror();
    using Helper = int (*)(IZApplication*);
    // dlsym needs the mangled C++ names, which encode the namespace, function name and parameter
    // type; changing any of these changes the string to look up.
    auto has = reinterpret_cast<Helper>(
        dlsym(lib, "_ZN12moranehelper17HasActiveDocumentEP13IZApplication"));
    auto enable = reinterpret_cast<Helper>(
        dlsym(lib, "_ZN12moranehelper23isCurrentDocumentEnableEP13IZApplication"));
    ASSERT_NE(has, nullptr);
    ASSERT_NE(enable, nullptr);
    // A document with xfa set makes the two functions answer differently, so a mix-up of the
    // symbols would show.
    openDocument(1);
    EXPECT_EQ(has(host.app()), 1);
    EXPECT_EQ(enable(host.app()), 0);
    // The other helpers stay inside.
    EXPECT_EQ(dlsym(lib, "_ZN12moranehelper13IsReadingModeEP13IZApplication"), nullptr);
    // Both pointers lead into the library, so it is closed only after the last call through them.
    dlclose(lib);
}

} // namespace
