// Steps for the page-structure commands: the documents a path opens as a
// source, the file dropped on the document and the clipboard.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "testhost/editing.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// "KEY=VALUE" split, or throws for another form or key.
QPair<QString, QString> option(const QString& arg, const QStringList& keys)
{
    // Only the first '=' splits, so a value may hold more of them. "perm=0x10" gives "perm" and
    // "0x10"; "xfa" without '=' and "=5" are both refused.
    const int eq = arg.indexOf(QLatin1Char('='));
    const QString key = eq < 0 ? arg : arg.left(eq);
    if (eq <= 0 || !keys.contains(key))
        throw StepError { QStringLiteral("unknown option '%1'").arg(arg) };
    return { key, arg.mid(eq + 1) };
}

// Each run makes a new document and puts it in place of the one stored for PATH, so options that
// are not repeated fall back to the document's defaults.
StepRegistrar setFile(QStringLiteral("set file"),
    QStringLiteral("set file PATH [xfa=0|1] [security=N] [perm=BITS]"),
    QStringLiteral("the document the host's OpenDocument opens for PATH from now on (named after "
                   "the file in the call log): an XFA form, its security type, its permission "
                   "bits; a path never set opens nothing"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 4);
        const QString path = args[0];
        // The name is what follows the last slash: "/tmp/a/b.pdf" gives "b.pdf", and a path
        // without a slash is used whole.
        auto* document
            = r.host().adopt(new testhost::TestDocument(path.section(QLatin1Char('/'), -1)));
        for (const QString& arg : args.mid(1)) {
            // option() throws for any other key, so the last branch below can only be perm. An
            // option given twice keeps its last value.
            const auto kv = option(
                arg, { QStringLiteral("xfa"), QStringLiteral("security"), QStringLiteral("perm") });
            const qint64 v = Runner::number(kv.second);
            if (kv.first == QLatin1String("xfa")) {
                if (v < 0 || v > 1)
                    throw StepError { QStringLiteral("xfa must be 0 or 1") };
                document->xfa = int(v);
            } else if (kv.first == QLatin1String("security")) {
                if (v < 0 || v > 16)
                    throw StepError { QStringLiteral("security must be 0 to 16") };
                document->securityType = int(v);
            } else {
                // The check is made in 64 bits, before the cast to uint32_t could cut off high
                // bits.
                if (v < 0 || v > qint64(UINT32_MAX))
                    throw StepError { QStringLiteral("perm out of range") };
                document->permissions = uint32_t(v);
            }
        }
        // Stored only after all options have passed, so a bad one leaves the earlier document for
        // PATH in place. The key is the full path: two paths ending in the same file name stay
        // separate, though their documents share a name.
        r.host().app()->sourceDocuments.insert(path, document);
        r.print(QStringLiteral("file %1 opens as %2 xfa=%3 security=%4 perm=0x%5")
                    .arg(path, document->objectName())
                    .arg(document->xfa)
                    .arg(document->securityType)
                    .arg(document->permissions, 0, 16));
    });

StepRegistrar setDropped(QStringLiteral("set dropped"), QStringLiteral("set dropped PATH|none"),
    QStringLiteral("the file dropped on the active document (its page selection's GetDroppedFile)"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 1);
        // Each cast passes null on, so a missing document, a document of another class and a
        // missing page selection all end in the one error below.
        auto* document = dynamic_cast<testhost::TestDocument*>(r.host().app()->activeDocument);
        auto* selection = document
            ? dynamic_cast<testhost::TestPageSelection*>(document->pageSelection)
            : nullptr;
        if (!selection)
            throw StepError { QStringLiteral("no active document: open one first") };
        // "none" is stored as an empty name, and the line printed below tells the two cases apart
        // by that emptiness.
        selection->droppedFile = args[0] == QLatin1String("none") ? QString() : args[0];
        r.print(selection->droppedFile.isEmpty()
                ? QStringLiteral("nothing dropped")
                : QStringLiteral("dropped %1").arg(selection->droppedFile));
    });

StepRegistrar setClipboard(QStringLiteral("set clipboard"),
    QStringLiteral("set clipboard [text=TEXT] [html=TEXT] [image] | empty"),
    QStringLiteral("what the system clipboard holds from now on: a text (text= an empty one), "
                   "an HTML text, a picture, any mix of them, or nothing"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 3);
        // The application object may be one without a GUI, and the clipboard belongs to
        // QGuiApplication, so this check comes before any use of it.
        auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        if (!gui)
            throw StepError { QStringLiteral("no clipboard here") };
        // "empty" is taken only on its own; next to other words it reaches the error branch of the
        // loop.
        if (args.size() == 1 && args[0] == QLatin1String("empty")) {
            QGuiApplication::clipboard()->clear();
            r.print(QStringLiteral("clipboard empty"));
            return;
        }
        // Owned by this step until setMimeData() hands it to the clipboard, which is why the error
        // branch deletes it before throwing.
        auto* mime = new QMimeData;
        QStringList held;
        for (const QString& arg : args) {
            if (arg == QLatin1String("image")) {
                mime->setImageData(QImage(2, 2, QImage::Format_RGB32));
                held << QStringLiteral("a picture");
            } else if (arg.startsWith(QLatin1String("html="))) {
                // 5 is the length of "html=", and of "text=" below. Text, HTML and picture are
                // separate formats of one object, so setting one keeps the others.
                mime->setHtml(arg.mid(5));
                held << QStringLiteral("HTML \"%1\"").arg(arg.mid(5));
            } else if (arg.startsWith(QLatin1String("text="))) {
                mime->setText(arg.mid(5));
                held << QStringLiteral("text \"%1\"").arg(arg.mid(5));
            } else {
                delete mime;
                throw StepError {
                    QStringLiteral("expected text=TEXT, html=TEXT, image or empty, not '%1'").arg(arg)
                };
            }
        }
        // Replaces all the clipboard held; contents from an earlier step are not merged in.
        QGuiApplication::clipboard()->setMimeData(mime);
        r.print(QStringLiteral("clipboard holds %1").arg(held.join(QStringLiteral(" and "))));
    });

} // namespace
} // namespace mhost
