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

namespace mfuzz {
namespace {

// Nothing an input does may start a program.
void stubProcesses()
{
    zsuite::config::setProcessStarter(
        [](const QString&, const QStringList&, const QString&, qint64*) { return true; });
}

void fail(const char* what, long before, long after)
{
    std::fprintf(
        stderr, "fuzz: %s left over: %ld before the input, %ld after\n", what, before, after);
    std::abort();
}

} // namespace

testhost::TestHost& host()
{
    static QTemporaryDir* home = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* dir = new QTemporaryDir;
        qputenv("HOME", dir->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (dir->path() + QStringLiteral("/.config")).toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        return dir;
    }();
    static int argc = 1;
    static char name[] = "morane-fuzz";
    static char* argv[] = { name, nullptr };
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    static testhost::TestHost* theHost = [] {
        auto* made = new testhost::TestHost;
        // The application's dispatcher lives as long as the process; it is
        // there before the first input, so every input finds it.
        morane::_PdGetCmdDispatcher(made->app());
        return made;
    }();
    (void)home;
    (void)app;
    return *theHost;
}

Input::Input()
    : m_mark(host().mark())
    , m_objects(morane::moduleObjectCount())
    , m_strings(SysLiveStringCount())
    , m_arrays(SafeArrayLiveCount())
{
    stubProcesses();
    // A host has its settings store from the start.
    host().installSettings();
}

Input::~Input()
{
    // Queued calls and timers of this input run now, while its objects live.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QStringList problems = host().audit();
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "fuzz: host references: %s\n",
            problems.join(QLatin1Char('\n')).toLocal8Bit().constData());
        std::abort();
    }
    if (morane::moduleObjectCount() != m_objects)
        fail("live objects of the module", m_objects, morane::moduleObjectCount());
    if (SysLiveStringCount() != m_strings)
        fail("strings", m_strings, SysLiveStringCount());
    if (SafeArrayLiveCount() != m_arrays)
        fail("safe arrays", m_arrays, SafeArrayLiveCount());
    host().rewind(m_mark);
}

testhost::TestHost::OpenDocument openFuzzedDocument(FuzzedDataProvider& data)
{
    testhost::TestHost::OpenDocument doc
        = host().openDocument(QStringLiteral("Document"), data.ConsumeIntegralInRange(1, 4));
    testhost::TestDocument* d = doc.document;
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
    return doc;
}

void releaseHeldValues(IActionTarget* target)
{
    if (!target)
        return;
    for (const morane::CommandRow& row : morane::commandTable())
        target->QueryCommandState(0, commandKey(PropRelease, row.id), 0, nullptr);
}

} // namespace mfuzz
