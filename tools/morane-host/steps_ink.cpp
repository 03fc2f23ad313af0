// Ink steps: pen LIST V ... (the annotation manager's lists of pen values and
// correction-fluid line styles).
#include <QColor>

#include "testhost/annotmanager.h"
#include "testhost/editing.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// Registers pen, which replaces one of four lists on the active document's annotation manager;
// inkManager() throws when there is no document or manager to take it. The values go into local
// vectors, and just the one for the named list is filled and assigned at the end, so a bad value
// leaves the manager's list as it was. The first value after the list name becomes index 0.
testhost::TestAnnotationManager* inkManager(Runner& r)
{
    auto* document = dynamic_cast<testhost::TestDocument*>(r.host().app()->activeDocument);
    auto* m = document ? dynamic_cast<testhost::TestAnnotationManager*>(document->annotationManager)
                       : nullptr;
    if (!m)
        throw StepError { QStringLiteral("no annotation manager: open a document first") };
    return m;
}

StepRegistrar pen(QStringLiteral("pen"),
    QStringLiteral("pen colors|opacities|widths|cfstyles V ..."),
    QStringLiteral("the values the annotation manager gives for the list indexes 0, 1, ... of "
                   "the ink pen, or the correction fluid's line styles (colours as 0xRRGGBB; "
                   "'-' = no value)"),
    [](Runner& r, const QStringList& args) {
        // The list name alone is enough: "pen widths" sets an empty list. The upper limit counts
        // the name, leaving room for 63 values.
        Runner::needArgs(args, 1, 64);
        testhost::TestAnnotationManager* m = inkManager(r);
        const QString list = args[0];
        // Checked up front because the branches below end in a plain else: widths in the loop,
        // cfstyles in the assignment.
        if (list != QLatin1String("colors") && list != QLatin1String("opacities")
            && list != QLatin1String("widths") && list != QLatin1String("cfstyles"))
            throw StepError { QStringLiteral("unknown list '%1'").arg(list) };
        QVector<QColor> colours;
        QVector<uint16_t> opacities;
        QVector<uint32_t> widths;
        QVector<int> styles;
        for (const QString& v : args.mid(1)) {
            const bool none = v == QLatin1String("-");
            // '-' must not reach the number parser; the 0 is a placeholder that the branches below
            // replace with their own mark for no value.
            const qint64 n = none ? 0 : Runner::number(v);
            if (list == QLatin1String("colors")) {
                if (!none && (n < 0 || n > 0xFFFFFF))
                    throw StepError { QStringLiteral("a colour is 0 to 0xFFFFFF") };
                // An invalid QColor stands for no value and so stays distinct from black, which is
                // 0.
                colours.append(none ? QColor() : QColor(QRgb(n)));
            } else if (list == QLatin1String("opacities")) {
                // The limit stops one short of the type's maximum, since 65535 marks no value.
                if (!none && (n < 0 || n > 65534))
                    throw StepError { QStringLiteral("an opacity is 0 to 65534") };
                opacities.append(none ? uint16_t(65535) : uint16_t(n));
            } else if (list == QLatin1String("cfstyles")) {
                if (!none && (n < 0 || n > 0x7FFFFFFF))
                    throw StepError { QStringLiteral("a line style is 0 to 2147483647") };
                // -1 lies outside the accepted range, so it cannot be mistaken for a style.
                styles.append(none ? -1 : int(n));
            } else {
                // Compared in 64 bits; the largest width is one below 0xFFFFFFFF, the mark for no
                // value.
                if (!none && (n < 0 || n > 0xFFFFFFFEll))
                    throw StepError { QStringLiteral("a width is 0 to 4294967294") };
                widths.append(none ? 0xFFFFFFFFu : uint32_t(n));
            }
        }
        if (list == QLatin1String("colors"))
            m->inkColors = colours;
        else if (list == QLatin1String("opacities"))
            m->inkOpacities = opacities;
        else if (list == QLatin1String("widths"))
            m->inkWidths = widths;
        else
            m->correctionFluidStyles = styles;
        r.print(QStringLiteral("pen %1: %2 value(s)").arg(list).arg(args.size() - 1));
    });

} // namespace
} // namespace mhost
