// Host state that several steps share: dialogs' answers and the clock.
#include <climits>

#include "testhost/ui.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// Registers set dialog, which scripts the test UI service for one dialog id, and clock, which
// moves r.clockMs. Answers, failures, ticks, data and page-selection results sit in separate
// containers keyed by the id, and each form of set dialog changes just the ones it concerns. The
// plain form parses all its words before it stores anything, so a bad word leaves the earlier
// script in place.
StepRegistrar setDialog(QStringLiteral("set dialog"),
    QStringLiteral("set dialog ID ANSWER|fail|refuse [tick] [KEY=VALUE]..."),
    QStringLiteral("what the host's dialog ID answers from now on: Exec returns ANSWER (1 OK, "
                   "2 Cancel, 6 Yes, 7 No), or with fail CreateDialog fails, or with refuse its "
                   "SetPageSelection refuses what it is handed; tick: the user "
                   "ticks the dialog's check box during Exec; the KEY=VALUE pairs are the data "
                   "the dialog writes when it answers 1 (16556: rows, cols)"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 2, 2 + 9);
        const qint64 id = Runner::number(args[0]);
        // Checked in 64 bits before the casts below: 4294967296 would otherwise wrap to dialog 0.
        if (id < 0 || id > qint64(UINT32_MAX))
            throw StepError { QStringLiteral("not a dialog id: '%1'").arg(args[0]) };
        testhost::TestUiService* ui = r.host().uiService();
        if (args[1] == QLatin1String("refuse")) {
            Runner::needArgs(args, 2, 2);
            // Only the page-selection result is set; what Exec answers for this dialog stays as it
            // was.
            ui->pageSelectionResults.insert(uint32_t(id), 1);
            r.print(QStringLiteral("dialog %1 refuses its pages").arg(id));
            return;
        }
        if (args[1] == QLatin1String("fail")) {
            Runner::needArgs(args, 2, 2);
            // Failing and answering exclude each other: this form drops the stored answer, and the
            // plain form below lifts the failure mark.
            ui->failingDialogs.insert(uint32_t(id));
            ui->dialogAnswers.remove(uint32_t(id));
            r.print(QStringLiteral("dialog %1 fails").arg(id));
            return;
        }
        const qint64 answer = Runner::number(args[1]);
        if (answer < INT_MIN || answer > INT_MAX)
            throw StepError { QStringLiteral("ANSWER out of range") };
        // These names decide which keys are accepted below and also the order in which the values
        // are printed.
        const QStringList fields = testhost::TestUiService::dialogDataFields(uint32_t(id));
        QHash<QString, int32_t> data;
        bool tick = false;
        for (const QString& pair : args.mid(2)) {
            if (pair == QLatin1String("tick")) {
                tick = true;
                continue;
            }
            const int eq = pair.indexOf(QLatin1Char('='));
            if (eq < 0)
                throw StepError { QStringLiteral("expected tick, not '%1'").arg(pair) };
            const QString key = pair.left(eq);
            // A missing '=' has been refused above, so eq <= 0 here means an empty key such as
            // "=5". "rows=3" gives eq 4, key "rows" and value 3.
            if (eq <= 0 || !fields.contains(key))
                throw StepError { QStringLiteral("dialog %1 writes no '%2'").arg(id).arg(pair) };
            const qint64 value = Runner::number(pair.mid(eq + 1));
            if (value < INT_MIN || value > INT_MAX)
                throw StepError { QStringLiteral("'%1' out of range").arg(pair) };
            // A key given twice keeps its last value.
            data.insert(key, int32_t(value));
        }
        ui->failingDialogs.remove(uint32_t(id));
        ui->dialogAnswers.insert(uint32_t(id), int(answer));
        if (!data.isEmpty())
            ui->dialogData.insert(uint32_t(id), data);
        if (tick)
            ui->tickingDialogs.insert(uint32_t(id));
        else
            ui->tickingDialogs.remove(uint32_t(id));
        QString line = QStringLiteral("dialog %1 answers %2%3")
                           .arg(id)
                           .arg(answer)
                           .arg(tick ? QStringLiteral(", its box ticked") : QString());
        // Walks the field list and not the hash, whose iteration order is not fixed, so the
        // printed line stays the same from run to run.
        for (const QString& field : fields)
            if (data.contains(field))
                line += QStringLiteral(" %1=%2").arg(field).arg(data.value(field));
        r.print(line);
    });

StepRegistrar clock(QStringLiteral("clock"), QStringLiteral("clock MS"),
    QStringLiteral("moves the host's clock on by MS milliseconds (it stands still otherwise); "
                   "prints the time now"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 1);
        const qint64 ms = Runner::number(args[0]);
        if (ms < 0 || ms > qint64(INT32_MAX))
            throw StepError { QStringLiteral("MS must be 0 to 2147483647") };
        // Steps add up: "clock 100" and then "clock 50" move the time on by 150. "clock 0" just
        // prints it.
        r.clockMs += ms;
        r.print(QStringLiteral("clock %1").arg(r.clockMs));
    });

} // namespace
} // namespace mhost
