#include "tools/morane-host/scenario.h"

#include <cstring>

#include "framework/host/strings.h"
#include "platform/os/clock.h"
#include "testhost/hostobject.h"

namespace mhost {

std::map<QString, StepInfo>& stepTable()
{
    static std::map<QString, StepInfo> table;
    return table;
}

StepRegistrar::StepRegistrar(
    const QString& name, const QString& usage, const QString& help, StepFn fn)
{
    stepTable()[name] = StepInfo { usage, help, std::move(fn) };
}

Runner::Runner(QTextStream& out)
    : classLookup(lookupCommandClass)
    , m_out(out)
    , m_host(std::make_unique<testhost::TestHost>())
{
    // The host has its settings store from the start, as a real host does.
    m_host->installSettings();
    // Time stands still unless a scenario moves it, so every run prints the same.
    zos::setTestClock([this] { return clockMs; });
}

Runner::~Runner()
{
    zos::setTestClock(nullptr);
    for (auto it = cleanups.rbegin(); it != cleanups.rend(); ++it)
        (*it)();
    if (m_mainSink)
        m_mainSink->Release();
    if (m_global)
        m_global->Release();
}

int Runner::runScript(const QString& text)
{
    for (const QString& line : text.split(QLatin1Char('\n')))
        runLine(line);
    m_out.flush();
    return m_failed ? 1 : 0;
}

void Runner::runLine(const QString& raw)
{
    QString line = raw;
    const int hash = line.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        line.truncate(hash);
    line = line.trimmed();
    if (line.isEmpty())
        return;
    m_out << "> " << line << '\n';
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString name = words.first();
    QStringList args = words.mid(1);
    // Two-word steps ("set param", "doc open") are registered under both words.
    if (args.size() && stepTable().count(name + QLatin1Char(' ') + args.first())) {
        name += QLatin1Char(' ') + args.takeFirst();
    }
    auto it = stepTable().find(name);
    try {
        if (it == stepTable().end())
            throw StepError { QStringLiteral("unknown step '%1'").arg(name) };
        it->second.run(*this, args);
    } catch (const StepError& e) {
        print(QStringLiteral("error: ") + e.message);
        m_failed = true;
    }
    m_out.flush();
}

void Runner::needArgs(const QStringList& args, int min, int max)
{
    if (args.size() < min || args.size() > max)
        throw StepError { QStringLiteral("wrong number of arguments") };
}

qint64 Runner::number(const QString& text)
{
    bool ok = false;
    qint64 v = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
        ? qint64(text.mid(2).toULongLong(&ok, 16))
        : text.startsWith(QLatin1String("-0x"), Qt::CaseInsensitive)
        ? -qint64(text.mid(3).toULongLong(&ok, 16))
        : text.toLongLong(&ok, 10);
    if (!ok)
        throw StepError { QStringLiteral("not a number: '%1'").arg(text) };
    return v;
}

uint32_t Runner::commandId(const QString& text) const
{
    uint32_t id = 0;
    if (text.startsWith(QLatin1String("ZCommand_"))) {
        if (classLookup && classLookup(text, &id))
            return id;
        throw StepError { QStringLiteral("unknown command class '%1'").arg(text) };
    }
    return uint32_t(number(text));
}

testhost::TestCommandParams* Runner::pendingParams()
{
    if (!m_params)
        m_params = m_host->newParams();
    return m_params;
}

QString describeValue(uint32_t propId, const unsigned char* raw)
{
    const int size = propertyType(propId) == 2 ? 4 : 8;
    bool unwritten = true;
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
    std::memcpy(&p, raw, sizeof p);
    if (!p)
        return QStringLiteral("null");
    switch (propertyType(propId)) {
    case 1: {
        const QString text = QLatin1Char('"') + fromBstr(static_cast<BSTR>(p)) + QLatin1Char('"');
        SysFreeString(static_cast<BSTR>(p));
        return text;
    }
    case 4:
    case 5: {
        auto* object = static_cast<IUnknown*>(p);
        ComPtr<IROStrings> list;
        uint32_t count = 0;
        if (SUCCEEDED(object->QueryInterface(IID_IROStrings, list.putVoid())) && list)
            list->GetCount(&count);
        object->Release();
        return list ? QStringLiteral("items[%1]").arg(count) : QStringLiteral("object");
    }
    case 6:
        SafeArrayDestroy(static_cast<SAFEARRAY*>(p));
        return QStringLiteral("array");
    default:
        return QString::number(qulonglong(reinterpret_cast<uintptr_t>(p)));
    }
}

QString helpText()
{
    QString text = QStringLiteral("usage: morane-host [FILE | - | --demo | --help]\n\nsteps:\n");
    for (const auto& [name, info] : stepTable())
        text += QStringLiteral("  %1\n      %2\n").arg(info.usage, info.help);
    text += QStringLiteral("\nkeys of doc open and doc set:\n") + describeStateKeys(documentKeys());
    text += QStringLiteral("\nkeys of view set:\n") + describeStateKeys(viewKeys());
    return text;
}

} // namespace mhost
