// Slide-show state: the ink palette, and the suite's entry control.
#include <QColor>

#include "platform/suite/zsuite_config.h"
#include "testhost/annotmanager.h"
#include "tools/morane-host/scenario.h"

namespace mhost {
namespace {

// Sets the ink colours of a slide show and the visibility of the suite's entries. The palette step
// parses its arguments into a local list and then hands the whole list to the active document's
// annotation manager, so an error in one argument leaves the old palette in place. The entry step
// goes to the suite configuration instead and needs no document.
StepRegistrar penPalette(QStringLiteral("pen playcolors"),
    QStringLiteral("pen playcolors NAME=#RRGGBB ..."),
    QStringLiteral("the slide-show ink palette of the active document's annotation manager, "
                   "in order (entry 0 first); the first colour becomes the current one"),
    [](Runner& r, const QStringList& args) {
        // At least one colour is required, as the first one is read below.
        if (args.isEmpty())
            throw StepError { QStringLiteral("wrong number of arguments") };
        QVector<QPair<QString, QColor>> palette;
        for (const QString& arg : args) {
            // For "Red=#FF0000" this is 3: the name is "Red" and the rest has the required seven
            // characters. A missing name gives 0 and a missing sign gives -1; both are refused.
            const int eq = arg.indexOf(QLatin1Char('='));
            const QColor colour(eq > 0 ? arg.mid(eq + 1) : QString());
            // QColor also accepts forms such as #F00, so the length is checked too.
            if (eq <= 0 || !colour.isValid() || arg.mid(eq + 1).size() != 7)
                throw StepError { QStringLiteral("not NAME=#RRGGBB: '%1'").arg(arg) };
            palette.append({ arg.left(eq), colour });
        }
        auto* manager = dynamic_cast<testhost::TestAnnotationManager*>(
            activeTestDocument(r)->annotationManager);
        if (!manager)
            throw StepError { QStringLiteral("the document has no annotation manager") };
        manager->playPalette = palette;
        // The current colour is replaced as well, so it belongs to the new palette.
        manager->playInkColor = palette.first().second;
        QStringList names;
        for (const auto& entry : palette)
            names << entry.first;
        r.print(QStringLiteral("palette %1").arg(names.join(QLatin1Char(' '))));
    });

StepRegistrar setEntry(QStringLiteral("set entry"), QStringLiteral("set entry NAME hidden|shown"),
    QStringLiteral("whether the suite's entry control hides the entry NAME (\"cmd/InkColor\", "
                   "\"entry/PdfAudioEdit\", ...)"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 2, 2);
        // Checked first, because the call below would take any word other than hidden as shown.
        if (args[1] != QLatin1String("hidden") && args[1] != QLatin1String("shown"))
            throw StepError { QStringLiteral("hidden or shown: '%1'").arg(args[1]) };
        zsuite::config::setEntryHidden(args[0], args[1] == QLatin1String("hidden"));
        r.print(QStringLiteral("entry %1 %2").arg(args[0], args[1]));
    });

} // namespace
} // namespace mhost
