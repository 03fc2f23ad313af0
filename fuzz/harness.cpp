/*
 * Keeps one Qt application, one host and one optional stage for the whole process, and wraps each
 * input in an Input object that proves nothing is left over. Its constructor records a host mark
 * and three live counts. Its destructor drains Qt's events, audits host references, compares the
 * counts, and last rewinds the host and restores the stage. The file-scope pointer, counts and
 * flag carry that bracket's state to stage() and releaseHeldValues(), which have no Input at hand.
 */
#include "fuzz/harness.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "entry/entry.h"
#include "entry/module_state.h"
#include "framework/command_table.h"
#include "platform/suite/zsuite_config.h"
#include "testhost/hostobject.h"
#include "testhost/reset.h"

namespace mfuzz {
namespace {

// Nothing an input does may start a program.
void stubProcesses()
{
    // Reports success without writing the qint64 result, so callers follow their started path.
    // Every Input installs it again.
    zsuite::config::setProcessStarter(
        [](const QString&, const QStringList&, const QString&, qint64*) { return true; });
}

// The abort makes libFuzzer keep the input as a crash. Only the first count that differs is
// reported, since this does not return.
void fail(const char* what, long before, long after)
{
    std::fprintf(
        stderr, "fuzz: %s left over: %ld before the input, %ld after\n", what, before, after);
    std::abort();
}

// Null until stage() first runs; a target that never calls it skips each stage step in Input.
Stage* g_stage = nullptr;

// The counts the input that runs began with.
struct Counts {
    int objects = 0;
    long strings = 0;
    long arrays = 0;
};
Counts g_begun;
bool g_inInput = false;

void restoreStage(Stage& s)
{
    testhost::TestHost& h = host();
    testhost::resetMainWindow(h, s.main);
    testhost::renew(s.ui);
    h.app()->uiService = s.ui;
    h.resetDocument(s.doc);
    if (s.restore)
        s.restore();
}

// The same three counts Input's destructor compares, but as an answer instead of an abort, so that
// releaseValues() can decide whether to go on.
bool valuesBack()
{
    return morane::moduleObjectCount() == g_begun.objects && SysLiveStringCount() == g_begun.strings
        && SafeArrayLiveCount() == g_begun.arrays;
}

} // namespace

testhost::TestHost& host()
{
    // The statics below are initialised in this order on the first call: Qt reads the environment
    // when the application is built, and the host is made after that application. The objects are
    // never deleted, so no destructor of theirs runs at exit.
    static QTemporaryDir* home = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt's own event loop: each input's end runs it once, and the GLib one
        // costs a poll and its sources' bookkeeping for nothing the library posts.
        qputenv("QT_NO_GLIB", "1");
        auto* dir = new QTemporaryDir;
        qputenv("HOME", dir->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (dir->path() + QStringLiteral("/.config")).toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        return dir;
    }();
    // QGuiApplication needs argc and argv to stay valid for as long as it lives, hence static.
    static int argc = 1;
    static char name[] = "morane-fuzz";
    static char* argv[] = { name, nullptr };
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    static testhost::TestHost* theHost = [] {
        auto* made = new testhost::TestHost;
        // The application's dispatcher lives as long as the process; it is
        // there before the first input, so every input finds it.
        morane::_PdGetCmdDispatcher(made->app());
        // A host has its settings store from the start.
        made->installSettings();
        return made;
    }();
    (void)home;
    (void)app;
    return *theHost;
}

Stage& stage()
{
    if (g_stage)
        return *g_stage;
    if (g_inInput) {
        // Its objects would go with the input's at the end of it.
        std::fprintf(stderr, "fuzz: the stage is built before the first input begins\n");
        std::abort();
    }
    testhost::TestHost& h = host();
    g_stage = new Stage;
    g_stage->main = testhost::setUpMainWindow(h);
    g_stage->ui = h.uiService();
    g_stage->doc = h.openDocument();
    if (FAILED(morane::_PdCreateMainWindowEvent(g_stage->main.window, &g_stage->mainSink))) {
        std::fprintf(stderr, "fuzz: no main-window sink\n");
        std::abort();
    }
    return *g_stage;
}

// Members are initialised in declaration order, so the host exists before any count is read and
// its process-long objects belong to the baseline.
Input::Input()
    : m_mark(host().mark())
    , m_objects(morane::moduleObjectCount())
    , m_strings(SysLiveStringCount())
    , m_arrays(SafeArrayLiveCount())
{
    g_begun = Counts { m_objects, m_strings, m_arrays };
    g_inInput = true;
    stubProcesses();
    if (g_stage) {
        // One reference is left out as the object's own: a count of 3 records 2, which the
        // destructor drops before the audit and takes again after it. Entries pair with `kept` by
        // index, so its order must not change during an input.
        for (testhost::HostObject* o : g_stage->kept)
            m_held.push_back(o->refCount() - 1);
    }
}

Input::~Input()
{
    // Queued calls and timers of this input run now, while its objects live.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // What the process-long sinks held when the input began is theirs, not the input's.
    if (g_stage) {
        for (size_t i = 0; i < m_held.size(); ++i)
            for (int n = 0; n < m_held[i]; ++n)
                g_stage->kept[i]->release();
    }
    const QStringList problems = host().audit();
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "fuzz: host references: %s\n",
            problems.join(QLatin1Char('\n')).toLocal8Bit().constData());
        std::abort();
    }
    if (g_stage) {
        for (size_t i = 0; i < m_held.size(); ++i)
            for (int n = 0; n < m_held[i]; ++n)
                g_stage->kept[i]->addRef();
    }
    // Compared before rewind() and the stage's restore, which would change what the input left
    // behind.
    if (morane::moduleObjectCount() != m_objects)
        fail("live objects of the module", m_objects, morane::moduleObjectCount());
    if (SysLiveStringCount() != m_strings)
        fail("strings", m_strings, SysLiveStringCount());
    if (SafeArrayLiveCount() != m_arrays)
        fail("safe arrays", m_arrays, SafeArrayLiveCount());
    host().rewind(m_mark);
    host().resetSettings();
    host().resetPointer();
    if (g_stage)
        restoreStage(*g_stage);
    g_inInput = false;
}

namespace {
// The order of the draws is the input format: moving a line changes what every saved input means.
void fuzzDocumentState(FuzzedDataProvider& data, testhost::TestDocument* d)
{
    d->permissions = data.ConsumeIntegral<uint32_t>();
    d->permissionRestricted = data.ConsumeIntegralInRange(0, 1);
    d->securityType = data.ConsumeIntegralInRange(-1, 4);
    d->canModify = data.ConsumeIntegralInRange(0, 1);
    d->readOnly = data.ConsumeIntegralInRange(0, 1);
    d->xfa = data.ConsumeIntegralInRange(0, 2);
    d->formEditMode = data.ConsumeBool();
    d->handTool = data.ConsumeBool();
    d->editKind = data.ConsumeIntegralInRange(-1, 8);
    d->textEditing = data.ConsumeBool();
    d->imageEditing = data.ConsumeBool();
    d->placementMode = data.ConsumeBool();
    d->superNoteMode = data.ConsumeBool();
    d->collection = data.ConsumeBool();
    d->isSigned = data.ConsumeBool();
    d->resizableSelection = data.ConsumeIntegralInRange(-1, 8);
    d->scanned = data.ConsumeBool();
}
} // namespace

const testhost::TestHost::OpenDocument& fuzzedDocument(FuzzedDataProvider& data)
{
    const testhost::TestHost::OpenDocument& doc = stage().doc;
    doc.document->pageCount = data.ConsumeIntegralInRange(1, 4);
    fuzzDocumentState(data, doc.document);
    return doc;
}

testhost::TestHost::OpenDocument openFuzzedDocument(FuzzedDataProvider& data)
{
    testhost::TestHost::OpenDocument doc
        = host().openDocument(QStringLiteral("Document"), data.ConsumeIntegralInRange(1, 4));
    fuzzDocumentState(data, doc.document);
    return doc;
}

QString wideText(FuzzedDataProvider& data, size_t maxBytes)
{
    // Two bytes make one unit, low byte first: 41 00 gives U+0041. An odd last byte is dropped, so
    // 5 bytes give 2 units.
    const std::string bytes = data.ConsumeRandomLengthString(maxBytes);
    const int units = int(bytes.size() / 2);
    QString out;
    out.reserve(units + 8);
    out.resize(units);
    QChar* at = out.data();
    // The uint8_t casts keep a byte of 0x80 or more from being sign-extended into the upper half
    // of the unit.
    for (int i = 0; i < units; ++i)
        at[i] = QChar(ushort(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8));
    return out;
}

void withoutDocument()
{
    testhost::TestApplication* app = host().app();
    host().closeDocument();
    app->documents = nullptr;
    app->windows = nullptr;
}

namespace {
// Goes through the given commands first, then through the whole table only if a count is still
// off. An empty list therefore costs nothing when all is back. Keys take an id's low 16 bits:
// 0x10302 is released as 0x0302. It needs a running Input, whose counts valuesBack() compares
// with.
template <typename Target> void releaseValues(Target* target, const std::vector<uint32_t>& commands)
{
    if (!target)
        return;
    for (uint32_t id : commands)
        target->QueryCommandState(0, commandKey(PropRelease, id & 0xFFFF), 0, nullptr);
    if (valuesBack())
        return;
    for (const morane::CommandRow& row : morane::commandTable())
        target->QueryCommandState(0, commandKey(PropRelease, row.id), 0, nullptr);
}
} // namespace

void releaseHeldValues(IActionTarget* target, const std::vector<uint32_t>& commands)
{
    releaseValues(target, commands);
}

void releaseHeldValues(ICommandDispatcherEx* dispatcher, const std::vector<uint32_t>& commands)
{
    releaseValues(dispatcher, commands);
}

} // namespace mfuzz
