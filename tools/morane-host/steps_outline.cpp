// The active document's outline: outline TITLE@PAGE[!] ... | none.
#include <limits>

#include "testhost/document.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// Registers outline, which replaces the nodes of the active document's outline or takes the
// outline away. All arguments are parsed into a local list first, so a malformed one leaves the
// old outline as it was.
StepRegistrar outline(QStringLiteral("outline"), QStringLiteral("outline TITLE@PAGE[!] ... | none"),
    QStringLiteral("the top-level nodes of the active document's outline, in order (PAGE 0-based; "
                   "'!' marks a node that is not usable); no nodes: an empty outline; none: the "
                   "document has no outline"),
    [](Runner& r, const QStringList& args) {
        testhost::TestDocument* document = activeTestDocument(r);
        // Compares the whole argument list, so "none" counts only when it stands alone.
        if (args == QStringList { QStringLiteral("none") }) {
            document->outline = nullptr;
            r.print(QStringLiteral("outline none"));
            return;
        }
        QVector<testhost::TestOutline::Node> nodes;
        for (const QString& arg : args) {
            QString text = arg;
            // The mark has to go before the page is read, as it would end up in the number.
            const bool unusable = text.endsWith(QLatin1Char('!'));
            if (unusable)
                text.chop(1);
            // The last '@' splits, so a title may hold others: "Q@A@3!" becomes title "Q@A", page
            // 3, not usable.
            const int at = text.lastIndexOf(QLatin1Char('@'));
            if (at <= 0 || at == text.size() - 1)
                throw StepError { QStringLiteral("not TITLE@PAGE: '%1'").arg(arg) };
            const qint64 page = Runner::number(text.mid(at + 1));
            if (page < std::numeric_limits<int32_t>::min()
                || page > std::numeric_limits<int32_t>::max())
                throw StepError { QStringLiteral("page out of range: '%1'").arg(arg) };
            nodes.append({ text.left(at), int32_t(page), !unusable });
        }
        auto* outline = dynamic_cast<testhost::TestOutline*>(document->outline);
        if (!outline) {
            outline = r.host().adopt(new testhost::TestOutline);
            document->outline = outline;
        }
        // An outline already there is kept and gets new nodes. Without arguments the list is
        // empty, but the outline exists.
        outline->nodes = nodes;
        r.print(QStringLiteral("outline: %1 node(s)").arg(nodes.size()));
    });

} // namespace
} // namespace mhost
