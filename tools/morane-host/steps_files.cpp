// The host's file dialogs: set picker.
#include "testhost/ui.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

StepRegistrar setPicker(QStringLiteral("set picker"),
    QStringLiteral("set picker NAMES|cancel [index=N]"),
    QStringLiteral("what the host's file dialogs answer from now on: the chosen names joined by "
                   "\"|\" (confirmed), or cancel; index: the \"FilterIndex\" of the result"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 2);
        testhost::TestUiService* ui = r.host().uiService();
        QString index;
        if (args.size() == 2) {
            if (!args[1].startsWith(QLatin1String("index=")))
                throw StepError { QStringLiteral("unknown option '%1'").arg(args[1]) };
            const qint64 n = Runner::number(args[1].mid(6));
            if (n < 0 || n > INT32_MAX)
                throw StepError { QStringLiteral("index out of range") };
            index = QString::number(n);
        }
        if (args[0] == QLatin1String("cancel")) {
            ui->fileDialogAnswer = 0;
            ui->fileDialogNames.clear();
            r.print(QStringLiteral("file dialogs cancel"));
            return;
        }
        ui->fileDialogAnswer = 1;
        ui->fileDialogNames = args[0];
        ui->fileDialogResult.remove(QStringLiteral("FilterIndex"));
        if (!index.isEmpty())
            ui->fileDialogResult.insert(QStringLiteral("FilterIndex"), index);
        r.print(QStringLiteral("file dialogs choose %1").arg(args[0]));
    });

} // namespace
} // namespace mhost
