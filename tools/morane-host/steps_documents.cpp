// Documents and tools: doc open, doc close, set tool.
#include "testhost/editing.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

StepRegistrar docOpen(QStringLiteral("doc open"),
    QStringLiteral("doc open NAME pages=N [KEY=VALUE...]"),
    QStringLiteral("a document and its view, made the active ones, with the keys of doc set "
                   "(listed below)"),
    [](Runner& r, const QStringList& args) {
        if (args.isEmpty() || args.first().contains(QLatin1Char('=')))
            throw StepError { QStringLiteral("a document name is needed") };
        QStringList keys;
        qint64 pages = 0;
        bool havePages = false;
        for (const QString& arg : args.mid(1)) {
            if (!arg.startsWith(QLatin1String("pages="))) {
                keys << arg;
                continue;
            }
            if (havePages)
                throw StepError { QStringLiteral("option 'pages' given twice") };
            havePages = true;
            pages = Runner::number(arg.mid(6));
        }
        if (!havePages)
            throw StepError { QStringLiteral("pages=N is needed") };
        if (pages < 1 || pages > 100000)
            throw StepError { QStringLiteral("pages must be 1 to 100000") };
        applyStateKeys(r, documentKeys(), keys, false);

        r.host().openDocument(args.first(), int(pages));
        applyStateKeys(r, documentKeys(), keys);
        r.print(QStringLiteral("document %1 pages=%2 perm=0x%3 active")
                    .arg(args.first())
                    .arg(pages)
                    .arg(activeTestDocument(r)->permissions, 0, 16));
    });

StepRegistrar docClose(QStringLiteral("doc close"), QStringLiteral("doc close"),
    QStringLiteral("no active document or view any more"), [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 0, 0);
        if (!r.host().app()->activeDocument)
            throw StepError { QStringLiteral("no active document") };
        r.host().closeDocument();
        r.print(QStringLiteral("no active document"));
    });

StepRegistrar setTool(QStringLiteral("set tool"), QStringLiteral("set tool N"),
    QStringLiteral("the main window's current tool (0 = none)"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 1);
        const qint64 tool = Runner::number(args.first());
        if (tool < INT32_MIN || tool > INT32_MAX)
            throw StepError { QStringLiteral("tool out of range") };
        hostMainWindow(r)->tool = int(tool);
        r.print(QStringLiteral("tool %1").arg(tool));
    });

} // namespace
} // namespace mhost
