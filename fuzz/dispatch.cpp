// State queries and executes with any key, flags and order, through the
// main-window sink and the application's dispatcher, after the sink
// registered every command. The executes carry parameter maps filled from the
// input (the properties, keyed values, named values and trigger properties
// the command bodies read), and the host answers as the input scripts it: its
// document and view in any state the host program can set, the operations it
// can script, dialogs, file dialogs and pickers.
#include <QTextStream>
#include <limits>
#include <optional>

#include "entry/entry.h"
#include "framework/app_sink.h"
#include "framework/cmditem.h"
#include "framework/command_table.h"
#include "fuzz/harness.h"
#include "fuzz/options.h"
#include "testhost/answers.h"
#include "testhost/ui.h"
#include "tools/morane-host/scenario.h"

namespace {

uint32_t commandId(FuzzedDataProvider& data, const morane::CommandTable& table)
{
    // Mostly ids the table has, sometimes any.
    if (data.ConsumeIntegralInRange(0, 7) == 0)
        return data.ConsumeIntegral<uint32_t>();
    const size_t count = size_t(table.end() - table.begin());
    return table.begin()[data.ConsumeIntegralInRange<size_t>(0, count - 1)].id;
}

uint32_t propertyId(FuzzedDataProvider& data)
{
    static const uint32_t props[] = { PropRefresh, PropRelease, PropVisible, PropEnabled,
        PropChecked, PropValue, PropListIndex, PropListItems, PropText, PropString102,
        PropString104, PropInteger201, PropInterface402, PropInterface501, PropArray601 };
    if (data.ConsumeIntegralInRange(0, 15) == 0)
        return data.ConsumeIntegral<uint16_t>();
    return data.PickValueInArray(props);
}

// Numbers at the limits a body must take, sometimes any.
qint64 number(FuzzedDataProvider& data, qint64 min = std::numeric_limits<int32_t>::min(),
    qint64 max = std::numeric_limits<int32_t>::max())
{
    switch (data.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return min;
    case 1:
        return max;
    case 2:
        return qBound(min, qint64(0), max);
    case 3:
        return qBound(min, qint64(1), max);
    case 4:
        return qBound(min, qint64(-1), max);
    case 5:
        return qBound(min, qint64(data.ConsumeIntegralInRange(-4, 16)), max);
    default:
        return data.ConsumeIntegralInRange(min, max);
    }
}

// Texts as a host hands them over: file names and paths (drive colons, "..",
// very long ones), and any code units.
QString text(FuzzedDataProvider& data)
{
    static const char* const shapes[] = { "", "a.pdf", "/tmp/a.pdf", "C:\\Users\\a\\b.pdf",
        "c:", ":", "::", "..", "../..", "/../../etc/passwd", "a/../../b.ofd", "\\\\server\\share",
        "file:///tmp/a.pdf", "1", "-1", "0x7fffffff", "zm_scan", "pdf", "ofd", " ", "a b" };
    switch (data.ConsumeIntegralInRange(0, 5)) {
    case 0:
    case 1:
        return QString::fromUtf8(data.PickValueInArray(shapes));
    case 2: {
        // Past the lengths a path or a buffer of the host's usually has.
        static const int lengths[] = { 255, 256, 259, 260, 261, 1024, 4096, 32767, 32768, 65536 };
        QString unit = QString::fromUtf8(data.PickValueInArray(shapes));
        if (unit.isEmpty())
            unit = QStringLiteral("a");
        const int length = data.ConsumeBool() ? data.PickValueInArray(lengths)
                                              : data.ConsumeIntegralInRange(1, 70000);
        QString out = unit.repeated(length / unit.size() + 1);
        out.truncate(length);
        return out;
    }
    default: {
        QString out = mfuzz::wideText(data, 48);
        if (data.ConsumeBool())
            out += data.ConsumeBool() ? QStringLiteral(".pdf") : QStringLiteral(".ofd");
        return out;
    }
    }
}

QVariant value(FuzzedDataProvider& data)
{
    switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return data.ConsumeBool();
    case 1:
        return text(data);
    default:
        return int(number(data));
    }
}

// What a parameter map of one execute holds.
testhost::TestCommandParams* fuzzedParams(
    FuzzedDataProvider& data, testhost::TestHost& host, uint32_t cmdId)
{
    if (data.ConsumeIntegralInRange(0, 3) == 0)
        return nullptr;
    testhost::TestCommandParams* params = host.newParams();
    static const uint32_t props[] = { PropValue, PropListIndex, PropText, PropString102,
        PropString104, PropInteger201, PropChecked, PropListItems };
    static const char16_t* const names[] = { u"businessFrom", u"shellEntryType", u"SaveFilePath",
        u"_tarvo_CommandExecMask", u"OnlyCloudTab", u"entrance", u"path", u"" };
    static const char16_t* const triggers[]
        = { u"id", u"QueryKeyword", u"zpopupfunc_source", u"filetype", u"entrance" };
    const int count = data.ConsumeIntegralInRange(0, 6);
    for (int i = 0; i < count; ++i) {
        switch (data.ConsumeIntegralInRange(0, 4)) {
        case 0: {
            const uint32_t prop = data.ConsumeIntegralInRange(0, 7) == 0
                ? data.ConsumeIntegral<uint16_t>()
                : data.PickValueInArray(props);
            params->properties.insert(prop, value(data));
            break;
        }
        case 1: {
            // A key of this command or of another one its body reads.
            const uint32_t prop = data.PickValueInArray(props);
            const uint32_t of = data.ConsumeBool() ? cmdId : data.ConsumeIntegral<uint16_t>();
            params->keyed.insert(commandKey(prop, of & 0xFFFF), value(data));
            break;
        }
        case 2:
            params->keyed.insert(0x0104A41B, text(data));
            break;
        case 3:
            params->values.insert(QString::fromUtf16(data.PickValueInArray(names)), value(data));
            break;
        default:
            params->triggerProperties.insert(
                QString::fromUtf16(data.PickValueInArray(triggers)), value(data));
            break;
        }
    }
    return params;
}

// The host program's keys for document and view states, in a fixed order.
struct StateKeys {
    std::vector<const mhost::StateKey*> document;
    std::vector<const mhost::StateKey*> view;
};
const StateKeys& stateKeys()
{
    static const StateKeys keys = [] {
        StateKeys k;
        for (const auto& entry : mhost::documentKeys())
            k.document.push_back(&entry.second);
        for (const auto& entry : mhost::viewKeys())
            k.view.push_back(&entry.second);
        return k;
    }();
    return keys;
}

void applyStateKey(FuzzedDataProvider& data, mhost::Runner& runner)
{
    const StateKeys& keys = stateKeys();
    const auto& table = data.ConsumeBool() ? keys.document : keys.view;
    if (table.empty())
        return;
    const mhost::StateKey* key = table[data.ConsumeIntegralInRange<size_t>(0, table.size() - 1)];
    try {
        if (key->applyText)
            key->applyText(runner, text(data));
        else if (key->apply)
            key->apply(runner, number(data, key->min, key->max));
    } catch (const mhost::StepError&) {
        // A key the host's present state cannot take, as the host program reports it.
    }
}

// A value written as the host program's set host step takes it for that form.
QString answerText(FuzzedDataProvider& data, testhost::AnswerForm form)
{
    using F = testhost::AnswerForm;
    auto n = [&data] { return QString::number(number(data)); };
    auto quoted = [&data] { return QLatin1Char('"') + text(data).left(300) + QLatin1Char('"'); };
    switch (form) {
    case F::Flag:
        return data.ConsumeIntegralInRange(0, 7) ? QString::number(data.ConsumeBool()) : n();
    case F::Decimal: {
        static const char* const odd[]
            = { "0.5", "-0.5", "1e308", "-1e308", "1e-320", "nan", "inf", "-inf", "2147483648.5" };
        return data.ConsumeBool() ? QString::fromLatin1(data.PickValueInArray(odd)) : n();
    }
    case F::Text:
        return quoted();
    case F::Texts: {
        QStringList texts;
        const int count = data.ConsumeIntegralInRange(0, 4);
        for (int i = 0; i < count; ++i)
            texts << text(data).left(100).remove(QLatin1Char('|'));
        return QLatin1Char('"') + texts.join(QLatin1Char('|')) + QLatin1Char('"');
    }
    case F::Point:
        return n() + QLatin1Char(',') + n();
    case F::Rect:
        return n() + QLatin1Char(',') + n() + QLatin1Char(',') + n() + QLatin1Char(',') + n();
    case F::Numbers: {
        QStringList numbers;
        const int count = data.ConsumeIntegralInRange(1, 9);
        for (int i = 0; i < count; ++i)
            numbers << n();
        return numbers.join(QLatin1Char(','));
    }
    default:
        return n();
    }
}

// One host operation answers as the input says, through the table the host
// program's set host step uses.
void scriptAnswer(FuzzedDataProvider& data)
{
    const testhost::AnswerPair* begin = testhost::answerPairsBegin();
    const size_t count = size_t(testhost::answerPairsEnd() - begin);
    if (count == 0)
        return;
    const testhost::AnswerPair& pair = begin[data.ConsumeIntegralInRange<size_t>(0, count - 1)];
    const QString name = QLatin1String(pair.object) == QLatin1String("<doc>")
        ? QStringLiteral("Document")
        : QString::fromLatin1(pair.object);
    testhost::HostObject* object = testhost::HostObject::findByName(name);
    if (!object)
        return;
    const QString value = data.ConsumeIntegralInRange(0, 15) == 0 ? QStringLiteral("clear")
                                                                  : answerText(data, pair.form);
    testhost::scriptAnswer(*object, QString::fromLatin1(pair.operation), value);
}

// What the user does in the dialogs, file dialogs and pickers the bodies open.
void scriptDialogs(
    FuzzedDataProvider& data, testhost::TestUiService* ui, testhost::TestApplication* app)
{
    static const uint32_t dialogs[] = { 0x3000, 0x4004, 0x4008, 0x4034, 0x4069, 16385, 16386, 16388,
        16392, 16404, 16407, 16408, 16421, 16432, 16437, 16448, 16452, 16471, 16484, 16486, 16537,
        16551, 16555, 16556, 20480, 20602 };
    static const int answers[] = { 1, 0, 2, -1, 6, 7 };
    switch (data.ConsumeIntegralInRange(0, 4)) {
    case 0: {
        // Every dialog answers alike, as a user who always confirms or cancels.
        const int answer = data.ConsumeBool() ? data.PickValueInArray(answers) : int(number(data));
        for (uint32_t id : dialogs)
            ui->dialogAnswers.insert(id, answer);
        break;
    }
    case 1: {
        const uint32_t id = data.PickValueInArray(dialogs);
        switch (data.ConsumeIntegralInRange(0, 3)) {
        case 0:
            ui->failingDialogs.insert(id);
            break;
        case 1:
            ui->tickingDialogs.insert(id);
            break;
        case 2:
            ui->pageSelectionResults.insert(id, data.ConsumeBool() ? E_FAIL : S_FALSE);
            break;
        default:
            // What the dialog writes back on OK.
            for (const QString& field : testhost::TestUiService::dialogDataFields(id))
                ui->dialogData[id].insert(field, int32_t(number(data)));
            ui->dialogAnswers.insert(id, 1);
            break;
        }
        break;
    }
    case 2:
        ui->fileDialogAnswer = data.ConsumeBool() ? int(data.ConsumeBool()) : int(number(data));
        ui->fileDialogNames = text(data);
        if (data.ConsumeBool())
            ui->fileDialogResult.insert(QStringLiteral("FilterIndex"), text(data));
        break;
    case 3:
        ui->fileDialogQueue.append(text(data));
        break;
    default:
        app->pickerPath = text(data);
        if (data.ConsumeBool())
            app->pickerFilterIndex = text(data);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    mfuzz::fastSchedule(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    // Nothing here reads the call log; writing it was a large part of an input.
    testhost::CallLog::setEnabled(false);
    const mfuzz::Stage& stage = mfuzz::stage();
    mfuzz::Input input;
    testhost::TestHost& host = mfuzz::host();
    // The host program's runner sets host states; most inputs set none.
    QString printed;
    std::optional<QTextStream> out;
    std::optional<mhost::Runner> runner;
    auto stateRunner = [&]() -> mhost::Runner& {
        if (!runner)
            runner.emplace(out.emplace(&printed), host);
        return *runner;
    };
    if (data.ConsumeBool())
        mfuzz::fuzzedDocument(data);
    else
        mfuzz::withoutDocument();
    stage.main.window->tool = data.ConsumeIntegralInRange(-1, 120);
    stage.main.window->pointerMode = data.ConsumeIntegralInRange(-1, 8);
    stage.main.commandTarget->executeResult = data.PickValueInArray<HRESULT>(
        { S_OK, S_FALSE, 2, S_CMD_NOTHANDLED, E_FAIL, DISP_E_MEMBERNOTFOUND_2 });

    IActionTarget* sink = stage.mainSink;
    ICommandDispatcherEx* dispatcher = morane::_PdGetCmdDispatcher(host.app());
    const morane::CommandTable table = morane::commandTable();
    std::vector<uint32_t> touched;

    while (data.remaining_bytes() > 0) {
        const int op = data.ConsumeIntegralInRange(0, 9);
        if (op <= 1) {
            const uint32_t key = commandKey(propertyId(data), commandId(data, table) & 0xFFFF);
            const bool toOut = data.ConsumeIntegralInRange(0, 7) != 0;
            uint64_t raw = 0;
            touched.push_back(key & 0xFFFF);
            const HRESULT r = op == 0
                ? sink->QueryCommandState(0, key, 0, toOut ? &raw : nullptr)
                : dispatcher->QueryCommandState(0, key, 0, toOut ? &raw : nullptr);
            const uint32_t prop = key >> 16;
            if (r == S_OK && prop != PropRefresh && prop != PropRelease)
                ZCmdItem::freeValue(prop, raw);
        } else if (op <= 5) {
            const uint32_t id = commandId(data, table);
            const uint32_t flags = data.ConsumeBool() ? 0 : data.ConsumeIntegral<uint32_t>();
            const int64_t hostArg = data.ConsumeBool() ? 0 : data.ConsumeIntegral<int64_t>();
            testhost::TestCommandParams* params = fuzzedParams(data, host, id);
            touched.push_back(id);
            if (op <= 3)
                sink->ExecuteCommand(hostArg, id, flags, params);
            else
                dispatcher->ExecuteCommand(hostArg, id, flags, params);
        } else if (op == 6) {
            applyStateKey(data, stateRunner());
        } else if (op == 7) {
            scriptAnswer(data);
        } else {
            scriptDialogs(data, stage.ui, host.app());
        }
    }
    mfuzz::releaseHeldValues(sink, touched);
    return 0;
}
