/*
 * Runs a scenario line by line: each line is cut at its comment, matched to a registered step by
 * its first one or two words, and the step is called with the words left. A step that throws
 * StepError marks the run as failed, but the following lines still run. The Runner also carries
 * what steps share, such as the main sink and the pending parameters, and its destructor gives
 * that back while the host is still there. The rest turns property values and the step table into
 * text.
 */
#include "tools/morane-host/scenario.h"

#include <QSet>
#include <cstring>
#include <limits>

#include "framework/host/strings.h"
#include "platform/os/clock.h"
#include "testhost/hostobject.h"
#include "testhost/notify.h"
#include "testhost/view_services.h"

namespace mhost {

// The table is a local static, built on first use, so that registrars which are global objects in
// other files can fill it whatever order those files are initialised in.
std::map<QString, StepInfo>& stepTable()
{
    static std::map<QString, StepInfo> table;
    return table;
}

namespace {
// The first words of the two-word steps ("set", "doc"...), so that a line
// whose first word is none of them is looked up once.
QSet<QString>& twoWordStarts()
{
    static QSet<QString> starts;
    return starts;
}
} // namespace

StepRegistrar::StepRegistrar(
    const QString& name, const QString& usage, const QString& help, StepFn fn)
{
    // Registering a name again replaces the earlier step.
    stepTable()[name] = StepInfo { usage, help, std::move(fn) };
    // "doc open" adds "doc" to the first words; a one-word name has no space and adds nothing.
    const int space = name.indexOf(QLatin1Char(' '));
    if (space > 0)
        twoWordStarts().insert(name.left(space));
}

// The other constructor does the setup for both cases. It takes a reference, so the new host is
// handed to m_ownHost only afterwards.
Runner::Runner(QTextStream& out)
    : Runner(out, *new testhost::TestHost)
{
    m_ownHost.reset(m_host);
}

Runner::Runner(QTextStream& out, testhost::TestHost& host)
    : classLookup(lookupCommandClass)
    , m_out(out)
    , m_host(&host)
{
    // The host has its settings store from the start, as a real host does.
    m_host->installSettings();
    // The library's clock is the host's, moved only by the clock step.
    zos::setTestClock([this] { return clockMs; });
    // The system pointer is the host's stand-in (set host Pointer.GetPos X,Y).
    m_host->pointer();
}

Runner::~Runner()
{
    // The clock function captures this runner, so it has to be removed before the runner is gone.
    zos::setTestClock(nullptr);
    // Undone last to first, since a later step may build on what an earlier one set up.
    for (auto it = cleanups.rbegin(); it != cleanups.rend(); ++it)
        (*it)();
    // An owned host is a member and is destroyed after this body, so these releases can still call
    // into it.
    if (m_mainSink)
        m_mainSink->Release();
    if (m_global)
        m_global->Release();
}

// A failed step does not end the run; it only turns the exit code into 1.
int Runner::runScript(const QString& text)
{
    for (const QString& line : text.split(QLatin1Char('\n')))
        runLine(line);
    m_out.flush();
    return m_failed ? 1 : 0;
}

void Runner::runLine(const QString& raw)
{
    // A comment starts at a '#' that begins the line or a word, so values
    // such as colours (#RRGGBB after '=') stay whole.
    int end = raw.size();
    // In "x=#FF0000 # red" the first '#' follows '=' and is kept, while the second follows a space
    // and starts the comment.
    for (int i = raw.indexOf(QLatin1Char('#')); i >= 0; i = raw.indexOf(QLatin1Char('#'), i + 1)) {
        if (i == 0 || raw.at(i - 1).isSpace()) {
            end = i;
            break;
        }
    }
    const QString line = (end < raw.size() ? raw.left(end) : raw).trimmed();
    // Blank lines and pure comments print nothing, not even the echo. Past this point there is at
    // least one word, which takeFirst needs.
    if (line.isEmpty())
        return;
    m_out << "> " << line << '\n';
    QStringList args = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString name = args.takeFirst();
    // Two-word steps ("set param", "doc open") are registered under both words.
    if (!args.isEmpty() && twoWordStarts().contains(name)) {
        const QString both = name + QLatin1Char(' ') + args.first();
        // If the pair is not registered, the first word stays the name and the second stays an
        // argument, so an unknown "doc foo" is reported as 'doc'.
        if (stepTable().count(both)) {
            name = both;
            args.removeFirst();
        }
    }
    auto it = stepTable().find(name);
    auto fail = [this](const QString& message) {
        print(QStringLiteral("error: ") + message);
        m_failed = true;
    };
    // Not thrown: unknown words are most of what a fuzzed script holds, and a
    // throw costs far more than the step.
    if (it == stepTable().end()) {
        fail(QStringLiteral("unknown step '%1'").arg(name));
    } else {
        // Only StepError is turned into an error line; any other exception leaves the runner.
        try {
            it->second.run(*this, args);
        } catch (const StepError& e) {
            fail(e.message);
        }
    }
    // Flushed after each step, so the output up to that step is there even if a later one crashes.
    m_out.flush();
}

void Runner::needArgs(const QStringList& args, int min, int max)
{
    if (args.size() < min || args.size() > max)
        throw StepError { QStringLiteral("wrong number of arguments") };
}

qint64 Runner::number(const QString& text)
{
    // The magnitude first, so that no value outside 64 bits wraps or is negated.
    const bool negative = text.startsWith(QLatin1Char('-'));
    // The sign comes off before the 0x test, so -0x10 is read as -16.
    const QString digits = negative ? text.mid(1) : text;
    bool ok = false;
    const bool hex = digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const qulonglong magnitude
        = hex ? digits.mid(2).toULongLong(&ok, 16) : digits.toULongLong(&ok, 10);
    // The negative side reaches one further: 9223372036854775807 is the largest positive value,
    // while -9223372036854775808 still fits.
    const qulonglong limit = qulonglong(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    if (!ok || magnitude > limit)
        throw StepError { QStringLiteral("not a number: '%1'").arg(text) };
    if (!negative)
        return qint64(magnitude);
    // The lowest value is returned directly, because its magnitude does not fit in qint64 and
    // could not be negated there.
    return magnitude == limit ? std::numeric_limits<qint64>::min() : -qint64(magnitude);
}

// Checked in 64 bits before narrowing: 4294967295 passes, while 4294967296 and -1 are errors
// instead of wrapping.
uint32_t Runner::u32(const QString& text)
{
    const qint64 v = number(text);
    if (v < 0 || v > qint64(std::numeric_limits<uint32_t>::max()))
        throw StepError { QStringLiteral("out of range for 32 bits: '%1'").arg(text) };
    return uint32_t(v);
}

uint32_t Runner::commandId(const QString& text) const
{
    uint32_t id = 0;
    // The prefix alone decides. A name that starts with it is never tried as a number, so a
    // misspelt class is reported as such.
    if (text.startsWith(QLatin1String("ZCommand_"))) {
        if (classLookup && classLookup(text, &id))
            return id;
        throw StepError { QStringLiteral("unknown command class '%1'").arg(text) };
    }
    return u32(text);
}

// Created on first request and shared by the steps that follow, until resetParams drops the
// pointer. The runner never deletes the object.
testhost::TestCommandParams* Runner::pendingParams()
{
    if (!m_params)
        m_params = m_host->newParams();
    return m_params;
}

// Takes over the string, interface or array that raw holds and frees it, so call it once for each
// value read. Type 2 needs 4 readable bytes, every other type 8.
QString describeValue(uint32_t propId, const unsigned char* raw)
{
    const int size = propertyType(propId) == 2 ? 4 : 8;
    bool unwritten = true;
    // One byte that differs from the fill is enough to count as written, so an int set to 0 prints
    // 0.
    for (int i = 0; i < size; ++i)
        unwritten &= raw[i] == UnwrittenByte;
    if (unwritten)
        return QStringLiteral("unwritten");
    if (propertyType(propId) == 2) {
        int32_t v;
        std::memcpy(&v, raw, sizeof v);
        return QString::number(v);
    }
    void* p;
    // Copied instead of cast, since a byte buffer need not be aligned for a pointer.
    std::memcpy(&p, raw, sizeof p);
    if (!p)
        return QStringLiteral("null");
    switch (propertyType(propId)) {
    case 1: {
        // The text is copied before the string is freed.
        const QString text = QLatin1Char('"') + fromBstr(static_cast<BSTR>(p)) + QLatin1Char('"');
        SysFreeString(static_cast<BSTR>(p));
        return text;
    }
    case 4:
    case 5: {
        auto* object = static_cast<IUnknown*>(p);
        ComPtr<IROStrings> list;
        uint32_t count = 0;
        // QueryInterface gives list a reference of its own, so the reference that was handed over
        // can be released below while list is still tested.
        if (SUCCEEDED(object->QueryInterface(IID_IROStrings, list.putVoid())) && list)
            list->GetCount(&count);
        object->Release();
        return list ? QStringLiteral("items[%1]").arg(count) : QStringLiteral("object");
    }
    case 6:
        SafeArrayDestroy(static_cast<SAFEARRAY*>(p));
        return QStringLiteral("array");
    default:
        // Other types are printed as a plain decimal number and nothing is freed.
        return QString::number(qulonglong(reinterpret_cast<uintptr_t>(p)));
    }
}

QString helpText()
{
    QString text = QStringLiteral("usage: morane-host [FILE | - | --demo | --help]\n\n");
    // What a host must do itself (entry/entry.h) and this program does for it.
    text += QStringLiteral(
        "The host program carries out part of the host's contract for its host: it keeps\n"
        "the command target alive as long as the main-window sink, refreshes a command\n"
        "before it reads its properties, and frees the strings, interfaces and arrays it\n"
        "reads. 'state' refreshes and reads through the main-window sink (before one, the\n"
        "dispatcher); 'query' reads one key, without a refresh, through the application's\n"
        "dispatcher (_PdGetCmdDispatcher). Both reach the same values, and each value is\n"
        "handed out once per refresh: a 'query' after a 'state' reads 0.\n\nsteps:\n");
    // The map is sorted, so steps appear by name whatever order they registered in. Both texts go
    // into one arg call, so a %2 inside a usage text would not be replaced.
    for (const auto& [name, info] : stepTable())
        text += QStringLiteral("  %1\n      %2\n").arg(info.usage, info.help);
    text += QStringLiteral("\nkeys of doc open and doc set:\n") + describeStateKeys(documentKeys());
    text += QStringLiteral("\nkeys of view set:\n") + describeStateKeys(viewKeys());
    text += QStringLiteral("\nrecords in the call log (\"    record type=TYPE KEY=VALUE...\" under "
                           "the call): numbers in decimal, texts in double quotes (\\\" and \\\\ "
                           "escaped), rectangles X,Y,W,H, points X,Y, annotation handles #N or "
                           "empty, pointers set or null, byte arrays in hexadecimal, lists [A,B], "
                           "maps {KEY:VALUE}, no value none; the fields as handed, before the "
                           "host writes its answer:\n")
        + testhost::describeRecordForms()
        + QStringLiteral("  type=dialog (UiService.CreateDialog), type=filedialog "
                         "(UiService.ShowFileDialog): the parameter map's pairs KEY=\"VALUE\" in "
                         "order, params=object for another parameter object, int=N for a "
                         "dialog created with an integer\n");
    return text;
}

} // namespace mhost
