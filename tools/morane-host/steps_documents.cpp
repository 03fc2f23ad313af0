// Documents and tools: doc open, doc close, set tool.
#include "testhost/editing.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// "key=value" options of a step, each key at most once and from `known`.
QHash<QString, qint64> options(const QStringList& args, const QStringList& known)
{
    QHash<QString, qint64> out;
    for (const QString& arg : args) {
        const int eq = arg.indexOf(QLatin1Char('='));
        const QString key = arg.left(eq);
        if (eq <= 0 || !known.contains(key))
            throw StepError { QStringLiteral("unknown option '%1'").arg(arg) };
        if (out.contains(key))
            throw StepError { QStringLiteral("option '%1' given twice").arg(key) };
        out.insert(key, Runner::number(arg.mid(eq + 1)));
    }
    return out;
}

int flagOption(const QHash<QString, qint64>& opts, const QString& key)
{
    const qint64 v = opts.value(key, 0);
    if (v != 0 && v != 1)
        throw StepError { QStringLiteral("%1 must be 0 or 1").arg(key) };
    return int(v);
}

StepRegistrar docOpen(QStringLiteral("doc open"),
    QStringLiteral("doc open NAME pages=N [perm=BITS] [security=N] [readonly=0|1] [xfa=0|1] "
                   "[modified=0|1] [restricted=0|1] [guard=0|1] [lock=0|1]"),
    QStringLiteral("a document and its view, made the active ones; restricted: its permission "
                   "bits are enforced, guard: its operation guard restricts, lock: it is locked "
                   "for edits"),
    [](Runner& r, const QStringList& args) {
        if (args.isEmpty() || args.first().contains(QLatin1Char('=')))
            throw StepError { QStringLiteral("a document name is needed") };
        const QHash<QString, qint64> opts = options(args.mid(1),
            { "pages", "perm", "security", "readonly", "xfa", "modified", "restricted", "guard",
                "lock" });
        if (!opts.contains(QStringLiteral("pages")))
            throw StepError { QStringLiteral("pages=N is needed") };
        const qint64 pages = opts.value(QStringLiteral("pages"));
        if (pages < 1 || pages > 100000)
            throw StepError { QStringLiteral("pages must be 1 to 100000") };
        const qint64 perm = opts.value(QStringLiteral("perm"), 0xF3C);
        if (perm < 0 || perm > 0xFFFFFFFFll)
            throw StepError { QStringLiteral("perm must fit in 32 bits") };
        const qint64 security = opts.value(QStringLiteral("security"), 0);
        if (security < INT32_MIN || security > INT32_MAX)
            throw StepError { QStringLiteral("security out of range") };
        const int readOnly = flagOption(opts, QStringLiteral("readonly"));
        const int xfa = flagOption(opts, QStringLiteral("xfa"));
        const int modified = flagOption(opts, QStringLiteral("modified"));
        const int restricted = flagOption(opts, QStringLiteral("restricted"));
        const int guard = flagOption(opts, QStringLiteral("guard"));
        const int lock = flagOption(opts, QStringLiteral("lock"));

        testhost::TestHost::OpenDocument d = r.host().openDocument(args.first(), int(pages));
        d.document->permissions = uint32_t(perm);
        d.document->securityType = int(security);
        d.document->readOnly = readOnly;
        d.document->canModify = readOnly ? 0 : 1;
        d.document->xfa = xfa;
        d.document->contentChanged = modified;
        d.document->permissionRestricted = restricted;
        d.guard->restricted = guard;
        d.lock->locked = lock;
        r.print(QStringLiteral("document %1 pages=%2 perm=0x%3 active")
                    .arg(args.first())
                    .arg(pages)
                    .arg(uint32_t(perm), 0, 16));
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
