// Host state of the drawing and markup tools: the document's measurement
// tool and the text selection's rubber band (the plug-ins the scanned-document
// prompts offer are set with set plugin, steps_plugins.cpp).
#include "testhost/document.h"
#include "testhost/view_services.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

const StateKeyRegistrar measure(documentKeys(), QStringLiteral("measure"),
    QStringLiteral("its measurement tool: 0 none, 1 switched off, 2 switched on"), 0, 2,
    [](Runner& r, qint64 v) {
        testhost::TestDocument* d = activeTestDocument(r);
        if (v == 0) {
            d->measureController = nullptr;
            return;
        }
        auto* tool = dynamic_cast<testhost::TestMeasureController*>(d->measureController);
        if (!tool) {
            tool = r.host().adopt(new testhost::TestMeasureController);
            d->measureController = tool;
        }
        tool->active = v == 2;
    });

StepRegistrar selectBand(QStringLiteral("select band"),
    QStringLiteral("select band X,Y,W,H | none"),
    QStringLiteral("the rubber band of the active document's text selection, view pixels (what "
                   "the markup tools mark on a page without text); none: an empty one"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 1, 1);
        auto* selection
            = dynamic_cast<testhost::TestTextSelection*>(activeTestDocument(r)->textSelection);
        if (!selection)
            throw StepError { QStringLiteral("the document has no text selection") };
        QRect band;
        if (args[0] != QLatin1String("none")) {
            const QStringList parts = args[0].split(QLatin1Char(','));
            if (parts.size() != 4)
                throw StepError { QStringLiteral("'%1' is not X,Y,W,H").arg(args[0]) };
            int32_t v[4];
            for (int i = 0; i < 4; ++i) {
                const qint64 n = Runner::number(parts[i]);
                if (n < -1000000 || n > 1000000)
                    throw StepError { QStringLiteral("'%1' out of range").arg(parts[i]) };
                v[i] = int32_t(n);
            }
            band = QRect(v[0], v[1], v[2], v[3]);
        }
        selection->rect = band;
        r.print(QStringLiteral("selection band %1,%2 %3x%4")
                    .arg(band.x())
                    .arg(band.y())
                    .arg(band.width())
                    .arg(band.height()));
    });

} // namespace
} // namespace mhost
